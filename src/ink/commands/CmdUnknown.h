#pragma once
// The command of a name that the command table lacks or has no class for: completes at once.
#include "ink/commands/Command.h"

namespace Quorvane::Talewind {

class CmdUnknown : public Command {
public:
    using Command::Command;
    void Run() override { Complete(); }
};

} // namespace Quorvane::Talewind
