// Writes the fuzz target's first inputs into a folder: a preference file holding a checkpoint of
// each of the seven missions, a few turns in, and one holding only the settings.
// Usage: tanglefire-fuzz-seeds FOLDER

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/file_prefs.h"
#include "tanglefire.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tanglefire-fuzz-seeds FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    for (int mission = 0; mission <= 6; ++mission) {
        tf::FilePrefStore file(dir + "/mission" + std::to_string(mission));
        tf::Host host(tf::HostOptions{uint64_t(100 + mission), ""});
        host.Pf().prefs = &file;
        host.Start();
        tf::GameManagerCS::GameStats.MissionType = mission;
        host.UI().StartBattle();
        host.Advance(20);  // the computer's first moves, so units have moved and points may have changed
        if (!host.IO().SaveGame()) {
            std::fprintf(stderr, "tanglefire-fuzz-seeds: mission %d could not be saved\n", mission);
            return 1;
        }
    }
    tf::FilePrefStore settings(dir + "/settings");
    settings.SetInt("TF_GQ", 2);
    settings.SetInt("TF_SND", 0);
    settings.SetFloat("TF_WinX", 10.5f);
    settings.SetString("TF_Text", "tab\there, a line\nbreak");
    return settings.Save() ? 0 : 1;
}
