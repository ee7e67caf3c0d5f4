/*
 * Wires a dependency container around a book controller and gives it do-nothing views and a host
 * to talk to. The Scene constructor declares the signals, fills the book and the profile, binds
 * everything, then resolves the runner, starts the chapter and steps the engine until the opening
 * has had time to run. The container is given pointers to the Scene's own members, so a benchmark
 * can read the profile that the runner works on. The engine's data path must be set before a Scene
 * is made, because its constructor loads the chapter from a relative path.
 */
#pragma once
// The chapter runner's book scene for the ink benchmarks: the real runner, parser, command factory and
// queue over a 40 KB saved state of the chapter bench/ink/runner/resources/Books/bench/chapter.json
// (written by make_chapter.py 1400 and compiled by tools/ink; played once around before the runner
// starts, so every knot's visit count is in the state), with a silent panel and host.
#include "app/GlobalSignals.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "ink/BookControllerImpl.h"
#include "ink/BookProfileHelper.h"
#include "ink/ChapterStory.h"
#include "ink/DialogueFactory.h"
#include "menus/MAnalytics.h"

#include <benchmark/benchmark.h>

namespace inkbench {

using namespace Quorvane::Talewind;

class Panel : public DialogueFactory::IDialoguePanel {
public:
    void SetBubbleType(DialogueFactory::BubbleType) override {}
    void ShowText(const std::string&, const std::string& character, const std::string& text, int32_t, bool) override {
        // Using both strings keeps the compiler from dropping the work that produced them.
        benchmark::DoNotOptimize(character.size() + text.size());
    }
    void SetEmotion(const std::string&) override {}
    void SetTimer(int32_t, int32_t) override {}
    void ShowAlert(const std::string&) override {}
    void Hide() override {}
    void Show() override {}
};

// One object stands behind two interfaces, and the Scene binds it once for each. With no crystals
// to spend and an empty Save, the host adds next to no cost of its own.
class Host : public IGoodsProvider, public IBookProfileSaver {
public:
    int32_t CrystalsCount() const override { return 0; }
    void OnPlayerBoughtItem(const IGameItem&, int32_t) override {}
    void DoRewardOnFinishChapter() override {}
    void ShowShop() override {}
    void SendAnalyticsEvent(Analytics::MAnalytics::EventType, const std::vector<std::pair<std::string, std::string>>&) override {}
    void Save() override {}
    void SetBookProfile(BookProfileData&) override {}
};

class Summary : public UiResumeMenu {
public:
    void Open(const LibBook&, const LibChapter&, inkrt::Story&, const ChapterResumeProfileData*) override {}
    int32_t StarsCount() const override { return 0; }
};

constexpr const char* kPath = "Books/bench/chapter.json";
// Keys the chapter's ink file, Anna's displayed name and the saved state alike, so these must
// change together.
constexpr int32_t kEnglish = 10;

// The state after one round of the chapter's knots.
inline std::string PlayedState() {
    std::string failure;
    auto story = ChapterStory::Load(kPath, failure);
    // The cap of 2800 lines ends the loop even where the story leads round to its start and could
    // continue for ever.
    for (int line = 0; line < 2800 && story->canContinue(); ++line) story->Continue();
    return story->state().ToJson();
}

struct Scene {
    Scene() {
        // The signal bus is installed first, then the signals are declared on it, all before any
        // class that may use them is resolved.
        auto& bus = container.InstallSignalBus();
        container.DeclareSignal<Analytics::MAnalytics::SendEventSignal>();
        container.DeclareSignal<BookController::AddCommandSignal>();
        container.DeclareSignal<SetBookVariableSignal>();
        (void)bus;
        book.id = 1;
        LibChapter chapter;
        chapter.inkByLanguage = {{kEnglish, "chapter", kPath}};
        book.chapters = {chapter};
        LibCharacter anna;
        anna.name = "Anna";
        anna.names = {{kEnglish, "Anna"}};
        anna.spineName = "anna";
        book.characters = {anna};
        book.parameters = {BookBaseParameter{"Trust", "trust", "heart"}};
        profile.bookID = 1;
        profile.chapter = 0;
        profile.isChapterStarted = true;
        // The played state has to be in the profile before OnChapterStarted runs at the end of
        // this constructor.
        BookProfileHelper::SetStateByLanguage(profile, kEnglish, PlayedState());

        auto* characteristics = engine::GameObject::Create("characteristics")->AddComponent<CUICharacteristicPanel>();
        auto* window = engine::GameObject::Create("gameplay");
        auto* gameplay = window->AddComponent<UIGameplay>();
        auto* summary = engine::GameObject::Create("summary")->AddComponent<Summary>();
        auto* top = engine::GameObject::Create("top")->AddComponent<UITopPanel>();
        auto* entry = engine::GameObject::Create("name entry")->AddComponent<CUIChangeName>();
        // The casts give the container a pointer of exactly the bound interface type. For `host`,
        // which has two bases, the two pointers may hold different addresses.
        container.Bind<DialogueFactory::IDialoguePanel>().FromInstance(static_cast<DialogueFactory::IDialoguePanel*>(&panel));
        container.BindFactory<CommandFactory::Contract>().FromFactory<CommandFactory::CommandFactoryImpl>();
        container.Bind<CUICharacteristicPanel>().FromInstance(characteristics);
        container.Bind<CUIChangeName>().FromInstance(entry);
        container.Bind<IGoodsProvider>().FromInstance(static_cast<IGoodsProvider*>(&host));
        container.Bind<IBookProfileSaver>().FromInstance(static_cast<IBookProfileSaver*>(&host));
        container.Bind<BookProfileData>().FromInstance(&profile);
        container.Bind<LibBook>().FromInstance(&book);
        container.Bind<engine::SystemLanguage>().FromInstance(&language);
        container.Bind<UiResumeMenu>().FromInstance(static_cast<UiResumeMenu*>(summary));
        container.Bind<UIGameplay>().FromInstance(gameplay);
        container.Bind<UITopPanel>().FromInstance(top);
        container.Bind<BookParser::IContract>().To<BookParser::BookParserImpl>().AsSingle();
        container.Bind<BookController::IContract>().To<BookController::BookControllerImpl>().AsSingle();
        // Resolved only after all the bindings are in place, since the controller and its parser
        // are created from them.
        runner = container.Resolve<BookController::IContract>();
        runner->Initialize();
        runner->OnChapterStarted();
        // Runs the chapter's opening here, so that it does not fall into a benchmark's first timed
        // step.
        Drain();
    }
    // Members declared after `container` are destroyed before it. Disposing here, in the
    // destructor's body, lets the container let go while the panel, host, profile and book still
    // exist.
    ~Scene() { container.Dispose(); }

    /// Lets the queue finish what it holds.
    void Drain() {
        // Four steps of half a second give the queue two seconds of engine time, however short the
        // real time is.
        for (int frame = 0; frame < 4; ++frame) engine::Application::Step(0.5);
    }

    di::DiContainer container;
    Panel panel;
    Host host;
    BookProfileData profile;
    LibBook book;
    engine::SystemLanguage language = engine::SystemLanguage::English;
    // Not owned: the container made it, and it must not be used after Dispose.
    BookController::IContract* runner = nullptr;
};

} // namespace inkbench
