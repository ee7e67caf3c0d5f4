/*
 * Works on the player's profile held by the network's profile store: balances, book progress,
 * purchases and chapter rewards. The controller keeps no copy of the record; its Rx properties
 * mirror the balances for observers. Init must finish first, because Profile throws while there is
 * no record. Purchases and rewards change the record, add a currency movement and then save, while
 * the plain setters leave saving to the caller.
 */
#include "profile/PlayerProfileController.h"

#include "app/App.h"
#include "app/GlobalSignals.h"
#include "engine/Debug.h"
#include "foundation/ui/CTime.h"
#include "ink/library/LibBookHelper.h"
#include "ink/library/LibraryManager.h"
#include "menus/MAnalytics.h"
#include "menus/SettingsController.h"
#include "profile/CNetwork.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Quorvane::Talewind {

namespace {
constexpr const char* kChapterFinishAccrual = "chapterFinish";
} // namespace

PlayerProfileController::PlayerProfileController(di::SignalBus& signalBus, Network::CNetwork& network,
                                                 LibraryManager& libraryManager, SettingsController& settings,
                                                 ILoadingUIProvider& loadingUi, CTime& time)
    : signalBus(&signalBus), network(&network), libraryManager(&libraryManager), settings(&settings),
      loadingUi(&loadingUi), time(&time) {}

// Init's subscription captures this object, so it must end before the object does.
PlayerProfileController::~PlayerProfileController() { _subscriptions.Dispose(); }

std::shared_ptr<PlayerProfileData> PlayerProfileController::data() const {
    return network ? network->DynamicData().PlayerProfileData.Value() : nullptr;
}

// The reference does not keep the record alive: the local shared pointer ends with this call, so
// use the result briefly and fetch it again after any wait.
PlayerProfileData& PlayerProfileController::Profile() const {
    auto profile = data();
    if (!profile) throw std::logic_error("PlayerProfileController: used before the profile was loaded (await Init first)");
    return *profile;
}

engine::Task<void> PlayerProfileController::Init() {
    Network::MDynamicData& store = network->DynamicData();
    (void)co_await store.PlayerProfileData.First([](const Network::ProfilePtr& p) { return p != nullptr; }).ToTask();
    engine::Debug::Log("got PlayerProfileData");
    ValidateLastOpenedBook();
    KeysCountRx.SetValue(KeysCount());
    CrystalsCountRx.SetValue(CrystalsCount());
    App::Buffers::bookID.SetValue(LastOpenedBook());
    store.ProfileReloaded.Subscribe([this] { OnProfileReloaded(); }).AddTo(_subscriptions);
    // Set last, so whoever waits for it finds the balances and the book id already filled in.
    isInited.SetValue(true);
}

void PlayerProfileController::OnProfileReloaded() {
    // Runs before the signal, so listeners read a last opened book that has already been checked.
    ValidateLastOpenedBook();
    signalBus->Fire(ProfileReloadedSignal{});
    CrystalsCountRx.SetValue(CrystalsCount());
}

int32_t PlayerProfileController::CrystalsCount() const { return Profile().crystalsCount; }
int32_t PlayerProfileController::KeysCount() const { return Profile().keysCount; }

std::vector<std::string>& PlayerProfileController::MemoryItems() {
    PlayerProfileData& profile = Profile();
    if (!profile.memoryItems) profile.memoryItems.emplace();
    return *profile.memoryItems;
}

int32_t PlayerProfileController::LastOpenedBook() const { return Profile().lastOpenedBook; }
void PlayerProfileController::SetLastOpenedBook(int32_t bookId) { Profile().lastOpenedBook = bookId; }

void PlayerProfileController::Save() { network->DynamicData().Save(); }

std::shared_ptr<BookProfileData> PlayerProfileController::GetBookById(int32_t id) {
    auto profile = data();
    if (!profile) return nullptr;
    if (profile->books) {
        for (const auto& book : *profile->books) {
            if (book && book->bookID == id) return book;
        }
    }
    // An unknown id gets a fresh record at chapter 0 that joins the profile, so a mere lookup can
    // change it. Caller and profile share the record; later edits to it need only Save.
    auto book = std::make_shared<BookProfileData>();
    book->bookID = id;
    book->chapter = 0;
    book->isChapterStarted = false;
    SetBookProfile(book);
    return book;
}

void PlayerProfileController::SetBookProfile(BookProfileData& record) {
    auto profile = data();
    if (!profile) return;
    // The record handed back is normally the profile's own: keep sharing it rather than a copy.
    std::shared_ptr<BookProfileData> held;
    if (profile->books) {
        for (const auto& book : *profile->books) {
            if (book.get() == &record) held = book;
        }
    }
    // A record the profile does not hold is copied, since a plain reference gives no ownership to
    // share.
    SetBookProfile(held ? held : std::make_shared<BookProfileData>(record));
}

