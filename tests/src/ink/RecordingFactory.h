#pragma once
// The real command factory, with a record of the input each command was made from: the parser tests
// read the names and parameters of the commands it makes, also of those whose class is not built yet.
#include "ink/CommandFactory.h"

#include <map>
#include <string>
#include <vector>

namespace Quorvane::Talewind::testing {

struct MadeCommands {
    std::map<const CommandFactory::ICommand*, CommandFactory::CommandCreateInput> inputs;

    const CommandFactory::CommandCreateInput& InputOf(const CommandFactory::CommandPtr& command) const {
        return inputs.at(command.get());
    }
    /// "Name", with "@time" when it has one.
    std::vector<std::string> Names(const std::vector<CommandFactory::CommandPtr>& batch) const {
        std::vector<std::string> names;
        for (const auto& command : batch) {
            const auto& input = InputOf(command);
            std::string name = input.commandName;
            if (input.isManagedComplete) name += "@" + std::to_string(input.executionTime).substr(0, 3);
            names.push_back(name);
        }
        return names;
    }
    std::vector<std::string> Parameters(const CommandFactory::CommandPtr& command) const {
        const auto& input = InputOf(command);
        return input.parameters ? *input.parameters : std::vector<std::string>{};
    }
};

class RecordingFactory : public di::IFactory<CommandFactory::CommandCreateInput, CommandFactory::CommandPtr> {
public:
    using Inject = di::Deps<di::DiContainer, MadeCommands>;
    RecordingFactory(di::DiContainer& container, MadeCommands& made) : _real(container), _made(&made) {}

    CommandFactory::CommandPtr Create(CommandFactory::CommandCreateInput input) override {
        auto command = _real.Create(input);
        _made->inputs.insert_or_assign(command.get(), std::move(input));
        return command;
    }

private:
    CommandFactory::CommandFactoryImpl _real;
    MadeCommands* _made;
};

} // namespace Quorvane::Talewind::testing
