/*
 * Draws each weapon from flat polygons, bars, strokes and discs. DrawWeaponSymbol builds a Pen
 * from the canvas, the box and the two colours, then hands it to one shape function chosen by the
 * weapon number. The shape functions work purely in box units, and Pen turns these into canvas
 * positions and sizes. Parts painted later cover earlier ones, so the order of calls inside a
 * shape matters.
 */
#include "content/weapon_symbols.h"

#include <initializer_list>
#include <vector>

namespace tf::content {

namespace {

// The values index Pen::tones, so Metal must stay 0 and Wood 1 to match the {metal, wood} order in
// DrawWeaponSymbol.
enum Tone { Metal, Wood };

struct Pen {
    Canvas& c;
    SymbolBox at;
    Rgba tones[2];

    // With the box at (10, 20) and scale 0.5, the point (22, 5) lands at 10 + 11 = 21 and 20 + 2.5
    // = 22.5.
    P2 P(P2 p) const { return {at.x + p.x * at.scale, at.y + p.y * at.scale}; }
    void Poly(std::initializer_list<P2> pts, Tone t) const {
        std::vector<P2> q;
        for (P2 p : pts) q.push_back(P(p));
        c.FillPolygon(q, tones[t]);
    }
    // The rounding is given in box units and scaled like the corners; the default 0 leaves them
    // square.
    void Bar(float x0, float y0, float x1, float y1, Tone t, float round = 0) const {
        const P2 a = P({x0, y0}), b = P({x1, y1});
        c.FillRoundRect(a.x, a.y, b.x, b.y, round * at.scale, tones[t]);
    }
    void Stroke(P2 a, P2 b, float w, Tone t) const { c.Line(P(a), P(b), w * at.scale, tones[t]); }
    void Disc(P2 m, float r, Tone t) const {
        const P2 q = P(m);
        c.FillCircle(q.x, q.y, r * at.scale, tones[t]);
    }
};

void InfantrySign(const Pen& p) {
    p.Stroke({22, 5}, {78, 5}, 3, Metal);
    p.Stroke({78, 5}, {78, 35}, 3, Metal);
    p.Stroke({78, 35}, {22, 35}, 3, Metal);
    p.Stroke({22, 35}, {22, 5}, 3, Metal);
    p.Stroke({22, 5}, {78, 35}, 3, Metal);
    p.Stroke({22, 35}, {78, 5}, 3, Metal);
}

// The top edge is fixed at y 22, so the receiver above must reach down to 22, as it does for both
// callers. The grip leans back: x 30 gives a top from 30 to 36 and a foot from 28 to 34.
void PistolGrip(const Pen& p, float x) { p.Poly({{x, 22}, {x + 6, 22}, {x + 4, 32}, {x - 2, 31}}, Metal); }

// The front sight is placed back from handguardEnd: 72 puts it at 68 to 72, and 64 at 60 to 64.
// The caller must start its barrel stroke at the same x, or the barrel comes away from the
// handguard.
void BlackRifleUpper(const Pen& p, float handguardEnd) {
    p.Bar(22, 14, 52, 22, Metal, 1);
    p.Poly({{28, 8}, {48, 8}, {48, 14}, {45, 14}, {45, 11}, {31, 11}, {31, 14}, {28, 14}}, Metal);
    p.Bar(52, 15, handguardEnd, 21, Metal, 2);
    p.Poly({{handguardEnd - 4, 15}, {handguardEnd - 2, 8}, {handguardEnd, 8}, {handguardEnd, 15}}, Metal);
    PistolGrip(p, 30);
    p.Poly({{40, 22}, {47, 22}, {48, 34}, {41, 35}}, Metal);
}

void M16(const Pen& p) {
    p.Poly({{2, 14}, {22, 15}, {22, 24}, {3, 30}, {1, 28}}, Metal);
    BlackRifleUpper(p, 72);
    p.Stroke({72, 17.5f}, {92, 17.5f}, 2.6f, Metal);
    p.Bar(91, 15.8f, 97, 19.2f, Metal);
}

void Car15(const Pen& p) {
    p.Bar(3, 13, 8, 29, Metal, 1);
    p.Stroke({8, 18}, {24, 18}, 4, Metal);
    p.Poly({{8, 14}, {22, 15}, {22, 21}, {8, 22}}, Metal);
    BlackRifleUpper(p, 64);
    p.Stroke({64, 17.5f}, {78, 17.5f}, 2.6f, Metal);
    p.Bar(77, 15.8f, 83, 19.2f, Metal);
}

void Ak47(const Pen& p) {
    p.Poly({{2, 19}, {24, 15}, {24, 23}, {4, 30}, {1, 28}}, Wood);
    p.Bar(24, 14, 55, 21, Metal, 1);
    p.Poly({{26, 14}, {30, 11}, {50, 11}, {52, 14}}, Metal);
    p.Poly({{31, 21}, {37, 21}, {35, 31}, {29, 30}}, Wood);
    p.Poly({{41, 21}, {48, 21}, {53, 30}, {50, 38}, {44, 36}, {46, 30}}, Metal);
    p.Bar(55, 15, 70, 21.5f, Wood, 2);
    p.Bar(55, 12, 74, 14.8f, Metal, 1);
    p.Stroke({70, 18}, {90, 18}, 2.6f, Metal);
    p.Poly({{83, 17}, {84, 11}, {86, 11}, {87, 17}}, Metal);
    p.Bar(89, 16.6f, 94, 19.6f, Metal);
}

// The feet land 6 units either side of x, so 82 gives 76 and 88.
void Bipod(const Pen& p, float x) {
    p.Stroke({x, 18}, {x - 6, 34}, 2, Metal);
    p.Stroke({x, 18}, {x + 6, 34}, 2, Metal);
}

void M60(const Pen& p) {
    p.Poly({{2, 15}, {20, 14}, {20, 23}, {4, 28}}, Metal);
    p.Bar(20, 12, 51, 22, Metal, 1);
    p.Bar(26, 8.5f, 45, 12.5f, Metal, 1);
    PistolGrip(p, 28);
    p.Bar(36, 22, 47, 30, Metal, 1);
    p.Stroke({47, 24}, {54, 28}, 2, Metal);
    p.Stroke({51, 16}, {93, 16}, 3.2f, Metal);
    p.Poly({{58, 15}, {60, 9}, {71, 9}, {73, 15}, {70, 15}, {69, 11}, {62, 11}, {61, 15}}, Metal);
    Bipod(p, 82);
    p.Bar(92, 14.2f, 98, 17.8f, Metal);
}

void Rpd(const Pen& p) {
    p.Poly({{2, 17}, {22, 14}, {22, 23}, {4, 28}, {1, 26}}, Wood);
    p.Bar(22, 13, 49, 21, Metal, 1);
    p.Disc({39, 28}, 7.5f, Metal);
    p.Poly({{27, 21}, {32, 21}, {30, 31}, {25, 30}}, Wood);
    p.Bar(49, 14, 62, 20.5f, Wood, 2);
    p.Stroke({62, 17}, {92, 17}, 2.6f, Metal);
    Bipod(p, 80);
    p.Poly({{86, 16}, {87, 11}, {89, 11}, {90, 16}}, Metal);
    p.Bar(91, 15.5f, 96, 18.5f, Metal);
}

void M79(const Pen& p) {
    p.Poly({{3, 16}, {30, 13.5f}, {30, 24}, {8, 31}, {3, 29}}, Wood);
    p.Bar(30, 13, 45, 23.5f, Metal, 1);
    p.Stroke({34, 23.5f}, {38, 28}, 1.6f, Metal);
    p.Stroke({38, 28}, {43, 23.5f}, 1.6f, Metal);
    p.Bar(45, 11.5f, 80, 24.5f, Metal, 2);
    p.Bar(78, 10.5f, 83, 25.5f, Metal, 1);
    p.Bar(50, 5, 60, 7, Metal);
    p.Stroke({51, 7}, {51, 11.5f}, 1.6f, Metal);
    p.Stroke({59, 7}, {59, 11.5f}, 1.6f, Metal);
    p.Bar(62, 24.5f, 74, 27, Wood, 1);
}

void Rpg(const Pen& p) {
    p.Poly({{1, 12}, {12, 16}, {12, 21}, {1, 25}}, Metal);
    p.Bar(10, 16, 71, 21, Metal, 1);
    p.Bar(40, 13.5f, 56, 23.5f, Wood, 1.5f);
    p.Bar(44, 8.5f, 54, 13.5f, Metal, 1);
    p.Poly({{33, 21}, {39, 21}, {37, 31}, {31, 30}}, Metal);
    p.Poly({{57, 21}, {62, 21}, {62, 29}, {57, 29}}, Metal);
    // The head is centred on the tube's line, (9.5 + 27.5) / 2 = 18.5 = (16 + 21) / 2, so moving
    // one means moving the other.
    p.Poly({{70, 14}, {77, 9.5f}, {86, 9.5f}, {99, 18.5f}, {86, 27.5f}, {77, 27.5f}, {70, 23}}, Metal);
    p.Poly({{66, 21}, {72, 21}, {69, 27}}, Metal);
}

void Shotgun(const Pen& p) {
    p.Poly({{2, 16}, {24, 15}, {24, 23}, {4, 29}, {1, 27}}, Wood);
    p.Bar(24, 14, 45, 22, Metal, 1);
    p.Stroke({30, 22}, {34, 27}, 1.6f, Metal);
    p.Stroke({34, 27}, {39, 22}, 1.6f, Metal);
    p.Stroke({45, 15}, {94, 15}, 3.2f, Metal);
    p.Stroke({45, 19.5f}, {84, 19.5f}, 3.0f, Metal);
    // Painted after the two long strokes so that the wood hides the lower one, y 18 to 21, and
    // leaves the upper one, 13.4 to 16.6, in view.
    p.Bar(56, 16.5f, 75, 23.5f, Wood, 2);
    p.Disc({93, 13.2f}, 1.2f, Metal);
}

void Sks(const Pen& p) {
    // The stock is one piece reaching x 71 and is painted first, so the metal laid over it stays
    // visible.
    p.Poly({{2, 16}, {22, 14}, {70, 15}, {71, 19.5f}, {30, 21}, {26, 24}, {6, 29}, {1, 27}}, Wood);
    p.Bar(24, 11.5f, 47, 15.5f, Metal, 1);
    p.Bar(36, 20.5f, 45, 26, Metal, 1);
    p.Stroke({34, 21}, {38, 25}, 1.5f, Metal);
    p.Stroke({70, 15.5f}, {93, 15.5f}, 2.3f, Metal);
    p.Poly({{56, 19.5f}, {84, 19.5f}, {88, 20.5f}, {84, 21.5f}, {56, 21.5f}}, Metal);
    p.Poly({{86, 15}, {87, 10}, {89, 10}, {90, 15}}, Metal);
}

}  // namespace

void DrawWeaponSymbol(Canvas& c, int wpn, SymbolBox at, Rgba metal, Rgba wood) {
    const Pen p{c, at, {metal, wood}};
    // Numbers 0 and 1 and any number not listed fall to the infantry sign, so an index out of
    // range still draws something.
    switch (wpn) {
        case 2: return M16(p);
        case 3: return Ak47(p);
        case 4: return M60(p);
        case 5: return Rpd(p);
        case 6: return M79(p);
        case 7: return Rpg(p);
        case 8: return Shotgun(p);
        case 9: return Sks(p);
        case 10: return Car15(p);
        default: return InfantrySign(p);
    }
}

}  // namespace tf::content
