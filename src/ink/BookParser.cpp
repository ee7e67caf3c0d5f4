#include "ink/BookParser.h"

#include "base/Invariant.h"
#include "base/Strings.h"
#include "engine/Debug.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Talewind {

using CommandCreateInput = CommandFactory::CommandCreateInput;
using Impl = BookParser::BookParserImpl;

namespace {

constexpr std::string_view kChapterEndTag = "CompleteChapter";

void WarnAboutTag(std::string_view what, std::string_view tag) {
    engine::Debug::LogWarning("[BookParser] " + std::string(what) + " in tag '" + std::string(tag) + "'");
}

std::vector<std::string> TagParameters(std::string_view tag, size_t open) {
    size_t close = tag.find(')', open + 1);
    if (close == std::string_view::npos) {
        WarnAboutTag("Missing ')'", tag);
        close = tag.size();
    }
    return base::Split(tag.substr(open + 1, close - open - 1), ',');
}

float TagTime(std::string_view tag) {
    size_t at = tag.find('@');
    if (at == std::string_view::npos || at == 0) return -1;
    std::string text = base::Trim(tag.substr(at + 1), " ;f");
    float seconds = 0;
    if (!base::Invariant::TryParse(text, seconds) || !std::isfinite(seconds)) {
        WarnAboutTag("Bad time", tag);
        return -1;
    }
    return seconds;
}

} // namespace

BookParser::Line Impl::ParseLine(const std::string& text) {
    Line line;
    size_t colon = text.find(':');
    bool speaker = colon != std::string::npos && colon > 0 &&
                   std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon), ' ') <= 1;
    if (speaker) {
        line.name = text.substr(0, colon);
        line.words = text.substr(colon + 1);
    } else {
        line.words = text;
    }
    line.hasText = !line.words.empty() && line.words != "\n";
    return line;
}

CommandCreateInput Impl::ParseTag(std::string_view tag) {
    size_t open = tag.find('(');
    bool withParameters = open != std::string_view::npos && open > 0;
    std::string name(withParameters ? tag.substr(0, open) : tag);
    std::vector<std::string> parameters;
    if (withParameters) parameters = TagParameters(tag, open);
    return CommandCreateInput(std::move(name), std::move(parameters), TagTime(tag));
}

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
    _commands.clear();
    _tagsCommands.clear();
    textCommand.reset();
    choicesCommand.reset();
    if (!_story) co_return;
    ParseText();
    bool hasText = textCommand != nullptr;
    bool chapterEnd = ParseTags();
    if (!chapterEnd && IsStalled()) {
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
    return !_story->canContinue() && !_story->hasError() && _story->currentChoices().empty();
}

void Impl::ParseChoices() {
    const auto& choices = _story->currentChoices();
    if (choices.empty()) return;
    std::vector<std::string> parameters;
    parameters.reserve(choices.size() * 2);
    for (const inkrt::Choice& choice : choices) {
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
    _commands = _tagsCommands;
    if (textCommand) _commands.push_back(textCommand);
    if (choicesCommand) {
        _commands.push_back(choicesCommand);
    } else if (_autoContinue) {
        _commands.push_back(_commandFactory->Create(CommandCreateInput("Continue", {}, autoContinueTime)));
    }
}

} // namespace Quorvane::Talewind
