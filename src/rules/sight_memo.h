#pragma once
// What each hex sees, kept from one sighting pass to the next. A line is walked again only when a
// hex it crosses (or the hex it starts from) has changed in something a line of sight reads:
// terrain, dense jungle, position, elevation or the unit standing there.

#include <cstdint>
#include <vector>

namespace tf {

class SightMemo {
public:
    // Compares the map with the one the remembered lines were walked over and forgets every line
    // through a hex that differs. Call before asking SeenFrom in a pass.
    void Refresh();
    // The cells within sighting range of `from` with a clear line, in cell order.
    const std::vector<int>& SeenFrom(int from);
    // Forgets everything.
    void Clear();

private:
    struct CellKey {
        int Type, Jungle, IP, Elev, Unit;
        bool operator==(const CellKey&) const = default;
    };
    struct Lines {
        bool built = false;
        bool stale = false;                // some line must be walked again
        std::vector<int> targets;          // cells in range, cell order
        std::vector<uint8_t> clear;        // per target: the line is clear
        std::vector<uint8_t> known;        // per target: `clear` is still true to the map
        std::vector<int> crossStart;       // per cell: where its list of targets begins in `cross`
        std::vector<uint16_t> cross;       // target indices whose line enters the cell
        std::vector<int> seen;
    };

    static CellKey KeyOf(int cell);
    void Build(int from, Lines& l) const;
    void Forget(int from, int changed);

    int range_ = -1, rows_ = -1, cols_ = -1;
    std::vector<CellKey> keys_;
    std::vector<Lines> lines_;
    std::vector<int> builtFroms_;
};

}  // namespace tf
