// The player's books, node-book saves, lobby state, chapter changes and finished chapters.
#include "profile/ServerControllerDetail.h"
#include "profile/ServerFormText.h"

namespace Talewind {

using namespace ServerControllerDetail;

namespace {

using Language = Localization::Language;

/// "data", "version" and "client_updated_at" of a save, after what comes before them.
ServerController::Form SaveForm(ServerController::Form form, std::string data, const Version& version,
                                const base::DateTime& modified) {
    form.emplace_back("data", std::move(data));
    form.emplace_back("version", ServerFormText::VersionText(version));
    form.emplace_back("client_updated_at", ServerFormText::Date(modified));
    return form;
}

/// A system-language name ("Russian"); English for any other text.
Language LanguageOf(const std::string& name) {
    const auto* member = Nimbrel::Utilities::EnumTableOf<Language>().FindName(name);
    return member ? member->value : Language::English;
}

ServerController::AvailableBooksInfo BooksOf(const ServerController::BooksResponse& reply) {
    ServerController::AvailableBooksInfo info;
    info.lastOpenBook = ServerController::BookItem::Of(reply.last_open_book_id);
    for (const auto& book : reply.books) {
        info.books.push_back({ServerController::BookItem::Of(book.id), book.current_chapter, book.is_coming_soon,
                              book.available_chaptes, book.readtime, book.rating});
    }
    return info;
}

ServerController::LobbyBookInfo LobbyOf(const ServerController::LobbyBookResponse& reply) {
    ServerController::LobbyBookInfo info{reply.current_chapter, reply.readtime, reply.show_reward, reply.reward, {}};
    for (const auto& chapter : reply.available_chaptes) {
        info.availableChapters.push_back({LanguageOf(chapter.lang), chapter.max_chapter});
    }
    return info;
}

} // namespace

void ServerController::Books(const std::string& token, Completion<const AvailableBooksInfo&> onComplete,
                             Failure onError) {
    std::string url = UrlOf("user/books");
    StartGet(url, token, Read<BooksResponse>(url, std::move(onComplete), onError, BooksOf), onError);
}

void ServerController::Book(const std::string& token, const BookItem& book,
                            Completion<const Game::SaveBook&> onComplete, Failure onError) {
    std::string url = UrlOf("user/game/books/" + Segment(book.id));
    StartGet(url, token, ReadEmbedded<Game::SaveBook>(url, std::move(onComplete), onError, "Can't parse book "),
             onError);
}

void ServerController::BookSave(const std::string& token, const BookItem& book, const Game::SaveBook& save,
                                const Version& version, const base::DateTime& modified, Done onComplete,
                                Failure onError) {
    StartPost(UrlOf("user/game/books/" + Segment(book.id)), token,
              SaveForm({}, Nimbrel::Utilities::Utils::SerializeToJson(save), version, modified),
              IgnoreBody(std::move(onComplete)), std::move(onError));
}

void ServerController::ConsumeBookSave(const std::string& token, const PackActionItem& action, const BookItem& book,
                                       const Game::SaveBook& save, const Version& version,
                                       const base::DateTime& modified, Done onComplete, Failure onError) {
    StartPost(UrlOf("user/actions/" + Segment(action.id) + "/consume/books/" + Segment(book.id)), token,
              SaveForm({}, Nimbrel::Utilities::Utils::SerializeToJson(save), version, modified),
              IgnoreBody(std::move(onComplete)), std::move(onError));
}

void ServerController::LobbyBook(const std::string& token, const BookItem& book,
                                 Completion<const LobbyBookInfo&> onComplete, Failure onError) {
    std::string url = UrlOf("user/lobby/books/" + Segment(book.id));
    StartGet(url, token, Read<LobbyBookResponse>(url, std::move(onComplete), onError, LobbyOf), onError);
}

void ServerController::BookSetChapter(const std::string& token, const BookItem& book, int32_t chapter,
                                      const Game::SaveBook& save, const Version& version,
                                      const base::DateTime& modified, Done onComplete, Failure onError) {
    StartPost(UrlOf("user/lobby/books/" + Segment(book.id) + "/set_current_chapter"), token,
              SaveForm({{"chapter", ServerFormText::Number(chapter)}}, Nimbrel::Utilities::Utils::SerializeToJson(save),
                       version, modified),
              IgnoreBody(std::move(onComplete)), std::move(onError));
}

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

} // namespace Talewind
