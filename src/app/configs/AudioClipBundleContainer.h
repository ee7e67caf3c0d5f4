#pragma once
// Carries one audio clip so that the clip can be delivered as a downloadable asset.
#include "audio/AudioClip.h"
#include "engine/Component.h"

namespace Quorvane::Talewind::Configs {

class AudioClipBundleContainer : public engine::Component {
public:
    /// Editor-set; may be empty.
    audio::AudioClipPtr Clip;

protected:
    bool receivesUpdates() const override { return false; }
};

} // namespace Quorvane::Talewind::Configs

namespace Quorvane::Talewind {
using Configs::AudioClipBundleContainer;
}
