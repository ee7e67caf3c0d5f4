#pragma once
// Base of every story command: keeps the record it was made from, its order priority and its
// completion event, and reads its parameters.
//
// A command class overrides Run and nothing else. It reads its parameters only through the Read...
// members: a parameter that is missing or does not read logs "[<class>] Bad parameter '<text>'" and
// completes the command, and the reader gives false, so Run returns without acting:
//
//   void CmdWaitTime::Run() {
//       float seconds;
//       if (!ReadFloat(0, seconds)) return;
//       ...
//   }
#include "ink/CommandFactory.h"

#include "engine/Object.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Quorvane::Talewind {

class Command : public CommandFactory::ICommand, public std::enable_shared_from_this<Command> {
public:
    explicit Command(CommandFactory::CommandCreateInput input) : _input(std::move(input)) {}

    engine::Event<>& OnComplete() override { return _onComplete; }
    int32_t OrderPriority() const override { return _orderPriority; }
    const std::string& Name() const override { return _input.commandName; }
    void Run() override = 0;
    float GetExecutionTime() const override { return _input.isManagedComplete ? _input.executionTime : -1.0f; }

    const CommandFactory::CommandCreateInput& input() const { return _input; }

protected:
    /// Raises OnComplete.
    void Complete() { _onComplete.Invoke(); }
    /// Completes `seconds` later, while `owner` (the scene object the command acts on) is there.
    void CompleteAfter(float seconds, engine::ObjectRef<engine::Object> owner);

    /// The parameters as written; empty when the command was made without any.
    const std::vector<std::string>& Parameters() const;
    size_t ParameterCount() const { return Parameters().size(); }

    /// Whole numbers (blanks around allowed).
    bool ReadInt(size_t index, int32_t& value);
    /// Decimal numbers with "." as the separator (blanks around allowed).
    bool ReadFloat(size_t index, float& value);
    /// "true" or "false" in any case (blanks around allowed).
    bool ReadBool(size_t index, bool& value);
    /// The text exactly as written; only a missing parameter is bad.
    bool ReadText(size_t index, std::string& value);

    /// Logs the bad-parameter warning with `text`, completes the command and gives false.
    bool BadParameter(std::string_view text);
    /// The class name without its namespace, as the command's messages start with it.
    std::string ClassName() const;

    int32_t _orderPriority = 0;
    CommandFactory::CommandCreateInput _input;

private:
    template <class T>
    bool ReadNumber(size_t index, T& value);

    engine::Event<> _onComplete;
};

} // namespace Quorvane::Talewind
