#include "content/scene_builder.h"
#include "core/game_manager.h"
#include "interface/battle_hints.h"
#include "interface/display_keeper.h"
#include "interface/enemy_action_marks.h"
#include "interface/follow_action.h"
#include "interface/game_speed.h"
#include "interface/hex_card.h"
#include "interface/hex_numbers.h"
#include "interface/interface_size.h"
#include "interface/log_panel.h"
#include "interface/mission_marks.h"
#include "interface/preview_panel.h"
#include "interface/sound_volumes.h"
#include "interface/why_not_tips.h"
#include "interface/ui_manager.h"
#include "platform/ui/adaptive_layout.h"

// The panels that tell the player what a command would do and what has happened: the attack
// preview and its marker on the map, the battle log, the marks of the enemy's sighted actions and of
// the mission, and the keeper that keeps the battle's panels up to date.

namespace tf::content {

namespace {

enum Anchor { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3, Centre = 4 };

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

SceneRef MarkOf(Scene& s, const std::string& name, const char* mesh) {
    SceneRef m = s.Create(name);
    m->visual = std::make_unique<Visual>();
    m->visual->mesh = mesh;
    m->visual->texture = mesh;
    m->SetActive(false);
    return m;
}

void BuildPreview(Platform& pf, UIManagerCS& ui, ui::AdaptiveLayouts& adapt) {
    Scene& s = pf.Scn();
    // On the right above the command row and the report line; on a narrow screen across the top
    // of the unit panel.
    const Layout wide{20, 190, 560, 300, BottomRight};
    SceneRef p = PanelAt(s, "UIPnl_Preview", wide);
    // On a short screen above the unit panel.
    adapt.Add(p, ui::LayoutSet{wide, Layout{12, 250, 560, 220, BottomLeft}, Layout{16, 554, 688, 250, BottomLeft}});
    const Layout lines{16, 12, 528, 276, TopLeft, 20};
    SceneRef t = TextIn(s, "Txt_Preview", p, lines);
    adapt.Add(t, ui::LayoutSet{lines, Layout{16, 10, 528, 200, TopLeft, 24}, Layout{12, 8, 664, 234, TopLeft, 24}});
    p->SetActive(false);

    SceneRef aim = MarkOf(s, "AimMarker", "marker_target");

    SceneRef keeper = s.Create("PreviewKeeper");
    auto& panel = keeper->AddComponent<PreviewPanel>(pf, ui);
    // Small marks along a marked move's path, as many as the longest move has steps.
    SceneRef path = s.Create("PathMarks");
    for (int i = 0; i < 12; ++i) {
        SceneRef step = s.Create("PathStep " + std::to_string(i), path.get());
        step->visual = std::make_unique<Visual>();
        step->visual->mesh = "marker_action";
        step->visual->texture = "marker_action";
        step->scale = {0.45f, 1, 0.45f};
        step->SetActive(false);
        panel.steps.push_back(step);
    }
    panel.panel = p;
    panel.text = t;
    panel.aim = aim;
    // Beside a counter on a wide screen it leaves clear every panel of the battle screen and the
    // overlays opened over it.
    panel.home = wide;
    panel.clearOf = {"UIPnl_GameInfo", "UIPnl_Unit",      "UIPnl_Commands", "UIPnl_Stepping", "UIPnl_Map",
                     "Txt_Report",     "Txt_BtlNam",      "UIPnl_Hints",    "UIPnl_LogButton", "UIPnl_Card",
                     "UIPnl_Log",      "GameSettings",    "UIPnl_Confirm"};
}

SceneRef ButtonIn(Scene& s, const std::string& name, const SceneRef& parent, const std::string& label, Layout at) {
    SceneRef b = s.Create(name, parent.get());
    b->layout = std::make_unique<Layout>(at);
    b->button = std::make_unique<Button>();
    b->button->label = label;
    return b;
}

// A button filling a panel of its own beside the map, at `at` on each screen; hidden until shown.
SceneRef PanelledButton(Scene& s, ui::AdaptiveLayouts& adapt, const char* panel, const char* name, const char* label,
                        const ui::LayoutSet& at, float fontOnSmallScreens) {
    SceneRef p = s.Create(panel);
    p->layout = std::make_unique<Layout>(at.wide);
    adapt.Add(p, at);
    const Layout btnAt{0, 0, at.wide.w, at.wide.h, TopLeft, 20};
    SceneRef b = ButtonIn(s, name, p, label, btnAt);
    const auto fill = [&](const Layout& l) { return Layout{0, 0, l.w, l.h, TopLeft, fontOnSmallScreens}; };
    adapt.Add(b, ui::LayoutSet{btnAt, fill(at.shortScreen), fill(at.narrow)});
    p->SetActive(false);
    return p;
}

void BuildLog(Platform& pf, UIManagerCS& ui, ui::AdaptiveLayouts& adapt) {
    Scene& s = pf.Scn();
    // The button stands under the map buttons.
    // On a short screen above the stepping buttons.
    SceneRef opener = PanelledButton(s, adapt, "UIPnl_LogButton", "Btn_Log", "Log",
                                     ui::LayoutSet{Layout{20, 170, 190, 70, TopRight}, Layout{322, 188, 160, 80, BottomRight},
                                                   Layout{16, 232, 168, 80, TopRight}},
                                     24);
    SceneRef open = opener->Children().front();
    open->button->tooltip = "Battle log [L]";

    // Over the middle of the map; the whole height of a narrow screen, in large type.
    const Layout wide{0, 0, 1040, 700, Centre};
    SceneRef p = PanelAt(s, "UIPnl_Log", wide);
    adapt.Add(p, ui::LayoutSet{wide, wide, Layout{0, 0, 688, 1180, Centre}});
    const Layout title{24, 16, 600, 40, TopLeft, 30};
    SceneRef heading = TextIn(s, "Txt_LogTitle", p, title);
    heading->text->text = "Battle Log";
    // The page's text as a whole, for what reads the screen; each row is drawn, and pressed, alone.
    SceneRef t = s.Create("Txt_Log", p.get());
    t->text = std::make_unique<TextElement>();
    auto& log = s.Create("LogKeeper")->AddComponent<LogPanel>(pf, ui);
    const Layout lines[] = {{24, 66, 992, 540, TopLeft, 22}, {24, 66, 992, 530, TopLeft, 24}, {16, 66, 656, 1000, TopLeft, 24}};
    for (std::size_t i = 0; i < log.rows; ++i) {
        Layout at[3];
        for (int k = 0; k < 3; ++k) {
            const float h = lines[k].h / float(log.rows);
            at[k] = Layout{lines[k].x, lines[k].y + h * float(i), lines[k].w, h, TopLeft, lines[k].fontSize};
        }
        SceneRef row = TextIn(s, "Txt_LogRow " + std::to_string(i), p, at[0]);
        adapt.Add(row, ui::LayoutSet{at[0], at[1], at[2]});
        row->button = std::make_unique<Button>();
        row->button->flat = true;
        row->button->onClick = [&log, i] { log.Press(i); };
        log.lineRows.push_back(row);
    }
    const char* buttons[][2] = {{"Btn_LogOlder", "Older"}, {"Btn_LogNewer", "Newer"}, {"Btn_LogClose", "Close"}};
    void (LogPanel::*handlers[])() = {&LogPanel::Older, &LogPanel::Newer, &LogPanel::Toggle};
    for (int i = 0; i < 3; ++i) {
        const Layout at{24 + 250.0f * i, 620, 230, 60, TopLeft, 24};
        SceneRef b = ButtonIn(s, buttons[i][0], p, buttons[i][1], at);
        adapt.Add(b, ui::LayoutSet{at, Layout{24 + 250.0f * i, 610, 230, 80, TopLeft, 24},
                                   Layout{16 + 224.0f * i, 1084, 208, 84, TopLeft, 24}});
        auto handler = handlers[i];
        b->button->onClick = [&log, handler] { (log.*handler)(); };
    }
    open->button->onClick = [&log] { log.Toggle(); };
    p->SetActive(false);
    log.panel = p;
    log.text = t;
    log.opener = opener;
}

// The Hex numbers switch beside the log's button, shown with it.
void BuildHexNumbers(Platform& pf, ui::AdaptiveLayouts& adapt) {
    Scene& s = pf.Scn();
    SceneRef p = PanelledButton(s, adapt, "UIPnl_HexNumbers", "Btn_HexNumbers", "Hex numbers: Off",
                                ui::LayoutSet{Layout{220, 170, 190, 70, TopRight}, Layout{492, 188, 160, 80, BottomRight},
                                              Layout{16, 320, 168, 80, TopRight}},
                                20);
    SceneRef b = p->Children().front();
    b->button->tooltip = "Each hex's number on the map, as the log names hexes [H]";
    auto& setting = s.Create("HexNumbers")->AddComponent<HexNumbersSetting>(pf);
    setting.button = b;
    setting.panel = p;
    if (SceneObject* log = s.Find("UIPnl_LogButton")) setting.beside = log->Ref();
    b->button->onClick = [&setting] { setting.Toggle(); };
}

// A setting's button in the settings panel, labelled and stepped by a keeper of its own.
template <typename Setting>
SceneRef SettingButton(Platform& pf, UIManagerCS& ui, ui::AdaptiveLayouts& adapt, const char* keeper,
                       void (Setting::*press)(), const std::string& label, const ui::LayoutSet& at) {
    Scene& s = pf.Scn();
    SceneRef b = ButtonIn(s, std::string("Btn_") + keeper, ui.GameSettings, label, at.wide);
    adapt.Add(b, at);
    auto& setting = s.Create(keeper)->AddComponent<Setting>(pf);
    setting.button = b;
    b->button->onClick = [&setting, press] { (setting.*press)(); };
    return b;
}

// In the settings panel below its own buttons, and shown with it.
void BuildSettings(Platform& pf, UIManagerCS& ui, ui::AdaptiveLayouts& adapt) {
    if (!ui.GameSettings) return;
    SettingButton(pf, ui, adapt, "GameSpeed", &GameSpeedSetting::Next, "Game speed: Normal",
                  ui::LayoutSet{Layout{60, 490, 580, 60, TopLeft, 28}, Layout{24, 288, 464, 76, TopLeft, 28},
                                Layout{24, 552, 640, 80, TopLeft, 28}});
    // Under the graphics choices; on a short screen under the keys.
    SettingButton(pf, ui, adapt, "FollowAction", &FollowActionSetting::Toggle, "Follow the action: On",
                  ui::LayoutSet{Layout{60, 770, 580, 60, TopLeft, 28}, Layout{24, 586, 464, 76, TopLeft, 28},
                                Layout{24, 904, 640, 80, TopLeft, 28}});
    // Under Follow the action; on a short screen beside it.
    SceneRef size = SettingButton(pf, ui, adapt, "InterfaceSize", &InterfaceSizeSetting::Next, "Interface size: 100 %",
                                  ui::LayoutSet{Layout{60, 840, 580, 60, TopLeft, 28}, Layout{512, 586, 464, 76, TopLeft, 28},
                                                Layout{24, 992, 640, 80, TopLeft, 28}});
    size->button->tooltip = "Scales every panel, button and text";
}

SceneRef SliderIn(Scene& s, const std::string& name, const SceneRef& parent, const std::string& label, Layout at) {
    SceneRef o = s.Create(name, parent.get());
    o->layout = std::make_unique<Layout>(at);
    o->slider = std::make_unique<Slider>();
    o->slider->label = label;
    return o;
}

// The effects' and the ambience's volumes beside the sound switch, which gives up room for them.
void BuildVolumes(Platform& pf, UIManagerCS& ui, ui::AdaptiveLayouts& adapt) {
    if (!ui.SoundBtn) return;
    adapt.Set(ui.SoundBtn, ui::LayoutSet{Layout{60, 250, 180, 60, TopLeft, 28}, Layout{512, 112, 144, 76, TopLeft, 28},
                                         Layout{24, 282, 160, 80, TopLeft, 28}});
    Scene& s = pf.Scn();
    auto& volumes = s.Create("SoundVolumes")->AddComponent<SoundVolumes>(pf);
    const char* names[][3] = {{"Sld_Effects", "Effects", "Gunfire, blasts and calls"},
                              {"Sld_Ambience", "Ambience", "The jungle around the battle"}};
    for (int i = 0; i < 2; ++i) {
        const Layout wide{250 + 200.0f * i, 250, 190, 60, TopLeft, 22};
        SceneRef sl = SliderIn(s, names[i][0], ui.GameSettings, names[i][1], wide);
        // On a short screen the label takes two lines.
        adapt.Add(sl, ui::LayoutSet{wide, Layout{664 + 160.0f * i, 112, 152, 76, TopLeft, 24},
                                    Layout{192 + 240.0f * i, 282, 232, 80, TopLeft, 24}});
        sl->slider->tooltip = names[i][2];
        (i == 0 ? volumes.effects : volumes.ambience) = sl;
    }
}

// The marks on the map for the enemy's sighted actions and for the mission's objective and exits.
void BuildMapMarks(Platform& pf, UIManagerCS& ui) {
    Scene& s = pf.Scn();
    auto& seen = s.Create("EnemyActionMarks")->AddComponent<EnemyActionMarks>(pf, ui);
    const char* kinds[] = {"marker_seen_from", "marker_seen_to", "marker_seen_at"};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 6; ++i) seen.marks[k].push_back(MarkOf(s, std::string(kinds[k]) + " " + std::to_string(i), kinds[k]));
    SceneObject* log = s.Find("LogKeeper");
    seen.log = log ? log->GetComponent<LogPanel>() : nullptr;
    SceneObject* follow = s.Find("FollowAction");
    seen.follow = follow ? follow->GetComponent<FollowActionSetting>() : nullptr;

