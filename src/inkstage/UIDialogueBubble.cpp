/*
 * Moves one bubble between its hidden and shown anchors and reveals its text, with tweens for
 * motion and coroutines for waits. Show puts everything in its start state and waits a frame for
 * the layout; StartShowAnimation then runs the slide, unfold, text and character steps, each on
 * its own delay. Hide slides the bubble back as one sequence, and UpdateText resizes a bubble that
 * stays in place. The isShow flag joins these paths: Show and Hide return early on it, and it
 * changes when their text and slide steps finish.
 */
#include "inkstage/UIDialogueBubble.h"

#include "base/Utf8.h"
#include "foundation/utilities/Exceptions.h"
#include "inkstage/CharacterStateController.h"
#include "tween/TransformTweens.h"
#include "tweenui/UiTweens.h"

#include <cmath>

namespace Quorvane::Talewind {

namespace {

constexpr engine::Vector2 kStartSize{570, 120};
constexpr engine::Vector2 kStartSizeWide{1200, 120};
constexpr float kTextFade = 0.1f;
constexpr float kHiddenOffsetX = 1000;
constexpr float kHiddenOffsetY = 400;

/// The text's length in UTF-16 units, as the typewriter speed counts it.
size_t Utf16Length(std::string_view text) {
    // Code points above 0xFFFF take two UTF-16 units, so "a" plus one emoji counts 3. The loop has
    // no step of its own and relies on Next to move pos forward.
    size_t units = 0;
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        base::Utf8::Next(text, pos, cp);
        units += cp > 0xFFFF ? 2 : 1;
    }
    return units;
}

// The setter reads the height afresh at each step and writes it back with the new width, so this
// tween and TweenHeight can run on the same rectangle at once without undoing each other.
tween::Tween TweenWidth(ui::RectTransform* rt, float end, float duration) {
    return tween::To(rt, [](ui::RectTransform& r) { return r.sizeDelta().x; },
                     [](ui::RectTransform& r, float w) { r.SetSizeDelta({w, r.sizeDelta().y}); }, end, duration);
}

tween::Tween TweenHeight(ui::RectTransform* rt, float end, float duration) {
    return tween::To(rt, [](ui::RectTransform& r) { return r.sizeDelta().y; },
                     [](ui::RectTransform& r, float h) { r.SetSizeDelta({r.sizeDelta().x, h}); }, end, duration);
}

} // namespace

void UIDialogueBubble::Awake() {
    // characterPivot, title and the two substrates are left out of the check because the code
    // below tests them before use. Several references checked here are used without a test, as in
    // Show and Hide.
    const bool complete = text && typewriter && rect && canvasGroup && bubbleLayoutGroup && bubbleRect &&
                          responceContainer && tapNotification && timer && timerProgress && timerText &&
                          showedAnchor && hidedAnchor;
    if (!complete) {
        throw Nimbrel::Utilities::UnassignedReferenceException(gameObject()->name + ": Not all initialize!");
    }
}

void UIDialogueBubble::Start() {
    ui::RectTransform* hidden = hidedAnchor.Get();
    if (!hidden) return;
    if (ui::RectTransform* pivot = characterPivot.Get()) {
        pivot->SetAnchoredPosition({hidden->anchoredPosition().x, pivot->anchoredPosition().y});
    }
    if (ui::RectTransform* r = rect.Get()) r->SetAnchoredPosition(hidden->anchoredPosition());
}

void UIDialogueBubble::Show(float choicesOffset, std::function<void()> callback) {
    if (isShow) {
        if (callback) callback();
        return;
    }
    if (engine::GameObject* c = character.Get()) {
        c->transform()->SetParent(Follower(), false);
        c->SetActive(true);
        if (CharacterStateController* state = characterState.Get()) {
            state->Refresh();
            state->Pause();
        }
    }
    ui::RectTransform* r = rect.Get();
    // The anchors may have moved since the last Hide, so the start position is read again.
    r->SetAnchoredPosition(hidedAnchor->anchoredPosition());
    // Only one property starts at zero: the body's scale or the whole bubble's alpha.
    // StartShowAnimation tests the same flag to bring that one back, so the two branches must stay
    // matched.
    if (isScaleBubble) {
        bubbleRect->localScale = {0, 0, 0};
    } else {
        canvasGroup->alpha = 0;
    }
    text->SetAlpha(0);
    r->gameObject()->SetActive(true);
    StartCoroutine(ShowRoutine(choicesOffset));
    StartCoroutine(CallbackAfter(typewriteStartTime + kTextFade, std::move(callback)));
}

engine::Task<void> UIDialogueBubble::ShowRoutine(float lift) {
    co_await engine::NextFrame(); // the layout has sized the body for the new text by then
    StartShowAnimation(lift);
}

engine::Task<void> UIDialogueBubble::CallbackAfter(float seconds, std::function<void()> callback) {
    co_await engine::Delay(seconds);
    if (callback) callback();
}

