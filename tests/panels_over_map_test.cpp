#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui/panels_over_map.h"

namespace tf::ui {
namespace {

bool Inside(const Rect& r, float x, float y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

// Every pixel centre of the area lies in exactly one piece when it lies in no hole, else in none.
void ExpectExactCover(const Rect& area, const std::vector<Rect>& holes) {
    const std::vector<Rect> pieces = RectsAround(area, holes);
    for (float y = area.y + 0.5f; y < area.y + area.h; ++y)
        for (float x = area.x + 0.5f; x < area.x + area.w; ++x) {
            int in = 0;
            for (const Rect& p : pieces) in += Inside(p, x, y);
            bool holed = false;
            for (const Rect& h : holes) holed = holed || Inside(h, x, y);
            ASSERT_EQ(in, holed ? 0 : 1) << "at " << x << ", " << y;
        }
}

TEST(RectsAround, CoverTheAreaOutsideTheHolesOnce) {
    const Rect area{0, 0, 40, 30};
    const std::vector<std::vector<Rect>> cases = {
        {},
        {{10, 5, 20, 10}},                                 // one in the middle
        {{0, 0, 40, 8}, {0, 22, 40, 8}},                   // bands at the top and bottom
        {{5, 5, 10, 10}, {25, 8, 10, 15}},                 // side by side, staggered
        {{5, 5, 20, 10}, {15, 10, 20, 10}},                // overlapping
        {{5, 5, 30, 20}, {10, 10, 5, 5}},                  // one inside another
        {{-10, -10, 25, 25}, {30, 20, 30, 30}},            // past the edges
        {{0, 0, 40, 30}},                                  // all of it
        {{12.5f, 3.25f, 7.5f, 11.75f}},                    // fractional edges
        {{50, 50, 5, 5}, {10, 10, 0, 5}},                  // outside, and empty
    };
    for (const auto& holes : cases) ExpectExactCover(area, holes);
}

TEST(RectsAround, NoHolesGiveTheAreaItselfAndAFullHoleNothing) {
    const Rect area{3, 4, 50, 60};
    const std::vector<Rect> whole = RectsAround(area, {});
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].x, 3);
    EXPECT_EQ(whole[0].w, 50);
    EXPECT_TRUE(RectsAround(area, {{0, 0, 100, 100}}).empty());
}

// A panel may take the map's pass only when nothing drawn before it lies under it.
struct PanelsOverMapTest : ::testing::Test {
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Widget> widgets;

    SceneObject& Add(Rect r, const std::string& picture = "", const std::string& text = "") {
        objects.push_back(std::make_unique<SceneObject>("W" + std::to_string(objects.size())));
        SceneObject& o = *objects.back();
        if (!picture.empty()) {
            o.image = std::make_unique<Image>();
            o.image->picture = picture;
        }
        if (!text.empty()) o.text = std::make_unique<TextElement>(TextElement{text, {}});
        widgets.push_back({&o, r});
        return o;
    }
    std::vector<const SceneObject*> Found() const {
        std::vector<const SceneObject*> out;
        for (const Widget* w : PanelsOverMap(widgets)) out.push_back(w->obj);
        return out;
    }
};

TEST_F(PanelsOverMapTest, PanelsFirstAtTheirPlaceAndTheirOwnContentsDoNotCount) {
    SceneObject& top = Add({0, 0, 100, 40}, "panel");
    Add({10, 10, 30, 20}, "", "Turn: 1");          // on the panel, drawn after it
    SceneObject& side = Add({100, 0, 50, 40}, "panel");  // touching, not overlapping
    Add({0, 0, 500, 500});                          // a holder that draws nothing
    SceneObject& bottom = Add({0, 300, 150, 60}, "panel");
    EXPECT_EQ(Found(), (std::vector<const SceneObject*>{&top, &side, &bottom}));
}

TEST_F(PanelsOverMapTest, APanelOverEarlierDrawingIsLeftToTheInterface) {
    SceneObject& hud = Add({0, 0, 100, 40}, "panel");
    Add({0, 50, 200, 20}, "", "Mission: Search and Destroy");
    Add({20, 20, 100, 100}, "panel");    // over the first panel
    Add({150, 45, 40, 40}, "panel");     // over the title
    Add({300, 0, 40, 40}, "badge");
    Add({310, 10, 40, 40}, "panel");     // over a picture
    SceneObject& hidden = Add({400, 0, 40, 40}, "panel");
    hidden.image->shown = false;         // shown by nobody: neither a panel nor in the way
    SceneObject& free = Add({400, 10, 40, 40}, "panel");
    EXPECT_EQ(Found(), (std::vector<const SceneObject*>{&hud, &free}));
}

}  // namespace
}  // namespace tf::ui
