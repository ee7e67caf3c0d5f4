/*
 * Drives a character's animator by state name and lets it be paused and resumed. SetState only
 * records the wish; Refresh applies it, or leaves it for Play when the character is paused. Each
 * applied state also sets the frame rate of the manual updater and tells the listeners of
 * OnChangeState.
 */
#include "inkstage/CharacterStateController.h"

#include "ink/library/LibBook.h"
#include "inkstage/SampleManualUpdator.h"

#include "anim/Animator.h"
#include "engine/GameObject.h"
#include "skeleton/SkeletonAnimatorRenderer.h"

namespace Quorvane::Talewind {

void CharacterStateController::Awake() {
    charAnimator = GetComponent<anim::Animator>();
    manualUpdator = GetComponent<SampleManualUpdator>();
}

void CharacterStateController::SetState(const std::string& nState) {
    if (!nState.empty()) newState = nState;
}

void CharacterStateController::Refresh() {
    if (anim::Animator* animator = charAnimator.Get()) {
        auto clips = animator->GetCurrentAnimatorClipInfo(0);
        // The wanted clip is already playing, so a repeated Refresh doesn't restart it.
        if (!clips.empty() && clips.front().clip && clips.front().clip->name == newState) return;
    }
    // Looked up again in case the animator was missing when the component woke.
    if (!charAnimator) charAnimator = GetComponent<anim::Animator>();
    if (!gameObject()->activeInHierarchy()) return;
    if (pause) {
        // Only the latest name counts: "a" then "b" requested during a pause makes Play fade to
        // "b" alone.
        needSetState = true;
    } else if (anim::Animator* animator = charAnimator.Get()) {
        SetStateDefferedCrossfade(*animator, newState);
    }
}

void CharacterStateController::SetStateDefferedCrossfade(anim::Animator& animator, const std::string& stateName) {
    animator.CrossFade(stateName, transitionTime);
    actualState = stateName;
    pauseTime = transitionTime;
    if (auto* renderer = animator.GetComponent<skeleton::SkeletonAnimatorRenderer>()) {
        // A zero-length step poses the skeleton in the new state at once, without waiting for the
        // next regular update.
        renderer->Update(0);
        renderer->LateUpdate();
    }
    SetFps(stateName);
    OnChangeState.Invoke();
}

void CharacterStateController::SetFps(const std::string& stateName) {
    SampleManualUpdator* updator = manualUpdator.Get();
    if (_libCharacter && updator) updator->SetFps(_libCharacter->GetFramerateForState(stateName));
}

void CharacterStateController::Pause() {
    if (anim::Animator* animator = charAnimator.Get()) {
        // Normalized time counts loops, so 2.25 means a quarter into the third; Play hands it back
        // to resume from there.
        pauseTime = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        animator->speed = 0;
    }
    pause = true;
    OnPause.Invoke();
}

void CharacterStateController::Play() {
    anim::Animator* animator = charAnimator.Get();
    if (needSetState) {
        needSetState = false;
        if (animator) SetStateDefferedCrossfade(*animator, newState);
    } else {
        // Nothing was cross-faded to yet (paused and resumed on the template's own state): keep playing it.
        if (animator && transitionTime != 0 && !actualState.empty())
            animator->CrossFade(actualState, transitionTime, 0, pauseTime);
        OnChangeState.Invoke();
    }
    // Speed returns only after the fade is set up, so the animator moves on from the chosen state.
    if (animator) animator->speed = 1;
    pause = false;
}

} // namespace Quorvane::Talewind
