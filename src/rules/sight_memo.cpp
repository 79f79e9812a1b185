/*
 * Keeps the visible cells of each viewing hex and walks again only the lines that a map change
 * touches. Refresh compares each cell's key with the stored one and marks the lines through
 * changed cells as unknown. SeenFrom indexes a viewer's lines on first use, walks the unknown ones
 * and rebuilds its list. Refresh must run first, because it sizes lines_ and is where map changes
 * are noticed.
 */
#include "rules/sight_memo.h"

#include <cstddef>

#include "core/game_manager.h"
#include "map/map_functions.h"

namespace tf {

SightMemo::CellKey SightMemo::KeyOf(int cell) {
    const MapType& m = GameManagerCS::Map[cell];
    return CellKey{m.Type, m.Jungle, m.IP, m.Elev, m.Unit};
}

void SightMemo::Clear() {
    range_ = rows_ = cols_ = -1;
    keys_.clear();
    lines_.clear();
    builtFroms_.clear();
}

void SightMemo::Refresh() {
    const int cells = static_cast<int>(GameManagerCS::Map.size());
    const int range = GameManagerCS::GameStats.SightingRange;
    const bool sameFrame = range == range_ && GameManagerCS::maxRw == rows_ && GameManagerCS::maxCl == cols_ &&
                           static_cast<int>(keys_.size()) == cells;
    if (!sameFrame) {
        // Other bounds or another reach change every line: start again.
        Clear();
        range_ = range;
        rows_ = GameManagerCS::maxRw;
        cols_ = GameManagerCS::maxCl;
        keys_.reserve(cells);
        for (int c = 0; c < cells; ++c) keys_.push_back(KeyOf(c));
        lines_.resize(cells);
        return;
    }
    for (int c = 0; c < cells; ++c) {
        const CellKey now = KeyOf(c);
        if (now == keys_[c]) continue;
        keys_[c] = now;
        // Forget indexes crossStart, which is empty until Build has run, so only viewers already
        // built are visited.
        for (int from : builtFroms_) Forget(from, c);
    }
}

void SightMemo::Forget(int from, int changed) {
    Lines& l = lines_[from];
    if (changed == from) {
        // The viewer's own elevation enters every line.
        l.known.assign(l.known.size(), 0);
        l.stale = true;
        return;
    }
    // This slice of cross lists the targets whose line enters the changed cell; if it is empty,
    // the viewer's list stays good.
    const int begin = l.crossStart[changed], end = l.crossStart[changed + 1];
    for (int i = begin; i < end; ++i) l.known[l.cross[i]] = 0;
    if (begin < end) l.stale = true;
}

void SightMemo::Build(int from, Lines& l) const {
    const int cells = static_cast<int>(keys_.size());
    MapFunctions::GetCellsWithinRange(from, range_, "ANY", l.targets);
    const int n = static_cast<int>(l.targets.size());
    l.clear.assign(n, 0);
    l.known.assign(n, 0);
    l.stale = true;

    // Every hex a line enters, with the line's index, then grouped by hex.
    std::vector<std::pair<int, int>> entered;
    std::vector<int> path;
    for (int t = 0; t < n; ++t) {
        const int target = l.targets[t];
        MapFunctions::LineDist(from, target, path);
        // The target is added when the path does not end on it, so that a change on the target's
        // own hex also forgets the line.
        if (target != from && (path.empty() || path.back() != target)) path.push_back(target);
        for (int h : path)
            if (h >= 0 && h < cells) entered.emplace_back(h, t);
    }
    l.crossStart.assign(cells + 1, 0);
    // Counts go one slot up so that the running sum below turns them into start positions: cells
    // with 2, 0 and 3 entries get starts 0, 2 and 2, with 5 as the end.
    for (const auto& e : entered) ++l.crossStart[e.first + 1];
    for (int c = 0; c < cells; ++c) l.crossStart[c + 1] += l.crossStart[c];
    l.cross.assign(entered.size(), 0);
    std::vector<int> fill(l.crossStart.begin(), l.crossStart.end() - 1);
    for (const auto& e : entered) l.cross[fill[e.first]++] = static_cast<uint16_t>(e.second);
}

const std::vector<int>& SightMemo::SeenFrom(int from) {
    Lines& l = lines_[from];
    if (!l.built) {
        Build(from, l);
        l.built = true;
        builtFroms_.push_back(from);
    }
    if (l.stale) {
        const int n = static_cast<int>(l.targets.size());
        for (int t = 0; t < n; ++t) {
            if (l.known[t]) continue;
            int blkPts = 0, dist = 0;
            l.clear[t] = MapFunctions::HexLOS(from, l.targets[t], blkPts, dist) == 1;
            l.known[t] = 1;
        }
        l.seen.clear();
        for (int t = 0; t < n; ++t)
            if (l.clear[t]) l.seen.push_back(l.targets[t]);
        l.stale = false;
    }
    // The reference points into lines_, so it does not outlive a Clear or a Refresh that starts
    // over.
    return l.seen;
}

}  // namespace tf
