#include "content/detail_levels.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "content/mesh_detail.h"
#include "platform/scene.h"

namespace tf::content {

namespace {

constexpr int kAllTrees = 1 << 20;

// Levels 1 and 3 sit between the player's three choices and look like the one below them. The
// middle one smooths its edges with a pass rather than multisampling, which costs a software
// rasteriser more than all the rest of the frame.
const DetailLevel kLevels[] = {
    {0, Detail::Plain, 1, false, false},
    {0, Detail::Plain, 1, false, false},
    {0, Detail::Standard, 2, true, true},
    {0, Detail::Standard, 2, true, true},
    {4, Detail::Rich, kAllTrees, true, true},
};

enum class Family { Other, Tree, Rain, Effect };

// The kinds that have versions of their own.
const std::pair<const char*, Family> kVersioned[] = {
    {"tree", Family::Tree},        {"rain", Family::Rain},         {"fx_muzzle", Family::Effect},
    {"fx_dust", Family::Effect},   {"fx_expl_s", Family::Effect},  {"fx_expl_l", Family::Effect},
    {"fx_smoke_us", Family::Effect}, {"fx_smoke_vc", Family::Effect}, {"fx_blood", Family::Effect},
};

Family FamilyOf(const std::string& kind) {
    if (kind == "tree") return Family::Tree;
    if (kind == "rain") return Family::Rain;
    if (kind.compare(0, 3, "fx_") == 0) return Family::Effect;
    return Family::Other;
}

// The versions of one kind; those equal to the painted model are that very mesh.
struct Versions {
    std::vector<Mesh> made;  // what only the versions have; its elements stay put when moved
    std::array<std::array<const Mesh*, kDetailCount>, kCutCount> at{};  // by cut, then version
};

Versions BuildVersions(const std::string& kind, Family family) {
    const Mesh* standard = FindMesh(kind);
    Versions v;
    switch (family) {
        case Family::Tree:
            v.made = {MakePlainTree(),          MakeRichTree(),           MakeTree(kMiddleTree),
                      MakeRichTree(kMiddleTree), MakeTree(kCoarseTree), MakeRichTree(kCoarseTree)};
            v.at[int(Cut::Fine)] = {&v.made[0], standard, &v.made[1]};
            v.at[int(Cut::Middle)] = {&v.made[0], &v.made[2], &v.made[3]};
            v.at[int(Cut::Coarse)] = {&v.made[0], &v.made[4], &v.made[5]};
            return v;
        case Family::Rain:
            // The plain rain is never drawn; the standard one has half the streaks of the full one.
            v.made = {Thinned(*standard, 2)};
            v.at[0] = {&v.made[0], &v.made[0], standard};
            break;
        default:
            v.made = {Thinned(*standard, 2)};
            v.at[0] = {&v.made[0], standard, standard};
            break;
    }
    v.at[int(Cut::Middle)] = v.at[int(Cut::Coarse)] = v.at[int(Cut::Fine)];
    return v;
}

std::map<std::string, Versions> BuildAll() {
    std::map<std::string, Versions> all;
    for (const auto& [kind, family] : kVersioned) all.emplace(kind, BuildVersions(kind, family));
    return all;
}

}  // namespace

const DetailLevel& DetailAt(int level) { return kLevels[std::clamp(level, 0, 4)]; }

int TreeNumber(const std::string& name) {
    const size_t us = name.rfind('_');
    if (us == std::string::npos || us + 1 >= name.size()) return 0;
    int n = 0;
    for (size_t i = us + 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || n > 100000) return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

bool ModelShown(const SceneObject& obj, const DetailLevel& d, Detail& version) {
    version = Detail::Standard;
    if (!obj.visual) return false;
    switch (FamilyOf(obj.visual->mesh)) {
        case Family::Tree:
            version = d.models;
            return TreeNumber(obj.name) < d.treesPerHex;
        case Family::Rain:
            version = d.models;
            return d.rain;
        case Family::Effect:
            version = d.models;
            return true;
        default: return true;
    }
}

Cut CutFor(float pixels) {
    if (pixels < 64) return Cut::Coarse;
    return pixels < 128 ? Cut::Middle : Cut::Fine;
}

const Mesh* FindMeshAt(const std::string& kind, Detail version, Cut cut) {
    // Built once, on first use, and never changed after.
    static const std::map<std::string, Versions> versions = BuildAll();
    auto it = versions.find(kind);
    if (it == versions.end()) return FindMesh(kind);
    const int k = std::clamp(int(version), 0, kDetailCount - 1);
    return it->second.at[std::clamp(int(cut), 0, kCutCount - 1)][k];
}

}  // namespace tf::content
