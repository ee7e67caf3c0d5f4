#pragma once
// Wings worn as an outfit accessory: an object template of their own with their own animator, placed
// under the character. They follow the character's state changes (a wings animation that belongs to
// the character's clip starts after a random delay) and hide when the character pauses.
#include "assets/AsyncOperationHandle.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

#include <cstdint>
#include <string>
#include <vector>

namespace anim {
class Animator;
}

namespace Quorvane::Talewind {

struct BookProfileData;
class CharacterStateController;

class WingsController : public engine::Component {
public:
    struct WingsAnimation {
        /// A character animation clip.
        std::string charAnimation;
        /// The wings animator state played with it.
        std::string wingsAnimation;
    };
    /// One kind of wings.
    struct Wings {
        /// Address of the wings template.
        std::string wingsName;
        /// The accessory that puts these wings on.
        int32_t accessoryId = 0;
        std::vector<WingsAnimation> associatedAnimations;
    };

    WingsController() = default;
    WingsController(const WingsController& other)
        : engine::Component(other), wings(other.wings), minDelay(other.minDelay), maxDelay(other.maxDelay) {}

    /// Starts following the character with the book's outfit (the profile outlives the character).
    void Setup(BookProfileData& bookProfileData);
    /// Puts on the first listed wings the outfit wears and syncs their animation; fire-and-forget.
    void ChangeWings();
    /// Hides the wings and cancels a pending start.
    void DisableWings();
    engine::Task<void> LoadWings(Wings newWings);
    void ProcessLoadedWings(const Wings& loadedWings);
    /// Waits `delay` seconds of game time, then shows the wings and plays `animationName`.
    engine::Task<void> AnimationStarter(float delay, std::string animationName);

    anim::Animator* CharacterAnimator();
    CharacterStateController* StateController();

    std::vector<Wings> wings;
    /// Bounds of the random delay before wings start, in seconds.
    float minDelay = 0, maxDelay = 0;

    engine::Coroutine animationStarter;
    BookProfileData* bookProfile = nullptr;
    /// Index in `wings` of the kind loaded last; -1 for none.
    int prevWings = -1;
    engine::ObjectRef<engine::GameObject> currentWingsObject;
    engine::ObjectRef<anim::Animator> currentWingsAnimator;
    bool inited = false;
    bool isPlayed = false;
    assets::AsyncOperationHandle<engine::GameObject*> loadHandle;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }

private:
    engine::Task<void> ChangeWingsAsync();
    engine::Task<void> ClearPlayedAfter(float seconds);
    void LogNamed(const std::string& text) const;

    engine::ObjectRef<anim::Animator> _characterAnimator;
    engine::ObjectRef<CharacterStateController> _stateController;
    engine::Coroutine _playedTimer;
    int _changeListener = -1;
    int _pauseListener = -1;
};

} // namespace Quorvane::Talewind
