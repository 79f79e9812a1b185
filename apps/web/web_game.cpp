#include "web/web_game.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/detail_levels.h"
#include "content/paint_ahead.h"
#include "core/host.h"
#include "interface/graphics_choices.h"
#include "interface/ui_manager.h"
#include "platform/al/openal_audio.h"
#include "platform/frame_pacing.h"
#include "platform/gl/renderer.h"
#include "platform/prefixed_storage.h"
#include "platform/scene.h"
#include "platform/wall_clock.h"
#include "platform/session/game_session.h"
#include "platform/session/keep_awake.h"
#include "platform/web/local_storage.h"
#include "platform/web/web_services.h"
#include "platform/web/web_window.h"

namespace tf::web {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kFontPath = "/fonts/DejaVuSans.ttf";

// Everything the running game needs, alive for as long as the page is.
struct WebGame {
    LaunchOptions opts;
    WebWindow window;
    gl::Renderer renderer;
    LocalStorage storage;
    std::unique_ptr<TextPrefStore> prefs;
    // The resume slot: a key of its own beside the preferences.
    PrefixedStorage resumeStorage{storage, "resume."};
    std::unique_ptr<TextPrefStore> resume;
    // The battle records, kept as they are played.
    PrefixedStorage recordStorage{storage, "records."};
    std::unique_ptr<TextPrefStore> records;
    // The saves, a key each.
    PrefixedStorage savesStorage{storage, "saves."};
    SystemWallClock wall;
    std::unique_ptr<Host> host;
    WebServices services;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<desktop::GameSession> session;
    // The battle's pictures and sounds, one piece between frames once the start screen is up.
    content::PaintAhead ahead{false};
    double lastMs = 0;
    // The rest the loop chose after the last frame (seconds; 0: none), and whether the browser's
    // frames are stopped for it.
    double rested = 0;
    bool resting = false;
    bool painted = false;  // every piece of the battle's pictures and sounds is made
    bool awake = false;    // the page is asked to keep the screen on
    FramePacer pacer;
    std::string state;  // the last summary handed to the page
};

WebGame* game = nullptr;

// The page address's ?seed=N, as a malloc'd string, or null: a battle a test or a bug report can replay.
EM_JS(char*, tf_page_seed, (), {
    var v = new URLSearchParams(window.location.search).get("seed");
    if (v === null) return 0;
    var n = lengthBytesUTF8(v) + 1;
    var p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
});

LaunchOptions PageOptions() {
    char* seed = tf_page_seed();
    if (!seed) return {};
    const LaunchParse parsed = ParseLaunchOptions({"--seed", seed});
    std::free(seed);
    if (!parsed.Ok()) emscripten_log(EM_LOG_WARN, "tanglefire: %s", parsed.error.c_str());
    return parsed.Ok() ? parsed.opts : LaunchOptions{};
}

// The page address's ?quality=Q (0, 1 or 2), or -1 when it gives none; anything else is -2. A
// seed replays a battle only at the quality it was fought at, since planting draws from its source.
EM_JS(int, tf_page_quality, (), {
    var v = new URLSearchParams(window.location.search).get("quality");
    if (v === null) return -1;
    return v === "0" || v === "1" || v === "2" ? Number(v) : -2;
});

// Picked as the player would pick it on the start screen, so it is stored like their own choice.
void ChoosePageQuality(Host& host) {
    const int q = tf_page_quality();
    if (q == -2) emscripten_log(EM_LOG_WARN, "tanglefire: ?quality must be 0, 1 or 2; the stored quality stays");
    SceneObject* dd = q >= 0 ? host.Find("DD_Quality") : nullptr;
    if (dd && dd->dropdown) dd->dropdown->Choose(q);
}

EM_JS(void, tf_page_failed, (const char* why), {
    if (window.tfFailed) window.tfFailed(UTF8ToString(why));
});

EM_JS(void, tf_page_ready, (), {
    if (document.body.dataset.tfReady === "1") return;
    window.tfFirstFrameMs = performance.now();
    document.body.dataset.tfReady = "1";
    if (window.tfReadyHook) window.tfReadyHook();
});

EM_JS(void, tf_page_quit, (), {
    if (window.tfQuit) window.tfQuit();
});

// Asks the page to wake the game after `ms`, or at once when the player does anything, the page
// changes size or comes back into view: until then it asks the browser for no frames.
EM_JS(void, tf_page_rest, (double ms), {
    if (!window.tfWakeHooked) {
        window.tfWakeHooked = true;
        var wake = function() { _tf_wake(); };
        ["mousemove", "mousedown", "mouseup", "wheel", "keydown", "keyup", "touchstart", "touchmove", "touchend",
         "touchcancel", "pointerdown", "pointerup", "click", "change", "drop", "resize", "focus", "blur", "storage"].forEach(function(t) {
            window.addEventListener(t, wake, {capture: true, passive: true});
        });
        document.addEventListener("visibilitychange", wake);
    }
    clearTimeout(window.tfWakeTimer);
    window.tfWakeTimer = setTimeout(function() { _tf_wake(); }, ms);
});

EM_JS(void, tf_page_keep_awake, (int on), {
    if (window.tfKeepAwake) window.tfKeepAwake(!!on);
});

EM_JS(void, tf_page_hooks, (), {
    window.tfState = function() { return JSON.parse(UTF8ToString(_tf_state())); };
    // The page's first touch or click lets the sound out.
    window.tfResumeAudio = function() { _tf_resume_audio(); };
    // Another page of the game stored something: this one shows what Load and Continue would bring.
    window.addEventListener("storage", function(e) {
        if (e.key === null || e.key.startsWith("tanglefire:")) _tf_store_changed();
    });
    // Files picked or dropped on the page go to the Saves screen's import, one at a time.
    window.tfImportFiles = function(files) {
        Array.prototype.forEach.call(files || [], function(file) {
            file.arrayBuffer().then(function(buf) {
                var bytes = new Uint8Array(buf);
                var p = _malloc(bytes.length + 1);
                HEAPU8.set(bytes, p);
                var n = lengthBytesUTF8(file.name) + 1;
                var name = _malloc(n);
                stringToUTF8(file.name, name, n);
                _tf_import_file(name, p, bytes.length);
                _free(name);
                _free(p);
            });
        });
    };
    window.addEventListener("dragover", function(e) { e.preventDefault(); });
    window.addEventListener("drop", function(e) {
        e.preventDefault();
        if (e.dataTransfer) window.tfImportFiles(e.dataTransfer.files);
    });
    // Asked once, on the first save: whether the browser may clear the page's storage when short of room.
    window.tfAskPersist = function() {
        if (window.tfPersistAsked) return;
        window.tfPersistAsked = true;
        if (!navigator.storage || !navigator.storage.persist) return _tf_persist_answer(0);
        navigator.storage.persist().then(function(kept) { _tf_persist_answer(kept ? 1 : 0); },
                                         function() { _tf_persist_answer(0); });
    };
});

void OneFrame() {
    // The browser calls at the display's rate; the battery saver draws every other call.
    if (game->session && !game->pacer.DrawThisTick(game->session->HalfRate())) return;
    const double now = emscripten_get_now();
    const double dt = desktop::FrameRest::FrameSeconds((now - game->lastMs) / 1000.0, game->rested);
    game->lastMs = now;
    const bool more = game->session->Frame(float(dt));
    if (game->session->Frames() == 1) tf_page_ready();
    if (game->session->Frames() > 1 && !game->painted) game->painted = !game->ahead.Step();
    if (desktop::KeepScreenAwake() != game->awake) tf_page_keep_awake(game->awake = !game->awake);
    if (!more) {
        emscripten_cancel_main_loop();
        tf_page_quit();
        return;
    }
    // The pictures still to paint are made between frames, so the loop rests only once they are.
    game->rested = game->painted ? game->session->RestSeconds() : 0;
    if (game->rested > 0) {
        game->resting = true;
        emscripten_pause_main_loop();
        tf_page_rest(game->rested * 1000);
    }
}

}  // namespace

