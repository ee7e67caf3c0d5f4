#pragma once
// The app-wide volume signals: the settings fire them with the stored levels and on every change.
namespace Quorvane::Talewind {

struct SoundVolumeChangedSignal {
    float Value = 0; // 0..1
};

struct MusicVolumeChangedSignal {
    float Value = 0; // 0..1
};

} // namespace Quorvane::Talewind
