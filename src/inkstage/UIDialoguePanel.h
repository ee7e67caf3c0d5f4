#pragma once
// The ordinary dialogue screen of an ink book: each story line in a speech or thought bubble on the
// side of the speaking character (the centre bubble for narration), the story's choices as answer
// buttons under it (some with a crystal price), an optional answer timer, a short alert line, and the
// player's tap or answer turned into the next commands for the chapter runner. It is both the Simple
// dialogue panel and the Simple choice screen.
//
// Lines are shown asynchronously: ShowText returns at once and waits for the speaker's character to
// be made current (and for the previous bubble to slide out). Answers and timers that arrive
// meanwhile belong to that line: they are held and given to its bubble once the line is placed in
// it, in the order they came.
#include "di/DiContainer.h"
#include "di/SignalBus.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ink/BookProfileData.h"
#include "ink/ChoicesFactory.h"
#include "ink/CommandFactory.h"
#include "ink/DialogueFactory.h"
#include "ink/host/IGoodsProvider.h"
#include "inkstage/CharactersController.h"
#include "inkstage/ResponceButton.h"
#include "inkstage/UIDialogueBubble.h"
#include "inkstage/UIDialogueTapEventFilter.h"
#include "rx/Disposable.h"
#include "tween/Tween.h"
#include "ui/CanvasGroup.h"
#include "ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

class UIDialoguePanel : public engine::Component,
                        public DialogueFactory::IDialoguePanel,
                        public ChoicesFactory::IChoices,
                        public di::Injectable<UIDialoguePanel> {
public:
    enum class DialogBubblePos : int32_t { LEFT = 0, RIGHT = 1, CENTER = 2 };

    engine::ObjectRef<BubbleFollower> leftBubbleFollower;
    engine::ObjectRef<BubbleFollower> rightBubbleFollower;
    /// Bubble templates (objects made with GameObject::CreateTemplate).
    engine::ObjectRef<UIDialogueBubble> leftPrefab;
    engine::ObjectRef<UIDialogueBubble> rightPrefab;
    engine::ObjectRef<UIDialogueBubble> centerPrefab;
    /// One answer button; its rectangle's height is the unit of the extra bubble lift.
    engine::ObjectRef<ResponceButton> responceBtnPrefab;
    /// Keeps the templates above alive as long as the panel (and its copies).
    std::vector<std::shared_ptr<engine::GameObject>> templates;
    /// Active while the line on screen may be continued by a tap.
    engine::ObjectRef<CUIDialogueTapEventFilter> continueBtn;
    engine::ObjectRef<ui::CanvasGroup> alertPanel;
    engine::ObjectRef<ui::Text> alertText;
    /// Parent of the three bubbles; faded by Hide and Show.
    engine::ObjectRef<ui::CanvasGroup> dialogsContainer;
    /// Seconds of idling before the current bubble shows its tap hint.
    float timeForTapNotif = 4;
    float showDuration = 0.3f;
    float hideDuration = 0.3f;
    /// Seconds before the fade-in of Show starts.
    float hideDelay = 0.2f;
    /// Seconds before the first answer button of a set starts to appear.
    float addResponceDelay = 0.4f;
    /// Answers that fit under a bubble without lifting it.
    int32_t maxChoicesCount = 3;
    /// The emotion given to the speaker on an emotion reset when none is pending.
    std::string defaultEmotion = "Normal";

    void Setup(IGoodsProvider& nProfile, di::SignalBus& nSignalBus, CharactersController& nCharacterController,
               CommandFactory::Contract& nCommandFactory, BookProfileData& nBookProfile);

    // The dialogue panel.
    void SetBubbleType(DialogueFactory::BubbleType bubbleType) override;
    void ShowText(const std::string& title, const std::string& character, const std::string& text,
                  int32_t countChoices, bool resetMoodAndEmotion) override;
    void SetEmotion(const std::string& nEmotion) override { _emotion = nEmotion; }
    void SetTimer(int32_t time, int32_t responce) override;
    void ShowAlert(const std::string& text) override;
    void Hide() override;
    void Show() override;

    // The choice screen.
    engine::Event<>& OnHide() override { return _onHide; }
    void Init(const LibBook*, Nimbrel::Utilities::SpriteCollection*, const std::string&) override {}
    ChoicesFactory::ChoicesType GetChoicesType() const override { return ChoicesFactory::ChoicesType::Simple; }
    void AddChoice(const std::string& text, int32_t idx, int32_t price) override;

    /// A tap, an answer or the timer moves the story on; ignored while hidden or answers are pending.
    void Continue();

    UIDialogueBubble* left() const { return _left.Get(); }
    UIDialogueBubble* right() const { return _right.Get(); }
    UIDialogueBubble* center() const { return _center.Get(); }
    UIDialogueBubble* currentBubble() const { return _currentBubble.Get(); }
    const std::vector<engine::ObjectRef<ResponceButton>>& responces() const { return _responces; }
    bool needChoose() const { return _needChoose; }
    bool isHided() const { return _isHided; }
    int32_t chooseIdx() const { return _chooseIdx; }

protected:
    void Awake() override;
    /// Lines cut short by a disable are not placed any more; nothing stays held for them.
    void OnDisable() override;
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }

