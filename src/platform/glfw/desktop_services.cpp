/*
 * Opens addresses and the manual in the desktop's own programs, stores screenshots as PNG files
 * and writes exports. A screenshot takes two steps: the request only picks a free name and joins
 * shots_, and WritePng gets the pixels later, after TakeShots has handed the queue over. Each
 * launched opener leaves its process id in children_, which Reap has to go through from time to
 * time, as a finished child stays a zombie until it is waited for.
 */
#include "platform/glfw/desktop_services.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/folder_storage.h"
#include "platform/glfw/window.h"
#include "platform/store_files.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

// POSIX leaves it to the program to declare this. It is passed on when spawning, so that the
// opener sees the same session variables as the game.
extern char** environ;

namespace tf::desktop {

namespace {
// The callback through which stb_image_write delivers encoded bytes; `to` is the string WritePng
// passed along as context.
void AppendBytes(void* to, void* data, int size) { static_cast<std::string*>(to)->append(static_cast<char*>(data), size_t(size)); }

// stat follows symbolic links, so a link to a folder counts as one.
bool WritableFolder(const std::string& dir) {
    struct stat st;
    return !dir.empty() && stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(dir.c_str(), W_OK) == 0;
}
}  // namespace

std::string ScreenshotPath(const std::string& file) {
    // A name with a slash was chosen on purpose and is kept, even if its folder turns out not to
    // be writable.
    if (file.find('/') != std::string::npos || WritableFolder(".")) return file;
    const char* pictures = std::getenv("XDG_PICTURES_DIR");
    if (pictures && WritableFolder(pictures)) return std::string(pictures) + "/" + file;
    const char* home = std::getenv("HOME");
    if (home && WritableFolder(std::string(home) + "/Pictures")) return std::string(home) + "/Pictures/" + file;
    if (home && WritableFolder(home)) return std::string(home) + "/" + file;
    // Nowhere is writable: the plain name goes back, and the failure shows when the file is
    // written.
    return file;
}

// Reap does not block, so quitting never waits for an opener that is still running.
DesktopServices::~DesktopServices() { Reap(); }

bool DesktopServices::OpenWithDesktop(const std::string& what) {
    // argv takes pointers to writable characters, hence the local copies. As an argument of its
    // own, `what` needs no quoting for spaces or shell characters.
    std::string prog = "xdg-open", arg = what;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    children_.push_back(pid);
    return true;
}

bool DesktopServices::OpenURL(const std::string& url) { return IsOpenableURL(url) && OpenWithDesktop(url); }

// The manual is installed beside the game's program.
std::string ShippedManualPath() {
    char exe[4096];
    // readlink adds no terminating zero, so the string below is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return "";
    std::string dir(exe, size_t(n));
    dir = dir.substr(0, dir.rfind('/') + 1);
    const std::string path = dir + "how-to-play.html";
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? path : "";
}

bool DesktopServices::OpenManual() {
    const std::string path = ShippedManualPath();
    return !path.empty() && OpenWithDesktop(path);
}

void DesktopServices::Reap() {
    // With WNOHANG, waitpid returns 0 while the child still runs, and that one is kept. A
    // collected child gives its id and an unknown one -1; both leave the list.
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
                    children_.end());
}

// The first of name, name-2, name-3 ... (before the extension) that is neither on disk nor waiting.
std::string FreeShotPath(const std::string& path, const std::vector<ShotRequest>& waiting) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot counts as an extension only after the last slash: "my.shots/a" has none, so its second
    // name is "my.shots/a-2", while "a.png" becomes "a-2.png".
    const bool ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = ext ? path.substr(0, dot) : path, tail = ext ? path.substr(dot) : "";
    for (int n = 1;; ++n) {
        const std::string candidate = n == 1 ? path : stem + "-" + std::to_string(n) + tail;
        struct stat st;
        // Queued shots are not on disk yet, so without this two requests in one frame would get
        // the same name and the second would replace the first.
        const bool queued = std::any_of(waiting.begin(), waiting.end(),
                                        [&](const ShotRequest& r) { return r.file == candidate; });
        if (!queued && stat(candidate.c_str(), &st) != 0) return candidate;
    }
}

bool DesktopServices::Screenshot(const std::string& file, int scale) {
    if (file.empty()) return false;
    // True means queued, not saved. The scale is forced into 1 to 8, so 0 becomes 1 and 20 becomes
    // 8.
    shots_.push_back({FreeShotPath(ScreenshotPath(file), shots_), std::clamp(scale, 1, 8)});
    return true;
}

std::vector<ShotRequest> DesktopServices::TakeShots() {
    std::vector<ShotRequest> out;
    out.swap(shots_);
    return out;
}

void DesktopServices::SetCursor(const std::string& name) {
    if (window_) window_->SetWaitCursor(name.find("wait") != std::string::npos);
}

bool WritePng(const std::string& file, int w, int h, std::vector<unsigned char> rgba, std::string& why) {
    why = "the picture could not be made";
    // size_t(w) comes first so that the whole product is computed in size_t rather than
    // overflowing int.
    if (w <= 0 || h <= 0 || rgba.size() < size_t(w) * h * 4) return false;
    // Alpha is every fourth byte, from index 3. What blending left there would otherwise make
    // parts of the picture see-through.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    std::string png;
    if (stbi_write_png_to_func(AppendBytes, &png, w, h, 4, rgba.data(), w * 4) == 0) return false;
    why.clear();
    if (store_files::ReplaceFile(file, png, 0644)) return true;
    why = errno == EEXIST ? "something that is not a plain file stands at that name" : std::strerror(errno);
    return false;
}

bool DesktopServices::ExportFile(const std::string& fileName, const std::string& bytes, std::string& where) {
    if (exports_.empty()) return AppServices::ExportFile(fileName, bytes, where);
    FolderStorage folder(exports_);
    const size_t dot = fileName.find_last_of('.');
    const std::string stem = fileName.substr(0, dot), ext = dot == std::string::npos ? "" : fileName.substr(dot);
    std::string name = fileName, there;
    // Tries "save.txt", "save-2.txt", "save-3.txt" and so on until a name cannot be read or
    // already holds these same bytes. Exporting unchanged contents again thus reuses the name
    // instead of piling up copies.
    for (int n = 2; folder.Read(name, there) && there != bytes; ++n) name = stem + "-" + std::to_string(n) + ext;
    where = folder.Where(name);
    if (folder.Write(name, bytes)) return true;
    where = "the folder " + exports_ + " could not be written (" + std::strerror(errno) + ")";
    return false;
}

}  // namespace tf::desktop
