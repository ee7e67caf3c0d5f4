#pragma once
// A speech bubble that unfolds to its text's height while the text types itself in.
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "foundation/utilities/TweenProcess.h"
#include "ui/LayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/Typewriter.h"

#include <memory>
#include <string>

namespace Talewind::Utilities::UI {

class TextBubbleUnfoldAnimation : public engine::Component {
public:
    TextBubbleUnfoldAnimation() = default;
    /// A copy (of a template's bubble) has the settings and references and nothing unfolding.
    TextBubbleUnfoldAnimation(const TextBubbleUnfoldAnimation& other)
        : engine::Component(other), unfoldDuration(other.unfoldDuration), unfoldEase(other.unfoldEase),
          typewriterSpeed(other.typewriterSpeed), typewriteTextSizeFactor(other.typewriteTextSizeFactor),
          minBubbleHeight(other.minBubbleHeight), backRect(other.backRect), text(other.text), typewriter(other.typewriter),
          contentSizeFitter(other.contentSizeFitter) {}

    float unfoldDuration = 0.4f; ///< seconds
    /// Over 0..1; by default constant 1 (the height jumps to its target at once).
    engine::AnimationCurve unfoldEase = engine::AnimationCurve::Constant(0, 1, 1);
    float typewriterSpeed = 50;          ///< characters per second
    float typewriteTextSizeFactor = 0.9f; ///< extra characters per second per character of text
    float minBubbleHeight = 176;         ///< canvas units the first unfold starts from

    /// Editor-set scene objects.
    engine::ObjectRef<ui::RectTransform> backRect;
    engine::ObjectRef<ui::Text> text;
    engine::ObjectRef<ui::Typewriter> typewriter;

    /// Plays the label's current text (nothing when it is the text played last).
    void PlayAnimation();
    void StopAnimation();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetHeight(float height);

    engine::ObjectRef<ui::ContentSizeFitter> contentSizeFitter;
    std::unique_ptr<Nimbrel::Utilities::TweenProcess<float>> bubbleUnfoldTween;
    float unfoldStartHeight = 0;
    float unfloldTargetHeight = 0;
    bool wasShown = false;
    std::string prevText;
};

} // namespace Talewind::Utilities::UI
