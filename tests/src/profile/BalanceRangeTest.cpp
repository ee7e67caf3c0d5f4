// A balance the server may hold (it sums credits in 64 bits without a cap) but the client cannot (it
// keeps balances in 32 bits) is refused as an unreadable reply, never wrapped into another number.
#include "GameServerClientTest.h"

namespace profiletest {
namespace {

using SC = ServerController;

class BalanceRangeTest : public GameServerClientTest {
protected:
    void SetUp() override {
        GameServerClientTest::SetUp();
        _token = Login();
    }
    void Reply(const std::string& endpoint, const std::string& body) {
        SetFault(endpoint, servers::Fault{.body = servers::BodyFault::Text, .bodyText = body, .times = 1});
    }
    std::string _token;
};

TEST_F(BalanceRangeTest, ABalanceBeyondThirtyTwoBitsIsRefusedAndNotWrapped) {
    for (const char* balance : {"2147483648", "4294967296", "-2147483649", "1e10", "9223372036854775808"}) {
        SCOPED_TRACE(balance);
        Reply("Crystals", std::string(R"({"crystals":)") + balance + "}");
        RequestError crystals = Error<int32_t>([&](auto ok, auto fail) { _controller->Crystals(_token, ok, fail); });
        EXPECT_EQ(crystals.Code(), 200) << "an unreadable reply";
        Reply("Tickets", std::string(R"({"tickets":)") + balance + "}");
        RequestError tickets = Error<int32_t>([&](auto ok, auto fail) { _controller->Tickets(_token, ok, fail); });
        EXPECT_EQ(tickets.Code(), 200);
        Reply("UserProfiles", std::string(R"({"profiles":[{"id":"p1","crystals":)") + balance + "}]}");
        RequestError profiles =
            Error<std::vector<SC::ProfileInfo>>([&](auto ok, auto fail) { _controller->UserProfiles(_token, ok, fail); });
        EXPECT_EQ(profiles.Code(), 200);
    }
    Reply("Crystals", R"({"crystals":2147483647})");
    EXPECT_EQ(Value<int32_t>([&](auto ok, auto fail) { _controller->Crystals(_token, ok, fail); }), 2147483647);
}

} // namespace
} // namespace profiletest
