/*
 * Registers the book endpoints and answers them from the profile's saves, the book_states rows and
 * the configured book content. Each handler does its work inside a withSession callback, which
 * supplies the profile that every query and write is keyed by. The book and inkBook variants share
 * readSave, consumeSave and setChapter, and differ only in the SaveKind they pass. Writing
 * handlers read their form fields before the first write, so a malformed field throws while
 * nothing has been stored. Refusals leave as ApiError exceptions, not as return values.
 */
#include "servers/BookRoutes.h"

#include <algorithm>

#include "servers/FormFields.h"
#include "servers/Ledger.h"

namespace servers {
namespace {

// Answers with an empty JSON object, so successful writes still return JSON.
Reply empty() { return Reply::ofJson(nlohmann::json::object()); }

// The "data", "version" and "client_updated_at" fields of every save request.
StoredSave saveFields(const FormFields& form) {
    // The parsed form of data only serves this check. The save keeps the text as it was sent, and
    // readSave later returns that text as its data member. An array or a bare number is refused
    // even though it is valid JSON.
    if (!form.json("data").is_object()) {
        throw badRequest("Form field data is not a JSON object");
    }
    return {form.text("data"), form.text("version"), form.date("client_updated_at")};
}

// Chapter 0 is accepted; only negative numbers are refused. There is no upper limit here, so a
// caller that needs one applies it itself, as bookChapterFinish does.
int chapterField(const FormFields& form) {
    int chapter = form.integer("chapter");
    if (chapter < 0) {
        throw badRequest("Form field chapter is negative");
    }
    return chapter;
}

} // namespace

// The handlers are bound to this object's address, so it must stay in place for as long as the
// host can call them. base has to end with a slash, because the paths are joined by plain
// concatenation.
BookRoutes::BookRoutes(HttpHost& host, GameStore& store, const std::string& base) : _store(store) {
    const std::string user = base + "user/";
    // Captures one path segment, with no slash in it. Handlers read the captures by position: the
    // book is matches[1] on most routes, but matches[2] on the consume routes, where the action
    // comes first. A capturing group added to base or ahead of these would shift the numbers.
    const std::string id = "([^/]+)";
    host.get(user + "books", "Books", bindMethod(this, &BookRoutes::books));
    host.get(user + "game/books/" + id, "Book", bindMethod(this, &BookRoutes::book));
    host.post(user + "game/books/" + id, "BookSave", bindMethod(this, &BookRoutes::bookSave));
    host.post(user + "actions/" + id + "/consume/books/" + id, "ConsumeBookSave",
              bindMethod(this, &BookRoutes::consumeBookSave));
    host.get(user + "lobby/books/" + id, "LobbyBook", bindMethod(this, &BookRoutes::lobbyBook));
    host.post(user + "lobby/books/" + id + "/set_current_chapter", "BookSetChapter",
              bindMethod(this, &BookRoutes::bookSetChapter));
    host.post(user + "books/" + id + "/chapter_finish", "BookChapterFinish",
              bindMethod(this, &BookRoutes::bookChapterFinish));
    host.get(user + "game/inkBooks/" + id, "InkBook", bindMethod(this, &BookRoutes::inkBook));
    host.post(user + "game/inkBooks/" + id, "InkBookSave", bindMethod(this, &BookRoutes::inkBookSave));
    host.post(user + "actions/" + id + "/consume/inkbooks/" + id, "ConsumeInkBookSave",
              bindMethod(this, &BookRoutes::consumeInkBookSave));
    host.post(user + "lobby/inkbooks/" + id + "/set_current_chapter", "InkBookSetChapter",
              bindMethod(this, &BookRoutes::inkBookSetChapter));
}

Reply BookRoutes::books(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        nlohmann::json books = nlohmann::json::array();
        // The list follows the configured content, not the profile's rows. A book the profile has
        // never opened is therefore still listed, with chapter 0 and reading time 0, and a state
        // row for a book no longer in the content is left out.
        for (const BookContent& book : _store.content().books) {
            Statement state(_store.db(),
                            "SELECT current_chapter, readtime FROM book_states WHERE profile = ? AND book = ?");
            // step() is true only when a row exists. The columns may be read only in that case,
            // hence the started checks below.
            bool started = state.bindAll(session.profile, book.id).step();
            books.push_back({{"id", book.id},
                             {"is_coming_soon", book.comingSoon},
                             {"current_chapter", started ? state.integer(0) : 0},
                             {"available_chaptes", book.chapters},
                             {"readtime", started ? state.real(1) : 0.0},
                             {"rating", book.rating}});
        }
        Statement last(_store.db(), "SELECT last_open_book FROM profiles WHERE id = ?");
        last.bindAll(session.profile).step();
        // A profile whose last_open_book is NULL gets an empty string, because Statement::text
        // maps NULL to that.
        return Reply::ofJson({{"books", books}, {"last_open_book_id", last.text(0)}});
    });
}

