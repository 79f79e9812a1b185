#pragma once
// The application services of the desktop: quitting, the system browser, screenshots and the
// cursor. Screenshots asked for during a frame are taken once that frame is drawn.

#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/session/session_services.h"
#include "platform/url_check.h"

namespace tf::desktop {

class Window;

// RGBA rows top down, written opaque. False when the file cannot be written.
// The picture as a PNG file, there only once it is whole: written beside it and renamed into place.
// False, with `why` for the player and nothing left behind, when it could not be.
bool WritePng(const std::string& file, int w, int h, std::vector<unsigned char> rgba, std::string& why);

class DesktopServices : public SessionServices {
public:
    explicit DesktopServices(Window* window) : window_(window) {}
    ~DesktopServices() override;

    void Quit() override { quit_ = true; }
    // Hands an http or https address to xdg-open, with no shell in between.
    bool OpenURL(const std::string& url) override;
    bool OpenManual() override;
    bool Screenshot(const std::string& file, int scale) override;
    void SetCursor(const std::string& name) override;
    // Into the exports folder, never over another file of that name with other contents.
    bool ExportFile(const std::string& fileName, const std::string& bytes, std::string& where) override;
    void SetExportFolder(const std::string& folder) { exports_ = folder; }

    bool QuitRequested() const override { return quit_; }
    std::vector<ShotRequest> TakeShots() override;
    bool KeepShot(const std::string& file, int w, int h, std::vector<unsigned char> rgba, std::string& why) override {
        return WritePng(file, w, h, std::move(rgba), why);
    }
    void AfterFrame() override { Reap(); }
    // Collects browsers launched earlier that have finished, so none lingers as a zombie.
    void Reap();

private:
    // Hands a file or an address to the desktop's opener.
    bool OpenWithDesktop(const std::string& what);

    Window* window_;
    bool quit_ = false;
    std::vector<ShotRequest> shots_;
    std::vector<pid_t> children_;
    std::string exports_;
};

// Where a screenshot named `file` goes: as given when it names a folder or the current folder is
// writable; otherwise in the pictures folder ($XDG_PICTURES_DIR, then ~/Pictures), else in home.
std::string ScreenshotPath(const std::string& file);
std::string FreeShotPath(const std::string& path, const std::vector<ShotRequest>& waiting);

}  // namespace tf::desktop
