/*
 * Builds a WAV file in memory: the samples first, since the header needs their byte count, then
 * the header with its numbers in little-endian order.
 */
#include "support/Wav.h"

#include <cstdint>

namespace testsupport {

namespace {

void PutLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
}

} // namespace

std::string SquareWaveWav(float seconds, unsigned rate) {
    auto samples = uint32_t(seconds * float(rate));
    std::string data;
    // The level flips every 50 samples between -1024 (0xfc00 as a signed 16-bit value) and 1024,
    // so a rate of 22050 gives about 220 Hz.
    for (uint32_t i = 0; i < samples; ++i) PutLE(data, (i / 50) % 2 ? 0x0400 : 0xfc00, 2);
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36.
    PutLE(wav, 36 + uint32_t(data.size()), 4);
    wav += "WAVEfmt ";
    PutLE(wav, 16, 4);
    PutLE(wav, 1, 2); // PCM
    PutLE(wav, 1, 2); // mono
    PutLE(wav, rate, 4);
    PutLE(wav, rate * 2, 4); // bytes per second
    PutLE(wav, 2, 2);        // bytes per frame
    PutLE(wav, 16, 2);       // bits per sample
    wav += "data";
    PutLE(wav, uint32_t(data.size()), 4);
    return wav + data;
}

} // namespace testsupport
