/*
 * Shows a cutscene's story lines one at a time and turns a tap on the button into a "Continue"
 * command. Awake makes the three bubbles; ShowText places them, picks and fills one and starts the
 * button's delay; Continue hides that bubble and fires the command from the hide callback.
 * _currentBubble links the two halves: while it is empty, Continue does nothing. The services from
 * Setup are tested where they are used.
 */
#include "inkstage/UIDialogueCutscene.h"

#include "ink/BookController.h"
#include "inkstage/CanvasPositioningExtensions.h"
#include "rx/FrameScheduler.h"
#include "ui/WidgetStreams.h"

#include <utility>

namespace Quorvane::Talewind {

using CanvasPositioning = UI::CanvasPositioningExtensions;

void UIDialogueCutscene::Setup(BookProfileData& profile, CommandFactory::Contract& commandFactory, LibBook& libBook,
                               CCutscenePlayer& cutscene, di::SignalBus& signalBus) {
    // The screen keeps addresses, not copies, so these services must outlive it.
    _profile = &profile;
    _commandFactory = &commandFactory;
    _libBook = &libBook;
    _cutscene = &cutscene;
    _signalBus = &signalBus;
}

UIDialogueBubble* UIDialogueCutscene::MakeBubble(const engine::ObjectRef<UIDialogueBubble>& prefab) {
    engine::Transform* parent = messagesParent.Get();
    return prefab ? engine::Instantiate(prefab.Get(), parent ? parent : transform()) : nullptr;
}

void UIDialogueCutscene::Awake() {
    _left = MakeBubble(leftPrefab);
    _right = MakeBubble(rightPrefab);
    _center = MakeBubble(centerPrefab);
    _canvas = GetComponentInParent<ui::Canvas>();
    SetContinueActive(false);
}

void UIDialogueCutscene::OnEnable() {
    // The click is listened to while enabled, so a screen enabled again still answers it.
    if (ui::Button* button = continueBtn.Get()) {
        ui::OnClickAsObservable(*button).Subscribe([this] { Continue(); }).AddTo(_lifetimeDisposables);
    }
}

void UIDialogueCutscene::OnDisable() {
    _lifetimeDisposables.Clear();
    // An empty disposable replaces the pending one and so cancels it; the button then cannot
    // appear on a disabled screen.
    _continueTimer.Set(rx::Disposable());
}

void UIDialogueCutscene::PlaceBubbles() {
    using Actor = CCutscenePlayer::ActorType;
    ui::Canvas* canvas = _canvas.Get();
    CCutscenePlayer* player = _cutscene.Get();
    const std::pair<Actor, UIDialogueBubble*> places[] = {
        {Actor::Main, _left.Get()}, {Actor::Secondary, _right.Get()}, {Actor::Auhor, _center.Get()}};
    for (const auto& [actor, bubble] : places) {
        if (!bubble) continue;
        // A missing player or canvas gives the origin. All three bubbles are placed for each line,
        // since the actors can stand elsewhere by then.
        const engine::Vector3 world = player ? player->GetActorPosition(actor) : engine::Vector3(0, 0, 0);
        const engine::Vector3 at =
            canvas ? CanvasPositioning::WorldToCanvasPosition(*canvas, world, camera.Get()) : engine::Vector3(0, 0, 0);
        bubble->SetPosition({at.x, at.y, 0});
    }
}

void UIDialogueCutscene::ShowText(const std::string& title, const std::string&, const std::string& text, int32_t,
                                  bool) {
    // Placing comes first because a bubble's Show reads its anchors for the slide.
    PlaceBubbles();
    _prevCharName = title;
    const bool hero = _profile && title == _profile->mainCharacterName;
    // Without a profile no title counts as the hero's, so each titled line goes right.
    _currentBubble = title.empty() ? _center : hero ? _left : _right;
    UIDialogueBubble* bubble = _currentBubble.Get();
    if (!bubble) return;
    if (bubble->HasCharacter()) bubble->SetTitle(title);
    bubble->SetText(text);
    // A hidden view cannot animate: the line waits in its labels, and a later Continue still moves on.
    if (bubble->gameObject()->activeInHierarchy()) bubble->Show(0, {});
    engine::ObjectRef<UIDialogueCutscene> self(this);
    // A new line replaces the timer of the one before, so the delay counts from the latest line.
    _continueTimer.Set(rx::FrameScheduler::Schedule(continueDelay, [self] {
        if (UIDialogueCutscene* screen = self.Get()) screen->SetContinueActive(true);
    }));
}

void UIDialogueCutscene::Continue() {
    UIDialogueBubble* bubble = _currentBubble.Get();
    if (_isHided || !bubble) return;
    _continueTimer.Set(rx::Disposable());
    SetContinueActive(false);
    engine::ObjectRef<UIDialogueCutscene> self(this);
    // The command waits for the slide-out; a bubble that was never shown calls back at once.
    bubble->Hide([self] {
        UIDialogueCutscene* screen = self.Get();
        if (!screen || !screen->_commandFactory || !screen->_signalBus) return;
        auto command = screen->_commandFactory->Create(CommandFactory::CommandCreateInput("Continue"));
        screen->_signalBus->Fire(BookController::AddCommandSignal{command});
    });
}

void UIDialogueCutscene::Show() {
    if (engine::GameObject* view = viewRoot.Get()) view->SetActive(true);
    _isHided = false;
}

void UIDialogueCutscene::Hide() {
    _isHided = true;
    if (engine::GameObject* view = viewRoot.Get()) view->SetActive(false);
}

void UIDialogueCutscene::SetContinueActive(bool value) {
    if (ui::Button* button = continueBtn.Get()) button->gameObject()->SetActive(value);
}

} // namespace Quorvane::Talewind
