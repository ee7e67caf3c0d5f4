/*
 * Runs story commands one after another from the head of a deque. Both add methods append and then
 * call TryRunCommand, which arms the head's completion and runs it; CompleteCommand pops it and
 * schedules TryRunCommand for the next frame. The running command stays at the front until it
 * completes, so the front pointer together with _commandsIsRunned tells which completion counts.
 */
#include "ink/CommandQueue.h"

#include "engine/Debug.h"
#include "rx/FrameScheduler.h"

#include <algorithm>

namespace Quorvane::Talewind {

void CommandQueue::AddCommand(const BookController::AddCommandSignal& signal) {
    if (!_isLoaded || !signal.command) return;
    if (_lastCommand == signal.command->Name() && _lastCommand == continueCommand) return;
    _commands.push_back(signal.command);
    TryRunCommand();
}

void CommandQueue::AddCommands(const std::vector<CommandPtr>& batch) {
    if (!_isLoaded) return;
    std::vector<CommandPtr> ordered;
    ordered.reserve(batch.size());
    for (const CommandPtr& command : batch) {
        if (command) ordered.push_back(command);
    }
    // The sort must be stable to keep batch order among equal priorities: A(0), B(+1), C(-1), D(0)
    // becomes C, A, D, B.
    std::stable_sort(ordered.begin(), ordered.end(), [](const CommandPtr& a, const CommandPtr& b) {
        return a->OrderPriority() < b->OrderPriority();
    });
    _commands.insert(_commands.end(), ordered.begin(), ordered.end());
    TryRunCommand();
}

void CommandQueue::Dispose() {
    _isLoaded = false;
    _completion.Set(rx::Disposable());
    _nextRun.Set(rx::Disposable());
}

void CommandQueue::TryRunCommand() {
    if (_commandsIsRunned || _commands.empty()) return;
    CommandPtr command = _commands.front(); // kept alive through Run, which may complete it
    _commandsIsRunned = true;
    const CommandFactory::ICommand* key = command.get();
    float time = command->GetExecutionTime();
    if (time >= 0) {
        _completion.Set(rx::FrameScheduler::Schedule(time, [this, key] { CompleteCommand(key); }));
    } else {
        // Held weakly, because the subscription may be disposed after the command is gone; there
        // is then no listener left to remove.
        std::weak_ptr<CommandFactory::ICommand> weak = command;
        int id = command->OnComplete().AddListener([this, key] { CompleteCommand(key); });
        _completion.Set(rx::Disposable::Create([weak, id] {
            if (auto alive = weak.lock()) alive->OnComplete().RemoveListener(id);
        }));
    }
    // The completion and the name are set before Run, since Run may complete the command before it
    // returns.
    _lastCommand = command->Name();
    RunHead(command);
}

void CommandQueue::RunHead(const CommandPtr& command) {
    try {
        command->Run();
    } catch (const std::exception& e) {
        engine::Debug::Write(engine::LogType::Exception,
                             "[BookController] Command '" + command->Name() + "' failed: " + e.what());
        // If Run had completed the command before it threw, the check in CompleteCommand makes
        // this call do nothing.
        CompleteCommand(command.get());
    } catch (...) {
        engine::Debug::Write(engine::LogType::Exception, "[BookController] Command '" + command->Name() + "' failed");
        CompleteCommand(command.get());
    }
}

void CommandQueue::CompleteCommand(const CommandFactory::ICommand* command) {
    if (!_commandsIsRunned || _commands.empty() || _commands.front().get() != command) return;
    CommandPtr done = _commands.front(); // its listener may be the caller: release it last
    _completion.Set(rx::Disposable());
    _commands.pop_front();
    _commandsIsRunned = false;
    _nextRun.Set(rx::FrameScheduler::ScheduleNextFrame([this] { TryRunCommand(); }));
}

} // namespace Quorvane::Talewind
