// tanglefire-sim: headless battles at full speed.
#include <cstdio>

#include "tanglefire.h"

int main(int argc, char** argv) {
    tf::Host host(tf::HostOptions{1, ""});
    host.Start();
    std::printf("tanglefire-sim: scene built\n");
    return 0;
}
