/*
 * Runs a chapter of an ink story: loads it, restores the reader's progress, steps through it and
 * hands over to the next chapter. The constructor loads the story, Initialize subscribes to
 * signals, and OnChapterStarted opens the command queue. From then on Continue reads a line,
 * Process saves the profile and starts a parse, and the parsed commands join the queue. A failed
 * load leaves inkStory null, and then OnChapterStarted, Continue and Choose return at once. Choose
 * records answers in the profile, and GoToNextChapter snapshots the finished chapter before moving
 * the profile on.
 */
#include "ink/BookControllerImpl.h"

#include "app/App.h"
#include "app/GlobalSignals.h"
#include "base/Invariant.h"
#include "base/Strings.h"
#include "engine/Debug.h"
#include "ink/BookProfileHelper.h"
#include "ink/ChapterStory.h"
#include "ink/InkValues.h"
#include "ink/library/FirstMatch.h"
#include "ink/library/LibBookHelper.h"
#include "rx/FrameScheduler.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane::Talewind {

using Analytics::MAnalytics;
using Impl = BookController::BookControllerImpl;
using Parameters = std::vector<std::pair<std::string, std::string>>;

namespace {

std::string Decimal(int64_t value) { return base::Invariant::ToString(value); }

} // namespace

Impl::BookControllerImpl(CUICharacteristicPanel& characteristicPanel, BookParser::IContract& bookParser,
                         di::SignalBus& signalBus, IBookProfileSaver& bookProfileSaver, IGoodsProvider& goodsProvider,
                         BookProfileData& bookProfile, UiResumeMenu& resumeMenu, UIGameplay& uiGameplay,
                         const LibBook& libBook, engine::SystemLanguage systemLanguage, UITopPanel& topPanel)
    : _characteristicPanel(&characteristicPanel),
      _bookParser(&bookParser),
      _signalBus(&signalBus),
      _bookProfileSaver(&bookProfileSaver),
      _goodsProvider(&goodsProvider),
      _bookProfile(&bookProfile),
      resumeMenu(&resumeMenu),
      uiGameplay(&uiGameplay),
      libBook(&libBook),
      _systemLanguage(systemLanguage),
      _topPanel(&topPanel) {
    // The story must exist before the profile's parameters go into it, and ReadHero reads
    // variables after that. When loading fails both are skipped, and the runner is still built.
    LoadChapterStory();
    if (inkStory) {
        SetParameters();
        ReadHero();
    }
    RegisterCheats();
}

Impl::~BookControllerImpl() {
    // Frames of the routines refer to the members: end them before the members go.
    CancelAll();
    // The listener captures this, so it must not stay on a menu that outlives the runner. A
    // negative _resumeListener means none is registered.
    if (auto* menu = resumeMenu.Get(); menu && _resumeListener >= 0) menu->OnGoToNextChapter.RemoveListener(_resumeListener);
    UnregisterCheats();
}

// --- Set-up -------------------------------------------------------------------------------------------

void Impl::LoadChapterStory() {
    const int32_t chapter = _bookProfile->chapter;
    const auto failed = [&](const std::string& path, const std::string& reason) {
        engine::Debug::LogError(fmt::format("[BookController] Book {0} chapter {1} (ink path \"{2}\") cannot start: {3}",
                                            libBook->id, chapter, path, reason));
    };
    // Valid indexes run from 0 to size - 1: with 5 chapters, 4 passes and 5 is refused. A refusal
    // leaves libBookChapter and inkStory untouched.
    if (chapter < 0 || chapter >= static_cast<int32_t>(libBook->chapters.size())) {
        failed("", fmt::format("the book has {0} chapters", libBook->chapters.size()));
        return;
    }
    libBookChapter = &libBook->chapters[chapter];
    const std::string path = LibBookHelper::InkPathByLanguage(*libBookChapter, Language()).value_or("");
    if (path.empty()) {
        failed(path, "no ink path for " + LanguageName());
        return;
    }
    std::string failure;
    inkStory = ChapterStory::Load(path, failure);
    if (!inkStory) {
        failed(path, failure);
        return;
    }
    // The view is built from this story object, so it has to be rebuilt whenever inkStory is
    // replaced, as PrepareNextChapter does.
    _storyView = BookParser::InkStory(*inkStory);
}

void Impl::SetParameters() {
    for (const auto& [name, value] : _bookProfile->parameters) {
        InkValues::SetIfDeclared(*inkStory, name, inkrt::Value::makeInt(value));
    }
}

