/*
 * Checks that pictures and clips can be dropped from memory and made again byte for byte. The
 * finders hand out pointers to entries that stay put: releasing empties the data, and the next
 * find fills the same entry. Making things ahead, on threads or step by step, has to give what the
 * painters give when called directly, and must not refill what was let go. The library is shared
 * by the whole process, so each test works on whatever the ones before it left there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/paint_ahead.h"
#include "content/palette.h"
#include "content/sound_library.h"
#include "content/sounds.h"
#include "content/texture_library.h"
#include "content/textures.h"

namespace tf {
namespace {

using content::FindSound;
using content::FindTexture;
using content::TextureImage;

// Names the library files its pictures under, beside the painter that makes each from scratch.
struct PaintedAs {
    const char* name;
    // A plain function pointer, so a row may hold a painter itself or a lambda that captures
    // nothing and fixes the painter's argument.
    TextureImage (*paint)();
};
const PaintedAs kPictures[] = {
    {"ter_jungle", [] { return content::PaintTerrain(1); }},
    {"ter_dense", [] { return content::PaintTerrain(5); }},
    {"face_rpg", [] { return content::PaintFace(7); }},
    {"base_nocmd", [] { return content::PaintBasePlate(2); }},
    {"badge_PANIC", [] { return content::PaintBadge("PANIC"); }},
    {"msn_tunnel", [] { return content::PaintMissionPicture(2); }},
    {"recon_view", content::PaintReconView},
    {"flag_vc", [] { return content::PaintFlag(false); }},
    {"palette", content::PaintPalette},
};

// Compares the pixels inside EXPECT_TRUE, which keeps the byte arrays out of the failure message.
void ExpectSamePicture(const TextureImage& got, const TextureImage& want) {
    EXPECT_EQ(got.w, want.w);
    EXPECT_EQ(got.h, want.h);
    EXPECT_TRUE(got.rgba == want.rgba) << "the pixels differ";
}

TEST(ContentMaking, APictureLetGoIsPaintedAgainTheSame) {
    for (const PaintedAs& p : kPictures) {
        SCOPED_TRACE(p.name);
        const TextureImage* held = FindTexture(p.name);
        ASSERT_NE(held, nullptr);
        // Has to be a copy taken before the release, because held points at the library's own
        // entry and loses its pixels with it.
        const TextureImage before = *held;
        ASSERT_FALSE(before.rgba.empty());
        content::ReleaseTexture(p.name);
        EXPECT_TRUE(held->rgba.empty()) << "the pixels are still held";
        // Painting ahead leaves a picture the renderer let go alone.
        content::PaintTextureAhead(p.name);
        EXPECT_TRUE(held->rgba.empty()) << "painted ahead after it was let go";
        const TextureImage* again = FindTexture(p.name);
        // The same address shows that the entry was refilled in place, so pointers handed out
        // earlier remain usable.
        EXPECT_EQ(again, held);
        ExpectSamePicture(*again, before);
        ExpectSamePicture(*again, p.paint());
    }
}

TEST(ContentMaking, NamesThatShareAPictureShareItsKey) {
    const std::pair<const char*, const char*> shared[] = {
        {"hex", "ter_clear"}, {"counter", "face_us"}, {"tree", "palette"}, {"rain", "palette"},
        {"base", "base_ready"}, {"ter_grass", "ter_grass"}, {"no such picture", ""}, {"", ""},
    };
    for (const auto& [name, key] : shared) {
        SCOPED_TRACE(name);
        EXPECT_EQ(content::TextureKey(name), key);
        // An empty key means that the name has no picture, so there is nothing to compare.
        if (*key) {
            EXPECT_EQ(FindTexture(name), FindTexture(key));
        }
    }
    const std::vector<std::string> names = content::TextureNames();
    // The list holds keys only. A name that borrows another's picture, such as hex for ter_clear,
    // is left out, so work done over the list makes each picture once.
    for (const std::string& n : names) EXPECT_EQ(content::TextureKey(n), n);
    EXPECT_EQ(std::count(names.begin(), names.end(), "hex"), 0);
}

TEST(ContentMaking, AClipLetGoIsMadeAgainTheSame) {
    // Takes in both ends of the id range, 0 and the last clip.
    const int ids[] = {0, 9, 13, content::kSoundClipCount - 1};
    for (int id : ids) {
        SCOPED_TRACE(id);
        const content::SoundClip* held = FindSound(id);
        ASSERT_NE(held, nullptr);
        const content::SoundClip before = *held;
        content::ReleaseSound(id);
        EXPECT_TRUE(held->samples.empty());
        // Must change nothing: a released clip comes back only when FindSound asks for it.
        content::SynthesiseAhead(id);
        EXPECT_TRUE(held->samples.empty()) << "made ahead after it was let go";
        EXPECT_EQ(FindSound(id), held);
        EXPECT_TRUE(held->samples == before.samples);
        EXPECT_EQ(held->loop, before.loop);
    }
    EXPECT_TRUE(FindSound(13)->samples == content::MakeHelicopter().samples);
    // Ids just outside the range and unknown names have to pass through without effect; the lookup
    // at the end shows that no entry was created for the name.
    content::ReleaseSound(-1);
    content::ReleaseSound(content::kSoundClipCount);
    content::SynthesiseAhead(content::kSoundClipCount);
    content::ReleaseTexture("no such picture");
    content::PaintTextureAhead("no such picture");
    EXPECT_EQ(FindTexture("no such picture"), nullptr);
}

// Threads painting while the game asks for the same pictures: what it gets is what the painter
// makes alone.
TEST(ContentMaking, PaintingAheadOnThreadsMakesTheSamePictures) {
    {
        content::PaintAhead ahead;
        // Runs while the painters may still be busy, so the same picture can be wanted from two
        // sides at once.
        for (const PaintedAs& p : kPictures) ASSERT_NE(FindTexture(p.name), nullptr);
        ahead.Finish();
    }
    for (const PaintedAs& p : kPictures) {
        SCOPED_TRACE(p.name);
        ExpectSamePicture(*FindTexture(p.name), p.paint());
    }
    for (const std::string& n : content::TextureNames()) EXPECT_FALSE(FindTexture(n)->rgba.empty()) << n;
    EXPECT_TRUE(FindSound(content::kSoundClipCount - 1)->samples == content::MakeJungleLoop().samples);
    EXPECT_TRUE(FindSound(11)->samples == content::MakeWinCall().samples);
}

// Between frames, where there are no threads: one piece a step until every one is made.
TEST(ContentMaking, SteppingMakesEveryPieceOnce) {
    content::PaintAhead ahead(false);
    // One step for each picture key and each clip. The loop's bound ends it at pieces + 1 if Step
    // never returns false, so the count check fails instead of the test hanging.
    const size_t pieces = content::TextureNames().size() + content::kSoundClipCount;
    size_t steps = 0;
    while (ahead.Step() && steps <= pieces) ++steps;
    EXPECT_EQ(steps, pieces);
    EXPECT_FALSE(ahead.Step());
    for (const std::string& n : content::TextureNames()) EXPECT_FALSE(FindTexture(n)->rgba.empty()) << n;
    for (const PaintedAs& p : kPictures) ExpectSamePicture(*FindTexture(p.name), p.paint());
    EXPECT_TRUE(FindSound(12)->samples == content::MakeLossCall().samples);
}

// Leaving at once stops the painters without waiting for the rest.
TEST(ContentMaking, PaintingAheadCanBeLeftAtOnce) {
    { content::PaintAhead ahead; }
    // Whatever the painters had not reached is painted by FindTexture on request, so the result
    // does not depend on how far they got.
    for (const PaintedAs& p : kPictures) ExpectSamePicture(*FindTexture(p.name), p.paint());
}

}  // namespace
}  // namespace tf
