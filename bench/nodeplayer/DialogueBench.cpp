// The node-book game scene's dialogue layer offscreen at 1080x1920: two dressed skeletal characters
// animating (one of them sliding in and out) and a typing bubble, one engine frame per iteration; and
// one reskin of a skeletal character wearing six dresses (GameSceneBench.h).
#include "GameSceneBench.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "nodeplayer/DialogCharacterController.h"
#include "nodeplayer/characters/SpineCharacter.h"
#include "nodescreens/GameScene.h"
#include "nodescreens/UITextBubble.h"
#include "support/StepUntil.h"
#include "ui/render/Display.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Talewind::Game;
using Characters::Character;

// The same book that OpenGameScene stores as the current one.
const Books::Book::Item kBook = Books::Book::Item::Of("nb");

using testsupport::StepUntil;

/// The game scene over the fixture book at 1080x1920; nullptr after SkipWithError.
DialogCharacterController* OpenScene(benchmark::State& state) {
    if (!bench::OpenGameScene(state)) return nullptr;
    return engine::FindObjectOfType<DialogCharacterController>();
}

void CloseScene() { bench::CloseGameScene(); }

/// Sets and shows a character; false when it does not load.
bool ShowCharacter(DialogCharacterController* controller, const char* id, CharacterSide side) {
    bool done = false, failed = false;
    controller->Set(kBook, Character::Item::Of(id), [&](Character*) {
        controller->Show(kBook, 0, side, "smile", [&] { done = true; }, [&](const std::string&) { failed = true; });
    }, [&](const std::string&) { failed = true; });
    // Waiting for either flag ends the wait early on a failure; the second test then tells the two
    // outcomes apart. A wait that runs out also gives false.
    return StepUntil([&] { return done || failed; }) && !failed;
}

// The counter `frame` is the script of the scene: lines change every 60 frames and the character
// goes out and comes back every 40, so the whole pattern repeats after 120 frames, two lines and
// three slides.
void BM_DialogueLayer(benchmark::State& state) {
    DialogCharacterController* controller = OpenScene(state);
    if (!controller) return;
    // The left character is requested only after the right one is shown, because || stops at the
    // first failure.
    if (!ShowCharacter(controller, "girl2", CharacterSide::Right) || !ShowCharacter(controller, "girl", CharacterSide::Left)) {
        state.SkipWithError("the characters do not load");
        CloseScene();
        return;
    }
    auto* bubble = engine::FindObjectOfType<UI::UIDialog>(true);
    const std::string lines[2] = {"The lighthouse keeper climbed the stairs one more time, counting every step.",
                                  "Below, the sea kept its own count against the rocks, patient and loud."};
    int frame = 0;
    for (auto _ : state) {
        // Frame 0 shows the first line, frame 60 the second, frame 120 the first again.
        if (frame % 60 == 0) bubble->Show(lines[(frame / 60) % 2], nullptr); // a new line types itself out
        // At 60 frames a second 0.25 s is 15 frames, so the slide out has ended before the
        // character is called back at frame 20.
        if (frame % 40 == 0) controller->Hide(nullptr);                      // out over 0.25 s ...
        if (frame % 40 == 20) controller->Show(kBook, 0, CharacterSide::Left, "smile", nullptr, nullptr); // ... and in
        engine::Application::Step(1.0 / 60);
        ++frame;
    }
    // Read before the scene closes, since closing it also closes the display. It holds the count
    // of the last frame, not an average.
    state.counters["drawCalls"] = ui::Display::lastDrawCalls();
    CloseScene();
}
BENCHMARK(BM_DialogueLayer)->Unit(benchmark::kMillisecond);

// Loads one character, then times the Set call with the full outfit alone; no engine frame is
// stepped inside the loop.
void BM_ReskinSixDresses(benchmark::State& state) {
    DialogCharacterController* controller = OpenScene(state);
    if (!controller) return;
    Characters::SpineCharacter* girl = nullptr;
    // The cast gives null for a character that is not skeletal, so the wait below fails and the
    // benchmark is skipped instead of using a wrong type.
    controller->Set(kBook, Character::Item::Of("girl"), [&](Character* c) { girl = dynamic_cast<Characters::SpineCharacter*>(c); },
                    nullptr);
    if (!StepUntil([&] { return girl != nullptr; })) {
        state.SkipWithError("the character does not load");
        CloseScene();
        return;
    }
    // This benchmark calls Set but not Show on the controller, so it activates the object itself.
    girl->gameObject()->SetActive(true);
    auto dress = [](const char* id, const char* layer) { return Characters::CharacterDress::Item(id, Characters::CharacterDress::Layer::Of(layer)); };
    // Six dresses on six different layers, so none of them competes with another for a layer.
    const std::vector<Characters::CharacterDress::Item> six = {dress("red", "wear"),        dress("bob_brown", "hair"),
                                                                dress("hat", "head"),       dress("glasses", "face"),
                                                                dress("pendant", "neck"),   dress("shawl", "over")};
    const auto day = Characters::CharacterAppearance::Item::Of("day");
    const auto slim = Characters::CharacterVariant::Item::Of("slim");
    const auto tan = Characters::CharacterRace::Item::Of("tan");
    for (auto _ : state) girl->Set(day, slim, tan, "smile", six, nullptr, nullptr);
    // Shows how many items the character reports after the last reskin, a check that the outfit
    // was really put on.
    state.counters["worn"] = double(girl->CurrentItems().size());
    CloseScene();
}
BENCHMARK(BM_ReskinSixDresses)->Unit(benchmark::kMicrosecond);

} // namespace

// BENCHMARK registers during static initialisation, so this main also runs the benchmarks of other
// source files linked into the same program. A second BENCHMARK_MAIN among them would define main
// twice.
BENCHMARK_MAIN();
