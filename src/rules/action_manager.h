#pragma once
// The rules engine: every unit action, its price and resolution, command status, sighting and the
// end-of-battle test.

#include <string>

#include "core/battle_view.h"
#include "core/records.h"
#include "platform/platform.h"
#include "rules/sight_memo.h"

namespace tf {

class GameManagerCS;
class AIManagerCS;

class ActionManagerCS : public Component {
public:
    explicit ActionManagerCS(Platform& pf) : pf_(pf) {}
    void Start() override;

    SceneRef _UIManager, _AIManager, _GmManager;

    // Command points and chain of command.
    bool CheckActionCost(int udx, const std::string& act, bool apply);
    // What the action would cost the unit now, one point more out of command; -1 for no unit.
    static int ActionPrice(int udx, const std::string& act);
    void SetCmndPts();
    void SetCmndPtsForTurn();
    int GetUnitHQ(int udx);
    void SetCmndStatus();
    int ReplaceLeader(int udx);
    int GetFactionHQ(int sde);

    // Sighting and recon.
    void SetSighting(bool init, bool force);
    int GetBestReconHex(int udx);
    Routine ReconArea(int udx);
    // The fallback SetSighting takes on a grid other than 18 x 32, which its memo does not fit:
    // every line walked afresh. On the battle grid SetSighting must agree with it.
    void SetSightingAnyGrid(bool init, bool force);

    // Movement.
    void MoveUnitToHex(int udx, int hex);

    // Actions a unit takes on itself.
    void RallyUnit(int udx);
    void EntrenchUnit(int udx);
    void ReLoadUnit(int udx);

    // Mines.
    void PlaceMineInHex(const std::string& typ, int cell);
    void AssignMines(int side);

    // Grenades, laid mines and fire support.
    void TossGrenade(int udx);
    void PlaceMine(int udx);
    Routine DetonateMine(int hex, int udx);
    Routine FireSupport(int udx);

    // Fire combat.
    Routine AttackUnit(int udx);
    int AttackResults(int udx, int trgHex, const std::string& typ);
    void ZapUnit(int udx, int cde);
    void DestroyMine(int hex, const std::string& mde);
    int DestroyIPInHex(const std::string& typ, int hex);

    // Mission end.
    int GetExfilCt(int sde);
    int IsMsnOver();
    void CaptureObjective(int udx);
    void Exfiltrate(int udx);

    GameManagerCS& Game() const { return *gm_; }
    AIManagerCS& AI() const { return *ai_; }
    BattleView& UI() const { return *ui_; }
    // Tests put a view of their own in the interface's place.
    void SetView(BattleView* view) { ui_ = view; }
    Platform& Pf() const { return pf_; }
    void LinkManagers();

private:
    Platform& pf_;
    GameManagerCS* gm_ = nullptr;
    AIManagerCS* ai_ = nullptr;
    BattleView* ui_ = nullptr;
    SightMemo sightMemo_;
};

}  // namespace tf
