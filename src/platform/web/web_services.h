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
    // A download of the file; the browser puts it with the player's downloads.
    bool ExportFile(const std::string& fileName, const std::string& bytes, std::string& where) override;
    bool PickImportFile() override;
    // The page's prompt.
    bool AskText(const std::string& question, const std::string& current, std::string& answer) override;
    // Asks the browser, once, to keep the page's storage; the answer comes back through the page.
    void AfterSave() override;

    bool QuitRequested() const override { return quit_; }
    std::vector<desktop::ShotRequest> TakeShots() override;
    bool KeepShot(const std::string& file, int w, int h, std::vector<unsigned char> rgba, std::string& why) override;

private:
    bool quit_ = false;
    std::vector<desktop::ShotRequest> shots_;
};

}  // namespace tf::web
