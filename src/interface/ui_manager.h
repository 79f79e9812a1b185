#pragma once
// The battle interface: markers and selection, the unit panel and command buttons, the report log
// and game information, the screens, hex and unit sighting display, effects and sound.

#include <functional>
#include <string>
#include <vector>

#include "core/battle_view.h"
#include "core/records.h"
#include "interface/battle_recorder.h"
#include "interface/player_input.h"
#include "platform/platform.h"

namespace tf {

class GameManagerCS;
class ActionManagerCS;
class AIManagerCS;
class IOManagerCS;
class SavesScreen;
class DifficultyChoice;

class UIManagerCS : public Component, public BattleView {
public:
    explicit UIManagerCS(Platform& pf) : pf_(pf) {}

    // Scene links.
    SceneRef _GmManager, _UIManager, _AIManager, _ActManager, _IOManager;
    SceneRef HotHex, ActHex, TrgHex;      // the three hex markers
    std::vector<SceneRef> HexMrkrs;       // marker templates; [0] move overlay
    SceneRef MoveOverlay;
    SceneRef MapObjBox;
    std::vector<SceneRef> Effects;        // 7 effect templates
    std::vector<int> sndEffects;          // 15 clip ids
    SceneRef mnCam;
    SceneRef GameStart, BattleOver, GameAbout, GameSettings, ReconScreen, AARScreen;
    std::vector<SceneRef> UIPnls;         // 5 battle panels
    SceneRef LoadBtn, PauseLoadBtn;
    std::vector<SceneRef> CmdButtons;     // the 11 command buttons in table order
    SceneRef ReportObj;                   // the report line
    // Game information and mission description (found by name when the component wakes).
    SceneRef GPnl_Msn, GPnl_Cmnd, GPnl_Turn, GPnl_Score, GPnl_FirePts, SPnl_MsnSitRep;
    // Unit panel lines (found by name when the component wakes).
    SceneRef UPnl_Nam, UPnl_Cls, UPnl_Sts, UPnl_Atk, UPnl_Xtra;
    SceneRef UPnl_Ammo;                   // our own line below them
    SceneRef UnitImg;                     // the unit picture
    int PanelUnit = -1;                   // whose lines the unit panel shows, -1 none
    int PressedHex = -1;                  // the hex the player pressed last, -1 none
    std::vector<std::string> UIUnits;     // unit pictures by weapon index; [1] also an unknown enemy
    std::vector<SceneRef> LdrIcons;       // [0] leader, [1] radio
    int AmbientClip = 15;                 // the looping jungle sound
    SceneRef TurnFader;
    std::vector<std::string> MsnIcons;    // 3 mission pictures
    SceneRef MsnIcon;                     // where the mission picture is shown
    // Where the manual is looked up: empty for the one shipped with the game, or a site whose
    // docs folder holds it; a setting.
    std::string ManualHost;

    void Awake() override;
    // Keyboard shortcuts for the command, stepping, assist and settings buttons.
    void HandleShortcuts();
    void SetShortcutTooltips();
    void Start() override;
    void Update(float dt) override;

    // Every text handed to AddToReport, in order (the log itself shows only the latest).
    const std::vector<std::string>& ReportHistory() const { return reportHistory_; }

    // Hex markers and selection. SetHotHex and SetActionHex keep the battle's marks through the
    // battle's own steps, which then have the two Show operations draw them.
    void SetHotHex(int cell);
    void SetActionHex(int udx, int cell);
    void ShowHotHex(int cell) override;
    void ShowActionHex(int cell) override;
    void SetTrgHex(int cell) override;
    bool SelectUnit(int udx) override;
    void BuildMoveOverlay();
    void ZapMoveOverlay() override;
    // Clears the movement search's marks and the overlay; the battle does the same through its view.
    void ZapMoveGrid();
    void SetUIActions(int udx);

