#pragma once
// The app-wide signals of the shell, fired on the project container's signal bus, and the list of
// them in the order in which the project container declares them.
#include "foundation/ui/BackButtonPressedSignal.h"
#include "ink/BookController.h"
#include "ink/BookProfileData.h"
#include "inkstage/UIGameplay.h"
#include "menus/BaseStoreInAppItem.h"
#include "menus/MAds.h"
#include "menus/MAnalytics.h"
#include "menus/MainMenuController.h"
#include "menus/UIMemoryWindow.h"
#include "profile/PlayerProfileController.h"
#include "profile/ProfileRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Common::UI {
class UIBase;
}

namespace Quorvane::Talewind {

enum class VipSubscriptionTypes : int32_t { None = 0, Keys = 1, Crystals = 2, KeysAndCrystals = 3 };

struct SetBookVariableSignal {
    std::string variable;
    int32_t value = 0;
};
struct ChangeCrystalsCountSignal {
    int32_t NewCount = 0;
};
struct ChangeKeysCountSignal {
    int32_t NewCount = 0;
};
struct UserIdChangeSignal {
    std::string Id;
    UserIdTypes Type = UserIdTypes::None;
};
/// Value: 0 to 1.
struct SoundVolumeChangedSignal {
    float Value = 0;
};
/// Value: 0 to 1.
struct MusicVolumeChangedSignal {
    float Value = 0;
};
struct NotificationAllowanceChangedSignal {
    bool Value = false;
};
/// Value: index into the settings' table of available languages.
struct LanguageChangedSignal {
    int32_t Value = 0;
};
struct LocationChangedSignal {};
struct CrystalsForAdRequestSignal {};
struct KeysForAdRequestSignal {};
struct OnRewardedVideoStartedSignal {
    MAds::RewardedVideoPlacements Placement = MAds::RewardedVideoPlacements::FreeKeys;
};
struct OnRewardedVideoFinishedSignal {
    MAds::RewardedVideoPlacements Placement = MAds::RewardedVideoPlacements::FreeKeys;
    RewardData Reward;
};
struct ShowAlertSignal {
    std::string text;
};
struct HideAlertSignal {};
struct PurchaseButtonPressedSignal {
    std::shared_ptr<const BaseStoreInAppItem> Item;
};
/// ActiveUI: the window on top of the window stack, or nullptr; valid while the signal is delivered.
// BackButtonPressedSignal: declared beside the window base that answers it.
struct MainMenuLoadedSignal {};
struct GameLoadedSignal {};
struct ShowShopSignal {};
struct ShowVipWindowSignal {
    VipSubscriptionTypes SubscriptionType = VipSubscriptionTypes::None;
};

template <class... T>
struct SignalList {
    static constexpr size_t size = sizeof...(T);
    /// Calls f.template operator()<Signal>() for each signal, in order.
    template <class F>
    static void ForEach(F&& f) {
        (f.template operator()<T>(), ...);
    }
};

/// The 30 global signals, in declaration order.
using GlobalSignals = SignalList<
    SetBookVariableSignal, ChangeCrystalsCountSignal, ChangeKeysCountSignal, UserIdChangeSignal,
    SoundVolumeChangedSignal, MusicVolumeChangedSignal, NotificationAllowanceChangedSignal, LanguageChangedSignal,
    LocationChangedSignal, CrystalsForAdRequestSignal, KeysForAdRequestSignal, OnRewardedVideoStartedSignal,
    OnRewardedVideoFinishedSignal, ShowAlertSignal, HideAlertSignal, PurchaseButtonPressedSignal,
    BackButtonPressedSignal, MainMenuLoadedSignal, GameLoadedSignal, ShowShopSignal, ShowVipWindowSignal,
    Analytics::MAnalytics::SendEventSignal, Analytics::MAnalytics::SendPurchaseEventSignal,
    BookController::ChapterEndedSignal, UIGameplay::ExitButtonPressedSignal,
    UIMemoryWindow::StartBookButtonPressedSignal, UIMemoryWindow::StartMemoryButtonPressedSignal,
    MainMenuController::GoToGamePressedSignal, BookController::AddCommandSignal,
    PlayerProfileController::ProfileReloadedSignal>;

static_assert(GlobalSignals::size == 30);

} // namespace Quorvane::Talewind