int RunWeb() {
    game = new WebGame();
    game->opts = PageOptions();
    game->prefs = std::make_unique<TextPrefStore>(game->storage);
    game->host = std::make_unique<Host>(HostOptions{game->opts.seed, ""});
    Host& host = *game->host;
    host.Pf().prefs = game->prefs.get();
    game->resume = std::make_unique<TextPrefStore>(game->resumeStorage);
    host.Pf().resume = game->resume.get();
    game->records = std::make_unique<TextPrefStore>(game->recordStorage);
    host.Pf().records = game->records.get();
    host.Pf().saves = &game->savesStorage;
    host.Pf().wall = &game->wall;
    if (!game->prefs->LoadWarning().empty()) emscripten_log(EM_LOG_WARN, "tanglefire: %s", game->prefs->LoadWarning().c_str());
    host.Pf().app = &game->services;
    game->audio = MakeOpenALAudio();
    host.Pf().audio = game->audio.get();
    // Started before the canvas gets its context: the stored graphics quality says whether edges are smoothed.
    host.Start();
    ChoosePageQuality(host);
    std::string error;
    const content::DetailLevel& detail = content::DetailAt(host.Pf().qualityLevel);
    // The canvas multisamples where the desktop window does (High); at Medium the renderer's pass
    // smooths the edges as on the desktop, for the same look at a fraction of the samples' fill on a
    // software rasteriser. A map drawn at a reduced scale and copied up gains nothing from samples
    // (only the copy and the interface's upright quads land on the canvas), nor from a depth buffer
    // beside the canvas: the map has its own, and the renderer draws it apart at any scale then.
    LoadGraphicsChoices(host.Pf());
    const bool reduced = SceneScaleFor(host.Pf().renderScale, float(emscripten_get_device_pixel_ratio())) < 0.99f;
    const bool multisample = detail.samples > 0 && !reduced;
    if (!game->window.Open(kCanvas, multisample, !reduced, error) || !game->renderer.Init(kFontPath, error)) {
        tf_page_failed(error.c_str());
        return 1;
    }
    game->renderer.SetPlainReducedMap(reduced);
    game->session = std::make_unique<desktop::GameSession>(game->opts, game->window, game->renderer, host, game->services);
    tf_page_hooks();
    game->lastMs = emscripten_get_now();
    emscripten_set_main_loop(OneFrame, 0, 0);
    return 0;
}

}  // namespace tf::web

