#pragma once
// The scene shell's pack purchases: buys a pack for crystals on the game server, refreshes the player's
// balance from the server and then takes the player's pending pack actions. No pack action kind is
// built yet, so the pending actions are fetched and none is run; they stay pending on the server.
//
// Every operation returns at once; later exactly one of its callbacks is called in the frame loop, or
// none when the scene's ServerController goes away first. Callers start one run at a time.
#include "engine/Component.h"
#include "profile/IPackActionable.h"
#include "profile/ServerController.h"

#include <functional>

namespace Talewind {

class PackController : public engine::Component {
public:
    using Done = ServerController::Done;
    using Failure = ServerController::Failure;

    /// The scene's game-server client.
    engine::ObjectRef<ServerController> server;

    /// Fetches the pending pack actions with the player's token; completes once all ran.
    void GetAndExecuteActions(IPackActionable& player, Done onComplete, Failure onError);
    /// Buys `pack`, stores the server's balance in the player's crystals, then runs the pending actions.
    /// An error at any step ends the purchase there.
    void BuyPack(IPackActionable& player, const ServerController::PackItem& pack, Done onComplete, Failure onError);

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }

private:
    static void RunPendingActions(ServerController* client, IPackActionable& player, Done onComplete,
                                  Failure onError);
};

} // namespace Talewind
