/*
 * Keeps a character's wings in step with its outfit and its current animation clip. Each state
 * change runs ChangeWingsAsync, which picks the wings entry, loads its object if the entry differs
 * from the last one, and hands over to ProcessLoadedWings to match the clip and schedule a delayed
 * start. AnimationStarter then shows the wings and sets `isPlayed`, which makes further state
 * changes do nothing until the clip's time is up or a pause hides the wings. Nothing happens
 * before Setup has supplied the profile.
 */
#include "inkstage/WingsController.h"

#include "ink/BookProfileData.h"
#include "inkstage/CharacterStateController.h"

#include "anim/Animator.h"
#include "assets/Addressables.h"
#include "base/Random.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

#include <algorithm>

namespace Quorvane::Talewind {

// Looked up on first use and then cached; while the component is missing, each call looks again.
anim::Animator* WingsController::CharacterAnimator() {
    if (!_characterAnimator) _characterAnimator = GetComponent<anim::Animator>();
    return _characterAnimator.Get();
}

CharacterStateController* WingsController::StateController() {
    if (!_stateController) _stateController = GetComponent<CharacterStateController>();
    return _stateController.Get();
}

void WingsController::LogNamed(const std::string& text) const {
    engine::Debug::LogError("[" + gameObject()->name + "] : " + text);
}

void WingsController::OnEnable() {
    CharacterStateController* states = StateController();
    if (!states) return;
    _changeListener = states->OnChangeState.AddListener(*this, [this] { ChangeWings(); });
    _pauseListener = states->OnPause.AddListener(*this, [this] { DisableWings(); });
}

void WingsController::OnDisable() {
    // Uses the cached reference rather than StateController(), because listeners can exist only if
    // OnEnable found the controller.
    if (CharacterStateController* states = _stateController.Get()) {
        states->OnChangeState.RemoveListener(_changeListener);
        states->OnPause.RemoveListener(_pauseListener);
    }
    _changeListener = _pauseListener = -1;
}

void WingsController::OnDestroy() {
    // A failing release is logged here so that the exception does not escape into the destruction
    // of the object.
    try {
        if (loadHandle.IsValid()) assets::Addressables::Release(loadHandle);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

void WingsController::Setup(BookProfileData& bookProfileData) {
    inited = true;
    bookProfile = &bookProfileData;
    ChangeWings();
}

void WingsController::ChangeWings() { ChangeWingsAsync(); }

engine::Task<void> WingsController::ChangeWingsAsync() {
    // While a wings animation plays, state changes are ignored, so it is not hidden or restarted
    // halfway.
    if (!inited || isPlayed || !bookProfile || !bookProfile->equipment) co_return;
    const std::vector<int32_t>& worn = bookProfile->equipment->accessoryIDs;
    // The order of `wings` decides, not the order of the outfit. With entries for accessories 7
    // and 3 and worn IDs {3, 7}, the entry for 7 is chosen.
    auto listed = std::find_if(wings.begin(), wings.end(), [&](const Wings& w) {
        return std::find(worn.begin(), worn.end(), w.accessoryId) != worn.end();
    });
    if (listed == wings.end()) co_return;
    int index = static_cast<int>(listed - wings.begin());
    // A copy, because the coroutine may be suspended below and must not depend on an element of
    // `wings` staying in place.
    Wings entry = *listed;
    if (index != prevWings) {
        // Set before the wait, so a second state change during the load does not start the same
        // load again. It goes straight to ProcessLoadedWings, which returns while there is no
        // object yet.
        prevWings = index;
        co_await LoadWings(entry);
    }
    ProcessLoadedWings(entry);
}

void WingsController::DisableWings() {
    // Cleared here because the timer that would clear it is stopped below; otherwise the next
    // state change would be ignored. The loaded object is only hidden, so the same wings can
    // return without a new load.
    isPlayed = false;
    if (animationStarter) StopCoroutine(animationStarter);
    if (_playedTimer) StopCoroutine(_playedTimer);
    animationStarter = {};
    _playedTimer = {};
    if (engine::GameObject* w = currentWingsObject.Get()) w->SetActive(false);
}

engine::Task<void> WingsController::LoadWings(Wings newWings) {
    if (loadHandle.IsValid()) assets::Addressables::Release(loadHandle);
    // Releasing the handle may already have marked the old instance for destruction, hence the
    // check before destroying it.
    if (engine::GameObject* old = currentWingsObject.Get(); old && !old->isPendingDestroy()) engine::Object::Destroy(old);
    // Both references are emptied before the wait, so nothing can animate the old wings while the
    // new ones load.
    currentWingsObject = nullptr;
    currentWingsAnimator = nullptr;
    auto handle = assets::Addressables::InstantiateAsync(newWings.wingsName, transform());
    // Stored before the wait, as the comparison afterwards relies on the field holding the newest
    // load.
    loadHandle = handle;
    co_await handle;
    // A later load took the place of this one.
    if (!handle.IsValid() || !(handle == loadHandle)) co_return;
    engine::GameObject* instance = handle.Status() == assets::AsyncOperationStatus::Succeeded ? handle.Result() : nullptr;
    if (!instance) {
        LogNamed("unable to load wings " + newWings.wingsName);
        co_return;
    }
    currentWingsObject = instance;
    // The argument includes inactive children, so an animator on a hidden part of the template is
    // found too.
    currentWingsAnimator = instance->GetComponentInChildren<anim::Animator>(true);
    if (!currentWingsAnimator) LogNamed("no Animator on wings " + newWings.wingsName);
}

void WingsController::ProcessLoadedWings(const Wings& loadedWings) {
    engine::GameObject* instance = currentWingsObject.Get();
    if (!instance) return;
    // Hidden first: if the character's clip has no entry in the list, the wings stay out of sight.
    instance->SetActive(false);
    anim::Animator* animator = CharacterAnimator();
    if (!animator) return;
    auto clips = animator->GetCurrentAnimatorClipInfo(0);
    if (clips.empty() || !clips.front().clip) return;
    const std::string& clip = clips.front().clip->name;
    auto entry = std::find_if(loadedWings.associatedAnimations.begin(), loadedWings.associatedAnimations.end(),
                              [&](const WingsAnimation& a) { return a.charAnimation == clip; });
    if (entry == loadedWings.associatedAnimations.end()) return;
    // At most one start is pending. A new state change drops the earlier one and draws a new
    // delay.
    if (animationStarter) StopCoroutine(animationStarter);
    float delay = base::Random::Range(minDelay, maxDelay);
    animationStarter = StartCoroutine(AnimationStarter(delay, entry->wingsAnimation));
}

engine::Task<void> WingsController::AnimationStarter(float delay, std::string animationName) {
    co_await engine::Delay(delay);
    // Read after the delay, since the wings may have been replaced or removed in the meantime.
    engine::GameObject* instance = currentWingsObject.Get();
    anim::Animator* animator = currentWingsAnimator.Get();
    if (!instance || !animator) {
        LogNamed("no wings objects to animate");
        co_return;
    }
    instance->SetActive(true);
    animator->Play(animationName, 0, 0);
    isPlayed = true;
    auto clips = animator->GetCurrentAnimatorClipInfo(0);
    if (_playedTimer) StopCoroutine(_playedTimer);
    // Frees `isPlayed` after the clip's length: with a 2-second clip, state changes are ignored
    // for 2 seconds after the start.
    if (!clips.empty() && clips.front().clip) _playedTimer = StartCoroutine(ClearPlayedAfter(clips.front().clip->length));
}

engine::Task<void> WingsController::ClearPlayedAfter(float seconds) {
    // Stopping this coroutine during the wait leaves `isPlayed` untouched, so whoever stops it has
    // to set the flag.
    co_await engine::Delay(seconds);
    isPlayed = false;
}

} // namespace Quorvane::Talewind