void UIDialogueBubble::StartShowAnimation(float lift) {
    ui::RectTransform* body = bubbleRect.Get();
    ui::LayoutElement* element = bubbleLayoutGroup.Get();
    // While the body ignores the layout, the tweens alone set its size. The laid-out size has to
    // be read before the start size replaces it, because it is the end value of both unfold
    // tweens.
    element->SetIgnoreLayout(true);
    const engine::Vector2 laidOut = body->sizeDelta();
    const engine::Vector2 start = isUnfoldWidth ? kStartSize : kStartSizeWide;
    body->SetSizeDelta(start);

    ui::RectTransform* shown = showedAnchor.Get();
    const engine::Vector2 target = shown->anchoredPosition();
    tween::DOAnchorPos(rect.Get(), {target.x, target.y + lift}, showDuration).SetEase(showEase);
    if (isScaleBubble) {
        tween::DOScale(body, 1.0f, fadeInDuration).SetDelay(fadeInStartTime).SetEase(showEase);
    } else {
        tween::DOFade(canvasGroup.Get(), 1, fadeInDuration).SetDelay(fadeInStartTime).SetEase(showEase);
    }
    TweenWidth(body, laidOut.x, unfoldWidthDuration).SetDelay(unfoldStartTime).SetEase(showEase);
    engine::ObjectRef<ui::LayoutElement> elementRef(element);
    // Giving the body back to the layout while its width still unfolds could disturb that tween,
    // so the height tween does it only when it lasts longer, for example 0.5 s against 0.3 s; both
    // start after the same delay.
    const bool heightLast = unfoldDuration > unfoldWidthDuration;
    TweenHeight(body, laidOut.y, unfoldDuration).SetDelay(unfoldStartTime).SetEase(showEase).OnComplete([elementRef, heightLast] {
        if (ui::LayoutElement* e = elementRef.Get(); e && heightLast) e->SetIgnoreLayout(false);
    });
    engine::ObjectRef<UIDialogueBubble> self(this);
    // The text is already transparent, so this fade shows nothing and serves as a timer. Its end
    // starts the typewriter first and makes the label opaque after, so that the full line does not
    // flash up. From here on isShow is true and Hide takes effect.
    tween::DOFade(text.Get(), 0, kTextFade).SetDelay(typewriteStartTime).SetEase(showEase).OnComplete([self] {
        UIDialogueBubble* bubble = self.Get();
        if (!bubble) return;
        bubble->Typewrite();
        if (ui::Text* t = bubble->text.Get()) t->SetAlpha(1);
        bubble->isShow = true;
    });
    if (ui::RectTransform* pivot = characterPivot.Get()) {
        tween::DOAnchorPosX(pivot, target.x, showDuration).SetEase(showEase);
    }
    StartCoroutine(CallbackAfter(showDuration, [self] {
        if (UIDialogueBubble* bubble = self.Get()) bubble->PlayCharacter();
    }));
}

void UIDialogueBubble::Hide(std::function<void()> callback) {
    if (!isShow) {
        if (callback) callback();
        return;
    }
    SetTapNotification(false);
    ui::RectTransform* r = rect.Get();
    r->SetAnchoredPosition(showedAnchor->anchoredPosition());
    canvasGroup->alpha = 1;
    PauseCharacter();

    engine::ObjectRef<UIDialogueBubble> self(this);
    tween::Sequence slide = tween::Sequence::Create();
    slide.Append(tween::DOAnchorPos(r, hidedAnchor->anchoredPosition(), hideDuration));
    slide.Join(tween::DOFade(canvasGroup.Get(), 0, hideDuration));
    slide.SetEase(hideEase);
    slide.SetTarget(this);
    slide.OnComplete([self] {
        UIDialogueBubble* bubble = self.Get();
        if (!bubble) return;
        // In scale mode Show never touches alpha, so without this reset after the fade to 0 the
        // bubble's next appearance would stay invisible.
        if (ui::CanvasGroup* g = bubble->canvasGroup.Get()) g->alpha = 1;
        bubble->isShow = false;
        if (ui::RectTransform* root = bubble->rect.Get()) root->gameObject()->SetActive(false);
    });

    if (ui::RectTransform* pivot = characterPivot.Get()) {
        tween::DOAnchorPosX(pivot, hidedAnchor->anchoredPosition().x, hideDuration).SetEase(hideEase);
    }
    StartCoroutine(CallbackAfter(hideDuration, std::move(callback)));
}

void UIDialogueBubble::UpdateText(const std::string& txt) {
    ui::RectTransform* body = bubbleRect.Get();
    ui::Text* label = text.Get();
    ui::LayoutElement* element = bubbleLayoutGroup.Get();
    element->SetIgnoreLayout(true);
    const engine::Vector2 size = body->sizeDelta();
    // The height is measured on both sides of the text change and the body grows by the
    // difference: a 400 by 150 body whose text goes from 60 to 90 high ends at 400 by 180. The
    // label is transparent meanwhile, so the new line is not seen before the typewriter starts.
    const float before = label->preferredHeight();
    label->SetAlpha(0);
    label->SetText(txt);
    const float after = label->preferredHeight();

    body->SetSizeDelta(size);
    engine::ObjectRef<ui::LayoutElement> elementRef(element);
    tween::DOSizeDelta(body, {size.x, size.y + after - before}, unfoldDuration).SetEase(showEase).OnComplete([elementRef] {
        if (ui::LayoutElement* e = elementRef.Get()) e->SetIgnoreLayout(false);
    });
    Typewrite();
    tween::DOFade(label, 1, kTextFade);
}