    // Unit panel and commands.
    void ShowUnitInfo(int udx);
    void SetActionButtons(int udx);
    void KillButtons();
    // The command buttons' handlers; each acts only while the player may give a command.
    void AtkUnitClick();
    void RallyUnitClick();
    void TossGrenadeClick();
    void ReLoadUnitClick();
    void EntrenchUnitClick();
    void CaptureObjectiveClick();
    void PlaceMineClick();
    void SpotUnitClick();
    void FireSupportClick();
    void ExfiltrateClick();
    void EndTurn();
    // Every player input that can change the battle enters here (the handlers above too). The
    // watch (the battle record) sees each one, with the unit selected then, before it acts; a
    // resting pointer's aim only when it changed the fire list.
    void Input(PlayerInput in);
    std::function<void(const PlayerInput&)> inputWatch;
    // What the input does, unwatched: a record played again comes in here.
    void Apply(const PlayerInput& in);
    // The record of the battle being played.
    BattleRecorder recorder{*this};
    // False while a record plays back: playback never writes career figures.
    bool keepsCareer = true;
    // Gives the battle starting now an identity of its own, kept with its checkpoints.
    void NameBattle(uint64_t seed);
    // Counts the battle in the career, once whatever loads came between.
    void KeepCareer(bool abandoned);
    // A hex pressed on the map; the second press on a marked reachable hex moves the selected unit.
    void PressHex(int cell);
    void MoveHotUnit(int cell);
    // Stops a running assist: the pulse under way plays out and the next is the player's.
    void StopAssist();
    // Marks End Turn while the battle is under way with no unit of the platoon left on the map, and
    // says whether it is marked.
    bool KeepEndTurnMark();
    // The player may command: the battle is the player's, and no pulse a command started still waits.
    bool IsCmndOpen() const;
    // Starts the pulse routine for a player command; commands are refused until it has waited.
    void PlrCmndPulse(float delay);

    // Report log and game information.
    void AddToReport(const std::string& text, bool add) override;
    // A line that answers the player's own key, shown at once ahead of the battle's waiting lines.
    void ReportAtOnce(const std::string& text);
    // What became of a screenshot asked for: `why` it failed, or empty once the file is whole.
    void ScreenshotKept(const std::string& file, const std::string& why);
    void CheckReport();
    // The battle's report history (GameStats.RptTxt): lines flagged add and the turn lines go there
    // as they happen; KeepLine adds a line of the log's own.
    void KeepLine(const std::string& line);
    // The chances the preview shows now for the platoon's next shot; kept after the shot's line.
    void SetOddsShown(const std::string& odds) { oddsShown_ = odds; }
    // A loaded battle's history: into the log at once, its latest line on the report line.
    void RestoreReport();
    // Changes whenever the history is replaced, by a new battle or a loaded one.
    int ReportEpoch() const { return reportEpoch_; }
    void TurnMessage(bool rptMsg);
    // The pulse routine found side 1's pool empty. When the points ran out by themselves, not by
    // End Turn, the banner says so: at once, or on the next turn's banner when the turn ends now.
    void PlayerOutOfPoints(bool turnEndsNow);
    void IntroReport();
    void DisplayGameInfo() override;
    void SetMissionText(int mdx);
    void SetAITurn(bool status);

    // Screens.
    void SetUIPnlStatus(bool state);
    void ShowGameStartScreen();
    // Load and Continue as the stores hold them now, another copy's saves included.
    void OfferStoredBattles();
    void StartBattle();
    void EndBattle();
    void ShowAbout();
    void CloseAbout();
    void ShowSettings();
    void CloseSettings();
    void ToggleRecon(bool status) override;
    void OnQuitGame();
    void OnLoadHelp();

    // Questions before a step the player may regret. While one is open the battle is paused; the
    // answer puts back the status it found and only then takes the step.
    SceneRef ConfirmBox;
    // Quit during a battle asks once; elsewhere it quits.
    void AskQuit();
    // A question over everything; onYes runs only on Yes. `onNo`, where given, is the step Cancel
    // takes; the labels name the two answers.
    void Ask(const std::string& question, std::function<void()> onYes, bool mayStopAsking,
             std::function<void()> onNo = nullptr, const char* yesLabel = "Yes", const char* noLabel = "Cancel");
    // The Saves screen (null before the scene is built).
    SavesScreen* SavesPanel = nullptr;
    void ShowSaves();
    // The save under the key into play in place of whatever runs; false, with `why`, when refused.
    bool LoadSaved(const std::string& key, std::string& why);
    // A file brought in from outside (dropped on the window or page, opened, picked).
    void ImportFile(const std::string& fileName, const std::string& bytes);
    void NoteSaves(const std::string& line);
    // End Turn asks while points are left and a unit could still act, unless told not to ask again.
    void AskEndTurn();
    void ConfirmYes();
    void ConfirmNo();
    // Yes, and the question is not asked again (stored).
    void ConfirmNeverAsk();
    // Another copy of the game runs on the same store: open this one too, or quit.
    void AskOpenAnyway();
    bool IsAsking() const;

