/*
 * Accepts a URL only if it starts with a lower-case http or https scheme and stays under 4096
 * bytes.
 */
#include "platform/url_check.h"

#include <algorithm>

namespace tf {

bool IsOpenableURL(const std::string& url) {
    const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    return scheme && url.size() < 4096 &&
           std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c != 0x7F; });
}

}  // namespace tf
