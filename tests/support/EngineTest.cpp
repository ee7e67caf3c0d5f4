/*
 * Collects what the engine logs during a test and turns an error, exception or assert that the
 * test did not announce into a failure. The sink fills the capture's list for as long as the
 * capture exists. Set-up empties that list after resetting the engine, and tear-down resets once
 * more before reading it, so entries logged by the closing reset are judged too.
 */
#include "EngineTest.h"

#include "engine/Application.h"
#include "engine/Paths.h"

namespace testsupport {

LogCapture::LogCapture() {
    _sink = engine::Debug::AddSink([this](engine::LogType type, const std::string& message) {
        _entries.push_back({type, message});
    });
}

// The sink's lambda holds this object's address, so it must be removed before the entries are
// destroyed.
LogCapture::~LogCapture() { engine::Debug::RemoveSink(_sink); }

size_t LogCapture::Count(engine::LogType type, const std::string& text) const {
    size_t n = 0;
    for (auto& e : _entries) {
        if (e.type == type && e.message.find(text) != std::string::npos) ++n;
    }
    return n;
}

bool LogCapture::Contains(const std::string& text) const {
    for (auto& e : _entries) {
        if (e.message.find(text) != std::string::npos) return true;
    }
    return false;
}

void EngineTest::SetUp() {
    engine::Application::Reset();
    // The game's own data folder, named: never whatever folder called data lies above the test program.
    engine::Paths::SetDataPath(HOUSE_SOURCE_DIR "/data");
    // The capture is a fixture member and already listens before SetUp, so entries from the reset
    // above are dropped here.
    log.Clear();
}

void EngineTest::TearDown() {
    engine::Application::Reset();
    for (auto& e : log.entries()) {
        if (e.type != engine::LogType::Error && e.type != engine::LogType::Exception &&
            e.type != engine::LogType::Assert) {
            continue;
        }
        // One matching substring is enough, whichever of the three types the entry has.
        bool expected = false;
        for (auto& text : _expected) {
            if (e.message.find(text) != std::string::npos) expected = true;
        }
        EXPECT_TRUE(expected) << "unexpected " << engine::LogTypeName(e.type) << " logged: " << e.message;
    }
}

void EngineTest::Step(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) engine::Application::Step(seconds);
}

} // namespace testsupport
