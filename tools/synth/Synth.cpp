/*
 * Turns a JSON description of sounds into 16-bit samples and writes them as WAV files with an
 * index. RenderFile parses the file and hands it to Render, which passes each sound to
 * RenderSound; AddNote then adds the notes of its voices into one shared buffer of doubles. Gain,
 * clipping and rounding to integers come once, after the last note, so overlapping notes may
 * exceed full scale while they are being summed. Failed checks throw SynthError with a text that
 * starts with the description's name.
 */
#include "synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace Quorvane::Talewind::Synth {

namespace {

using nlohmann::json;

// Holds the name by reference, so it must not outlive that string. `where` ends in a space because
// Fail joins the parts directly, as in "a.json: sound beep has no voices".
struct Context {
    const std::string& shown;
    std::string where;
    [[noreturn]] void Fail(const std::string& what) const { throw SynthError(shown + ": " + where + what); }
    double Number(const json& object, const char* name, double fallback, bool required = false) const {
        auto found = object.find(name);
        if (found == object.end()) {
            if (required) Fail("has no \"" + std::string(name) + "\"");
            return fallback;
        }
        // The fallback covers only an absent member; one that is present with another type, null
        // included, fails.
        if (!found->is_number() || !std::isfinite(found->get<double>())) Fail("\"" + std::string(name) + "\" is not a number");
        return found->get<double>();
    }
};

/// One period's value at phase `p` (0..1) of a wave; noise draws from a fixed generator.
double Wave(const std::string& wave, double p, uint32_t& noise) {
    if (wave == "sine") return std::sin(2 * std::numbers::pi * p);
    if (wave == "square") return p < 0.5 ? 1.0 : -1.0;
    if (wave == "triangle") return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    if (wave == "saw") return 2 * p - 1;
    // Any name not matched above ends up here, so RenderSound checks the wave name first.
    noise = noise * 1664525u + 1013904223u;
    // The shift leaves 24 bits, so the quotient runs from 0 to just under 2 and the result from -1
    // to just under 1.
    return static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1.0;
}

void AddNote(const Context& c, const json& note, const std::string& wave, double attack, double release, double gain,
             std::vector<double>& mix) {
    const double at = c.Number(note, "at", 0), length = c.Number(note, "length", 0, true);
    const double freq = c.Number(note, "freq", 440), to = c.Number(note, "to", freq), noteGain = c.Number(note, "gain", 1);
    if (at < 0 || length <= 0 || freq <= 0 || to <= 0) c.Fail("has a note with a negative start, no length or no pitch");
    const auto first = static_cast<size_t>(at * kSampleRate);
    const auto count = static_cast<size_t>(length * kSampleRate);
    double phase = 0;
    // Restarted for each note, so every noise note draws the same sequence and renders are
    // repeatable.
    uint32_t noise = 22222u;
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The lowest ramp wins, so attack and release may overlap in a short note. With length
        // 0.1, attack 0.005 and release 0.05, the shape is 0.5 at t = 0.0025 and again at t =
        // 0.075. A zero time skips its ramp and the division.
        const double shape = std::min({1.0, attack > 0 ? t / attack : 1.0, release > 0 ? (length - t) / release : 1.0});
        mix[first + i] += Wave(wave, phase, noise) * std::max(0.0, shape) * gain * noteGain;
        // Phase counts periods and grows by the current pitch, which keeps a slide free of jumps:
        // halfway from 440 to 880 Hz the step is 660 / 44100.
        phase += (freq + (to - freq) * t / length) / kSampleRate;
        // Wave expects a phase within one period, so whole periods are dropped.
        phase -= std::floor(phase);
    }
}

