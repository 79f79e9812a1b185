/*
 * Checks that the models, pictures and sounds the game asks for exist and suit their use. ArtOf
 * gathers the mesh and picture names from a started scene, its templates and its picture lists,
 * and the tests look each one up through FindMesh and FindTexture. Geometry is judged after Turn
 * has rotated it as the scene does, since a model's own axes are not those of the map. Sounds are
 * judged from their samples by length, level and the moment of the loudest one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/meshes.h"
#include "content/sounds.h"
#include "content/textures.h"
#include "tanglefire.h"

namespace tf {
namespace {

using content::FindMesh;
using content::FindTexture;
using content::FindSound;
using content::Mesh;
using content::SoundClip;
using content::TextureImage;

// What the scene asks of the art: every mesh kind and picture name on its objects and templates.
struct SceneArt {
    std::set<std::string> meshes, pictures;
    std::vector<std::string> untextured;  // objects with a model but no picture

    // An object may carry a model, a flat image, both or neither. A model without a picture is
    // noted by object name, so that a failing test can say which one it was.
    void Take(const SceneObject& o) {
        if (o.visual && !o.visual->mesh.empty()) {
            meshes.insert(o.visual->mesh);
            if (o.visual->texture.empty()) untextured.push_back(o.name);
        }
        if (o.visual && !o.visual->texture.empty()) pictures.insert(o.visual->texture);
        if (o.image && !o.image->picture.empty()) pictures.insert(o.image->picture);
    }
    // Templates hold parts below the top object, so the whole tree is read. Null references are
    // skipped.
    void TakeTree(const SceneRef& o) {
        if (!o) return;
        Take(*o);
        for (const SceneRef& d : o->Descendants())
            if (d) Take(*d);
    }
};

// Live objects alone are not enough: templates are copied later, and the picture lists hold names
// that may be on no object yet. Leaving either out would let missing art pass unnoticed.
SceneArt ArtOf(Host& host) {
    SceneArt art;
    for (SceneObject* o : host.GetScene().All()) art.Take(*o);
    GameManagerCS& gm = host.Game();
    UIManagerCS& ui = host.UI();
    art.TakeTree(gm.Hex);
    for (const auto* group : {&gm.MapItems, &gm.UnitTemplates, &ui.HexMrkrs, &ui.Effects})
        for (const SceneRef& t : *group) art.TakeTree(t);
    for (const auto* names : {&gm.ForceTextures, &gm.BaseTextures, &ui.MsnIcons, &ui.UIUnits})
        art.pictures.insert(names->begin(), names->end());
    return art;
}

struct StartedHost {
    Host host{HostOptions{11, ""}};
    StartedHost() { host.Start(); }
};

// The scene's rotation as the renderer applies it: about z, then x, then y (degrees).
Vec3 Turn(Vec3 p, Vec3 deg) {
    const float k = 3.14159265f / 180;
    // Turns the pair (a, b) so that a moves towards b. Both results are worked out before either
    // is stored, because each needs the old a and b.
    auto about = [](float& a, float& b, float t) {
        const float c = std::cos(t), s = std::sin(t), x = a * c - b * s, y = a * s + b * c;
        a = x, b = y;
    };
    // The order matters, as each turn acts on the result of the one before. With degrees (-90, 90,
    // 0), the point (0, 0, 1) goes to (0, 1, 0) about x and then stays there about y.
    about(p.x, p.y, deg.z * k);  // z: x towards y
    about(p.y, p.z, deg.x * k);  // x: y towards z
    about(p.z, p.x, deg.y * k);  // y: z towards x
    return p;
}

// Reads the vertex numbered i from a flat array of three floats each, so i must be below size / 3.
Vec3 At(const std::vector<float>& v, size_t i) { return {v[i * 3], v[i * 3 + 1], v[i * 3 + 2]}; }
float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
float Dot3(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The mean of the squares less the square of the mean, over all bytes including alpha. It is 0
// only when every byte is the same; the bytes 0 and 255 give 32512.5 - 16256.25 = 16256.25.
double Variance(const TextureImage& t) {
    double sum = 0, sq = 0;
    for (uint8_t b : t.rgba) sum += b, sq += double(b) * b;
    const double n = double(t.rgba.size());
    return sq / n - (sum / n) * (sum / n);
}

TEST(ContentArt, EveryModelTheSceneUsesIsBuiltAndWellFormed) {
    StartedHost s;
    const SceneArt art = ArtOf(s.host);
    // An unknown kind gets a shared substitute instead of null, so a missing model shows only by
    // having the same address as this one.
    const Mesh* fallback = FindMesh("no model of this kind");
    ASSERT_FALSE(art.meshes.empty());
    for (const std::string& kind : art.meshes) {
        SCOPED_TRACE(kind);
        const Mesh* m = FindMesh(kind);
        ASSERT_NE(m, nullptr);
        EXPECT_NE(m, fallback) << "no model of its own";
        const size_t n = m->positions.size() / 3;
        ASSERT_GT(n, 0u);
        ASSERT_LE(n, 65536u) << "more vertices than 16-bit indices reach";
        EXPECT_EQ(m->positions.size(), n * 3);
        EXPECT_EQ(m->normals.size(), n * 3);
        EXPECT_EQ(m->uvs.size(), n * 2);
        ASSERT_FALSE(m->indices.empty());
        // Three indices make a triangle, so a remainder would leave one unfinished.
        EXPECT_EQ(m->indices.size() % 3, 0u);
        for (uint16_t i : m->indices) ASSERT_LT(i, n);
        // Normals must have length 1, or the lighting would come out too bright or too dark.
        for (size_t i = 0; i < n; ++i) ASSERT_NEAR(Length(At(m->normals, i)), 1.0f, 1e-3f) << "vertex " << i;
        for (float uv : m->uvs) {
            ASSERT_GE(uv, 0.0f);
            ASSERT_LE(uv, 1.0f);
        }
    }
}

TEST(ContentArt, AnUnknownKindStillShowsSomething) {
    const Mesh* m = FindMesh("");
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->indices.empty());
}

TEST(ContentArt, HexTileTurnedAsTheSceneTurnsItLiesFlatWithRadiusOne) {
    const Mesh& m = *FindMesh("hex");
    // This turn brings the model's own z axis upright, so the tile's face looks up.
    const Vec3 flat{-90, 90, 0};
    float top = -1e9f, radius = 0, maxZ = 0;
    // The top is found in a pass of its own, because the next loop compares each vertex with it.
    for (size_t i = 0; i < m.positions.size() / 3; ++i) top = std::max(top, Turn(At(m.positions, i), flat).y);
    size_t facingUp = 0;
    for (size_t i = 0; i < m.positions.size() / 3; ++i) {
        const Vec3 p = Turn(At(m.positions, i), flat);
        radius = std::max(radius, std::hypot(p.x, p.z));
        // A regular hexagon of radius 1 would reach 0.866 here. The tile stops at 0.85, half of
        // the 1.7 between rows.
        maxZ = std::max(maxZ, std::fabs(p.z));
        const Vec3 n = Turn(At(m.normals, i), flat);
        EXPECT_LT(n.y, 1 + 1e-4f);
        // Vertices below the top edge belong to the sides or the underside and have no part in the
        // checks that follow.
        if (std::fabs(p.y - top) > 1e-4f) continue;
        // Along the top edge: the top itself, facing up, or the sides, facing out.
        if (std::fabs(n.y - 1) < 1e-4f)
            ++facingUp;
        else
            EXPECT_NEAR(n.y, 0.0f, 1e-4f) << "vertex " << i;
    }
    EXPECT_GE(facingUp, 7u);  // the centre and six corners
    EXPECT_NEAR(radius, 1.0f, 1e-4f);
    // Rows 1.7 apart: the flats reach half way, so neighbouring tiles meet without overlapping.
    EXPECT_NEAR(maxZ, 0.85f, 1e-4f);
    // The surface lies at height 0, so things placed at a hex's own height stand on it.
    EXPECT_NEAR(top, 0.0f, 1e-4f);
}

// Children are not turned with their parent, so the badge sheet (unturned) has to lie over the
// counter's face (turned as units are) where the map camera sees it.
TEST(ContentArt, BadgesLieJustInFrontOfTheCounterFace) {
    StartedHost s;
    SceneObject* cam = s.host.Find("Main Camera");
    ASSERT_NE(cam, nullptr);
    // An unturned camera looks along z, so (0, 0, -1) turned with it points from the scene back to
    // the camera.
    const Vec3 toCamera = Turn({0, 0, -1}, cam->rotation);
    const Mesh& counter = *FindMesh("counter");
    const Mesh& badge = *FindMesh("badge");
    const Vec3 unitTurn{0, 90, 0};
    // The face is the quad carrying the picture's corner (0, 0).
    Vec3 faceCorner{}, faceNormal{};
    for (size_t i = 0; i < counter.uvs.size() / 2; ++i)
        if (counter.uvs[i * 2] == 0 && counter.uvs[i * 2 + 1] == 0) {
            faceCorner = Turn(At(counter.positions, i), unitTurn);
            faceNormal = Turn(At(counter.normals, i), unitTurn);
        }
    // Both vectors have length 1, so 0.7 allows an angle of about 45 degrees.
    EXPECT_GT(Dot3(faceNormal, toCamera), 0.7f) << "the face looks towards the camera";
    for (size_t i = 0; i < badge.positions.size() / 3; ++i) {
        const Vec3 p = At(badge.positions, i), d = p - faceCorner;
        // The dot product with the face's normal keeps only the distance in front of the face and
        // drops any shift along it. Too small a distance would let badge and face flicker through
        // each other; too large a one would make the badge float.
        const float ahead = Dot3(d, faceNormal);
        EXPECT_GT(ahead, 0.02f);
        EXPECT_LT(ahead, 0.1f);
    }
}

// The sides part by shape as well as colour: the area of each plinth's top, against the round
// one's, from the outline of the vertices at its top.
TEST(ContentArt, EachSideStandsOnAPlinthOfItsOwnShape) {
    StartedHost s;
    GameManagerCS& gm = s.host.Game();
    // Returns the area of the top of a side's plinth. Templates are stored from 0, so side 1 is
    // the first.
    auto topArea = [&gm](int side) {
        const SceneObject* base = GameManagerCS::GetChildObject(gm.UnitTemplates[size_t(side - 1)].get(), "_Base");
        const Mesh& m = *FindMesh(base->visual->mesh);
        std::vector<std::pair<float, Vec3>> rim;
        float top = -1e9f;
        for (size_t i = 0; i < m.positions.size() / 3; ++i) top = std::max(top, At(m.positions, i).y);
        for (size_t i = 0; i < m.positions.size() / 3; ++i) {
            const Vec3 p = At(m.positions, i);
            // Keeps the vertices at the top height and leaves out the one at the centre, which has
            // no place on the outline.
            if (p.y > top - 1e-4f && std::hypot(p.x, p.z) > 1e-3f) rim.push_back({std::atan2(p.z, p.x), p});
        }
        // Sorting by angle around the centre puts the corners in walking order, which the area sum
        // needs.
        std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        float area = 0;
        // Adds half the cross product of each corner and the next, with the remainder closing the
        // ring. Corners stored twice add 0, so they do no harm. The sign depends on the walking
        // direction and is dropped at the end.
        for (size_t i = 0; i < rim.size(); ++i) {
            const Vec3 a = rim[i].second, b = rim[(i + 1) % rim.size()].second;
            area += (a.x * b.z - b.x * a.z) / 2;
        }
        return std::fabs(area);
    };
    const float us = topArea(1), vc = topArea(2);
    ASSERT_GT(us, 0.5f);
    // A circle of radius 1 has an area of 3.14 and a square inside it 2, a ratio of 0.64. Two
    // alike shapes of one size would give 1.
    EXPECT_LT(vc / us, 0.8f) << "the NVA-VC plinth looks like the US one";
}

// Each model turned the way the game turns its objects stands on the ground: nothing sinks into
// the map or floats above it. Every kind of marker is placed as the rules place them. (Trees
// are tilted at random by the rules, so they may dip in.)
TEST(ContentArt, EverythingPlacedOnTheMapRestsOnTheGround) {
    const std::set<std::string> grounded = {"hex",      "position", "claymore", "vcmine",           "barricade",
                                            "rubble",   "rubble_barricade", "flag_us", "flag_vc", "huey",
                                            "tunnel",   "base",     "base_square", "move",  "marker_hot"};
    std::set<std::string> checked;
    // The grounded kinds are gathered over all four missions together, so one mission need not
    // show them all.
    for (int mission : {3, 4, 5, 6}) {
        SCOPED_TRACE(::testing::Message() << "mission " << mission);
        StartedHost s;
        s.host.UI().MissionSelect(mission);
        s.host.UI().StartBattle();
        GameManagerCS& gm = s.host.Game();
        const char* kinds[] = {"IP", "USMINE", "VCMINE", "OBSTACLE", "IP", "IPX", "OBSTACLE", "OBSTACLEX"};
        // Two kinds go to each hex: 300 and 300, then 303, 306 and 309. That way IPX and OBSTACLEX
        // are asked for where an IP and an OBSTACLE already stand.
        for (int i = 0; i < 8; ++i) gm.GetHexObject(kinds[i], 300 + (i / 2) * 3, 1);
        // Brings up the marker for the hot hex, which is also among the kinds to check.
        s.host.UI().SetHotHex(GameManagerCS::Units.back().Cell);
        for (SceneObject* o : s.host.GetScene().All()) {
            if (!o->visual || !grounded.count(o->visual->mesh)) continue;
            const Mesh& m = *FindMesh(o->visual->mesh);
            float low = 1e9f;
            // Only the object's own rotation is applied, as children do not turn with their
            // parent. The lowest vertex is sought after turning, because a tilted model rests on
            // another part.
            for (size_t i = 0; i < m.positions.size() / 3; ++i) low = std::min(low, Turn(At(m.positions, i), o->rotation).y);
            const float ground = o->WorldPosition().y + low;
            EXPECT_GT(ground, -0.2f) << o->name << " sinks in";
            EXPECT_LT(ground, 0.2f) << o->name << " floats";
            checked.insert(o->visual->mesh);
        }
    }
    // Guards the loop above: a kind that never appeared would otherwise pass without having been
    // measured.
    for (const std::string& kind : grounded) EXPECT_TRUE(checked.count(kind)) << kind << " was never placed";
}

TEST(ContentArt, EveryPictureTheSceneNamesIsPainted) {
    StartedHost s;
    const SceneArt art = ArtOf(s.host);
    // The message is built only when the check fails, and then the list has a first entry to name.
    EXPECT_TRUE(art.untextured.empty()) << "first without a picture: " << art.untextured.front();
    for (const std::string& name : art.pictures) {
        SCOPED_TRACE(name);
        const TextureImage* t = FindTexture(name);
        ASSERT_NE(t, nullptr);
        EXPECT_GE(t->w, 8);
        EXPECT_GE(t->h, 8);
        EXPECT_LE(t->w, 1024);
        EXPECT_LE(t->h, 1024);
        ASSERT_EQ(t->rgba.size(), size_t(t->w) * t->h * 4);
        EXPECT_GT(Variance(*t), 0.0);
    }
    // A missing picture gives null, unlike a missing model, which gets a substitute.
    EXPECT_EQ(FindTexture(""), nullptr);
    EXPECT_EQ(FindTexture("no such picture"), nullptr);
}

// Averages red, green and blue over the pixels, each on the scale 0 to 255. Alpha is left out, so
// a transparent pixel counts as much as an opaque one.
struct MeanColour {
    double r = 0, g = 0, b = 0;
    explicit MeanColour(const TextureImage& t) {
        const double n = double(t.w) * t.h;
        for (size_t i = 0; i < t.rgba.size(); i += 4) r += t.rgba[i] / n, g += t.rgba[i + 1] / n, b += t.rgba[i + 2] / n;
    }
};

TEST(ContentArt, TheElevenFacesDifferAndWearTheirSidesColours) {
    StartedHost s;
    const std::vector<std::string>& faces = s.host.Game().ForceTextures;
    ASSERT_EQ(faces.size(), 11u);
    // Each pair is compared once, 55 in all for eleven faces.
    for (size_t a = 0; a < faces.size(); ++a)
        for (size_t b = a + 1; b < faces.size(); ++b)
            EXPECT_NE(FindTexture(faces[a])->rgba, FindTexture(faces[b])->rgba) << faces[a] << " and " << faces[b];
    // Olive green for the US faces, tan and red for the NVA-VC ones, by the weapon table's sides.
    const std::set<int> us = {0, 2, 4, 6, 8, 10};
    // The position in the list is the weapon's number, so reordering the faces would dress units
    // in the other side's colours.
    for (int w = 0; w < 11; ++w) {
        const MeanColour c(*FindTexture(faces[w]));
        if (us.count(w))
            EXPECT_GT(c.g, c.r) << faces[w];
        else
            EXPECT_GT(c.r, c.g) << faces[w];
    }
}

TEST(ContentArt, BadgesLeaveMostOfTheFaceShowing) {
    for (const char* badge : {"badge_HQ", "badge_PIN", "badge_PANIC", "badge_XKNOWN", "badge_DECOY"}) {
        SCOPED_TRACE(badge);
        const TextureImage& t = *FindTexture(badge);
        size_t opaque = 0;
        // Starts at the first alpha byte and steps a pixel at a time, counting those more than
        // half opaque.
        for (size_t i = 3; i < t.rgba.size(); i += 4) opaque += t.rgba[i] > 128;
        const double share = double(opaque) / (double(t.w) * t.h);
        // Below 2 percent a badge would hardly be seen, and above 20 percent it would hide too
        // much of the counter under it.
        EXPECT_GT(share, 0.02);
        EXPECT_LT(share, 0.2);
    }
}

TEST(ContentArt, EachTerrainHasItsOwnGroundAndTheHexesWearTheirs) {
    std::set<std::string> names;
    std::vector<MeanColour> means;
    for (int code = 0; code < 6; ++code) {
        const std::string name = content::TerrainTextureName(code);
        ASSERT_NE(FindTexture(name), nullptr) << name;
        names.insert(name);
        means.emplace_back(*FindTexture(name));
    }
    EXPECT_EQ(names.size(), 6u);
    for (size_t a = 0; a < means.size(); ++a)
        for (size_t b = a + 1; b < means.size(); ++b) {
            // Adds up the differences of the three channels. Means of (100, 120, 80) and (105,
            // 126, 84) differ by 5 + 6 + 4 = 15 and pass.
            const double d = std::fabs(means[a].r - means[b].r) + std::fabs(means[a].g - means[b].g) +
                             std::fabs(means[a].b - means[b].b);
            EXPECT_GT(d, 12.0) << "terrains " << a << " and " << b << " look alike";
        }
    // A code outside 0 to 5 falls back to the ground of code 0.
    for (int bad : {-1, 6, 99}) EXPECT_EQ(content::TerrainTextureName(bad), content::TerrainTextureName(0));

    StartedHost s;
    // The picture on a hex must follow its cell's Type, or the player would see other ground than
    // the rules use.
    for (const SceneRef& h : s.host.Game().Hexes) {
        const MapCell* cell = h->GetComponent<MapCell>();
        ASSERT_EQ(h->visual->texture, content::TerrainTextureName(cell->Type)) << h->name;
    }
}

TEST(ContentArt, ABlastBurnsOutAndRemovesItself) {
    StartedHost s;
    s.host.UI().ActivateEffect(-1, 100, 2);
    SceneObject* blast = s.host.Find("tmp_Small Explosion");
    ASSERT_NE(blast, nullptr);
    // The blast destroys itself during this test, after which the plain pointer must not be used.
    // The reference turns false instead.
    const SceneRef ref = blast->Ref();
    EXPECT_TRUE(blast->visual->enabled);
    // Still burning after 2.4 seconds and gone after 2.6, so the end lies between the two.
    s.host.Advance(2.4f);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(ref->visual->enabled);
    s.host.Advance(0.2f);
    EXPECT_FALSE(ref);
    // The template keeps its timer for the copies made after.
    s.host.UI().ActivateEffect(-1, 101, 2);
    // Found by name again, since the second blast is a new object and the first reference stays
    // empty.
    const SceneRef second = s.host.Find("tmp_Small Explosion")->Ref();
    s.host.Advance(2.6f);
    EXPECT_FALSE(second);
}

TEST(ContentArt, ABlastClearedBeforeItBurnsOutIsLeftAlone) {
    StartedHost s;
    s.host.UI().ActivateEffect(-1, 100, 2);
    SceneObject* blast = s.host.Find("tmp_Small Explosion");
    ASSERT_NE(blast, nullptr);
    // Removes the blast while its timer is still running, as happens when effects are cleared
    // early.
    s.host.GetScene().Destroy(blast);
    s.host.Advance(4.0f);  // the late timer finds nothing to switch off
    EXPECT_EQ(s.host.Find("tmp_Small Explosion"), nullptr);
}

double Seconds(const SoundClip& c) { return double(c.samples.size()) / c.sampleRate; }

// The level of the samples from the first index up to but not including the second, on a scale
// where 1 is full. The range must not be empty. A steady 16384 gives 0.5.
double Rms(const SoundClip& c, size_t from, size_t to) {
    double sq = 0;
    for (size_t i = from; i < to; ++i) sq += double(c.samples[i]) * c.samples[i];
    return std::sqrt(sq / double(to - from)) / 32768;
}

// Gives the index of the first sample with the greatest swing to either side, or 0 for a clip
// without samples.
size_t LoudestAt(const SoundClip& c) {
    size_t at = 0;
    for (size_t i = 0; i < c.samples.size(); ++i)
        if (std::abs(int(c.samples[i])) > std::abs(int(c.samples[at]))) at = i;
    return at;
}

TEST(ContentSound, EveryClipIsHeardAtASaneLengthWithoutClipping) {
    for (int id = 0; id < content::kSoundClipCount; ++id) {
        SCOPED_TRACE(::testing::Message() << "clip " << id);
        const SoundClip* c = FindSound(id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->sampleRate, 22050);
        EXPECT_GT(Seconds(*c), 0.3);
        EXPECT_LT(Seconds(*c), 15.0);
        // Clip 15 is the only one meant to run on; any other with the flag set would never end.
        EXPECT_EQ(c->loop, id == 15);
        EXPECT_GT(Rms(*c, 0, c->samples.size()), 0.01) << "too quiet to hear";
        // Samples at the limit are the mark of a wave cut flat. A few may touch it, but fewer than
        // one in a thousand.
        size_t full = 0;
        for (int16_t v : c->samples) full += v >= 32767 || v <= -32767;
        EXPECT_LT(double(full) / c->samples.size(), 0.001) << "clipped";
    }
    EXPECT_EQ(FindSound(-1), nullptr);
    EXPECT_EQ(FindSound(content::kSoundClipCount), nullptr);
}

TEST(ContentSound, NoTwoClipsAreTheSame) {
    for (int a = 0; a < content::kSoundClipCount; ++a)
        for (int b = a + 1; b < content::kSoundClipCount; ++b)
            EXPECT_NE(FindSound(a)->samples, FindSound(b)->samples) << a << " and " << b;
}

TEST(ContentSound, TheSceneNamesOnlyClipsThatExist) {
    StartedHost s;
    const UIManagerCS& ui = s.host.UI();
    // The effects have a table of their own; the ambient clip is named separately and has to loop.
    ASSERT_EQ(ui.sndEffects.size(), 15u);
    for (int id : ui.sndEffects) EXPECT_NE(FindSound(id), nullptr) << id;
    ASSERT_NE(FindSound(ui.AmbientClip), nullptr);
    EXPECT_TRUE(FindSound(ui.AmbientClip)->loop);
}

// Played round and round, the loop's end runs into its start like any other two samples.
TEST(ContentSound, TheJungleLoopHasNoSeam) {
    const SoundClip& c = *FindSound(15);
    const auto& v = c.samples;
    // The largest jump between neighbouring samples inside the clip is the measure for the join: a
    // bigger one there would be heard as a click.
    int widestStep = 0;
    for (size_t i = 1; i < v.size(); ++i) widestStep = std::max(widestStep, std::abs(v[i] - v[i - 1]));
    EXPECT_LE(std::abs(v.front() - v.back()), widestStep);
    // At 22050 samples a second this is 2205. The levels of the first and last tenth may differ by
    // less than a factor of two.
    const size_t tenth = size_t(c.sampleRate / 10);
    const double head = Rms(c, 0, tenth), end = Rms(c, v.size() - tenth, v.size());
    EXPECT_LT(std::max(head, end) / std::min(head, end), 2.0) << "the level jumps at the join";
}

// The shell's burst is heard when the large explosion shows, 1.75 s after the call; gunfire and
// blasts hit at once.
TEST(ContentSound, EachClipIsLoudestWhenItsEventHappens) {
    const SoundClip& incoming = *FindSound(14);
    const double burst = double(LoudestAt(incoming)) / incoming.sampleRate;
    EXPECT_GT(burst, 1.7);
    EXPECT_LT(burst, 2.0);
    for (int id : {0, 1, 4, 5, 6, 7, 8, 9, 10}) {
        const SoundClip& c = *FindSound(id);
        int opening = 0;
        // The first 0.06 seconds, 1323 samples, must already hold a peak above half of the clip's
        // loudest, so no silence comes before the shot.
        for (size_t i = 0; i < size_t(c.sampleRate * 0.06); ++i) opening = std::max(opening, std::abs(int(c.samples[i])));
        EXPECT_GT(opening, std::abs(int(c.samples[LoudestAt(c)])) / 2) << "clip " << id;
    }
    // The helicopter comes in and goes away.
    const SoundClip& huey = *FindSound(13);
    // The middle quarter is set against the first and last sixteenth. With 160000 samples that is
    // 60000 to 100000 against 0 to 10000 and 150000 to 160000.
    const size_t n = huey.samples.size(), q = n / 8;
    EXPECT_GT(Rms(huey, n / 2 - q, n / 2 + q), 2 * Rms(huey, 0, q / 2));
    EXPECT_GT(Rms(huey, n / 2 - q, n / 2 + q), 2 * Rms(huey, n - q / 2, n));
}

}  // namespace
}  // namespace tf
