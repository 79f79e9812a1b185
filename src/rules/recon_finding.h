#pragma once
// What a recon has shown of the hex it looked at, as the battle log tells it.

#include <string>

namespace tf {

// "Recon of 0615 finds VC-3, Bunker." or "Recon of 0615 finds nothing."; the hex must have been
// seen, and only what the player may know of it is named.
std::string ReconFinding(int hex);

}  // namespace tf
