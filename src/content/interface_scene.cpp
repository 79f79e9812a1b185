#include <functional>
#include <string>
#include <vector>

#include "ambient/text_fader.h"
#include "content/scene_builder.h"
#include "core/game_manager.h"
#include "interface/ui_manager.h"
#include "platform/ui/adaptive_layout.h"

// The interface widgets: screens, the battle panels, the named text lines, the command buttons and
// the set-up selectors. Positions are on a 1920 x 1080 reference canvas; elements that need to
// stand elsewhere when the screen has less room across carry a layout for each screen class.

namespace tf::content {

namespace {

enum Anchor { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3, Centre = 4 };

struct Builder {
    Platform& pf;
    Scene& s;
    ui::AdaptiveLayouts& adapt;

    // The element's layout on a screen of medium width and on a narrow one.
    const SceneRef& Adapt(const SceneRef& o, Layout medium, Layout narrow) {
        adapt.Add(o, ui::LayoutSet{*o->layout, medium, narrow});
        return o;
    }
    const SceneRef& Adapt(const SceneRef& o, Layout narrow) { return Adapt(o, *o->layout, narrow); }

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
    b.Adapt(ui.GameStart, Layout{0, -20, 1100, 780, Centre}, Layout{0, -100, 740, 960, Centre});
    const SceneRef& p = ui.GameStart;
    b.Adapt(b.Text("Txt_Title", p, "Tanglefire: VietNam", Layout{40, 30, 1020, 70, TopLeft, 48}),
            Layout{40, 30, 660, 70, TopLeft, 48});
    b.Adapt(b.Text("Txt_SitRep", p, "", Layout{40, 110, 1020, 90, TopLeft, 24}), Layout{40, 110, 660, 150, TopLeft, 24});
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
    // Each opens on the start-up default of what it sets.
    const Row rows[] = {
        {"Mission", "DD_Mission", &kMissions, 0, &UIManagerCS::MissionSelect},
        {"Jungle", "DD_Jungle", &kJungle, 1, &UIManagerCS::JungleDensity},
        {"US Troops", "DD_USTroopLvl", &kTroops, 0, &UIManagerCS::USTroopLevel},
        {"NVA-VC Troops", "DD_VCTroopLvl", &kTroops, 0, &UIManagerCS::VCTroopLevel},
        {"US Fire Support", "DD_USFireSupport", &kFireSupport, 2, &UIManagerCS::USFireSupport},
        {"NVA-VC Fire Support", "DD_VCFireSupport", &kFireSupport, 0, &UIManagerCS::VCFireSupport},
        {"NVA-VC Morale", "DD_VCMorale", &kMorale, 1, &UIManagerCS::VCMorale},
        {"Graphics", "DD_Quality", &kQuality, 1, &UIManagerCS::GraphicsQuality},
    };
    float y = 220, ny = 280;
    for (const Row& r : rows) {
        b.Adapt(b.Text(std::string("Lbl_") + r.name, p, r.label, Layout{60, y, 380, 50, TopLeft, 26}),
                Layout{40, ny, 300, 50, TopLeft, 26});
        SceneRef d = b.Selector(r.name, p, *r.options, r.value, Layout{460, y, 560, 50, TopLeft, 26},
                                Layout{360, ny, 340, 50, TopLeft, 26});
        auto handler = r.handler;
        Builder::Bind(d, [&ui, handler](int v) { (ui.*handler)(v); });
        y += 58;
        ny += 62;
    }
    // One row of buttons; two on a narrow screen.
    const float by = 700;
    auto button = [&](const char* name, const char* label, int i, bool open) {
        SceneRef btn = b.Btn(name, p, label, Layout{60 + 200.0f * i, by, 180, 56, TopLeft, 28}, open);
        b.Adapt(btn, Layout{40 + 230.0f * (i % 3), 790 + 70.0f * (i / 3), 200, 56, TopLeft, 28});
        return btn;
    };
    SceneRef start = button("Btn_Start", "Start", 0, true);
    start->button->onClick = [&ui] { ui.StartBattle(); };
    ui.LoadBtn = button("LoadBtn", "Load", 1, false);
    Builder::OnClick(ui.LoadBtn, [&ui] { ui.LoadCheckPoint(); });
    Builder::OnClick(button("Btn_About", "About", 2, true), [&ui] { ui.ShowAbout(); });
    Builder::OnClick(button("Btn_Help", "Help", 3, true), [&ui] { ui.OnLoadHelp(); });
    Builder::OnClick(button("Btn_Quit", "Quit", 4, true), [&ui] { ui.OnQuitGame(); });
}

void BuildSideScreens(Builder& b, UIManagerCS& ui) {
    ui.GameAbout = b.Panel("GameAbout", SceneRef(), Layout{0, 0, 900, 600, Centre});
    b.Adapt(ui.GameAbout, Layout{0, 0, 740, 700, Centre});
    b.Adapt(b.Text("Txt_About", ui.GameAbout, "Tanglefire: VietNam", Layout{40, 40, 820, 440, TopLeft, 26}),
            Layout{40, 40, 660, 540, TopLeft, 26});
    SceneRef closeAbout = b.Btn("Btn_CloseAbout", ui.GameAbout, "Close", Layout{360, 510, 180, 56, TopLeft, 28});
    b.Adapt(closeAbout, Layout{280, 610, 180, 56, TopLeft, 28});
    Builder::OnClick(closeAbout, [&ui] { ui.CloseAbout(); });
    ui.GameAbout->SetActive(false);

    ui.GameSettings = b.Panel("GameSettings", SceneRef(), Layout{0, 0, 700, 640, Centre});
    const SceneRef& g = ui.GameSettings;
    Builder::OnClick(b.Btn("Btn_Save", g, "Save", Layout{60, 40, 580, 60, TopLeft, 28}), [&ui] { ui.SaveCheckPoint(); });
    ui.PauseLoadBtn = b.Btn("PauseLoadBtn", g, "Load", Layout{60, 110, 580, 60, TopLeft, 28}, false);
    Builder::OnClick(ui.PauseLoadBtn, [&ui] { ui.LoadCheckPoint(); });
    Builder::OnClick(b.Btn("Btn_SettingsHelp", g, "Help", Layout{60, 180, 580, 60, TopLeft, 28}),
                     [&ui] { ui.OnLoadHelp(); });
    // Labelled from the stored setting once the game has read it.
    ui.SoundBtn = b.Btn("Btn_Sound", g, "Sound: On", Layout{60, 250, 580, 60, TopLeft, 28});
    Builder::OnClick(ui.SoundBtn, [&ui] { ui.ToggleSound(); });
    Builder::OnClick(b.Btn("Btn_SettingsQuit", g, "Quit", Layout{60, 320, 580, 60, TopLeft, 28}),
                     [&ui] { ui.OnQuitGame(); });
    Builder::OnClick(b.Btn("Btn_CloseSettings", g, "Resume", Layout{60, 400, 580, 60, TopLeft, 28}),
                     [&ui] { ui.CloseSettings(); });
    // The keys that no button names.
    b.Text("Txt_Keys", g,
           "Keys: arrows pan the map, + and - or PgUp and PgDn zoom, Home centres it. Enter ends the turn, "
           "N or Tab selects the next unit, U assists, S saves a screenshot, Esc resumes. Each command "
           "button shows its own key.",
           Layout{60, 490, 580, 130, TopLeft, 20});
    g->SetActive(false);

    ui.BattleOver = b.Panel("BattleOver", SceneRef(), Layout{0, 0, 1000, 620, Centre});
    b.Adapt(ui.BattleOver, Layout{0, 0, 740, 660, Centre});
    const SceneRef& o = ui.BattleOver;
    b.Adapt(b.Text("Txt_AAR_Title", o, "After Action Report", Layout{40, 30, 920, 60, TopLeft, 40}),
            Layout{40, 30, 660, 60, TopLeft, 40});
    const char* aar[] = {"Txt_AAR_MsnTyp", "Txt_AAR_MsnRes", "Txt_AAR_USLosses", "Txt_AAR_VCLosses",
                         "Txt_AAR_ObjStatus"};
    float y = 120, ny = 110;
    for (const char* name : aar) {
        b.Adapt(b.Text(name, o, "", Layout{60, y, 880, 56, TopLeft, 28}), Layout{40, ny, 660, 76, TopLeft, 28});
        y += 70;
        ny += 88;
    }
    SceneRef back = b.Btn("Btn_AAR_Close", o, "Continue", Layout{410, 520, 180, 56, TopLeft, 28});
    b.Adapt(back, Layout{280, 570, 180, 56, TopLeft, 28});
    back->button->onClick = [&ui] { ui.ShowGameStartScreen(); };
    o->SetActive(false);

    ui.ReconScreen = b.Panel("ReconScreen", SceneRef(), Layout{0, 0, 1920, 1080, Centre});
    ui.ReconScreen->image->picture = "recon_view";
    ui.ReconScreen->SetActive(false);
}

void BuildGameInfoPanel(Builder& b, UIManagerCS& ui) {
    SceneRef p = b.Panel("UIPnl_GameInfo", SceneRef(), Layout{20, 20, 620, 260, TopLeft});
    b.Adapt(p, Layout{20, 80, 620, 260, TopLeft});
    ui.MsnIcon = b.Node("Img_Mission", p, Layout{10, 10, 110, 110, TopLeft});
    ui.MsnIcon->image = std::make_unique<Image>();
    ui.MsnIcons = {"msn_default", "msn_huey", "msn_tunnel"};
    ui.MsnIcon->image->picture = ui.MsnIcons[0];
    const char* lines[] = {"Txt_Cmnd", "Txt_Turn", "Txt_Score", "Txt_FireSupport"};
    float y = 130;
    for (const char* name : lines) {
        b.Text(name, p, "", Layout{20, y, 580, 30, TopLeft, 22});
        y += 30;
    }
    ui.UIPnls.push_back(p);
}

void BuildUnitPanel(Builder& b, GameManagerCS& gm, UIManagerCS& ui) {
    // On a narrower screen the command row takes the bottom edge and the unit panel stands above it.
    SceneRef p = b.Panel("UIPnl_Unit", SceneRef(), Layout{20, 20, 620, 300, BottomLeft});
    b.Adapt(p, Layout{20, 150, 620, 300, BottomLeft}, Layout{20, 350, 620, 300, BottomLeft});
    const char* lines[] = {"Txt_UnitNam", "Txt_UnitCls", "Txt_UnitSts", "Txt_UnitAtk", "Txt_Xtra"};
    float y = 20;
    for (const char* name : lines) {
        b.Text(name, p, "", Layout{150, y, 460, 32, TopLeft, 22});
        y += 36;
    }
    ui.UnitImg = b.Node("Img_Unit", p, Layout{20, 20, 110, 110, TopLeft});
    ui.UnitImg->image = std::make_unique<Image>();
    ui.UIUnits = gm.ForceTextures;  // the counters' faces, in weapon order
    ui.LdrIcons.clear();
    const char* icons[][2] = {{"Img_Leader", "icon_leader"}, {"Img_Radio", "icon_radio"}};
    float ix = 20;
    for (auto& icon : icons) {
        SceneRef i = b.Node(icon[0], p, Layout{ix, 140, 50, 50, TopLeft});
        i->image = std::make_unique<Image>();
        i->image->picture = icon[1];
        i->image->shown = false;
        ui.LdrIcons.push_back(i);
        ix += 60;
    }
    b.Text("Txt_IPInfo", p, "", Layout{20, 210, 590, 32, TopLeft, 20});
    b.Text("Txt_MapInfo", p, "", Layout{20, 250, 590, 32, TopLeft, 20});
    ui.UIPnls.push_back(p);
}

void BuildCommandPanel(Builder& b, UIManagerCS& ui) {
    SceneRef p = b.Panel("UIPnl_Commands", SceneRef(), Layout{660, 20, 1240, 110, BottomLeft});
    b.Adapt(p, Layout{20, 20, 1240, 110, BottomLeft}, Layout{20, 20, 684, 210, BottomLeft});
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
        &UIManagerCS::ExfiltrateClick, &UIManagerCS::EndTurn,
    };
    ui.CmdButtons.clear();
    float x = 10;
    for (size_t i = 0; i < sizeof(cmds) / sizeof(cmds[0]); ++i) {
        SceneRef btn = b.Btn(cmds[i][0], p, cmds[i][1], Layout{x, 10, 100, 90, TopLeft, 18}, false);
        b.Adapt(btn, Layout{10 + 112.0f * (i % 6), 10 + 100.0f * (i / 6), 100, 90, TopLeft, 18});
        auto handler = handlers[i];
        Builder::OnClick(btn, [&ui, handler] { (ui.*handler)(); });
        ui.CmdButtons.push_back(btn);
        x += 112;
    }
    ui.UIPnls.push_back(p);