    // The start screen's selectors: each stores the chosen index.
    void MissionSelect(int index);
    void JungleDensity(int index);
    void USTroopLevel(int index);
    void VCTroopLevel(int index);
    void USFireSupport(int index);
    void VCFireSupport(int index);
    void VCMorale(int index);
    // The named difficulty, which sets the troop, fire-support and morale selectors; null in a scene
    // without it.
    DifficultyChoice* Difficulty = nullptr;
    void DifficultySelect(int index);
    void GraphicsQuality(int index);
    // The settings panel's save and the load buttons; a refused load leaves every screen as it was.
    void SaveCheckPoint();
    void LoadCheckPoint();
    // The start screen's Continue: the battle of the resume slot, open only while it holds one.
    SceneRef ContinueBtn;
    void ContinueBattle();
    // "Carry on Search and Destroy at turn 7 of 20": Continue's tooltip.
    static std::string ResumedBattleText(const PrefStore& slot);

    // Hex and unit display. The two sighted operations write the battle's flags as the battle's
    // own do; the Show operations only draw what the flags say.
    void SetHexSightedStatus(int hex, bool status);
    void SetUnitSightedStatus(int udx, bool status);
    void ShowUnitSighted(int udx, bool status) override;
    void ShowHexSeen(int hex) override;
    void SetUnitDisplay(int udx) override;
    const std::vector<SceneRef>& MarkerTemplates() const override { return HexMrkrs; }
    void SetQualityUI();
    // The settings panel's sound switch: flips and stores the setting, then applies it.
    SceneRef SoundBtn;
    void ToggleSound();
    // Mutes or unmutes the platform's sound and labels the switch to match the stored setting.
    void SetSoundUI();

    // Effects and sound.
    void ActivateEffect(int udx, int cell, int effect);
    void ActivateEffect(int udx, int cell, Effect effect) override { ActivateEffect(udx, cell, static_cast<int>(effect)); }
    Routine StopEffect(SceneRef effect, float delay);
    Routine FireSupportExplosion(int cell);
    void AudioEffect(const std::string& sndEffect) override;
    void AmbientSound(bool status);
    void MveSndOver();
    // One clip of sndEffects at a volume; an index the scene lacks plays nothing.
    void PlayClip(int idx, float volume);
    void CenterMap();
    // The map's scroll and zoom buttons hold their direction here while pressed ("X": none held).
    std::string _scrollDir = "X";
    std::string _zoomDir = "X";
    bool IsMapMoving() const;
    void SetScrollLeft();
    void SetScrollRight();
    void SetScrollUp();
    void SetScrollDn();
    void XScroll();
    void SetZoomIn();
    void SetZoomOut();
    void SetZoomOff();
    // What the held buttons would do to the view; the map does not move by them.
    void ScrollMap();
    void ZoomIn();
    void ZoomOut();
    void ZoomMap();
    void ZoomMap(float zmAmnt, float delay);
    // Unit stepping brings an off-screen unit into view through the map camera.
    void BringUnitIntoView(int udx);

    GameManagerCS& Game() const { return *gm_; }
    ActionManagerCS& Actions() const { return *actions_; }
    AIManagerCS& AI() const { return *ai_; }
    IOManagerCS& IO() const { return *io_; }
    Platform& Pf() const { return pf_; }
    void LinkManagers();

private:
    void DoAttack();
    void DoRally();
    void DoGrenade();
    void DoReload();
    void DoEntrench();
    void DoCapture();
    void DoMine();
    void DoRecon();
    void DoFireSupport();
    void DoExfiltrate();
    void DoEndTurn();
    void ResumeLoadedBattle();
    void Answer(bool yes);

    // One of the five set by the difficulty changed: a hand change unless the mission moved it.
    void SetterChanged();

    bool missionMoving_ = false;
    bool endTurnPressed_ = false;
    bool outOfPointsNoted_ = false;
    bool outOfPointsOnBanner_ = false;
    std::function<void()> onYes_, onNo_;
    std::string statusBeforeAsk_;

    Platform& pf_;
    GameManagerCS* gm_ = nullptr;
    ActionManagerCS* actions_ = nullptr;
    AIManagerCS* ai_ = nullptr;
    IOManagerCS* io_ = nullptr;
    std::vector<std::string> reportHistory_;
    std::string oddsShown_;
    int reportEpoch_ = 0;
};

}  // namespace tf
