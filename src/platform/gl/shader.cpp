/*
 * Turns a vertex and a fragment source into a linked GL program; when a stage fails, the driver's
 * log goes into the caller's error and the GL objects made so far are deleted.
 */
#include "platform/gl/shader.h"

namespace tf::gl {

namespace {

std::string Log(GLuint obj, bool program) {
    // The reported length counts the closing zero; with no log it is 0, and the buffer still gets
    // one character.
    GLint len = 0;
    program ? glGetProgramiv(obj, GL_INFO_LOG_LENGTH, &len) : glGetShaderiv(obj, GL_INFO_LOG_LENGTH, &len);
    std::string text(len > 0 ? len : 1, '\0');
    program ? glGetProgramInfoLog(obj, len, nullptr, text.data()) : glGetShaderInfoLog(obj, len, nullptr, text.data());
    return text;
}

GLuint Compile(GLenum type, const char* src, std::string& error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = (type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + Log(s, false);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GLuint BuildProgram(const char* vertexSrc, const char* fragmentSrc, const std::vector<const char*>& attributes,
                    std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSrc, error);
    if (!vs) return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSrc, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Attribute locations take effect at the next link, so they are bound before glLinkProgram.
    for (size_t i = 0; i < attributes.size(); ++i) glBindAttribLocation(p, GLuint(i), attributes[i]);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion here; GL frees them once the program no longer
    // holds them.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "link: " + Log(p, true);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace tf::gl
