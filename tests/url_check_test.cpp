/*
 * Runs a table of addresses through IsOpenableURL: lower-case http and https pass, while other
 * schemes, capitals in the scheme, blanks, control characters, excessive length and an empty
 * string are refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/url_check.h"

namespace tf {
namespace {

TEST(UrlCheck, OnlyPlainWebAddressesGoToTheBrowser) {
    struct Case {
        std::string url;
        bool ok;
    } cases[] = {
        {"https://example.org/docs/tanglefire_vietnam_m.pdf", true},
        {"http://127.0.0.1:8080/", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"HTTPS://example.org", false},
        {"https://exa mple.org", false},
        {"https://example.org/\n", false},
        {std::string("https://example.org/\x7F"), false},
        {"https://" + std::string(5000, 'a'), false},
        {"", false},
    };
    // The message is cut to 60 characters because one address is over 5000 long.
    for (const Case& c : cases) EXPECT_EQ(IsOpenableURL(c.url), c.ok) << c.url.substr(0, 60);
}

}  // namespace
}  // namespace tf
