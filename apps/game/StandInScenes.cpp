/*
 * Plays the parts of the info bar, the menu, the chapter download, the loading screen and the
 * gameplay screen with simple behaviour behind the contracts the app expects. Pressing Play in the
 * menu fires a signal with the chosen book. In the book scene the installer binds the components
 * found in the hierarchy, the storyboard simulates a download in timed steps, and the loading
 * screen turns the progress and size streams it is given into a bar, a text and finally a continue
 * button. The gameplay screen accepts its exit button once the chapter has started.
 */
#include "StandInScenes.h"

#include "OfflineServices.h"

#include "app/App.h"
#include "app/GlobalSignals.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "ink/BookInstaller.h"
#include "ink/library/LibBook.h"
#include "inkstage/CharactersController.h"
#include "inkstage/LocationsController.h"
#include "profile/PlayerProfileController.h"
#include "tween/Ease.h"
#include "tweenui/UiTweens.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

#include <cmath>

namespace game {

// Hides the other layouts but does not show the new one; that is left to ShowLayout. A number
// outside the array leaves every layout hidden.
void StandInInfoPanel::SwitchTo(int layout) {
    _previous = _current;
    _current = layout;
    for (size_t i = 0; i < layouts.size(); ++i) {
        if (engine::GameObject* go = layouts[i].Get(); go && int(i) != layout) go->SetActive(false);
    }
}

void StandInInfoPanel::ShowLayout() {
    if (ui::CanvasGroup* g = group.Get()) {
        // A fade still running would go on writing the same alpha, so it is stopped before the new
        // one starts.
        _fade.Kill();
        g->alpha = 0;
        _fade = tween::DOFade(g, 1, fadeDuration).SetEase(tween::Ease::InQuad);
    }
    // The cast turns a negative index into a huge number, so this one comparison rejects -1 as
    // well as an index past the end.
    if (size_t(_current) >= layouts.size()) return;
    if (engine::GameObject* go = layouts[size_t(_current)].Get()) go->SetActive(true);
}

// The layouts vanish at once while the bar itself fades out. `_current` is kept, so a following
// ShowLayout brings the same layout back.
void StandInInfoPanel::HideLayout() {
    if (ui::CanvasGroup* g = group.Get()) {
        _fade.Kill();
        _fade = tween::DOFade(g, 0, fadeDuration).SetEase(tween::Ease::InQuad);
    }
    for (auto& layout : layouts) {
        if (engine::GameObject* go = layout.Get()) go->SetActive(false);
    }
}

void StandInMenu::Start() {
    const int32_t book = App::Buffers::bookID.Value();
    if (ui::Text* t = title.Get()) t->SetText("Library\n<size=44>Book " + std::to_string(book) + " is ready to read</size>");
    if (ui::Button* b = playButton.Get()) {
        b->onClick.AddListener([this] {
            if (!_bus) return;
            BookProfileData profile;
            // Read again at the press, so a book chosen after Start is the one opened, although
            // the title still shows the number read in Start.
            profile.bookID = App::Buffers::bookID.Value();
            profile.chapter = 0;
            _bus->Fire(MainMenuController::GoToGamePressedSignal{profile});
        });
    }
}

StandInStoryBoard::StandInStoryBoard() {
    // The task is dropped on purpose: the download runs on by itself and reports through the
    // properties and OnInitSucceed.
    InitActing.Subscribe([this](const InitializationData&) { (void)Download(); }).AddTo(_subscriptions);
}

// Publishes the size first, then progress 0.0, 0.1 and so on up to 1.0: eleven values with ten
// waits of 0.1 s, about one second in all. Success is announced after progress has reached 1.
engine::Task<void> StandInStoryBoard::Download() {
    PreLoadSize.SetValue(chapterBytes);
    for (int step = 0; step <= 10; ++step) {
        PreLoadProgress.SetValue(step / 10.0f);
        if (step < 10) co_await engine::Delay(0.1f);
    }
    OnInitSucceed.Execute();
}

StandInChapterLoading::StandInChapterLoading() {
    // Subscribed in the constructor, so a Show sent before Start has run is still received.
    Show.Subscribe([this](const ShowPayload& p) { OnShow(p); }).AddTo(_subscriptions);
    SwitchCanvasesToGame.Subscribe([this](const rx::Unit&) {
            if (engine::GameObject* canvas = gameplayCanvas.Get()) canvas->SetActive(true);
        }).AddTo(_subscriptions);
}

void StandInChapterLoading::Start() {
    if (ui::Button* b = continueButton.Get()) {
        b->onClick.AddListener([this] {
            OnContinuePressed.Execute();
            CloseInternal();
        });
    }
    if (ui::Button* b = homeButton.Get()) b->onClick.AddListener([this] { OnExitButtonPressed.Execute(); });
}

void StandInChapterLoading::OnShow(const ShowPayload& payload) {
    // Drops the streams of the previous showing; otherwise an earlier chapter's progress would
    // keep moving this bar.
    _showing.Clear();
    OpenInternal(false);
    // Hidden before the subscriptions below: if progress is already 1 and arrives at once,
    // ShowProgress shows the button, and hiding it afterwards would leave no way to continue.
    if (ui::Button* b = continueButton.Get()) b->gameObject()->SetActive(false);
    // The size is subscribed before the progress, so that it can be known when the first line of
    // text is written.
    std::get<2>(payload).Subscribe([this](int64_t size) { _size = size; }).AddTo(_showing);
    std::get<1>(payload).Subscribe([this](float progress) { ShowProgress(progress); }).AddTo(_showing);
}

void StandInChapterLoading::ShowProgress(float progress) {
    if (ui::Image* fill = progressFill.Get()) {
        // The bar grows by moving its right anchor: progress 0.4 puts the edge at 40 percent of
        // the parent. The clamp keeps it inside for values beyond 0 to 1.
        ui::RectOf(fill->gameObject())->SetAnchorMax({std::clamp(progress, 0.0f, 1.0f), 1});
    }
    if (ui::Text* text = progressText.Get()) {
        const int percent = int(std::lround(progress * 100));
        // Bytes in units of 1024 * 1024: a size of 5242880 at progress 0.5 reads "50% of 5.0 MB".
        const double megabytes = double(_size) / (1024.0 * 1024.0);
        char line[64];
        std::snprintf(line, sizeof line, "%d%% of %.1f MB", percent, megabytes);
        text->SetText(progress >= 1 ? "Tap to continue" : line);
    }
    if (progress >= 1) {
        if (ui::Button* b = continueButton.Get()) b->gameObject()->SetActive(true);
    }
}

void StandInGameplay::Setup(di::SignalBus& bus, BookProfileData& profile) {
    _bus = &bus;
    _profile = &profile;
}

void StandInGameplay::Initialize() {
    if (ui::Button* b = leaveButton.Get()) {
        // Cleared first, so that a repeated Initialize leaves one listener and a tap fires one
        // exit signal.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] {
            // Taps before OnChapterStarted has run, or before Setup has supplied the bus, are
            // ignored.
            if (_bus && _started) _bus->Fire(UIGameplay::ExitButtonPressedSignal{});
        });
    }
}

