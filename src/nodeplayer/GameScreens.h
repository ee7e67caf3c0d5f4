#pragma once
// The game scene's HUD and in-story wardrobe as the game controller holds them. The screens
// (src/nodescreens) implement these; this module never sees them by their own types.
namespace Talewind::Game {

/// The HUD: name entry, chapter description, alerts, toasts and the chapter-finish screen.
class IUIGame {
public:
    virtual ~IUIGame() = default;
};

/// The story's wardrobe.
class IWardrobeController {
public:
    virtual ~IWardrobeController() = default;
};

} // namespace Talewind::Game