    SceneRef step = b.Panel("UIPnl_Stepping", SceneRef(), Layout{20, 340, 300, 80, BottomLeft});
    b.Adapt(step, Layout{20, 470, 300, 80, BottomLeft}, Layout{20, 670, 300, 80, BottomLeft});
    SceneRef next = b.Btn("Btn_NextUnit", step, "Next Unit", Layout{10, 10, 135, 60, TopLeft, 20});
    next->button->onClick = [&ui] { ui.Game().SelectNextUnit(); };
    SceneRef assist = b.Btn("Btn_Assist", step, "Assist", Layout{155, 10, 135, 60, TopLeft, 20});
    assist->button->onClick = [&ui] { ui.Game().AI_AssistStart(); };
    ui.UIPnls.push_back(step);
}

void BuildMapPanel(Builder& b, UIManagerCS& ui) {
    SceneRef p = b.Panel("UIPnl_Map", SceneRef(), Layout{20, 20, 420, 80, TopRight});
    b.Adapt(p, Layout{20, 360, 420, 80, TopLeft});
    Builder::OnClick(b.Btn("Btn_Settings", p, "Settings", Layout{10, 10, 190, 60, TopLeft, 20}),
                     [&ui] { ui.ShowSettings(); });
    Builder::OnClick(b.Btn("Btn_CenterMap", p, "Centre", Layout{220, 10, 190, 60, TopLeft, 20}),
                     [&ui] { ui.CenterMap(); });
    ui.UIPnls.push_back(p);
}

void BuildAlwaysShown(Builder& b, UIManagerCS& ui) {
    // The mission line serves both the start screen and the battle, so it lives outside both.
    // It sits between the game panel and the map buttons, or below the map buttons when the screen
    // is narrower.
    b.Adapt(b.Text("Txt_BtlNam", SceneRef(), "", Layout{0, -500, 600, 40, Centre, 30}),
            Layout{20, 120, 600, 40, TopRight, 30}, Layout{20, 20, 740, 40, TopLeft, 30});
    // The last report line: above the command row, clear of the unit panel and the start screen;
    // room for a second line where it is narrower.
    ui.ReportObj = b.Text("Txt_Report", SceneRef(), "", Layout{660, 140, 1240, 40, BottomLeft, 26});
    b.Adapt(ui.ReportObj, Layout{660, 150, 600, 70, BottomLeft, 26}, Layout{20, 250, 740, 80, BottomLeft, 26});
    // The turn banner shows only while it fades.
    ui.TurnFader = b.Text("TurnFader", SceneRef(), "", Layout{0, -200, 800, 90, Centre, 64});
    b.Adapt(ui.TurnFader, Layout{0, -200, 740, 90, Centre, 64});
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
    ui.sndEffects.clear();
    for (int clip = 0; clip < 15; ++clip) ui.sndEffects.push_back(clip);
    ui.AmbientClip = 15;
}

}  // namespace tf::content