void Impl::ReadHero() {
    auto& variables = inkStory->variablesState();
    if (variables.contains(RESET_EMOTION_KEY)) needResetEmotion = InkValues::Integer(*inkStory, RESET_EMOTION_KEY) > 0;
    if (variables.contains(MAIN_CHARACTER_KEY)) {
        mainCharacter = InkValues::Text(*inkStory, MAIN_CHARACTER_KEY);
    } else {
        engine::Debug::LogWarning(fmt::format("[BookController] Book {0} chapter {1}: the story declares no \"{2}\"",
                                              libBook->id, _bookProfile->chapter, MAIN_CHARACTER_KEY));
    }
    // Only an empty name is filled in, so a name the profile already holds is kept.
    if (_bookProfile->mainCharacterName.empty()) _bookProfile->mainCharacterName = mainCharacter;
}

void Impl::Initialize() {
    // Without a story the signal is dropped. Once ObserveParameters has run, a change to a book
    // parameter made here also reaches the panel and the profile through its observer.
    _setVariableSubscription.Set(_signalBus->Subscribe<SetBookVariableSignal>([this](const SetBookVariableSignal& signal) {
        if (inkStory) InkValues::SetIfDeclared(*inkStory, signal.variable, inkrt::Value::makeInt(signal.value));
    }));
    _addCommandSubscription.Set(_signalBus->Subscribe<BookController::AddCommandSignal>(
        [this](const BookController::AddCommandSignal& signal) { _queue.AddCommand(signal); }));
}

// --- Chapter start ------------------------------------------------------------------------------------

void Impl::OnChapterAssetsLoaded() { SendChapterEvent(MAnalytics::EventType::GameLoaded, {}); }

void Impl::OnChapterStarted() {
    // The loaded flag makes a repeated call do nothing, so the state is not restored twice and the
    // observers are not attached twice.
    if (!inkStory || _queue.isLoaded()) return;
    // Read before the flag is set below, because it decides between "Continue" and "Start" in the
    // event.
    const bool started = _bookProfile->isChapterStarted;
    LoadSavedState();
    if (!App::Buffers::knot.empty()) {
        // The jump follows LoadSavedState, which would otherwise overwrite the new position. The
        // exchange empties the buffer before the attempt, so a knot is tried once even if the
        // story lacks it.
        const std::string knot = std::exchange(App::Buffers::knot, "");
        try {
            inkStory->ChoosePathString(knot);
        } catch (const inkrt::StoryException& e) {
            engine::Debug::LogError(fmt::format("[BookController] No knot \"{0}\" to jump to: {1}", knot, e.what()));
        }
    }
    for (const auto& [name, value] : _bookProfile->inkVariables) {
        InkValues::SetIfDeclared(*inkStory, name, InkValues::ToStory(*inkStory, value));
    }
    // Observers are attached after the saved variables are written, so restoring them is not
    // reported as a change in play. ObserveParameters then shows the restored values itself.
    ObserveParameters();
    _queue.SetLoaded(true);
    SendChapterEvent(MAnalytics::EventType::ChapterStatus, {{"Status", started ? "Continue" : "Start"}});
    // Set before Process, which may save the profile, so the saved copy already counts the chapter
    // as started.
    _bookProfile->isChapterStarted = true;
    _queue.AddCommands(_bookParser->Init(*_storyView, *_bookProfile));
    Process();
}

void Impl::LoadSavedState() {
    const std::string saved = BookProfileHelper::StateByLanguage(*_bookProfile, Language());
    // A chapter not yet started ignores a stored state; its variables still arrive from
    // inkVariables in OnChapterStarted.
    if (saved.empty() || !_bookProfile->isChapterStarted) return;
    try {
        inkStory->state().LoadJson(saved);
    } catch (const std::exception& e) {
        engine::Debug::LogError(fmt::format("[BookController] Book {0} chapter {1}: the saved {2} state does not load, "
                                            "the chapter starts from its beginning: {3}",
                                            libBook->id, _bookProfile->chapter, LanguageName(), e.what()));
        // A failed load may have changed part of the state, so the story is reset. That also
        // returns variables to their declared defaults, hence the profile's parameters are applied
        // again.
        inkStory->ResetState();
        SetParameters();
    }
}

