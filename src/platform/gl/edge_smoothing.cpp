#include "platform/gl/edge_smoothing.h"

#include "platform/gl/shader.h"

namespace tf::gl {

namespace {

// The edge runs across the direction in which brightness bends most; the pixel is blended with
// its two neighbours along that direction, by up to a half, as the step's contrast grows past
// the grain of the ground's pictures. Texel coordinates of a wide frame need more than half floats.
const std::string kFragment = std::string(kFragmentPrecision) + R"(
uniform sampler2D uTex;
uniform vec2 uTexel;
varying vec2 vUV;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec3 c = texture2D(uTex, vUV).rgb;
    vec3 n = texture2D(uTex, vUV + vec2(0.0, uTexel.y)).rgb;
    vec3 s = texture2D(uTex, vUV - vec2(0.0, uTexel.y)).rgb;
    vec3 e = texture2D(uTex, vUV + vec2(uTexel.x, 0.0)).rgb;
    vec3 w = texture2D(uTex, vUV - vec2(uTexel.x, 0.0)).rgb;
    float lc = Luma(c), ln = Luma(n), ls = Luma(s), le = Luma(e), lw = Luma(w);
    float hi = max(lc, max(max(ln, ls), max(le, lw)));
    float lo = min(lc, min(min(ln, ls), min(le, lw)));
    float k = 0.5 * smoothstep(0.12, 0.3, hi - lo);
    vec3 across = abs(ln + ls - 2.0 * lc) >= abs(le + lw - 2.0 * lc) ? n + s : e + w;
    gl_FragColor = vec4(mix(c, across * 0.5, k), 1.0);
}
)";

}  // namespace

EdgeSmoothing::~EdgeSmoothing() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (program_) glDeleteProgram(program_);
}

bool EdgeSmoothing::Init(std::string& error) {
    program_ = BuildProgram(kWholeScreenVertex, kFragment.c_str(), {"aPos"}, error);
    if (!program_) return false;
    texel_ = glGetUniformLocation(program_, "uTexel");
    tex_ = glGetUniformLocation(program_, "uTex");
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof kWholeScreenCorners, kWholeScreenCorners, GL_STATIC_DRAW);
    return true;
}

void EdgeSmoothing::Draw(GLuint picture, int texW, int texH, DrawCounts& counts) const {
    if (!program_ || texW <= 0 || texH <= 0) return;
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glUseProgram(program_);
    glUniform2f(texel_, 1.0f / float(texW), 1.0f / float(texH));
    glUniform1i(tex_, 0);
    glActiveTexture(GL_TEXTURE0);
    BindTexture(counts, picture);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    for (int a = 1; a < 4; ++a) glDisableVertexAttribArray(a);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    DrawTriangles(counts, 6, false);
}

}  // namespace tf::gl
