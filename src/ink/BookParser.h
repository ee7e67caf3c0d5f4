#pragma once
// The line parser of ink books: turns what the story offers at one step (its text, tags and choices)
// into a batch of story commands for the chapter runner, and makes a chapter's opening and closing
// batches.
//
// Line format: "Anna: Hello" is the speaker 'Anna' saying ' Hello' (the words keep their blanks and line
// break). A text whose part before the first colon holds two or more blanks, or that starts with a
// colon or has none, is narration: no speaker, the whole text as words.
//
// Tag grammar, Name(p1,p2)@t: the name is everything before the first "(" (the whole tag when there is
// none, or when it is the first character); the parameters are the texts between that "(" and the
// next ")", split at every "," and never trimmed ("Name()" has one empty parameter, "Name" none); the
// time is what follows the first "@" (not the first character) without blanks, ";" and "f" at its
// ends, in seconds with "." as the decimal point; -1 without one. A time that does not read, and a "("
// without ")", are logged; the command is then untimed, or takes the parameters to the tag's end.
#include "di/DiContainer.h"
#include "engine/Task.h"
#include "ink/BookProfileData.h"
#include "ink/CommandFactory.h"
#include "inkrt/Story.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Talewind {

class BookParser {
public:
    using CommandPtr = CommandFactory::CommandPtr;

    /// What the parser reads of a story at one step.
    class IStory {
    public:
        virtual ~IStory() = default;
        virtual const std::string& currentText() = 0;
        virtual const std::vector<std::string>& currentTags() = 0;
        /// Each with its text and its path string.
        virtual const std::vector<inkrt::Choice>& currentChoices() = 0;
        virtual bool canContinue() const = 0;
        virtual bool hasError() const = 0;
    };

    /// An ink runtime story as the parser reads it; the story must outlive it.
    class InkStory : public IStory {
    public:
        explicit InkStory(inkrt::Story& story) : _story(&story) {}
        const std::string& currentText() override { return _story->currentText(); }
        const std::vector<std::string>& currentTags() override { return _story->currentTags(); }
        const std::vector<inkrt::Choice>& currentChoices() override { return _story->currentChoices(); }
        bool canContinue() const override { return _story->canContinue(); }
        bool hasError() const override { return _story->hasError(); }

    private:
        inkrt::Story* _story;
    };

    class IContract {
    public:
        virtual ~IContract() = default;
        /// Keeps the story for later parses (it must outlive them) and gives the opening batch.
        virtual std::vector<CommandPtr> Init(IStory& story, const BookProfileData& profile) = 0;
        /// Parses the story's current step; when the routine has ended, Commands holds the batch.
        /// `lastPathStr` is the story's saved path (not used).
        virtual engine::Task<void> Parse(std::string lastPathStr) = 0;
        /// The closing batch.
        virtual std::vector<CommandPtr> Complete() = 0;
        /// The batch of the last parse.
        virtual const std::vector<CommandPtr>& Commands() const = 0;
        /// When true, every batch without choices ends with a "Continue" after 0.4 s.
        virtual bool AutoContinue() const = 0;
        virtual void SetAutoContinue(bool value) = 0;
    };

    /// A line split into its speaker and its words.
    struct Line {
        std::string name;
        std::string words;
        /// False when the words are empty or a single line break.
        bool hasText = false;
    };

    class BookParserImpl : public IContract {
    public:
        /// Seconds a stalled story (no continue, no choices, no chapter end) is given.
        static constexpr double timeForWaitingChoices = 5.0;
        /// Seconds after which the automatic "Continue" completes.
        static constexpr float autoContinueTime = 0.4f;

        using Inject = di::Deps<CommandFactory::Contract>;
        explicit BookParserImpl(CommandFactory::Contract& commandFactory) : _commandFactory(&commandFactory) {}

        std::vector<CommandPtr> Init(IStory& story, const BookProfileData& profile) override;
        engine::Task<void> Parse(std::string lastPathStr) override;
        std::vector<CommandPtr> Complete() override;
        const std::vector<CommandPtr>& Commands() const override { return _commands; }
        bool AutoContinue() const override { return _autoContinue; }
        void SetAutoContinue(bool value) override { _autoContinue = value; }

        /// The line format.
        static Line ParseLine(const std::string& text);
        /// The tag grammar: the record the tag's command is made from (always with a parameter list).
        static CommandFactory::CommandCreateInput ParseTag(std::string_view tag);

    private:
        void ParseText();
        bool ParseTags();
        bool IsStalled() const;
        void ParseChoices();
        void BuildBatch(bool hasText);

        IStory* _story = nullptr;
        std::vector<CommandPtr> _tagsCommands;
        CommandPtr textCommand;
        CommandPtr choicesCommand;
        CommandFactory::Contract* _commandFactory;
        std::vector<CommandPtr> _commands;
        bool _autoContinue = false;
        /// Counts parses: a parse that waited while a newer one started ends without a batch.
        uint64_t _parseCount = 0;
        std::shared_ptr<int> _alive = std::make_shared<int>(0);
    };
};

} // namespace Quorvane::Talewind