// Serves both read routes. A missing save is a 404, not an empty save, so the client can tell the
// two apart.
Reply BookRoutes::readSave(const httplib::Request& request, SaveKind kind) {
    return _store.withSession(request, [&](const Session& session) {
        std::optional<StoredSave> save = _store.findSave(session.profile, kind, request.matches[1].str());
        if (!save) {
            throw notFound("No save of book " + request.matches[1].str());
        }
        return Reply::ofJson({{"data", save->data}, {"version", save->version}});
    });
}

Reply BookRoutes::book(const httplib::Request& request) { return readSave(request, SaveKind::Book); }

Reply BookRoutes::inkBook(const httplib::Request& request) { return readSave(request, SaveKind::InkBook); }

// A save older than the stored one is refused with 500: the client then stops offering it.
Reply BookRoutes::bookSave(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        StoredSave save = saveFields(FormFields(request));
        std::string bookId = request.matches[1].str();
        std::optional<StoredSave> stored = _store.findSave(session.profile, SaveKind::Book, bookId);
        // Only a strictly newer stored save wins. With 12:00:05 stored, a save stamped 12:00:04 is
        // refused, while one stamped 12:00:05 is written again, so repeating the same request
        // succeeds. The times compared are the ones the clients sent, not the server's clock.
        if (stored && *parseSortableText(stored->clientUpdatedAt) > *parseSortableText(save.clientUpdatedAt)) {
            throw ApiError(500, ServerStatus::StaleSave, "A newer save of book " + bookId + " is stored");
        }
        _store.storeSave(session.profile, SaveKind::Book, bookId, save);
        return empty();
    });
}

// Stores a save as part of consuming an action. The action is claimed first, so if claimAction
// throws, the save is not written. Unlike bookSave, this path does not compare timestamps and
// replaces a newer stored save.
Reply BookRoutes::consumeSave(const httplib::Request& request, SaveKind kind) {
    return _store.withSession(request, [&](const Session& session) {
        StoredSave save = saveFields(FormFields(request));
        std::string bookId = request.matches[2].str();
        _store.claimAction(session.profile, request.matches[1].str(), saveKindName(kind), bookId);
        _store.storeSave(session.profile, kind, bookId, save);
        return empty();
    });
}

Reply BookRoutes::consumeBookSave(const httplib::Request& request) { return consumeSave(request, SaveKind::Book); }

Reply BookRoutes::consumeInkBookSave(const httplib::Request& request) {
    return consumeSave(request, SaveKind::InkBook);
}

// Unlike the book list, this answers 404 when the profile has no state row for the book.
Reply BookRoutes::lobbyBook(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        std::string bookId = request.matches[1].str();
        Statement state(_store.db(), "SELECT current_chapter, readtime FROM book_states WHERE profile = ? AND book = ?");
        if (!state.bindAll(session.profile, bookId).step()) {
            throw notFound("No lobby state of book " + bookId);
        }
        const BookContent* book = _store.content().findBook(bookId);
        nlohmann::json chapters = nlohmann::json::array();
        // The conditional yields a temporary vector, a copy of the book's languages or an empty
        // one, and the loop keeps it alive until it ends. A book that has a state row but is no
        // longer in the content thus gives an empty list, no reward and show_reward false.
        for (const BookLanguage& language : book ? book->languages : std::vector<BookLanguage>{}) {
            chapters.push_back({{"lang", language.lang}, {"max_chapter", language.maxChapter}});
        }
        return Reply::ofJson({{"current_chapter", state.integer(0)},
                              {"readtime", state.real(1)},
                              {"show_reward", book && book->showReward},
                              {"reward", book ? book->reward : 0},
                              {"available_chaptes", chapters}});
    });
}

