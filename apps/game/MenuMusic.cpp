/*
 * Synthesises the menu clip: Samples computes the four chords, Wav puts a header before them in
 * memory, and MakeMenuMusic has the audio system decode the bytes. Four chords of 1.5 s at 22050
 * Hz make 132300 samples, or 6 s.
 */
#include "MenuMusic.h"

#include "audio/AudioSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace game {

namespace {

constexpr int kRate = 22050;
constexpr double kChordSeconds = 1.5;
// Semitones above A3 (220 Hz) of each chord's three notes: Am, F, C, G.
constexpr std::array<std::array<int, 3>, 4> kChords{{{0, 3, 7}, {-4, 0, 3}, {3, 7, 10}, {-2, 2, 5}}};

std::vector<int16_t> Samples() {
    const int perChord = int(kChordSeconds * kRate);
    std::vector<int16_t> out;
    out.reserve(size_t(perChord) * kChords.size());
    for (const auto& chord : kChords) {
        for (int i = 0; i < perChord; ++i) {
            const double t = double(i) / kRate;
            // Soft attack and release so the chords join without clicks.
            const double envelope = std::min({1.0, t / 0.25, (kChordSeconds - t) / 0.35});
            double v = 0;
            for (int semitone : chord) {
                // Twelve semitones double the frequency: 3 gives about 261.6 Hz and -4 about 174.6
                // Hz.
                const double f = 220.0 * std::pow(2.0, semitone / 12.0);
                v += std::sin(2 * std::numbers::pi * f * t) + 0.3 * std::sin(4 * std::numbers::pi * f * t);
            }
            // Three notes of at most 1.3 each can't exceed 3.9, so the division keeps the sum
            // within 1. The factor 0.25 then holds the peak to 8192, and no clamp is needed.
            out.push_back(int16_t(std::lround(v / 3.9 * envelope * 0.25 * 32767)));
        }
    }
    return out;
}

// Writes the lowest byte first whatever the host's byte order, as WAV requires.
void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& out, uint16_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}

// The bytes of a mono 16-bit PCM WAV file.
std::string Wav(const std::vector<int16_t>& samples) {
    const uint32_t bytes = uint32_t(samples.size() * 2);
    std::string out;
    out.reserve(44 + bytes);
    out += "RIFF";
    // The RIFF size leaves out the first eight bytes: 264600 bytes of samples give 264636 in a
    // file of 264644.
    Put32(out, 36 + bytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, bytes);
    for (int16_t s : samples) Put16(out, uint16_t(s));
    return out;
}

} // namespace

audio::AudioClipPtr MakeMenuMusic() {
    const auto samples = Samples();
    audio::AudioClipPtr clip;
    // Tested before encoding, so no bytes are built without a mixer; the empty clip then takes the
    // same fallback as a failed decode.
    if (audio::AudioSystem::mixerOpen()) {
        const std::string wav = Wav(samples);
        clip = audio::AudioClip::LoadFromMemory("menuMusicTheme", wav.data(), wav.size());
    }
    if (!clip) clip = audio::AudioClip::CreateSilent("menuMusicTheme", float(samples.size()) / kRate);
    return clip;
}

} // namespace game
