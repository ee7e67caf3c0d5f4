// The sample ink book (data/books/lighthouse, built into <build>/content) played headless through the
// chapter runner with the real commands, the real stage and doubles of the screens: every chapter in
// both languages, the first answer taken each time, to the chapter's end.
#include "RunnerScene.h"
#include "app/App.h"
#include "engine/Paths.h"
#include "ink/library/LibraryLoader.h"
#include "sdk/DeveloperOptionsPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace Quorvane::Talewind::testing {
namespace {

class SampleBookPlay : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetDataPath(std::filesystem::path(HOUSE_BINARY_DIR) / "content");
        library = LibraryLoader::Load();
        App::Buffers::knot.clear();
        App::Buffers::needShowBookWindow = false;
        ExpectLogged("has no implementation");
        // The stage's art is not packed into bundles yet (the test below names every message allowed).
        ExpectLogged(" : unable to load ");
        ExpectLogged("[CharacterController] Not found character ");
        ExpectLogged("[CmdGiveItem] Not found atlas for memory item ");
        ExpectLogged("[UIPhone] Not found atlas for memory items");
        // Chapter 2 played from its start: the outfit chapter 1 saves is not in this profile.
        ExpectLogged("$[DressingRoom] : no equipment with name $harbour was saved");
    }
    void TearDown() override {
        scene.reset();
        App::Buffers::knot.clear();
        App::Buffers::needShowBookWindow = false;
        sdk::DeveloperOptionsPanel::Reset();
        EngineTest::TearDown();
    }

    /// Plays chapter `chapter` from its start as a reader who taps on every line, takes the first answer
    /// and keeps the proposed name; true when the chapter-end summary opened.
    bool Play(int32_t chapter, engine::SystemLanguage language) {
        BookProfileData profile;
        profile.bookID = 1;
        profile.chapter = chapter;
        scene = std::make_unique<RunnerScene>(profile, language, library.books.books.front());
        scene->library.LinkData(LibraryData(library)); // the wardrobe's character and sets
        scene->Start();
        Step(60);
        size_t names = 0;
        // Lines go to the story panel or, while the story is in phone mode, to the phone.
        auto shownCount = [this] { return scene->panel.calls.size() + scene->phone.calls.size(); };
        size_t seen = shownCount();
        size_t popups = 0;
        size_t cards = 0;
        bool titleTapped = false;
        auto titleWaits = [&] {
            if (!TitleShown()) titleTapped = false;
            return TitleShown() && !titleTapped;
        };
        auto nothingNew = [&] {
            return shownCount() == seen && scene->nameEntries.size() == names &&
                   scene->itemPopups.size() == popups && scene->tarot.calls.size() == cards && !titleWaits() &&
                   scene->resumeMenu->opened.empty();
        };
        for (int i = 0; i < 400 && scene->resumeMenu->opened.empty(); ++i) {
            // The reader acts once something new is on screen: a line, the answers, the name entry, the
            // chapter's title card, an item popup or the cards.
            for (int frame = 0; frame < 600 && nothingNew(); ++frame) Step(1);
            Step(30);
            seen = shownCount();
            const bool cardsShown = scene->tarot.calls.size() > cards && scene->tarot.calls.back() == "Show";
            cards = scene->tarot.calls.size();
            if (titleWaits()) {
                titleTapped = true;
                scene->gameplay->HideStartTitle();
            } else if (scene->itemPopups.size() > popups) {
                const bool given = scene->itemPopups[popups].rfind("Give", 0) == 0;
                popups = scene->itemPopups.size();
                if (given) scene->giveItemPopup->OkPressed.Execute();
                else scene->showItemPopup->OkPressed.Execute();
            } else if (cardsShown) {
                // the reader turns the first card and goes on
                scene->Answer(0);
                scene->tarot.RaiseOnHide();
            } else if (scene->dressingRoom->ConfirmIfOpen()) {
                // the reader takes the outfit shown
            } else if (scene->nameEntries.size() > names) {
                scene->changeName->OnChangeName.Execute(scene->nameEntries[names++]);
            } else if (scene->runner().story() && !scene->runner().story()->currentChoices().empty()) {
                scene->Answer(0);
            } else {
                scene->Tap();
            }
        }
        return !scene->resumeMenu->opened.empty();
    }

    /// The lines shown on the story panel, then those shown on the phone.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown = scene->PanelCalls("ShowText");
        for (const std::string& call : scene->phone.calls) {
            if (call.rfind("ShowText", 0) == 0) shown.push_back(call);
        }
        return shown;
    }
    bool TitleShown() const { return scene->gameplay->startTitle->gameObject()->activeSelf(); }

    LibraryData library;
    std::unique_ptr<RunnerScene> scene;
};

