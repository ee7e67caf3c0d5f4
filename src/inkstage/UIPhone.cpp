/*
 * Runs the chat on a fixed set of reused bubbles per side and a list of answer buttons. Init
 * replays the stored history and opens the view; after that ShowText and AddChoice fill the
 * screen, and a tap or an answer ends in Continue, which sends commands over the signal bus. The
 * waiting picture is shared state: SendImage sets the sprite and its name, the next ShowMessage
 * shows it, and ShowText then clears both. Setup has to come before Init, because the opening uses
 * the library, atlas container and profile unchecked.
 */
#include "inkstage/UIPhone.h"

#include "app/GlobalSignals.h"
#include "base/Strings.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "ink/BookController.h"
#include "ink/BookProfileHelper.h"
#include "ink/DialogueResponseItem.h"
#include "ink/library/FirstMatch.h"
#include "ink/library/LibBookHelper.h"
#include "inkstage/DialogueScreens.h"
#include "menus/MAnalytics.h"
#include "tween/TransformTweens.h"
#include "tweenui/UiTweens.h"

namespace Quorvane::Talewind {

using Analytics::MAnalytics;

namespace {

constexpr float kPopIn = 0.5f;
constexpr float kScrollToNewest = 0.3f;
// Of three answers the last gets a delay of 0.3 s, the middle one 0.4 s and the first 0.5 s.
// ClearAnswers waits 0.3 + 3 * 0.1 = 0.6 s, one step past the longest delay, so a change to either
// value moves both sides together.
constexpr float kFirstAnswerHide = 0.3f;
constexpr float kAnswerHideStep = 0.1f;
constexpr float kSpacingNudge = 0.01f;
constexpr float kHideSettle = 1.0f;
constexpr const char* kNoAtlas = "[UIPhone] Not found atlas for memory items";
constexpr const char* kPlace = "Game";

} // namespace

// ---- Message bubble -----------------------------------------------------------------------------

void UIMessage::Awake() {
    if (ui::Button* button = imageBtn.Get()) {
        button->onClick.AddListener(*this, [this] {
            // The sprite is read at the tap, not when the listener is added, because a reused
            // bubble changes its picture.
            ui::Image* picture = image.Get();
            OnClickImage.Invoke(picture ? picture->sprite() : nullptr);
        });
    }
}

void UIMessage::Update() {
    ui::RectTransform* label = rectTransform.Get();
    if (!label) return;
    const float width = label->rect().width;
    // The layout is only touched when the width has changed. The watched width starts at -1, so
    // the first real width passes.
    if (width == _watchedWidth) return;
    _watchedWidth = width;
    ui::LayoutElement* element = layoutElement.Get();
    ui::ContentSizeFitter* fitter = sizeFitter.Get();
    if (!element || !fitter) return;
    // With a minimum width of 600, a label 600 or wider turns the layout element on and the fitter
    // to its minimum size; at 599 the element is off and the fitter follows the text.
    const bool wraps = width >= element->minWidth();
    element->SetEnabled(wraps);
    fitter->SetHorizontalFit(wraps ? ui::ContentSizeFitter::FitMode::MinSize : ui::ContentSizeFitter::FitMode::PreferredSize);
}

void UIMessage::OnDestroy() { _lifetimeDisposable.Clear(); }

// Measures the object the fitter stands on, not the row itself. The result is -1 when there is no
// fitter or its transform is not a rectangle.
float UIMessage::BubbleHeight() const {
    ui::ContentSizeFitter* fitter = sizeFitter.Get();
    auto* bubble = fitter ? dynamic_cast<ui::RectTransform*>(fitter->transform()) : nullptr;
    return bubble ? ui::LayoutUtility::GetPreferredHeight(*bubble) : -1;
}

void UIMessage::FillMessage(const std::string& text, bool force, ui::SpritePtr sprite) {
    ui::Image* picture = image.Get();
    // A reused bubble may still show the picture of its previous message, so it is hidden before
    // the new content is known.
    if (picture) picture->gameObject()->SetActive(false);
    // Story lines keep the blank after the speaker's colon and their line break; a bubble shows the words.
    if (ui::Text* label = message.Get()) label->SetText(base::Trim(text));
    if (sprite && picture) {
        picture->SetSprite(sprite);
        picture->gameObject()->SetActive(true);
        // Picture and label get the same width, so the text below the picture wraps at the
        // picture's edge.
        for (ui::RectTransform* rect : {picture->rectTransform(), rectTransform.Get()}) {
            if (rect) rect->SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, maxMessageWidth);
        }
        if (ui::ContentSizeFitter* fitter = sizeFitter.Get()) {
            if (auto* group = fitter->gameObject()->GetComponent<ui::VerticalLayoutGroup>()) {
                // While the group controls its children's width, it would overwrite the widths
                // just set.
                group->childControlWidth = false;
                group->SetDirty();
            }
        }
    }
    if (force) return;
    // A bubble reused while it still pops in starts from its full size.
    if (_popIn.IsActive()) _popIn.Complete();
    engine::Transform* t = transform();
    // The scale found here becomes the pop-in's target, so a running pop-in has to be completed
    // first: caught at half size, the bubble would stay at half size from then on.
    const engine::Vector3 scale = t->localScale;
    t->localScale = {0, 0, 0};
    _popIn = tween::DOScale(t, scale, kPopIn).SetEase(tween::Ease::OutQuad);
}

