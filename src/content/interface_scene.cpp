#include <functional>
#include <string>
#include <vector>

#include "ambient/text_fader.h"
#include "content/scene_builder.h"
#include "core/game_manager.h"
#include "interface/about_text.h"
#include "interface/assist_button.h"
#include "core/difficulty.h"
#include "interface/difficulty_choice.h"
#include "interface/graphics_choices.h"
#include "interface/panel_fold.h"
#include "interface/ui_manager.h"
#include "platform/ui/adaptive_layout.h"

// The interface widgets: screens, the battle panels, the named text lines, the command buttons and
// the set-up selectors. Positions are on a 1920 x 1080 reference canvas; elements that need to
// stand elsewhere when the screen has less room across carry a layout for each screen class. The
// narrow layouts use the narrow canvas (720 across) and keep text at 24 or more and anything a
// finger presses at least 74 tall, so a phone shows them at a readable size.

namespace tf::content {

namespace {

enum Anchor { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3, Centre = 4 };

struct Builder {
    Platform& pf;
    Scene& s;
    ui::AdaptiveLayouts& adapt;

    // The element's layout on a short landscape screen and on a narrow one.
    const SceneRef& Adapt(const SceneRef& o, Layout shortScreen, Layout narrow) {
        adapt.Add(o, ui::LayoutSet{*o->layout, shortScreen, narrow});
        return o;
    }
    const SceneRef& Adapt(const SceneRef& o, Layout narrow) { return Adapt(o, *o->layout, narrow); }
    // Only the short screen's layout; a selector's caption follows its box.
    const SceneRef& Short(const SceneRef& o, Layout at) {
        adapt.SetShort(o, at);
        if (SceneObject* label = o->dropdown ? o->FindInTree("Label") : nullptr)
            adapt.SetShort(label->Ref(), Layout{0, 0, at.w, at.h, TopLeft, at.fontSize});
        return o;
    }

