#pragma once
// The component on each hex cell of the scene: which cell it is and its authored base terrain, and
// the one place where the pointer meets the map. Every backend turns its pointer and touch events
// on a hex into the four handlers below.

#include <string>

#include "map/hex_tile.h"
#include "platform/platform.h"
#include "platform/scene.h"

namespace tf {

class GameManagerCS;
class UIManagerCS;
class AIManagerCS;
class ActionManagerCS;

class MapCell : public CopyableComponent<MapCell>, public HexTile {
public:
    MapCell() = default;
    explicit MapCell(Platform& pf) : pf_(&pf) {}

    SceneRef _GmManager, _UIManager, _AIManager, _ActManager;
    int Elev = 0;
    SceneRef rend;
    Colour defaultColor;
    SceneRef txtIPInfo;   // second information line: positions, objective, own mine
    SceneRef txtHexInfo;  // first information line: hex, terrain, cost, distance, sight

    void Awake() override;
    void Start() override;

    // Pointer events, called by the backend on the hex under the pointer.
    void OnPointerEnter();
    void OnPointerOver();
    void OnPointerLeave();
    void OnPointerPress();

    void DispHexInfo();
    void MoveUnit();
    bool IsPointerOverUIObject() const;

    // The two information lines for a cell, as the hex shows them.
    static std::string HexInfoLine(int cell);
    static std::string IPInfoLine(int cell);

private:
    Platform* pf_ = nullptr;

    bool Active();
    UIManagerCS* UI();
    AIManagerCS* AI();
    ActionManagerCS* Actions();
    GameManagerCS* Game();
};

}  // namespace tf