// ---- Tweens -------------------------------------------------------------------------------------

void UIPhoneTweens::OnEnable() {
    ui::Image* picture = back ? back->GetComponent<ui::Image>() : nullptr;
    if (picture) {
        _backMaterialDefault = picture->material;
        // The blur is animated on a copy, so other users of the same material keep their radius.
        // Without a picture there is no copy, and Play skips the blur.
        _backMaterial = _backMaterialDefault ? std::make_shared<ui::Material>(*_backMaterialDefault)
                                             : ui::Material::Create("Custom/Blur");
        picture->material = _backMaterial;
    }
    // Every enable reads the scale again, so the phone must be at its resting scale at that
    // moment; one caught in the middle of a tween would become the new resting scale.
    if (ui::RectTransform* phone = phoneTransform.Get()) _initialPhoneScale = phone->localScale;
}

void UIPhoneTweens::OnDisable() {
    ui::Image* picture = back ? back->GetComponent<ui::Image>() : nullptr;
    // With the first material back in place, the next enable copies that one again and not the
    // animated copy.
    if (picture) picture->material = _backMaterialDefault;
}

// Stops the tweens of both directions, so a hide soon after a show does not leave two tweens
// writing the same property.
void UIPhoneTweens::KillAll() {
    for (tween::Tween* t : {&_moveInTween, &_fadeInTween, &_blurInTween, &_scaleInTween, &_moveOutTween, &_fadeOutTween,
                            &_blurOutTween, &_scaleOutTween}) {
        t->Kill();
        *t = {};
    }
}

tween::Tween& UIPhoneTweens::Shape(tween::Tween& tween, const TweenAction& action) {
    tween.SetDelay(action.Delay);
    if (action.UseCurveInstead) tween.SetEase(action.Curve);
    else tween.SetEase(action.Ease);
    return tween;
}

void UIPhoneTweens::OnShow() { Play(true); }

void UIPhoneTweens::OnHide() { Play(false); }

// Each channel is set to its start value at once and then tweened, so during a delay it already
// stands at the start, and a reversal begins from the full end value. A disabled channel is left
// as it is: with the fade on for out but off for in, the next show would keep alpha at 0.
void UIPhoneTweens::Play(bool in) {
    KillAll();
    // The out scale is absolute, not a factor of the resting scale: 0.8 means 0.8 even for a phone
    // that rests at 0.5.
    const engine::Vector3 small{startScale, startScale, startScale};
    ui::RectTransform* phone = phoneTransform.Get();
    if (const TweenAction& blur = in ? blurIn : blurOut; blur.Enabled && _backMaterial) {
        _backMaterial->SetFloat("_Radius", in ? 0 : targetBlurAmount);
        tween::Tween& t = in ? _blurInTween : _blurOutTween;
        t = tween::DOFloat(_backMaterial, "_Radius", in ? targetBlurAmount : 0, blur.Duration, this);
        Shape(t, blur);
    }
    if (const TweenAction& move = in ? moveIn : moveOut; move.Enabled && phone) {
        // The phone rests at anchored position 0, 0; only the out position can be set.
        phone->SetAnchoredPosition(in ? startPos : engine::Vector2{0, 0});
        tween::Tween& t = in ? _moveInTween : _moveOutTween;
        t = tween::DOAnchorPos(phone, in ? engine::Vector2{0, 0} : startPos, move.Duration);
        Shape(t, move);
    }
    if (const TweenAction& scale = in ? scaleIn : scaleOut; scale.Enabled && phone) {
        phone->localScale = in ? small : _initialPhoneScale;
        tween::Tween& t = in ? _scaleInTween : _scaleOutTween;
        t = tween::DOScale(phone, in ? _initialPhoneScale : small, scale.Duration);
        Shape(t, scale);
    }
    if (const TweenAction& fade = in ? fadeIn : fadeOut; fade.Enabled && phoneCanvasGroup) {
        phoneCanvasGroup->alpha = in ? 0 : 1;
        tween::Tween& t = in ? _fadeInTween : _fadeOutTween;
        t = tween::DOFade(phoneCanvasGroup.Get(), in ? 1 : 0, fade.Duration);
        Shape(t, fade);
    }
}

