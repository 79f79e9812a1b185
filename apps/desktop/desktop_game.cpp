#include "desktop/desktop_game.h"

#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "content/detail_levels.h"
#include "content/paint_ahead.h"
#include "core/battle_choices.h"
#include "core/host.h"
#include "interface/ui_manager.h"
#include "platform/al/openal_audio.h"
#include "platform/file_prefs.h"
#include "platform/wall_clock.h"
#include "platform/gl/renderer.h"
#include "platform/glfw/desktop_services.h"
#include "platform/session/game_session.h"
#include "platform/glfw/window.h"
#include "platform/store_files.h"
#include "platform/window_geometry.h"

namespace tf::desktop {

namespace {

constexpr const char* kTitle = "Tanglefire: VietNam";
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A state file written over the store would cost the player every setting and the checkpoint.
bool StateFileIsTheStore(const LaunchOptions& opts, const std::string& prefsPath) {
    return !opts.stateFile.empty() && (store_files::SameFile(opts.stateFile, prefsPath) ||
                                       store_files::SameFile(opts.stateFile, Host::ResumePath(prefsPath)));
}

}  // namespace

int RunDesktop(const LaunchOptions& opts) {
    const std::string prefsPath = opts.prefsPath.empty() ? FilePrefStore::DefaultPath() : opts.prefsPath;
    if (StateFileIsTheStore(opts, prefsPath)) {
        std::cerr << "tanglefire: --state-file must not name the preference store " << prefsPath << "\n";
        return 2;
    }
    // The pictures and sounds are made while the window opens.
    content::PaintAhead ahead;
    // The store comes first: it says where the window stood when the player last quit.
    Host host(HostOptions{opts.seed, prefsPath});
    SystemWallClock wall;
    host.Pf().wall = &wall;
    const PrefStore* const stores[] = {&host.Prefs(), host.Pf().resume};
    for (const PrefStore* store : stores)
        if (store && !store->LoadWarning().empty()) std::cerr << "tanglefire: " << store->LoadWarning() << "\n";
    const std::optional<WindowGeometry> stored = LoadWindowGeometry(host.Prefs());
    const WindowRequest request{opts.width, opts.height, opts.sizeGiven};
    Window window;
    DesktopServices services(&window);
    services.SetExportFolder(Host::ExportsFolder(prefsPath));
    host.Pf().app = &services;
    const std::unique_ptr<Audio> audio = MakeOpenALAudio();
    host.Pf().audio = audio.get();
    // Held until the window closes: a copy opened meanwhile on the same store is told of this one.
    const auto* file = dynamic_cast<const FilePrefStore*>(&host.Prefs());
    std::optional<store_files::Presence> presence;
    if (file) presence.emplace(file->Target());
    // Started before the window opens: the stored graphics quality says how smooth its edges are.
    host.Start();
    if (presence && presence->Others()) host.UI().AskOpenAnyway();
    if (opts.startBattle) {
        if (opts.quality) ChooseQuality(host, *opts.quality);
        ApplyBattleChoices(host, opts.choices);
        host.UI().StartBattle();
    }
    window.SetSamples(content::DetailAt(host.Pf().qualityLevel).samples);
    std::string error;
    if (!window.Open([&](const std::vector<ScreenArea>& areas) { return ChooseWindowGeometry(stored, areas, request); },
                     kTitle, error)) {
        std::cerr << "tanglefire: " << error << "\n";
        return 1;
    }
    gl::Renderer renderer;
    if (!renderer.Init(kFontPath, error)) {
        std::cerr << "tanglefire: " << error << "\n";
        return 1;
    }
    GameSession session(opts, window, renderer, host, services);
    if (!opts.openFile.empty()) session.ImportPath(opts.openFile);
    session.Run();
    session.WriteState();
    // Every write of the checkpoint commits on its own, so this commit carries nothing half-done.
    StoreWindowGeometry(host.Prefs(), window.Geometry());
    if (!host.Prefs().Save()) std::cerr << "tanglefire: cannot remember the window's size and place\n";
    if (opts.frameStats) std::cout << session.Stats().Summary() << "\n";
    return session.ShotFailed() ? 1 : 0;
}

}  // namespace tf::desktop
