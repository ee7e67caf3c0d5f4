/*
 * Builds a book scene around the real parser and chapter runner and gives tests a reader's
 * controls over it. The constructor fills in the profile, language and book, binds the doubles,
 * and resolves the runner last, since that loads the story. Start then takes the runner through
 * its opening calls, and taps and answers travel as command signals on the bus. What comes out is
 * gathered in the doubles' records, which the query methods filter. RunnerTest owns one scene at a
 * time and resets the shared app state around each test.
 */
#include "RunnerScene.h"

#include "app/App.h"
#include "app/GlobalSignals.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "ink/InkValues.h"
#include "sdk/DeveloperOptionsPanel.h"

#include <filesystem>

namespace Quorvane::Talewind::testing {

using Analytics::MAnalytics;

// Takes copies at the moment of opening: the story's "trust" may change later and the previous
// data is only a pointer, null when there is none. A chapter without a name is recorded as "".
void ResumeMenuDouble::Open(const LibBook&, const LibChapter& chapter, inkrt::Story& story,
                            const ChapterResumeProfileData* prevChapterData) {
    Opened record{chapter.name.value_or(""), std::nullopt, InkValues::Text(story, "trust")};
    if (prevChapterData) record.previous = *prevChapterData;
    opened.push_back(std::move(record));
}

// Chapter "ch2" has only the entry keyed 10, while "ch1" and both characters also have one keyed
// 30. Tests in the second language therefore have text for the first chapter only.
LibBook RunnerScene::FixtureBook() {
    LibBook book;
    book.id = 7;
    LibChapter first;
    first.name = "ch1";
    first.inkByLanguage = {{10, "ch1.en", "Books/runner/ch1.en.json"}, {30, "ch1.ru", "Books/runner/ch1.ru.json"}};
    LibChapter second;
    second.name = "ch2";
    second.inkByLanguage = {{10, "ch2.en", "Books/runner/ch2.en.json"}};
    book.chapters = {first, second};
    LibCharacter anna;
    anna.name = "Anna";
    anna.names = {{10, "Anna"}, {30, "Анна"}};
    anna.spineName = "anna_spine";
    LibCharacter bob;
    bob.name = "Bob";
    bob.names = {{10, "Bob"}, {30, "Боб"}};
    bob.spineName = "bob_spine";
    book.characters = {anna, bob};
    book.parameters = {BookBaseParameter{"Trust", "trust", "heart"}};
    return book;
}

// Has to run before a scene is made, because the constructor already loads the story from this
// path.
void RunnerScene::UseFixtureResources() {
    engine::Paths::SetDataPath(std::filesystem::path(HOUSE_FIXTURES_DIR) / "ink/runner");
}

RunnerScene::RunnerScene(const BookProfileData& startProfile, engine::SystemLanguage readingLanguage, LibBook libBook)
    : BookSceneDoubles(false) {
    profile = startProfile;
    language = readingLanguage;
    book = std::move(libBook);
    // Signals are declared before anything subscribes to them or the runner is resolved.
    container.DeclareSignal<SetBookVariableSignal>();
    container.DeclareSignal<BookController::ChapterEndedSignal>();
    bus->Subscribe<BookController::ChapterEndedSignal>([this](const auto&) { ++chapterEnded; }).AddTo(_runnerSubscriptions);

    resumeMenu = engine::GameObject::Create("resume")->AddComponent<ResumeMenuDouble>();
    topPanel = engine::GameObject::Create("top panel")->AddComponent<UITopPanel>();
    characteristicPanel->AddCharacteristic
        .Subscribe([this](const std::tuple<std::string, std::string>& c) {
            characteristicCalls.push_back("Add(" + std::get<0>(c) + "," + std::get<1>(c) + ")");
        })
        .AddTo(_runnerSubscriptions);
    // Flattens each change into one string, so ("trust", 6, true) becomes "Change(trust,6,popup)"
    // and false ends in "quiet".
    characteristicPanel->ChangeCharacteristic
        .Subscribe([this](const std::tuple<std::string, int, bool>& c) {
            characteristicCalls.push_back("Change(" + std::get<0>(c) + "," + std::to_string(std::get<1>(c)) + "," +
                                          (std::get<2>(c) ? "popup" : "quiet") + ")");
        })
        .AddTo(_runnerSubscriptions);
    changeName->Show.Subscribe([this](const std::string& name) { nameEntries.push_back(name); }).AddTo(_runnerSubscriptions);

    container.Bind<IGoodsProvider>().FromInstance(static_cast<IGoodsProvider*>(&goods));
    // The dressing room without a screen: its model, the hero's outfits and the wardrobe commands.
    dressingRoom->Setup(*characters, library, *bus, this->profile, saver, goods);
    container.Bind<UiResumeMenu>().FromInstance(static_cast<UiResumeMenu*>(resumeMenu));
    container.Bind<UITopPanel>().FromInstance(topPanel);
    container.Bind<BookParser::IContract>().To<BookParser::BookParserImpl>().AsSingle();
    container.Bind<BookController::IContract>().To<BookController::BookControllerImpl>().AsSingle();
    // The downcast holds because the contract was bound to BookControllerImpl just above. The
    // container owns the runner; this is a plain pointer to it.
    _runner = static_cast<BookController::BookControllerImpl*>(container.Resolve<BookController::IContract>());
}

// The handlers capture this scene and write to its members, so they are cut off before those
// members are destroyed.
RunnerScene::~RunnerScene() { _runnerSubscriptions.Dispose(); }

void RunnerScene::Start() {
    _runner->Initialize();
    _runner->OnChapterAssetsLoaded();
    _runner->OnChapterStarted();
}

void RunnerScene::Send(const std::string& name, std::vector<std::string> parameters) {
    bus->Fire(BookController::AddCommandSignal{Make(name, std::move(parameters))});
}

// Choosing only selects the answer; the Continue after it moves the story on. The index travels as
// text, so 0 is sent as "0".
void RunnerScene::Answer(int32_t idx) {
    Send("ChooseAnswer", {std::to_string(idx)});
    Send("Continue");
}

std::vector<std::string> RunnerScene::PanelCalls(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& call : panel.calls) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (call.rfind(prefix, 0) == 0) out.push_back(call);
    }
    return out;
}

