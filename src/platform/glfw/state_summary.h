#pragma once
// A one-line JSON summary of the battle, written on exit for scripted sessions to check.

#include <string>

namespace tf {
class Host;
}

namespace tf::desktop {

std::string StateSummary(Host& host);
bool WriteStateFile(const std::string& path, Host& host);

}  // namespace tf::desktop
