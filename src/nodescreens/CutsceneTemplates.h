#pragma once
// The "GameCutscene" template builder of a node book's cutscenes (src/nodeplayer/README.md has the
// data): the cutscene component, the cutscene's animator and graph on the root, its skeletal figures,
// a backdrop, its camera (drawing the game scene's cutscene layer, which the cutscene controller gives
// a placed copy) and a canvas with the cutscene bubbles and their controller. The root is left
// inactive; the cutscene controller activates a placed copy and then starts its graph.
namespace Talewind::Game::UI {

class CutsceneTemplates {
public:
    static constexpr const char* kBuilder = "GameCutscene";

    static void Register();
};

} // namespace Talewind::Game::UI
