/*
 * Checks the graphics settings from the stored preference to the label on the button. The scale
 * rule is tested as a plain function, the stored choices through a started host, and the battery
 * saver's default on a bare platform with its input set by hand. The last test presses the real
 * buttons during a battle and expects the change at once.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/host.h"
#include "interface/graphics_choices.h"
#include "interface/ui_manager.h"

namespace tf {
namespace {

TEST(GraphicsChoices, SceneScaleKeepsAPhoneAtTwoPixelsToTheCssPixelUnlessFull) {
    struct Case {
        int choice;
        float ratio, share;
    };
    // Choice 1 draws at most two pixels to the CSS pixel: at ratio 3 the share is 2/3, at ratio 1
    // it is capped at 1. Choice 2 is half of that, so 1/3 and 0.5. An unknown choice such as 7
    // counts as 1, and a ratio of 0 gives the full share.
    const Case cases[] = {
        {0, 3, 1},     {1, 3, 2.0f / 3}, {2, 3, 1.0f / 3}, {1, 1, 1},  {2, 1, 0.5f},
        {1, 2, 1},     {2, 2, 0.5f},     {7, 3, 2.0f / 3}, {1, 0, 1},  {0, 1.5f, 1},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(SceneScaleFor(c.choice, c.ratio), c.share) << c.choice << " " << c.ratio;
}

TEST(GraphicsChoices, StoredChoicesAreReadAndDamagedOnesFallBackToTheDefaults) {
    Host host;
    host.Prefs().SetInt(kRenderScaleKey, 9);
    host.Prefs().SetInt(kBatterySaverKey, 1);
    host.Start();
    Platform& pf = host.Pf();
    EXPECT_EQ(pf.renderScale, 1) << "a damaged render scale reads as Balanced";
    EXPECT_FALSE(host.Prefs().HasKey(kRenderScaleKey));
    EXPECT_TRUE(BatterySaverOn(pf));
    EXPECT_EQ(BatterySaverLabel(pf), "Battery saver: On");
    ToggleBatterySaver(pf);
    EXPECT_EQ(host.Prefs().GetInt(kBatterySaverKey, -1), 0);
    // The damaged value was read as 1, so two steps go to 2 and then wrap to 0, which is Full.
    NextRenderScale(pf);
    NextRenderScale(pf);
    EXPECT_EQ(RenderScaleLabel(pf), "Render scale: Full");
    EXPECT_EQ(host.Prefs().GetInt(kRenderScaleKey, -1), 0);
}

TEST(GraphicsChoices, BatterySaverUnchosenIsOnOnlyInABrowserOnATouchScreen) {
    Platform pf;
    Input in;
    pf.input = &in;
    EXPECT_FALSE(BatterySaverOn(pf));
    in.isWeb = true;
    EXPECT_FALSE(BatterySaverOn(pf));
    in.touchSupported = true;
    EXPECT_TRUE(BatterySaverOn(pf));
    // An explicit 0 overrides the default that the browser and touch screen would give.
    pf.batterySaver = 0;
    EXPECT_FALSE(BatterySaverOn(pf));
}

TEST(GraphicsChoices, TheSettingsPanelStepsTheQualityDuringABattleAndKeepsItsLabelsTrue) {
    Host host;
    host.Start();
    host.UI().StartBattle();
    host.Advance(1);
    const int before = GameManagerCS::GameStats.Quality;
    SceneObject* btn = host.Find("Btn_GraphicsQuality");
    ASSERT_TRUE(btn && btn->button);
    btn->button->onClick();
    EXPECT_EQ(GameManagerCS::GameStats.Quality, (before + 1) % 3);
    // The platform's level is twice the stored quality, so the three choices map to 0, 2 and 4.
    EXPECT_EQ(host.Pf().qualityLevel, GameManagerCS::GameStats.Quality * 2) << "applied at once";
    EXPECT_EQ(host.Prefs().GetInt("TF_GQ", -1), GameManagerCS::GameStats.Quality);
    host.UI().ShowSettings();
    host.Advance(0.1f);
    EXPECT_EQ(btn->button->label, QualityLabel());
    SceneObject* scale = host.Find("Btn_RenderScale");
    ASSERT_TRUE(scale && scale->button);
    scale->button->onClick();
    host.Advance(0.1f);
    EXPECT_EQ(scale->button->label, "Render scale: Fast");
}

}  // namespace
}  // namespace tf
