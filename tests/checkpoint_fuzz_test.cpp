// A valid checkpoint with its values and keys mutated at random, a few thousand times from a fixed
// seed: every load either succeeds into a consistent battle or is refused with nothing changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <random>

#include "checkpoint_fixture.h"

using namespace tf;
using ckpt::GM;

namespace {

using Values = std::map<std::string, PrefStore::Value>;

class Mutator {
public:
    explicit Mutator(const Values& good) : rng_(20240611u) {
        for (const auto& [key, v] : good) {
            keys_.push_back(key);
            if (key.rfind("MAP", 0) != 0) battleKeys_.push_back(key);
        }
    }

    // One to three changes; returns what was done, for the failure message.
    std::string Apply(PrefStore& p) {
        std::string what;
        const int n = Pick(1, 3);
        for (int i = 0; i < n; ++i) what += Once(p) + "; ";
        return what;
    }

    // Undoes the last Apply, key by key: cheaper than rewriting the whole store every round.
    void Undo(PrefStore& p, const Values& good) {
        for (const std::string& key : touched_) {
            p.DeleteKey(key);
            auto it = good.find(key);
            if (it == good.end()) continue;
            if (auto* i = std::get_if<int>(&it->second)) p.SetInt(key, *i);
            if (auto* s = std::get_if<std::string>(&it->second)) p.SetString(key, *s);
        }
        touched_.clear();
    }

private:
    std::mt19937 rng_;
    std::vector<std::string> keys_, battleKeys_, touched_;

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // The hex keys outnumber the rest many times over: half the picks go to the others.
    const std::string& AnyKey() {
        const auto& from = Pick(0, 1) ? keys_ : battleKeys_;
        return from[Pick(0, int(from.size()) - 1)];
    }

    int OddInt() {
        static const int kEdges[] = {INT_MIN, INT_MIN + 1, -1000001, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7,
                                     10, 199, 200, 201, 575, 576, 900, 1000000, 1000001, INT_MAX};
        if (Pick(0, 3) == 0) return int(rng_());
        return kEdges[Pick(0, int(std::size(kEdges)) - 1)];
    }

    std::string Garbage() {
        std::string s(Pick(0, 12), ' ');
        for (char& c : s) c = char(Pick(0, 255));
        return s;
    }

    std::string Once(PrefStore& p) {
        const std::string key = AnyKey();
        touched_.push_back(key);
        switch (Pick(0, 7)) {
            case 0:
                p.DeleteKey(key);
                return "delete " + key;
            case 1: {
                const int v = OddInt();
                p.SetInt(key, v);
                return key + "=" + std::to_string(v);
            }
            case 2: {
                const long long near = (long long)p.GetInt(key) + Pick(-2, 2);
                const int v = int(std::clamp<long long>(near, INT_MIN, INT_MAX));
                p.SetInt(key, v);
                return key + "~" + std::to_string(v);
            }
            case 3:
                if (p.IsInt(key)) {
                    p.SetString(key, std::to_string(p.GetInt(key)));
                    return key + " as text";
                }
                p.SetInt(key, Pick(0, 10));
                return key + " as int";
            case 4: {
                static const char* kCodes[] = {"US", "VC", "M-16", "RPG", "CAR", "", "m-16", "XYZ"};
                const bool code = Pick(0, 1);
                p.SetString(key, code ? kCodes[Pick(0, 7)] : Garbage());
                return key + " text";
            }
            case 5: {
                if (!p.HasKey(key)) return "nothing";
                std::string moved = key;
                moved[Pick(0, int(moved.size()) - 1)] = char(Pick(32, 126));
                const auto v = p.Values().at(key);
                p.DeleteKey(key);
                touched_.push_back(moved);
                if (auto* i = std::get_if<int>(&v)) p.SetInt(moved, *i);
                if (auto* s = std::get_if<std::string>(&v)) p.SetString(moved, *s);
                return "rename " + key + " to " + moved;
            }
            case 6: {
                const std::string& other = AnyKey();
                if (p.IsInt(other)) p.SetInt(key, p.GetInt(other));
                return key + " from " + other;
            }
            default:
                p.SetFloat(key, 1.5f);
                return key + " as float";
        }
    }
};

// What a successful load must leave: one unit to a hex, the hexes and the units agreeing, no
// figure for a unit out of play, weapons from the table.
void ExpectConsistentBattle(const std::string& what) {
    ASSERT_EQ(GM::Map.size(), 576u) << what;
    const int n = int(GM::Units.size());
    for (int udx = 0; udx < n; ++udx) {
        const UnitType& u = GM::Units[udx];
        EXPECT_TRUE(u.Wpn >= 0 && u.Wpn < int(GM::Weapons.size())) << what;
        if (u.Status <= 0) {
            EXPECT_FALSE(u.UntObj) << what;
        } else if (u.Cell >= 0) {
            EXPECT_EQ(GM::Map[u.Cell].Unit, udx) << what;
        }
    }
    for (int c = 0; c < 576; ++c) {
        const int udx = GM::Map[c].Unit;
        if (udx < 0) continue;
        ASSERT_LT(udx, n) << what;
        EXPECT_EQ(GM::Units[udx].Cell, c) << what;
    }
}

TEST(CheckPointFuzz, MutatedCheckpointsLoadWholeOrAreRefusedWhole) {
    Host host(HostOptions{23, ""});
    host.Start();
    ckpt::StartMission(host, 3, 1, 1);
    host.Actions().ZapUnit(ckpt::FirstOfSide(2, 1), 0);
    host.Actions().ZapUnit(ckpt::FirstOfSide(1, 2), -2);
    GM::GameStats.RptTxt = {"Alpha Squad HQ opens fire...", "NVA Squad A-02 Eliminated"};
    ASSERT_TRUE(host.IO().SaveGame());
    const Values good = host.Prefs().Values();
    Mutator mutate(good);

    int loaded = 0, refused = 0;
    // Only a successful load may change the battle, so its digest is taken again only then.
    auto battle = ckpt::BattleDigest();
    auto scene = ckpt::SceneDigest(host.GetScene());
    for (int round = 0; round < 2000 && !::testing::Test::HasFailure(); ++round) {
        const std::string what = "round " + std::to_string(round) + ": " + mutate.Apply(host.Prefs());
        const size_t lines = host.Report().size();
        // The load offer runs the same check; asking it every round only doubles the time.
        const bool asked = round % 4 == 0;
        const bool offered = asked && host.IO().HaveCheckPoint();
        const bool ok = host.IO().LoadGame();
        if (asked) {
            EXPECT_EQ(offered, ok) << what;
        }
        if (ok) {
            ++loaded;
            ExpectConsistentBattle(what);
            // A loaded battle must also restart; not every round, it is the slow part.
            if (loaded % 8 == 0) host.Game().ReStartGame();
            host.GetScene().EndFrame();
            battle = ckpt::BattleDigest();
            scene = ckpt::SceneDigest(host.GetScene());
        } else {
            ++refused;
            ASSERT_EQ(host.Report().size(), lines + 1) << what;
            EXPECT_EQ(host.Report().back(), "Checkpoint could not be loaded...") << what;
            EXPECT_TRUE(ckpt::SameLines(battle, ckpt::BattleDigest())) << what;
            EXPECT_TRUE(ckpt::SameLines(scene, ckpt::SceneDigest(host.GetScene()))) << what;
        }
        mutate.Undo(host.Prefs(), good);
        ASSERT_EQ(host.Prefs().Values(), good) << what;
    }
    // Both ways out were taken, so neither half of the check went untried.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
