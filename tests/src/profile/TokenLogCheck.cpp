// Every log entry of the test run is kept; once all tests have run, none may hold a token the server issued.
#include "GameServerClientTest.h"

#include "engine/Debug.h"

namespace profiletest {
namespace {

class TokenLogCheck : public ::testing::Environment {
public:
    void SetUp() override {
        _sink = engine::Debug::AddSink([this](engine::LogType, const std::string& message) { _entries.push_back(message); });
    }
    void TearDown() override {
        engine::Debug::RemoveSink(_sink);
        for (const std::string& token : IssuedTokens()) {
            ASSERT_FALSE(token.empty());
            for (const std::string& entry : _entries) {
                EXPECT_EQ(entry.find(token), std::string::npos) << "a token reached the log: " << entry;
            }
        }
    }

private:
    int _sink = 0;
    std::vector<std::string> _entries;
};

const auto* registered = ::testing::AddGlobalTestEnvironment(new TokenLogCheck);

} // namespace
} // namespace profiletest
