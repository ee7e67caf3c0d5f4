#pragma once
// Game server: the book list, node-book and ink-book saves, lobby state, chapter finish and the two
// consume-with-save operations.
#include <string>

#include "servers/GameStore.h"
#include "servers/HttpHost.h"

namespace servers {

class FormFields;

class BookRoutes {
public:
    /// Registers the routes under `base` ("/api/v2/"); both references must outlive the host's serving.
    BookRoutes(HttpHost& host, GameStore& store, const std::string& base);

private:
    Reply books(const httplib::Request& request);
    Reply book(const httplib::Request& request);
    Reply bookSave(const httplib::Request& request);
    Reply consumeBookSave(const httplib::Request& request);
    Reply lobbyBook(const httplib::Request& request);
    Reply bookSetChapter(const httplib::Request& request);
    Reply bookChapterFinish(const httplib::Request& request);
    Reply inkBook(const httplib::Request& request);
    Reply inkBookSave(const httplib::Request& request);
    Reply consumeInkBookSave(const httplib::Request& request);
    Reply inkBookSetChapter(const httplib::Request& request);

    Reply readSave(const httplib::Request& request, SaveKind kind);
    Reply consumeSave(const httplib::Request& request, SaveKind kind);
    Reply setChapter(const httplib::Request& request, SaveKind kind);

    GameStore& _store;
};

} // namespace servers
