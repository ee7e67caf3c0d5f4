#pragma once
// The game scene's player facade: the working copy of the book saves that story nodes change, and
// typed access to the player's cached stored values. Reads give the cached value (records the same
// object each time); writes change the cache only. The stored values reach the device only when the
// facade is destroyed, the application quits, pauses or loses focus; resuming and regaining focus
// write nothing, so a checkpoint or a changed balance waits in memory for the next of those points.
#include "content/preferences/AvailableQuestsInfo.h"
#include "content/preferences/OpenReasons.h"
#include "content/preferences/SaveQuests.h"
#include "content/preferences/SaveSettings.h"
#include "content/preferences/Version.h"
#include "content/saves/SaveBooks.h"
#include "engine/Component.h"
#include "profile/IPackActionable.h"
#include "profile/IQuestable.h"
#include "scenes/IShopable.h"
#include "scenes/ITokenalbe.h"

#include <cstdint>
#include <string>

namespace Talewind::Game {

class PlayerController : public engine::Component,
                         public IPackActionable,
                         public IQuestable,
                         public ITokenalbe,
                         public IShopable {
public:
    const std::string& UserToken() const override;
    const std::string& UserIdType() const override;
    const Talewind::Version& Version() const override;
    int32_t Crystals() const override;
    void SetCrystals(int32_t value) override;
    ShopOpenReasonType ShopOpenReason() const override;
    void SetShopOpenReason(ShopOpenReasonType value) override;
    SaveSettings& Settings();
    /// The stored saves' cached object.
    SaveBooks& Books() override;
    /// The working copy: lives and dies with this component, empty until progress is loaded into it.
    SaveBooks& ProgressBooks() { return _progressBooks; }
    AvailableQuestsInfo& AvailableQuests() override;
    SaveQuests& Quests() override;

protected:
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    SaveBooks _progressBooks;
};

} // namespace Talewind::Game
