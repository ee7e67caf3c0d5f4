/*
 * Forwards each ad request to the adapter in `adController`, after one shared lookup that logs
 * when there is none.
 */
#include "menus/AdManager.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "foundation/utilities/Assert.h"

namespace Talewind::Advertisement {

void AdController::Awake() { ASSERT_IS_SET(gameObject()->name, config); }

// Callers keep the returned pointer and test it, so a call does one lookup and logs a missing
// adapter once.
AdController* AdManager::Adapter() const {
    AdController* adapter = adController.Get();
    if (!adapter) engine::Debug::LogError(kNoAdapter);
    return adapter;
}

bool AdManager::CanShowInterstitial() const {
    const AdController* adapter = Adapter();
    return adapter && adapter->CanShowInterstitial();
}

void AdManager::ShowInterstitial() {
    if (AdController* adapter = Adapter()) adapter->ShowInterstitial();
}

bool AdManager::CanShowRewarded() const {
    const AdController* adapter = Adapter();
    return adapter && adapter->CanShowRewarded();
}

void AdManager::ShowRewarded(Callback finished, Callback closeUnfinished) {
    // Without an adapter both callbacks are discarded unrun, so a caller must not wait for either.
    if (AdController* adapter = Adapter()) adapter->ShowRewarded(std::move(finished), std::move(closeUnfinished));
}

} // namespace Talewind::Advertisement