// Called from the page.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* tf_state() {
    using tf::web::game;
    if (!game || !game->session) return "null";
    game->state = game->session->State();
    return game->state.c_str();
}

EMSCRIPTEN_KEEPALIVE void tf_store_changed() {
    using tf::web::game;
    if (!game || !game->host) return;
    tf::UIManagerCS& ui = game->host->UI();
    if (ui.GameStart && ui.GameStart->activeSelf()) ui.OfferStoredBattles();
}

EMSCRIPTEN_KEEPALIVE void tf_import_file(const char* name, const char* bytes, int n) {
    using tf::web::game;
    if (game && game->host && n >= 0) game->host->UI().ImportFile(name ? name : "", std::string(bytes, size_t(n)));
}

EMSCRIPTEN_KEEPALIVE void tf_persist_answer(int kept) {
    using tf::web::game;
    if (!game || !game->host || kept) return;
    game->host->UI().NoteSaves(
        "This browser may clear its saves when it runs short of room: export the ones you want to keep.");
}

// The page's wake for a resting loop: the next frame comes with the browser's next one.
EMSCRIPTEN_KEEPALIVE void tf_wake() {
    using tf::web::game;
    if (!game || !game->resting) return;
    game->resting = false;
    emscripten_resume_main_loop();
}

EMSCRIPTEN_KEEPALIVE void tf_resume_audio() {
    using tf::web::game;
    if (game && game->audio) game->audio->Resume();
}

}
