#pragma once
// What the game scene's windows share: an animator with the states "Show" and "Hide", a hide time,
// input through the window's own canvas group, and one pending hide at a time. A hide plays "Hide",
// waits `hideTime` seconds of frames (the first frame whose summed time passes it), deactivates the
// window and then runs its completion; a new hide or a show drops the pending one with its completion.
#include "anim/Animator.h"
#include "engine/Component.h"
#include "foundation/utilities/AnimationStateProperty.h"
#include "foundation/utilities/DelayedAction.h"
#include "ui/CanvasGroup.h"

#include <functional>
#include <memory>

namespace Talewind::Game::UI {

class UIAnimatedWindow : public engine::Component {
public:
    UIAnimatedWindow();

    /// Seconds from "Hide" to deactivation.
    float hideTime = 1;
    engine::ObjectRef<anim::Animator> animator;
    Nimbrel::Utilities::AnimationStateProperty showState;
    Nimbrel::Utilities::AnimationStateProperty hideState;

    /// The window's own canvas group, looked up on first use and kept.
    ui::CanvasGroup* CanvasGroup();

protected:
    void Update() override;

    /// Activates the window, drops a pending hide, turns input on and plays "Show".
    void Open();
    /// Without a pending show: completes at once when the window is inactive; otherwise turns input
    /// off, plays "Hide", runs `hiding` and starts the delay. Returns false when it completed at once.
    bool Close(std::function<void()> onComplete, const std::function<void()>& hiding = {});
    void SetInput(bool on);
    void PlayState(Nimbrel::Utilities::AnimationStateProperty& state);
    /// Steps a delay by the frame's time; the delay may replace itself from its own end.
    static void Advance(const std::shared_ptr<Nimbrel::Utilities::DelayedAction>& delay);

    std::shared_ptr<Nimbrel::Utilities::DelayedAction> hideDelayAction;

private:
    engine::ObjectRef<ui::CanvasGroup> _canvasGroup;
};

} // namespace Talewind::Game::UI
