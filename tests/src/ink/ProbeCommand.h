#pragma once
// A story command for the queue tests: records when it runs and completes as the test tells it.
#include "engine/Time.h"
#include "ink/commands/Command.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quorvane::Talewind::testing {

/// What ran, in order, with the frame it ran in.
struct RunJournal {
    struct Entry {
        std::string name;
        int64_t frame;
    };
    std::vector<Entry> runs;

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : runs) names.push_back(e.name);
        return names;
    }
};

class ProbeCommand : public Command {
public:
    enum class Ends { InRun, Never, Throws };

    ProbeCommand(RunJournal& journal, std::string name, Ends ends = Ends::InRun, int32_t priority = 0,
                 float time = -1)
        : Command(CommandFactory::CommandCreateInput(std::move(name), {}, time)), _journal(&journal), _ends(ends) {
        _orderPriority = priority;
    }

    void Run() override {
        _journal->runs.push_back({Name(), engine::Time::frameCount()});
        if (_ends == Ends::Throws) throw std::runtime_error("bad colour 'red'");
        if (_ends == Ends::InRun) Complete();
    }
    /// Raises OnComplete now.
    void Finish() { Complete(); }

private:
    RunJournal* _journal;
    Ends _ends;
};

inline std::shared_ptr<ProbeCommand> Probe(RunJournal& journal, std::string name,
                                           ProbeCommand::Ends ends = ProbeCommand::Ends::InRun, int32_t priority = 0,
                                           float time = -1) {
    return std::make_shared<ProbeCommand>(journal, std::move(name), ends, priority, time);
}

} // namespace Quorvane::Talewind::testing
