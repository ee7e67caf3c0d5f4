#pragma once
// Lets a sound object outlive the object it was placed under: when it starts it becomes a root
// object; it follows its former parent's activity (starting its sound when that becomes active)
// and, once the parent is gone, destroys itself when its sound has ended, unless it had no parent.
#include "audio/AudioSource.h"
#include "engine/Component.h"
#include "engine/Transform.h"

namespace Quorvane::Talewind {

class SoundAliver : public engine::Component {
public:
    /// Start the sound whenever the followed object becomes active.
    bool playOnEnable = false;

protected:
    void Start() override;
    void Update() override;

private:
    audio::AudioSource* Source();

    engine::ObjectRef<audio::AudioSource> _audioSource;
    engine::ObjectRef<engine::Transform> parent;
    bool stayAlive = false;
    bool isEnable = false;
};

} // namespace Quorvane::Talewind
