/*
 * Owns the scene, clock, random sources and stores of one game and hands them to the game code as
 * raw pointers in a Platform record. The constructor makes these services; Start builds the scene,
 * wakes its components and registers the clock callback that updates them frame by frame. Frame,
 * QuietFrame and Advance all go through RunFrame, which checks the input, steps the clock and then
 * clears the frame's input. The manager accessors and SetView throw until Start has run.
 */
#include "core/host.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/scene_builder.h"
#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "opponent/ai_manager.h"
#include "platform/file_prefs.h"
#include "platform/folder_storage.h"
#include "platform/memory_storage.h"
#include "platform/store_files.h"
#include "rules/action_manager.h"
#include "storage/io_manager.h"

namespace tf {

namespace {
// The cosmetic stream is derived from the seed but never shares draws with the rules.
constexpr uint64_t kCosmeticSalt = 0xC05E71C5ull;
}  // namespace

Host::Host(HostOptions opts) : seed_(opts.seed ? *opts.seed : SeededRandom::SystemSeed()) {
    // The battle state is static in GameManagerCS, so a new host clears what an earlier one left.
    // Building a second host also wipes the battle of one still alive.
    GameManagerCS::ResetCollections();
    scene_ = std::make_unique<Scene>();
    clock_ = std::make_unique<Clock>();
    random_ = std::make_unique<SeededRandom>(seed_);
    cosmetic_ = std::make_unique<SeededRandom>(seed_ ^ kCosmeticSalt);
    if (opts.prefsPath.empty()) {
        prefs_ = std::make_unique<MemoryPrefStore>();
    } else {
        auto file = std::make_unique<FilePrefStore>(opts.prefsPath);
        prefsWarning_ = file->LoadWarning();
        prefs_ = std::move(file);
    }
    // Without a resume slot, resume_, saves_ and records_ stay null, and so do their Platform
    // pointers below. With one they follow the preferences: in memory for an empty path, otherwise
    // beside the file, so "a.cfg" gives "a.cfg.resume" and "a.cfg.records".
    if (opts.resumeSlot && opts.prefsPath.empty())
        resume_ = std::make_unique<MemoryPrefStore>();
    else if (opts.resumeSlot)
        resume_ = std::make_unique<FilePrefStore>(ResumePath(opts.prefsPath));
    if (opts.resumeSlot && opts.prefsPath.empty())
        saves_ = std::make_unique<MemoryStorage>();
    else if (opts.resumeSlot)
        saves_ = std::make_unique<FolderStorage>(SavesFolder(opts.prefsPath));
    tween_ = std::make_unique<Tweener>(*clock_);
    if (opts.resumeSlot && opts.prefsPath.empty())
        records_ = std::make_unique<MemoryPrefStore>();
    else if (opts.resumeSlot)
        records_ = std::make_unique<FilePrefStore>(RecordsPath(opts.prefsPath));
    pf_.records = records_.get();
    pf_.seed = seed_;
    pf_.reseed = [this](uint64_t s) { Reseed(s); };
    pf_.scene = scene_.get();
    pf_.clock = clock_.get();
    pf_.random = random_.get();
    pf_.cosmetic = cosmetic_.get();
    pf_.prefs = prefs_.get();
    pf_.resume = resume_.get();
    pf_.saves = saves_.get();
    pf_.wall = &wall_;
    pf_.audio = &audio_;
    pf_.input = &input_;
    pf_.app = &app_;
    pf_.log = &log_;
    pf_.tween = tween_.get();
    Platform::SetCurrent(&pf_);
}

// The tweener was built on the clock, so it goes first.
Host::~Host() {
    // Routines may hold references into the scene: end them before the scene goes.
    tween_.reset();
    clock_.reset();
    GameManagerCS::ResetCollections();
    scene_.reset();
    // A host built later may have made its own platform current, and that one must stay.
    if (Platform::HasCurrent() && &Platform::Current() == &pf_) Platform::SetCurrent(nullptr);
}

namespace {
std::string FolderBeside(const std::string& prefsPath, const char* leaf) {
    const std::string dir = store_files::DirOf(prefsPath);
    // For the leaf "saves", a directory "game" gives "game/saves", an empty one gives "saves", and
    // the root gives "/saves" rather than "//saves".
    return dir.empty() ? leaf : dir == "/" ? std::string("/") + leaf : dir + "/" + leaf;
}
}  // namespace

std::string Host::SavesFolder(const std::string& prefsPath) { return FolderBeside(prefsPath, "saves"); }
std::string Host::ExportsFolder(const std::string& prefsPath) { return FolderBeside(prefsPath, "exports"); }

void Host::SetRandom(std::unique_ptr<Random> r) {
    random_ = std::move(r);
    pf_.random = random_.get();
    // Reseed would replace the caller's source with a seeded one, so the callback is withdrawn.
    // SetCosmetic does the same, since Reseed renews both streams.
    pf_.reseed = nullptr;
}

void Host::Reseed(uint64_t seed) {
    random_ = std::make_unique<SeededRandom>(seed);
    cosmetic_ = std::make_unique<SeededRandom>(seed ^ kCosmeticSalt);
    pf_.random = random_.get();
    pf_.cosmetic = cosmetic_.get();
}

void Host::SetCosmetic(std::unique_ptr<Random> r) {
    cosmetic_ = std::move(r);
    pf_.cosmetic = cosmetic_.get();
    pf_.reseed = nullptr;
}

void Host::Start() {
    if (started_) return;
    started_ = true;
    content::BuildScene(pf_);
    // The list is filled once, before the start-up steps, so components of objects made later are
    // not in it. Each raw component pointer travels with a reference to its object, which is
    // tested before the pointer is used. Every Awake runs before the first Start, so a Start may
    // rely on what the others set up in Awake.
    for (SceneObject* o : scene_->All())
        for (auto& c : o->Components()) updaters_.push_back({o->Ref(), c.get()});
    // An object destroyed by an earlier component's start-up step gets no further calls.
    for (auto& [obj, c] : updaters_)
        if (obj) c->Awake();
    for (auto& [obj, c] : updaters_)
        if (obj) c->Start();
    frameId_ = clock_->OnFrame([this](float dt) {
        for (auto& [obj, c] : updaters_)
            if (obj && (watched_ || !c->showsOnly) && obj->ActiveInHierarchy()) c->Update(dt);
        // Most components (every hex cell) have no per-frame work; walk only those that do.
        updaters_.erase(std::remove_if(updaters_.begin(), updaters_.end(),
                                       [this](auto& u) {
                                           // Removal is final, since nothing refills the list: a
                                           // component found with wantsUpdate off is not called
                                           // again. An inactive object that still wants updates
                                           // stays listed and gets them once it is active.
                                           return !u.first || !u.second->wantsUpdate ||
                                                  (!watched_ && u.second->showsOnly);
                                       }),
                        updaters_.end());
    });
}

bool Host::InputMoved() {
    const Input& in = input_;
    // The held buttons are packed into one number, so buttons 0 and 2 together give 1 + 4 = 5 and
    // a change in any of them changes the pose.
    const std::array<float, 10> pose = {in.pointerX,         in.pointerY,         float(in.screenW),
                                        float(in.screenH),   in.pixelRatio,       in.interfaceSize,
                                        float(in.pointerOverUI), float(in.fingerPointer),
                                        float(in.mouseDown[0] + 2 * in.mouseDown[1] + 4 * in.mouseDown[2]),
                                        float(in.keysTaken)};
    const bool moved = pose != inputPose_;
    // Stored on each call, so a second call within one frame would find no movement.
    inputPose_ = pose;
    const bool pressed = in.mousePressed[0] || in.mousePressed[1] || in.mousePressed[2] || in.mouseReleased[0] ||
                         in.mouseReleased[1] || in.mouseReleased[2];
    return moved || pressed || in.wheel != 0 || in.longPress || !in.keysPressed.empty() || !in.keysDown.empty() ||
           !in.touches.empty();
}

// A frame the player acted in counts as a change both before and after the views run: a handler
// run by a later component still reaches the views by the next frame.
void Host::RunFrame(float dt) {
    // Nobody gives a host that nobody watches any input.
    const bool acted = watched_ && InputMoved();
    if (acted) clock_->Touch();
    clock_->Step(dt);
    if (acted) clock_->Touch();
    scene_->EndFrame();
    // Cleared only after the step, so the components see this frame's presses once.
    input_.ClearFrame();
}

void Host::Frame(float dt) {
    clock_->Touch();
    RunFrame(dt);
    clock_->Touch();
}

void Host::QuietFrame(float dt) { RunFrame(dt); }

void Host::Advance(float seconds) {
    if (!std::isfinite(seconds)) return;
    // The small allowance keeps rounding in the summed frame times from adding an extra frame.
    // Frames are whole: 0.02 s at 1/60 s a frame runs two of them, about 0.033 s.
    const double end = clock_->TimeExact() + seconds - 1e-6;
    // Only the first frame follows the caller's changes.
    for (bool first = true; clock_->TimeExact() < end; first = false)
        first ? Frame(clock_->FrameSeconds()) : RunFrame(clock_->FrameSeconds());
}

template <class T>
T& Host::Manager(const char* tag) {
    SceneObject* o = scene_->FindWithTag(tag);
    T* m = o ? o->GetComponent<T>() : nullptr;
    if (!m) throw std::logic_error(std::string("no manager tagged ") + tag + " (call Start first)");
    return *m;
}

GameManagerCS& Host::Game() { return Manager<GameManagerCS>("GmManager"); }
ActionManagerCS& Host::Actions() { return Manager<ActionManagerCS>("ActionManager"); }
AIManagerCS& Host::AI() { return Manager<AIManagerCS>("AIManager"); }
UIManagerCS& Host::UI() { return Manager<UIManagerCS>("UIManager"); }
IOManagerCS& Host::IO() { return Manager<IOManagerCS>("IOManager"); }

const std::vector<std::string>& Host::Report() { return UI().ReportHistory(); }

void Host::SetView(BattleView* view) {
    BattleView* shown = view ? view : &UI();
    Game().SetView(shown);
    Actions().SetView(shown);
    AI().SetView(shown);
}

SceneObject* Host::Find(const std::string& name) { return scene_->Find(name); }

}  // namespace tf
