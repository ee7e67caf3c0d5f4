#pragma once
// The scene shell's client of the game server: one scene component, one method per operation.
//
// Every operation but Login takes the bearer token first, then its own arguments, a completion callback
// and an error callback, and returns at once. Later, in the frame loop, exactly one of the two callbacks
// is called once: the completion with the decoded result, or the error with a `RequestError`. None is
// called when the component is disabled or destroyed first (its routines stop with it). Operations run
// independently; their callbacks come in the order their replies finish. An absent callback is skipped.
//
// Transport: the address is `config->serverUrl` + the operation's path (ids percent-encoded as one path
// segment each); "Authorization: Bearer <token>" on every request but the login; a POST carries its
// fields as multipart form-data in the order given (an empty form sends no body), a GET no body. A network
// error (no response at all) is sent again at once, at most three sends on the wire in all; an HTTP status
// of 400 or above is never sent again and reaches the error callback with the status in `Code` and the
// server's "talewind-status-code"/"talewind-status-text" in `Status`/`Text`. A reply that does not read as
// the operation's record gives `Code` 200, `Message` "Client Error", `Text` "Can't deserialize " + body.
#include "content/preferences/SaveQuests.h"
#include "content/preferences/Version.h"
#include "content/saves/SaveBook.h"
#include "engine/Component.h"
#include "ink/BookProfileData.h"
#include "ink/InkBookLauncherItems.h"
#include "profile/ServerControllerRecords.h"
#include "profile/ServerRequestError.h"
#include "profile/SocialItem.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Talewind::Configs {
class ConfigData;
}

namespace net {
class WebRequest;
}

namespace Talewind {

class ServerController : public engine::Component, public ServerControllerRecords {
public:
    using RequestError = ServerRequestError;
    using Headers = ServerHeaders;
    /// Form fields (name, text) in the order sent.
    using Form = ServerFields;
    using Failure = std::function<void(const RequestError&)>;
    using Done = std::function<void()>;
    template <class T>
    using Completion = std::function<void(T)>;
    /// The completion of the request routines: the response body.
    using BodyCallback = std::function<void(const std::string&)>;

    using PackActionItem = ::Talewind::PackActions::PackActionItem;
    using QuestItem = ::Talewind::Quests::Quest::Item;
    using QuestStatus = ::Talewind::Quests::Quest::Status;
    using BookProfileData = ::Quorvane::Talewind::BookProfileData;
    using PaidItem = ::Quorvane::Talewind::InkBookLauncherPaidItem;
    using AccrualItem = ::Quorvane::Talewind::InkBookLauncherAccrualItem;

    static constexpr std::string_view DateFormat = "yyy-MM-dd HH:mm:ss";
    /// Resends after a network error: a request goes on the wire at most this plus one times.
    static constexpr int RetriesCountOnNetworkError = 2;

    /// The content configuration; its `serverUrl` (ending with "/") is the base address. Set before the
    /// component wakes.
    std::shared_ptr<Configs::ConfigData> config;

    // ---- account, social, profile, wallet and ad ----
    /// Completes with the token; "profileID" is sent only when `profileId` is not empty.
    void Login(const std::string& accountId, const std::string& accountType, const std::string& deviceId,
               const std::string& profileId, Completion<const std::string&> onComplete, Failure onError);
    void CheckToken(const std::string& token, Done onComplete, Failure onError);
    void GetSocials(const std::string& token, Completion<const std::vector<SocialItemInfo>&> onComplete,
                    Failure onError);
    void AddSocial(const std::string& token, const SocialItem& social, Done onComplete, Failure onError);
    void DeleteSocial(const std::string& token, const std::string& bindingId, Done onComplete, Failure onError);
    void UserProfiles(const std::string& token, Completion<const std::vector<ProfileInfo>&> onComplete,
                      Failure onError);
    void ChooseProfile(const std::string& token, const std::string& profileId, Done onComplete, Failure onError);
    void Crystals(const std::string& token, Completion<int32_t> onComplete, Failure onError);
    void ConsumeAddCrystals(const std::string& token, const PackActionItem& action, Done onComplete, Failure onError);
    void Tickets(const std::string& token, Completion<int32_t> onComplete, Failure onError);
    void ConsumeAddTickets(const std::string& token, const PackActionItem& action, Done onComplete, Failure onError);
    void CheckShowAd(const std::string& token, Completion<bool> onComplete, Failure onError);
    void GetAd(const std::string& token, Completion<const AdInfo&> onComplete, Failure onError);
    void AdViewed(const std::string& token, Done onComplete, Failure onError);
    /// `extraData` is not sent.
    void SendUserReport(const std::string& token, const std::string& userName, const std::string& email,
                        const std::string& message, const std::string& extraData, Done onComplete, Failure onError);

