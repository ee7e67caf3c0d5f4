/*
 * Runs a dialogue: it places each story line in a left, right or center bubble, adds answer
 * buttons and a timer, and reports the outcome as commands. ShowText starts a routine that may
 * wait for the speaking character, so lines still on the way are counted, and answers and timers
 * that arrive meanwhile are held until OnLinePlaced finds none left. A tap, an answer and the end
 * of the timer all lead to Continue, whose CloseRoutine clears the buttons and queues the
 * commands. _needChoose keeps Continue shut while an answer is due, and _isHided while the panel
 * is hidden.
 */
#include "inkstage/UIDialoguePanel.h"

#include "engine/Debug.h"
#include "ink/BookController.h"
#include "ink/DialogueResponseItem.h"
#include "inkstage/DialogueScreens.h"
#include "tweenui/UiTweens.h"

namespace Quorvane::Talewind {

namespace {

constexpr float kButtonHideStep = 0.05f;
constexpr float kButtonHideTail = 0.3f;
constexpr float kTimerStep = 0.1f;
constexpr float kShowSettle = 1.0f;

} // namespace

void UIDialoguePanel::Setup(IGoodsProvider& nProfile, di::SignalBus& nSignalBus,
                            CharactersController& nCharacterController, CommandFactory::Contract& nCommandFactory,
                            BookProfileData& nBookProfile) {
    _profile = &nProfile;
    _signalBus = &nSignalBus;
    _characterController = &nCharacterController;
    _commandFactory = &nCommandFactory;
    _bookProfile = &nBookProfile;
    // The bubbles are made here and not in Awake, which already links them to their followers;
    // Setup therefore has to run first.
    _left = MakeBubble(leftPrefab);
    _right = MakeBubble(rightPrefab);
    _center = MakeBubble(centerPrefab);
    _waitResponceAnimTime = addResponceDelay;
}

UIDialogueBubble* UIDialoguePanel::MakeBubble(const engine::ObjectRef<UIDialogueBubble>& prefab) {
    ui::CanvasGroup* container = dialogsContainer.Get();
    return engine::Instantiate(prefab.Get(), container ? container->transform() : transform());
}

void UIDialoguePanel::Awake() {
    if (CUIDialogueTapEventFilter* tap = continueBtn.Get()) {
        tap->PointerClick.Subscribe([this] { Continue(); }).AddTo(_lifetimeDisposable);
    }
    if (BubbleFollower* follower = leftBubbleFollower.Get(); follower && _left) {
        follower->SetBubble(_left->CharacterPivot());
        _left->SetFollower(follower->transform());
    }
    if (BubbleFollower* follower = rightBubbleFollower.Get(); follower && _right) {
        follower->SetBubble(_right->CharacterPivot());
        _right->SetFollower(follower->transform());
    }
    _isLoaded = true;
    SetContinueActive(false);
}

void UIDialoguePanel::OnDisable() {
    // A line routine cut off by the disable would never reach OnLinePlaced, and a count left above
    // 0 would hold back later answers for good.
    _unplacedLines = 0;
    _held.clear();
}

void UIDialoguePanel::OnDestroy() {
    _isLoaded = false;
    if (UIDialogueBubble* bubble = _currentBubble.Get()) engine::Object::Destroy(bubble);
    if (UIDialogueBubble* bubble = _previouseBubble.Get()) engine::Object::Destroy(bubble);
    _lifetimeDisposable.Clear();
}

void UIDialoguePanel::SetBubbleType(DialogueFactory::BubbleType bubbleType) {
    _isMind = bubbleType == DialogueFactory::BubbleType::Mind;
}

void UIDialoguePanel::ShowText(const std::string& title, const std::string& character, const std::string& text,
                               int32_t countChoices, bool resetMoodAndEmotion) {
    if (!_isLoaded) return;
    // Counted before the routine starts, so an AddChoice or SetTimer called right after this one
    // already sees the line as unplaced.
    ++_unplacedLines;
    StartCoroutine(ShowTextRoutine(title, character, text, countChoices, resetMoodAndEmotion));
}

engine::Task<void> UIDialoguePanel::ShowTextRoutine(std::string title, std::string character, std::string text,
                                                    int32_t countChoices, bool resetMoodAndEmotion) {
    if (resetMoodAndEmotion && _emotion.empty()) _emotion = defaultEmotion;
    SetContinueActive(false);
    _needChangeBubble = false;
    float lift = 0;
    const int32_t extra = countChoices - maxChoicesCount;
    DialogBubblePos side = DialogBubblePos::CENTER;
    std::string previousSpeaker;
    if (!title.empty()) {
        try {
            // The name has to be read before the next call replaces it, as it decides below
            // whether the speaker changed.
            previousSpeaker = _characterController->CurrentCharacterName.value_or("");
            co_await _characterController->SetCurrentCharacterByName(character);
            side = _characterController->GetCurrentCharacterPos() == CharacterDirection::LEFT ? DialogBubblePos::LEFT
                                                                                               : DialogBubblePos::RIGHT;
            ResponceButton* button = responceBtnPrefab.Get();
            // Only answers beyond the maximum lift the bubble: with a maximum of 3 and buttons 80
            // high, 5 answers give 160 and 2 give none.
            if (extra > 0 && button) lift = ui::RectOf(button->gameObject())->rect().height * float(extra);
        } catch (const engine::TaskCanceledException&) {
            // Cancellation ends the routine, while other errors are logged and the line falls back
            // to the center without a lift, so the story still goes on.
            throw;
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
            side = DialogBubblePos::CENTER;
            lift = 0;
        }
    }

    // Another speaker on the same side also counts as a change, so the same bubble slides out and
    // in again with the new character. Narration after narration, with an empty character name,
    // leaves both tests false and updates the text in place.
    _needChangeBubble = side != _currentPos || character != previousSpeaker;
    _currentPos = side;
    _previouseBubble = _currentBubble;
    _currentName = title;
    _currentBubble = side == DialogBubblePos::LEFT ? _left : side == DialogBubblePos::RIGHT ? _right : _center;
    UIDialogueBubble* bubble = _currentBubble.Get();
    _currentResponcesContainer = bubble ? bubble->ResponceContainer() : nullptr;
    if (bubble) bubble->SetIsMind(_isMind);
    _isMind = false;

    UIDialogueBubble* previous = _previouseBubble.Get();
    if (_needChangeBubble && previous) {
        engine::ObjectRef<UIDialoguePanel> self(this);
        engine::ObjectRef<UIDialogueBubble> hidden(previous);
        // The old character goes back before ShowLine takes the new one. The callback holds its
        // own reference to the old bubble because _previouseBubble may name another by then.
        previous->Hide([self, hidden, title, text, lift] {
            UIDialoguePanel* panel = self.Get();
            if (!panel) return;
            panel->HandBackCharacter(hidden.Get());
            panel->ShowLine(title, text, lift);
        });
    } else if (_needChangeBubble || !bubble || !bubble->IsVisible()) {
        ShowLine(title, text, lift);
    } else {
        bubble->UpdateText(text);
        // UpdateText takes no callback, so for a bubble kept in place the held answers and the tap
        // are released at once.
        OnLinePlaced();
        SetContinueActive(true);
        if (bubble->HasCharacter()) {
            bubble->SetCharacterState(_emotion);
            bubble->Refresh();
            _emotion.clear();
        }
        bubble->AddResponceOffset(lift);
    }
    StopTapHint();
    if (!_isHided) RestartTapHint();
}

void UIDialoguePanel::HandBackCharacter(UIDialogueBubble* bubble) {
    if (!bubble) return;
    engine::GameObject* character = bubble->Character();
    if (!character) return;
    character->SetActive(false);
    _characterController->BackCharacter(character);
}

void UIDialoguePanel::ShowLine(const std::string& title, const std::string& text, float lift) {
    if (!_isLoaded) return;
    if (!_currentBubble) _currentBubble = _left;
    UIDialogueBubble* bubble = _currentBubble.Get();
    if (!bubble) {
        // Even without a bubble the line counts as placed; otherwise held answers would wait
        // forever.
        OnLinePlaced();
        return;
    }
    if (bubble->HasCharacter()) {
        bubble->SetTitle(title);
        bubble->SetCharacter(_characterController->GetCurrentCharacter());
        bubble->SetCharacterState(_emotion);
        _emotion.clear();
    }
    bubble->SetText(text);
    engine::ObjectRef<UIDialoguePanel> self(this);
    bubble->Show(lift, [self] {
        if (UIDialoguePanel* panel = self.Get()) panel->SetContinueActive(true);
    });
    OnLinePlaced();
}

void UIDialoguePanel::OnLinePlaced() {
    if (_unplacedLines > 0) --_unplacedLines;
    if (_unplacedLines > 0) return;
    // Held calls wait for the last outstanding line, so with two lines on the way the first one
    // releases nothing. The list is moved out first, because a call that holds something again
    // would otherwise change it during the loop.
    auto held = std::move(_held);
    _held.clear();
    for (auto& call : held) call();
}

void UIDialoguePanel::AddChoice(const std::string& text, int32_t idx, int32_t price) {
    // The container for the buttons is known only once the line has its bubble.
    if (_unplacedLines > 0) {
        _held.push_back([this, text, idx, price] { AddChoiceNow(text, idx, price); });
        return;
    }
    AddChoiceNow(text, idx, price);
}

void UIDialoguePanel::AddChoiceNow(const std::string& text, int32_t idx, int32_t price) {
    engine::Debug::Log("[" + gameObject()->name + "] add choice " + text);
    _needChoose = true;
    ResponceButton* button = engine::Instantiate(responceBtnPrefab.Get(), _currentResponcesContainer.Get());
    if (button) {
        // The delay grows with each button: if it starts at 0.5 with a step of 0.1, three answers
        // get 0.5, 0.6 and 0.7.
        button->Init(text, idx, price, _waitResponceAnimTime);
        button->OnChoose.AddListener(*this, [this, text](int32_t index, int32_t cost) { OnAnswer(text, index, cost); });
        _responces.emplace_back(button);
    }
    _waitResponceAnimTime += _delayBeetweenResponces;
    StopTapHint();
}

void UIDialoguePanel::OnAnswer(const std::string& text, int32_t index, int32_t price) {
    // Crystals equal to the price suffice. When they fall short, the panel still waits for an
    // answer and no button is locked.
    if (_profile->CrystalsCount() < price) {
        DialogueScreens::SendToShop(*_signalBus, *_bookProfile, "Game");
        return;
    }
    for (auto& ref : _responces) {
        if (ResponceButton* button = ref.Get()) button->Lock();
    }
    _needChoose = false;
    _chooseIdx = index;
    _profile->OnPlayerBoughtItem(DialogueResponseItem(price, text), 0);
    Continue();
}

void UIDialoguePanel::Continue() {
    if (_isHided || _needChoose) return;
    SetContinueActive(false);
    // A timer still running would later choose its own answer over the player's.
    if (_timer) StopCoroutine(_timer);
    _timer = {};
    StartCoroutine(CloseRoutine());
    if (UIDialogueBubble* bubble = _currentBubble.Get()) bubble->Reset();
}

engine::Task<void> UIDialoguePanel::CloseRoutine() {
    co_await engine::WaitWhile([this] { return _needChoose; });
    const size_t count = _responces.size();
    if (count >= 1) {
        // The last button leaves first: for three answers the delays from last to first are 0,
        // 0.05 and 0.1 s. The wait below is then 3 * 0.05 + 0.3 = 0.45 s, which leaves the slowest
        // one 0.35 s before the buttons are destroyed.
        for (size_t i = count; i-- > 0;) {
            if (ResponceButton* button = _responces[i].Get()) button->Hide(kButtonHideStep * float(count - 1 - i), {});
        }
        co_await engine::Delay(float(count) * kButtonHideStep + kButtonHideTail);
        for (auto& ref : _responces) {
            if (ResponceButton* button = ref.Get()) engine::Object::Destroy(button->gameObject());
        }
        _responces.clear();
        _waitResponceAnimTime = addResponceDelay;
    }
    // The choice goes out ahead of "Continue"; -1 means there is none.
    if (_chooseIdx >= 0) QueueCommand(CommandFactory::CommandCreateInput("ChooseAnswer", {std::to_string(_chooseIdx)}));
    _chooseIdx = -1;
    QueueCommand(CommandFactory::CommandCreateInput("Continue"));
}

void UIDialoguePanel::SetTimer(int32_t time, int32_t responce) {
    if (_unplacedLines > 0) {
        _held.push_back([this, time, responce] { StartTimer(time, responce); });
        return;
    }
    StartTimer(time, responce);
}

void UIDialoguePanel::StartTimer(int32_t time, int32_t responce) {
    _timer = StartCoroutine(TimerRoutine(time, responce));
}

engine::Task<void> UIDialoguePanel::TimerRoutine(int32_t time, int32_t responce) {
    if (!_currentBubble) co_return;
    float remaining = float(time);
    _currentBubble->SetTimer(float(time), float(time));
    while (remaining > 0) {
        UIDialogueBubble* bubble = _currentBubble.Get();
        if (!bubble) co_return;
        bubble->SetTimer(float(time), remaining);
        co_await engine::Delay(kTimerStep);
        remaining -= kTimerStep;
    }
    SetContinueActive(true);
    _needChoose = false;
    // The timer's answer is numbered from 1: 2 chooses index 1, and 0 gives -1, which sends
    // "Continue" alone. _needChoose is cleared above because Continue would return on it.
    _chooseIdx = responce - 1;
    Continue();
}

engine::Task<void> UIDialoguePanel::TapHintRoutine() {
    co_await engine::Delay(timeForTapNotif);
    if (UIDialogueBubble* bubble = _currentBubble.Get()) bubble->SetTapNotification(true);
}

void UIDialoguePanel::RestartTapHint() {
    StopTapHint();
    _tapHint = StartCoroutine(TapHintRoutine());
}

void UIDialoguePanel::StopTapHint() {
    if (_tapHint) StopCoroutine(_tapHint);
    _tapHint = {};
}

void UIDialoguePanel::Hide() {
    _isHided = true;
    if (_hideShowTween.IsActive()) _hideShowTween.Complete();
    StopTapHint();
    // No callback here: the character stays with the bubble for Show to switch on again, and is
    // not handed back.
    if (UIDialogueBubble* bubble = _currentBubble.Get()) bubble->Hide({});
    engine::ObjectRef<UIDialoguePanel> self(this);
    _hideShowTween = tween::DOFade(dialogsContainer.Get(), 0, hideDuration).SetEase(tween::Ease::OutQuad).OnComplete([self] {
        UIDialoguePanel* panel = self.Get();
        if (!panel) return;
        if (UIDialogueBubble* bubble = panel->_currentBubble.Get()) {
            if (engine::GameObject* character = bubble->Character()) character->SetActive(false);
        }
    });
    _onHide.Invoke();
}

void UIDialoguePanel::Show() {
    // A hide fade still running is finished first, because its completion switches the character
    // off and would undo the activation below.
    if (_hideShowTween.IsActive()) _hideShowTween.Complete();
    if (UIDialogueBubble* bubble = _currentBubble.Get()) {
        if (engine::GameObject* character = bubble->Character()) character->SetActive(true);
    }
    _hideShowTween = tween::DOFade(dialogsContainer.Get(), 1, showDuration).SetDelay(hideDelay).SetEase(tween::Ease::OutQuad);
    RestartTapHint();
    StartCoroutine(ShowRoutine());
}

engine::Task<void> UIDialoguePanel::ShowRoutine() {
    // Taps stay ignored during this wait, since Continue tests _isHided.
    co_await engine::Delay(kShowSettle);
    _isHided = false;
}

void UIDialoguePanel::ShowAlert(const std::string& text) {
    DialogueScreens::ShowAlert(alertPanel.Get(), alertText.Get(), text);
}

void UIDialoguePanel::SetContinueActive(bool value) {
    if (CUIDialogueTapEventFilter* tap = continueBtn.Get()) tap->gameObject()->SetActive(value);
}

void UIDialoguePanel::QueueCommand(CommandFactory::CommandCreateInput input) {
    if (!_commandFactory || !_signalBus) return;
    _signalBus->Fire(BookController::AddCommandSignal{_commandFactory->Create(std::move(input))});
}

} // namespace Quorvane::Talewind