void StandInGameplay::OnChapterStarted() {
    _started = true;
    if (ui::Text* t = caption.Get()) {
        // Without a profile the caption falls back to book 0, chapter 1.
        const int32_t book = _profile ? _profile->bookID : 0;
        const int32_t chapter = _profile ? _profile->ChapterIdx() : 1;
        t->SetText("Book " + std::to_string(book) + ", chapter " + std::to_string(chapter) +
                   "\n<size=40>The story plays here once the ink book player is part of the game.</size>");
    }
}

} // namespace game

namespace game {

// The components bound from the hierarchy must exist in the book scene, and the player profile
// controller must be resolvable from this container, which does not bind it itself.
void StandInBookInstaller::InstallBindings() {
    Container.Bind<BookController::IContract>().To<StandInGameplay>().FromComponentInHierarchy().AsSingle();
    Container.Bind<CUIChapterLoading>().To<StandInChapterLoading>().FromComponentInHierarchy().AsSingle();
    Container.Bind<CStoryBoardAdapter>().To<StandInStoryBoard>().FromComponentInHierarchy().AsSingle();
    Container.Bind<CCutscenePlayer>().To<StandInCutscenes>().FromComponentInHierarchy().AsSingle();
    Container.Bind<CBookItemsCotainer>().To<StandInBookItems>().FromComponentInHierarchy().AsSingle();
    Container.Bind<LocationsController>().FromInstance(std::make_shared<LocationsController>());
    Container.Bind<CharactersController>().FromInstance(std::make_shared<CharactersController>());
    // The book's record of the synced profile.
    auto profile = Container.Resolve<PlayerProfileController>()->GetBookById(App::Buffers::bookID.Value());
    // Binds the record the profile controller returned, rather than a fresh one, for the book id
    // current at install time.
    Container.Bind<BookProfileData>().FromInstance(profile);
    Container.Bind<LibBook>().FromInstance(std::make_shared<LibBook>());
    // Published last, so whoever observes it gets a container with all the bindings above in
    // place.
    BookInstaller::ExplicitContainer.SetValue(Container.get());
}

} // namespace game
