#pragma once
// The game scene of node books, built in code as the editor would have laid it out. Its object map
// (names, components and references) is in src/nodeplayer/README.md; components of later screens
// and controllers join it there.
#include "content/config/ConfigData.h"
#include "engine/Transform.h"
#include "nodeplayer/DialogWindows.h"
#include "nodeplayer/GameScreens.h"

#include <functional>
#include <memory>

namespace Talewind::Game::UI {

class GameScene {
public:
    /// The scene's path, as other scenes load it.
    static constexpr const char* kPath = "Scenes/Game";
    static constexpr const char* kName = "Game";
    /// The scenes the game scene opens: the book lobby as the only scene, settings and shop over it.
    static constexpr const char* kLobbyScenePath = "Scenes/NodeLobby";
    static constexpr const char* kSettingsScenePath = "Scenes/Settings";
    static constexpr const char* kShopScenePath = "Scenes/Shop";

    /// Stand-ins for the three choice windows, made under the dialogue windows' parent; without them
    /// the scene has its own windows (which need its own HUD).
    struct ChoiceWindows {
        ICharacterChoiceDialogWindow* characterChoiceDialog = nullptr;
        IChoiceDialogWindow* authorChoiceDialog = nullptr;
        ICharacterChoiceDialogWindow* thoughtChoiceDialog = nullptr;
    };
    using ChoiceWindowsBuilder = std::function<ChoiceWindows(engine::Transform* dialogs)>;
    /// Without windows the scene has no dialogue director ("Dialog").
    static void SetChoiceWindows(ChoiceWindowsBuilder builder);

    /// Stand-ins for the HUD and the story's wardrobe, made under the game canvas by whoever provides
    /// them. Without a `game` the scene has its own HUD and wardrobe.
    struct Screens {
        IUIGame* game = nullptr;
        IWardrobeController* wardrobe = nullptr;
    };
    using ScreensBuilder = std::function<Screens(engine::Transform* canvas)>;
    /// Until screens are asked for (a builder, which may give no stand-ins) and the choice windows are
    /// there, the scene has no game controller ("Game").
    static void SetScreens(ScreensBuilder builder);

    /// The render layer of the shown location: only the locations camera draws it.
    static constexpr int kLocationsLayer = 8;
    /// The render layer of a placed cutscene: only its own camera draws it.
    static constexpr int kCutscenesLayer = 9;

    /// Registers the builder under kName and kPath; the scene's components read `config`.
    static void Register(std::shared_ptr<const Configs::ConfigData> config, int buildIndex);
    /// Makes the scene's objects in the scene being loaded.
    static void Build(const std::shared_ptr<const Configs::ConfigData>& config);
};

} // namespace Talewind::Game::UI
