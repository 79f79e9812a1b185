#pragma once
// The game controller: owns the battle state collections, starts battles and turns, runs the pulse
// sequence, builds the map records and markers, raises the forces and draws the unit figures.
// Its operations are defined in the folder of their subsystem (core/, map/, missions/, interface/).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/battle_view.h"
#include "core/records.h"
#include "platform/platform.h"

namespace tf {

class ActionManagerCS;
class AIManagerCS;
class UIManagerCS;
class IOManagerCS;

class GameManagerCS : public Component {
public:
    explicit GameManagerCS(Platform& pf) : pf_(pf) {}

    // Class-wide battle state: one instance each for the whole run. A new battle clears and
    // refills them.
    static inline int maxRw = 18;
    static inline int maxCl = 32;
    static inline GameStatsClass GameStats;
    static inline std::vector<UnitType> Units;
    static inline std::vector<MapType> Map;
    static inline std::vector<WeaponsClass> Weapons;
    static inline std::array<std::array<int, 3>, 3> MapExitPoints{};
    // Puts every collection back to its first-use value (for a fresh host in the same process).
    static void ResetCollections();

    // Scene links and settings.
    SceneRef _AIManager, _UIManager, _ActManager, _IOManager;
    bool initCheckPoint = false;
    SceneRef HexGrid, MapObjects, MapJungle;
    SceneRef Hex;                       // hex cell template
    std::vector<SceneRef> Hexes;        // the 576 hex cells in cell order
    std::vector<std::string> ForceTextures;  // 11 unit faces in weapon order
    std::vector<std::string> BaseTextures;   // 3 base plates
    std::vector<SceneRef> UnitTemplates;     // [0] side 1, [1] side 2
    std::vector<SceneRef> MapItems;          // [0] tree
    SceneRef USForcesBox, NVAForcesBox;
    SceneRef TheTiger, TheRain;

    // Start-up and battle set-up (core/).
    void Start() override;
    void InitGame();
    void ReSetTurn();
    void ReStartGame();
    void ClearAllUnits();
    void ClearMapObjects(const std::string& prefix);

    // Turn and pulse sequence (core/).
    // Pulses handed out since start-up: the pulse routine counts one each time it resumes after its wait.
    int pulseCount = 0;
    // The clock when the latest pulse began.
    double pulseBegan = 0;
    // Told after a new turn's reset and when the battle is over (with its end code): the record.
    std::function<void()> onTurnBegan;
    std::function<void(int)> onBattleOver;
    // A pulse routine started by a player command is still waiting; the routine clears it on waking.
    bool plrPulsePending = false;
    // A new turn has begun and its first player pulse has yet to keep the battle in the resume slot.
    bool resumeDue = false;
    Routine RunNextPulse(float delay);
    void AI_Pulse();
    void PlrPulse(bool trnMsg);
    void AI_Assist();
    void AI_AssistStart();
    // The player takes the platoon back: a pulse already under way runs out, the next is the player's.
    void AI_AssistStop();
    void SelectFirstUnit(int sde);
    void SelectNextUnit();

    // Map cells and markers (map/).
    void InitMapCells();
    void AddMapJungle();
    SceneRef GetHexObject(const std::string& typ, int cell, int plcSde);
    void GenMap(int bseType);

    // Missions, squads and camps (missions/).
    void InitMission(int msnTyp);
    void PlaceObjective(const std::string& typ, int cell, int plcSde, int val, int capTyp, bool setVis, bool setVal);
    void CreateSquad(int side, const std::string& name, int cell, int sqdID, int sqdMx, int msnDx);
    int CreateUnit(int side, const std::string& wpnStr, const std::string& name, int cell, bool hq, int ID);
    void BuildUSFort(const std::string& name);
    void BuildVCFort(const std::string& name, int sqdID);

    // Unit display (interface/).
    void SetUnitDisplay(int udx);
    void TurnOffUnitOverlays(int udx);
    void SetUnitOverlay(int udx, const std::string& ovrLay);
    void SetGraphicsQuality();
    static SceneObject* GetChildObject(SceneObject* obj, const std::string& name);
    // The unit panel's weapon line: name, attack strength and range.
    static std::string GetFireStrength(int udx, int& fm, int& rng);

    // The map camera and a unit's figure (camera/).
    void MoveCameraToUnit(int udx);
    bool IsUnitOnScreen(int udx);

    // The other managers, found by tag at start-up.
    ActionManagerCS& Actions() const { return *actions_; }
    AIManagerCS& AI() const { return *ai_; }
    UIManagerCS& UI() const { return *ui_; }
    // What the map and mission steps show through; the interface unless a test sets its own.
    BattleView* View() const { return view_; }
    void SetView(BattleView* view) { view_ = view; }
    IOManagerCS& IO() const { return *io_; }
    Platform& Pf() const { return pf_; }
    // Finds the managers by tag; the start-up step does this first.
    void LinkManagers();

private:
    Platform& pf_;
    ActionManagerCS* actions_ = nullptr;
    AIManagerCS* ai_ = nullptr;
    UIManagerCS* ui_ = nullptr;
    BattleView* view_ = nullptr;
    IOManagerCS* io_ = nullptr;
};

}  // namespace tf