    SceneRef Node(const std::string& name, const SceneRef& parent, Layout at) {
        SceneRef o = s.Create(name, parent.get());
        o->layout = std::make_unique<Layout>(at);
        return o;
    }
    SceneRef Panel(const std::string& name, const SceneRef& parent, Layout at) {
        SceneRef p = Node(name, parent, at);
        p->image = std::make_unique<Image>();
        p->image->picture = "panel";
        return p;
    }
    SceneRef Text(const std::string& name, const SceneRef& parent, const std::string& text, Layout at) {
        SceneRef t = Node(name, parent, at);
        t->text = std::make_unique<TextElement>();
        t->text->text = text;
        return t;
    }
    SceneRef Btn(const std::string& name, const SceneRef& parent, const std::string& label, Layout at,
                 bool interactable = true) {
        SceneRef b = Node(name, parent, at);
        b->button = std::make_unique<Button>();
        b->button->label = label;
        b->button->interactable = interactable;
        return b;
    }
    SceneRef Selector(const std::string& name, const SceneRef& parent, std::vector<std::string> options, int value,
                      Layout at) {
        SceneRef d = Node(name, parent, at);
        d->dropdown = std::make_unique<Dropdown>();
        d->dropdown->options = std::move(options);
        d->dropdown->value = value;
        Text("Label", d, d->dropdown->options[value], Layout{0, 0, at.w, at.h, TopLeft, at.fontSize});
        return d;
    }
    SceneRef Selector(const std::string& name, const SceneRef& parent, std::vector<std::string> options, int value,
                      Layout at, Layout narrow) {
        SceneRef d = Selector(name, parent, std::move(options), value, at);
        Adapt(d, narrow);
        if (SceneObject* label = d->FindInTree("Label"))
            Adapt(label->Ref(), Layout{0, 0, narrow.w, narrow.h, TopLeft, narrow.fontSize});
        return d;
    }
    // The shown option follows the value, whether the player or the game changed it.
    static void Bind(const SceneRef& d, std::function<void(int)> handler) {
        SceneObject* label = d->FindInTree("Label");
        SceneRef labelRef = label ? label->Ref() : SceneRef();
        const std::vector<std::string> options = d->dropdown->options;
        d->dropdown->onChange = [labelRef, options, handler](int v) {
            if (labelRef && labelRef->text && v >= 0 && v < int(options.size())) labelRef->text->text = options[v];
            handler(v);
        };
    }
    static void OnClick(const SceneRef& b, std::function<void()> handler) { b->button->onClick = std::move(handler); }
};

const std::vector<std::string> kMissions = {"Search and Destroy", "Blocking Force",  "Evade and Escape",
                                            "US Static Defense",  "VC Static Defense", "Darkhorse Down",
                                            "MAC-V-SOG Recondo"};
const std::vector<std::string> kTroops = {"Squad", "Platoon"};
const std::vector<std::string> kFireSupport = {"None", "Light", "Moderate", "Heavy"};

void BuildStartScreen(Builder& b, UIManagerCS& ui) {
    // Clear of the mission line above it and the report line below it.
    ui.GameStart = b.Panel("GameStart", SceneRef(), Layout{0, -60, 1100, 780, Centre});
    // On a short screen the selectors stand in two columns below the mission and report lines.
    b.Adapt(ui.GameStart, Layout{0, 82, 1240, 540, Centre}, Layout{0, -20, 688, 1100, Centre});
    const SceneRef& p = ui.GameStart;
    b.Short(b.Adapt(b.Text("Txt_Title", p, "Tanglefire: VietNam", Layout{40, 30, 840, 70, TopLeft, 48}),
                    Layout{24, 16, 510, 64, TopLeft, 48}),
            Layout{24, 8, 580, 58, TopLeft, 48});
    b.Short(b.Adapt(b.Text("Txt_SitRep", p, "", Layout{40, 110, 1020, 90, TopLeft, 24}),
                    Layout{24, 84, 640, 120, TopLeft, 24}),
            Layout{24, 78, 1020, 58, TopLeft, 24});
    // Label column on the left, selectors on the right, one row each.
    struct Row {
        const char* label;
        const char* name;
        const std::vector<std::string>* options;
        int value;
        void (UIManagerCS::*handler)(int);
    };
    static const std::vector<std::string> kJungle = {"Light", "Normal", "Dense"};
    static const std::vector<std::string> kMorale = {"Low", "Average", "High"};
    static const std::vector<std::string> kQuality = {"Low", "Medium", "High"};
    static const std::vector<std::string> kDifficulty = {"Recruit", "Regular", "Veteran", "Custom"};
    // Each opens on the start-up default of what it sets.
    const Row rows[] = {
        {"Mission", "DD_Mission", &kMissions, 0, &UIManagerCS::MissionSelect},
        {"Difficulty", "DD_Difficulty", &kDifficulty, kDifficultyRegular, &UIManagerCS::DifficultySelect},
        {"Jungle", "DD_Jungle", &kJungle, 1, &UIManagerCS::JungleDensity},
        {"US Troops", "DD_USTroopLvl", &kTroops, 0, &UIManagerCS::USTroopLevel},
        {"NVA-VC Troops", "DD_VCTroopLvl", &kTroops, 0, &UIManagerCS::VCTroopLevel},
        {"US Fire Support", "DD_USFireSupport", &kFireSupport, 2, &UIManagerCS::USFireSupport},
        {"NVA-VC Fire Support", "DD_VCFireSupport", &kFireSupport, 0, &UIManagerCS::VCFireSupport},
        {"NVA-VC Morale", "DD_VCMorale", &kMorale, 1, &UIManagerCS::VCMorale},
        {"Graphics", "DD_Quality", &kQuality, 1, &UIManagerCS::GraphicsQuality},
    };
    float y = 216, ny = 206;
    int row = 0;
    for (const Row& r : rows) {
        // On a short screen the difficulty stands between the title and Saves, the others in two columns of four.
        const bool beside = r.name == std::string("DD_Difficulty");
        const float sx = beside ? 626 : row < 4 ? 24 : 626, sy = beside ? 2 : 138 + 80.0f * (row % 4);
        if (!beside) ++row;
        b.Short(b.Adapt(b.Text(std::string("Lbl_") + r.name, p, r.label, Layout{60, y, 380, 48, TopLeft, 26}),
                        Layout{24, ny, 260, 80, TopLeft, 24}),
                beside ? Layout{610, 2, 160, 74, TopLeft, 24} : Layout{sx, sy, 250, 74, TopLeft, 24});
        SceneRef d = b.Selector(r.name, p, *r.options, r.value, Layout{460, y, 560, 48, TopLeft, 26},
                                Layout{296, ny, 368, 80, TopLeft, 24});
        b.Short(d, beside ? Layout{780, 2, 268, 74, TopLeft, 24} : Layout{sx + 258, sy, 332, 74, TopLeft, 24});
        auto handler = r.handler;
        Builder::Bind(d, [&ui, handler](int v) { (ui.*handler)(v); });
        y += 52;
        ny += 80;
    }
    auto& difficulty = p->AddComponent<DifficultyChoice>(b.pf);
    difficulty.selector = p->FindInTree("DD_Difficulty")->Ref();
    ui.Difficulty = &difficulty;
    // One row of buttons; two on a narrow screen.
    const float by = 700;
    auto button = [&](const char* name, const char* label, int i, bool open) {
        SceneRef btn = b.Btn(name, p, label, Layout{60 + 170.0f * i, by, 160, 56, TopLeft, 28}, open);
        b.Adapt(btn, Layout{24 + 200.0f * i, 456, 190, 74, TopLeft, 28},
                Layout{24 + 217.0f * (i % 3), 930 + 84.0f * (i / 3), 206, 80, TopLeft, 28});
        return btn;
    };
    // Open once the start screen finds an unfinished battle in the resume slot.
    ui.ContinueBtn = button("Btn_Continue", "Continue", 0, false);
    Builder::OnClick(ui.ContinueBtn, [&ui] { ui.ContinueBattle(); });
    SceneRef start = button("Btn_Start", "Start", 1, true);
    start->button->onClick = [&ui] { ui.StartBattle(); };
    ui.LoadBtn = button("LoadBtn", "Load", 2, false);
    Builder::OnClick(ui.LoadBtn, [&ui] { ui.LoadCheckPoint(); });
    Builder::OnClick(button("Btn_About", "About", 3, true), [&ui] { ui.ShowAbout(); });
    Builder::OnClick(button("Btn_Help", "Help", 4, true), [&ui] { ui.OnLoadHelp(); });
    Builder::OnClick(button("Btn_Quit", "Quit", 5, true), [&ui] { ui.AskQuit(); });
    // Beside the title, clear of the row of buttons.
    SceneRef saves = b.Short(b.Adapt(b.Btn("Btn_Saves", p, "Saves", Layout{900, 30, 160, 64, TopLeft, 28}),
                                     Layout{540, 2, 124, 80, TopLeft, 28}),
                             Layout{1056, 8, 160, 96, TopLeft, 28});
    Builder::OnClick(saves, [&ui] { ui.ShowSaves(); });
}

// A question over everything else. Its shade is an invisible picture across the whole screen, so a
// press anywhere but on the question's own buttons lands nowhere.
void BuildConfirmBox(Builder& b, UIManagerCS& ui) {
    ui.ConfirmBox = b.Node("ConfirmBox", SceneRef(), Layout{0, 0, 8000, 8000, Centre});
    ui.ConfirmBox->image = std::make_unique<Image>();
    SceneRef p = b.Panel("UIPnl_Confirm", ui.ConfirmBox, Layout{0, 0, 900, 300, Centre});
    b.Adapt(p, Layout{0, 0, 688, 420, Centre});
    b.Adapt(b.Text("Txt_Confirm", p, "", Layout{40, 30, 820, 110, TopLeft, 30}), Layout{24, 24, 640, 120, TopLeft, 30});
    struct Choice {
        const char* name;
        const char* label;
        void (UIManagerCS::*handler)();
    };
    const Choice choices[] = {{"Btn_ConfirmYes", "Yes", &UIManagerCS::ConfirmYes},
                              {"Btn_ConfirmNeverAsk", "Don't Ask Again", &UIManagerCS::ConfirmNeverAsk},
                              {"Btn_ConfirmNo", "Cancel", &UIManagerCS::ConfirmNo}};
    for (int i = 0; i < 3; ++i) {
        SceneRef btn = b.Btn(choices[i].name, p, choices[i].label, Layout{40 + 280.0f * i, 180, 260, 76, TopLeft, 28});
        b.Adapt(btn, i < 2 ? Layout{24 + 328.0f * i, 168, 312, 96, TopLeft, 28} : Layout{24, 296, 640, 96, TopLeft, 28});
        auto handler = choices[i].handler;
        Builder::OnClick(btn, [&ui, handler] { (ui.*handler)(); });
    }
    ui.ConfirmBox->SetActive(false);
}

void BuildSideScreens(Builder& b, UIManagerCS& ui) {
    ui.GameAbout = b.Panel("GameAbout", SceneRef(), Layout{0, 0, 900, 600, Centre});
    b.Adapt(ui.GameAbout, Layout{0, 0, 688, 700, Centre});
    b.Adapt(b.Text("Txt_About", ui.GameAbout, AboutText(false), Layout{40, 40, 820, 440, TopLeft, 26}),
            Layout{24, 24, 640, 560, TopLeft, 26});
    SceneRef closeAbout = b.Btn("Btn_CloseAbout", ui.GameAbout, "Close", Layout{360, 510, 180, 56, TopLeft, 28});
    b.Adapt(closeAbout, Layout{360, 500, 180, 80, TopLeft, 28}, Layout{244, 600, 200, 80, TopLeft, 28});
    Builder::OnClick(closeAbout, [&ui] { ui.CloseAbout(); });
    ui.GameAbout->SetActive(false);

    // Room below Resume for the settings of the battle screen's own panels and the graphics choices.
    ui.GameSettings = b.Panel("GameSettings", SceneRef(), Layout{0, 0, 700, 1050, Centre});
    b.Adapt(ui.GameSettings, Layout{0, 0, 1000, 680, Centre}, Layout{0, 0, 688, 1248, Centre});
    const SceneRef& g = ui.GameSettings;
    // A column of buttons, the last set a little apart; taller for a finger on a narrow screen.
    auto button = [&](const char* name, const char* label, int i, bool open = true) {
        const float apart = i == 5 ? 1 : 0;
        SceneRef btn = b.Btn(name, g, label, Layout{60, 40 + 70.0f * i + 10 * apart, 580, 60, TopLeft, 28}, open);
        // Two columns on a short screen.
        b.Adapt(btn, Layout{24 + 488.0f * (i % 2), 24 + 88.0f * (i / 2), 464, 76, TopLeft, 28},
                Layout{24, 24 + 86.0f * i + 12 * apart, 640, 80, TopLeft, 28});
        return btn;
    };
    Builder::OnClick(button("Btn_Save", "Save", 0), [&ui] { ui.SaveCheckPoint(); });
    ui.PauseLoadBtn = button("PauseLoadBtn", "Load", 1, false);
    Builder::OnClick(ui.PauseLoadBtn, [&ui] { ui.LoadCheckPoint(); });
    // Help shares its row with the Saves screen.
    SceneRef help = button("Btn_SettingsHelp", "Help", 2);
    Builder::OnClick(help, [&ui] { ui.OnLoadHelp(); });
    b.adapt.Set(help, ui::LayoutSet{Layout{60, 180, 285, 60, TopLeft, 28}, Layout{24, 112, 228, 76, TopLeft, 28},
                                    Layout{24, 196, 312, 80, TopLeft, 28}});
    SceneRef saves = b.Btn("Btn_SettingsSaves", g, "Saves", Layout{355, 180, 285, 60, TopLeft, 28});
    b.Adapt(saves, Layout{260, 112, 228, 76, TopLeft, 28}, Layout{352, 196, 312, 80, TopLeft, 28});
    Builder::OnClick(saves, [&ui] { ui.ShowSaves(); });
    // Labelled from the stored setting once the game has read it.
    ui.SoundBtn = button("Btn_Sound", "Sound: On", 3);
    Builder::OnClick(ui.SoundBtn, [&ui] { ui.ToggleSound(); });
    Builder::OnClick(button("Btn_SettingsQuit", "Quit", 4), [&ui] { ui.AskQuit(); });
    Builder::OnClick(button("Btn_CloseSettings", "Resume", 5), [&ui] { ui.CloseSettings(); });
    // The graphics choices under the game speed, labelled by the panel's own component.
    auto choice = [&](const char* name, const char* label, int k) {
        SceneRef btn = b.Btn(name, g, label, Layout{60, 560 + 70.0f * k, 580, 60, TopLeft, 28});
        // On a short screen they fill the two columns after the game speed.
        const int at = k + 1;
        b.Adapt(btn, Layout{24 + 488.0f * (at % 2), 288 + 88.0f * (at / 2), 464, 76, TopLeft, 28},
                Layout{24, 640 + 88.0f * k, 640, 80, TopLeft, 28});
        return btn;
    };
    Builder::OnClick(choice("Btn_GraphicsQuality", "Graphics", 0), [&ui] { NextQuality(ui); });
    Builder::OnClick(choice("Btn_RenderScale", "Render scale", 1), [&ui] { NextRenderScale(ui.Pf()); });
    Builder::OnClick(choice("Btn_BatterySaver", "Battery saver", 2), [&ui] { ToggleBatterySaver(ui.Pf()); });
    g->AddComponent<GraphicsButtons>(ui.Pf());
    // The keys that no button names, below Follow the action and Interface size (above them on a short
    // screen).
    b.Adapt(b.Text("Txt_Keys", g, ControlsHelp(false), Layout{60, 910, 580, 120, TopLeft, 20}),
            Layout{24, 464, 952, 112, TopLeft, 24}, Layout{24, 1080, 640, 160, TopLeft, 24});
    g->SetActive(false);

    ui.BattleOver = b.Panel("BattleOver", SceneRef(), Layout{0, 0, 1000, 660, Centre});
    b.Adapt(ui.BattleOver, Layout{0, 0, 1000, 690, Centre}, Layout{0, 0, 688, 720, Centre});
    const SceneRef& o = ui.BattleOver;
    b.Adapt(b.Text("Txt_AAR_Title", o, "After Action Report", Layout{40, 30, 920, 60, TopLeft, 40}),
            Layout{40, 20, 920, 60, TopLeft, 40}, Layout{24, 24, 640, 60, TopLeft, 40});
    const char* aar[] = {"Txt_AAR_MsnTyp", "Txt_AAR_MsnRes", "Txt_AAR_USLosses", "Txt_AAR_VCLosses",
                         "Txt_AAR_ObjStatus"};
    float y = 120, ny = 100;
    for (const char* name : aar) {
        b.Adapt(b.Text(name, o, "", Layout{60, y, 880, 56, TopLeft, 28}), Layout{60, ny - 10, 880, 70, TopLeft, 28},
                Layout{24, ny, 640, 70, TopLeft, 28});
        y += 70;
        ny += 80;
    }
    // Up to two lines under the objective.
    b.Adapt(b.Text("Txt_AAR_Luck", o, "", Layout{60, y, 880, 90, TopLeft, 28}), Layout{60, ny - 10, 880, 90, TopLeft, 28},
            Layout{24, ny, 640, 110, TopLeft, 28});
    SceneRef back = b.Btn("Btn_AAR_Close", o, "Continue", Layout{410, 580, 180, 56, TopLeft, 28});
    b.Adapt(back, Layout{410, 590, 180, 80, TopLeft, 28}, Layout{244, 620, 200, 80, TopLeft, 28});
    back->button->onClick = [&ui] { ui.ShowGameStartScreen(); };
    o->SetActive(false);

    ui.ReconScreen = b.Panel("ReconScreen", SceneRef(), Layout{0, 0, 1920, 1080, Centre});
    ui.ReconScreen->image->picture = "recon_view";
    ui.ReconScreen->SetActive(false);
}

void BuildGameInfoPanel(Builder& b, UIManagerCS& ui) {
    // On a narrow screen it shares the top edge with the map buttons, the lines beside the picture.
    SceneRef p = b.Panel("UIPnl_GameInfo", SceneRef(), Layout{20, 20, 620, 260, TopLeft});
    b.Adapt(p, Layout{12, 12, 540, 166, TopLeft}, Layout{16, 52, 512, 150, TopLeft});
    ui.MsnIcon = b.Node("Img_Mission", p, Layout{10, 10, 110, 110, TopLeft});
    b.Adapt(ui.MsnIcon, Layout{10, 10, 76, 76, TopLeft}, Layout{12, 12, 88, 88, TopLeft});
    ui.MsnIcon->image = std::make_unique<Image>();
    ui.MsnIcons = {"msn_default", "msn_huey", "msn_tunnel"};
    ui.MsnIcon->image->picture = ui.MsnIcons[0];
    const char* lines[] = {"Txt_Cmnd", "Txt_Turn", "Txt_Score", "Txt_FireSupport"};
    float y = 130, sy = 6, ny = 4;
    for (const char* name : lines) {
        b.Adapt(b.Text(name, p, "", Layout{20, y, 580, 30, TopLeft, 22}), Layout{96, sy, 436, 36, TopLeft, 24},
                Layout{112, ny, 392, 34, TopLeft, 24});
        y += 30;
        sy += 38;
        ny += 35;
    }
    ui.UIPnls.push_back(p);
}

void BuildUnitPanel(Builder& b, GameManagerCS& gm, UIManagerCS& ui) {
    // On a narrower screen the command row takes the bottom edge and the unit panel stands above it.
    SceneRef p = b.Panel("UIPnl_Unit", SceneRef(), Layout{20, 20, 620, 300, BottomLeft});
    // On a short screen it keeps to the bottom-left corner, its lines as on a narrow one.
    b.Adapt(p, Layout{12, 12, 688, 230, BottomLeft}, Layout{16, 332, 688, 216, BottomLeft});
    // The ammunition line is our own, below the others.
    const char* lines[] = {"Txt_UnitNam", "Txt_UnitCls", "Txt_UnitSts", "Txt_UnitAtk", "Txt_Xtra", "Txt_Ammo"};
    // Upright, where the map needs the height, the lines stand closer.
    float y = 16, sy = 4, ny = 4;
    for (const char* name : lines) {
        b.Adapt(b.Text(name, p, "", Layout{150, y, 460, 30, TopLeft, 22}), Layout{112, sy, 564, 26, TopLeft, 24},
                Layout{112, ny, 564, 26, TopLeft, 24});
        y += 32;
        sy += 27;
        ny += 26;
    }
    ui.UnitImg = b.Node("Img_Unit", p, Layout{20, 20, 110, 110, TopLeft});
    b.Adapt(ui.UnitImg, Layout{12, 12, 88, 88, TopLeft}, Layout{12, 12, 88, 88, TopLeft});
    ui.UnitImg->image = std::make_unique<Image>();
    ui.UIUnits = gm.ForceTextures;  // the counters' faces, in weapon order
    ui.LdrIcons.clear();
    const char* icons[][2] = {{"Img_Leader", "icon_leader"}, {"Img_Radio", "icon_radio"}};
    float ix = 20, nx = 12;
    for (auto& icon : icons) {
        SceneRef i = b.Node(icon[0], p, Layout{ix, 140, 50, 50, TopLeft});
        b.Adapt(i, Layout{nx, 108, 40, 40, TopLeft}, Layout{nx, 108, 40, 40, TopLeft});
        i->image = std::make_unique<Image>();
        i->image->picture = icon[1];
        i->image->shown = false;
        ui.LdrIcons.push_back(i);
        ix += 60;
        nx += 48;
    }
    const Layout ipInfo{12, 168, 664, 26, TopLeft, 24}, mapInfo{12, 196, 664, 26, TopLeft, 24};
    b.Adapt(b.Text("Txt_IPInfo", p, "", Layout{20, 214, 590, 30, TopLeft, 20}), ipInfo, Layout{12, 160, 664, 26, TopLeft, 24});
    b.Adapt(b.Text("Txt_MapInfo", p, "", Layout{20, 254, 590, 30, TopLeft, 20}), mapInfo, Layout{12, 186, 664, 26, TopLeft, 24});
    ui.UIPnls.push_back(p);
}

void BuildCommandPanel(Builder& b, UIManagerCS& ui) {
    SceneRef p = b.Panel("UIPnl_Commands", SceneRef(), Layout{660, 20, 1240, 110, BottomLeft});
    // Four across on a narrow screen, above the report line, the stepping buttons beside them; on a
    // short screen a column two wide down the right edge, below the map buttons.
    b.Adapt(p, Layout{12, 12, 298, 498, BottomRight}, Layout{16, 70, 538, 256, BottomLeft});
    // In the order the unit panel's button table gives them; off until a unit is selected.
    const char* cmds[][2] = {
        {"Btn_Attack", "Attack"},     {"Btn_Rally", "Rally"},     {"Btn_Grenade", "Grenade"},
        {"Btn_Reload", "Reload"},     {"Btn_Entrench", "Entrench"}, {"Btn_Capture", "Capture"},
        {"Btn_Mine", "Claymore"},     {"Btn_Recon", "Recon"},     {"Btn_FireSupport", "Fire Support"},
        {"Btn_Exfil", "Exfiltrate"},  {"Btn_EndTurn", "End Turn"},
    };
    void (UIManagerCS::*handlers[])() = {
        &UIManagerCS::AtkUnitClick,    &UIManagerCS::RallyUnitClick,        &UIManagerCS::TossGrenadeClick,
        &UIManagerCS::ReLoadUnitClick, &UIManagerCS::EntrenchUnitClick,     &UIManagerCS::CaptureObjectiveClick,
        &UIManagerCS::PlaceMineClick,  &UIManagerCS::SpotUnitClick,         &UIManagerCS::FireSupportClick,
        &UIManagerCS::ExfiltrateClick, &UIManagerCS::AskEndTurn,
    };
    ui.CmdButtons.clear();
    float x = 10;
    for (size_t i = 0; i < sizeof(cmds) / sizeof(cmds[0]); ++i) {
        SceneRef btn = b.Btn(cmds[i][0], p, cmds[i][1], Layout{x, 10, 100, 90, TopLeft, 18}, false);
        b.Adapt(btn, Layout{6 + 146.0f * (i % 2), 6 + 82.0f * (i / 2), 140, 76, TopLeft, 24},
                Layout{8 + 132.0f * (i % 4), 4 + 84.0f * (i / 4), 126, 80, TopLeft, 24});
        auto handler = handlers[i];
        Builder::OnClick(btn, [&ui, handler] { (ui.*handler)(); });
        ui.CmdButtons.push_back(btn);
        x += 112;
    }
    ui.UIPnls.push_back(p);

    SceneRef step = b.Panel("UIPnl_Stepping", SceneRef(), Layout{20, 340, 300, 80, BottomLeft});
    b.Adapt(step, Layout{322, 12, 160, 164, BottomRight}, Layout{16, 70, 142, 256, BottomRight});
    SceneRef next = b.Btn("Btn_NextUnit", step, "Next Unit", Layout{10, 10, 135, 60, TopLeft, 20});
    b.Adapt(next, Layout{6, 6, 148, 74, TopLeft, 24}, Layout{8, 4, 126, 80, TopLeft, 24});
    next->button->onClick = [&ui] { ui.Input({InputKind::NextUnit}); };
    SceneRef assist = b.Btn("Btn_Assist", step, "Assist", Layout{155, 10, 135, 60, TopLeft, 20});
    b.Adapt(assist, Layout{6, 84, 148, 74, TopLeft, 24}, Layout{8, 88, 126, 80, TopLeft, 24});
    // One press starts assist or, while it runs, stops it: either is a player input.
    assist->button->onClick = [&ui] {
        ui.Input({GameManagerCS::GameStats.AssistOn ? InputKind::StopAssist : InputKind::Assist});
    };
    assist->AddComponent<AssistButton>(assist);
    ui.UIPnls.push_back(step);
    // Below them on an upright screen, the button that folds the unit panel and the commands away;
    // it stays where it is when they are gone.
    const Layout foldAt{8, 172, 126, 80, TopLeft, 24};
    SceneRef foldBtn = b.Btn("Btn_Fold", step, "Hide panels", foldAt);
    b.Adapt(foldBtn, foldAt, foldAt);
    foldBtn->button->tooltip = "Fold the unit panel and the commands away, or bring them back";
    auto& fold = step->AddComponent<PanelFold>(b.pf.input);
    fold.button = foldBtn;
    fold.shownWith = step;
    fold.folding = {b.s.Find("UIPnl_Unit")->Ref(), p};
    foldBtn->button->onClick = [&fold] { fold.Toggle(); };
}

void BuildMapPanel(Builder& b, UIManagerCS& ui) {
    SceneRef p = b.Panel("UIPnl_Map", SceneRef(), Layout{20, 20, 420, 80, TopRight});
    b.Adapt(p, Layout{12, 12, 170, 170, TopRight}, Layout{16, 52, 168, 172, TopRight});
    SceneRef settings = b.Btn("Btn_Settings", p, "Settings", Layout{10, 10, 190, 60, TopLeft, 20});
    b.Adapt(settings, Layout{8, 8, 154, 74, TopLeft, 24}, Layout{8, 4, 152, 80, TopLeft, 24});
    Builder::OnClick(settings, [&ui] { ui.ShowSettings(); });
    SceneRef centre = b.Btn("Btn_CenterMap", p, "Centre", Layout{220, 10, 190, 60, TopLeft, 20});
    b.Adapt(centre, Layout{8, 88, 154, 74, TopLeft, 24}, Layout{8, 88, 152, 80, TopLeft, 24});
    Builder::OnClick(centre, [&ui] { ui.CenterMap(); });
    ui.UIPnls.push_back(p);
}

void BuildAlwaysShown(Builder& b, UIManagerCS& ui) {
    // The mission line serves both the start screen and the battle, so it lives outside both.
    // It sits between the game panel and the map buttons, or below the map buttons when the screen
    // is narrower.
    // On a short screen it and the report line share the top edge between the game panel and the
    // map buttons.
    b.Adapt(b.Text("Txt_BtlNam", SceneRef(), "", Layout{0, -500, 600, 40, Centre, 30}),
            Layout{564, 12, 522, 40, TopLeft, 26}, Layout{16, 8, 688, 40, TopLeft, 28});
    // The last report line: above the command row, clear of the unit panel and the start screen;
    // on a short screen below the mission line, with room for three lines; on a narrow screen the
    // bottom edge, so the start screen has the height above it.
    ui.ReportObj = b.Text("Txt_Report", SceneRef(), "", Layout{660, 140, 1240, 40, BottomLeft, 26});
    b.Adapt(ui.ReportObj, Layout{564, 56, 522, 106, TopLeft, 24}, Layout{16, 10, 688, 56, BottomLeft, 24});
    // The turn banner shows only while it fades, with room for a second line when the turn ended
    // because the points ran out.
    ui.TurnFader = b.Text("TurnFader", SceneRef(), "", Layout{0, -200, 1000, 170, Centre, 64});
    b.Adapt(ui.TurnFader, Layout{0, -110, 1000, 170, Centre, 56}, Layout{0, -200, 688, 240, Centre, 56});
    ui.TurnFader->AddComponent<FadeIt>(b.pf);
    ui.TurnFader->SetActive(false);
}

}  // namespace

void BuildInterfaceScene(Platform& pf, GameManagerCS& gm, UIManagerCS& ui) {
    SceneRef layouts = pf.Scn().Create("ScreenLayouts");
    Builder b{pf, pf.Scn(), layouts->AddComponent<ui::AdaptiveLayouts>(pf.input)};
    ui.UIPnls.clear();
    BuildAlwaysShown(b, ui);
    BuildGameInfoPanel(b, ui);
    BuildUnitPanel(b, gm, ui);
    BuildCommandPanel(b, ui);
    BuildMapPanel(b, ui);
    BuildStartScreen(b, ui);
    BuildSideScreens(b, ui);
    BuildConfirmBox(b, ui);
    ui.sndEffects.clear();
    for (int clip = 0; clip < 15; ++clip) ui.sndEffects.push_back(clip);
    ui.AmbientClip = 15;
}

}  // namespace tf::content
