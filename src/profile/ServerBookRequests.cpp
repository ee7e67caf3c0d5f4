// The player's books, node-book and ink-book saves, lobby state, chapter changes and finished chapters.
#include "profile/ServerControllerDetail.h"
#include "profile/ServerFormText.h"

namespace Talewind {

using namespace ServerControllerDetail;

namespace {

using Language = Localization::Language;

/// "data", "version" and "client_updated_at" of a save, after what comes before them.
ServerController::Form SaveForm(ServerController::Form form, std::string data, const Version& version,
                                const base::DateTime& modified) {
    // Appends to whatever the caller passed in. Starting from {{"chapter", "3"}}, the fields go
    // out as chapter, data, version, client_updated_at; starting from {}, the last three alone.
    form.emplace_back("data", std::move(data));
    form.emplace_back("version", ServerFormText::VersionText(version));
    form.emplace_back("client_updated_at", ServerFormText::Date(modified));
    return form;
}

/// A system-language name ("Russian"); English for any other text.
Language LanguageOf(const std::string& name) {
    const auto* member = Nimbrel::Utilities::EnumTableOf<Language>().FindName(name);
    // FindName gives null for a name outside the table, which is why the result is tested before
    // `value` is read.
    return member ? member->value : Language::English;
}

// Keeps the books in the order the server lists them and wraps raw ids in BookItem, so callers can
// pass an entry's book straight to Book or LobbyBook.
ServerController::AvailableBooksInfo BooksOf(const ServerController::BooksResponse& reply) {
    ServerController::AvailableBooksInfo info;
    info.lastOpenBook = ServerController::BookItem::Of(reply.last_open_book_id);
    for (const auto& book : reply.books) {
        // The braces fill the entry by position; a change to the order of its fields must be
        // repeated here.
        info.books.push_back({ServerController::BookItem::Of(book.id), book.current_chapter, book.is_coming_soon,
                              book.available_chaptes, book.readtime, book.rating});
    }
    return info;
}

ServerController::LobbyBookInfo LobbyOf(const ServerController::LobbyBookResponse& reply) {
    // The final {} is the empty chapter list that the loop fills.
    ServerController::LobbyBookInfo info{reply.current_chapter, reply.readtime, reply.show_reward, reply.reward, {}};
    for (const auto& chapter : reply.available_chaptes) {
        // Entries are not merged. A language name outside the table becomes English, so it can
        // stand beside a genuine English entry, and code that looks up a language may meet two.
        info.availableChapters.push_back({LanguageOf(chapter.lang), chapter.max_chapter});
    }
    return info;
}

// Reads an ink book's record: an empty `data` is no record (none, not a new one).
BodyCallback ReadInkBook(std::string url, ServerController::Completion<std::shared_ptr<ServerController::BookProfileData>> onComplete,
                         Failure onError) {
    // Copies `url` and `onError` into the lambda, because the originals are moved into ReadThen at
    // the end. The lambda has to be built before those moves.
    auto onReply = [url, onComplete = std::move(onComplete), onError](const ServerController::InkBookResponse& reply) {
        // Runs for each reply that reads, even when `data` is empty and no record follows.
        CheckVersion(reply.version);
        // Stays null when the server has no save. That is a success, so `onComplete` receives the
        // null pointer and must test it before use.
        std::shared_ptr<ServerController::BookProfileData> record;
        if (!reply.data.empty()) {
            record = std::make_shared<ServerController::BookProfileData>();
            // A record that does not parse goes to `onError` and returns, so `onComplete` is not
            // also called with a half-filled object.
            if (!ServerController::BookProfileData::TryFromJson(reply.data, *record)) {
                Fail(onError, ServerRequestError(url, "Can't parse ink book " + reply.data));
                return;
            }
        }
        if (onComplete) onComplete(std::move(record));
    };
    return ReadThen<ServerController::InkBookResponse>(std::move(url), std::move(onError), std::move(onReply));
}

// Packs the balance, purchases and accruals into one JSON text, which InkBookSave sends as a
// single form field. Empty lists are fine: the balance is written regardless.
std::string PaidDataOf(int32_t crystals, const std::vector<ServerController::PaidItem>& paidItems,
                       const std::vector<ServerController::AccrualItem>& accrualItems) {
    ServerController::InkBookSavePaidDataRequest paid;
    paid.crystals = crystals;
    for (const auto& item : paidItems) {
        // Dates become text through the same helper as "client_updated_at", so the server sees one
        // date format throughout the form.
        paid.paid_items.push_back({item.id, item.crystalPrice, ServerFormText::Date(item.datetime), item.data});
    }
    for (const auto& item : accrualItems) {
        paid.accruals.push_back({item.crystal, ServerFormText::Date(item.datetime), item.data});
    }
    return Nimbrel::Utilities::Utils::SerializeToJson(paid);
}

} // namespace

void ServerController::Books(const std::string& token, Completion<const AvailableBooksInfo&> onComplete,
                             Failure onError) {
    std::string url = UrlOf("user/books");
    // BooksOf is passed as the converter: it runs on the parsed reply, and `onComplete` sees its
    // result.
    StartGet(url, token, Read<BooksResponse>(url, std::move(onComplete), onError, BooksOf), onError);
}

// The counterpart of BookSave on the same path: GET loads the save and POST stores it.
void ServerController::Book(const std::string& token, const BookItem& book,
                            Completion<const Game::SaveBook&> onComplete, Failure onError) {
    std::string url = UrlOf("user/game/books/" + Segment(book.id));
    StartGet(url, token, ReadEmbedded<Game::SaveBook>(url, std::move(onComplete), onError, "Can't parse book "),
             onError);
}

// The save is serialised while the arguments are built, before the request starts. The caller may
// therefore change or destroy `save` as soon as this returns.
void ServerController::BookSave(const std::string& token, const BookItem& book, const Game::SaveBook& save,
                                const Version& version, const base::DateTime& modified, Done onComplete,
                                Failure onError) {
    StartPost(UrlOf("user/game/books/" + Segment(book.id)), token,
              SaveForm({}, Nimbrel::Utilities::Utils::SerializeToJson(save), version, modified),
              IgnoreBody(std::move(onComplete)), std::move(onError));
}

// Sends the same three fields as BookSave, but to a path that names the action as well as the
// book: action 5 and book 12 give "user/actions/5/consume/books/12". Swapping the two ids would
// still form a valid path, so their order matters.
void ServerController::ConsumeBookSave(const std::string& token, const PackActionItem& action, const BookItem& book,
                                       const Game::SaveBook& save, const Version& version,
                                       const base::DateTime& modified, Done onComplete, Failure onError) {
    StartPost(UrlOf("user/actions/" + Segment(action.id) + "/consume/books/" + Segment(book.id)), token,
              SaveForm({}, Nimbrel::Utilities::Utils::SerializeToJson(save), version, modified),
              IgnoreBody(std::move(onComplete)), std::move(onError));
}

// Reads the lobby's summary of one book (chapter, read time, reward, chapters per language); the
// save itself comes from Book.
void ServerController::LobbyBook(const std::string& token, const BookItem& book,
                                 Completion<const LobbyBookInfo&> onComplete, Failure onError) {
    std::string url = UrlOf("user/lobby/books/" + Segment(book.id));
    StartGet(url, token, Read<LobbyBookResponse>(url, std::move(onComplete), onError, LobbyOf), onError);
}

// The new chapter and the complete save travel in one request, so there is no moment when the
// server has received one without the other.
void ServerController::BookSetChapter(const std::string& token, const BookItem& book, int32_t chapter,
                                      const Game::SaveBook& save, const Version& version,
                                      const base::DateTime& modified, Done onComplete, Failure onError) {
    StartPost(UrlOf("user/lobby/books/" + Segment(book.id) + "/set_current_chapter"), token,
              SaveForm({{"chapter", ServerFormText::Number(chapter)}}, Nimbrel::Utilities::Utils::SerializeToJson(save),
                       version, modified),
              IgnoreBody(std::move(onComplete)), std::move(onError));
}

// Reports a finished chapter without a save. The number given to `onComplete` is the server's
// current chapter from the reply, which need not equal the `chapter` sent.
void ServerController::BookChapterFinish(const std::string& token, const BookItem& book, int32_t chapter,
                                         float readTime, bool adShown, Completion<int32_t> onComplete,
                                         Failure onError) {
    Form form = {{"readtime", ServerFormText::Number(readTime)},
                 {"ad_shown", ServerFormText::Flag(adShown)},
                 {"chapter", ServerFormText::Number(chapter)}};
    std::string url = UrlOf("user/books/" + Segment(book.id) + "/chapter_finish");
    auto convert = [](const ChapterFinishResponse& reply) { return reply.current_chapter; };
    StartPost(url, token, std::move(form), Read<ChapterFinishResponse>(url, std::move(onComplete), onError, convert),
              onError);
}

void ServerController::InkBook(const std::string& token, const BookItem& book,
                               Completion<std::shared_ptr<BookProfileData>> onComplete, Failure onError) {
    std::string url = UrlOf("user/game/inkBooks/" + Segment(book.id));
    // Needs its own reader because a book without a save must arrive as null, not as an empty
    // record.
    StartGet(url, token, ReadInkBook(url, std::move(onComplete), onError), onError);
}

// Takes a bare number instead of a BookItem, hence Number and not Segment in the path.
void ServerController::InkBookSave(const std::string& token, int32_t bookId, const BookProfileData& record,
                                   const Version& version, const base::DateTime& modified, int32_t crystals,
                                   const std::vector<PaidItem>& paidItems, const std::vector<AccrualItem>& accrualItems,
                                   Done onComplete, Failure onError) {
    Form form = SaveForm({}, record.ToJson(), version, modified);
    // Added last, after the three save fields. Purchases and accruals go with the save they belong
    // to, so one failure affects both and the caller can repeat them together.
    form.emplace_back("paid_data", PaidDataOf(crystals, paidItems, accrualItems));
    StartPost(UrlOf("user/game/inkBooks/" + ServerFormText::Number(bookId)), token, std::move(form),
              IgnoreBody(std::move(onComplete)), std::move(onError));
}

// Carries no "paid_data", unlike InkBookSave. The path spells "inkbooks" in lower case, while
// InkBook and InkBookSave use "inkBooks"; URL paths are case-sensitive in general, so keep each
// literal as it is.
void ServerController::ConsumeInkBookSave(const std::string& token, const PackActionItem& action, const BookItem& book,
                                          const BookProfileData& record, const Version& version,
                                          const base::DateTime& modified, Done onComplete, Failure onError) {
    StartPost(UrlOf("user/actions/" + Segment(action.id) + "/consume/inkbooks/" + Segment(book.id)), token,
              SaveForm({}, record.ToJson(), version, modified), IgnoreBody(std::move(onComplete)), std::move(onError));
}

// The ink-book form of BookSetChapter: the same field order with "chapter" first, but the record
// writes its own JSON through ToJson.
void ServerController::InkBookSetChapter(const std::string& token, const BookItem& book, int32_t chapter,
                                         const BookProfileData& record, const Version& version,
                                         const base::DateTime& modified, Done onComplete, Failure onError) {
    StartPost(UrlOf("user/lobby/inkbooks/" + Segment(book.id) + "/set_current_chapter"), token,
              SaveForm({{"chapter", ServerFormText::Number(chapter)}}, record.ToJson(), version, modified),
              IgnoreBody(std::move(onComplete)), std::move(onError));
}

} // namespace Talewind