void Impl::ObserveParameters() {
    CUICharacteristicPanel* panel = _characteristicPanel.Get();
    for (const BookBaseParameter& parameter : libBook->parameters) {
        const std::string& name = parameter.parameter;
        if (panel) panel->AddCharacteristic.Execute({parameter.icon, name});
        if (!inkStory->variablesState().contains(name)) {
            engine::Debug::LogWarning(fmt::format("[BookController] Book {0} chapter {1}: the story declares no \"{2}\"",
                                                  libBook->id, _bookProfile->chapter, name));
            // An undeclared parameter still gets a panel entry, with the value 0, but no observer.
            // The last field is false for these first values and true for later changes.
            if (panel) panel->ChangeCharacteristic.Execute({name, 0, false});
            continue;
        }
        // Writing each change to the profile completes the circle with SetParameters, which puts
        // the stored values back into a newly loaded story.
        inkStory->ObserveVariable(name, [this](const std::string& changed, const inkrt::Value&) {
            const int32_t value = InkValues::Integer(*inkStory, changed);
            if (auto* observer = _characteristicPanel.Get()) observer->ChangeCharacteristic.Execute({changed, value, true});
            BookProfileHelper::SetParameter(*_bookProfile, changed, value);
        });
        if (panel) panel->ChangeCharacteristic.Execute({name, InkValues::Integer(*inkStory, name), false});
    }
}

// --- Steps --------------------------------------------------------------------------------------------

void Impl::Process() {
    // The queue is marked loaded only after OnChapterStarted has found a story, so inkStory is
    // used below without a check.
    if (!_queue.isLoaded()) return;
    // Saving precedes the step because StepRoutine takes its path from the profile, not from the
    // story.
    if (_bookProfile->enableSaving) {
        SaveInkVariables();
        BookProfileHelper::SetStateByLanguage(*_bookProfile, Language(), inkStory->state().ToJson());
        _bookProfileSaver->SetBookProfile(*_bookProfile);
    }
    StartRoutine(StepRoutine());
}

engine::Task<void> Impl::StepRoutine() {
    // Each step takes a number, and only the newest may queue its commands. If step 4 is still
    // waiting on Parse when step 5 begins, _stepCount is 5, so step 4 ends without adding
    // anything.
    const uint64_t step = ++_stepCount;
    co_await _bookParser->Parse(SavedPathText());
    if (step != _stepCount) co_return;
    _queue.AddCommands(_bookParser->Commands());
}

void Impl::Continue() {
    if (_isCompleteChapter || !inkStory) return;
    // A story that can't continue and reports no error is waiting at a choice or has ended, so
    // nothing happens.
    if (inkStory->canContinue()) {
        StartRoutine(ContinueRoutine());
    } else if (inkStory->hasError()) {
        engine::Debug::LogError(fmt::format("INK STORY ERROR {0}", base::Join("; ", inkStory->currentErrors())));
    }
}

engine::Task<void> Impl::ContinueRoutine() {
    // One line at once: the runtime's step limit bounds a line that never ends.
    inkStory->Continue();
    // The line is already read at this point, so Process saves and parses the position after it.
    co_await engine::EndOfFrame();
    Process();
}

void Impl::StartRoutine(engine::Task<void> routine) {
    if (UIGameplay* window = uiGameplay.Get(); window && window->isActiveAndEnabled()) {
        window->StartCoroutine(std::move(routine));
    }
    // Otherwise the routine runs on the runner alone.
}

void Impl::SaveInkVariables() {
    // Entries are overwritten by name and none is erased here, so values that the current story
    // does not declare stay in the map.
    for (auto& [name, value] : DeclaredVariables()) _bookProfile->inkVariables[name] = std::move(value);
    const std::string path = CurrentPathText();
    // An empty path is not stored, so SavedPathText goes on returning the last position that had
    // one.
    if (!path.empty()) _bookProfile->inkVariables[currentPathStr] = path;
}

InkVariables Impl::DeclaredVariables() const {
    InkVariables variables;
    auto& state = inkStory->variablesState();
    for (const std::string& name : state.names()) {
        // A variable for which FromStory gives no value is left out of the result.
        if (auto value = InkValues::FromStory(*inkStory, state.get(name))) variables.Append(name, std::move(*value));
    }
    return variables;
}

