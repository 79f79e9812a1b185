#pragma once
// The headless game: the scene, clock, random source and preference store of the headless
// backend, with the whole game built on them. Tests, benchmarks and the simulator drive it.

#include <cstdint>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tf {

class GameManagerCS;
class ActionManagerCS;
class AIManagerCS;
class UIManagerCS;
class BattleView;
class IOManagerCS;

struct HostOptions {
    std::optional<uint64_t> seed;  // none: seeded from the system
    std::string prefsPath;         // empty: an in-memory store
    // A resume slot beside the preferences (in memory with them); off where battles are only
    // counted, which need not pay for a copy of each turn.
    bool resumeSlot = true;
};

class Host {
public:
    explicit Host(HostOptions opts = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    void SetRandom(std::unique_ptr<Random> r);
    // The source of looks the rules never name (tree places, footstep lengths).
    void SetCosmetic(std::unique_ptr<Random> r);
    // Builds the scene and runs every start-up step.
    void Start();
    // Frames of 1/60 s until `seconds` of game time have passed.
    void Advance(float seconds);
    // One frame of the given length. The caller may have changed the battle since the last frame,
    // so every view looks at it afresh.
    void Frame(float dt);
    // One frame of the given length after which the caller has changed nothing since the last:
    // views that follow only the battle's changes spare their work when nothing else moved it.
    void QuietFrame(float dt);
    // Nobody looks at this host's screen from here on (a counted battle): the views that only show
    // stop running. Battles fought through the interface's own buttons must keep them.
    void StopWatching() { watched_ = pf_.watched = false; }

    GameManagerCS& Game();
    ActionManagerCS& Actions();
    AIManagerCS& AI();
    UIManagerCS& UI();
    IOManagerCS& IO();

    const std::vector<std::string>& Report();
    // The battle shows itself through `view` from here on (null: the interface again); the view
    // must outlive its use. Report() keeps listing only what reached the interface.
    void SetView(BattleView* view);
    SceneObject* Find(const std::string& name);

    Platform& Pf() { return pf_; }
    Scene& GetScene() { return *scene_; }
    Clock& GetClock() { return *clock_; }
    PrefStore& Prefs() { return *prefs_; }
    PrefStore* Resume() { return resume_.get(); }
    // The resume slot's file for a preference file.
    static std::string ResumePath(const std::string& prefsPath) { return prefsPath + ".resume"; }
    // The battle records' file for a preference file.
    static std::string RecordsPath(const std::string& prefsPath) { return prefsPath + ".records"; }
    PrefStore* Records() { return records_.get(); }
    // The saves' folder beside a preference file, and the folder exported files go to.
    static std::string SavesFolder(const std::string& prefsPath);
    static std::string ExportsFolder(const std::string& prefsPath);
    // The saves' store: in memory, or the saves' folder for a preference file; none without a resume slot.
    TextStorage* Saves() { return saves_.get(); }
    // The date and time the game sees, fixed until a test moves it.
    FixedWallClock& Wall() { return wall_; }
    Input& GetInput() { return input_; }
    headless::RecordingAudio& GetAudio() { return audio_; }
    headless::RecordingApp& GetApp() { return app_; }
    headless::RecordingLog& GetLog() { return log_; }
    uint64_t Seed() const { return seed_; }
    // The preference store's file could not be read and was set aside (empty otherwise).
    const std::string& PrefsWarning() const { return prefsWarning_; }

private:
    uint64_t seed_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Random> cosmetic_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<PrefStore> resume_;
    std::unique_ptr<PrefStore> records_;
    std::unique_ptr<TextStorage> saves_;
    FixedWallClock wall_;
    std::unique_ptr<Tweener> tween_;
    Input input_;
    headless::RecordingAudio audio_;
    headless::RecordingApp app_;
    headless::RecordingLog log_;
    Platform pf_;
    std::string prefsWarning_;
    bool started_ = false;
    bool watched_ = true;
    int frameId_ = 0;
    std::vector<std::pair<SceneRef, Component*>> updaters_;  // the components of the built scene
    std::array<float, 10> inputPose_{};  // the input's standing state at the last frame

    // The player did something this frame, or the screen changed.
    bool InputMoved();

    template <class T>
    T& Manager(const char* tag);
    void RunFrame(float dt);
    void Reseed(uint64_t seed);
};

}  // namespace tf
