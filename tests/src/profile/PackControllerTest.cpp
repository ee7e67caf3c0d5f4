// Pack purchases against the seeded game server: the balance follows the server, the pending actions
// are fetched after the purchase, and a failure at any step ends the purchase there.
#include "GameServerClientTest.h"

#include "engine/GameObject.h"
#include "profile/PackController.h"

namespace profiletest {
namespace {

using SC = ServerController;
using Talewind::PackController;

/// The player side of a purchase: the account's token and a balance the purchase writes.
struct Player : Talewind::IPackActionable {
    std::string token;
    std::string idType = "GooglePlayGames";
    Talewind::Version version{2, 0};
    int32_t crystals = -1;
    Talewind::Game::SaveBooks books;
    const std::string& UserToken() const override { return token; }
    const std::string& UserIdType() const override { return idType; }
    const Talewind::Version& Version() const override { return version; }
    int32_t Crystals() const override { return crystals; }
    void SetCrystals(int32_t value) override { crystals = value; }
    Talewind::Game::SaveBooks& Books() override { return books; }
};

class PackControllerTest : public GameServerClientTest {
protected:
    void SetUp() override {
        GameServerClientTest::SetUp();
        auto* object = engine::GameObject::Create("Pack");
        object->SetActive(false);
        _pack = object->AddComponent<PackController>();
        _pack->server = _controller;
        object->SetActive(true);
        _player.token = Login("seeded-player");
        ClearSeen();
    }
    /// The requests' endpoints after the base address, as "METHOD path".
    std::vector<std::string> Requests() {
        std::vector<std::string> out;
        for (const auto& r : Seen()) out.push_back(r.method + " " + r.target.substr(r.target.find("user/")));
        return out;
    }
    void Buy(const char* pack, Outcome<bool>& outcome) {
        _pack->BuyPack(_player, SC::PackItem::Of(pack), outcome.OnValue(), outcome.OnError());
        Wait(outcome);
    }

    PackController* _pack = nullptr;
    Player _player;
};

TEST_F(PackControllerTest, ABoughtPackStoresTheServersBalanceAndThenFetchesThePendingActions) {
    Outcome<bool> bought;
    Buy("ev_winter_bundle", bought);
    EXPECT_FALSE(bought.error);
    EXPECT_EQ(_player.crystals, 40) << "100 less the pack's 60";
    EXPECT_EQ(Requests(),
              (std::vector<std::string>{"POST user/packs/ev_winter_bundle", "GET user/crystals", "GET user/actions"}));
    // No action kind runs yet: the purchase's actions stay pending on the server.
    auto pending = Value<std::vector<SC::PackActionItem>>(
        [&](auto ok, auto fail) { _controller->PackActions(_player.token, ok, fail); });
    EXPECT_EQ(pending.size(), 3u);
}

/// A fault on one step of the purchase: the requests sent up to it and the balance left.
struct FailedStep {
    const char* endpoint;
    size_t requests;
    int32_t crystals;
};

class PackFailureTest : public PackControllerTest, public ::testing::WithParamInterface<FailedStep> {};

TEST_P(PackFailureTest, AFailedStepEndsThePurchaseThere) {
    const FailedStep& c = GetParam();
    SetFault(c.endpoint, servers::Fault{.status = 500, .statusText = "down", .times = 1});
    Outcome<bool> bought;
    Buy("ev_winter_bundle", bought);
    ASSERT_TRUE(bought.error);
    EXPECT_EQ(bought.error->Code(), 500);
    EXPECT_EQ(Requests().size(), c.requests);
    EXPECT_EQ(_player.crystals, c.crystals);
}

INSTANTIATE_TEST_SUITE_P(Steps, PackFailureTest,
                         ::testing::Values(FailedStep{"BuyPack", 1, -1}, FailedStep{"Crystals", 2, -1},
                                           FailedStep{"PackActions", 3, 40}),
                         [](const auto& info) { return std::string(info.param.endpoint); });

TEST_F(PackControllerTest, APackTheServerRefusesIsAnErrorAndLeavesTheBalance) {
    _player.crystals = 7;
    Outcome<bool> bought;
    Buy("no_such_pack", bought);
    ASSERT_TRUE(bought.error);
    EXPECT_GE(bought.error->Code(), 400);
    EXPECT_EQ(_player.crystals, 7);
    EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(PackControllerTest, PendingActionsCompleteOnceFetched) {
    Outcome<bool> done;
    _pack->GetAndExecuteActions(_player, done.OnValue(), done.OnError());
    Wait(done);
    EXPECT_FALSE(done.error);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"GET user/actions"}));
}

} // namespace
} // namespace profiletest
