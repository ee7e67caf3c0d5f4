// The static data download against the local profile server: build variant, clock, bad bodies, and
// the profile store woken by the first success only.
#include "ProfileTest.h"

namespace profiletest {
namespace {

// Starts the network and then listens to the clock signal, before any test calls Init(). The count
// shows how often the clock was set, and lastBase keeps the latest time.
class StaticDataTest : public ProfileTest {
protected:
    int baseTimes = 0;
    base::DateTime lastBase;
    void SetUp() override {
        ProfileTest::SetUp();
        StartNetwork();
        time->SetBaseTime.Subscribe([this](const base::DateTime& t) {
            ++baseTimes;
            lastBase = t;
        });
    }
    CStaticData& statics() { return network->StaticData(); }
};

TEST_F(StaticDataTest, TheBuildsVariantArrivesAndSetsTheClock) {
    EXPECT_EQ(statics().General, nullptr);
    EXPECT_FALSE(store().gameObject()->activeSelf());
    ASSERT_EQ(Await(statics().Init()), InitStatus::Success);
    ASSERT_NE(statics().General, nullptr);
    // The server's Debug rules let 0.0.0 play, its Release rules only 1.0.0 and later.
    EXPECT_EQ(statics().General->MinimalPlayableVersion, engine::AppInfo::isDebugBuild() ? "0.0.0" : "1.0.0");
    EXPECT_EQ(statics().General->CrystalsDefaultValue, 50);
    // Fatal because the next line reads the second entry.
    ASSERT_EQ(statics().General->Subscriptions.size(), 2u);
    EXPECT_EQ(statics().General->Subscriptions[1].id, "keys_0");
    EXPECT_EQ(baseTimes, 1);
    // The time has to be marked as UTC, or later conversions could shift it by the device's zone.
    EXPECT_EQ(lastBase.Kind(), base::DateTimeKind::Utc);
    EXPECT_TRUE(network->HasInitialResponse.Value());
    EXPECT_TRUE(store().gameObject()->activeSelf());
}

TEST_F(StaticDataTest, TwoSuccessesCountTwiceAndWakeTheStoreOnce) {
    ASSERT_EQ(Await(statics().Init()), InitStatus::Success);
    auto first = statics().General;
    // Puts the store back to sleep by hand. If the second success woke it again, the last check
    // would find it active.
    store().gameObject()->SetActive(false);
    ASSERT_EQ(Await(statics().Init()), InitStatus::Success);
    EXPECT_EQ(statics().OnUpdated.Value(), 2);
    // A second success puts a new object in place of the old one, so code that kept the first does
    // not see the update.
    EXPECT_NE(statics().General, first);
    EXPECT_FALSE(store().gameObject()->activeSelf());
}

// One bad reply and what may follow from it. baseTimes is 1 when an ordinary reply arrives whose
// body cannot be used, and 0 for a 500 or a lost connection. A null logged means that no log line
// is announced for the case.
struct BadCase {
    const char* name;
    servers::Fault fault;
    InitStatus status;
    int baseTimes;
    const char* logged;
};
class StaticDataFaultTest : public StaticDataTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(StaticDataFaultTest, ABadReplyChangesNothingButTheClockOfAReadableOne) {
    const BadCase& c = GetParam();
    // The expectation has to be in place before Init(), which is what would write the line.
    if (c.logged) ExpectLogged(c.logged);
    server.faults().set("StaticData", c.fault);
    EXPECT_EQ(Await(statics().Init()), c.status);
    EXPECT_EQ(statics().General, nullptr);
    EXPECT_EQ(statics().OnUpdated.Value(), 0);
    EXPECT_EQ(baseTimes, c.baseTimes);
    EXPECT_FALSE(store().gameObject()->activeSelf());
}

servers::Fault Body(servers::BodyFault body) {
    servers::Fault f;
    f.body = body;
    return f;
}
servers::Fault Status(int status) {
    servers::Fault f;
    f.status = status;
    return f;
}
servers::Fault Drops(int drops) {
    servers::Fault f;
    f.drop = drops;
    return f;
}

// The names become part of the test names, where gtest accepts only letters, digits and
// underscores. Drops(3) uses up each of the client's sends; with fewer, a resend could still
// succeed.
INSTANTIATE_TEST_SUITE_P(
    Replies, StaticDataFaultTest,
    ::testing::Values(BadCase{"plain", Body(servers::BodyFault::Plain), InitStatus::CriticalError, 1, nullptr},
                      BadCase{"notEncrypted", Body(servers::BodyFault::NonJson), InitStatus::CriticalError, 1, nullptr},
                      BadCase{"empty", Body(servers::BodyFault::EmptyBody), InitStatus::CriticalError, 1, nullptr},
                      BadCase{"serverError", Status(500), InitStatus::NoConnection, 0, nullptr},
                      BadCase{"offline", Drops(3), InitStatus::NoConnection, 0, nullptr}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST_F(StaticDataTest, AMissingDateHeaderGivesTheDevicesTime) {
    server.faults().set("StaticData", Body(servers::BodyFault::NoDate));
    // Taken before the call, so that the device's time used as the fallback must lie between this
    // moment and the one read in the last check.
    const base::DateTime before = base::DateTime::UtcNow();
    ASSERT_EQ(Await(statics().Init()), InitStatus::Success);
    EXPECT_GE(lastBase, before);
    EXPECT_LE(lastBase, base::DateTime::UtcNow());
}

TEST_F(StaticDataTest, WithoutTheKeySettingTheRulesCannotBeRead) {
    ExpectLogged("\"staticDataKey\" in config/deployment.json");
    testsupport::TempDir data;
    std::filesystem::create_directories(data / "config");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(data / "config" / "deployment.json") << R"({"staticDataKey": "Short"})";
    engine::Paths::SetDataPath(data.path());
    // Clears the key held from earlier use, so that the next download takes the setting from the
    // new data path.
    Network::StaticDataKey::Reset();
    EXPECT_EQ(Await(statics().Init()), InitStatus::CriticalError);
    // The reply did arrive with its date, so the clock is set even though the rules could not be
    // read.
    EXPECT_EQ(baseTimes, 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "staticDataKey"), 1u);
    // Looks through the whole log, not just the expected error, for the server's key.
    for (const auto& entry : log.entries()) EXPECT_EQ(entry.message.find(ServerStaticDataKey()), std::string::npos);
}

} // namespace
} // namespace profiletest
