// Saving a battle and loading it back: every stored field, the key order of the format, a second
// run on the same file, stale keys of a larger checkpoint, and a store that cannot commit.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "checkpoint_fixture.h"
#include "sim/autoplayer.h"
#include "sim/battle_runner.h"

using namespace tf;
using ckpt::GM;

namespace {

std::string B(bool b) { return b ? "1" : "0"; }

// Every field the checkpoint holds, as it should read after a load, plus what a load rebuilds
// from them: the weapon index, who stands in each hex, the figures and the markers.
std::vector<std::string> StoredView() {
    std::vector<std::string> v;
    const auto& gs = GM::GameStats;
    // Slots 1 and 2 are the two sides. Slot 0 is left out, as the format has no key for it.
    auto side = [&](const char* n, const SideArray& a) {
        v.push_back(std::string(n) + "=" + std::to_string(a[1]) + "," + std::to_string(a[2]));
    };
    v.push_back("MT=" + std::to_string(gs.MissionType) + " JD=" + std::to_string(gs.JungleDensity));
    side("TL", gs.TroopLev);
    side("FS", gs.FireSupport);
    side("MRL", gs.Morale);
    side("CMD", gs.CmndDist);
    // The two hex fields HotHex and ActHex are not listed, because a load sets them to -1 whatever
    // they were when the battle was saved. Listing them would make the comparison fail for a
    // correct load.
    v.push_back("HTS=" + std::to_string(gs.HotSide) + " HTU=" + std::to_string(gs.HotUnit) +
                " CRT=" + std::to_string(gs.CurTurn) + " MXT=" + std::to_string(gs.MaxTurn) +
                " LPU=" + std::to_string(gs.LstPlrUnt) + " CNT=" + std::to_string(gs.Contact) +
                " AGR=" + std::to_string(gs.Aggression) + " AIS=" + std::to_string(gs.AI_Sde));
    side("VCP", gs.VictoryPts);
    side("MCP", gs.MaxCmndPts);
    side("CCP", gs.CurCmndPts);
    side("CFP", gs.CurFirePts);
    side("MBP", gs.MrlBrkPt);
    for (const std::string& line : gs.RptTxt) v.push_back("Rpt=" + line);
    const ObjectiveType& o = gs.VicObj;
    v.push_back("VO=" + std::to_string(o.Hex) + "," + std::to_string(o.Typ) + "," + std::to_string(o.Cap) + "," +
                std::to_string(o.Val) + "," + std::to_string(o.AdvHexDx) + "," + o.Name + "," +
                (o.GmeObj ? o.GmeObj->name : "-"));
    for (size_t i = 0; i < GM::Units.size(); ++i) {
        const UnitType& u = GM::Units[i];
        // A unit out of play has no figure, so the pointer may be null and is then written as
        // "none". For the others both the figure's name and whether it is drawn are compared,
        // since a load has to rebuild both.
        const SceneObject* fig = u.UntObj.get();
        v.push_back("U" + std::to_string(i) + "=" + std::to_string(u.Side) + "," + std::to_string(u.ID) + "," +
                    u.WpnName + "," + std::to_string(u.Wpn) + "," + std::to_string(u.Status) + "," +
                    std::to_string(u.Class) + "," + u.Name + "," + std::to_string(u.Cell) + "," +
                    std::to_string(u.MVP) + "," + std::to_string(u.MVC) + "," + std::to_string(u.Points) + "," +
                    std::to_string(u.EntPts) + "," + B(u.IsKnown) + B(u.Sighted) + B(u.IsHQ) + B(u.HasRadio) +
                    B(u.InCmnd) + B(u.TrnAct) + "," + std::to_string(u.Ammo) + "," + std::to_string(u.AmmoMax) +
                    "," + std::to_string(u.Grenades) + "," + std::to_string(u.Mine) + ",fig " +
                    (fig ? fig->name + (fig->visual && fig->visual->enabled ? " shown" : " hidden") : "none"));
    }
    for (size_t c = 0; c < GM::Map.size(); ++c) {
        const MapType& m = GM::Map[c];
        v.push_back("M" + std::to_string(c) + "=" + std::to_string(m.Type) + "," + std::to_string(m.Jungle) + "," +
                    std::to_string(m.Elev) + "," + std::to_string(m.Unit) + "," + std::to_string(m.IP) + "," +
                    std::to_string(m.BoobyTrap) + "," + (m.HexIP ? m.HexIP->name : "-") + "," +
                    (m.HexMine ? m.HexMine->name : "-"));
    }
    return v;
}

// Sorted because a load may create the markers in another order than play did. Duplicates are
// kept, so a marker built twice or left over from the previous battle still shows up as a
// difference.
std::vector<std::string> MarkerNames(const GameManagerCS& gm) {
    std::vector<std::string> names;
    for (const SceneRef& m : gm.MapObjects->Children()) names.push_back(m->name);
    std::sort(names.begin(), names.end());
    return names;
}

// Indices into Units of the figures that Shake treated differently, so that a test can look each
// one up again after the load.
struct Shaken {
    int eliminated, exfiltrated, acted, outOfCommand, seen, unseen;
};

// The turn half played: points spent, units gone, one enemy in sight and one not, the objective
// taken, a report history, a claymore and rubble laid on open ground.
Shaken Shake(Host& host) {
    auto& gs = GM::GameStats;
    auto& units = GM::Units;
    // All six are picked before anyone is removed. FirstOfSide passes over the fallen, so picking
    // after the first ZapUnit could return other units and let two roles land on the same one.
    Shaken s{ckpt::FirstOfSide(2, 2), ckpt::FirstOfSide(1, 2), ckpt::FirstOfSide(1, 1),
             ckpt::FirstOfSide(1, 0), ckpt::FirstOfSide(2, 0), ckpt::FirstOfSide(2, 1)};
    // The status is changed first and the figure brought into line afterwards, so that the saved
    // view already holds records and scene that agree.
    host.Actions().ZapUnit(s.eliminated, 0);
    host.Game().SetUnitDisplay(s.eliminated);
    // None of these missions scores an exit: the unit leaves without points, as the rules would have it.
    host.Actions().ZapUnit(s.exfiltrated, -2);
    host.Game().SetUnitDisplay(s.exfiltrated);
    host.Actions().CheckActionCost(s.acted, "MVE", true);
    units[s.acted].MVC = 2;
    units[s.outOfCommand].InCmnd = false;
    // Known and sighted are stored apart. One enemy is left in sight and another out of sight, to
    // catch a load that shows or hides them all alike.
    units[s.seen].IsKnown = true;
    host.UI().SetUnitSightedStatus(s.seen, true);
    host.UI().SetUnitSightedStatus(s.unseen, false);
    // Missions without an objective have a Hex of -1 and skip this. For the rest the points are
    // added by hand, because setting Cap alone scores nothing.
    if (gs.VicObj.Hex >= 0) {
        gs.VicObj.Cap = 1;
        gs.VictoryPts[1] += gs.VicObj.Val;
    }
    gs.CurTurn = 3;
    gs.Contact = 7;
    // An empty line, a tab and a line break inside a text are the entries that a careless file
    // format would drop or split.
    gs.RptTxt = {"Bravo Squad: Kowalski opens fire...", "", "a tab\there, a line\nbreak"};
    int laid = 0;
    for (int c = 40; c < 576 && laid < 3; ++c) {
        MapType& m = GM::Map[c];
        // Only empty, clear ground without a position or a trap is used, so a marker laid here
        // cannot disturb something the mission placed.
        if (m.Unit >= 0 || m.IP > 0 || m.BoobyTrap > 0 || m.Type != Clear) continue;
        // A claymore, an enemy mine and rubble.
        const int k = laid++;
        // The first hex gets trap 1 with "USMINE", the second trap 2 with "VCMINE", and the third
        // only rubble with no trap and owner 0. The record and the marker have to be set together,
        // since the view lists both.
        if (k < 2) m.BoobyTrap = k + 1;
        host.Game().GetHexObject(k == 0 ? "USMINE" : k == 1 ? "VCMINE" : "IPX", c, k < 2 ? k + 1 : 0);
    }
    return s;
}

TEST(CheckPoint, SaveThenLoadGivesBackEveryStoredField) {
    struct Case {
        int mission, usTroops, vcTroops;
    };
    // Open battle, both camps, the helicopter and the tunnel.
    const Case cases[] = {{0, 1, 1}, {3, 0, 0}, {4, 1, 0}, {5, 0, 1}, {6, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        Host host(HostOptions{uint64_t(40 + c.mission), ""});
        host.Start();
        ckpt::StartMission(host, c.mission, c.usTroops, c.vcTroops);
        const Shaken s = Shake(host);
        // Taken before the save, so a SaveGame that altered the running battle would show up as a
        // difference too.
        const std::vector<std::string> saved = StoredView();
        const std::vector<std::string> markers = MarkerNames(host.Game());
        ASSERT_TRUE(host.IO().SaveGame());

        // Another battle runs when the checkpoint is loaded over it.
        ckpt::StartMission(host, c.mission == 0 ? 2 : 0, 0, 0);
        // Guards the test itself: if the second battle happened to look like the saved one, a load
        // that did nothing would pass.
        ASSERT_NE(StoredView(), saved);
        ASSERT_TRUE(host.IO().LoadGame());

        EXPECT_TRUE(ckpt::SameLines(saved, StoredView()));
        EXPECT_EQ(MarkerNames(host.Game()), markers);
        const auto& gs = GM::GameStats;
        EXPECT_EQ(gs.HotHex, -1);
        EXPECT_EQ(gs.ActHex, -1);
        const UnitType& dead = GM::Units[s.eliminated];
        EXPECT_EQ(dead.Status, 0);
        EXPECT_EQ(dead.Cell, -1);
        EXPECT_FALSE(dead.UntObj);
        // A hex still naming the fallen unit would keep it occupied, so its index must have gone
        // from the whole map and not only from the unit's own Cell.
        for (const MapType& m : GM::Map) EXPECT_NE(m.Unit, s.eliminated);
        EXPECT_TRUE(GM::Units[s.acted].TrnAct);
        EXPECT_EQ(GM::Units[s.acted].MVC, 2);
        // Stops the case if either figure is missing, because the next lines reach through both
        // pointers.
        ASSERT_TRUE(GM::Units[s.seen].UntObj && GM::Units[s.unseen].UntObj);
        EXPECT_TRUE(GM::Units[s.seen].UntObj->visual->enabled);
        EXPECT_FALSE(GM::Units[s.unseen].UntObj->visual->enabled);
        EXPECT_FALSE(GM::Units[s.outOfCommand].InCmnd);
        // The platoon sees its own claymores again, and not the enemy's mines.
        int mines = 0;
        for (const MapType& m : GM::Map)
            if (m.HexMine) {
                ++mines;
                EXPECT_EQ(m.HexMine->activeSelf(), m.BoobyTrap == 1) << m.HexMine->name;
            }
        // Shake laid two mines, so fewer would mean that a load lost some and that the visibility
        // check above had passed over nothing.
        EXPECT_GE(mines, 2);
        if (gs.VicObj.Hex >= 0) {
            EXPECT_EQ(gs.VicObj.Cap, 1);
            EXPECT_TRUE(gs.VicObj.GmeObj);
            // Capturing is not only a stored number: the reloaded battle must also judge the
            // mission as over, with the same code 2 that a taken objective gives in play.
            EXPECT_EQ(host.Actions().IsMsnOver(), 2);
        }
        if (c.mission == 6) {
            ASSERT_TRUE(gs.VicObj.GmeObj);
            EXPECT_EQ(gs.VicObj.GmeObj->name, "Hex " + std::to_string(gs.VicObj.Hex) + "VC Tunnel Entrance 50 Pts");
        }
    }
}

TEST(CheckPoint, LoadingTwiceDoesNotRepeatTheReportHistory) {
    Host host(HostOptions{8, ""});
    host.Start();
    ckpt::StartMission(host, 0);
    GM::GameStats.RptTxt = {"first", "second"};
    ASSERT_TRUE(host.IO().SaveGame());
    ASSERT_TRUE(host.IO().LoadGame());
    // The second load must replace the list. If it appended, the history would read first, second,
    // first, second.
    ASSERT_TRUE(host.IO().LoadGame());
    EXPECT_EQ(GM::GameStats.RptTxt, (std::vector<std::string>{"first", "second"}));
}

// Owns a preference file for the length of one test. The process id in the name keeps parallel
// runs apart, a leftover of the same name is removed before use, and the destructor also clears a
// sibling ending in ".corrupt".
struct TempFile {
    std::string path;
    explicit TempFile(const std::string& name)
        : path((std::filesystem::temp_directory_path() /
                ("tf_" + name + "_" + std::to_string(::getpid()) + ".prefs"))
                   .string()) {
        std::filesystem::remove(path);
    }
    ~TempFile() {
        std::filesystem::remove(path);
        std::filesystem::remove(path + ".corrupt");
    }
};

TEST(CheckPoint, ASecondRunLoadsTheCheckpointFromTheFile) {
    TempFile file("second_run");
    std::vector<std::string> saved;
    {
        Host first(HostOptions{21, file.path});
        first.Start();
        ckpt::StartMission(first, 4, 1, 1);
        Shake(first);
        saved = StoredView();
        ASSERT_TRUE(first.IO().SaveGame());
    }
    Host second(HostOptions{77, file.path});
    second.Start();
    ASSERT_TRUE(second.PrefsWarning().empty()) << second.PrefsWarning();
    EXPECT_TRUE(second.IO().HaveCheckPoint());
    EXPECT_TRUE(second.UI().LoadBtn->button->interactable);
    // Quality belongs to the player's settings and not to the battle, so loading a checkpoint must
    // leave it as it was.
    const int quality = GM::GameStats.Quality;
    ASSERT_TRUE(second.IO().LoadGame());
    EXPECT_TRUE(ckpt::SameLines(saved, StoredView()));
    EXPECT_EQ(GM::GameStats.Quality, quality);

    // The load command then restarts the battle in the player's pulse.
    second.UI().LoadCheckPoint();
    EXPECT_FALSE(second.UI().GameStart->activeSelf());
    for (const SceneRef& p : second.UI().UIPnls) EXPECT_TRUE(p->activeSelf()) << p->name;
    EXPECT_TRUE(second.UI().CmdButtons[10]->button->interactable);
    EXPECT_EQ(GM::GameStats.Status, "ACTIVE");
    // The stored history, with its turn's line after it, is on the report line at once.
    EXPECT_EQ(GM::GameStats.RptTxt, (std::vector<std::string>{"Bravo Squad: Kowalski opens fire...", "",
                                                              "a tab\there, a line\nbreak", "US Turn: 3"}));
    EXPECT_EQ(second.Find("Txt_Report")->text->text, "// US Turn: 3");
}

// Watches the order and type of every write, and the commit.
class RecordingPrefStore : public MemoryPrefStore {
public:
    // One entry for each call, in order: the type letter i, f or s, a space and the key, or just
    // "commit". Each override passes the call on to the base class, so the values can be read back
    // afterwards.
    std::vector<std::string> writes;
    void SetInt(const std::string& key, int v) override {
        writes.push_back("i " + key);
        MemoryPrefStore::SetInt(key, v);
    }
    void SetFloat(const std::string& key, float v) override {
        writes.push_back("f " + key);
        MemoryPrefStore::SetFloat(key, v);
    }
    void SetString(const std::string& key, const std::string& v) override {
        writes.push_back("s " + key);
        MemoryPrefStore::SetString(key, v);
    }
    bool Save() override {
        writes.push_back("commit");
        return MemoryPrefStore::Save();
    }
};

// Spells out the complete list of writes for a given number of report lines and units. Each count
// comes before the entries it governs, which lets a reader know how many to expect. The map alone
// makes 576 times 6, or 3456 writes, and each unit adds 21.
std::vector<std::string> ExpectedWrites(int lines, int units) {
    std::vector<std::string> w = {"s TF_NAM", "i GS_MT", "i GS_JD"};
    for (const char* t : {"_TL", "_FS", "_MRL", "_CMD"})
        for (int s = 1; s <= 2; ++s) w.push_back(std::string("i GS") + t + std::to_string(s));
    for (const char* t : {"_HTS", "_HTH", "_AHX", "_HTU", "_CRT", "_MXT", "_LPU", "_CNT", "_AGR", "_AIS"})
        w.push_back(std::string("i GS") + t);
    for (const char* t : {"_VCP", "_MCP", "_CCP", "_CFP", "_MBP"})
        for (int s = 1; s <= 2; ++s) w.push_back(std::string("i GS") + t + std::to_string(s));
    w.push_back("i _RptCT");
    for (int k = 0; k < lines; ++k) w.push_back("s _Rpt" + std::to_string(k));
    for (const char* t : {"_VOHx", "_VOTp", "_VOCp", "_VOVl", "_VOAv"}) w.push_back(std::string("i GS") + t);
    w.push_back("s GS_VONm");
    w.push_back("i MAP_Ct");
    for (int c = 0; c < 576; ++c)
        for (const char* t : {"_TYP", "_JNG", "_Elv", "_Unt", "_MIP", "_TRP"})
            w.push_back("i MAP" + std::to_string(c) + t);
    w.push_back("i UNT_Ct");
    // Each tag starts with the type letter and a space, and the unit's number is put in behind
    // those two characters: "i _Sde" becomes "i UNT0_Sde". The last two have no underscore, so
    // they become "i UNT0Grn" and "i UNT0Mne".
    const char* tags[] = {"i _Sde", "i _UID", "s _WpnNam", "i _Sts", "i _Cls", "s _Nam", "i _Hex",
                          "i _MVP", "i _MVC", "i _Pts", "i _EPts", "i _IKn", "i _Sgt", "i _IHQ",
                          "i _HRD", "i _ICM", "i _Trn", "i _Amo", "i _AMx", "i Grn", "i Mne"};
    for (int u = 0; u < units; ++u)
        for (const char* t : tags) {
            const std::string tag(t);
            w.push_back(tag.substr(0, 2) + "UNT" + std::to_string(u) + tag.substr(2));
        }
    // The battle's identity comes after everything else and is followed by the single commit.
    w.push_back("s GS_BattleId");
    w.push_back("commit");
    return w;
}

TEST(CheckPoint, SaveWritesTheKeysInFormatOrderAndCommitsOnce) {
    Host host(HostOptions{5, ""});
    host.Start();
    ckpt::StartMission(host, 5, 0, 0);
    auto& gs = GM::GameStats;
    gs.RptTxt = {"a", "b"};
    // Each call finds another living unit, because the one just removed is skipped. Three losses
    // at 10 points each give side 2 the 30 that are read back from GS_VCP2 below.
    for (int kill = 0; kill < 3; ++kill) host.Actions().ZapUnit(ckpt::FirstOfSide(1), 0);
    ASSERT_EQ(gs.VictoryPts[2], 30);
    // The two flags are set to opposite values, so a save that mixed up their keys would be
    // noticed.
    GM::Units[1].IsKnown = true;
    GM::Units[1].Sighted = false;
    GM::Units[2].Grenades = 3;
    RecordingPrefStore rec;
    // The host writes through this pointer, so the recorder sees the calls themselves. It was
    // declared after the host and is destroyed first, which is why the pointer is set back at the
    // end.
    host.Pf().prefs = &rec;
    ASSERT_TRUE(host.IO().SaveGame());
    EXPECT_TRUE(ckpt::SameLines(ExpectedWrites(2, int(GM::Units.size())), rec.writes));

    // Values as the game holds them; flags as 1 and 0.
    EXPECT_EQ(rec.GetString("TF_NAM"), "Y");
    EXPECT_EQ(rec.GetInt("GS_VCP2"), 30);
    EXPECT_EQ(rec.GetInt("UNT1_IKn"), 1);
    EXPECT_EQ(rec.GetInt("UNT1_Sgt"), 0);
    EXPECT_EQ(rec.GetInt("UNT2Grn"), 3);
    EXPECT_EQ(rec.GetString("_Rpt1"), "b");
    EXPECT_EQ(rec.GetInt("MAP_Ct"), 576);
    EXPECT_EQ(rec.GetString("UNT0_WpnNam"), GM::Units[0].WpnName);
    EXPECT_EQ(rec.GetInt("MAP304_Unt"), GM::Map[304].Unit);
    // The graphics quality key must not appear among the checkpoint's keys.
    EXPECT_FALSE(rec.HasKey("TF_GQ"));
    host.Pf().prefs = &host.Prefs();
}

TEST(CheckPoint, KeysOfAnEarlierLargerCheckpointStayAndAreNotRead) {
    Host host(HostOptions{12, ""});
    host.Start();
    ckpt::StartMission(host, 0, 1, 1);
    GM::GameStats.RptTxt = {"one", "two", "three"};
    const int large = int(GM::Units.size());
    ASSERT_TRUE(host.IO().SaveGame());

    ckpt::StartMission(host, 6, 0, 0);
    GM::GameStats.RptTxt = {"only"};
    const int small = int(GM::Units.size());
    // Without a smaller second battle no old keys would be left over and the rest of the test
    // would prove nothing.
    ASSERT_LT(small, large);
    ASSERT_TRUE(host.IO().SaveGame());
    // The last unit of the larger battle and its third report line are still in the store. Only
    // the new counts keep the loader from reading them.
    EXPECT_TRUE(host.Prefs().HasKey("UNT" + std::to_string(large - 1) + "_Sde"));
    EXPECT_TRUE(host.Prefs().HasKey("_Rpt2"));

    // A large battle is running again, so the load has to shrink the unit list and not merely
    // overwrite its beginning.
    ckpt::StartMission(host, 0, 1, 1);
    ASSERT_TRUE(host.IO().LoadGame());
    EXPECT_EQ(int(GM::Units.size()), small);
    EXPECT_EQ(GM::GameStats.MissionType, 6);
    EXPECT_EQ(GM::GameStats.RptTxt, std::vector<std::string>{"only"});
}

TEST(CheckPoint, TheSaveCommandSaysWhetherTheCheckpointLanded) {
    struct Case {
        bool diskFull;
        bool saved;
        const char* report;
    };
    const Case cases[] = {{false, true, "Game Saved..."}, {true, false, "Game could not be saved..."}};
    for (const Case& c : cases) {
        Host host(HostOptions{6, ""});
        host.Start();
        ckpt::StartMission(host, 0);
        // The cast relies on the host having a store derived from MemoryPrefStore, here with an
        // empty path. The switch makes the commit fail as a full disk would.
        static_cast<MemoryPrefStore&>(host.Prefs()).failSaves = c.diskFull;
        EXPECT_EQ(host.IO().SaveGame(), c.saved);
        host.UI().GameSettings->SetActive(true);
        // The settings panel is opened and the game paused by hand, so that the command has
        // something to undo. It must close the panel and resume play even when the save failed,
        // and tell the player which of the two happened.
        GM::GameStats.Status = "PAUSED";
        host.UI().SaveCheckPoint();
        EXPECT_EQ(host.Report().back(), c.report);
        EXPECT_FALSE(host.UI().GameSettings->activeSelf());
        EXPECT_EQ(GM::GameStats.Status, "ACTIVE");
    }
}

// A battle whose records contradict themselves would be refused on loading: saving it must not
// cost the player the good checkpoint already stored.
TEST(CheckPoint, ABattleThatWouldNotLoadBackIsNotSavedOverAGoodOne) {
    // Each row breaks the running battle in one way after a good checkpoint has been stored. The
    // hexes number 0 to 575, so cell 600 lies outside the map.
    struct Case {
        const char* name;
        void (*spoil)();
    };
    const Case cases[] = {
        {"two units in one hex", [] { GM::Units[1].Cell = GM::Units[0].Cell; }},
        {"unknown weapon", [] { GM::Units[2].WpnName = "BFG"; }},
        {"a unit off the records' map", [] { GM::Units[0].Cell = 600; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host host(HostOptions{9, ""});
        host.Start();
        ckpt::StartMission(host, 0);
        ASSERT_TRUE(host.IO().SaveGame());
        const auto stored = host.Prefs().Values();
        c.spoil();
        EXPECT_FALSE(host.IO().SaveGame());
        // Comparing the whole store shows that the refusal came before the first key was written.
        // A check made halfway through would leave a mixture of the old and the new battle.
        EXPECT_EQ(host.Prefs().Values(), stored);
        EXPECT_TRUE(host.IO().HaveCheckPoint());
    }
}

}  // namespace

namespace {

// Whatever a real battle does to its records, a save taken at any pulse must pass the loader's
// check: the check refuses damage, never a battle the game itself produced.
TEST(CheckPoint, EveryPulseOfFoughtBattlesSavesAndWouldLoad) {
    // Both camps with their positions and mines, the helicopter and the tunnel; the open missions
    // meet nothing these do not.
    for (int mission : {3, 4, 5, 6}) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        sim::SimArgs choices;
        choices.mission = mission;
        sim::BattleRunner runner(choices, uint64_t(300 + mission));
        runner.SetUp();
        int watched = 0, saves = 0;
        // Every seventh pulse is enough to meet every kind of moment and keeps the battles quick.
        runner.Fight(sim::AutoPlay, [&](Host& host) {
            // The counter goes up on each call, even when nothing is saved, so the saves fall on
            // calls 0, 7, 14 and so on. After a first failure the callback does nothing more,
            // which keeps one bad battle from flooding the output.
            if (watched++ % 7 != 0 || ::testing::Test::HasFailure()) return;
            ++saves;
            EXPECT_TRUE(host.IO().SaveGame()) << "pulse " << host.Game().pulseCount;
        });
        // A battle that ended at once would give one save at most, so more than one is asked for
        // to show that the fight went on while it was being saved.
        EXPECT_GT(saves, 1);
    }
}

}  // namespace
