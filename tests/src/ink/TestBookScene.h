#pragma once
// An ink book scene for the installer's and the launcher's tests: a scene context running the real
// BookInstaller over the real screens (laid out by InkStageViews), stage controllers, top bar, reconnect
// popup, sound service, chapter download and game-server client, with a chapter-end summary double.
// Registered as "GameplayScene"; each load records its objects in `Last()`.
#include "RunnerScene.h"

#include "app/sound/SoundController.h"
#include "audio/AudioMixer.h"
#include "content/config/ConfigData.h"
#include "engine/GameObject.h"
#include "foundation/ui/ScenePopups.h"
#include "inkstage/StoryBoardAdapterStub.h"
#include "ink/BookInstaller.h"
#include "menus/UITopPanel.h"
#include "profile/ServerController.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Talewind::testing {

struct TestBookScene {
    static constexpr const char* Name = "GameplayScene";
    /// Registers the scene; `config` is the game-server address of its client.
    static void Register(std::shared_ptr<::Talewind::Configs::ConfigData> config);
    /// The objects of the last scene built; valid while it is loaded (tests clear it between runs).
    static TestBookScene& Last();
    /// The mixer of every built scene's sound service.
    static audio::AudioMixer& Mixer();

    di::SceneContext* context = nullptr;
    BookInstaller* installer = nullptr;
    UITopPanel* topPanel = nullptr;
    ui::Text* crystals = nullptr;
    engine::GameObject* canvases = nullptr;
    ::Talewind::Common::UI::UIReconnectPopup* reconnect = nullptr;
    SoundController* sound = nullptr;
    ::Talewind::ServerController* server = nullptr;
    ResumeMenuDouble* resumeMenu = nullptr;
    CUIChapterLoading* chapterLoading = nullptr;
    CUIChangeName* changeName = nullptr;
    StoryBoardAdapterStub* storyBoard = nullptr;
};

} // namespace Quorvane::Talewind::testing