void PlayerProfileController::SetBookProfile(std::shared_ptr<BookProfileData> record) {
    auto profile = data();
    if (!profile || !record) return;
    if (!profile->books) profile->books.emplace();
    auto& books = *profile->books;
    // The first entry with the same id is removed and the new one goes to the end: storing book 5
    // into 3, 5, 7 leaves 3, 7, 5. The by-value parameter keeps a record alive through the erase
    // when it is the one already held.
    auto same = std::find_if(books.begin(), books.end(), [&](const auto& b) { return b && b->bookID == record->bookID; });
    if (same != books.end()) books.erase(same);
    books.push_back(std::move(record));
}

void PlayerProfileController::OnPlayerBoughtItem(const IGameItem& item, int32_t discount) {
    PlayerProfileData& profile = Profile();
    const int32_t price = item.CrystalsPrice() - discount;
    const int32_t keysPrice = item.KeysPrice();
    // Both currencies are checked before either is touched, so a refusal changes nothing and
    // reports nothing. With 50 crystals, a price of 30 and a discount of 10, the cost is 20 and 30
    // remain.
    if (profile.crystalsCount < price || profile.keysCount < keysPrice) return;
    if (price >= 1) {
        profile.crystalsCount -= price;
        // Listeners run while CrystalsCountRx still holds the old balance; the signal carries the
        // new one.
        signalBus->Fire(ChangeCrystalsCountSignal{profile.crystalsCount});
    }
    if (keysPrice > 0) {
        profile.keysCount -= keysPrice;
        signalBus->Fire(ChangeKeysCountSignal{profile.keysCount});
    }
    // An item costing 0 skips the deductions yet still gets here, so it is announced, recorded and
    // saved too.
    PlayerBoughtItem.Execute(&item);
    KeysCountRx.SetValue(profile.keysCount);
    CrystalsCountRx.SetValue(profile.crystalsCount);
    network->DynamicData().CurrencyMovements().AddPurchase(item, price, time->Time(), "");
    Save();
}

void PlayerProfileController::DoRewardOnFinishChapter() {
    PlayerProfileData& profile = Profile();
    const auto& statics = network->StaticData().General;
    // Without static data the reward is 0, and the steps below still run.
    const int32_t reward = statics ? statics->ChapterRewardCrystals : 0;
    int32_t balance = 0;
    // Tested before anything changes; for instance 2147483600 plus 100 exceeds the limit of
    // 2147483647.
    if (__builtin_add_overflow(profile.crystalsCount, reward, &balance)) {
        // The balance is kept in 32 bits and never wraps: the reward is refused, neither added nor recorded.
        engine::Debug::LogError("[PlayerProfileController] A chapter reward of " + std::to_string(reward) +
                                " crystals does not fit the balance of " + std::to_string(profile.crystalsCount));
        return;
    }
    network->DynamicData().CurrencyMovements().AddCrystalAccrual(reward, time->Time(), kChapterFinishAccrual);
    profile.crystalsCount = balance;
    CrystalsCountRx.SetValue(profile.crystalsCount);
    Save();
}

void PlayerProfileController::ShowShop() { signalBus->Fire(ShowShopSignal{}); }

void PlayerProfileController::SendAnalyticsEvent(Analytics::MAnalytics::EventType type,
                                                 const std::vector<std::pair<std::string, std::string>>& parameters) {
    signalBus->Fire(Analytics::MAnalytics::SendEventSignal{type, parameters});
}

bool PlayerProfileController::IsBookAvailable(int32_t id) const {
    const LibBook* book = libraryManager->GetBookByID(id);
    // Among the chapters only the first decides: it must exist, be out and be localized for the
    // current language.
    if (!book || book->isComingSoon || book->chapters.empty() || book->chapters.front().isComingSoon) return false;
    return LibBookHelper::IsLocalizedFor(&book->chapters.front(), static_cast<int32_t>(settings->LanguageSystemEnum()));
}

void PlayerProfileController::ValidateLastOpenedBook() {
    PlayerProfileData& profile = Profile();
    if (IsBookAvailable(profile.lastOpenedBook)) return;
    const LibCommonConfig& common = libraryManager->CommonConfig();
    // Replacements are tried in order: the book by memory, then the configured fallback. If
    // neither is available the old id stays and an error is logged. The new id is not saved here.
    if (const int32_t byMemory = common.GetBookByMemory(); IsBookAvailable(byMemory)) {
        profile.lastOpenedBook = byMemory;
    } else if (IsBookAvailable(common.fallbackStartBookID)) {
        profile.lastOpenedBook = common.fallbackStartBookID;
    } else {
        engine::Debug::LogException(std::runtime_error(fmt::format("Invalid book id {0}", profile.lastOpenedBook)));
    }
}

} // namespace Quorvane::Talewind
