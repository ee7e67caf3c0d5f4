/*
 * Loads a cutscene template, shows an instance of it and reports through OnComplete when a step or
 * the whole animation ends. MCutscenePlayer owns the template handle, the instance and the
 * subscriptions, while CutsceneInfoComponent drives the animator on the instance. A request
 * arrives through the Play command, runs through PlayCutscene and Show, and ends in the
 * component's Play, which starts a polling coroutine and, for a step, a timer. The timer leads to
 * StepComplete, after which Continue can resume the same instance; the coroutine leads to
 * Complete, which removes the instance and releases the template.
 */
#include "inkstage/CutscenePlayer.h"

#include "inkstage/OutfitParts.h"
#include "inkstage/SpineCharacterSetup.h"

#include "anim/Animator.h"
#include "assets/Addressables.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "rx/FrameScheduler.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonAnimatorRenderer.h"

#include <cmath>
#include <limits>

namespace Quorvane::Talewind {

// --- CutsceneInfoComponent ---

void CutsceneInfoComponent::Awake() {
    _isPlayed = false;
    _animator = GetComponent<anim::Animator>();
    if (auto* renderer = GetComponent<skeleton::SkeletonAnimatorRenderer>()) {
        // The renderer is brought back to its setup pose and initialised anew, so nothing left
        // from an earlier pose shows in the first frame.
        _skeletonRenderer = renderer;
        renderer->ClearState();
        if (skeleton::Skeleton* s = renderer->skeleton()) s->SetToSetupPose();
        renderer->Initialize(true);
    }
}

void CutsceneInfoComponent::Play() { Start(false, 0); }

void CutsceneInfoComponent::Play(float time) { Start(true, time); }

// Shared by both forms of Play. With _isPlayed set, the animation is only frozen or running, so
// restoring speed 1 carries on from where it stands; otherwise the state is started by name. For a
// ten-second state, Play(3) freezes at a normalised time of about 0.3, and a following Play() runs
// the rest.
void CutsceneInfoComponent::Start(bool frozenAfterStep, float time) {
    // An earlier step's timer must go first, or it would freeze the picture in the middle of the
    // new run.
    CancelStep();
    gameObject()->SetActive(true);
    if (anim::Animator* animator = _animator.Get()) {
        if (_isPlayed) {
            animator->speed = 1;
        } else {
            animator->Play(ANIMATION);
        }
    }
    _isPlayed = true;
    if (frozenAfterStep) {
        // The timer may outlast the component, so it holds a reference that is checked on firing
        // instead of a bare this.
        engine::ObjectRef<CutsceneInfoComponent> self(this);
        _stepTimer.Set(rx::FrameScheduler::Schedule(time, [self] {
            CutsceneInfoComponent* cutscene = self.Get();
            if (!cutscene) return;
            if (anim::Animator* animator = cutscene->_animator.Get()) animator->speed = 0;
            cutscene->OnStepComplete.Execute();
        }));
    }
    // Replaces the earlier coroutine, so a cutscene played in several steps has one watcher and
    // reports its end once.
    if (completeRoutine) StopCoroutine(completeRoutine);
    completeRoutine = StartCoroutine(OnCompleteAnimation());
}

void CutsceneInfoComponent::CancelStep() {
    // Disposes the timer and not its holder, because Start puts the next timer into the same
    // holder.
    _stepTimer.Get().Dispose();
}

// Polls once per frame. While a step is frozen the normalised time stands still, so the loop keeps
// waiting until a later Start replaces it. Without an animator it ends at once.
engine::Task<void> CutsceneInfoComponent::OnCompleteAnimation() {
    while (true) {
        anim::Animator* animator = _animator.Get();
        if (!animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1) break;
        co_await engine::NextFrame();
    }
    // Cleared so that a later Play starts the state anew instead of only restoring the speed.
    // Cancelling the step matters when the animation is shorter than the step: a two-second state
    // under Play(5) raises OnComplete and no late OnStepComplete.
    _isPlayed = false;
    CancelStep();
    gameObject()->SetActive(false);
    OnComplete.Execute();
}

SpineCharacterSetup* CutsceneInfoComponent::Setup() {
    // The flag records the search itself, so an object without the component is not searched
    // again; a component added after the first call goes unnoticed.
    if (!_setupLookedUp) {
        _setup = GetComponent<SpineCharacterSetup>();
        _setupLookedUp = true;
    }
    return _setup.Get();
}

namespace {

engine::Vector3 WorldPosition(const engine::ObjectRef<engine::Transform>& anchor) {
    const engine::Transform* t = anchor.Get();
    return t ? t->position() : engine::Vector3{0, 0, 0};
}

void Release(assets::AsyncOperationHandle<engine::GameObject*>& handle) {
    if (handle.IsValid()) assets::Addressables::Release(handle);
    // Emptied so that a second call finds an invalid handle and does not release the template
    // twice.
    handle = {};
}

} // namespace

engine::Vector3 CutsceneInfoComponent::MainCharacterPos() const { return WorldPosition(mainCharacter); }
engine::Vector3 CutsceneInfoComponent::SecondCharacterPos() const { return WorldPosition(secondCharacter); }
engine::Vector3 CutsceneInfoComponent::AuthorPos() const { return WorldPosition(author); }

// --- MCutscenePlayer ---

void MCutscenePlayer::Setup(BookProfileData& bookProfile, LibraryManager& libraryManager) {
    _bookProfile = &bookProfile;
    _libraryManager = &libraryManager;
}

void MCutscenePlayer::OnEnable() {
    Play.Subscribe([this](const std::tuple<std::string, float>& request) {
           PlayCutscene(std::get<0>(request), std::get<1>(request));
       })
        .AddTo(_lifetimeDisposables);
}

void MCutscenePlayer::OnDisable() {
    // Clear drops the subscriptions but leaves the container usable, as OnEnable adds to it again.
    _lifetimeDisposables.Clear();
    ReleaseHandle(_currentCutsceneHandle);
}

void MCutscenePlayer::LogNamed(const std::string& text) const {
    engine::Debug::LogError("[" + gameObject()->name + "] : " + text);
}

void MCutscenePlayer::ReleaseHandle(assets::AsyncOperationHandle<engine::GameObject*>& handle) {
    try {
        Release(handle);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

// The template is checked before anything is shown, so a failed load leaves no new instance
// behind. Both failure branches call Complete, which lets a waiting listener go on and also
// removes a cutscene still on show.
engine::Task<void> MCutscenePlayer::PlayCutscene(std::string cutsceneName, float time) {
    assets::AsyncOperationHandle<engine::GameObject*> handle;
    try {
        // SetEquipment picks the cutscene skins by this name, so it is set before the dressing
        // below.
        _cutsceneName = cutsceneName;
        // Stops the shown cutscene's step from ending while the new template loads.
        if (CutsceneInfoComponent* shown = _currentCutscene.Get()) shown->CancelStep();
        handle = assets::Addressables::LoadAssetAsync<engine::GameObject>(cutsceneName);
        co_await handle;
        engine::GameObject* prefab = handle.Result();
        if (!prefab || handle.Status() != assets::AsyncOperationStatus::Succeeded) {
            LogNamed("unable to load cutscene " + cutsceneName);
            ReleaseHandle(handle);
            Complete();
            co_return;
        }
        if (!prefab->GetComponent<CutsceneInfoComponent>()) {
            LogNamed(cutsceneName + " is not marked as cutscene by CutsceneInfoComponent");
            ReleaseHandle(handle);
            Complete();
            co_return;
        }
        // The former template is held until the new one has loaded and passed the check.
        if (!(_currentCutsceneHandle == handle)) ReleaseHandle(_currentCutsceneHandle);
        _currentCutsceneHandle = handle;
        // Ownership has moved to _currentCutsceneHandle; with the local handle empty, the catch
        // block below cannot release the template now in use.
        handle = {};
        Show(*prefab, cutsceneName);
        // Not null: the marker was found on the template, and the instance is made from it.
        CutsceneInfoComponent* cutscene = _currentCutscene.Get();
        SetEquipment(cutscene->Setup());
        if (time > 0) {
            cutscene->Play(time);
        } else {
            cutscene->Play();
        }
        // The former subscriptions are dropped first, so the player listens to one cutscene at a
        // time.
        _completionHandlerSubscription.Dispose();
        _stepCompletionHandlerSubscription.Dispose();
        _completionHandlerSubscription = cutscene->OnComplete.Subscribe([this] { Complete(); });
        _stepCompletionHandlerSubscription = cutscene->OnStepComplete.Subscribe([this] { StepComplete(); });
        _completionHandlerSubscription.AddTo(_lifetimeDisposables);
        _stepCompletionHandlerSubscription.AddTo(_lifetimeDisposables);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        // A template that did not become the current one has no other holder.
        if (!(handle == _currentCutsceneHandle)) ReleaseHandle(handle);
    }
}

void MCutscenePlayer::Show(engine::GameObject& prefab, const std::string& cutsceneName) {
    if (CutsceneInfoComponent* old = _currentCutscene.Get()) engine::Object::Destroy(old->gameObject());
    engine::DeferActivation named; // the instance wakes under its own name
    engine::GameObject* instance = engine::Instantiate(&prefab, transform(), false);
    instance->name = cutsceneName;
    instance->SetActive(true);
    _currentCutscene = instance->GetComponent<CutsceneInfoComponent>();
}

// Renews only the step subscription, which StepComplete disposed; the one for the end of the
// cutscene still stands from PlayCutscene. Times within float epsilon of 0 count as 0, so 0 plays
// to the end while 2.5 plays a step of two and a half seconds.
void MCutscenePlayer::Continue(float time) {
    CutsceneInfoComponent* cutscene = _currentCutscene.Get();
    if (!cutscene) {
        // A command waiting for the player would otherwise stop the chapter.
        OnComplete.Execute();
        return;
    }
    SetEquipment(cutscene->Setup());
    if (std::fabs(time) <= std::numeric_limits<float>::epsilon()) {
        cutscene->Play();
    } else {
        cutscene->Play(time);
    }
    _stepCompletionHandlerSubscription.Dispose();
    _stepCompletionHandlerSubscription = cutscene->OnStepComplete.Subscribe([this] { StepComplete(); });
    _stepCompletionHandlerSubscription.AddTo(_lifetimeDisposables);
}

engine::Vector3 MCutscenePlayer::GetActorPosition(ActorType type) {
    const CutsceneInfoComponent* cutscene = _currentCutscene.Get();
    if (!cutscene) return {0, 0, 0};
    switch (type) {
    case ActorType::Main: return cutscene->MainCharacterPos();
    case ActorType::Secondary: return cutscene->SecondCharacterPos();
    case ActorType::Auhor: return cutscene->AuthorPos();
    }
    return {0, 0, 0};
}

void MCutscenePlayer::StepComplete() {
    // Disposed before OnComplete is raised: a listener may call Continue at once, and disposing
    // afterwards would drop the subscription Continue has just made.
    _stepCompletionHandlerSubscription.Dispose();
    OnComplete.Execute();
}

void MCutscenePlayer::Complete() {
    // Raised while the instance still exists, so a listener can still read actor positions; after
    // the lines below GetActorPosition returns (0, 0, 0).
    OnComplete.Execute();
    _completionHandlerSubscription.Dispose();
    _stepCompletionHandlerSubscription.Dispose();
    if (CutsceneInfoComponent* cutscene = _currentCutscene.Get()) {
        cutscene->CancelStep();
        engine::Object::Destroy(cutscene->gameObject());
    }
    _currentCutscene = nullptr;
    ReleaseHandle(_currentCutsceneHandle);
}

// Unlike the stage characters, the hero is dressed here with skins chosen by cutscene name. A part
// that gives an empty name adds nothing: three worn parts, one of them without a skin for this
// cutscene, give a list of two.
void MCutscenePlayer::SetEquipment(SpineCharacterSetup* setup) {
    if (!setup || !_bookProfile || !_bookProfile->equipment || !_libraryManager) return;
    const LibChar* wardrobe = OutfitParts::WardrobeOf(*_libraryManager, _bookProfile->bookID);
    if (!wardrobe) return;
    std::vector<std::string> skins;
    OutfitParts::ForEach(*_bookProfile->equipment, *wardrobe, [&](const std::vector<SpritePart>& parts) {
        for (const SpritePart& part : parts) {
            std::string skin = part.GetCutsceneSkinForCutscene(_cutsceneName);
            if (!skin.empty()) skins.push_back(std::move(skin));
        }
    });
    setup->ProcessSkinBySpriteParts(skins);
}

void MCutscenePlayer::InjectDependencies(di::DiContainer& container) { container.Inject(this); }

} // namespace Quorvane::Talewind