void UIDialogueBubble::Typewrite() {
    ui::Text* label = text.Get();
    if (!label) return;
    label->gameObject()->SetActive(true);
    // A longer text gets a proportionally higher speed: at 50, a text of 40 units gives 2000 and
    // one of 10 units gives 500, and both take 0.02 s.
    const float speed = typewriterSpeed * static_cast<float>(Utf16Length(label->text()));
    if (ui::Typewriter* t = typewriter.Get()) t->Play(speed);
}

void UIDialogueBubble::SetTimer(float startTime, float time) {
    if (engine::GameObject* root = timer.Get()) root->SetActive(time > 0);
    // Whole seconds are cut, not rounded: 2.9 left of 10 shows "2" with a fill of 0.29.
    if (ui::Text* t = timerText.Get()) t->SetText(std::to_string(static_cast<int>(std::trunc(time))));
    if (ui::Image* fill = timerProgress.Get()) fill->SetFillAmount(time / startTime);
}

void UIDialogueBubble::Reset() {
    if (engine::GameObject* root = timer.Get()) root->SetActive(false);
    SetTapNotification(false);
}

// Without a character, or with one that lacks the controller, the state calls do nothing.
void UIDialogueBubble::SetCharacterState(const std::string& emotion) {
    if (CharacterStateController* state = characterState.Get()) state->SetState(emotion);
}

void UIDialogueBubble::Refresh() {
    if (CharacterStateController* state = characterState.Get()) state->Refresh();
}

void UIDialogueBubble::AddResponceOffset(float offset) {
    ui::RectTransform* shown = showedAnchor.Get();
    if (!shown) return;
    // The target is counted from the shown anchor and not from the present position, so offsets
    // replace one another: with the anchor at 100, offsets of 80 and then 40 end at 140.
    tween::DOAnchorPosY(rect.Get(), shown->anchoredPosition().y + offset, showDuration);
}

// Moves the anchors only; the bubble itself takes up the new place later, for example at its next
// Show. (300, 200) puts the hidden anchor at (-700, -200).
void UIDialogueBubble::SetPosition(engine::Vector3 newPos) {
    if (ui::RectTransform* shown = showedAnchor.Get()) shown->SetAnchoredPosition({newPos.x, newPos.y});
    if (ui::RectTransform* hidden = hidedAnchor.Get()) {
        hidden->SetAnchoredPosition({newPos.x - kHiddenOffsetX, newPos.y - kHiddenOffsetY});
    }
}

engine::GameObject* UIDialogueBubble::TextPanel() const {
    ui::Text* label = text.Get();
    return label ? label->gameObject() : nullptr;
}

bool UIDialogueBubble::TapNotification() const {
    engine::GameObject* hint = tapNotification.Get();
    return hint && hint->activeSelf();
}

void UIDialogueBubble::SetTapNotification(bool value) {
    if (engine::GameObject* hint = tapNotification.Get()) hint->SetActive(value);
}

std::string UIDialogueBubble::Title() const {
    ui::Text* t = title.Get();
    return t ? t->text() : std::string();
}

void UIDialogueBubble::SetTitle(const std::string& value) {
    if (ui::Text* t = title.Get()) t->SetText(value);
}

std::string UIDialogueBubble::Text() const {
    ui::Text* t = text.Get();
    return t ? t->text() : std::string();
}

void UIDialogueBubble::SetText(const std::string& value) {
    if (ui::Text* t = text.Get()) t->SetText(value);
}

void UIDialogueBubble::SetIsMind(bool value) {
    isMind = value;
    if (ui::RectTransform* mind = mindSubstrate.Get()) mind->gameObject()->SetActive(isMind);
    if (ui::RectTransform* speech = speechSubstrate.Get()) speech->gameObject()->SetActive(!isMind);
}

void UIDialogueBubble::SetCharacter(engine::GameObject* value) {
    if (!value) return;
    character = value;
    characterState = value->GetComponent<CharacterStateController>();
}

void UIDialogueBubble::PauseCharacter() {
    if (CharacterStateController* state = characterState.Get()) state->Pause();
}

void UIDialogueBubble::PlayCharacter() {
    if (CharacterStateController* state = characterState.Get()) state->Play();
}

void BubbleFollower::OnEnable() {
    engine::Transform* t = transform();
    const engine::Vector3 scale = t->localScale;
    t->localScale = {0, 0, 0};
    tween::DOScale(t, scale, 0.1f).SetDelay(0.01f);
}

void BubbleFollower::Update() {
    ui::Camera* camera = cam.Get();
    ui::RectTransform* followed = bubble.Get();
    if (!camera || !followed) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint(followed->position());
    // Only x and y follow the pivot; the depth is fixed at -9, whatever depth the camera
    // conversion returns.
    transform()->SetPosition({world.x, world.y, -9});
}

} // namespace Quorvane::Talewind
