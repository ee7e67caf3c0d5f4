#pragma once
// Fixture for request tests: the engine per test, plus stepping frames until a request is done.
#include "support/EngineTest.h"

#include "engine/Application.h"
#include "net/CurlMulti.h"
#include "static-server/StaticServer.h"

#include <chrono>
#include <functional>
#include <thread>

namespace nettest {

class NetTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        testsupport::EngineTest::TearDown();
        net::CurlMulti::CloseIdleConnections(); // lets the test's server stop without waiting
    }

    /// Steps frames until `done` holds. The wall-clock bound only keeps a broken test from hanging.
    bool StepUntil(const std::function<bool()>& done) {
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > give_up) return false;
            engine::Application::Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

/// Server options for tests: no folder.
inline staticserver::StaticServer::Options TestServerOptions() { return {}; }

/// A 127.0.0.1 port on which nothing listens (bound once by the system, then closed).
int UnusedPort();

} // namespace nettest