    auto& mission = s.Create("MissionMarks")->AddComponent<MissionMarks>(pf, ui);
    mission.objective = MarkOf(s, "ObjectiveMark", "marker_objective");
    for (int i = 0; i < 3; ++i) {
        mission.ours.push_back(MarkOf(s, "ExitMark " + std::to_string(i), "marker_exit"));
        mission.theirs.push_back(MarkOf(s, "EnemyExitMark " + std::to_string(i), "marker_exit_enemy"));
    }
}

// On the right under the log button; on a narrow screen under the game panel.
void BuildHints(Platform& pf, ui::AdaptiveLayouts& adapt) {
    Scene& s = pf.Scn();
    const Layout wide{20, 250, 600, 120, TopRight};
    SceneRef p = PanelAt(s, "UIPnl_Hints", wide);
    // On a short screen in the gap between the game panel's edge and the command column.
    adapt.Add(p, ui::LayoutSet{wide, Layout{580, 190, 374, 150, TopLeft}, Layout{16, 232, 500, 170, TopLeft}});
    const Layout lines{14, 8, 420, 104, TopLeft, 20};
    SceneRef t = TextIn(s, "Txt_Hint", p, lines);
    adapt.Add(t, ui::LayoutSet{lines, Layout{12, 8, 226, 134, TopLeft, 20}, Layout{12, 8, 300, 154, TopLeft, 24}});
    const Layout hide{446, 30, 140, 60, TopLeft, 20};
    SceneRef b = ButtonIn(s, "Btn_HideHints", p, "Hide hints", hide);
    adapt.Add(b, ui::LayoutSet{hide, Layout{244, 33, 120, 84, TopLeft, 20}, Layout{320, 44, 168, 84, TopLeft, 24}});
    auto& hints = s.Create("Hints")->AddComponent<BattleHints>(pf);
    hints.panel = p;
    hints.text = t;
    b->button->onClick = [&hints] { hints.Dismiss(); };
    p->SetActive(false);
}

// The card of a long-pressed hex, or the base legend under a resting mouse, clear of the first
// battle's hints: near the top, clear of the game panel and the right-hand column; on a short
// screen below the game panel, left of the hints; on a narrow one below the hints.
void BuildHexCard(Platform& pf, ui::AdaptiveLayouts& adapt) {
    Scene& s = pf.Scn();
    const Layout wide{0, -290, 620, 340, Centre};
    SceneRef p = PanelAt(s, "UIPnl_Card", wide);
    // It only informs: a press on the map it covers is for the hex beneath.
    p->image->catchesPointer = false;
    adapt.Add(p, ui::LayoutSet{wide, Layout{12, 186, 556, 500, TopLeft}, Layout{16, 424, 688, 420, TopLeft}});
    const Layout lines{14, 10, 592, 320, TopLeft, 20};
    SceneRef t = TextIn(s, "Txt_Card", p, lines);
    adapt.Add(t, ui::LayoutSet{lines, Layout{14, 10, 528, 480, TopLeft, 22}, Layout{14, 8, 660, 404, TopLeft, 24}});
    auto& card = s.Create("HexCard")->AddComponent<HexCard>(pf);
    card.panel = p;
    card.text = t;
    card.clearOf = {"UIPnl_GameInfo", "UIPnl_Unit", "UIPnl_Commands", "UIPnl_Stepping", "UIPnl_Map",
                    "Txt_Report",     "Txt_BtlNam", "UIPnl_Hints",    "UIPnl_LogButton"};
    card.marks = {"PathMarks", "AimMarker", "ActHexMarker"};
    p->SetActive(false);
}

}  // namespace

void BuildInsightScene(Platform& pf, UIManagerCS& ui) {
    pf.Scn().Create("DisplayKeeper")->AddComponent<DisplayKeeper>(ui);
    pf.Scn().Create("WhyNotTips")->AddComponent<WhyNotTips>(ui);
    SceneObject* layouts = pf.Scn().Find("ScreenLayouts");
    auto* adapt = layouts ? layouts->GetComponent<ui::AdaptiveLayouts>() : nullptr;
    if (!adapt) return;
    BuildPreview(pf, ui, *adapt);
    BuildLog(pf, ui, *adapt);
    BuildHexNumbers(pf, *adapt);
    BuildSettings(pf, ui, *adapt);
    BuildVolumes(pf, ui, *adapt);
    BuildHints(pf, *adapt);
    BuildMapMarks(pf, ui);
    BuildHexCard(pf, *adapt);
}

}  // namespace tf::content
