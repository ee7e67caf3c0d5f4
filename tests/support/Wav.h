#pragma once
// The bytes of a small sound file for tests that load clips the way the game does.
#include <string>

namespace testsupport {

/// A 16-bit mono PCM WAV file of `seconds` of a quiet square wave at `rate` samples per second.
std::string SquareWaveWav(float seconds, unsigned rate = 22050);

} // namespace testsupport