Rendered RenderSound(const json& sound, const std::string& shown) {
    Context c{shown, "a sound "};
    if (!sound.is_object() || !sound.contains("name") || !sound["name"].is_string()) c.Fail("has no \"name\"");
    Rendered out{sound["name"].get<std::string>(), {}};
    c.where = "sound " + out.name + " ";
    const double seconds = c.Number(sound, "seconds", 0, true);
    if (seconds <= 0 || seconds > 600) c.Fail("\"seconds\" must be above 0 and at most 600");
    // The length is fixed before any note is mixed: 0.5 seconds gives 22050 samples, and silence
    // stays where no note plays.
    std::vector<double> mix(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0);
    auto voices = sound.find("voices");
    if (voices == sound.end() || !voices->is_array() || voices->empty()) c.Fail("has no voices");
    for (const json& voice : *voices) {
        const std::string wave = voice.value("wave", "sine");
        if (wave != "sine" && wave != "square" && wave != "triangle" && wave != "saw" && wave != "noise") {
            c.Fail("has a voice of unknown wave \"" + wave + "\"");
        }
        const double gain = c.Number(voice, "gain", 1), attack = c.Number(voice, "attack", 0.005), release = c.Number(voice, "release", 0.05);
        auto notes = voice.find("notes");
        if (notes == voice.end() || !notes->is_array()) c.Fail("has a voice without notes");
        for (const json& note : *notes) AddNote(c, note, wave, attack, release, gain, mix);
    }
    const double gain = c.Number(sound, "gain", 1);
    out.samples.reserve(mix.size());
    // Two voices summing to 1.6 clip to 32767, while a sound gain of 0.5 brings them to 0.8,
    // stored as 26214. Without the clamp the sum would not fit in 16 bits.
    for (double v : mix) out.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767)));
    return out;
}

// Writes the lowest byte first whatever the machine's own order: 44100 in 4 bytes becomes 44 AC 00
// 00 in hex.
void PutLe(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

} // namespace

std::vector<Rendered> Render(const json& description, const std::string& shown) {
    auto sounds = description.find("sounds");
    if (!description.is_object() || sounds == description.end() || !sounds->is_array()) {
        throw SynthError(shown + ": has no \"sounds\" list");
    }
    std::vector<Rendered> out;
    for (const json& sound : *sounds) out.push_back(RenderSound(sound, shown));
    return out;
}

std::string WavBytes(const std::vector<int16_t>& samples) {
    const auto data = static_cast<uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
    // This size excludes the 8 bytes up to its own end: one second has 88200 data bytes, so 88236
    // is written.
    PutLe(bytes, 36 + data, 4);
    bytes += "WAVEfmt ";
    PutLe(bytes, 16, 4);
    PutLe(bytes, 1, 2); // PCM
    PutLe(bytes, 1, 2); // mono
    PutLe(bytes, kSampleRate, 4);
    PutLe(bytes, kSampleRate * 2, 4);
    PutLe(bytes, 2, 2);
    PutLe(bytes, 16, 2);
    bytes += "data";
    PutLe(bytes, data, 4);
    for (int16_t s : samples) PutLe(bytes, static_cast<uint16_t>(s), 2);
    return bytes;
}

void RenderFile(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SynthError(file.string() + ": cannot be read");
    // With exceptions off, a syntax error yields a discarded value, which the next check turns
    // into an error naming the file.
    const json description = json::parse(in, nullptr, false);
    if (description.is_discarded()) throw SynthError(file.string() + ": is not JSON");
    const auto sounds = Render(description, file.string());
    // Comes after Render, so a description that fails there leaves the folder untouched.
    std::filesystem::create_directories(folder);
    json index = json::object();
    for (const auto& sound : sounds) {
        // When two sounds share a name, the later one replaces both the WAV file and the index
        // entry.
        std::ofstream(folder / (sound.name + ".wav"), std::ios::binary) << WavBytes(sound.samples);
        index[sound.name] = static_cast<double>(sound.samples.size()) / kSampleRate;
    }
    std::ofstream(folder / "index.json") << index.dump(1);
}

} // namespace Quorvane::Talewind::Synth
