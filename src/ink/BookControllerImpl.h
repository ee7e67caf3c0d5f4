#pragma once
// The chapter runner of an ink book: loads the chapter's story for the reading language, restores the
// reader's place and variables from the book profile, advances the story one line per continue, saves
// the state into the profile after every step, turns each step into commands through the line parser
// and runs them through its command queue, records answers and paid answers, and moves to the next
// chapter through the chapter-end summary.
//
// Lifecycle: created by the book scene's container (the story is loaded then); Initialize subscribes
// the signals; OnChapterStarted loads the saved place and starts the queue; CompleteChapter opens the
// summary; its confirmation prepares and saves the next chapter, disposes the runner and fires
// ChapterEndedSignal one second later. InnerDispose (leaving the book) stops everything without saving.
//
// A chapter that cannot start (no such chapter, no script in the language, a story that does not load)
// is logged with the book, the chapter and the path; the runner then stays unloaded and drops commands.
#include "di/SignalBus.h"
#include "engine/Device.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "foundation/ui/WindowContracts.h"
#include "ink/BookController.h"
#include "ink/BookParser.h"
#include "ink/BookProfileData.h"
#include "ink/CommandQueue.h"
#include "ink/host/IBookProfileSaver.h"
#include "ink/host/IGoodsProvider.h"
#include "ink/library/LibBook.h"
#include "inkrt/Story.h"
#include "inkstage/UIGameplay.h"
#include "menus/UITopPanel.h"
#include "menus/UiResumeMenu.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifndef NDEBUG
#include "ink/BookCheats.h"
#endif

namespace Quorvane::Talewind {

class BookController::BookControllerImpl : public BookController::IContract, public engine::TaskScope {
public:
    /// Name under which the story's current path is kept among the profile's ink variables.
    static constexpr const char* currentPathStr = "CURRENT_PATH_STR";
    /// Crystals above which a paid answer is reported as "Paid" and as "Expensive".
    static constexpr int32_t PayedAnswerCost = 10;
    static constexpr int32_t ExpensiveAnswerCost = 10;
    static constexpr const char* continueCommand = CommandQueue::continueCommand;
    /// Story variable naming the hero, and the one switching the emotion reset.
    static constexpr const char* MAIN_CHARACTER_KEY = "mainCharacter";
    static constexpr const char* RESET_EMOTION_KEY = "resetEmotion";
    /// Seconds between the next chapter being saved and ChapterEndedSignal.
    static constexpr double chapterEndedDelay = 1.0;

    using Inject = di::Deps<CUICharacteristicPanel, BookParser::IContract, di::SignalBus, IBookProfileSaver,
                            IGoodsProvider, BookProfileData, UiResumeMenu, UIGameplay, LibBook,
                            engine::SystemLanguage, UITopPanel>;
    BookControllerImpl(CUICharacteristicPanel& characteristicPanel, BookParser::IContract& bookParser,
                       di::SignalBus& signalBus, IBookProfileSaver& bookProfileSaver, IGoodsProvider& goodsProvider,
                       BookProfileData& bookProfile, UiResumeMenu& resumeMenu, UIGameplay& uiGameplay,
                       const LibBook& libBook, engine::SystemLanguage systemLanguage, UITopPanel& topPanel);
    ~BookControllerImpl() override;
    BookControllerImpl(const BookControllerImpl&) = delete;
    BookControllerImpl& operator=(const BookControllerImpl&) = delete;

    void Initialize() override;
    bool NeedResetEmotion() const override { return needResetEmotion; }
    const std::string& MainCharacter() const override { return mainCharacter; }
    const std::vector<std::pair<int32_t, int32_t>>& PaidResponces() const override { return paidResponces; }
    void AddPaidResponce(int32_t idx, int32_t price) override { paidResponces.emplace_back(idx, price); }
    const std::string& QuestionID() const override { return questionID; }
    void SetQuestionID(const std::string& questionId) override { questionID = questionId; }
    void Choose(int32_t idx) override;
    std::vector<std::string> OpenChoicePaths() const override;
    void Continue() override;
    void OnChapterAssetsLoaded() override;
    void OnChapterStarted() override;
    void InnerDispose() override;
    void CompleteChapter() override;
    int32_t AnswerCount() const override { return _answerCount; }

    /// The chapter's story; nullptr when the chapter could not start.
    inkrt::Story* story() const { return inkStory.get(); }
    bool isLoaded() const { return _queue.isLoaded(); }
    bool isCompleteChapter() const { return _isCompleteChapter; }
    const CommandQueue& queue() const { return _queue; }
#ifndef NDEBUG
    BookCheats* cheats() const { return bookCheats.get(); }
#endif

private:
    void LoadChapterStory();
    void SetParameters();
    void ReadHero();
    void LoadSavedState();
    void ObserveParameters();
    void Process();
    engine::Task<void> ContinueRoutine();
    engine::Task<void> StepRoutine();
    void StartRoutine(engine::Task<void> routine);
    void SaveInkVariables();
    InkVariables DeclaredVariables() const;
    std::string CurrentPathText() const;
    /// The path stored among the profile's ink variables; "" when none.
    std::string SavedPathText() const;
    void OpenResumeMenu();
    void GoToNextChapter();
    void PrepareNextChapter(const ChapterResumeProfileData& resume);
    void SendChapterEvent(Analytics::MAnalytics::EventType type, std::vector<std::pair<std::string, std::string>> extra);
    void SendEvent(Analytics::MAnalytics::EventType type, std::vector<std::pair<std::string, std::string>> parameters);
    std::vector<std::pair<std::string, std::string>> BookAndChapter() const;
    std::string LanguageName() const;
    int32_t Language() const { return static_cast<int32_t>(_systemLanguage); }
    void RegisterCheats();
    void UnregisterCheats();

    engine::ObjectRef<CUICharacteristicPanel> _characteristicPanel;
    BookParser::IContract* _bookParser;
    di::SignalBus* _signalBus;
    IBookProfileSaver* _bookProfileSaver;
    IGoodsProvider* _goodsProvider;
    BookProfileData* _bookProfile;
    engine::ObjectRef<UiResumeMenu> resumeMenu;
    engine::ObjectRef<UIGameplay> uiGameplay;
    const LibChapter* libBookChapter = nullptr;
    const LibBook* libBook;
    engine::SystemLanguage _systemLanguage;
    engine::ObjectRef<UITopPanel> _topPanel;
    std::unique_ptr<inkrt::Story> inkStory;
    /// What the parser reads: always the current story.
    std::optional<BookParser::InkStory> _storyView;
    std::vector<std::pair<int32_t, int32_t>> paidResponces;
#ifndef NDEBUG
    std::unique_ptr<BookCheats> bookCheats;
#endif
    std::string mainCharacter;
    bool needResetEmotion = true;
    std::string questionID;
    CommandQueue _queue;
    bool _isCompleteChapter = false;
    /// Answers taken by Choose.
    int32_t _answerCount = 0;
    /// Steps started; a step whose parse waited while a newer one started queues nothing.
    uint64_t _stepCount = 0;
    rx::SerialDisposable _setVariableSubscription;
    rx::SerialDisposable _addCommandSubscription;
    /// The summary's OnGoToNextChapter listener (the chapter's, or the developer option's).
    int _resumeListener = -1;
    rx::SerialDisposable _chapterEndedWait;
};

} // namespace Quorvane::Talewind