std::vector<std::vector<std::pair<std::string, std::string>>> RunnerScene::Events(MAnalytics::EventType type) const {
    std::vector<std::vector<std::pair<std::string, std::string>>> out;
    for (const auto& event : events) {
        // An event without parameters adds an empty list, so the size of the result is still the
        // number of events of that type.
        if (event.type == type) out.push_back(event.parameters.value_or(std::vector<std::pair<std::string, std::string>>{}));
    }
    return out;
}

// The app's buffers are static and outlive a test, so they are cleared here and again in TearDown.
void RunnerTest::SetUp() {
    EngineTest::SetUp();
    RunnerScene::UseFixtureResources();
    App::Buffers::knot.clear();
    App::Buffers::needShowBookWindow = false;
    // The fixture books have no stage art: the opening command cannot load the hero.
    ExpectLogged("[Characters] : unable to load ");
    ExpectLogged("[CharacterController] Not found character ");
}

void RunnerTest::TearDown() {
    // The scene goes first, while the engine its objects live in is still up.
    scene.reset();
    App::Buffers::knot.clear();
    App::Buffers::needShowBookWindow = false;
    sdk::DeveloperOptionsPanel::Reset();
    EngineTest::TearDown();
}

BookProfileData RunnerTest::NewProfile() {
    BookProfileData profile;
    profile.bookID = 7;
    profile.chapter = 0;
    return profile;
}

RunnerScene& RunnerTest::Open(const BookProfileData& profile, engine::SystemLanguage language) {
    // Destroys the old scene before the new one is built. Assigning directly would keep both alive
    // during construction. References from an earlier Open end here.
    scene.reset();
    scene = std::make_unique<RunnerScene>(profile, language);
    return *scene;
}

RunnerScene& RunnerTest::Begin(const BookProfileData& profile, engine::SystemLanguage language) {
    Open(profile, language).Start();
    Step(60);
    return *scene;
}

void RunnerTest::Next() {
    scene->Tap();
    Step(60);
}

std::string RunnerTest::LastText() const {
    auto shown = scene->PanelCalls("ShowText");
    return shown.empty() ? "" : shown.back();
}

// Four taps lead to the name entry, which waits for a name and not a tap. Three more after it
// reach the question, so a change to the fixture's lines changes these counts.
void RunnerTest::ReachQuestion(const std::string& name) {
    for (int i = 0; i < 4; ++i) Next();
    scene->changeName->OnChangeName.Execute(name);
    Step(60);
    Next();
    Next();
    Next();
}

} // namespace Quorvane::Talewind::testing
