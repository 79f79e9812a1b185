// The files the desktop game writes for the player or a script, the screenshot and the state file,
// against what may stand at their path and a disk that fills: either the whole file is there, or
// the writer says it failed and nothing it wrote is left.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../temp_folder.h"
#include "core/host.h"
#include "platform/glfw/desktop_services.h"
#include "platform/session/state_summary.h"

namespace tf::desktop {
namespace {

using fixtures::ReadFile;
using fixtures::TempDir;
using fixtures::WriteFile;

// Writes past a few bytes fail as on a full disk, for as long as it lives.
struct FullDisk {
    // The limits as they stood, kept so the destructor can put them back for the rest of the
    // process.
    rlimit before{};
    FullDisk() {
        // Passing the file size limit raises SIGXFSZ, which kills the process by default; ignored,
        // the write returns an error instead. The signal stays ignored after this object is gone.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &before);
        rlimit small = before;
        // Only the soft limit drops: a process without privileges may raise that again up to the
        // hard limit, but could not raise a lowered hard limit.
        small.rlim_cur = 64;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &before); }
};

struct Writer {
    const char* what;
    std::function<bool(const std::string&)> write;
    const char* begins;  // what a whole file begins with
};

// The state file's writer holds a reference to the host, so the host must outlive the list.
std::vector<Writer> Writers(Host& host) {
    return {
        {"the screenshot",
         [](const std::string& path) {
             std::string why;
             const bool ok = WritePng(path, 4, 2, std::vector<unsigned char>(4 * 2 * 4, 90), why);
             // The reason must be empty on success and filled in on failure, in every case below.
             EXPECT_EQ(why.empty(), ok) << path << ": " << why;
             return ok;
         },
         "\x89PNG"},
        {"the state file", [&host](const std::string& path) { return WriteStateFile(path, host, WindowView{}); },
         "{\""},
    };
}

// Looks only in the folder itself, for the marker anywhere in a name, so what surrounds it does
// not matter.
bool NoTemporaryLeft(const std::string& dir) {
    for (const std::string& name : fixtures::Names(dir))
        if (name.find(".tanglefire-save.") != std::string::npos) return false;
    return true;
}

TEST(KeptFiles, EitherTheWholeFileOrAFailureAndNothingLeftBehind) {
    struct Case {
        const char* what;
        std::function<void(const TempDir&)> arrange;
        bool written;
        std::function<bool(const TempDir&)> untouched;  // what must stand afterwards
    } cases[] = {
        {"nothing there", [](const TempDir&) {}, true, [](const TempDir&) { return true; }},
        {"an older file", [](const TempDir& d) { WriteFile(d / "out", "older"); }, true,
         [](const TempDir&) { return true; }},
        {"a link to someone's file",
         [](const TempDir& d) {
             WriteFile(d / "victim", "precious");
             ::symlink((d / "victim").c_str(), (d / "out").c_str());
         },
         false, [](const TempDir& d) { return ReadFile(d / "victim") == "precious"; }},
        {"a link at the old fixed temporary name",
         [](const TempDir& d) {
             // Here the link is beside the destination, so the write succeeds; writing through a
             // predictable temporary name would overwrite the victim.
             WriteFile(d / "victim", "precious");
             ::symlink((d / "victim").c_str(), (d / "out.tmp").c_str());
         },
         true, [](const TempDir& d) { return ReadFile(d / "victim") == "precious"; }},
        {"a device-like FIFO", [](const TempDir& d) { ::mkfifo((d / "out").c_str(), 0600); }, false,
         [](const TempDir& d) {
             // lstat looks at the entry without opening it; opening a FIFO to read could block
             // with no writer at the other end.
             struct stat st;
             return ::lstat((d / "out").c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
         }},
        {"a folder", [](const TempDir& d) { ::mkdir((d / "out").c_str(), 0700); }, false,
         [](const TempDir& d) { return std::filesystem::is_directory(d / "out"); }},
    };
    Host host(HostOptions{5, ""});
    host.Start();
    for (const Writer& w : Writers(host)) {
        for (const Case& c : cases) {
            // A new folder for each case, so no link or file from one case meets the next.
            TempDir dir;
            c.arrange(dir);
            EXPECT_EQ(w.write(dir / "out"), c.written) << w.what << ", " << c.what;
            if (c.written) {
                // A prefix test: position 0 or no match. "older" fails it, so it also shows that
                // an older file was replaced.
                EXPECT_EQ(ReadFile(dir / "out").rfind(w.begins, 0), 0u) << w.what << ", " << c.what;
            }
            EXPECT_TRUE(c.untouched(dir)) << w.what << ", " << c.what;
            EXPECT_TRUE(NoTemporaryLeft(dir.path)) << w.what << ", " << c.what;
        }
        TempDir dir;
        WriteFile(dir / "out", "older");
        {
            // The block lifts the limit before the checks, and the older file is written before it
            // begins.
            FullDisk full;
            EXPECT_FALSE(w.write(dir / "out")) << w.what << " on a full disk";
        }
        // A writer that truncated the destination before its own write failed would lose this
        // text.
        EXPECT_EQ(ReadFile(dir / "out"), "older") << w.what << " on a full disk";
        EXPECT_TRUE(NoTemporaryLeft(dir.path)) << w.what << " on a full disk";
    }
}

}  // namespace
}  // namespace tf::desktop