std::string Impl::SavedPathText() const {
    const auto saved = _bookProfile->inkVariables.find(currentPathStr);
    if (saved == _bookProfile->inkVariables.end()) return "";
    // The path shares its map with story values of other types, so the type is checked; a missing
    // or non-text entry reads as "".
    const auto* text = std::get_if<std::string>(&saved->second);
    return text ? *text : "";
}

std::string Impl::CurrentPathText() const {
    return inkStory ? inkStory->state().currentPathString() : std::string();
}

// --- Answers ------------------------------------------------------------------------------------------

void Impl::Choose(int32_t idx) {
    if (!inkStory) return;
    const auto& choices = inkStory->currentChoices();
    const int32_t last = static_cast<int32_t>(choices.size()) - 1;
    // With 3 choices last is 2, so an idx of 5 is logged and becomes 0. With none last is -1,
    // every idx is out of range, and the method returns.
    if (idx < 0 || idx > last) {
        engine::Debug::Write(engine::LogType::Exception,
                             fmt::format("[BookController] Answer index {0} if out of range [0, {1}]. ", idx, last) +
                                 fmt::format("Value dropped to {0}", 0));
        if (last < 0) return; // no open choices: nothing to answer
        idx = 0;
    }
    // The paid list counts from 1 and idx from 0, so idx 2 looks for answer 3. An answer that is
    // not listed has price 0.
    const auto entry = std::find_if(paidResponces.begin(), paidResponces.end(),
                                    [idx](const auto& p) { return p.first == idx + 1; });
    const bool listed = entry != paidResponces.end();
    const int32_t price = listed ? entry->second : 0;
    const bool paid = listed && price > 0;
    // The comparisons are strict: a price equal to ExpensiveAnswerCost is not "Expensive", and one
    // equal to PayedAnswerCost is "Free".
    const char* cost = !listed ? "Free" : price > ExpensiveAnswerCost ? "Expensive" : price > PayedAnswerCost ? "Paid" : "Free";
    Parameters answer = BookAndChapter();
    answer.insert(answer.end(), {{"QuestionID", questionID},
                                 {"AnswerID", Decimal(idx)},
                                 {"QuestionType", paid ? "paid" : "free"},
                                 {"Cost", cost},
                                 {"CostNum", paid ? Decimal(price) : "0"},
                                 {"Crystals", Decimal(_goodsProvider->CrystalsCount())}});
    SendEvent(MAnalytics::EventType::PayedDialogue, std::move(answer));
    // This invalidates entry; listed and price were copied out beforehand, and listed is needed
    // again at the end.
    paidResponces.clear();

    const int32_t chapter = _bookProfile->chapter;
    auto& questions = _bookProfile->questions[chapter];
    // A question answered again in the same chapter keeps one record and gains an index: answering
    // 0 and later 2 leaves {0, 2}.
    Question* question = FirstMatch(questions, [this](const Question& q) { return q.questionId == questionID; });
    if (!question) question = &questions.emplace_back(Question{questionID, {}});
    question->answerIndexes.push_back(idx);
    // The path is read before ChooseChoiceIndex, since choosing changes the story's open choices.
    _bookProfile->chosenResponces[chapter].push_back(choices[idx].pathStringOnChoice);

    inkStory->ChooseChoiceIndex(idx);
    ++_answerCount;
    questionID.clear();
    // An answer listed at price 0 also triggers this save; an unlisted one only changes the
    // profile in memory here.
    if (listed) _bookProfileSaver->Save();
}

std::vector<std::string> Impl::OpenChoicePaths() const {
    std::vector<std::string> paths;
    if (!inkStory) return paths;
    for (const auto& choice : inkStory->currentChoices()) paths.push_back(choice.pathStringOnChoice);
    return paths;
}

// --- Chapter end --------------------------------------------------------------------------------------

void Impl::CompleteChapter() {
    _queue.AddCommands(_bookParser->Complete());
    App::Buffers::needShowBookWindow = true;
    OpenResumeMenu();
    if (UITopPanel* top = _topPanel.Get()) top->gameObject()->SetActive(false);
    if (UIGameplay* window = uiGameplay.Get()) window->Hide();
    if (UiResumeMenu* menu = resumeMenu.Get()) {
        // At most one listener of this runner stays on the menu, so a repeated call can't make one
        // press advance two chapters.
        if (_resumeListener >= 0) menu->OnGoToNextChapter.RemoveListener(_resumeListener);
        _resumeListener = menu->OnGoToNextChapter.AddListener([this] { GoToNextChapter(); });
    }
    // From here Continue returns at once, so the finished story does not advance behind the
    // summary.
    _isCompleteChapter = true;
}