// Sets the chapter exactly as sent, so it can move backwards, which bookChapterFinish does not
// allow. The save is stored without a timestamp comparison.
Reply BookRoutes::setChapter(const httplib::Request& request, SaveKind kind) {
    return _store.withSession(request, [&](const Session& session) {
        FormFields form(request);
        int chapter = chapterField(form);
        StoredSave save = saveFields(form);
        std::string bookId = request.matches[1].str();
        _store.storeSave(session.profile, kind, bookId, save);
        _store.setCurrentChapter(session.profile, bookId, chapter);
        return empty();
    });
}

Reply BookRoutes::bookSetChapter(const httplib::Request& request) { return setChapter(request, SaveKind::Book); }

Reply BookRoutes::inkBookSetChapter(const httplib::Request& request) {
    return setChapter(request, SaveKind::InkBook);
}

// The next chapter becomes current (never moving back, never past the book's last chapter when it is known);
// the reading time adds up.
Reply BookRoutes::bookChapterFinish(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        FormFields form(request);
        double readtime = form.number("readtime");
        form.boolean("ad_shown");
        int chapter = chapterField(form);
        std::string bookId = request.matches[1].str();
        const BookContent* book = _store.content().findBook(bookId);
        int next = chapter + 1;
        // With 10 chapters, finishing chapter 9 gives 10, and finishing chapter 10 gives 11, which
        // is cut back to 10. An unknown book or a chapter count of 0 leaves the value uncut.
        if (book && book->chapters > 0) {
            next = std::min(next, book->chapters);
        }
        // The UPDATE below creates no row and the SELECT after it does not check step(), so the
        // book's state row must exist from here on.
        _store.touchBook(session.profile, bookId);
        // MAX keeps a replayed chapter from moving progress back: with 7 stored, finishing chapter
        // 3 proposes 4 and 7 stays. A negative reading time counts as 0, so the total cannot
        // shrink. Repeating a request adds its reading time again.
        Statement(_store.db(), "UPDATE book_states SET current_chapter = MAX(current_chapter, ?), "
                               "readtime = readtime + ? WHERE profile = ? AND book = ?")
            .bindAll(next, std::max(readtime, 0.0), session.profile, bookId)
            .run();
        Statement state(_store.db(), "SELECT current_chapter FROM book_states WHERE profile = ? AND book = ?");
        // The chapter is read back because MAX may have kept the stored value instead of next.
        state.bindAll(session.profile, bookId).step();
        return Reply::ofJson({{"current_chapter", state.integer(0)}});
    });
}

// Ink-book saves carry the crystals spent and granted while reading; the server keeps the balance.
Reply BookRoutes::inkBookSave(const httplib::Request& request) {
    return _store.withSession(request, [&](const Session& session) {
        std::string bookId = request.matches[1].str();
        // Checked before the form is read. The id is still stored under its original text, not
        // under the parsed number.
        if (!parseInteger(bookId)) {
            throw badRequest("Ink book id " + bookId + " is not a whole number");
        }
        FormFields form(request);
        StoredSave save = saveFields(form);
        nlohmann::json paid = form.json("paid_data");
        if (!paid.is_object()) {
            throw badRequest("Form field paid_data is not a JSON object");
        }
        // A missing paid_items or accruals member counts as an empty array. The two results are
        // added as they come, with no sign change here, so one net figure reaches the balance.
        std::int64_t change =
            Ledger::recordAll(_store.db(), session.profile, MovementKind::Spend,
                              paid.value("paid_items", nlohmann::json::array()), "crystal_price") +
            Ledger::recordAll(_store.db(), session.profile, MovementKind::Accrual,
                              paid.value("accruals", nlohmann::json::array()), "crystals");
        _store.addCrystals(session.profile, change);
        _store.storeSave(session.profile, SaveKind::InkBook, bookId, save);
        return empty();
    });
}

} // namespace servers
