#pragma once
// The application services of the browser: a new tab for addresses, screenshots as a PNG
// download, and quitting, which the page answers by saying the tab may be closed.

#include <vector>

#include "platform/session/session_services.h"

namespace tf::web {

class WebServices : public desktop::SessionServices {
public:
    void Quit() override { quit_ = true; }
    // http and https only, opened with no link back to the game's page.
    bool OpenURL(const std::string& url) override;
    bool OpenManual() override;
    bool Screenshot(const std::string& file, int scale) override;
    void SetCursor(const std::string& name) override;

    bool QuitRequested() const override { return quit_; }
    std::vector<desktop::ShotRequest> TakeShots() override;
    bool KeepShot(const std::string& file, int w, int h, std::vector<unsigned char> rgba) override;

private:
    bool quit_ = false;
    std::vector<desktop::ShotRequest> shots_;
};

}  // namespace tf::web
