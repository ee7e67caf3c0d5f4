/*
 * Chains game-server calls through callbacks: buy, read the balance, fetch pending actions. Each
 * later step starts in the success callback of the one before, and all share one failure callback.
 * The player is held by reference across the purchase chain and must outlive it.
 */
#include "profile/PackController.h"

#include "engine/GameObject.h"
#include "foundation/utilities/Assert.h"

#include <utility>

namespace Talewind {

void PackController::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, server);
    ASSERT_IS_SCENE_OBJECT(name, server);
}

void PackController::GetAndExecuteActions(IPackActionable& player, Done onComplete, Failure onError) {
    RunPendingActions(server.Get(), player, std::move(onComplete), std::move(onError));
}

void PackController::BuyPack(IPackActionable& player, const ServerController::PackItem& pack, Done onComplete,
                             Failure onError) {
    ServerController* client = server.Get();
    client->BuyPack(
        player.UserToken(), pack,
        [client, &player, onComplete, onError] {
            // The balance is asked from the server instead of subtracting the price locally, so
            // the player ends up with the server's figure.
            client->Crystals(
                player.UserToken(),
                [client, &player, onComplete, onError](int32_t crystals) {
                    player.SetCrystals(crystals);
                    RunPendingActions(client, player, onComplete, onError);
                },
                onError);
        },
        onError);
}

void PackController::RunPendingActions(ServerController* client, IPackActionable& player, Done onComplete,
                                       Failure onError) {
    client->PackActions(
        player.UserToken(),
        [onComplete = std::move(onComplete)](const std::vector<ServerController::PackActionItem>&) {
            // An empty completion callback is allowed here.
            if (onComplete) onComplete();
        },
        std::move(onError));
}

} // namespace Talewind
