/*
 * Gathers static helpers for the weapon, name and mission tables and for integer lists, so callers
 * need no object. Lists taken by non-const reference can be changed in place; GetArrayVal takes
 * its list const and can't alter it.
 */
#pragma once
// The fixed rule tables and small list utilities.

#include <string>
#include <vector>

namespace tf {

class GeneralFunctions {
public:
    static void InitWeapons();
    static int GetTextureForWpn(const std::string& wpn);
    static int GetWpnRng(int udx);
    static void InitNames(std::vector<std::string>& ldrNames, std::vector<std::string>& untNames);
    static std::string GetRandName(std::vector<std::string>& names);
    static std::string GetMissionText(int mdx, std::string& dscr_l1, std::string& dscr_l2);
    static int GetArrayVal(const std::vector<int>& ar, int& val, char typ);
    static void SortIntArrays(std::vector<int>& da, std::vector<int>& rel, char typ);
    static int PopList(std::vector<int>& alst);
};

}  // namespace tf