void Impl::OpenResumeMenu() {
    UiResumeMenu* menu = resumeMenu.Get();
    if (!menu || !inkStory || !libBookChapter) return;
    // The menu also receives the snapshot that GoToNextChapter stored for the chapter before, or
    // null if there is none. In chapter 0 this looks for -1.
    const int32_t previous = _bookProfile->chapter - 1;
    const ChapterResumeProfileData* resume = FirstMatch(
        _bookProfile->chapterResumes, [previous](const ChapterResumeProfileData& r) { return r.chapter == previous; });
    menu->Open(*libBook, *libBookChapter, *inkStory, resume);
}

void Impl::GoToNextChapter() {
    if (UiResumeMenu* menu = resumeMenu.Get(); menu && _resumeListener >= 0) {
        menu->OnGoToNextChapter.RemoveListener(_resumeListener);
    }
    _resumeListener = -1;
    BookProfileData& profile = *_bookProfile;
    // Kept before the profile advances, because the snapshot is filed under the finished chapter.
    // Erasing an older one keeps a single snapshot per chapter when a chapter is finished again.
    const int32_t finished = profile.chapter;
    auto& resumes = profile.chapterResumes;
    if (auto old = std::find_if(resumes.begin(), resumes.end(), [finished](const auto& r) { return r.chapter == finished; });
        old != resumes.end()) {
        resumes.erase(old);
    }
    ChapterResumeProfileData resume;
    resume.chapter = finished;
    if (UiResumeMenu* menu = resumeMenu.Get()) resume.stars = menu->StarsCount();
    // A copy of every field, so later outfit changes leave the snapshot as it was.
    resume.equipment = profile.equipment ? *profile.equipment : Equipment();
    if (inkStory) resume.inkVariables = DeclaredVariables();
    resume.parameters = profile.parameters;
    // The vector gets a copy, so the local snapshot can still supply PrepareNextChapter.
    resumes.push_back(resume);

    // Sent before the profile advances, because BookAndChapter takes the chapter from the profile.
    SendChapterEvent(MAnalytics::EventType::ChapterStatus, {{"Status", "Complete"}});
    BookProfileHelper::GoToNextChapter(profile);
    // With 5 chapters, index 4 still has a story to prepare, while index 5 marks the book
    // complete.
    if (profile.chapter < static_cast<int32_t>(libBook->chapters.size())) {
        PrepareNextChapter(resume);
    } else {
        profile.isBookComplete = true;
    }
    _bookProfileSaver->SetBookProfile(profile);
    _bookProfileSaver->Save();
    // Runs before the wait below is scheduled, so the cancelling in it comes too early to affect
    // that wait. The callback keeps its own copy of the bus pointer and touches no member of the
    // runner.
    InnerDispose();
    _chapterEndedWait.Set(rx::FrameScheduler::Schedule(chapterEndedDelay, [bus = _signalBus] {
        bus->TryFire(BookController::ChapterEndedSignal{});
    }));
}

void Impl::PrepareNextChapter(const ChapterResumeProfileData& resume) {
    // Relies on GoToNextChapter having advanced the profile and checked the new index against the
    // chapter count.
    libBookChapter = &libBook->chapters[_bookProfile->chapter];
    const std::string path = LibBookHelper::InkPathByLanguage(*libBookChapter, Language()).value_or("");
    if (path.empty()) return;
    std::string failure;
    // Loaded into a local first, so a failure leaves inkStory and _storyView matching each other.
    auto next = ChapterStory::Load(path, failure);
    if (!next) {
        engine::Debug::LogError(fmt::format("[BookController] Book {0} chapter {1} (ink path \"{2}\") cannot be prepared: {3}",
                                            libBook->id, _bookProfile->chapter, path, failure));
        return;
    }
    inkStory = std::move(next);
    _storyView = BookParser::InkStory(*inkStory);
    BookProfileHelper::SetStateByLanguage(*_bookProfile, Language(), inkStory->state().ToJson());
    for (const auto& [name, value] : resume.inkVariables) {
        InkValues::SetIfDeclared(*inkStory, name, InkValues::ToStory(*inkStory, value));
    }
    // Serialised again because the text stored above was taken before the carried-over variables
    // were set.
    BookProfileHelper::SetStateByLanguage(*_bookProfile, Language(), inkStory->state().ToJson());
}

