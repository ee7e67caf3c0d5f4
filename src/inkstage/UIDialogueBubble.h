#pragma once
// One speech or thought bubble: an optional title and the line, revealed by a typewriter; it slides
// from its hidden anchor to its shown anchor (lifted by the answers under it), scales or fades in and
// unfolds its body from a small start size to the size its layout gives the text, and slides out
// again. A bubble with a character also shows the speaking stage character: the character's object
// goes under the follower (a BubbleFollower that keeps itself at the bubble's character pivot) and its
// animation waits, paused, until the slide-in ends. It carries a timer display, a tap hint and the
// container for the answer buttons.
//
// Shown and hidden: Show sets isShow when the typewriter starts, Hide clears it when the slide-out
// ends; a Show or Hide between those moments acts on the old value.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "tween/Ease.h"
#include "tween/Tween.h"
#include "ui/Camera.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/Typewriter.h"

#include <functional>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

class CharacterStateController;

class UIDialogueBubble : public engine::Component {
public:
    /// Seconds: slide-in of the bubble and the character pivot; delay before the character's
    /// animation resumes; time of a lift change.
    float showDuration = 0.3f;
    float hideDuration = 0.3f;
    float fadeInStartTime = 0.3f;
    float fadeInDuration = 0.3f;
    float unfoldStartTime = 0.3f;
    /// Height unfold, and the resize for new text.
    float unfoldDuration = 0.3f;
    /// Delay before the text starts to appear.
    float typewriteStartTime = 0.3f;
    float unfoldWidthDuration = 0.3f;
    /// The body scales in from 0; when false the whole bubble fades in instead.
    bool isScaleBubble = true;
    /// Start width of the body 570; when false 1200.
    bool isUnfoldWidth = true;
    tween::Ease showEase = tween::Ease::Linear;
    tween::Ease hideEase = tween::Ease::Linear;
    /// The whole text is revealed in 1 / typewriterSpeed seconds, whatever its length.
    float typewriterSpeed = 50;

    engine::ObjectRef<ui::Text> title; ///< may be empty; needed when hasCharacter
    engine::ObjectRef<ui::Text> text;
    engine::ObjectRef<ui::Typewriter> typewriter;
    engine::ObjectRef<ui::RectTransform> rect;
    engine::ObjectRef<ui::CanvasGroup> canvasGroup;
    engine::ObjectRef<ui::LayoutElement> bubbleLayoutGroup;
    engine::ObjectRef<ui::RectTransform> bubbleRect;
    engine::ObjectRef<ui::RectTransform> speechSubstrate; ///< may be empty
    engine::ObjectRef<ui::RectTransform> mindSubstrate;   ///< may be empty
    engine::ObjectRef<engine::Transform> responceContainer;
    engine::ObjectRef<engine::GameObject> tapNotification;
    engine::ObjectRef<engine::GameObject> timer;
    engine::ObjectRef<ui::Image> timerProgress;
    engine::ObjectRef<ui::Text> timerText;
    engine::ObjectRef<ui::RectTransform> characterPivot;
    engine::ObjectRef<ui::RectTransform> showedAnchor;
    engine::ObjectRef<ui::RectTransform> hidedAnchor;
    bool hasCharacter = false;

    /// Shows the bubble lifted by `choicesOffset` above the shown anchor; `callback` (may be empty) runs
    /// when the text is about to be revealed, or at once when the bubble is shown already.
    void Show(float choicesOffset, std::function<void()> callback);
    /// Slides the bubble out; `callback` (may be empty) runs when the slide-out ends, or at once when
    /// the bubble is not shown. The character stays under the follower.
    void Hide(std::function<void()> callback);
    /// Replaces the text of a shown bubble and resizes its body by the change of the text's height.
    void UpdateText(const std::string& txt);
    void Typewrite();
    /// The timer at `time` seconds left of `startTime`; hidden when `time` is not above 0.
    void SetTimer(float startTime, float time);
    /// Hides the timer and the tap hint.
    void Reset();
    void SetCharacterState(const std::string& emotion);
    void Refresh();
    /// Moves the bubble to the lift `offset` over showDuration.
    void AddResponceOffset(float offset);
    /// The shown anchor goes to (x, y), the hidden one to (x - 1000, y - 400).
    void SetPosition(engine::Vector3 newPos);

    engine::GameObject* TextPanel() const;
    bool TapNotification() const;
    void SetTapNotification(bool value);
    bool HasCharacter() const { return hasCharacter; }
    std::string Title() const;
    void SetTitle(const std::string& value);
    std::string Text() const;
    void SetText(const std::string& value);
    bool IsVisible() const { return isShow; }
    engine::Transform* Follower() const { return _follower.Get(); }
    void SetFollower(engine::Transform* follower) { _follower = follower; }
    ui::RectTransform* CharacterPivot() const { return characterPivot.Get(); }
    bool IsMind() const { return isMind; }
    /// Stores the flag, then shows the thought backdrop exactly for a thought and the speech backdrop
    /// exactly for speech (each where present).
    void SetIsMind(bool value);
    engine::Transform* ResponceContainer() const { return responceContainer.Get(); }
    engine::GameObject* Character() const { return character.Get(); }
    /// A null character is ignored; otherwise the character and its animation state controller.
    void SetCharacter(engine::GameObject* value);

    engine::ObjectRef<engine::GameObject> character;
    engine::ObjectRef<CharacterStateController> characterState;
    bool isShow = false;
    bool isMind = false;

protected:
    void Awake() override;
    void Start() override;
    bool receivesUpdates() const override { return false; }

private:
    engine::Task<void> ShowRoutine(float lift);
    engine::Task<void> CallbackAfter(float seconds, std::function<void()> callback);
    void StartShowAnimation(float lift);
    void PauseCharacter();
    void PlayCharacter();

    engine::ObjectRef<engine::Transform> _follower;
};

/// Keeps a world-space holder (the speaking character's parent) at the screen point of a bubble's
/// character pivot, and pops it in when enabled.
class BubbleFollower : public engine::Component {
public:
    /// The followed rectangle (a bubble's character pivot).
    engine::ObjectRef<ui::RectTransform> bubble;
    engine::ObjectRef<engine::Transform> container;
    /// Turns the pivot's screen point into a world point.
    engine::ObjectRef<ui::Camera> cam;

    void SetBubble(ui::RectTransform* rectangle) { bubble = rectangle; }
    engine::Transform* Container() const { return container.Get(); }

protected:
    void OnEnable() override;
    void Update() override;
};

} // namespace Quorvane::Talewind
