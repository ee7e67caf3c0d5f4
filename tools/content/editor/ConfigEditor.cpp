/*
 * Refreshes the configuration's id lists from the server and tidies its assets. Each list update
 * goes through UpdateIds, which fetches with Get, decodes the answer and rewrites one list. The
 * Validate overloads copy keys one level down, from catalogue to book, book to chapters and
 * characters, and character to outfits. None calls the next, so a changed key reaches the outfits
 * only when they run in that order.
 */
#include "content/editor/ConfigEditor.h"

#include "content/editor/EditorResponses.h"
#include "content/editor/EditorSettings.h"
#include "engine/Debug.h"
#include "foundation/utilities/Json.h"
#include "foundation/utilities/Web.h"

#include <algorithm>
#include <stdexcept>

namespace Talewind::Configs {

namespace {

// An std::invalid_argument from the request is logged and turned into an empty body, which
// UpdateIds then treats like any other answer. Other exceptions pass through.
std::string Get(const std::string& url) {
    Nimbrel::Utilities::Utils::HeaderMap headers{{"Authorization", "Bearer " + Editor::EditorSettings::EditorToken()}};
    try {
        return Nimbrel::Utilities::Utils::SendGetRequest(url, headers, "application/json");
    } catch (const std::invalid_argument& e) {
        engine::Debug::LogError(std::string("[Editor] ") + e.what());
        return "";
    }
}

// The member pointer picks the array inside the response, so one body serves every list whose
// elements carry an id that Key::Of accepts.
template <class Response, class Element, class Key>
void UpdateIds(const ConfigData& config, const char* path, std::vector<Element> Response::*elements,
               std::vector<Key>& list) {
    // The parts are joined as they are, so serverUrl has to bring its own trailing slash.
    std::string url = config.serverUrl + path;
    std::string body = Get(url);
    Response response;
    if (!Nimbrel::Utilities::Utils::TryDeserializeFromJson(body, response)) {
        engine::Debug::LogError(url + " > Can't deserialize " + body);
        return;
    }
    // Cleared only after decoding has succeeded. A valid answer with no elements therefore empties
    // the list.
    list.clear();
    for (const auto& element : response.*elements) list.push_back(Key::Of(element.id));
}

// Removes entries whose key was met before: ids a, b, a become a, b, and the order of the rest is
// kept. The search is linear and needs only == on the key.
template <class T, class Id>
void KeepFirst(std::vector<T>& entries, Id id) {
    std::vector<decltype(id(entries.front()))> seen;
    std::erase_if(entries, [&](const T& entry) {
        auto key = id(entry);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) return true;
        seen.push_back(key);
        return false;
    });
}

} // namespace

void ConfigEditor::UpdateBookItems(ConfigData& config) {
    UpdateIds(config, "editor/books", &EditorBooksResponse::books, config.bookItems);
}
void ConfigEditor::UpdatePackItems(ConfigData& config) {
    UpdateIds(config, "editor/packs", &EditorPacksResponse::packs, config.packItems);
}
void ConfigEditor::UpdatePackActionItems(ConfigData& config) {
    UpdateIds(config, "editor/actions", &EditorPackActionsResponse::actions, config.packActionItems);
}
void ConfigEditor::UpdateLabelItems(ConfigData& config) {
    UpdateIds(config, "editor/labels", &EditorLabelsResponse::labels, config.labelItems);
}
void ConfigEditor::UpdateQuestItems(ConfigData& config) {
    UpdateIds(config, "editor/quests", &EditorQuestsResponse::quests, config.questItems);
}
void ConfigEditor::UpdateQuestActionItems(ConfigData& config) {
    UpdateIds(config, "editor/questActions", &EditorQuestActionsResponse::questActions, config.questActionItems);
}
void ConfigEditor::UpdateShopEventsItems(ConfigData& config) {
    UpdateIds(config, "editor/events", &EditorShopEventsResponse::events, config.shopEventItems);
}

// The requests run one after another. An answer that does not decode leaves its own list alone and
// does not stop the later ones.
void ConfigEditor::UpdateAllItems(ConfigData& config) {
    UpdateBookItems(config);
    UpdatePackItems(config);
    UpdatePackActionItems(config);
    UpdateLabelItems(config);
    UpdateQuestItems(config);
    UpdateQuestActionItems(config);
    UpdateShopEventsItems(config);
}

void ConfigEditor::Validate(ConfigData& config) {
    for (auto& entry : config.books) {
        // An entry may have no book assigned; its key then has nowhere to go.
        if (entry.book) entry.book->BookItem = entry.item;
    }
}

void ConfigEditor::Validate(BookData& book) {
    if (!book.variables.empty()) KeepFirst(book.variables, [](const BookData::BookVariable& v) { return v.id; });
    if (!book.characteristics.empty()) {
        // Here the entry's key decides, so a repeated characteristic is dropped even if its other
        // fields differ.
        KeepFirst(book.characteristics, [](const BookData::BookCharacteristic& c) { return c.item; });
    }
    for (auto& chapter : book.chapters) {
        if (chapter) chapter->BookItem = book.BookItem;
    }
    for (auto& character : book.characters) {
        if (!character.data) continue;
        character.data->BookItem = book.BookItem;
        // CharacterItem comes from the entry in the book, not from the data asset, which does not
        // know its own key until this is set.
        character.data->CharacterItem = character.item;
    }
}

void ConfigEditor::Validate(CharacterData& character) {
    for (auto& dress : character.wardrobeDresses) {
        // Races and dress parts each hold their own copy of both keys, so rerun this after either
        // key of the character changes.
        for (auto& race : dress.races) {
            race.BookItem = character.BookItem;
            race.CharacterItem = character.CharacterItem;
        }
        for (auto& part : dress.dresses) {
            part.BookItem = character.BookItem;
            part.CharacterItem = character.CharacterItem;
        }
    }
}

} // namespace Talewind::Configs
