/*
 * Detaches the object in Start and from then on polls the former parent, whose activity no longer
 * reaches it through the hierarchy.
 */
#include "app/sound/SoundAliver.h"

#include "engine/GameObject.h"

namespace Quorvane::Talewind {

void SoundAliver::Start() {
    // Saved before SetParent(nullptr) clears the link. A null parent later means "gone" only if
    // stayAlive is false.
    parent = transform()->parent();
    stayAlive = !parent;
    transform()->SetParent(nullptr);
}

void SoundAliver::Update() {
    if (playOnEnable) {
        bool active = parent ? parent->gameObject()->activeInHierarchy() : gameObject()->activeSelf();
        // Acts on changes only; isEnable starts false, so an object already active at the first
        // Update plays then.
        if (active != isEnable) {
            isEnable = active;
            if (active && Source()) Source()->Play();
        }
    }
    if (!parent && !stayAlive && !(Source() && Source()->isPlaying())) engine::Object::Destroy(gameObject());
}

audio::AudioSource* SoundAliver::Source() {
    if (!_audioSource) _audioSource = GetComponent<audio::AudioSource>();
    return _audioSource.Get();
}

} // namespace Quorvane::Talewind
