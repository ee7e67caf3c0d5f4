#pragma once
// Cutscenes: object templates loaded by name from the asset catalogue, marked by
// CutsceneInfoComponent, each playing one animator state whole or in timed steps. A step plays for
// its seconds and then freezes the picture (animator speed 0) until the next step; the hero inside
// wears the cutscene skins of the outfit parts it wears on stage. One template handle is held at a
// time; the instance lives from PlayCutscene until Complete.
#include "di/DiContainer.h"
#include "foundation/ui/ServiceContracts.h"
#include "ink/BookProfileData.h"
#include "ink/library/LibraryManager.h"

#include "assets/AsyncOperationHandle.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "rx/Disposable.h"
#include "rx/ReactiveCommand.h"

#include <string>

namespace anim {
class Animator;
}

namespace engine {
class Transform;
}

namespace skeleton {
class SkeletonAnimatorRenderer;
}

namespace Quorvane::Talewind {

class SpineCharacterSetup;

/// Marks a cutscene template and plays its animator state.
class CutsceneInfoComponent : public engine::Component {
public:
    CutsceneInfoComponent() = default;
    CutsceneInfoComponent(const CutsceneInfoComponent& other)
        : engine::Component(other), ANIMATION(other.ANIMATION), mainCharacter(other.mainCharacter),
          secondCharacter(other.secondCharacter), author(other.author) {}

    /// The animator state that is the cutscene.
    std::string ANIMATION = "animation";
    /// The actor anchors.
    engine::ObjectRef<engine::Transform> mainCharacter;
    engine::ObjectRef<engine::Transform> secondCharacter;
    engine::ObjectRef<engine::Transform> author;

    /// The whole animation has finished (the object is inactive by then).
    rx::ReactiveCommand<> OnComplete;
    /// A timed step has finished (the picture is frozen).
    rx::ReactiveCommand<> OnStepComplete;

    /// Plays (or resumes) to the end.
    void Play();
    /// Plays (or resumes) for `time` seconds, then freezes and raises OnStepComplete.
    void Play(float time);
    /// Forgets a step's timer that has not fired.
    void CancelStep();

    /// The hero's skin component on this object, looked up on first use; null without one.
    SpineCharacterSetup* Setup();
    /// World positions of the three anchors ((0, 0, 0) for one not set).
    engine::Vector3 MainCharacterPos() const;
    engine::Vector3 SecondCharacterPos() const;
    engine::Vector3 AuthorPos() const;

    /// The animation has been started and has not finished.
    bool isPlayed() const { return _isPlayed; }

protected:
    void Awake() override;
    void OnDestroy() override { CancelStep(); }
    bool receivesUpdates() const override { return false; }

private:
    void Start(bool frozenAfterStep, float time);
    /// Waits until the state's normalised time reaches 1, then ends the cutscene.
    engine::Task<void> OnCompleteAnimation();

    engine::ObjectRef<anim::Animator> _animator;
    engine::ObjectRef<skeleton::SkeletonAnimatorRenderer> _skeletonRenderer;
    engine::ObjectRef<SpineCharacterSetup> _setup;
    bool _setupLookedUp = false;
    engine::Coroutine completeRoutine;
    rx::SerialDisposable _stepTimer;
    bool _isPlayed = false;
};

class MCutscenePlayer : public CCutscenePlayer, public di::IInjectable {
public:
    /// The scene's context injects the component through this, with its Setup.
    void InjectDependencies(di::DiContainer& container) override;
    MCutscenePlayer() = default;
    MCutscenePlayer(const MCutscenePlayer& other) : CCutscenePlayer(other) {}

    void Setup(BookProfileData& bookProfile, LibraryManager& libraryManager);

    /// Loads, shows and starts the named cutscene: for `time` seconds when above 0, else whole. A load
    /// that fails, or a template without the marker, is logged and completes at once.
    engine::Task<void> PlayCutscene(std::string cutsceneName, float time);
    /// Plays the current cutscene on for `time` seconds, or to its end with 0; dresses the hero again
    /// first. Without a current cutscene OnComplete is raised at once.
    void Continue(float time) override;
    /// (0, 0, 0) without a current cutscene.
    engine::Vector3 GetActorPosition(ActorType type) override;
    /// The end of a step: OnComplete, the instance stays.
    void StepComplete();
    /// The end of the cutscene: OnComplete, then the instance goes and its template is released.
    void Complete();
    /// Puts the cutscene skins of the hero's outfit on `setup`.
    void SetEquipment(SpineCharacterSetup* setup);

    CutsceneInfoComponent* currentCutscene() const { return _currentCutscene.Get(); }
    const assets::AsyncOperationHandle<engine::GameObject*>& currentCutsceneHandle() const { return _currentCutsceneHandle; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool receivesUpdates() const override { return false; }

private:
    void LogNamed(const std::string& text) const;
    void ReleaseHandle(assets::AsyncOperationHandle<engine::GameObject*>& handle);
    void Show(engine::GameObject& prefab, const std::string& cutsceneName);

    assets::AsyncOperationHandle<engine::GameObject*> _currentCutsceneHandle;
    engine::ObjectRef<CutsceneInfoComponent> _currentCutscene;
    rx::Disposable _completionHandlerSubscription;
    rx::Disposable _stepCompletionHandlerSubscription;
    BookProfileData* _bookProfile = nullptr;
    LibraryManager* _libraryManager = nullptr;
    std::string _cutsceneName;
    rx::CompositeDisposable _lifetimeDisposables;
};

} // namespace Quorvane::Talewind
