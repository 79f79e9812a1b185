#include "content/scene_builder.h"
#include "core/game_manager.h"
#include "interface/display_keeper.h"
#include "interface/preview_panel.h"
#include "interface/ui_manager.h"
#include "platform/ui/adaptive_layout.h"

// The panels that tell the player what a command would do and what has happened: the attack
// preview and its marker on the map, and the keeper that keeps the battle's panels up to date.

namespace tf::content {

namespace {

enum Anchor { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

SceneRef PanelAt(Scene& s, const std::string& name, Layout at) {
    SceneRef p = s.Create(name);
    p->layout = std::make_unique<Layout>(at);
    p->image = std::make_unique<Image>();
    p->image->picture = "panel";
    return p;
}

SceneRef TextIn(Scene& s, const std::string& name, const SceneRef& parent, Layout at) {
    SceneRef t = s.Create(name, parent.get());
    t->layout = std::make_unique<Layout>(at);
    t->text = std::make_unique<TextElement>();
    return t;
}

void BuildPreview(Platform& pf, ui::AdaptiveLayouts& adapt) {
    Scene& s = pf.Scn();
    // On the right above the command row; on a narrow screen across the top of the unit panel.
    const Layout wide{20, 150, 560, 300, BottomRight};
    SceneRef p = PanelAt(s, "UIPnl_Preview", wide);
    adapt.Add(p, ui::LayoutSet{wide, Layout{20, 240, 560, 300, BottomRight}, Layout{16, 584, 688, 250, BottomLeft}});
    const Layout lines{16, 12, 528, 276, TopLeft, 20};
    SceneRef t = TextIn(s, "Txt_Preview", p, lines);
    adapt.Add(t, ui::LayoutSet{lines, lines, Layout{12, 8, 664, 234, TopLeft, 24}});
    p->SetActive(false);

    SceneRef aim = s.Create("AimMarker");
    aim->visual = std::make_unique<Visual>();
    aim->visual->mesh = "marker_target";
    aim->visual->texture = "marker_target";
    aim->SetActive(false);

    SceneRef keeper = s.Create("PreviewKeeper");
    auto& panel = keeper->AddComponent<PreviewPanel>(pf);
    panel.panel = p;
    panel.text = t;
    panel.aim = aim;
}

}  // namespace

void BuildInsightScene(Platform& pf, UIManagerCS& ui) {
    pf.Scn().Create("DisplayKeeper")->AddComponent<DisplayKeeper>(ui);
    SceneObject* layouts = pf.Scn().Find("ScreenLayouts");
    auto* adapt = layouts ? layouts->GetComponent<ui::AdaptiveLayouts>() : nullptr;
    if (!adapt) return;
    BuildPreview(pf, *adapt);
}

}  // namespace tf::content