// ---- Phone --------------------------------------------------------------------------------------

void UIPhone::Setup(IGoodsProvider& goodsProvider, di::SignalBus& signalBus, CommandFactory::Contract& commandFactory,
                    LibBook& libBook, IInfoPanel& infoPanel, engine::SystemLanguage& language,
                    CBookItemsCotainer& itemsContainer, BookProfileData& bookProfile, ISettingMenu* uiSettings) {
    // The services are kept as plain pointers and must outlive the phone. The language is copied,
    // so a later change of it is not seen here. The settings menu is the one that may be null.
    _goodsProvider = &goodsProvider;
    _signalBus = &signalBus;
    _commandFactory = &commandFactory;
    _libBook = &libBook;
    _infoPanel = &infoPanel;
    _language = language;
    _itemsContainer = &itemsContainer;
    _bookProfile = &bookProfile;
    _uiSettings = uiSettings;
}

void UIPhone::Start() {
    MakePools();
    if (UIInfoPanelShopButton* shop = shopButton.Get(); shop && shop->Button()) {
        shop->Button()->onClick.AddListener(*this, [this] {
            _signalBus->Fire(MAnalytics::SendEventSignal{MAnalytics::EventType::EnterShop,
                                                         std::vector<std::pair<std::string, std::string>>{{"Place", kPlace}}});
            _signalBus->Fire(ShowShopSignal{});
        });
    }
    if (ui::Button* menu = menuButton.Get()) {
        menu->onClick.AddListener(*this, [this] {
            // The state-machine shell has no settings window.
            if (_uiSettings) _uiSettings->Open();
            _signalBus->Fire(MAnalytics::SendEventSignal{MAnalytics::EventType::OpenSetting,
                                                         std::vector<std::pair<std::string, std::string>>{{"Place", kPlace}}});
        });
    }
    if (ui::EventTrigger* trigger = continueBtn.Get()) {
        using Type = ui::EventTriggerType;
        trigger->AddListener(Type::PointerClick, [this](ui::PointerEventData&) { Continue(); });
        // Drags that begin on the tap area are handed on to the message list, so the reader can
        // scroll there as well as tap.
        trigger->AddListener(Type::BeginDrag, [this](ui::PointerEventData& e) { OnBeginScroll(&e); });
        trigger->AddListener(Type::Drag, [this](ui::PointerEventData& e) { OnScroll(&e); });
        trigger->AddListener(Type::EndDrag, [this](ui::PointerEventData& e) { OnEndScroll(&e); });
    }
}

// Start, InitRoutine and ShowMessage all call this, since a chat may be opened before Start has
// run; the flag lets only the first call build the bubbles.
void UIPhone::MakePools() {
    if (_poolsMade) return;
    _poolsMade = true;
    engine::Transform* parent = messagesParent.Get();
    for (int32_t i = 0; i < _pullSize; ++i) {
        for (bool inbox : {true, false}) {
            UIMessage* bubble = engine::Instantiate((inbox ? messageInPrefab : messageOutPrefab).Get(), parent);
            if (!bubble) continue;
            bubble->gameObject()->SetActive(false);
            (inbox ? _inPull : _outPull).emplace_back(bubble);
        }
    }
}

void UIPhone::Update() { ShowCrystals(); }

void UIPhone::ShowCrystals() {
    UIInfoPanelCrystalsCount* counter = crystalCountItem.Get();
    ui::Text* label = counter ? counter->Text() : nullptr;
    if (label && _goodsProvider) label->SetText(std::to_string(_goodsProvider->CrystalsCount()));
}

void UIPhone::OnDestroy() { _lifetimeDisposable.Clear(); }

