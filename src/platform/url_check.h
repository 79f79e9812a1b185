#pragma once
// The addresses the game hands to a browser: http or https, printable, no blanks.

#include <string>

namespace tf {

bool IsOpenableURL(const std::string& url);

}  // namespace tf
