#include "content/paint_ahead.h"

#include <algorithm>
#include <string>
#include <system_error>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "content/sounds.h"
#include "content/textures.h"

namespace tf::content {

namespace {

// Pictures by name, clips by id with an empty name; the ambient loop first, since it starts with
// the start screen.
std::vector<std::pair<std::string, int>> Pieces() {
    std::vector<std::pair<std::string, int>> pieces;
    pieces.push_back({"", kSoundClipCount - 1});
    for (const std::string& name : TextureNames()) pieces.push_back({name, 0});
    for (int id = 0; id + 1 < kSoundClipCount; ++id) pieces.push_back({"", id});
    return pieces;
}

}  // namespace

PaintAhead::PaintAhead(bool onThreads) : pieces_(Pieces()) {
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    if (!onThreads) return;
    const unsigned cores = std::thread::hardware_concurrency();
    // Leave the main thread a core of its own for opening the window.
    const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
    try {
        painters_ = count;
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        // Without threads everything is made on first use.
    }
#else
    (void)onThreads;
#endif
}

PaintAhead::~PaintAhead() {
    stop_ = true;
    for (std::thread& t : threads_) t.join();
}

void PaintAhead::Finish() {
    for (std::thread& t : threads_) t.join();
    threads_.clear();
}

void PaintAhead::Make(size_t piece) {
    if (!pieces_[piece].first.empty())
        PaintTextureAhead(pieces_[piece].first);
    else
        SynthesiseAhead(pieces_[piece].second);
}

bool PaintAhead::Step() {
    const size_t i = next_++;
    if (i >= pieces_.size()) return false;
    Make(i);
    return true;
}

void PaintAhead::Work() {
    for (size_t i = next_++; i < pieces_.size() && !stop_; i = next_++) Make(i);
#ifdef __GLIBC__
    // The last painter out hands the painting surfaces' memory back to the system.
    if (++finished_ == painters_) malloc_trim(0);
#endif
}

}  // namespace tf::content
