#pragma once
// The phone chat of an ink book: while the story is in phone mode the hero texts with one companion.
// Story lines become message bubbles on the companion's side or the hero's, story choices answer
// buttons under the messages (some with a crystal price), and a tap or an answer hands the next
// commands back to the chapter runner. Every message shown is kept in the book profile as the chat
// with that companion, so a chat opened again, later or after the book was resumed, first replays it.
// It is both the Phone dialogue panel and the Phone choice screen.
//
// A line is recorded one step late: it stays pending while it is the newest and is written to the
// chat when the next line comes or when the phone hides, so the line a book was left on, shown again
// when the book resumes, is recorded once.
#include "di/DiContainer.h"
#include "di/SignalBus.h"
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "foundation/ui/ServiceContracts.h"
#include "ink/BookProfileData.h"
#include "ink/ChoicesFactory.h"
#include "ink/CommandFactory.h"
#include "ink/DialogueFactory.h"
#include "ink/host/IGoodsProvider.h"
#include "ink/host/ISettingMenu.h"
#include "ink/library/LibBook.h"
#include "inkstage/ResponceButton.h"
#include "menus/UIInfoPanel.h"
#include "menus/UIInfoPanelMarkers.h"
#include "rx/Disposable.h"
#include "tween/Tween.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/LayoutGroup.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

/// One message bubble. Its label's layout element holds the widest a text may grow: a shorter text
/// sizes the bubble to itself, a longer one wraps at that width. The row it stands in is as high as
/// the bubble.
class UIMessage : public engine::Component, public ui::ILayoutElement {
public:
    /// Width of a message with a picture, in canvas units.
    static constexpr float maxMessageWidth = 1000.0f;

    engine::ObjectRef<ui::Text> message;
    engine::ObjectRef<ui::Image> image;
    engine::ObjectRef<ui::Button> imageBtn;
    /// On the label; its minimum width is the width at which texts wrap.
    engine::ObjectRef<ui::LayoutElement> layoutElement;
    /// On the bubble, beside a vertical layout group.
    engine::ObjectRef<ui::ContentSizeFitter> sizeFitter;
    /// The label's rectangle.
    engine::ObjectRef<ui::RectTransform> rectTransform;
    /// Raised with the picture when it is tapped.
    engine::Event<ui::SpritePtr> OnClickImage;

    /// Shows `text` and, when given, `sprite` above it; pops in over 0.5 s unless `force`.
    void FillMessage(const std::string& text, bool force, ui::SpritePtr sprite);

    float minHeight() const override { return BubbleHeight(); }
    float preferredHeight() const override { return BubbleHeight(); }

protected:
    void Awake() override;
    /// Watches the label's width and switches between fitting the text and wrapping it.
    void Update() override;
    void OnDestroy() override;

private:
    float BubbleHeight() const;

    float _watchedWidth = -1;
    tween::Tween _popIn;
    rx::CompositeDisposable _lifetimeDisposable;
};

/// The phone's way in and out over a blurred backdrop: blur, move, scale and fade, each with its own
/// setting. Put it on an object that stays active, so the phone's resting scale is read once.
class UIPhoneTweens : public engine::Component {
public:
    struct TweenAction {
        bool Enabled = true;
        float Duration = 0.3f;
        float Delay = 0;
        tween::Ease Ease = tween::Ease::OutQuad;
        bool UseCurveInstead = false;
        engine::AnimationCurve Curve;
    };

    engine::ObjectRef<ui::CanvasGroup> phoneCanvasGroup;
    /// The backdrop; its picture's material blurs by "_Radius".
    engine::ObjectRef<engine::GameObject> back;
    engine::ObjectRef<ui::RectTransform> phoneTransform;
    /// Uniform scale of the phone when fully out.
    float startScale = 0.8f;
    /// Anchored position of the phone when fully out.
    engine::Vector2 startPos;
    /// Blur radius when fully in.
    float targetBlurAmount = 3;
    TweenAction blurIn, moveIn, fadeIn, scaleIn, blurOut, moveOut, fadeOut, scaleOut;

