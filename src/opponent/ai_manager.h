#pragma once
// The computer opponent: plays side 2 one pulse at a time, shares its availability tests and
// movement search with the interface, plays side 1 in assist mode, answers force-wide queries.

#include <string>
#include <vector>

#include "core/battle_view.h"
#include "core/records.h"
#include "platform/platform.h"

namespace tf {

class GameManagerCS;
class ActionManagerCS;

class AIManagerCS : public Component {
public:
    explicit AIManagerCS(Platform& pf) : pf_(pf) {}
    void Start() override;

    SceneRef _GmManager, _UIManager, _ActManager;

    // One pulse of a side: an action and its code ("X": nothing left to do this turn).
    std::string AI_UnitActions(int sde, bool all);
    int AI_AssistActions(int sde, bool all, std::string& actTkn);

    // Force posture of one computer pulse, and the order in which its units are tried.
    std::string AI_GetPosture();
    void AI_SetUnitOrder(std::vector<int>& untLst, const std::string& mde);

    // Action steps: 1 when the action was handed to the rules engine, 0 otherwise.
    int AI_Capture(int udx);
    int AI_Exfil(int udx);
    int AI_FireSupport(int udx);
    int AI_Grenade(int udx);
    int AI_Rally(int udx);
    int AI_PlcMine(int udx);
    int AI_Attack(int udx);
    int AI_ReLoad(int udx);

    // Target choices: the fire-support target of a computer HQ, a unit's remembered target.
    int GetFireSupportTarget(int udx);
    int FindTarget(int udx, bool allowAlt);

    // Action availability: each test sets the unit's flag when the action is open.
    void GetUnitActions(int trp);
    bool CanMove(int udx);
    bool CanCaptureObjective(int udx);
    bool CanRecon(int udx);
    bool CanAttack(int udx, int trgHx);
    bool CanRally(int udx);
    bool CanEntrench(int udx);
    bool CanReLoad(int udx);
    bool CanCallFireSupport(int udx, bool chkTrg);
    bool CanTossGrenade(int udx, bool chkTrg);
    bool CanPlaceMine(int udx);
    int CanExfil(int udx);
    bool CanUnitAtkHex(int udx, int hex);
    int CanBlowMine(int udx);
    bool IsUnitActionable(int udx);
    int GetActionableUnits(int sde, std::vector<int>& untLst);

    // Movement planning.
    int GetAllMoves(int trp, int rngLimit, int buildOverlay);
    int AI_Move(int udx, const std::string& mde);
    int AI_MveToGoal(int udx, int ghx, const std::string& mde);
    int GetAdvGoalHex(int udx, int& advDst);
    int GetClosestEscHex(int udx, int& escDst);
    int GetClosestTrenchIP(int udx, bool opn, int& eDst);

    // Force and target queries.
    int GetActiveUnits(int sde, std::vector<int>& untLst, bool canAct);
    int GetLossInfo(int sde, int& totMen, int& menLst, int& actMen);
    int GetClosestEnemyToForce(int sde, int& eDst, bool& visible);
    bool AI_InRetreat(int sde, int& enemyDst);
    int GetEnemySide(int udx);
    bool IsDecoy(int udx);
    int GetBestUnitForAction(int udx, const std::string& action);
    int GetClosestEnemy(int udx, int& eDst);
    int GetClosestVisibleEnemy(int udx, int& eDst);
    int GetClosestEnemyToHex(int uhx, int sde, int& eDst);
    int GetClosestFriendlyToHex(int thx, int sde, int& fDst);
    int GetClosestUnitToHex(int thx, int sde, int& clsDst);
    int GetClosestUnit(int udx, const std::vector<int>& untLst);

    GameManagerCS& Game() const { return *gm_; }
    ActionManagerCS& Actions() const { return *actions_; }
    BattleView& UI() const { return *ui_; }
    // Tests put a view of their own in the interface's place.
    void SetView(BattleView* view) { ui_ = view; }
    Platform& Pf() const { return pf_; }
    void LinkManagers();

private:
    Platform& pf_;
    GameManagerCS* gm_ = nullptr;
    ActionManagerCS* actions_ = nullptr;
    BattleView* ui_ = nullptr;
};

}  // namespace tf
