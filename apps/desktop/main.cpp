// The desktop game.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "core/version.h"
#include "desktop/desktop_game.h"
#include "platform/launch_options.h"

int main(int argc, char** argv) {
    // The range starts at argv + 1, so the program's own name is not parsed as an argument.
    const tf::LaunchParse parsed = tf::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.Ok()) {
        std::cerr << "tanglefire: " << parsed.error << "\n";
        return 2;
    }
    if (parsed.opts.version) {
        std::cout << tf::VersionLine() << "\n";
        return 0;
    }
    if (parsed.opts.help) {
        std::cout << tf::LaunchHelp() << "\n";
        return 0;
    }
    // RunDesktop's own status passes straight through; an exception derived from std::exception
    // becomes one line on stderr and status 1.
    try {
        return tf::desktop::RunDesktop(parsed.opts);
    } catch (const std::exception& e) {
        std::cerr << "tanglefire: " << e.what() << "\n";
        return 1;
    }
}