    void OnShow();
    void OnHide();

    const ui::MaterialPtr& backMaterial() const { return _backMaterial; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool receivesUpdates() const override { return false; }

private:
    void KillAll();
    /// Blur, move, scale and fade in (or out), each by its setting.
    void Play(bool in);
    static tween::Tween& Shape(tween::Tween& tween, const TweenAction& action);

    ui::MaterialPtr _backMaterial;
    tween::Tween _moveInTween, _fadeInTween, _blurInTween, _scaleInTween;
    tween::Tween _moveOutTween, _fadeOutTween, _blurOutTween, _scaleOutTween;
    engine::Vector3 _initialPhoneScale{1, 1, 1};
    ui::MaterialPtr _backMaterialDefault;
};

namespace detail {
/// The dialogue panel's Show and the choice screen's Show are different calls on the phone.
class PhonePanelSlots : public DialogueFactory::IDialoguePanel {
public:
    void Show() final { ShowPanel(); }

protected:
    virtual void ShowPanel() = 0;
};
class PhoneChoiceSlots : public ChoicesFactory::IChoices {
public:
    void Show() final { ShowChoices(); }

protected:
    virtual void ShowChoices() = 0;
};
} // namespace detail

class UIPhone : public engine::Component,
                public detail::PhonePanelSlots,
                public detail::PhoneChoiceSlots,
                public di::Injectable<UIPhone> {
public:
    /// Root of the phone's view; active while shown.
    engine::ObjectRef<engine::GameObject> viewRoot;
    engine::ObjectRef<UIPhoneTweens> tweensComponent;
    /// Bubble templates of the companion's and of the hero's messages.
    engine::ObjectRef<UIMessage> messageInPrefab;
    engine::ObjectRef<UIMessage> messageOutPrefab;
    engine::ObjectRef<engine::Transform> messagesParent;
    engine::ObjectRef<ui::ScrollRect> scroll;
    engine::ObjectRef<ResponceButton> responceBtnPrefab;
    engine::ObjectRef<ui::VerticalLayoutGroup> responceContainer;
    /// Keeps the templates above alive as long as the phone.
    std::vector<std::shared_ptr<engine::GameObject>> templates;
    /// Active only while the story waits for a tap.
    engine::ObjectRef<ui::EventTrigger> continueBtn;
    engine::ObjectRef<ui::Text> nameTxt;
    engine::ObjectRef<ui::Image> icon;
    engine::ObjectRef<UIInfoPanelCrystalsCount> crystalCountItem;
    engine::ObjectRef<UIInfoPanelShopButton> shopButton;
    engine::ObjectRef<ui::Button> menuButton;
    engine::ObjectRef<ui::CanvasGroup> alertPanel;
    engine::ObjectRef<ui::Text> alertText;

    /// Bubbles made per side; the oldest is reused when all are showing.
    static constexpr int32_t _pullSize = 10;

    void Setup(IGoodsProvider& goodsProvider, di::SignalBus& signalBus, CommandFactory::Contract& commandFactory,
               LibBook& libBook, IInfoPanel& infoPanel, engine::SystemLanguage& language,
               CBookItemsCotainer& itemsContainer, BookProfileData& bookProfile, ISettingMenu* uiSettings);

    /// Opens the chat with the companion of that library name: replays its history, then shows the
    /// phone. Returns at once; the opening runs on (it waits for the items atlas).
    void Init(const std::string& character);
    /// The picture of the book item `image` goes with the next message; nothing for a name that is no
    /// item of the book.
    engine::Task<void> SendImage(std::string image);
    /// Puts one bubble at the bottom of the list: the companion's when `inbox`; without the pop-in
    /// when `force`.
    void ShowMessage(const std::string& text, bool inbox, bool force);
    /// The reader's tap; ignored while the list is dragged, the phone is hidden or an answer is due.
    void Continue();
    void OnBeginScroll(ui::PointerEventData* data);
    void OnScroll(ui::PointerEventData* data);
    void OnEndScroll(ui::PointerEventData* data);

    // The dialogue panel (Show is the panel's: see ShowPanel).
    void SetBubbleType(DialogueFactory::BubbleType) override {}
    void ShowText(const std::string& name, const std::string& character, const std::string& text,
                  int32_t countChoices, bool resetMoodAndEmotion) override;
    void SetEmotion(const std::string&) override {}
    void SetTimer(int32_t, int32_t) override {}
    void ShowAlert(const std::string& text) override;
    void Hide() override;

    // The choice screen.
    engine::Event<>& OnHide() override { return _onHide; }
    void Init(const LibBook*, Nimbrel::Utilities::SpriteCollection*, const std::string&) override {}
    ChoicesFactory::ChoicesType GetChoicesType() const override { return ChoicesFactory::ChoicesType::Phone; }
    void AddChoice(const std::string& text, int32_t idx, int32_t price) override;

    bool needChoose = false;
    /// The chosen answer's index; -1 when none.
    int32_t chooseIdx = -1;
    /// The reader is dragging the message list.
    bool isScroll = false;

    bool isHided() const { return _isHided; }
    const std::vector<engine::ObjectRef<ResponceButton>>& responses() const { return _responses; }
    /// The bubbles of a side, oldest first.
    const std::deque<engine::ObjectRef<UIMessage>>& Bubbles(bool inbox) const { return inbox ? _inPull : _outPull; }
    const std::string& characterName() const { return _characterName; }
    const std::string& spineName() const { return _spineName; }
    /// The picture waiting for the next message; "" for none.
    const std::string& waitingImage() const { return _image; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void ShowPanel() override;
    /// No command shows the phone's choices: an error in the log.
    void ShowChoices() override;

private:
    void MakePools();
    engine::Task<void> InitRoutine(std::string character);
    engine::Task<void> DeactivateLater();
    engine::Task<void> ClearAnswers(std::vector<engine::ObjectRef<ResponceButton>> hidden);
    void RecordPending();
    void OnAnswer(const std::string& text, int32_t index, int32_t price);
    void SetContinueActive(bool value);
    void ShowCrystals();
    void QueueCommand(CommandFactory::CommandCreateInput input);
    Nimbrel::Utilities::SpriteCollection* Atlas() const;

    std::deque<engine::ObjectRef<UIMessage>> _inPull;
    std::deque<engine::ObjectRef<UIMessage>> _outPull;
    bool _poolsMade = false;
    bool _isHided = true;
    IGoodsProvider* _goodsProvider = nullptr;
    di::SignalBus* _signalBus = nullptr;
    CommandFactory::Contract* _commandFactory = nullptr;
    LibBook* _libBook = nullptr;
    IInfoPanel* _infoPanel = nullptr;
    ISettingMenu* _uiSettings = nullptr;
    engine::SystemLanguage _language = engine::SystemLanguage::English;
    CBookItemsCotainer* _itemsContainer = nullptr;
    BookProfileData* _bookProfile = nullptr;
    bool _isCompanion = false;
    std::string _lastText;
    std::string _lastImage;
    std::string _image;
    ui::SpritePtr _nextMessageSprite;
    std::string _spineName;
    std::string _characterName;
    bool _isFirstMessage = true;
    std::vector<engine::ObjectRef<ResponceButton>> _responses;
    /// Spacing the hidden answers added to their container, taken off again when they go.
    float _spacingAdded = 0;
    engine::Event<> _onHide;
    engine::Coroutine _opening;
    engine::Coroutine _deactivation;
    tween::Tween _scrollTween;
    rx::CompositeDisposable _lifetimeDisposable;
};

} // namespace Quorvane::Talewind
