#pragma once
// The chapter runner's queue of story commands: one command runs at a time, in order of arrival
// adjusted by order priority inside each batch, and the next one starts one frame after the running
// one completed.
//
// A command with a time (GetExecutionTime() >= 0) is completed by the queue's timer that many seconds
// after its start; any other command completes when it raises OnComplete. A completion of anything but
// the running command is ignored, so two commands never run at once. A command whose Run throws is
// logged with its name and completed. The queue accepts commands only while loaded; Dispose cancels
// the pending timer and one-frame wait and keeps what the queue holds.
#include "ink/BookController.h"
#include "ink/CommandFactory.h"
#include "rx/Disposable.h"

#include <deque>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

class CommandQueue {
public:
    using CommandPtr = CommandFactory::CommandPtr;

    /// Name of the command that the queue does not take twice in a row from AddCommand.
    static constexpr const char* continueCommand = "Continue";

    CommandQueue() = default;
    CommandQueue(const CommandQueue&) = delete;
    CommandQueue& operator=(const CommandQueue&) = delete;
    ~CommandQueue() { Dispose(); }

    /// One command from a screen. Dropped while not loaded, and when it is a "Continue" and the command
    /// started last was one too.
    void AddCommand(const BookController::AddCommandSignal& signal);
    /// A parser batch, appended behind what is queued: its -1 commands first, then 0, then +1, each
    /// group in batch order.
    void AddCommands(const std::vector<CommandPtr>& batch);

    /// Set by the runner when the chapter has started.
    void SetLoaded(bool loaded) { _isLoaded = loaded; }
    bool isLoaded() const { return _isLoaded; }
    /// Not loaded any more; the pending completion timer, the running command's subscription and the
    /// one-frame wait are cancelled.
    void Dispose();

    /// The commands queued, the running one first.
    const std::deque<CommandPtr>& commands() const { return _commands; }
    bool commandsIsRunned() const { return _commandsIsRunned; }
    /// Name of the command started last; "" before the first.
    const std::string& lastCommand() const { return _lastCommand; }

private:
    void TryRunCommand();
    void CompleteCommand(const CommandFactory::ICommand* command);
    void RunHead(const CommandPtr& command);

    std::deque<CommandPtr> _commands;
    bool _commandsIsRunned = false;
    std::string _lastCommand;
    /// The running command's completion: its timer or its OnComplete listener.
    rx::SerialDisposable _completion;
    /// The one-frame wait before the next start.
    rx::SerialDisposable _nextRun;
    bool _isLoaded = false;
};

} // namespace Quorvane::Talewind
