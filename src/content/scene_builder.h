#pragma once
// Builds the game's scene: the manager objects with their tags, the hex grid from the authored
// map, the templates and markers, and the interface widgets.

#include "platform/platform.h"

namespace tf {
class GameManagerCS;
class UIManagerCS;
}

namespace tf::content {

void BuildScene(Platform& pf);

// The parts, each filling the links of the managers that use them.
void BuildMapScene(Platform& pf, GameManagerCS& gm, UIManagerCS& ui);
void BuildInterfaceScene(Platform& pf, GameManagerCS& gm, UIManagerCS& ui);
// The previews and the battle log; after the interface, whose screen layouts they join.
void BuildInsightScene(Platform& pf, UIManagerCS& ui);
// The Saves screen; after the interface, whose screen layouts it joins and whose questions stand over it.
void BuildSavesScene(Platform& pf, UIManagerCS& ui);
void BuildAmbientScene(Platform& pf, GameManagerCS& gm, UIManagerCS& ui);
// Last: pictures, opacity and clean-up of the models the parts above made.
void DressScene(Platform& pf, GameManagerCS& gm, UIManagerCS& ui);

// A template with a visual part of the given mesh kind.
SceneRef MakeTemplate(Scene& scene, const std::string& name, const std::string& mesh);

}  // namespace tf::content
