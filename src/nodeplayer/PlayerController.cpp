/*
 * Forwards the player's stored values to the static entries of PlayerPreferences, so nothing read
 * or set here is kept in the component. Numbers and enums go through Get and Set, while settings,
 * books and quests come back as mutable references that callers edit in place, without a setter
 * call. The four engine callbacks at the end flush those entries.
 */
#include "nodeplayer/PlayerController.h"

#include "content/preferences/PlayerPreferences.h"

namespace Talewind::Game {

const std::string& PlayerController::UserToken() const { return PlayerPreferences::UserToken.Get(); }
const std::string& PlayerController::UserIdType() const { return PlayerPreferences::UserIdType.Get(); }
const Talewind::Version& PlayerController::Version() const { return PlayerPreferences::Version.Get(); }
int32_t PlayerController::Crystals() const { return PlayerPreferences::PlayerCrystals.Get(); }
void PlayerController::SetCrystals(int32_t value) { PlayerPreferences::PlayerCrystals.Set(value); }
ShopOpenReasonType PlayerController::ShopOpenReason() const { return PlayerPreferences::ShopOpenReason.Get(); }
void PlayerController::SetShopOpenReason(ShopOpenReasonType value) { PlayerPreferences::ShopOpenReason.Set(value); }
SaveSettings& PlayerController::Settings() { return PlayerPreferences::Settings.Get(); }
SaveBooks& PlayerController::Books() { return PlayerPreferences::Books.Get(); }
AvailableQuestsInfo& PlayerController::AvailableQuests() { return PlayerPreferences::AvailableQuests.Get(); }
SaveQuests& PlayerController::Quests() { return PlayerPreferences::Quests.Get(); }

// Saves the stored entries alone: the working copy of the books is not merged into them here.
void PlayerController::OnDestroy() { PlayerPreferences::Save(); }
void PlayerController::OnApplicationQuit() { PlayerPreferences::Save(); }
void PlayerController::OnApplicationPause(bool paused) {
    if (paused) PlayerPreferences::Save();
}
// The flag's sense is the reverse of the pause callback's: here false means leaving.
void PlayerController::OnApplicationFocus(bool focused) {
    if (!focused) PlayerPreferences::Save();
}

} // namespace Talewind::Game