// Gives the atlas the container holds right now, so callers wait for its Load first and still
// check for null.
Nimbrel::Utilities::SpriteCollection* UIPhone::Atlas() const { return _itemsContainer->Items.Value().Get(); }

void UIPhone::Init(const std::string& character) {
    // An earlier opening may still be waiting for the atlas; left running, it would replay its
    // history into the same bubbles.
    if (_opening) StopCoroutine(_opening);
    _opening = StartCoroutine(InitRoutine(character));
}

// The name is taken by value because the routine outlives the call that started it.
engine::Task<void> UIPhone::InitRoutine(std::string character) {
    MakePools();
    // Marks that no line is pending. The replay below goes through ShowMessage, which records
    // nothing, so the old lines are not written to the history a second time.
    _isFirstMessage = true;
    for (auto* pool : {&_inPull, &_outPull}) {
        for (auto& bubble : *pool) {
            if (UIMessage* b = bubble.Get()) b->gameObject()->SetActive(false);
        }
    }
    ui::SpritePtr portrait;
    const LibCharacter* companion = LibBookHelper::GetCharacter(*_libBook, character);
    if (!companion) {
        if (ui::Text* label = nameTxt.Get()) label->SetText("");
        _spineName.clear();
    } else {
        const std::string companionIcon = companion->icon.value_or("");
        co_await _itemsContainer->Load(_libBook->itemsAtlasName.value_or(""));
        // A missing atlas only costs the pictures: the chat still opens and the chapter goes on.
        if (Nimbrel::Utilities::SpriteCollection* atlas = Atlas()) portrait = atlas->GetSprite(companionIcon);
        else engine::Debug::LogError(kNoAtlas);
        if (ui::Text* label = nameTxt.Get()) {
            label->SetText(LibBookHelper::NameByLanguage(*companion, static_cast<int32_t>(_language)).value_or(""));
        }
        // This name, not the library name the chat was opened with, is what ShowText compares to
        // choose the side of a line.
        _spineName = companion->spineName.value_or("");
    }
    if (ui::Image* picture = icon.Get()) {
        picture->SetSprite(portrait);
        picture->SetEnabled(portrait != nullptr);
    }
    // The history is kept under the name the chat was opened with, known companion or not.
    _characterName = character;

    for (const ChatTriple& line : BookProfileHelper::GetChatHistory(*_bookProfile, character)) {
        if (!line.Item3.empty()) co_await SendImage(line.Item3);
        ShowMessage(line.Item2, !line.Item1, true);
        _nextMessageSprite = nullptr;
    }
    // The replay leaves the name of its last picture behind; kept, it would be recorded with the
    // first new line.
    _image.clear();
    _nextMessageSprite = nullptr;
    _lastImage.clear();

    if (ui::ScrollRect* list = scroll.Get()) list->SetVerticalNormalizedPosition(1);
    ShowCrystals();
    ShowPanel();
}

engine::Task<void> UIPhone::SendImage(std::string image) {
    const LibItem* item =
        FirstMatch(_libBook->items, [&image](const LibItem& i) { return i.name.has_value() && *i.name == image; });
    // For an unknown item, as for a missing atlas, the waiting sprite and name stay as they were.
    if (!item) co_return;
    const std::string itemIcon = item->icon.value_or("");
    co_await _itemsContainer->Load(_libBook->itemsAtlasName.value_or(""));
    Nimbrel::Utilities::SpriteCollection* atlas = Atlas();
    if (!atlas) {
        engine::Debug::LogError(kNoAtlas);
        co_return;
    }
    _nextMessageSprite = atlas->GetSprite(itemIcon);
    _image = image;
}

void UIPhone::ShowMessage(const std::string& text, bool inbox, bool force) {
    MakePools();
    auto& pool = inbox ? _inPull : _outPull;
    if (pool.empty()) return;
    engine::ObjectRef<UIMessage> front = pool.front();
    // The front bubble is the one used longest ago. Moving it to the back keeps the pool in order
    // of age, and making it the last sibling puts the reused bubble below the others.
    pool.pop_front();
    pool.push_back(front);
    UIMessage* bubble = front.Get();
    if (!bubble) return;
    bubble->gameObject()->SetActive(true);
    bubble->transform()->SetAsLastSibling();
    bubble->FillMessage(text, force, _nextMessageSprite);
}