void Impl::InnerDispose() {
    // The destructor repeats CancelAll and UnregisterCheats, so both have to tolerate a second
    // call.
    _queue.Dispose();
    CancelAll();
    UnregisterCheats();
#ifndef NDEBUG
    sdk::DeveloperOptionsPanel::Close();
#endif
    _setVariableSubscription.Set(rx::Disposable());
}

// --- Analytics ----------------------------------------------------------------------------------------

void Impl::SendChapterEvent(MAnalytics::EventType type, Parameters extra) {
    // Chapter events carry book, chapter and language, then the extras. Choose starts from
    // BookAndChapter directly, so its event has no language.
    Parameters parameters = BookAndChapter();
    parameters.emplace_back("Language", LanguageName());
    for (auto& entry : extra) parameters.push_back(std::move(entry));
    SendEvent(type, std::move(parameters));
}

void Impl::SendEvent(MAnalytics::EventType type, Parameters parameters) {
    _signalBus->TryFire(MAnalytics::SendEventSignal{type, std::move(parameters)});
}

Parameters Impl::BookAndChapter() const {
    return {{"Book", Decimal(_bookProfile->bookID)}, {"Chapter", Decimal(_bookProfile->ChapterIdx())}};
}

std::string Impl::LanguageName() const { return engine::SystemLanguageName(_systemLanguage); }

// --- Developer options --------------------------------------------------------------------------------

void Impl::RegisterCheats() {
#ifndef NDEBUG
    // The cheats exist even when no story loaded, so the listeners that use the story test
    // inkStory on each call. They look it up through this and therefore follow a story swapped in
    // by PrepareNextChapter.
    bookCheats = std::make_unique<BookCheats>();
    BookCheats& cheats = *bookCheats;
    cheats.OnGoToPathString.AddListener([this](const std::string& path) {
        if (!inkStory) return;
        try {
            inkStory->ChoosePathString(path);
        } catch (const inkrt::StoryException& e) {
            engine::Debug::LogError(fmt::format("[BookController] No knot \"{0}\" to jump to: {1}", path, e.what()));
            return;
        }
        // Saves and parses from the new position. A failed jump returns earlier, so no step is
        // started for it.
        Process();
    });
    cheats.OnShowVariable.AddListener([this](const std::string& name) {
        if (inkStory && bookCheats) bookCheats->VariableValue = InkValues::Text(*inkStory, name);
    });
    cheats.OnSetVariable.AddListener([this](const std::string& name, const BookCheats::VariableValueType& value) {
        if (!inkStory) return;
        inkrt::Value set = std::holds_alternative<int32_t>(value) ? inkrt::Value::makeInt(std::get<int32_t>(value))
                                                                 : inkrt::Value::makeString(std::get<std::string>(value));
        InkValues::SetIfDeclared(*inkStory, name, set);
    });
    cheats.OnShowAllVariable.AddListener([this] {
        if (!inkStory) return;
        for (const std::string& name : inkStory->variablesState().names()) {
            engine::Debug::Log(fmt::format("{0} = {1}", name, InkValues::Text(*inkStory, name)));
        }
    });
    cheats.OnShowResumePanel.AddListener([this] {
        OpenResumeMenu();
        UiResumeMenu* menu = resumeMenu.Get();
        if (!menu) return;
        if (_resumeListener >= 0) menu->OnGoToNextChapter.RemoveListener(_resumeListener);
        // This listener only detaches itself, so continuing from a summary opened through the
        // panel does not finish the chapter.
        _resumeListener = menu->OnGoToNextChapter.AddListener([this] {
            if (UiResumeMenu* open = resumeMenu.Get()) open->OnGoToNextChapter.RemoveListener(_resumeListener);
            _resumeListener = -1;
        });
    });
    cheats.OnSetAutoContinue.AddListener([this](bool value) { _bookParser->SetAutoContinue(value); });
    sdk::DeveloperOptionsPanel::AddOptionContainer(bookCheats.get());
#endif
}

void Impl::UnregisterCheats() {
#ifndef NDEBUG
    // bookCheats stays allocated after removal, so the destructor passes the same pointer again if
    // InnerDispose has already run.
    if (bookCheats) sdk::DeveloperOptionsPanel::RemoveOptionContainer(bookCheats.get());
#endif
}

} // namespace Quorvane::Talewind
