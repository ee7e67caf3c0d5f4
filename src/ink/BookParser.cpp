/*
 * Turns one step of the story into the batch of commands that the chapter runner queues. Init
 * keeps the story; each Parse then clears the previous results, builds text, tag and choice
 * commands separately, and BuildBatch puts them in order. A story that offers nothing more is
 * given a pause and a second look before the parse gives up.
 */
#include "ink/BookParser.h"

#include "base/Invariant.h"

namespace Quorvane::Talewind {

using CommandCreateInput = CommandFactory::CommandCreateInput;
using Impl = BookParser::BookParserImpl;

namespace {

constexpr std::string_view kChapterEndTag = "CompleteChapter";

} // namespace

std::vector<BookParser::CommandPtr> Impl::Init(IStory& story, const BookProfileData& profile) {
    _story = &story;
    std::vector<CommandPtr> batch;
    batch.push_back(_commandFactory->Create(CommandCreateInput("InitBook")));
    for (const auto& [character, direction] : profile.charactersPos) {
        std::string side = direction == CharacterDirection::LEFT ? "0" : "1";
        batch.push_back(_commandFactory->Create(CommandCreateInput("SetCharacterSide", {character, side})));
    }
    if (profile.isPhone) {
        batch.push_back(_commandFactory->Create(CommandCreateInput("ShowPhone", {profile.phoneCharacter})));
    }
    return batch;
}

std::vector<BookParser::CommandPtr> Impl::Complete() {
    return {_commandFactory->Create(CommandCreateInput("HideDialog"))};
}

engine::Task<void> Impl::Parse(std::string /*lastPathStr*/) {
    uint64_t parse = ++_parseCount;
    // Cleared before any waiting, so Commands is empty during the pause and does not show the
    // previous step's batch.
    _commands.clear();
    _tagsCommands.clear();
    textCommand.reset();
    choicesCommand.reset();
    if (!_story) co_return;
    ParseText();
    bool hasText = textCommand != nullptr;
    // Tags are read before the stall test because a chapter-end tag explains why nothing follows,
    // and the pause is then skipped.
    bool chapterEnd = ParseTags();
    if (!chapterEnd && IsStalled()) {
        // The parser may be destroyed during the delay. The weak pointer lives in the routine, so
        // it is checked first; only then may the member _parseCount be read.
        std::weak_ptr<int> alive = _alive;
        co_await engine::Delay(timeForWaitingChoices);
        if (alive.expired() || parse != _parseCount) co_return;
        if (IsStalled()) co_return;
    }
    ParseChoices();
    BuildBatch(hasText);
}

void Impl::ParseText() {
    const std::string& text = _story->currentText();
    Line line = ParseLine(text);
    if (!line.hasText) return;
    std::string choices = base::Invariant::ToString(static_cast<int32_t>(_story->currentChoices().size()));
    // "Anna: Hello" with two choices gives "Anna", "", " Hello", the whole text and "2".
    textCommand = _commandFactory->Create(
        CommandCreateInput("ShowText", {std::move(line.name), "", std::move(line.words), text, std::move(choices)}));
}

bool Impl::ParseTags() {
    bool chapterEnd = false;
    for (const std::string& tag : _story->currentTags()) {
        CommandCreateInput input = ParseTag(tag);
        if (input.commandName == kChapterEndTag) chapterEnd = true;
        _tagsCommands.push_back(_commandFactory->Create(std::move(input)));
    }
    return chapterEnd;
}

bool Impl::IsStalled() const {
    // A story with an error does not count as stalled, so it goes on without the pause.
    return !_story->canContinue() && !_story->hasError() && _story->currentChoices().empty();
}

void Impl::ParseChoices() {
    const auto& choices = _story->currentChoices();
    if (choices.empty()) return;
    std::vector<std::string> parameters;
    parameters.reserve(choices.size() * 2);
    for (const inkrt::Choice& choice : choices) {
        // Flat pairs: choice i has its text at 2i and its path at 2i + 1.
        parameters.push_back(choice.text);
        parameters.push_back(choice.pathStringOnChoice);
    }
    choicesCommand = _commandFactory->Create(CommandCreateInput("AddChoices", std::move(parameters)));
}

void Impl::BuildBatch(bool hasText) {
    if (!hasText && !choicesCommand) {
        _commands.push_back(_commandFactory->Create(CommandCreateInput("Continue")));
        return;
    }
    // Tag commands go ahead of the text, and choices come last.
    _commands = _tagsCommands;
    if (textCommand) _commands.push_back(textCommand);
    if (choicesCommand) {
        _commands.push_back(choicesCommand);
    } else if (_autoContinue) {
        _commands.push_back(_commandFactory->Create(CommandCreateInput("Continue", {}, autoContinueTime)));
    }
}

} // namespace Quorvane::Talewind
