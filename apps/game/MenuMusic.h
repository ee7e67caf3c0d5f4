#pragma once
// The menu's music: a soft loop of four chords, synthesised at start-up (the game ships no music).
#include "audio/AudioClip.h"

namespace game {

/// The clip named "menuMusicTheme"; a silent clip of the same length without an open mixer or when it
/// cannot be decoded.
audio::AudioClipPtr MakeMenuMusic();

} // namespace game
