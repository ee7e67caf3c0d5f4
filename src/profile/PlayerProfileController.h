#pragma once
// The state-machine shell's one facade over the player profile that the profile store holds: the
// currency counts, spends and grants, the per-book progress records, the memory items, the last opened
// book. The ink book scene reaches it as its wallet (IGoodsProvider), its book-profile keeper
// (IBookProfileSaver) and its list of memory items (IMemoryItemsSaver).
//
// Before Init only the profile's holder exists and may hold no profile; GetBookById and SetBookProfile
// check for one, every other operation expects the profile that Init waited for.
#include "app/ILoadingUIProvider.h"
#include "di/DiContainer.h"
#include "di/SignalBus.h"
#include "engine/Task.h"
#include "foundation/ui/CTime.h"
#include "ink/BookProfileData.h"
#include "ink/host/IBookProfileSaver.h"
#include "ink/host/IGoodsProvider.h"
#include "ink/host/IMemoryItemsSaver.h"
#include "ink/library/LibraryManager.h"
#include "menus/SettingsController.h"
#include "profile/CNetwork.h"
#include "profile/ProfileRecords.h"
#include "rx/Disposable.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

class PlayerProfileController : public IGoodsProvider, public IBookProfileSaver, public IMemoryItemsSaver {
public:
    /// Fired after the profile was reloaded from the server.
    struct ProfileReloadedSignal {};

    using Inject = di::Deps<di::SignalBus, Network::CNetwork, LibraryManager, SettingsController, ILoadingUIProvider, CTime>;
    /// Every reference must outlive the controller (they are project services).
    PlayerProfileController(di::SignalBus& signalBus, Network::CNetwork& network, LibraryManager& libraryManager,
                            SettingsController& settings, ILoadingUIProvider& loadingUi, CTime& time);
    ~PlayerProfileController() override;
    PlayerProfileController(const PlayerProfileController&) = delete;
    PlayerProfileController& operator=(const PlayerProfileController&) = delete;

    /// Waits (without a time-out) for the first profile, makes sure the last opened book can be shown,
    /// publishes the counts, puts the last opened book into App::Buffers::bookID and follows the
    /// store's reloads. Runs once per app run; a failure faults the task and leaves IsInited false.
    virtual engine::Task<void> Init();
    const rx::ReactiveProperty<bool>& IsInited() const { return isInited; }

    /// The current profile; nullptr before the start-up sync produced one.
    std::shared_ptr<PlayerProfileData> data() const;

    int32_t CrystalsCount() const override;
    int32_t KeysCount() const;
    std::vector<std::string>& MemoryItems() override;
    virtual int32_t LastOpenedBook() const;
    /// Does not save.
    virtual void SetLastOpenedBook(int32_t bookId);

    /// Stores the profile on the device through the profile store.
    void Save() override;
    /// The profile's record of that book; a missing one is made (chapter 0, not started) and added
    /// through SetBookProfile. nullptr when there is no profile. Nothing is saved.
    std::shared_ptr<BookProfileData> GetBookById(int32_t id);
    /// Replaces the first record with the same book id by `data`, appended at the end; nothing without
    /// a profile. Nothing is saved. The profile shares the record from then on: the book scene's bound
    /// record is the one that lives in the profile.
    void SetBookProfile(BookProfileData& data) override;
    void SetBookProfile(std::shared_ptr<BookProfileData> data);

    /// Charges the item's crystal price minus `discount` and its key price when both balances cover
    /// them; a net crystal price below 1 takes no crystals. Records the purchase and saves.
    void OnPlayerBoughtItem(const IGameItem& item, int32_t discount) override;
    /// Adds the static data's chapter reward, records the accrual "chapterFinish" and saves.
    void DoRewardOnFinishChapter() override;
    void ShowShop() override;
    void SendAnalyticsEvent(Analytics::MAnalytics::EventType type,
                            const std::vector<std::pair<std::string, std::string>>& parameters) override;

    /// The book is in the library, neither it nor its first chapter is coming soon, and the first
    /// chapter has a story in the current language.
    bool IsBookAvailable(int32_t id) const;
    /// Keeps an available last opened book; otherwise the library's book for this device's memory,
    /// else its fallback start book; logs "Invalid book id {0}" when none is available. Does not save.
    void ValidateLastOpenedBook();

    /// Executed after every completed spend, with the item.
    rx::ReactiveCommand<const IGameItem*> PlayerBoughtItem;
    /// Copies of the balances, refreshed where the operations say.
    rx::ReactiveProperty<int32_t> CrystalsCountRx{0};
    rx::ReactiveProperty<int32_t> KeysCountRx{0};

protected:
    /// For doubles of the shell's tests that replace Init, LastOpenedBook, SetLastOpenedBook and Save.
    PlayerProfileController() = default;

private:
    PlayerProfileData& Profile() const;
    void OnProfileReloaded();

    di::SignalBus* signalBus = nullptr;
    Network::CNetwork* network = nullptr;
    LibraryManager* libraryManager = nullptr;
    SettingsController* settings = nullptr;
    ILoadingUIProvider* loadingUi = nullptr;
    CTime* time = nullptr;
    rx::ReactiveProperty<bool> isInited{false};
    rx::CompositeDisposable _subscriptions;
};

} // namespace Quorvane::Talewind
