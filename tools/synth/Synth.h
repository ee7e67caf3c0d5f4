#pragma once
// A small sound synthesiser for content builds: sounds and music loops described in JSON, rendered to
// 16-bit mono PCM WAV files at 44100 Hz.
//
// Description: {"sounds": [SOUND, ...]}, SOUND = {"name": text, "seconds": length, "gain": 0..1 (1),
// "voices": [VOICE, ...]}; VOICE = {"wave": "sine" | "square" | "triangle" | "saw" | "noise",
// "gain": 0..1 (1), "attack": seconds (0.005), "release": seconds (0.05), "notes": [NOTE, ...]};
// NOTE = {"at": start in seconds, "length": seconds, "freq": Hz, "to": Hz at the note's end (the same),
// "gain": 0..1 (1)}. Every note is shaped by its voice's attack and release; voices and notes add up,
// and the sum is scaled by the sound's gain and clipped to full scale. A sound is exactly `seconds`
// long; notes past its end are cut.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quorvane::Talewind::Synth {

constexpr int32_t kSampleRate = 44100;

/// A description that cannot be rendered; what() names the file and the member.
class SynthError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Rendered {
    std::string name;
    std::vector<int16_t> samples;
};

/// Renders every sound of a description; `shown` names it in the errors.
std::vector<Rendered> Render(const nlohmann::json& description, const std::string& shown);

/// The WAV file of a sound (RIFF, PCM, mono, 16 bits).
std::string WavBytes(const std::vector<int16_t>& samples);

/// Renders the description in `file` into `folder`/NAME.wav for every sound, and `folder`/index.json
/// listing the names with their lengths in seconds. Throws SynthError.
void RenderFile(const std::filesystem::path& file, const std::filesystem::path& folder);

} // namespace Quorvane::Talewind::Synth
