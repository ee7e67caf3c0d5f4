/*
 * Registers the value outputs of two getters for stored book state; both work out their result
 * when the port is read, not at registration.
 */
#include "flownodes/BookVariableNodes.h"

namespace Talewind::NodeEditor::FlowNodes {

void GetBookCurrentChapterIndexFlowNode::RegisterPorts() {
    bookId = AddValueInput<flow::Text>("Book Id", flow::Text(std::string()));
    AddValueOutput<int32_t>("Value", [this] { return StoredCurrentChapterIndex(Game::Books::Book::Item::Of(TextOf(bookId))); });
}

void GetCurrentBookItemIdFlowNode::RegisterPorts() {
    AddValueOutput<flow::Text>("Value", [this]() -> flow::Text {
        Game::GameController* game = FindGameOrFail();
        // Without a game the result is an empty id.
        return game ? game->Player()->Books().currentBookItem.id : std::string();
    });
}

} // namespace Talewind::NodeEditor::FlowNodes
