#pragma once
// The engine log: messages, warnings, errors, exceptions and assertions, delivered to sinks.
// The default sink writes to stderr with a level prefix; tests add a capturing sink.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// Short text of a level: "error", "assert", "warning", "log", "exception".
std::string_view LogTypeName(LogType type);

using LogSink = std::function<void(LogType type, const std::string& message)>;

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogAssertion(std::string_view message);
    /// Logs the exception's what() text.
    static void LogException(const std::exception& e);
    static void LogException(const std::exception_ptr& e);
    static void Write(LogType type, std::string_view message);

    /// Adds a sink that receives every entry from now on; returns an id for RemoveSink.
    static int AddSink(LogSink sink);
    static void RemoveSink(int id);
    /// Turns the stderr sink off (tests that expect errors) or back on.
    static void SetStderrEnabled(bool enabled);
};

} // namespace engine
