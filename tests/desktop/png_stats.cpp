// Prints a PNG's size, how many distinct colours it has and the spread of its brightness; fails
// when the spread is below the given minimum, as it is for a blank or single-colour picture.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_stats FILE.png MIN_STDDEV\n");
        return 2;
    }
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(argv[1], &w, &h, &n, 3);
    if (!px) {
        std::fprintf(stderr, "png_stats: cannot read %s\n", argv[1]);
        return 1;
    }
    double sum = 0, sum2 = 0;
    std::set<int> colours;
    const long count = long(w) * h;
    for (long i = 0; i < count; ++i) {
        const unsigned char* p = px + i * 3;
        const double y = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
        sum += y;
        sum2 += y * y;
        colours.insert((p[0] << 16) | (p[1] << 8) | p[2]);
    }
    stbi_image_free(px);
    const double mean = sum / count, sd = std::sqrt(std::max(0.0, sum2 / count - mean * mean));
    std::printf("%d x %d, %zu colours, brightness mean %.1f, spread %.1f\n", w, h, colours.size(), mean, sd);
    return sd >= std::atof(argv[2]) ? 0 : 1;
}
