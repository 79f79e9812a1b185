/*
 * Folds the battle's records into one 64-bit hash and prints it as text. Stats go in first, then
 * the map, then the units, all through one Fnv whose state carries on from field to field. The
 * order of the field tables therefore counts as much as the values: moving an entry changes the
 * checksum of the same battle.
 */
#include "storage/battle_checksum.h"

#include <cstdio>

#include "core/game_manager.h"
#include "storage/checkpoint_keys.h"

namespace tf {

namespace {

using namespace checkpoint;

// FNV-1a, 64 bits: plain, and the same in every build of the game.
struct Fnv {
    uint64_t h = 14695981039346656037ull;
    void Byte(unsigned char b) { h = (h ^ b) * 1099511628211ull; }
    // Feeds the low byte first by shifting, so the machine's byte order does not matter: 258 goes
    // in as 2, 1, 0, 0.
    void Int(int v) {
        const auto u = static_cast<uint32_t>(v);
        for (int k = 0; k < 4; ++k) Byte(static_cast<unsigned char>(u >> (8 * k)));
    }
    // The length goes in first, so "ab" then "c" hashes differently from "a" then "bc".
    void Text(const std::string& s) {
        Int(static_cast<int>(s.size()));
        for (char c : s) Byte(static_cast<unsigned char>(c));
    }
};

void AddStats(Fnv& f, const GameStatsClass& gs) {
    for (const StatsField& s : StatsFields()) {
        if (s.one) {
            f.Int(gs.*s.one);
            continue;
        }
        // Sides are numbered 1 and 2; slot 0 is not hashed.
        for (int side = 1; side <= 2; ++side) f.Int((gs.*s.perSide)[side]);
    }
    for (const ObjectiveIntField& o : ObjectiveIntFields()) f.Int(gs.VicObj.*o.field);
    f.Text(gs.VicObj.Name);
}

void AddUnit(Fnv& f, const UnitType& u) {
    for (const UnitField& uf : UnitFields()) {
        if (uf.kind == Kind::Int)
            f.Int(u.*uf.i);
        else if (uf.kind == Kind::Bool)
            f.Int(u.*uf.b ? 1 : 0);
        else
            f.Text(u.*uf.s);
    }
}

}  // namespace

uint64_t BattleChecksum() {
    Fnv f;
    AddStats(f, GameManagerCS::GameStats);
    f.Int(static_cast<int>(GameManagerCS::Map.size()));
    for (const MapType& m : GameManagerCS::Map)
        for (const MapField& mf : MapFields()) f.Int(m.*mf.field);
    f.Int(static_cast<int>(GameManagerCS::Units.size()));
    for (const UnitType& u : GameManagerCS::Units) AddUnit(f, u);
    return f.h;
}

std::string ChecksumText(uint64_t sum) {
    // Sixteen digits and the terminator; the zero padding keeps small sums at full width.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(sum));
    return buf;
}

}  // namespace tf
