#pragma once
// Fixture for tests that run the engine: a clean engine per test, the log captured, and any error or
// exception that the test did not expect fails it.
#include "engine/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

struct LogEntry {
    engine::LogType type;
    std::string message;
};

/// Collects log entries while it exists.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return _entries; }
    /// Entries of that type whose message contains `text`.
    size_t Count(engine::LogType type, const std::string& text = "") const;
    bool Contains(const std::string& text) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    int _sink;
};

class EngineTest : public ::testing::Test {
protected:
    /// Resets the engine and names the game's data folder (the source tree's data/) as the data path.
    void SetUp() override;
    void TearDown() override;

    /// Steps `frames` frames of `seconds` each.
    void Step(int frames = 1, double seconds = 1.0 / 60.0);
    /// Marks errors and exceptions containing `text` as expected for this test.
    void ExpectLogged(const std::string& text) { _expected.push_back(text); }

    LogCapture log;

private:
    std::vector<std::string> _expected;
};

} // namespace testsupport