    // ---- books and saves ----
    void Books(const std::string& token, Completion<const AvailableBooksInfo&> onComplete, Failure onError);
    /// 404: the server holds no save of the book yet.
    void Book(const std::string& token, const BookItem& book, Completion<const Game::SaveBook&> onComplete,
              Failure onError);
    /// A 500 is an error like any other status; the caller decides what it means for the save.
    void BookSave(const std::string& token, const BookItem& book, const Game::SaveBook& save, const Version& version,
                  const base::DateTime& modified, Done onComplete, Failure onError);
    void ConsumeBookSave(const std::string& token, const PackActionItem& action, const BookItem& book,
                         const Game::SaveBook& save, const Version& version, const base::DateTime& modified,
                         Done onComplete, Failure onError);
    void LobbyBook(const std::string& token, const BookItem& book, Completion<const LobbyBookInfo&> onComplete,
                   Failure onError);
    void BookSetChapter(const std::string& token, const BookItem& book, int32_t chapter, const Game::SaveBook& save,
                        const Version& version, const base::DateTime& modified, Done onComplete, Failure onError);
    /// Completes with the server's next current chapter.
    void BookChapterFinish(const std::string& token, const BookItem& book, int32_t chapter, float readTime,
                           bool adShown, Completion<int32_t> onComplete, Failure onError);
    /// Completes with the stored record, or none when the server's `data` is empty; 404: nothing stored.
    void InkBook(const std::string& token, const BookItem& book,
                 Completion<std::shared_ptr<BookProfileData>> onComplete, Failure onError);
    void InkBookSave(const std::string& token, int32_t bookId, const BookProfileData& record, const Version& version,
                     const base::DateTime& modified, int32_t crystals, const std::vector<PaidItem>& paidItems,
                     const std::vector<AccrualItem>& accrualItems, Done onComplete, Failure onError);
    void ConsumeInkBookSave(const std::string& token, const PackActionItem& action, const BookItem& book,
                            const BookProfileData& record, const Version& version, const base::DateTime& modified,
                            Done onComplete, Failure onError);
    void InkBookSetChapter(const std::string& token, const BookItem& book, int32_t chapter,
                           const BookProfileData& record, const Version& version, const base::DateTime& modified,
                           Done onComplete, Failure onError);

    // ---- shop, packs, quests and events ----
    void AvailableRealmarketPacks(const std::string& token,
                                  Completion<const std::vector<AvailableRealmarketPacksInfo>&> onComplete,
                                  Failure onError);
    void AvailableWardrobePacks(const std::string& token, const BookItem& book,
                                Completion<const std::vector<AvailableWardrobePackInfo>&> onComplete, Failure onError);
    void WardrobeBoughtPacks(const std::string& token, const BookItem& book,
                             Completion<const std::vector<PackItem>&> onComplete, Failure onError);
    void AvailableBookChapterPacks(const std::string& token, const BookItem& book, int32_t chapter,
                                   Completion<const std::vector<AvailableBookChapterPackInfo>&> onComplete,
                                   Failure onError);
    void BookChapterBoughtPacks(const std::string& token, const BookItem& book, int32_t chapter,
                                Completion<const std::vector<PackItem>&> onComplete, Failure onError);
    void ShopEvents(const std::string& token, Completion<const std::vector<ShopEventInfo>&> onComplete,
                    Failure onError);
    /// The reply's `actions` become the quests' `rewards`, its `questActions` their `actions`.
    void AvailableQuests(const std::string& token, Completion<const AvailableQuestsInfo&> onComplete,
                         Failure onError);
    void QuestComplete(const std::string& token, const QuestItem& quest, QuestStatus status,
                       Done onComplete, Failure onError);
    void Quests(const std::string& token, Completion<const SaveQuests&> onComplete, Failure onError);
    void QuestsSave(const std::string& token, const SaveQuests& quests, const Version& version, Done onComplete,
                    Failure onError);
    /// A refusal (a short balance, a pack already bought) is an error status.
    void BuyPack(const std::string& token, const PackItem& pack, Done onComplete, Failure onError);
    /// The pending pack actions, in the server's order.
    void PackActions(const std::string& token, Completion<const std::vector<PackActionItem>&> onComplete,
                     Failure onError);

    // ---- request routines (each started on this component by the operations) ----
    engine::Task<void> Get(std::string url, Headers headers, BodyCallback onComplete, Failure onError);
    engine::Task<void> Get(std::string url, BodyCallback onComplete, Failure onError);
    /// The form is neither sent nor recorded.
    engine::Task<void> Get(std::string url, Headers headers, Form form, BodyCallback onComplete, Failure onError);
    engine::Task<void> Post(std::string url, Headers headers, Form form, BodyCallback onComplete, Failure onError);
    engine::Task<void> Post(std::string url, Form form, BodyCallback onComplete, Failure onError);
    engine::Task<void> Post(std::string url, Headers headers, BodyCallback onComplete, Failure onError);
    engine::Task<void> Post(std::string url, BodyCallback onComplete, Failure onError);

    /// The bytes as UTF-8 text; "" when they are not valid UTF-8.
    static std::string Encoding(std::string_view bytes);

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }

private:
    /// Sends `request` (and again after network errors), then calls one of the callbacks.
    engine::Task<void> Run(std::unique_ptr<net::WebRequest> request, Headers headers, Form form,
                           BodyCallback onComplete, Failure onError);
    /// Starts a routine for `url` with the bearer header of `token`.
    void StartGet(std::string url, const std::string& token, BodyCallback onComplete, Failure onError);
    void StartPost(std::string url, const std::string& token, Form form, BodyCallback onComplete, Failure onError);
    /// After every successful request, before the completion; records nothing.
    static void Log(const Headers& headers, const Form& form, const net::WebRequest& request);
    std::string UrlOf(std::string_view path) const;
};

} // namespace Talewind
