/*
 * Passes each log entry to stderr and then to the registered sinks, with the shorthand calls all
 * ending in Write. One shared state holds the sinks, the stderr switch and the nesting depth.
 * Sinks run on the caller's stack, in the order they were added.
 */
#include "engine/Debug.h"

#include <cstdio>
#include <map>
#include <vector>

namespace engine {

namespace {

struct LogState {
    std::map<int, LogSink> sinks;
    int nextId = 1;
    bool stderrEnabled = true;
    int depth = 0;
};

LogState& State() {
    static LogState* state = new LogState; // never freed: tasks may log during static teardown
    return *state;
}

} // namespace

// Each result views a string literal, so its data() ends in a null and can go straight to fprintf.
std::string_view LogTypeName(LogType type) {
    switch (type) {
    case LogType::Error: return "error";
    case LogType::Assert: return "assert";
    case LogType::Warning: return "warning";
    case LogType::Log: return "log";
    case LogType::Exception: return "exception";
    }
    return "log";
}

void Debug::Write(LogType type, std::string_view message) {
    LogState& state = State();
    std::string text(message);
    if (state.stderrEnabled) {
        std::fprintf(stderr, "[%s] %s\n", LogTypeName(type).data(), text.c_str());
    }
    // The depth counts the Write calls now delivering. With a sink that logs on each entry, depths
    // 0 to 4 are delivered and the sixth nested entry reaches stderr only.
    if (state.depth > 4) {
        return; // a sink that logs from inside a sink must not recurse forever
    }
    ++state.depth;
    // Delivery works on a copy, so a sink may add or remove sinks; such a change counts from the
    // next entry.
    std::vector<LogSink> sinks;
    sinks.reserve(state.sinks.size());
    for (auto& [id, sink] : state.sinks) {
        sinks.push_back(sink);
    }
    for (auto& sink : sinks) {
        sink(type, text);
    }
    --state.depth;
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogAssertion(std::string_view message) { Write(LogType::Assert, message); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }

void Debug::LogException(const std::exception_ptr& e) {
    try {
        // Rethrowing is the way to reach the exception's type; e must not be null.
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogException(ex);
    } catch (...) {
        Write(LogType::Exception, "unknown exception");
    }
}

int Debug::AddSink(LogSink sink) {
    LogState& state = State();
    int id = state.nextId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(int id) { State().sinks.erase(id); }

void Debug::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }

} // namespace engine