/// What the real stage logs while the book's art is not packed into bundles.
bool IsMissingArt(const std::string& message) {
    return message.rfind("[Locations] : unable to load ", 0) == 0 || message.rfind("[Characters] : unable to load ", 0) == 0 ||
           message.rfind("[CharacterController] Not found character ", 0) == 0 ||
           message.rfind("[Cutscenes] : unable to load cutscene ", 0) == 0 ||
           message.rfind("[CmdGiveItem] Not found atlas for memory item ", 0) == 0 ||
           message == "[UIPhone] Not found atlas for memory items";
}

TEST_F(SampleBookPlay, EveryChapterPlaysToItsEndInBothLanguagesWithOnlyTheExpectedErrors) {
    const std::string prefix = "[Command Factory] Command '";
    for (int32_t chapter : {0, 1}) {
        for (auto language : {engine::SystemLanguage::English, engine::SystemLanguage::Russian}) {
            SCOPED_TRACE("chapter " + std::to_string(chapter) + ", language " + std::to_string(static_cast<int>(language)));
            log.Clear();
            ASSERT_TRUE(Play(chapter, language));
            EXPECT_EQ(scene->resumeMenu->opened.front().chapterName, chapter == 0 ? "ch1" : "ch2");
            std::set<std::string> unbuilt;
            for (const auto& entry : log.entries()) {
                if (entry.type != engine::LogType::Error && entry.type != engine::LogType::Exception) continue;
                if (entry.message.rfind(prefix, 0) == 0) {
                    unbuilt.insert(entry.message.substr(prefix.size(), entry.message.find('\'', prefix.size()) - prefix.size()));
                } else if (chapter != 1 || entry.message != "$[DressingRoom] : no equipment with name $harbour was saved") {
                    EXPECT_TRUE(IsMissingArt(entry.message)) << entry.message;
                }
            }
            if (chapter == 0) {
                EXPECT_TRUE(unbuilt.count("PreloadBackgrounds") && unbuilt.count("ChapterActsEnded"));
            }
            // Besides those two, only tags whose command class is not in the game yet: the factory makes
            // the do-nothing command for them.
            for (const auto& name : unbuilt) {
                EXPECT_EQ(scene->Make(name)->Name(), "") << name;
            }
            EXPECT_EQ(log.Count(engine::LogType::Warning, "[Command Factory]"), 0u);
        }
    }
}

TEST_F(SampleBookPlay, ARussianRunShowsCyrillicLinesWithTheSpeakersNamesInRussian) {
    ASSERT_TRUE(Play(0, engine::SystemLanguage::Russian));
    const auto shown = Shown();
    auto has = [&](const std::string& call) { return std::find(shown.begin(), shown.end(), call) != shown.end(); };
    EXPECT_TRUE(has("ShowText(Мира|hero_girl| Лио! Ты опять опоздал.\n|0|reset)")) << ::testing::PrintToString(shown);
    EXPECT_TRUE(has("ShowText(Лио|friend| Трижды? Этот колокол молчит со времён моего деда.\n|0|reset)"));
    EXPECT_TRUE(has("ShowText(Вейла|angel| Я хранила этот свет задолго до смотрителей.\n|0|reset)"));
    EXPECT_TRUE(has("ShowText(||Последний паром ушёл из Ренской гавани час назад.\n|0|reset)"));
    EXPECT_EQ(scene->nameEntries, std::vector<std::string>{"Мира"});
}

TEST_F(SampleBookPlay, AnEnglishRunShowsEveryLineOfTheFirstAnswersRoad) {
    ASSERT_TRUE(Play(1, engine::SystemLanguage::English));
    const auto shown = Shown();
    auto has = [&](const std::string& text) {
        return std::any_of(shown.begin(), shown.end(), [&](const std::string& call) { return call.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("|hero_girl| At dusk. Bring a lantern."));
    EXPECT_FALSE(has("Now. It cannot wait."));
    EXPECT_TRUE(has("Veyla|angel|Keep the letter. It will find the next keeper.|0|"));
    EXPECT_TRUE(has("|hero_girl| Goodnight, Wren Harbour."));
}

} // namespace
} // namespace Quorvane::Talewind::testing
