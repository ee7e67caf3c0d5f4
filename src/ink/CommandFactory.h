#pragma once
// Commands of the ink book controller; the factory itself lives with the story engine.
#include <memory>

namespace Quorvane::Talewind {

class CommandFactory {
public:
    /// One command of the book controller's batch.
    class ICommand {
    public:
        virtual ~ICommand() = default;
    };
};

} // namespace Quorvane::Talewind
