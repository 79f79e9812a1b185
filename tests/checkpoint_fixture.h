/*
 * Starts battles through the UI and flattens the static battle state and the scene into lists of
 * "name=value" lines that tests can compare. The usual order is StartMission, a digest, the action
 * under test, a second digest, and SameLines to name the differences. Restore serves the tests
 * that damage a store and need it back between rounds. The battle lives in the static members of
 * GameManagerCS, so BattleDigest takes no host and describes whichever battle was set up last.
 */
#pragma once
// Battles to save, and digests of the battle state to compare before and after a load.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "tanglefire.h"

namespace ckpt {

using GM = tf::GameManagerCS;

// Appends to a vector owned by the caller, so it must not outlive that vector.
struct Line {
    std::vector<std::string>& out;
    // Text has to arrive as std::string. A bare literal would be taken for a character array and
    // go to std::to_string, which does not compile.
    template <class T>
    void operator()(const std::string& name, const T& v) {
        // The choice is made at compile time because std::to_string has no overload for strings;
        // an ordinary if would not compile.
        if constexpr (std::is_same_v<T, std::string>)
            out.push_back(name + "=" + v);
        else
            out.push_back(name + "=" + std::to_string(v));
    }
};

// An empty reference gives "-". Otherwise the name is followed by "+" for active or "~" for
// inactive, and by "h" when there is a visual and it is switched off, so a hidden but active
// figure reads "Name+h".
inline std::string Obj(const tf::SceneRef& r) {
    if (!r) return "-";
    return r->name + (r->activeSelf() ? "+" : "~") + (r->visual && !r->visual->enabled ? "h" : "");
}

// Slot 0 is digested along with sides 1 and 2, so a stray write there shows up too.
inline void Sides(Line& put, const std::string& name, const tf::SideArray& a) {
    for (int s = 0; s < 3; ++s) put(name + std::to_string(s), a[s]);
}

// The size comes first, so a grown or shrunk list is reported as such: {"one", "two"} gives
// name.size=2, name0=one and name1=two.
inline void Texts(Line& put, const std::string& name, const std::vector<std::string>& v) {
    put(name + ".size", v.size());
    for (size_t i = 0; i < v.size(); ++i) put(name + std::to_string(i), v[i]);
}

inline void Ints(Line& put, const std::string& name, const std::vector<int>& v) {
    put(name + ".size", v.size());
    for (size_t i = 0; i < v.size(); ++i) put(name + std::to_string(i), v[i]);
}

// The whole battle as the rest of the game sees it, scene objects by name and state. The report
// pacing (what waits to be shown) is left out: a refused load is allowed to say so.
inline std::vector<std::string> BattleDigest() {
    std::vector<std::string> out;
    Line put{out};
    const auto& gs = GM::GameStats;
    put("Status", gs.Status);
    put("Quality", gs.Quality);
    put("MissionType", gs.MissionType);
    put("JungleDensity", gs.JungleDensity);
    Sides(put, "TroopLev", gs.TroopLev);
    Sides(put, "FireSupport", gs.FireSupport);
    Sides(put, "Morale", gs.Morale);
    Sides(put, "CmndDist", gs.CmndDist);
    // Four ranges packed into one number: 6, 12, 4 and 1 give 6120401. The digits stay apart as
    // long as the last three are below 100.
    put("Ranges", gs.SightingRange * 1000000 + gs.ArtyRange * 10000 + gs.ReconRange * 100 + gs.CapDist);
    put("Aggression", gs.Aggression);
    put("HotSide", gs.HotSide);
    put("HotHex", gs.HotHex);
    put("ActHex", gs.ActHex);
    put("HotUnit", gs.HotUnit);
    put("CurTurn", gs.CurTurn);
    put("MaxTurn", gs.MaxTurn);
    put("LstPlrUnt", gs.LstPlrUnt);
    put("Contact", gs.Contact);
    put("Sides", gs.Plr_Sde * 10 + gs.AI_Sde);
    Sides(put, "VictoryPts", gs.VictoryPts);
    Sides(put, "MaxCmndPts", gs.MaxCmndPts);
    Sides(put, "CurCmndPts", gs.CurCmndPts);
    Sides(put, "CurFirePts", gs.CurFirePts);
    Sides(put, "MrlBrkPt", gs.MrlBrkPt);
    Texts(put, "RptTxt", gs.RptTxt);
    Texts(put, "LdrNames", gs.LdrNames);
    Texts(put, "UntNames", gs.UntNames);
    Ints(put, "AIUntLst", gs.AIUntLst);
    Ints(put, "ASUntLst", gs.ASUntLst);
    put("Flags", int(gs.MveSndOn) * 10 + int(gs.AssistOn));
    const tf::ObjectiveType& o = gs.VicObj;
    // The record and its scene object share one line, so a marker that was lost or hidden shows
    // even when the numbers are unchanged.
    put("VicObj", std::to_string(o.Hex) + "/" + std::to_string(o.Typ) + "/" + std::to_string(o.Cap) + "/" +
                      std::to_string(o.Val) + "/" + std::to_string(o.AdvHexDx) + "/" + o.Name + "/" + Obj(o.GmeObj));
    for (size_t i = 0; i < GM::Units.size(); ++i) {
        const tf::UnitType& u = GM::Units[i];
        const std::string p = "U" + std::to_string(i) + ".";
        put(p + "who", std::to_string(u.Side) + "/" + std::to_string(u.ID) + "/" + std::to_string(u.Wpn) + "/" +
                           u.WpnName + "/" + u.Name);
        put(p + "state", std::to_string(u.Status) + "/" + std::to_string(u.Class) + "/" + std::to_string(u.Cell));
        put(p + "pts", std::to_string(u.MVP) + "/" + std::to_string(u.MVC) + "/" + std::to_string(u.EntPts) + "/" +
                           std::to_string(u.Points) + "/" + std::to_string(u.Ammo) + "/" +
                           std::to_string(u.AmmoMax) + "/" + std::to_string(u.Grenades) + "/" +
                           std::to_string(u.Mine) + "/" + std::to_string(u.AIMde) + "/" + std::to_string(u.curTrg));
        // The position in the resulting string tells the flag: the first digit is TrnAct, the
        // fourth IsHQ. Add new flags at the end to keep old failure messages readable.
        const bool flags[] = {u.TrnAct, u.IsKnown, u.Sighted, u.IsHQ, u.HasRadio, u.InCmnd,
                              u.canRally, u.canReLoad, u.canEntrench, u.canMove, u.canCallFS,
                              u.canGrenade, u.canMine, u.canRecon, u.canCaptureObj};
        std::string f;
        for (bool b : flags) f += b ? '1' : '0';
        put(p + "flags", f + "/" + std::to_string(u.canExfil));
        Ints(put, p + "canAtk", u.canAtk);
        put(p + "fig", Obj(u.UntObj));
    }
    put("Units.size", GM::Units.size());
    for (size_t c = 0; c < GM::Map.size(); ++c) {
        const tf::MapType& m = GM::Map[c];
        const std::string p = "M" + std::to_string(c) + ".";
        put(p + "rec", std::to_string(m.Type) + "/" + std::to_string(m.Jungle) + "/" + std::to_string(m.Elev) + "/" +
                           std::to_string(m.Visible) + "/" + std::to_string(m.Unit) + "/" + std::to_string(m.IP) +
                           "/" + std::to_string(m.BoobyTrap));
        // Working values count as well: a refused load that had already begun to reset the map
        // would be caught here even if the stored fields still matched.
        put(p + "scratch", std::to_string(m.visited) + "/" + std::to_string(m.visitedFrom) + "/" +
                               std::to_string(m.costFrom) + "/" + std::to_string(m.canMoveTo) + "/" +
                               std::to_string(m.ZOC[0]) + std::to_string(m.ZOC[1]) + std::to_string(m.ZOC[2]));
        // Effects are compared by number alone, the two markers by name and state.
        put(p + "objs", Obj(m.HexIP) + "|" + Obj(m.HexMine) + "|" + std::to_string(m.Effects.size()));
    }
    put("Map.size", GM::Map.size());
    for (const auto& row : GM::MapExitPoints) put("Exit", std::to_string(row[0]) + "/" + std::to_string(row[1]) + "/" + std::to_string(row[2]));
    return out;
}

// The scene's objects by name and state: a refused load must leave every one of them alone.
inline std::vector<std::string> SceneDigest(tf::Scene& scene) {
    std::vector<std::string> out;
    // Lines follow the scene's own order and carry no index, so a created, destroyed or reordered
    // object shows as a difference.
    for (tf::SceneObject* o : scene.All()) out.push_back(Obj(o->Ref()));
    return out;
}

// Names only the lines that differ, rather than printing two whole battles.
inline ::testing::AssertionResult SameLines(const std::vector<std::string>& want,
                                            const std::vector<std::string>& got) {
    if (want == got) return ::testing::AssertionSuccess();
    auto r = ::testing::AssertionFailure();
    if (want.size() != got.size()) r << want.size() << " lines wanted, " << got.size() << " found; ";
    int shown = 0;
    // Compares the part both lists share and stops after five differences. One extra line near the
    // top shifts all that follow, and without the limit the message would be as long as the
    // battle.
    for (size_t i = 0; i < want.size() && i < got.size() && shown < 5; ++i)
        if (want[i] != got[i]) {
            r << "\n  wanted " << want[i] << "\n  found  " << got[i];
            ++shown;
        }
    return r;
}

// Puts the store back to exactly these values.
inline void Restore(tf::PrefStore& prefs, const std::map<std::string, tf::PrefStore::Value>& values) {
    // Clearing first removes keys that a test added; writing the old values alone would leave them
    // behind.
    prefs.DeleteAll();
    for (const auto& [key, v] : values) {
        // Each value goes back with the type it had. A number returned as text would itself be
        // damage the loader refuses. Nothing is committed here: the values are set and Save is not
        // called.
        if (auto* i = std::get_if<int>(&v))
            prefs.SetInt(key, *i);
        else if (auto* f = std::get_if<float>(&v))
            prefs.SetFloat(key, *f);
        else
            prefs.SetString(key, std::get<std::string>(v));
    }
}

// Through the start screen, as the player would.
inline void StartMission(tf::Host& host, int mission, int usTroops = 1, int vcTroops = 1) {
    // The choices must be in GameStats before StartBattle is called. Jungle density and fire
    // support are not set here and keep whatever GameStats holds.
    auto& gs = GM::GameStats;
    gs.MissionType = mission;
    gs.TroopLev[1] = usTroops;
    gs.TroopLev[2] = vcTroops;
    host.UI().StartBattle();
}

// Returns the index of a unit still in play, passing over the first skip matches, or -1 if there
// are too few. With side 2 in play at 7, 8 and 9, a skip of 1 gives 8. Units out of play do not
// count, so the same call can give another index after a kill.
inline int FirstOfSide(int side, int skip = 0) {
    for (size_t i = 0; i < GM::Units.size(); ++i)
        if (GM::Units[i].Side == side && GM::Units[i].Status > 0 && skip-- == 0) return int(i);
    return -1;
}

}  // namespace ckpt
