/*
 * Keeps the player's running figures across battles in a PrefStore. Record is the whole path: it
 * rereads the store, builds a Career with Read, adds the battle with Count, then writes everything
 * back and saves. Count refuses a battle whose id is still among the recent ones, so reporting the
 * same end twice adds nothing. Stored values that fail their check read as zero or empty and are
 * named in the warning.
 */
#include "storage/career.h"

#include <algorithm>
#include <climits>

namespace tf::career {

namespace {

const char* const kPrefix = "TF_Career";
// Bounds what is accepted from the store, on both sides for the best score.
constexpr int kBig = 1000000000;

std::string Key(const std::string& tag) { return kPrefix + tag; }
// Group, index and result make the key: "Mission", 0 and "Won" give TF_CareerMission0Won. Changing
// any part loses sight of stored figures.
std::string TallyKey(const char* group, int k, const char* what) {
    return Key(std::string(group) + std::to_string(k) + what);
}

const char* const kWhats[] = {"Won", "Drawn", "Lost", "Abandoned"};

// Reads a count, noting under `damaged` a key whose value is not a count.
class Reader {
public:
    explicit Reader(const PrefStore& p) : p_(p) {}
    // A missing key is a plain 0, with no damage noted. A value of the wrong type becomes INT_MIN,
    // which lies below both lower bounds in use and so fails the range test.
    int Count(const std::string& key, int lo = 0) {
        if (!p_.HasKey(key)) return 0;
        const int v = p_.IsInt(key) ? p_.GetInt(key) : INT_MIN;
        if (v >= lo && v <= kBig) return v;
        Damaged(key);
        return 0;
    }
    std::string Text(const std::string& key, bool (*ok)(const std::string&)) {
        if (!p_.HasKey(key)) return "";
        if (p_.IsString(key) && ok(p_.GetString(key))) return p_.GetString(key);
        Damaged(key);
        return "";
    }
    void Damaged(const std::string& key) { damaged_ += (damaged_.empty() ? "" : ", ") + key; }
    const std::string& DamagedKeys() const { return damaged_; }

private:
    const PrefStore& p_;
    std::string damaged_;
};

// An empty string passes; otherwise only the letters that Letter gives, at most kRecent of them.
bool IsResults(const std::string& s) {
    return s.size() <= size_t(kRecent) && s.find_first_not_of("WDLA") == std::string::npos;
}
bool AnyText(const std::string&) { return true; }

int Lines(const std::string& s) { return int(std::count(s.begin(), s.end(), '\n')); }

void ReadTally(Reader& r, const char* group, int k, Tally& t) {
    t.won = r.Count(TallyKey(group, k, kWhats[0]));
    t.drawn = r.Count(TallyKey(group, k, kWhats[1]));
    t.lost = r.Count(TallyKey(group, k, kWhats[2]));
    t.abandoned = r.Count(TallyKey(group, k, kWhats[3]));
}

void WriteTally(PrefStore& p, const char* group, int k, const Tally& t) {
    p.SetInt(TallyKey(group, k, kWhats[0]), t.won);
    p.SetInt(TallyKey(group, k, kWhats[1]), t.drawn);
    p.SetInt(TallyKey(group, k, kWhats[2]), t.lost);
    p.SetInt(TallyKey(group, k, kWhats[3]), t.abandoned);
}

// The newlines on both sides make it match whole ids, so "12" is not found inside "112".
bool Counted(const Career& c, const std::string& id) {
    return ("\n" + c.recentIds).find("\n" + id + "\n") != std::string::npos;
}

// Letter n of recent belongs to line n of recentIds, so both grow and shrink together. Past
// kRecent the oldest pair goes: "WDL" with ids a, b, c becomes "DL" with b, c.
void Remember(Career& c, Outcome o, const std::string& id) {
    c.recent += Letter(o);
    c.recentIds += id + "\n";
    if (int(c.recent.size()) <= kRecent) return;
    c.recent.erase(0, 1);
    c.recentIds.erase(0, c.recentIds.find('\n') + 1);
}

}  // namespace

int& Tally::Of(Outcome o) {
    switch (o) {
        case Outcome::Won: return won;
        case Outcome::Drawn: return drawn;
        case Outcome::Lost: return lost;
        default: return abandoned;
    }
}

Tally Career::Total() const {
    Tally t;
    for (const Tally& m : byMission) {
        t.won += m.won;
        t.drawn += m.drawn;
        t.lost += m.lost;
        t.abandoned += m.abandoned;
    }
    return t;
}

char Letter(Outcome o) {
    static const char letters[] = "WDLA";
    // Indexed by the enumerator's number, so the letters must stand in the order of Outcome.
    return letters[int(o)];
}

Career Read(const PrefStore& prefs, std::string& warning) {
    Reader r(prefs);
    Career c;
    for (int m = 0; m < kMissions; ++m) ReadTally(r, "Mission", m, c.byMission[m]);
    for (int t = 0; t < kTroopLevels; ++t) ReadTally(r, "Troops", t, c.byTroopLevel[t]);
    c.anyScore = prefs.HasKey(Key("BestScore"));
    c.bestScore = r.Count(Key("BestScore"), -kBig);
    c.streak = r.Count(Key("Streak"));
    c.longestStreak = r.Count(Key("LongestStreak"));
    c.eliminations = r.Count(Key("Eliminations"));
    c.losses = r.Count(Key("Losses"));
    c.recent = r.Text(Key("Recent"), IsResults);
    c.recentIds = r.Text(Key("RecentIds"), AnyText);
    // The two histories are usable only as pairs, with one finished line per letter. If they
    // disagree both are dropped, since a letter could no longer be matched to its battle.
    if (Lines(c.recentIds) != int(c.recent.size()) || (!c.recentIds.empty() && c.recentIds.back() != '\n')) {
        if (!c.recent.empty() || !c.recentIds.empty()) r.Damaged(Key("RecentIds"));
        c.recent.clear();
        c.recentIds.clear();
    }
    warning.clear();
    if (!r.DamagedKeys().empty())
        warning = "Some career figures could not be read and start again from zero (" + r.DamagedKeys() + ").";
    return c;
}

void Write(PrefStore& p, const Career& c) {
    for (int m = 0; m < kMissions; ++m) WriteTally(p, "Mission", m, c.byMission[m]);
    for (int t = 0; t < kTroopLevels; ++t) WriteTally(p, "Troops", t, c.byTroopLevel[t]);
    // Read takes the key's presence as anyScore, so it is left out until there is a score. A
    // stored 0 would beat a first score of -5.
    if (c.anyScore) p.SetInt(Key("BestScore"), c.bestScore);
    p.SetInt(Key("Streak"), c.streak);
    p.SetInt(Key("LongestStreak"), c.longestStreak);
    p.SetInt(Key("Eliminations"), c.eliminations);
    p.SetInt(Key("Losses"), c.losses);
    p.SetString(Key("Recent"), c.recent);
    p.SetString(Key("RecentIds"), c.recentIds);
}

bool Count(Career& c, const BattleEnd& e) {
    // A newline inside an id would count as two lines and upset the pairing with recent.
    if (e.id.empty() || e.id.find('\n') != std::string::npos || Counted(c, e.id)) return false;
    // An out-of-range mission or troop level is counted under the nearest valid one.
    c.byMission[std::clamp(e.mission, 0, kMissions - 1)].Of(e.outcome) += 1;
    c.byTroopLevel[std::clamp(e.troopLevel, 0, kTroopLevels - 1)].Of(e.outcome) += 1;
    // An abandoned battle leaves the best score alone, but it still ends the streak and adds its
    // eliminations and losses.
    if (e.outcome != Outcome::Abandoned) {
        c.bestScore = c.anyScore ? std::max(c.bestScore, e.score) : e.score;
        c.anyScore = true;
    }
    // A draw breaks the run as well: a streak of 3 falls to 0 while longestStreak stays 3.
    c.streak = e.outcome == Outcome::Won ? c.streak + 1 : 0;
    c.longestStreak = std::max(c.longestStreak, c.streak);
    c.eliminations += e.eliminations;
    c.losses += e.losses;
    Remember(c, e.outcome, e.id);
    return true;
}

bool Record(PrefStore& prefs, const BattleEnd& end, std::string& warning) {
    prefs.Reread();
    Career c = Read(prefs, warning);
    // Nothing is written for a refused battle, though warning already holds what Read found.
    if (!Count(c, end)) return false;
    Write(prefs, c);
    prefs.Save();
    return true;
}

}  // namespace tf::career
