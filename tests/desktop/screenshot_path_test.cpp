/*
 * Checks which path a screenshot is given: the one asked for when that is possible, a pictures
 * folder when the working folder is read-only, and a numbered name when the plain one is taken.
 * Relative names depend on the process's working folder, so those cases run inside InFolder.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/glfw/desktop_services.h"

namespace tf::desktop {
namespace {

// Runs the body in a fresh folder with the given mode, then puts the working folder back.
template <class F>
void InFolder(mode_t mode, F&& body) {
    char tmpl[] = "/tmp/tf-shot-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    char back[4096];
    ASSERT_NE(getcwd(back, sizeof back), nullptr);
    ASSERT_EQ(chdir(tmpl), 0);
    chmod(tmpl, mode);
    // A failed ASSERT in the body returns from the body alone, so the steps below still put the
    // working folder back.
    body(std::string(tmpl));
    chmod(tmpl, 0700);
    ASSERT_EQ(chdir(back), 0);
    rmdir(tmpl);
}

TEST(ScreenshotPath, StaysWhereItWasAskedWhenThatIsPossible) {
    EXPECT_EQ(ScreenshotPath("/tmp/shots/nam.png"), "/tmp/shots/nam.png");
    InFolder(0700, [](const std::string&) { EXPECT_EQ(ScreenshotPath("nam.png"), "nam.png"); });
}

TEST(ScreenshotPath, AReadOnlyFolderSendsItToPicturesOrHome) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    InFolder(0500, [](const std::string& dir) {
        char pics[] = "/tmp/tf-pics-XXXXXX";
        ASSERT_NE(mkdtemp(pics), nullptr);
        setenv("XDG_PICTURES_DIR", pics, 1);
        EXPECT_EQ(ScreenshotPath("nam.png"), std::string(pics) + "/nam.png");
        unsetenv("XDG_PICTURES_DIR");
        rmdir(pics);
    });
}

TEST(ScreenshotPath, AScreenshotNeverTakesTheNameOfAnEarlierOne) {
    InFolder(0700, [](const std::string& dir) {
        const std::string first = dir + "/nam.png";
        EXPECT_EQ(FreeShotPath(first, {}), first);
        FILE* f = fopen(first.c_str(), "w");
        ASSERT_NE(f, nullptr);
        fclose(f);
        EXPECT_EQ(FreeShotPath(first, {}), dir + "/nam-2.png");
        // One still waiting to be written counts as taken too.
        EXPECT_EQ(FreeShotPath(first, {{dir + "/nam-2.png", 2}}), dir + "/nam-3.png");
        // No such file exists here: the waiting entry alone takes the name, and without an
        // extension the number goes at the end.
        EXPECT_EQ(FreeShotPath(dir + "/shot", {{dir + "/shot", 1}}), dir + "/shot-2");
        // rmdir in InFolder removes only an empty folder.
        unlink(first.c_str());
    });
}

}  // namespace
}  // namespace tf::desktop
