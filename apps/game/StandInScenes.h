#pragma once
// Components of the stand-in menu and book scenes (see ShellScenes.h).
#include "di/Context.h"
#include "di/SignalBus.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "foundation/ui/ServiceContracts.h"
#include "foundation/ui/WindowContracts.h"
#include "ink/BookController.h"
#include "menus/UIInfoPanel.h"
#include "tween/Tween.h"

#include <array>
#include "rx/Disposable.h"

namespace ui {
class CanvasGroup;
class Button;
class Image;
class Text;
}

namespace game {

using namespace Quorvane::Talewind;

/// The top panel: a bar naming the current layout (menu 0, game 2; the phone layout 4 shows none).
class StandInInfoPanel : public UIInfoPanel {
public:
    static constexpr int MenuLayout = 0;
    static constexpr int GameLayout = 2;
    /// Shows none of the layouts.
    static constexpr int PhoneLayout = 4;
    /// Editor-set: the panel's group (faded in by ShowLayout) and one object per layout.
    engine::ObjectRef<ui::CanvasGroup> group;
    std::array<engine::ObjectRef<engine::GameObject>, 3> layouts;
    /// Seconds of the fade-in.
    float fadeDuration = 0.3f;

    void SetMenuLayout() override { SwitchTo(MenuLayout); }
    void SetGameLayout() override { SwitchTo(GameLayout); }
    void SetPhoneLayout() override { SwitchTo(PhoneLayout); }
    void ShowLayout() override;
    void HideLayout() override;
    int currentLayout() const { return _current; }
    int previousLayout() const { return _previous; }

protected:
    bool receivesUpdates() const override { return false; }

private:
    void SwitchTo(int layout);
    int _current = MenuLayout;
    int _previous = MenuLayout;
    tween::Tween _fade;
};

/// The menu: names the last opened book and starts it.
class StandInMenu : public engine::Component, public di::Injectable<StandInMenu> {
public:
    engine::ObjectRef<ui::Text> title;
    engine::ObjectRef<ui::Button> playButton;
    void Setup(di::SignalBus& bus) { _bus = &bus; }

protected:
    void Start() override;
    bool receivesUpdates() const override { return false; }

private:
    di::SignalBus* _bus = nullptr;
};

/// Counts the chapter's download from 0 to 1 in tenths every 100 ms, then reports success.
class StandInStoryBoard : public CStoryBoardAdapter {
public:
    /// Bytes the simulated chapter weighs.
    int64_t chapterBytes = 12 * 1024 * 1024;
    StandInStoryBoard();
    StandInStoryBoard(const StandInStoryBoard&) = delete;

protected:
    bool receivesUpdates() const override { return false; }

private:
    engine::Task<void> Download();
    rx::CompositeDisposable _subscriptions;
};

/// The chapter-loading screen: progress while the chapter downloads, then tap to continue.
class StandInChapterLoading : public CUIChapterLoading {
public:
    engine::ObjectRef<ui::Image> progressFill;
    engine::ObjectRef<ui::Text> progressText;
    engine::ObjectRef<ui::Button> continueButton;
    engine::ObjectRef<ui::Button> homeButton;
    /// Shown by SwitchCanvasesToGame.
    engine::ObjectRef<engine::GameObject> gameplayCanvas;

    StandInChapterLoading();
    StandInChapterLoading(const StandInChapterLoading&) = delete;

protected:
    void Start() override;
    bool receivesUpdates() const override { return false; }

private:
    void OnShow(const ShowPayload& payload);
    void ShowProgress(float progress);
    rx::CompositeDisposable _subscriptions;
    rx::CompositeDisposable _showing;
    int64_t _size = 0;
};

/// The book controller and its gameplay screen: names the book and chapter and offers to leave.
class StandInGameplay : public engine::Component, public BookController::IContract, public di::Injectable<StandInGameplay> {
public:
    engine::ObjectRef<ui::Text> caption;
    engine::ObjectRef<ui::Button> leaveButton;

    void Setup(di::SignalBus& bus, BookProfileData& profile);
    void Initialize() override;
    void OnChapterAssetsLoaded() override {}
    void OnChapterStarted() override;
    void InnerDispose() override { _started = false; }
    bool NeedResetEmotion() const override { return true; }
    const std::string& MainCharacter() const override { return _noText; }
    const std::vector<std::pair<int32_t, int32_t>>& PaidResponces() const override { return _noPrices; }
    void AddPaidResponce(int32_t, int32_t) override {}
    const std::string& QuestionID() const override { return _noText; }
    void SetQuestionID(const std::string&) override {}
    void Choose(int32_t) override {}
    void Continue() override {}
    void CompleteChapter() override {}
    int32_t AnswerCount() const override { return 0; }

protected:
    bool receivesUpdates() const override { return false; }

private:
    di::SignalBus* _bus = nullptr;
    BookProfileData* _profile = nullptr;
    bool _started = false;
    std::string _noText;
    std::vector<std::pair<int32_t, int32_t>> _noPrices;
};

class StandInCutscenes : public CCutscenePlayer {
public:
    engine::Vector3 GetActorPosition(ActorType) override { return {}; }
    void Continue(float) override {}

protected:
    bool receivesUpdates() const override { return false; }
};

class StandInBookItems : public CBookItemsCotainer {
public:
    engine::Task<void> Load(std::string) override { co_return; }

protected:
    bool receivesUpdates() const override { return false; }
};

/// Binds the book scene's services and publishes the container as its last step.
class StandInBookInstaller : public di::MonoInstaller {
public:
    void InstallBindings() override;
};

} // namespace game