// The tap stays off until the scroll to the new line ends, and comes back only when no answers are
// listed by then, since AddChoice may add some during those 0.3 s.
void UIPhone::ShowText(const std::string&, const std::string& character, const std::string& text, int32_t, bool) {
    const bool inbox = character == _spineName;
    SetContinueActive(false);
    ShowMessage(text, inbox, false);
    if (ui::ScrollRect* list = scroll.Get()) {
        if (_scrollTween.IsActive()) _scrollTween.Kill();
        // The tween can finish after the phone is gone, so it holds a reference that is checked
        // and not the bare pointer.
        engine::ObjectRef<UIPhone> self(this);
        _scrollTween = tween::To(
                           list, [](ui::ScrollRect& s) { return s.verticalNormalizedPosition(); },
                           [](ui::ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); }, 1.0f, kScrollToNewest)
                           .SetEase(tween::Ease::OutQuad)
                           .OnComplete([self] {
                               UIPhone* phone = self.Get();
                               if (phone && phone->_responses.empty()) phone->SetContinueActive(true);
                           });
    } else if (_responses.empty()) {
        SetContinueActive(true);
    }
    // Has to run before the fields below change, since they still describe the previous line. With
    // lines A and B followed by a hide, A is written when B arrives and B by the hide.
    RecordPending();
    _lastText = text;
    _lastImage = _image;
    _isCompanion = inbox;
    _image.clear();
    _nextMessageSprite = nullptr;
    _isFirstMessage = false;
}

// The first-message flag means that nothing is pending. Hide sets it after recording, so a second
// hide writes nothing.
void UIPhone::RecordPending() {
    if (_isFirstMessage) return;
    BookProfileHelper::AddChatHistory(*_bookProfile, _characterName, !_isCompanion, _lastText, _lastImage);
}

void UIPhone::AddChoice(const std::string& text, int32_t idx, int32_t price) {
    needChoose = true;
    SetContinueActive(false);
    ui::VerticalLayoutGroup* container = responceContainer.Get();
    ResponceButton* button = engine::Instantiate(responceBtnPrefab.Get(), container ? container->transform() : nullptr);
    if (!button) return;
    button->Init(text, idx, price, 0);
    // The text is captured by copy because the parameter is gone by the time the reader answers.
    button->OnChoose.AddListener(*this, [this, text](int32_t index, int32_t cost) { OnAnswer(text, index, cost); });
    _responses.emplace_back(button);
}

void UIPhone::OnAnswer(const std::string& text, int32_t index, int32_t price) {
    // A price equal to the balance passes: with 10 crystals an answer for 10 is taken and one for
    // 11 leads to the shop. In that case nothing is locked, so the reader can still choose.
    if (_goodsProvider->CrystalsCount() < price) {
        DialogueScreens::SendToShop(*_signalBus, *_bookProfile, kPlace);
        return;
    }
    _goodsProvider->OnPlayerBoughtItem(DialogueResponseItem(price, text), 0);
    for (auto& ref : _responses) {
        if (ResponceButton* button = ref.Get()) button->Lock();
    }
    // Continue returns at once while a choice is due, so the flag is cleared and the index stored
    // before the call.
    needChoose = false;
    chooseIdx = index;
    Continue();
}

void UIPhone::Continue() {
    if (isScroll || _isHided || needChoose) return;
    SetContinueActive(false);
    const size_t count = _responses.size();
    if (count >= 1) {
        // Runs from the last answer to the first. The test comes before the decrement because the
        // index is unsigned and never falls below zero.
        for (size_t i = count; i-- > 0;) {
            ResponceButton* button = _responses[i].Get();
            if (!button) continue;
            const float delay = kFirstAnswerHide + kAnswerHideStep * float(count - 1 - i);
            engine::ObjectRef<UIPhone> self(this);
            button->Hide(delay, [self] {
                UIPhone* phone = self.Get();
                ui::VerticalLayoutGroup* container = phone ? phone->responceContainer.Get() : nullptr;
                if (!container) return;
                container->spacing += kSpacingNudge;
                // The sum is kept so that ClearAnswers can take off exactly what was added: three
                // hidden answers add 0.03.
                phone->_spacingAdded += kSpacingNudge;
                container->SetDirty();
            });
        }
        // Passes a copy of the list, so answers added during the wait are not part of this
        // clearing.
        StartCoroutine(ClearAnswers(_responses));
    }
    // The choice is queued ahead of the continue, so the chosen index is known before the story
    // moves on. Both go out at once, while the answers are still hiding; a plain tap leaves the
    // index at -1 and sends only the continue.
    if (chooseIdx >= 0) QueueCommand(CommandFactory::CommandCreateInput("ChooseAnswer", {std::to_string(chooseIdx)}));
    chooseIdx = -1;
    QueueCommand(CommandFactory::CommandCreateInput("Continue"));
}

