#pragma once
// Asks the host to store the book profile, then completes. No tag name makes it (see the factory).
#include "ink/commands/Command.h"
#include "ink/host/IBookProfileSaver.h"

namespace Quorvane::Talewind {

class CmdLocalSave : public Command {
public:
    using Command::Command;
    void Setup(IBookProfileSaver& bookProfileSaver) { _bookProfileSaver = &bookProfileSaver; }
    void Run() override {
        _bookProfileSaver->Save();
        Complete();
    }

private:
    IBookProfileSaver* _bookProfileSaver = nullptr;
};

} // namespace Quorvane::Talewind
