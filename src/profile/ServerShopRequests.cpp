// Packs on offer and bought, shop events, quests and their progress, buying a pack, pending pack actions.
#include "profile/ServerControllerDetail.h"
#include "profile/ServerFormText.h"

namespace Talewind {

using namespace ServerControllerDetail;

namespace {

using SC = ServerController;
using QuestStatus = SC::QuestStatus;

// Shared by the two chapter pack requests: book id "7" and chapter 3 give
// "user/books/7/chapters/3/packs", and the request for bought packs appends "/bought". The id
// passes through Segment before it enters the path, as every id in these addresses does.
std::string BookPacksPath(const SC::BookItem& book, int32_t chapter) {
    return "user/books/" + Segment(book.id) + "/chapters/" + ServerFormText::Number(chapter) + "/packs";
}

/// The quest fields both lists share; the reply's `actions` are pack-action keys (the quest's rewards),
/// its `questActions` the quest's own actions.
template <class Info, class Quest>
Info QuestInfoOf(const Quest& quest) {
    // Starts default-made and gets only the common fields; what one list has on top, such as a
    // daily quest's end time, is left for the caller to set.
    Info info;
    info.questItem = SC::QuestItem::Of(quest.id);
    info.name = quest.name;
    // The match is exact: any other status text, an empty or unknown one included, reads as
    // Incomplete.
    info.status = quest.status == "Complete" ? QuestStatus::Complete : QuestStatus::Incomplete;
    info.actions = KeysOf<QuestActions::QuestActionItem>(quest.questActions);
    info.rewards = KeysOf<SC::PackActionItem>(quest.actions);
    return info;
}

// Keeps the ordinary and the daily quests as two lists, each in the reply's order. Both go through
// QuestInfoOf, so a change to the common fields reaches both.
SC::AvailableQuestsInfo QuestsOf(const SC::AvailableQuestsResponse& reply) {
    SC::AvailableQuestsInfo info;
    for (const auto& quest : reply.quests) {
        info.quests.push_back(QuestInfoOf<SC::AvailableQuestsInfo::QuestInfo>(quest));
    }
    for (const auto& quest : reply.dailyQuests) {
        auto daily = QuestInfoOf<SC::AvailableQuestsInfo::DailyQuestInfo>(quest);
        // Has to be set before the push below, which moves the quest away.
        daily.timeEnd = ServerFormText::ParseDate(quest.dateTimeEnd);
        info.dailyQuests.push_back(std::move(daily));
    }
    return info;
}

// Gives one entry per event with its packs nested inside, both in the reply's order. An event
// without packs stays in the list with no items.
std::vector<SC::ShopEventInfo> EventsOf(const SC::ShopEventsResponse& reply) {
    std::vector<SC::ShopEventInfo> events;
    for (const auto& event : reply.events) {
        // The empty braces are the item list, which the inner loop fills before the finished event
        // is moved into the result.
        SC::ShopEventInfo info{ShopEvents::ShopEvent::Item::Of(event.id), ServerFormText::ParseDate(event.datetime_end),
                               {}};
        for (const auto& pack : event.packs) {
            info.items.push_back({SC::PackItem::Of(pack.id), pack.crystals_price, pack.is_bought});
        }
        events.push_back(std::move(info));
    }
    return events;
}

std::vector<SC::AvailableRealmarketPacksInfo> RealmarketPacksOf(const SC::AvailableRealmarketPacksResponse& reply) {
    std::vector<SC::AvailableRealmarketPacksInfo> packs;
    for (const auto& pack : reply.packs) {
        // The braces fill the entry by position, not by name, so the order here must follow the
        // declaration of AvailableRealmarketPacksInfo. The same holds for the wardrobe and chapter
        // packs below.
        packs.push_back({SC::PackItem::Of(pack.id), KeysOf<SC::LabelItem>(pack.labels), pack.sale, pack.storeID, pack.reward});
    }
    return packs;
}

std::vector<SC::AvailableWardrobePackInfo> WardrobePacksOf(const SC::AvailableWardrobePacksResponse& reply) {
    std::vector<SC::AvailableWardrobePackInfo> packs;
    for (const auto& pack : reply.packs) {
        packs.push_back({SC::PackItem::Of(pack.id), KeysOf<SC::LabelItem>(pack.labels), pack.sale, pack.crystalsPrice});
    }
    return packs;
}

std::vector<SC::AvailableBookChapterPackInfo> ChapterPacksOf(const SC::AvailableBookChapterPacksResponse& reply) {
    std::vector<SC::AvailableBookChapterPackInfo> packs;
    for (const auto& pack : reply.packs) {
        packs.push_back({SC::PackItem::Of(pack.id), pack.sale, pack.crystals_price});
    }
    return packs;
}

// Converts both the wardrobe's and a chapter's bought packs, so the two reply types those requests
// read must stay usable as a BoughtPacksResponse.
std::vector<SC::PackItem> BoughtOf(const SC::BoughtPacksResponse& reply) { return KeysOf<SC::PackItem>(reply.packs); }

} // namespace

// Shows the pattern of the GET requests here: the address is built once, then given both to
// StartGet and to the Read step, which turns the reply into its response type and passes it
// through the converter to onComplete.
void ServerController::AvailableRealmarketPacks(const std::string& token,
                                                Completion<const std::vector<AvailableRealmarketPacksInfo>&> onComplete,
                                                Failure onError) {
    std::string url = UrlOf("user/realmarket/packs");
    // onError is copied, not moved, because Read and StartGet each need it; moving it into one
    // could leave the other an emptied callback. onComplete has a single taker and can be moved.
    StartGet(url, token,
             Read<AvailableRealmarketPacksResponse>(url, std::move(onComplete), onError, RealmarketPacksOf), onError);
}

void ServerController::AvailableWardrobePacks(const std::string& token, const BookItem& book,
                                              Completion<const std::vector<AvailableWardrobePackInfo>&> onComplete,
                                              Failure onError) {
    std::string url = UrlOf("user/books/" + Segment(book.id) + "/dressroom/packs");
    StartGet(url, token, Read<AvailableWardrobePacksResponse>(url, std::move(onComplete), onError, WardrobePacksOf),
             onError);
}

void ServerController::WardrobeBoughtPacks(const std::string& token, const BookItem& book,
                                           Completion<const std::vector<PackItem>&> onComplete, Failure onError) {
    // The address of the wardrobe's offered packs with "/bought" added; the path says "dressroom"
    // where the code says wardrobe.
    std::string url = UrlOf("user/books/" + Segment(book.id) + "/dressroom/packs/bought");
    StartGet(url, token, Read<WardrobeBoughtPacksResponse>(url, std::move(onComplete), onError, BoughtOf), onError);
}

void ServerController::AvailableBookChapterPacks(
    const std::string& token, const BookItem& book, int32_t chapter,
    Completion<const std::vector<AvailableBookChapterPackInfo>&> onComplete, Failure onError) {
    std::string url = UrlOf(BookPacksPath(book, chapter));
    StartGet(url, token, Read<AvailableBookChapterPacksResponse>(url, std::move(onComplete), onError, ChapterPacksOf),
             onError);
}

void ServerController::BookChapterBoughtPacks(const std::string& token, const BookItem& book, int32_t chapter,
                                              Completion<const std::vector<PackItem>&> onComplete, Failure onError) {
    std::string url = UrlOf(BookPacksPath(book, chapter) + "/bought");
    StartGet(url, token, Read<BookChapterBoughtPacksResponse>(url, std::move(onComplete), onError, BoughtOf), onError);
}

void ServerController::ShopEvents(const std::string& token, Completion<const std::vector<ShopEventInfo>&> onComplete,
                                  Failure onError) {
    std::string url = UrlOf("user/mainmenu/events");
    StartGet(url, token, Read<ShopEventsResponse>(url, std::move(onComplete), onError, EventsOf), onError);
}

void ServerController::AvailableQuests(const std::string& token, Completion<const AvailableQuestsInfo&> onComplete,
                                       Failure onError) {
    std::string url = UrlOf("user/mainmenu/quests");
    StartGet(url, token, Read<AvailableQuestsResponse>(url, std::move(onComplete), onError, QuestsOf), onError);
}

// Sends whichever status it is given, so it can also mark a quest Incomplete. The quest is named
// by the path alone and the form holds just the status.
void ServerController::QuestComplete(const std::string& token, const QuestItem& quest, QuestStatus status,
                                     Done onComplete, Failure onError) {
    // "Complete" must stay the same text that QuestInfoOf compares with, or a status sent here
    // would read back as Incomplete.
    std::string name = status == QuestStatus::Complete ? "Complete" : "Incomplete";
    StartPost(UrlOf("user/mainmenu/quests/" + Segment(quest.id)), token, {{"status", name}},
              IgnoreBody(std::move(onComplete)), std::move(onError));
}

void ServerController::Quests(const std::string& token, Completion<const SaveQuests&> onComplete, Failure onError) {
    // The quest progress reads like a book's embedded save, failure text included.
    std::string url = UrlOf("user/quests");
    // No converter is needed: the record that is read is itself what onComplete receives.
    StartGet(url, token, ReadEmbedded<SaveQuests>(url, std::move(onComplete), onError, "Can't parse book "), onError);
}

// Posts to the address that Quests reads with a GET. The progress becomes JSON text during this
// call, so the caller may change or drop its object before the request ends.
void ServerController::QuestsSave(const std::string& token, const SaveQuests& quests, const Version& version,
                                  Done onComplete, Failure onError) {
    StartPost(UrlOf("user/quests"), token,
              {{"data", Nimbrel::Utilities::Utils::SerializeToJson(quests)},
               {"version", ServerFormText::VersionText(version)}},
              IgnoreBody(std::move(onComplete)), std::move(onError));
}

// The form is empty because the path names the pack. Success brings no data to onComplete, so a
// caller that wants the new state must ask for it with another request.
void ServerController::BuyPack(const std::string& token, const PackItem& pack, Done onComplete, Failure onError) {
    StartPost(UrlOf("user/packs/" + Segment(pack.id)), token, {}, IgnoreBody(std::move(onComplete)),
              std::move(onError));
}

void ServerController::PackActions(const std::string& token, Completion<const std::vector<PackActionItem>&> onComplete,
                                   Failure onError) {
    std::string url = UrlOf("user/actions");
    // Captures nothing, so it can be kept until the reply arrives, after this method has returned.
    auto convert = [](const PackActionsResponse& reply) { return KeysOf<PackActionItem>(reply.actions); };
    StartGet(url, token, Read<PackActionsResponse>(url, std::move(onComplete), onError, convert), onError);
}

} // namespace Talewind
