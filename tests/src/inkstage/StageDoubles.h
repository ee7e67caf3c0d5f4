#pragma once
// Doubles for what the dialogue screens use of the stage and the host: the stage's characters
// controller over named characters on tagged sides (a speaker can be held while it "loads", or fail),
// and a wallet.
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "ink/host/IGoodsProvider.h"
#include "inkstage/CharacterStateController.h"
#include "inkstage/CharactersController.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane::Talewind::testing {

class StageDouble : public CharactersController {
public:
    /// A character object under the stage with an animation state, tagged "LeftActor" or "RightActor".
    engine::GameObject* Add(const std::string& name, const std::string& tag);

    engine::Task<void> SetCurrentCharacterByName(std::string newCharacterName) override;
    void BackCharacter(engine::GameObject* character) override;

    /// While set, SetCurrentCharacterByName waits until Release().
    bool holdLoads = false;
    void Release();
    /// Makes the next SetCurrentCharacterByName fail.
    bool failNext = false;

    std::map<std::string, engine::ObjectRef<engine::GameObject>> named;
    std::vector<std::string> calls;

private:
    std::optional<engine::TaskCompletionSource<void>> _pending;
};

/// A stage double on an object of its own.
StageDouble* MakeStage();

class WalletDouble : public IGoodsProvider {
public:
    int32_t CrystalsCount() const override { return crystals; }
    void OnPlayerBoughtItem(const IGameItem& item, int32_t discount) override {
        bought.push_back(item.Id() + ":" + std::to_string(item.CrystalsPrice()) + "-" + std::to_string(discount));
    }
    void DoRewardOnFinishChapter() override {}
    void ShowShop() override {}
    void SendAnalyticsEvent(Analytics::MAnalytics::EventType,
                            const std::vector<std::pair<std::string, std::string>>&) override {}
    int32_t crystals = 0;
    std::vector<std::string> bought;
};

} // namespace Quorvane::Talewind::testing
