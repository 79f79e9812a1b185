#include "core/general_functions.h"

namespace tf {

int GeneralFunctions::GetArrayVal(const std::vector<int>& ar, int& val, char typ) {
    if (ar.empty()) return -1;
    int idx = 0;
    val = ar[0];
    for (int i = 1; i < static_cast<int>(ar.size()); ++i) {
        // Strict comparison: among equal values the first one stays.
        const bool better = (typ == '-' && ar[i] < val) || (typ == '+' && ar[i] > val);
        if (better) {
            idx = i;
            val = ar[i];
        }
    }
    return idx;
}

void GeneralFunctions::SortIntArrays(std::vector<int>& da, std::vector<int>& rel, char typ) {
    std::vector<int> sortedDa, sortedRel;
    sortedDa.reserve(rel.size());
    sortedRel.reserve(rel.size());
    int val = 0;
    while (!rel.empty()) {
        const int idx = GetArrayVal(rel, val, typ);
        // A value list shorter than its keys would read past its end; pair what exists.
        if (idx < static_cast<int>(da.size())) {
            sortedDa.push_back(da[idx]);
            da.erase(da.begin() + idx);
        }
        sortedRel.push_back(rel[idx]);
        rel.erase(rel.begin() + idx);
    }
    sortedDa.insert(sortedDa.end(), da.begin(), da.end());  // unpaired values keep their order
    da = std::move(sortedDa);
    rel = std::move(sortedRel);
}

int GeneralFunctions::PopList(std::vector<int>& alst) {
    if (alst.empty()) return -1;
    const int head = alst.front();
    alst.erase(alst.begin());
    return head;
}

}  // namespace tf
