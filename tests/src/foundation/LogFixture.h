#pragma once
// A fixture that captures the log and keeps it off stderr.
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace foundation_tests {

class LoggedTest : public ::testing::Test {
protected:
    LoggedTest() { engine::Debug::SetStderrEnabled(false); }
    ~LoggedTest() override { engine::Debug::SetStderrEnabled(true); }
    size_t Warnings() const { return log.Count(engine::LogType::Warning); }
    size_t Errors() const { return log.Count(engine::LogType::Error); }
    testsupport::LogCapture log;
};

} // namespace foundation_tests
