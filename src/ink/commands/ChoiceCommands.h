#pragma once
// The commands that carry answers between the story, the choice screens and the chapter runner.
#include "di/DiContainer.h"
#include "ink/BookController.h"
#include "ink/BookProfileData.h"
#include "ink/ChoicesFactory.h"
#include "ink/commands/Command.h"

namespace Quorvane::Talewind {

/// Base of the commands that only call the chapter runner.
class RunnerCommand : public Command {
public:
    using Command::Command;
    void Setup(BookController::IContract& bookController) { _bookController = &bookController; }

protected:
    BookController::IContract* _bookController = nullptr;
};

/// "AddChoices": offers the story's open choices on the current choice screen, each priced by the
/// paid answers of the question unless the reader chose it before in this chapter. Parameters: pairs
/// of answer text and ink path; an empty path is any open choice (another wording of an answer).
/// When the story has moved past the choices it was made for (none open, or a path that is not one of
/// the open choices', as after an answer taken by the line's own tags) it adds nothing, so no answer
/// is left pending.
class CmdAddChoices : public Command {
public:
    using Command::Command;
    void Setup(BookController::IContract& bookController, di::Lazy<ChoicesFactory::IChoices> choices,
               BookProfileData& bookProfile);
    void Run() override;

private:
    bool StillOpen() const;
    int32_t PriceOf(int32_t idx, const std::string& path) const;
    bool ChosenBefore(int32_t idx, const std::string& path) const;

    BookController::IContract* _bookController = nullptr;
    di::Lazy<ChoicesFactory::IChoices> _choices;
    BookProfileData* _bookProfile = nullptr;
};

/// "ChooseAnswer": hands the reader's answer (p0, from 0) to the runner.
class CmdChooseAnswer : public RunnerCommand {
public:
    using RunnerCommand::RunnerCommand;
    void Run() override;
};

/// "Continue": continues the story by one line.
class CmdContinueBook : public RunnerCommand {
public:
    using RunnerCommand::RunnerCommand;
    void Run() override;
};

/// "QuestionID": names the question the next answer belongs to (p0, as written).
class CmdSetQuestionId : public RunnerCommand {
public:
    using RunnerCommand::RunnerCommand;
    void Run() override;
};

/// "SetPaidResponse": prices answer p0 (from 1) at p1 crystals for the next choices.
class CmdPaidResponce : public RunnerCommand {
public:
    using RunnerCommand::RunnerCommand;
    void Run() override;
};

} // namespace Quorvane::Talewind
