#pragma once
// The ink book scene's chapter runner: its contract, and its two signals.
#include "engine/Component.h"
#include "ink/CommandFactory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quorvane::Talewind {

class BookController : public engine::Component {
public:
    /// Bound in the book scene's container; the launcher drives it, the story commands call back.
    class IContract {
    public:
        virtual ~IContract() = default;
        /// Subscribes the runner to its signals; called once by the launcher.
        virtual void Initialize() = 0;
        /// Whether text lines reset the speaker's mood and emotion.
        virtual bool NeedResetEmotion() const = 0;
        /// The hero's name from the story.
        virtual const std::string& MainCharacter() const = 0;
        /// The paid answers of the current question: (answer number from 1, price in crystals).
        virtual const std::vector<std::pair<int32_t, int32_t>>& PaidResponces() const = 0;
        virtual void AddPaidResponce(int32_t idx, int32_t price) = 0;
        /// The id of the question being answered; "" after each answer.
        virtual const std::string& QuestionID() const = 0;
        virtual void SetQuestionID(const std::string& questionId) = 0;
        /// Chooses the current choice `idx` (from 0) and records the answer.
        virtual void Choose(int32_t idx) = 0;
        /// The ink paths of the story's open choices, in order; empty when it offers none.
        virtual std::vector<std::string> OpenChoicePaths() const = 0;
        /// Continues the story by one line.
        virtual void Continue() = 0;
        /// The chapter's assets are loaded.
        virtual void OnChapterAssetsLoaded() = 0;
        /// The reader continued into the chapter.
        virtual void OnChapterStarted() = 0;
        virtual void InnerDispose() = 0;
        /// Ends the chapter: hides the dialogue and opens the chapter-end summary.
        virtual void CompleteChapter() = 0;
        /// How many answers Choose took so far; a delayed answer timer does nothing after a newer one.
        virtual int32_t AnswerCount() const = 0;
    };

    /// The chapter runner (ink/BookControllerImpl.h).
    class BookControllerImpl;

    /// Fired after a chapter was finished and saved.
    struct ChapterEndedSignal {};

    /// Asks the runner to queue a command.
    struct AddCommandSignal {
        std::shared_ptr<CommandFactory::ICommand> command;
    };
};

} // namespace Quorvane::Talewind
