#pragma once
// Tints whole layers of the game scene: the locations and the characters camera through their colour
// overlays, and the game UI through its canvas group's alpha. A new fade of a layer replaces the
// running one, which stops where it is and never completes; each layer keeps its last value.
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "foundation/ui/CameraEffects.h"
#include "foundation/utilities/TweenProcess.h"
#include "ui/Camera.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/SpriteRenderer.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Talewind::Game::FX {

class FadeController : public engine::Component {
public:
    using ColorTween = Nimbrel::Utilities::TweenProcess<engine::Color>;
    using AlphaTween = Nimbrel::Utilities::TweenProcess<float>;

    engine::ObjectRef<Utilities::Fx::CameraFade> locationsFader;
    engine::ObjectRef<Utilities::Fx::CameraFade> charactersFader;
    /// No operation uses it.
    engine::ObjectRef<Utilities::Fx::CameraFade> cutscenesFader;
    engine::ObjectRef<ui::CanvasGroup> uiFader;

    /// onComplete at the first step past the duration (a duration of 0 ends at the next frame).
    void FadeLocations(engine::Color target, float duration, std::optional<engine::AnimationCurve> animationCurve,
                       std::function<void()> onComplete);
    void FadeCharacters(engine::Color target, float duration, std::optional<engine::AnimationCurve> animationCurve,
                        std::function<void()> onComplete);
    void FadeUI(float target, float duration, std::optional<engine::AnimationCurve> animationCurve,
                std::function<void()> onComplete);
    /// A colour tween of the fader from its colour (from the target's hue when it shows no tint); the
    /// caller keeps it as the layer's fade.
    static std::shared_ptr<ColorTween> StartFade(Utilities::Fx::CameraFade* fader, engine::Color targetColor, float duration,
                                                 std::optional<engine::AnimationCurve> animationCurve,
                                                 std::function<void()> onComplete);

    std::shared_ptr<ColorTween> locationsFadeProcess;
    std::shared_ptr<ColorTween> charactersFadeProcess;
    std::shared_ptr<AlphaTween> uiFadeProcess;

protected:
    void Awake() override;
    void Update() override;
};

/// Holds the layers of a flash-and-blur effect; it only checks them.
class FXBlurryFlashController : public engine::Component {
public:
    struct LayerComponents {
        engine::ObjectRef<ui::SpriteRenderer> flashFader;
        engine::ObjectRef<ui::Image> blurImage;
        std::vector<engine::ObjectRef<ui::Camera>> camerasToSize;
    };

    std::shared_ptr<LayerComponents> backgroundLayer;
    std::shared_ptr<LayerComponents> foregroundLayer;
    std::shared_ptr<LayerComponents> topLayer;

    void PlayFlash(engine::Color /*flashColor*/, float /*targetAlpha*/, float /*targetBlur*/, float /*duration*/,
                   std::optional<engine::AnimationCurve> /*animationCurve*/) {}

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }
};

} // namespace Talewind::Game::FX
