#pragma once
// The wardrobe of the game scene as the editor would have laid it out: the controllers' object
// "Wardrobe" (with the try-on character's pivot and the backdrop's) and the screen
// "GameCanvas/Wardrobe" (inactive) over the dialogue windows. Its object map is in
// src/nodeplayer/README.md.
#include "app/assets/AddressableBundlesController.h"
#include "content/config/ConfigData.h"
#include "engine/Transform.h"

#include <memory>

namespace Talewind::Game {
class PlayerController;
class WardrobeController;
} // namespace Talewind::Game

namespace Talewind::Game::UI {

class UIGame;

class WardrobeScreen {
public:
    /// Where the try-on character stands (world units) and its scale.
    static constexpr float kPivotX = 0;
    static constexpr float kPivotY = -3.6f;
    static constexpr float kScale = 0.9f;

    /// Makes the wardrobe's controllers and screen and hands them to the HUD (`wardrobe`,
    /// `wardrobeUi`); the screen shares the HUD's services.
    static WardrobeController* Build(engine::Transform* canvas, const std::shared_ptr<const Configs::ConfigData>& config,
                                     PlayerController* player, AddressableBundlesController* bundles, UIGame* hud);
    /// The screen's wait and reconnect popups are the HUD's, made after it.
    static void SharePopups(UIGame* hud);
};

} // namespace Talewind::Game::UI
