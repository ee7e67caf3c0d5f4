#pragma once
// Fixture for the game server client: the local game server in-process over HTTPS (the test CA trusted,
// a clock set by hand, every request it receives recorded), and a ServerController in the active scene
// whose configuration points at it. Frames are stepped until the callbacks come.
#include "ServerTestSupport.h"
#include "net/NetTest.h"

#include "profile/ServerController.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace profiletest {

using Talewind::ServerController;
using RequestError = ServerController::RequestError;

/// What one operation's callbacks delivered.
template <class T>
struct Outcome {
    std::optional<T> value;
    std::optional<RequestError> error;
    int calls = 0;

    /// A completion callback for a ServerController completion taking a T, or taking nothing.
    struct Sink {
        Outcome* outcome;
        void operator()(const T& result) const {
            outcome->value = result;
            ++outcome->calls;
        }
        void operator()() const {
            outcome->value = T{};
            ++outcome->calls;
        }
    };
    Sink OnValue() { return {this}; }
    /// Logs the error's text form as the callers do, so that the log checks see it.
    std::function<void(const RequestError&)> OnError();
};

/// Tokens the server issued during the run; no log entry may hold one.
std::vector<std::string>& IssuedTokens();

class GameServerClientTest : public nettest::NetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Steps until the outcome has its callback, then a few frames more (a second callback would show).
    template <class T>
    Outcome<T>& Wait(Outcome<T>& outcome) {
        EXPECT_TRUE(StepUntil([&] { return outcome.calls > 0; }));
        Step(3);
        EXPECT_EQ(outcome.calls, 1);
        return outcome;
    }

    /// Signs `account` in through the client and returns the token.
    std::string Login(const std::string& account = "player-1");
    /// The value an operation completed with; fails the test on an error.
    template <class T, class Call>
    T Value(Call call) {
        Outcome<T> outcome;
        call(outcome.OnValue(), outcome.OnError());
        Wait(outcome);
        EXPECT_FALSE(outcome.error) << outcome.error->ToString();
        return outcome.value.value_or(T{});
    }
    /// Runs an operation whose completion takes nothing; fails the test on an error.
    template <class Call>
    void Complete(Call call) {
        Value<bool>(call);
    }
    /// The error an operation failed with; fails the test when it completed.
    template <class T, class Call>
    RequestError Error(Call call) {
        Outcome<T> outcome;
        call(outcome.OnValue(), outcome.OnError());
        Wait(outcome);
        EXPECT_TRUE(outcome.error) << "the operation completed";
        return outcome.error.value_or(RequestError(""));
    }

    void SetFault(const std::string& endpoint, const servers::Fault& fault) { _server->faults().set(endpoint, fault); }
    /// The requests the server received so far, in arrival order.
    std::vector<servers::ObservedRequest> Seen();
    void ClearSeen();
    /// A second controller in the scene, on the same configuration.
    ServerController* AddController(const std::string& name);

    testsupport::TempDir _data;
    servers::testing::ManualClock _clock;
    std::unique_ptr<servers::GameServer> _server;
    std::shared_ptr<Talewind::Configs::ConfigData> _config;
    ServerController* _controller = nullptr;

private:
    std::mutex _seenLock;
    std::vector<servers::ObservedRequest> _seen;
};

template <class T>
std::function<void(const RequestError&)> Outcome<T>::OnError() {
    return [this](const RequestError& e) {
        engine::Debug::LogWarning(e.ToString());
        error.emplace(e);
        ++calls;
    };
}

} // namespace profiletest
