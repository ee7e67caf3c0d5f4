// Writing and reading back a book profile of about 150 KB: ten chapter snapshots with their ink
// variables, 500 phone-chat lines and three ink states of 30 KB each (the goal is under 3 ms for both).
#include "ink/BookProfileData.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Quorvane::Talewind;

// Ink state text of about `bytes` bytes, shaped like a saved story state (quotes, paths, numbers).
std::string InkState(size_t bytes) {
    std::string state = R"({"flows":{"DEFAULT_FLOW":{"callstack":[)";
    // The length is tested before each entry is added, so the text ends a little over `bytes`: by
    // part of one entry and the closing brackets.
    for (int i = 0; state.size() < bytes; ++i) {
        state += R"({"cPath":"chapter_1.scene_)" + std::to_string(i) + R"(","idx":)" + std::to_string(i % 17) +
                 R"(,"exp":false,"type":0,"temp":{"$r":{"^->":"chapter_1.scene_)" + std::to_string(i) + R"(.0.c-1"}}},)";
    }
    return state + "]}}}";
}

// Cycles through integer, double, text and boolean, so 60 variables hold 15 of each, and the path
// entry makes 61. The salt varies the values between snapshots: with salt 3, variable_4 is 12 and
// variable_5 is 4.25.
InkVariables Variables(int count, int salt) {
    InkVariables variables;
    for (int i = 0; i < count; ++i) {
        const std::string name = "variable_" + std::to_string(i);
        switch (i % 4) {
        // The explicit int64_t selects the integer type for the stored value; a plain int would
        // leave that choice to conversion rules.
        case 0: variables[name] = int64_t{i * salt}; break;
        case 1: variables[name] = 0.25 * i + salt; break;
        case 2: variables[name] = std::string("text value ") + std::to_string(i); break;
        default: variables[name] = (i + salt) % 2 == 0; break;
        }
    }
    variables["CURRENT_PATH_STR"] = std::string("chapter_") + std::to_string(salt) + ".scene_3";
    return variables;
}

// Uses no random input, so each benchmark here works on the same data and their times can be
// compared.
BookProfileData LargeProfile() {
    BookProfileData profile;
    profile.bookID = 1;
    profile.chapter = 10;
    profile.isChapterStarted = true;
    // Three states of 30 KB make up about 90 KB, the larger part of the profile.
    for (int language : {10, 27, 30}) profile.bookStates.push_back(BookStateInLanguage{InkState(30 * 1024), language});
    for (int chapter = 0; chapter < 10; ++chapter) {
        ChapterResumeProfileData snapshot;
        snapshot.chapter = chapter;
        snapshot.stars = 3;
        snapshot.inkVariables = Variables(60, chapter);
        snapshot.parameters["trust"] = chapter;
        snapshot.parameters["courage"] = 2 * chapter;
        snapshot.equipment = Equipment();
        profile.chapterResumes.push_back(std::move(snapshot));
        // Indexing by chapter creates the entry, so each of the ten chapters ends up with one
        // question and two chosen responses.
        profile.questions[chapter].push_back(Question{"q" + std::to_string(chapter), {1, 0, 2}});
        profile.chosenResponces[chapter] = {"scene.0.c-1", "scene.4.c-0"};
    }
    profile.inkVariables = Variables(60, 11);
    for (int companion = 0; companion < 5; ++companion) {
        ChatHistory chat{"Companion " + std::to_string(companion), {}};
        for (int chapter = 0; chapter < 10; ++chapter) {
            ChatChapterHistory lines;
            lines.chapter = chapter;
            // Five companions with ten chapters of ten lines give the 500 chat lines. Only the
            // last line of a chapter names a photo, which makes 50 photos.
            for (int line = 0; line < 10; ++line) {
                lines.chatNew.push_back(ChatTriple{line % 2 == 0, "A line of the phone chat, number " + std::to_string(line),
                                                   line == 9 ? "photo_" + std::to_string(chapter) : ""});
            }
            chat.chapters.push_back(std::move(lines));
        }
        profile.chatHistories.push_back(std::move(chat));
    }
    return profile;
}

void BM_WriteAndReadBookProfile(benchmark::State& state) {
    const BookProfileData profile = LargeProfile();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = profile.ToJson();
        BookProfileData back;
        // Checks that the text can be read back, so a quick failure does not pass for a fast read.
        if (!BookProfileData::TryFromJson(text, back)) state.SkipWithError("the profile did not read back");
        bytes = text.size();
        benchmark::DoNotOptimize(back.chapter);
    }
    state.counters["KB"] = static_cast<double>(bytes) / 1024.0;
    // Counts the text once per iteration, although it is both written and read in that time.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WriteAndReadBookProfile)->Unit(benchmark::kMillisecond);

void BM_WriteBookProfile(benchmark::State& state) {
    const BookProfileData profile = LargeProfile();
    // The returned string is also freed within the timed loop.
    for (auto _ : state) benchmark::DoNotOptimize(profile.ToJson());
}
BENCHMARK(BM_WriteBookProfile)->Unit(benchmark::kMillisecond);

void BM_ReadBookProfile(benchmark::State& state) {
    // Written once before the loop, so only reading is timed.
    const std::string text = LargeProfile().ToJson();
    for (auto _ : state) {
        // A new profile each time keeps the last read from leaving anything behind; its
        // construction and destruction are part of the measured time.
        BookProfileData back;
        BookProfileData::TryFromJson(text, back);
        benchmark::DoNotOptimize(back.chapter);
    }
}
BENCHMARK(BM_ReadBookProfile)->Unit(benchmark::kMillisecond);

} // namespace

