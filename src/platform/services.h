#pragma once
// The remaining platform services: sound, input, application services and the developer log.
// Each backend implements them; the headless ones below record what was asked, for tests.

#include <string>
#include <vector>

#include "platform/vec.h"

namespace tf {

class Audio {
public:
    virtual ~Audio() = default;
    virtual void PlayOneShot(int clip, float volume) = 0;
    virtual void StartLoop(int clip) = 0;
    virtual void SetMuted(bool muted) {}
    // Gains from 0 to 1 for the effects and for the ambient loop, under the mute.
    virtual void SetVolumes(float effects, float ambience) {}
    // Browsers hold sound back until the player first touches the page; the web front end calls
    // this from that first gesture.
    virtual void Resume() {}
};

struct Touch {
    int finger = 0;
    float x = 0, y = 0;
    enum Phase { Began, Moved, Stationary, Ended, Cancelled } phase = Began;
};

// What the player did this frame, filled by the backend before the frame runs.
struct Input {
    // Framebuffer pixels, origin top-left; off the framebuffer (as before any pointer came) there is
    // no pointer over the game.
    float pointerX = -1, pointerY = -1;
    bool mouseDown[3] = {false, false, false};
    bool mousePressed[3] = {false, false, false};   // went down this frame
    bool mouseReleased[3] = {false, false, false};  // went up this frame
    float wheel = 0;
    std::vector<Touch> touches;
    std::vector<int> keysPressed;  // key codes that went down this frame (GLFW numbering)
    std::vector<int> keysDown;     // key codes held now; kept from frame to frame
    std::string typed;             // the characters typed this frame, UTF-8
    bool keysTaken = false;        // an open list or text field has the keyboard this frame
    bool touchSupported = false;
    bool isWeb = false;
    // The latest pointer input came from a finger: a browser on a touch screen, where the map
    // takes drags and pinches as on a phone app rather than as mouse input.
    bool fingerPointer = false;
    // A finger has rested on one spot long enough to ask what is there (set for one frame).
    bool longPress = false;
    bool pointerOverUI = false;  // set by the backend's widget layer
    int screenW = 1280, screenH = 720;
    // Framebuffer pixels to one CSS pixel (a point): 3 on many phones, 1 on most desktops.
    float pixelRatio = 1;
    // The player's Interface size, which every layout multiplies (set by the game, not the backend).
    float interfaceSize = 1;

    bool PointerOnScreen() const { return pointerX >= 0 && pointerY >= 0 && pointerX < screenW && pointerY < screenH; }
    bool KeyPressed(int key) const;
    bool KeyDown(int key) const;
    void ClearFrame();
};

class AppServices {
public:
    virtual ~AppServices() = default;
    virtual void Quit() = 0;
    virtual bool OpenURL(const std::string& url) = 0;
    // Opens the "How to play" manual shipped with the game; false where there is none.
    virtual bool OpenManual() { return false; }
    virtual bool Screenshot(const std::string& file, int scale) = 0;
    virtual void SetCursor(const std::string& name) = 0;
    // Hands the player a file: the desktop writes it into its exports folder, the browser
    // downloads it. `where` then says where to find it; false, with `where` saying why, when not.
    virtual bool ExportFile(const std::string& fileName, const std::string& bytes, std::string& where) {
        where = "this version of the game has nowhere to put it";
        return false;
    }
    // Lets the player pick a file to import, which then arrives through the game's import; false
    // where there is no picker.
    virtual bool PickImportFile() { return false; }
    // Asks for a line of text with the system's own question (a touch screen's keyboard comes with
    // it); false where there is none, or when the player cancelled.
    virtual bool AskText(const std::string& question, const std::string& current, std::string& answer) { return false; }
    // A save was written: where the store may be cleared behind the player's back (a browser),
    // the first call asks for it to be kept.
    virtual void AfterSave() {}
};

class DevLog {
public:
    virtual ~DevLog() = default;
    virtual void Log(const std::string& line) = 0;
};

namespace headless {

class RecordingAudio : public Audio {
public:
    struct Play {
        int clip;
        float volume;
    };
    void PlayOneShot(int clip, float volume) override { plays.push_back({clip, volume}); }
    void StartLoop(int clip) override { loops.push_back(clip); }
    void SetMuted(bool m) override { muted = m; }
    void SetVolumes(float e, float a) override {
        effects = e;
        ambience = a;
    }
    std::vector<Play> plays;
    std::vector<int> loops;
    bool muted = false;
    float effects = 1, ambience = 1;
};

class RecordingApp : public AppServices {
public:
    void Quit() override { quitRequested = true; }
    bool OpenURL(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
    bool Screenshot(const std::string& file, int scale) override {
        screenshots.push_back(file);
        return true;
    }
    void SetCursor(const std::string& name) override { cursor = name; }
    bool OpenManual() override {
        ++manualsOpened;
        return manualOpens;
    }
    bool ExportFile(const std::string& fileName, const std::string& bytes, std::string& where) override {
        exports.push_back({fileName, bytes});
        where = "exports/" + fileName;
        return true;
    }
    struct Exported {
        std::string fileName, bytes;
    };
    std::vector<Exported> exports;
    bool manualOpens = true;  // false: as a desktop whose manual is missing
    bool quitRequested = false;
    int manualsOpened = 0;
    std::vector<std::string> urls;
    std::vector<std::string> screenshots;
    std::string cursor;
};

class RecordingLog : public DevLog {
public:
    void Log(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

}  // namespace headless
}  // namespace tf
