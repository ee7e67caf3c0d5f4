// The sound synthesiser: the sample book's sounds have their set lengths and are not silent; a broken
// description is named.
#include "synth/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace Quorvane::Talewind::Synth {
namespace {

namespace fs = std::filesystem;

/// The samples of a 16-bit mono PCM WAV file written by the synthesiser; empty when the header is not that.
std::vector<int16_t> ReadWav(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();
    // Reads four bytes, lowest first: 44 AC 00 00 gives 0x44 + 0xAC * 256 = 44100. The cast to
    // uint8_t comes first because a signed char of 0x80 or more would otherwise spread its sign
    // over the upper bits.
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) | static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
    };
    // The size is tested first, which keeps the fixed offsets in range; a file that cannot be
    // opened fails here as empty. The length at offset 40 must equal all that follows the 44-byte
    // header, so a file with a further chunk after the samples is rejected.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") || bytes.compare(8, 8, "WAVEfmt ") || u32(24) != kSampleRate ||
        bytes.compare(36, 4, "data") || u32(40) != bytes.size() - 44) {
        return {};
    }
    std::vector<int16_t> samples((bytes.size() - 44) / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        // The bytes FF 7F become 32767, and 01 80 become -32767.
        samples[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[44 + 2 * i]) | static_cast<uint8_t>(bytes[45 + 2 * i]) << 8);
    }
    return samples;
}

// Root mean square as a share of full scale: samples that are all 16384 or -16384 give 0.5. An
// empty list gives 0 instead of dividing by zero.
double Rms(const std::vector<int16_t>& samples) {
    double sum = 0;
    for (int16_t s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / samples.size()) / 32768.0;
}

TEST(BookSounds, EverySoundHasItsSetLengthAndIsNotSilent) {
    // Reads from the build folder, so the sounds must have been rendered before this test runs.
    const fs::path folder = fs::path(HOUSE_BINARY_DIR) / "content" / "sounds" / "lighthouse";
    const std::map<std::string, double> lengths = {{"Alert", 0.6}, {"bell", 2.0}, {"waves", 3.0},
                                                   {"wings", 1.2}, {"harbour_theme", 8.0}, {"market_theme", 6.0}};
    for (const auto& [name, seconds] : lengths) {
        SCOPED_TRACE(name);
        const auto samples = ReadWav(folder / (name + ".wav"));
        // 0.6 s is 26460 samples. Rounding keeps a product that lands just below the whole number
        // from losing one. An unreadable file gives 0 samples and fails here.
        EXPECT_EQ(samples.size(), static_cast<size_t>(std::lround(seconds * kSampleRate)));
        EXPECT_GT(Rms(samples), 0.02);
    }
}

// The note starts at 0.5 s, sample 22050, and would last until 1.5 s, but the sound is cut at 1 s.
// At 100 Hz a period is 441 samples, so offset 10 lies in the first half and offset 300, past
// 220.5, in the second. Zero attack and release leave the square at full height.
TEST(Render, NotesFollowTheirPitchEnvelopeAndTheSoundsLength) {
    const auto sounds = Render(nlohmann::json::parse(R"J({"sounds": [{"name": "a", "seconds": 1, "voices": [
        {"wave": "square", "attack": 0, "release": 0, "notes": [{"at": 0.5, "length": 1, "freq": 100}]}]}]})J"), "test");
    ASSERT_EQ(sounds.size(), 1u);
    const auto& samples = sounds[0].samples;
    ASSERT_EQ(samples.size(), 44100u);
    EXPECT_EQ(samples[1000], 0) << "silent before the note";
    EXPECT_EQ(samples[22050 + 10], 32767) << "a full-scale square once it starts";
    EXPECT_EQ(samples[22050 + 300], -32767) << "its second half-period, 1/200 s later";
}

// The second argument of Render() is the prefix of each message. The second case also has an empty
// voice list, so its message fixes that "seconds" is checked before the voices.
TEST(Render, ABrokenDescriptionIsNamed) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"sound": []})", "book.json: has no \"sounds\" list"},
        {R"({"sounds": [{"name": "x", "voices": []}]})", "book.json: sound x has no \"seconds\""},
        {R"({"sounds": [{"name": "x", "seconds": 1, "voices": []}]})", "book.json: sound x has no voices"},
        {R"({"sounds": [{"name": "x", "seconds": 1, "voices": [{"wave": "organ", "notes": []}]}]})",
         "book.json: sound x has a voice of unknown wave \"organ\""},
        {R"({"sounds": [{"name": "x", "seconds": 1, "voices": [{"notes": [{"freq": 440}]}]}]})", "book.json: sound x has no \"length\""},
    };
    for (const auto& [text, message] : cases) {
        try {
            Render(nlohmann::json::parse(text), "book.json");
            // Reached only when Render() accepts a broken description.
            ADD_FAILURE() << text;
        } catch (const SynthError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

} // namespace
} // namespace Quorvane::Talewind::Synth
