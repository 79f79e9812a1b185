#pragma once
// A run of the simulator: every battle of the command line, its lines and the totals.

#include <ostream>

#include "sim/args.h"

namespace tf::sim {

// Returns the process exit status.
int RunSimulation(const SimArgs& args, std::ostream& out, std::ostream& err);

}  // namespace tf::sim