private:
    engine::Task<void> ShowTextRoutine(std::string title, std::string character, std::string text,
                                       int32_t countChoices, bool resetMoodAndEmotion);
    void ShowLine(const std::string& title, const std::string& text, float lift);
    void OnLinePlaced();
    void OnAnswer(const std::string& text, int32_t index, int32_t price);
    void AddChoiceNow(const std::string& text, int32_t idx, int32_t price);
    void StartTimer(int32_t time, int32_t responce);
    engine::Task<void> TimerRoutine(int32_t time, int32_t responce);
    engine::Task<void> CloseRoutine();
    engine::Task<void> TapHintRoutine();
    engine::Task<void> ShowRoutine();
    void RestartTapHint();
    void StopTapHint();
    void SetContinueActive(bool value);
    void QueueCommand(CommandFactory::CommandCreateInput input);
    void HandBackCharacter(UIDialogueBubble* bubble);
    UIDialogueBubble* MakeBubble(const engine::ObjectRef<UIDialogueBubble>& prefab);

    engine::Event<> _onHide;
    int32_t _chooseIdx = -1;
    std::vector<engine::ObjectRef<ResponceButton>> _responces;
    engine::ObjectRef<UIDialogueBubble> _left;
    engine::ObjectRef<UIDialogueBubble> _right;
    engine::ObjectRef<UIDialogueBubble> _center;
    CharactersController* _characterController = nullptr;
    IGoodsProvider* _profile = nullptr;
    di::SignalBus* _signalBus = nullptr;
    BookProfileData* _bookProfile = nullptr;
    CommandFactory::Contract* _commandFactory = nullptr;
    engine::Coroutine _timer;
    engine::ObjectRef<engine::Transform> _currentResponcesContainer;
    engine::ObjectRef<UIDialogueBubble> _currentBubble;
    engine::ObjectRef<UIDialogueBubble> _previouseBubble;
    std::string _currentName;
    DialogBubblePos _currentPos = DialogBubblePos::CENTER;
    bool _needChoose = false;
    float _waitResponceAnimTime = 0.15f;
    float _delayBeetweenResponces = 0.05f;
    bool _needChangeBubble = false;
    bool _isHided = false;
    std::string _emotion;
    bool _isMind = false;
    engine::Coroutine _tapHint;
    tween::Tween _hideShowTween;
    bool _isLoaded = false;
    /// Lines not yet placed in their bubble (waiting for the speaker or for the old bubble to slide
    /// out), and the answers and timers that came for them meanwhile, in order.
    int _unplacedLines = 0;
    std::vector<std::function<void()>> _held;
    rx::CompositeDisposable _lifetimeDisposable;
};

} // namespace Quorvane::Talewind
