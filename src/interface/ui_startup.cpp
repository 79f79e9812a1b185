/*
 * Binds the battle screen's text lines to scene objects by name, shows the mission text, and
 * handles the per-frame keys and report check. Awake fills the references that the unit panel
 * later writes through, so it has to run before a unit is shown. A screenshot asked for in Update
 * is answered later through ScreenshotKept, which turns the outcome into a report.
 */
#include "core/game_manager.h"
#include "interface/ui_manager.h"

namespace tf {

namespace {
constexpr int kScreenshotKey = 83;  // S
constexpr int kScreenshotScale = 2;

// A name the scene does not hold gives an empty SceneRef, so code using these references tests
// them before writing.
SceneRef ByName(Scene& s, const char* name) {
    SceneObject* obj = s.Find(name);
    return obj ? obj->Ref() : SceneRef();
}
}  // namespace

void UIManagerCS::Awake() {
    Scene& s = pf_.Scn();
    if (GameStart) GameStart->SetActive(true);
    UPnl_Nam = ByName(s, "Txt_UnitNam");
    UPnl_Cls = ByName(s, "Txt_UnitCls");
    UPnl_Sts = ByName(s, "Txt_UnitSts");
    UPnl_Atk = ByName(s, "Txt_UnitAtk");
    UPnl_Xtra = ByName(s, "Txt_Xtra");
    UPnl_Ammo = ByName(s, "Txt_Ammo");
    GPnl_Msn = ByName(s, "Txt_BtlNam");
    GPnl_Cmnd = ByName(s, "Txt_Cmnd");
    GPnl_Turn = ByName(s, "Txt_Turn");
    GPnl_Score = ByName(s, "Txt_Score");
    GPnl_FirePts = ByName(s, "Txt_FireSupport");
    SPnl_MsnSitRep = ByName(s, "Txt_SitRep");
    // The game controller starts first and already talks to this component.
    LinkManagers();
}

void UIManagerCS::Start() {
    LinkManagers();
    SetMissionText(GameManagerCS::GameStats.MissionType);
    SetUIPnlStatus(false);
    SetShortcutTooltips();
}

void UIManagerCS::Update(float dt) {
    // Said once the file is whole: the platform answers through ScreenshotKept.
    if (pf_.input && pf_.app && pf_.input->KeyPressed(kScreenshotKey)) pf_.app->Screenshot("nam.png", kScreenshotScale);
    HandleShortcuts();
    CheckReport();
}

void UIManagerCS::ScreenshotKept(const std::string& file, const std::string& why) {
    ReportAtOnce(why.empty() ? "Screenshot saved to " + file : "Screenshot could not be saved to " + file + ": " + why);
}

}  // namespace tf