engine::Task<void> UIPhone::ClearAnswers(std::vector<engine::ObjectRef<ResponceButton>> hidden) {
    co_await engine::Delay(kFirstAnswerHide + kAnswerHideStep * float(hidden.size()));
    if (ui::VerticalLayoutGroup* container = responceContainer.Get()) {
        container->spacing -= _spacingAdded;
        container->SetDirty();
    }
    _spacingAdded = 0;
    // Only the answers hidden here go: the next question's may have come meanwhile.
    for (auto& ref : hidden) {
        if (ResponceButton* button = ref.Get()) engine::Object::Destroy(button->gameObject());
        std::erase(_responses, ref);
    }
    // The choice screen's hide event belongs to the answers: it is raised here once they are gone,
    // not by Hide.
    _onHide.Invoke();
    // A line that came right after the answer ends its 0.3 s scroll while the answers, cleared
    // after 0.4 s at the earliest, are still listed. Its completion then leaves the tap off, and
    // it is turned on here.
    if (_responses.empty()) SetContinueActive(true);
}

void UIPhone::OnBeginScroll(ui::PointerEventData* data) {
    // While this is set Continue does nothing, so a drag does not move the story on. A null event
    // is accepted and reaches the list as an empty one.
    isScroll = true;
    ui::ScrollRect* list = scroll.Get();
    ui::PointerEventData none;
    if (list) list->OnBeginDrag(data ? *data : none);
}

void UIPhone::OnScroll(ui::PointerEventData* data) {
    ui::ScrollRect* list = scroll.Get();
    ui::PointerEventData none;
    if (list) list->OnDrag(data ? *data : none);
}

void UIPhone::OnEndScroll(ui::PointerEventData* data) {
    isScroll = false;
    ui::ScrollRect* list = scroll.Get();
    ui::PointerEventData none;
    if (list) list->OnEndDrag(data ? *data : none);
}

void UIPhone::ShowAlert(const std::string& text) { DialogueScreens::ShowAlert(alertPanel.Get(), alertText.Get(), text); }

void UIPhone::ShowPanel() {
    // Showing a phone that is already open changes nothing, so the way in is not played again.
    if (!_isHided) return;
    _isHided = false;
    // An open soon after a hide keeps the view the hide was about to put away.
    if (_deactivation) StopCoroutine(_deactivation);
    _deactivation = {};
    if (_infoPanel) _infoPanel->SetPhoneLayout();
    if (engine::GameObject* view = viewRoot.Get()) view->SetActive(true);
    if (UIPhoneTweens* tweens = tweensComponent.Get()) tweens->OnShow();
}

void UIPhone::Hide() {
    _isHided = true;
    SetContinueActive(false);
    if (_infoPanel) _infoPanel->SetGameLayout();
    if (UIPhoneTweens* tweens = tweensComponent.Get()) tweens->OnHide();
    RecordPending();
    _isFirstMessage = true;
    _image.clear();
    _nextMessageSprite = nullptr;
    if (_deactivation) StopCoroutine(_deactivation);
    // The view stays active for another second so that the way out can be seen. An out tween whose
    // delay and duration add up to more than that is cut off.
    _deactivation = StartCoroutine(DeactivateLater());
}

engine::Task<void> UIPhone::DeactivateLater() {
    co_await engine::Delay(kHideSettle);
    // The handle is dropped once the wait is over, so a later show or hide has no finished routine
    // to stop.
    _deactivation = {};
    if (engine::GameObject* view = viewRoot.Get()) view->SetActive(false);
}

void UIPhone::ShowChoices() { engine::Debug::LogError("[UIPhone] Show of the phone's choices is not implemented"); }

void UIPhone::SetContinueActive(bool value) {
    if (ui::EventTrigger* trigger = continueBtn.Get()) trigger->gameObject()->SetActive(value);
}

void UIPhone::QueueCommand(CommandFactory::CommandCreateInput input) {
    // Before Setup a command is dropped silently. Otherwise it is only created and announced by
    // signal here; running it is left to the receiver.
    if (!_commandFactory || !_signalBus) return;
    _signalBus->Fire(BookController::AddCommandSignal{_commandFactory->Create(std::move(input))});
}

} // namespace Quorvane::Talewind
