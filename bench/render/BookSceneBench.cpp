// CPU time of whole frames of the real ink book scene at 1080x1920 on the offscreen renderer, as the
// scene shell's launcher opens it: the stage's location and the chapter's two speakers as skeleton
// characters loaded from bundles, the dialogue panel's bubble and the chapter's question with its
// answer buttons: the runner's fixture chapter (two answers, one priced) and the panel's fixture
// chapter (three answers, one priced). Each iteration is one engine frame.
#include "InkStageScene.h"

#include "assets/Addressables.h"
#include "content/config/ConfigData.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "foundation/ui/ScenePopups.h"
#include "ink/BookInstaller.h"
#include "ink/InkBookLauncher.h"
#include "inkstage/BookScene.h"
#include "inkstage/LocationsController.h"
#include "inkstage/ResponceButton.h"
#include "inkstage/UIChangeName.h"
#include "inkstage/UIChapterLoading.h"
#include "inkstage/UIDialoguePanel.h"
#include "inkstage/UIDialogueTapEventFilter.h"
#include "ui/render/Display.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Quorvane::Talewind;

/// A fixture chapter: its data folder under tests/fixtures/ink, its compiled story, its speakers with
/// their skeletons and how many answers its first paid question offers.
struct Chapter {
    const char* folder;
    const char* story;
    std::vector<std::pair<const char*, const char*>> speakers;
    size_t answers;
};

void RunBookScene(benchmark::State& state, const Chapter& fixture) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::Debug::SetStderrEnabled(false);
    engine::Application::Reset();
    ui::DisplayOptions o;
    o.mode = ui::DisplayMode::Offscreen;
    o.width = 1080;
    o.height = 1920;
    if (!ui::Display::Open(o)) {
        state.SkipWithError("no offscreen display");
        return;
    }
    inkstagescene::Options options;
    options.charactersDir = std::string(HOUSE_BINARY_DIR) + "/data/characters";
    options.workDir = std::string(HOUSE_BINARY_DIR) + "/bench/bookscene";
    std::string error;
    if (!inkstagescene::OpenStageBundles(options, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Paths::SetDataPath(std::string(HOUSE_SOURCE_DIR) + "/tests/fixtures/ink/" + fixture.folder);
    BookScene::Register(2, std::make_shared<::Talewind::Configs::ConfigData>());
    engine::SceneManager::RegisterScene("InkLobby", "Scenes/InkLobby", 3, [](engine::Scene&) {});

    // The fixture chapter with the sample characters as its speakers.
    LibBook book;
    book.id = 7;
    LibChapter chapter;
    chapter.name = "ch1";
    chapter.inkByLanguage = {{10, "ch1.en", fixture.story}};
    book.chapters = {chapter};
    for (auto [name, spine] : fixture.speakers) {
        LibCharacter character;
        character.name = name;
        character.names = {{10, name}};
        character.spineName = spine;
        book.characters.push_back(character);
    }
    auto library = std::make_shared<LibraryManager>();
    LibraryData data;
    data.books.books.push_back(book);
    library->LinkData(std::move(data));
    auto profile = std::make_shared<BookProfileData>();
    profile->bookID = 7;
    profile->chapter = 0;
    ::Talewind::Game::SaveBookInfo info;
    info.language = ::Talewind::Localization::Language::English;
    InkBookLauncher::Instance().Run("token", ::Talewind::Version(2, 1), InkBookLauncher::BookItem("7"), info, library,
                                    library->ShareBook(7), profile, "InkLobby", "Settings", "Shop", 40, 0.5f, 0.5f);
    auto step = [] { engine::Application::Step(1.0 / 60); };
    UIChapterLoading* loading = nullptr;
    for (int i = 0; i < 600 && !(loading && loading->tapToContinueButton->gameObject()->activeInHierarchy()); ++i) {
        step();
        loading = engine::FindObjectOfType<UIChapterLoading>(true);
    }
    if (!loading) {
        state.SkipWithError("the book scene did not load");
        return;
    }
    ui::PointerEventData tap;
    loading->tapToContinueButton->OnPointerClick(tap);
    engine::FindObjectOfType<LocationsController>(true)->ChangeLocation("room");
    auto* panel = engine::FindObjectOfType<UIDialoguePanel>(true);
    // The reader taps through the opening lines (the name entry keeps the proposed name, an unpriced
    // question takes its first answer) to the priced question.
    auto atQuestion = [&] {
        if (!panel->needChoose() || panel->responces().size() != fixture.answers) return false;
        for (const auto& answer : panel->responces()) {
            if (answer && answer->priceCount() > 0) return true;
        }
        return false;
    };
    for (int i = 0; i < 60 * 60 && !atQuestion(); ++i) {
        if (i % 30 == 0) {
            if (auto* name = engine::FindObjectOfType<UIChangeName>(); name && name->view->gameObject()->activeInHierarchy()) {
                name->okBtn->OnPointerClick(tap);
            } else if (panel->needChoose() && !panel->responces().empty()) {
                if (ResponceButton* first = panel->responces().front().Get()) first->button()->OnPointerClick(tap);
            } else {
                panel->continueBtn->PointerClick.Execute();
            }
        }
        step();
    }
    if (!atQuestion()) {
        state.SkipWithError("the question was not reached");
        return;
    }
    for (int i = 0; i < 120; ++i) step();  // the answers have come in
    // No game server answers here: the reconnect popup of the failed save is not part of the frame.
    if (auto* reconnect = engine::FindObjectOfType<::Talewind::Common::UI::UIReconnectPopup>()) reconnect->gameObject()->SetActive(false);
    step();
    for (auto _ : state) step();
    state.counters["drawCalls"] = ui::Display::lastDrawCalls();
    state.counters["answers"] = double(panel->responces().size());
    engine::SceneManager::UnloadAll();
    engine::Application::Reset();
    assets::Addressables::Shutdown();
    ui::Display::Close();
}
void BM_BookSceneQuestion(benchmark::State& state) {
    RunBookScene(state, {"runner", "Books/runner/ch1.en.json", {{"Anna", "hero_girl"}, {"Bob", "hero_guy"}}, 2});
}
BENCHMARK(BM_BookSceneQuestion)->Unit(benchmark::kMillisecond);

void BM_BookSceneThreeAnswers(benchmark::State& state) {
    RunBookScene(state, {"panel", "Books/panel/ch1.en.json", {{"Mia", "hero_girl"}, {"Tom", "hero_guy"}}, 3});
}
BENCHMARK(BM_BookSceneThreeAnswers)->Unit(benchmark::kMillisecond);

} // namespace
