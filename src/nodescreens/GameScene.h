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

    /// The three choice windows, made under the dialogue windows' parent by whoever provides them.
    struct ChoiceWindows {
        ICharacterChoiceDialogWindow* characterChoiceDialog = nullptr;
        IChoiceDialogWindow* authorChoiceDialog = nullptr;
        ICharacterChoiceDialogWindow* thoughtChoiceDialog = nullptr;
    };
    using ChoiceWindowsBuilder = std::function<ChoiceWindows(engine::Transform* dialogs)>;
    /// Until the choice windows are given, the scene has no dialogue director ("Dialog").
    static void SetChoiceWindows(ChoiceWindowsBuilder builder);

    /// The HUD and the story's wardrobe, made under the game canvas by whoever provides them.
    struct Screens {
        IUIGame* game = nullptr;
        IWardrobeController* wardrobe = nullptr;
    };
    using ScreensBuilder = std::function<Screens(engine::Transform* canvas)>;
    /// Until these and the choice windows are given, the scene has no game controller ("Game").
    static void SetScreens(ScreensBuilder builder);

    /// The render layer of the shown location: only the locations camera draws it.
    static constexpr int kLocationsLayer = 8;

    /// Registers the builder under kName and kPath; the scene's components read `config`.
    static void Register(std::shared_ptr<const Configs::ConfigData> config, int buildIndex);
    /// Makes the scene's objects in the scene being loaded.
    static void Build(const std::shared_ptr<const Configs::ConfigData>& config);
};

} // namespace Talewind::Game::UI
