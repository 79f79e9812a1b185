/*
 * Turns short digit strings into polylines and hands them out by character. The strings are parsed
 * once, on the first lookup, into a table indexed by character code, and later lookups only read
 * it. A character with no entry gets an empty list, so callers need no special case.
 */
#include "content/stroke_font.h"

#include <array>
#include <cctype>

namespace tf::content {

namespace {

struct GlyphDef {
    char c;
    const char* strokes;  // polylines split by blanks; each point two digits, column then row
};

// clang-format off
constexpr GlyphDef kGlyphs[] = {
    {'A', "0602204246 0444"},        {'B', "06003041423303 3344453606"}, {'C', "4130100105163645"},
    {'D', "00304145360600"},         {'E', "40000646 0333"},            {'F', "400006 0333"},
    {'G', "41301001051636454323"},   {'H', "0006 4046 0343"},           {'I', "1030 2026 1636"},
    {'J', "4045361605"},             {'K', "0006 4004 1346"},           {'L', "000646"},
    {'M', "0600234046"},             {'N', "06004640"},                 {'O', "103041453616050110"},
    {'P', "06003041423303"},         {'Q', "103041453616050110 2446"},  {'R', "06003041423303 2346"},
    {'S', "413010010213334445361605"}, {'T', "0040 2026"},              {'U', "000516364540"},
    {'V', "002640"},                 {'W', "0016233640"},               {'X', "0046 4006"},
    {'Y', "0023 4023 2326"},         {'Z', "00400646"},
    {'0', "103041453616050110 3115"}, {'1', "112026 1636"},             {'2', "01103041420646"},
    {'3', "01103041423313 334445361605"}, {'4', "36300444"},            {'5', "4000033344453606"},
    {'6', "30100105163645443303"},   {'7', "004016"},                   {'8', "103041423313020110 133344453616050413"},
    {'9', "43130201103041453616"},   {'-', "0333"},                     {'?', "01103041422324 2626"},
    {'!', "2024 2626"},              {'.', "2626"},                     {'/', "4006"},
};
// clang-format on

using Strokes = std::vector<std::vector<P2>>;

// Reads two digits per point and starts a new polyline at a blank: "000646" gives (0,0), (0,6),
// (4,6), down the left side and along the foot. The list starts with one empty polyline so that
// out.back() is valid for the first point.
Strokes Parse(const char* s) {
    Strokes out(1);
    for (const char* p = s; *p;) {
        if (*p == ' ') {
            out.emplace_back();
            ++p;
            continue;
        }
        // A lone digit at the end is dropped; stepping on by two would pass the terminator.
        if (!p[1]) break;
        out.back().push_back({float(p[0] - '0'), float(p[1] - '0')});
        p += 2;
    }
    return out;
}

std::array<Strokes, 128> BuildTable() {
    std::array<Strokes, 128> t{};
    for (const GlyphDef& g : kGlyphs) t[size_t(g.c)] = Parse(g.strokes);
    return t;
}

}  // namespace

const std::vector<std::vector<P2>>& GlyphStrokes(char c) {
    static const std::array<Strokes, 128> table = BuildTable();
    // toupper is undefined for negative values, hence the cast of a char that may be signed. Codes
    // of 128 and up then take the blank's slot, which has no strokes.
    const unsigned char u = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
    return table[u < 128 ? u : ' '];
}

}  // namespace tf::content
