// tanglefire-sim: headless battles at full speed.
#include <iostream>

#include "core/version.h"
#include "sim/args.h"
#include "sim/simulation.h"

int main(int argc, char** argv) {
    // Starts at argv + 1 to leave out the program's own name; a parse error ends with status 2
    // before any battle runs.
    tf::sim::ParseResult r = tf::sim::ParseArgs(std::vector<std::string>(argv + 1, argv + argc));
    if (!r.Ok()) {
        std::cerr << r.error << "\n";
        return 2;
    }
    // Version wins when both flags are set.
    if (r.args.version) {
        std::cout << tf::VersionLine() << "\n";
        return 0;
    }
    if (r.args.help) {
        std::cout << tf::sim::Usage();
        return 0;
    }
    return tf::sim::RunSimulation(r.args, std::cout, std::cerr);
}
