#pragma once
// A book scene around the real chapter runner: the real parser, command factory, queue and commands on
// a compiled fixture book (tests/fixtures/ink/runner, English and Russian), with doubles for the
// screens, the chapter-end summary and the host. Make it after the engine was reset.
#include "BookSceneDoubles.h"
#include "engine/Device.h"
#include "ink/BookControllerImpl.h"
#include "ink/BookParser.h"
#include "ink/host/IGoodsProvider.h"
#include "inkstage/UIGameplay.h"
#include "menus/UITopPanel.h"
#include "menus/UiResumeMenu.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Talewind::testing {

/// The chapter-end summary: records what it was opened with; Confirm is the reader's continue.
class ResumeMenuDouble : public UiResumeMenu {
public:
    struct Opened {
        std::string chapterName;
        std::optional<ChapterResumeProfileData> previous;
        /// The story's "trust" as the summary reads it.
        std::string trust;
    };
    void Open(const LibBook& book, const LibChapter& chapter, inkrt::Story& story,
              const ChapterResumeProfileData* prevChapterData) override;
    int32_t StarsCount() const override { return stars; }
    void Confirm() { OnGoToNextChapter.Invoke(); }

    std::vector<Opened> opened;
    int32_t stars = 0;
};

class GoodsDouble : public IGoodsProvider {
public:
    int32_t CrystalsCount() const override { return crystals; }
    void OnPlayerBoughtItem(const IGameItem&, int32_t) override {}
    void DoRewardOnFinishChapter() override {}
    void ShowShop() override {}
    void SendAnalyticsEvent(Analytics::MAnalytics::EventType, const std::vector<std::pair<std::string, std::string>>&) override {}
    int32_t crystals = 40;
};

class RunnerScene : public BookSceneDoubles {
public:
    /// Book 7: chapter 0 in English and Russian, chapter 1 in English; the characters Anna (the hero) and
    /// Bob; the characteristic "trust".
    static LibBook FixtureBook();
    /// The fixture book's resources become the app's.
    static void UseFixtureResources();

    /// A scene reading `profile` in `language`; the runner is made (and its story loaded) at once.
    explicit RunnerScene(const BookProfileData& profile, engine::SystemLanguage language = engine::SystemLanguage::English,
                         LibBook book = FixtureBook());
    ~RunnerScene();

    /// What the launcher does: Initialize, assets loaded, the reader's first continue.
    void Start();
    /// A command from a screen, as the panel sends it.
    void Send(const std::string& name, std::vector<std::string> parameters = {});
    /// The reader's tap on the panel.
    void Tap() { Send("Continue"); }
    /// The reader's answer, as the answer buttons send it.
    void Answer(int32_t idx);

    BookController::BookControllerImpl& runner() { return *_runner; }
    /// The panel's calls that start with `prefix`, in order.
    std::vector<std::string> PanelCalls(const std::string& prefix) const;
    /// Parameters of the analytics events of that type, in order.
    std::vector<std::vector<std::pair<std::string, std::string>>> Events(Analytics::MAnalytics::EventType type) const;

    GoodsDouble goods;
    ResumeMenuDouble* resumeMenu = nullptr;
    UITopPanel* topPanel = nullptr;
    int chapterEnded = 0;
    /// The names the name entry was opened with.
    std::vector<std::string> nameEntries;

private:
    BookController::BookControllerImpl* _runner = nullptr;
    rx::CompositeDisposable _runnerSubscriptions;
};

/// An engine test with the fixture book's resources and the log entries every runner scene makes.
class RunnerTest : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    /// A fresh chapter 0 of book 7.
    static BookProfileData NewProfile();

    /// A scene on `profile`, not started.
    RunnerScene& Open(const BookProfileData& profile, engine::SystemLanguage language = engine::SystemLanguage::English);
    /// A scene on `profile`, started, its first line shown.
    RunnerScene& Begin(const BookProfileData& profile, engine::SystemLanguage language = engine::SystemLanguage::English);
    /// The reader taps and the next line has time to show.
    void Next();
    /// The last line the panel showed, as the panel double records it; "" for none.
    std::string LastText() const;
    /// Taps through chapter 0 up to its question, answering the name entry with `name`.
    void ReachQuestion(const std::string& name = "mARIA");

    std::unique_ptr<RunnerScene> scene;
};

} // namespace Quorvane::Talewind::testing
