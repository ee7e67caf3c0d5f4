/*
 * Declares the response types of the editor id lists through one macro, because they differ only
 * in the names of the struct, its array and its element.
 */
#pragma once
// The answers of the game server's editor id lists: one array of elements {"id":"..."}.
#include "foundation/utilities/Record.h"

#include <string>
#include <vector>

// The element type is nested in its response, which keeps short names such as Book or Label out of
// the namespace. The first use below gives EditorBooksResponse with a vector named books, whose
// elements are EditorBooksResponse::Book.
#define TALEWIND_EDITOR_RESPONSE(Name, member, Element) \
    struct Name {                                       \
        struct Element {                                \
            std::string id;                             \
            NIMBREL_RECORD(Element, id)                 \
        };                                              \
        std::vector<Element> member;                    \
        NIMBREL_RECORD(Name, member)                    \
    };

namespace Talewind::Configs {

TALEWIND_EDITOR_RESPONSE(EditorBooksResponse, books, Book)
TALEWIND_EDITOR_RESPONSE(EditorPacksResponse, packs, Pack)
TALEWIND_EDITOR_RESPONSE(EditorPackActionsResponse, actions, PackAction)
TALEWIND_EDITOR_RESPONSE(EditorLabelsResponse, labels, Label)
TALEWIND_EDITOR_RESPONSE(EditorQuestsResponse, quests, Quest)
TALEWIND_EDITOR_RESPONSE(EditorQuestActionsResponse, questActions, QuestAction)
TALEWIND_EDITOR_RESPONSE(EditorShopEventsResponse, events, ShopEvent)

} // namespace Talewind::Configs

#undef TALEWIND_EDITOR_RESPONSE
