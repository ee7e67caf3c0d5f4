#pragma once
// "CompleteChapter": ends the chapter through the runner (the closing batch, the chapter-end summary);
// runs first in its batch and completes at once.
#include "ink/commands/ChoiceCommands.h"

namespace Quorvane::Talewind {

class CmdCompleteChapter : public RunnerCommand {
public:
    explicit CmdCompleteChapter(CommandFactory::CommandCreateInput input) : RunnerCommand(std::move(input)) {
        _orderPriority = -1;
    }
    void Run() override {
        _bookController->CompleteChapter();
        Complete();
    }
};

} // namespace Quorvane::Talewind
