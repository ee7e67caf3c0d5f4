/*
 * Collects what the finish screen needs and hands it to the game in one call. The loaded settings
 * fix the sympathies and the number of goals; the goal ports are then registered from that number.
 * When the flow arrives, the handler reads the port values and builds fresh lists, so goals
 * reflect the story's state at that moment.
 */
#include "flownodes/ChapterFinishFlowNode.h"

#include "flow/NodeSettings.h"
#include "flownodes/FlowValues.h"
#include "foundation/utilities/JsonIO.h"

#include <fmt/format.h>

#include <algorithm>

namespace Talewind::NodeEditor::FlowNodes {

using Game::GameController;

void from_json(const nlohmann::json& j, ChapterFinishFlowNode::SympathyItem& entry) {
    // Resets a reused entry first, so no old sympathy or book survives and `isSet` starts as true
    // again.
    entry = {};
    auto item = j.is_object() ? j.find("item") : j.end();
    // The object test comes first, so `item` is dereferenced only when it was looked up in an
    // object and found.
    if (!j.is_object() || item == j.end() || item->is_null()) {
        entry.isSet = false;
        return;
    }
    Nimbrel::Utilities::JsonIO::Read(*item, entry.item);
    if (auto book = j.find("BookItem"); book != j.end() && !book->is_null()) {
        Nimbrel::Utilities::JsonIO::Read(*book, entry.BookItem);
    }
}

BookBlocks::BookBlockItem ChapterFinishFlowNode::Purpose::BlockItem() const {
    return BookBlocks::BookBlockItem::Of(TextOf(blockId));
}

bool ChapterFinishFlowNode::Purpose::IsPass() const { return flow::ValueOf(isPass, false); }

void ChapterFinishFlowNode::SetPortCount(int32_t value) {
    portCount = std::max(0, value);
    GatherPorts();
}

BookBlocks::BookBlockItem ChapterFinishFlowNode::BlockItem() const { return BookBlocks::BookBlockItem::Of(TextOf(blockId)); }

void ChapterFinishFlowNode::ReadSettings(const flow::NodeSettings& settings) {
    settings.Read("sympathies", sympathies);
    settings.Read("portCount", portCount);
    portCount = std::max(0, portCount);
}

void ChapterFinishFlowNode::RegisterPorts() {
    BindBookParameters();
    AddFlowInput("In", [this](flow::Flow flow) {
        ActAtOnce(output, flow, [this](GameController& game) {
            game.ChapterFinish(BookItem(), ChapterIndex(), BlockItem(), SetSympathies(), Goals());
        });
    });
    blockId = AddValueInput<flow::Text>("Block Id", flow::Text(std::string()));
    // Ports can be registered again; without clearing, the old goals would stay in front with
    // pointers from the earlier registration. A count of 2 gives "1 Is Pass", "1 Id", "2 Is Pass",
    // "2 Id".
    purposes.clear();
    for (int32_t n = 1; n <= portCount; ++n) {
        Purpose purpose;
        purpose.isPass = AddValueInput<bool>(fmt::format("{0} Is Pass", n), false);
        purpose.blockId = AddValueInput<flow::Text>(fmt::format("{0} Id", n), flow::Text(std::string()));
        purposes.push_back(purpose);
    }
    output = AddFlowOutput("Out");
}

// Changes nothing despite its name: it copies the set entries in order. Three entries with the
// second unset give two items.
std::vector<Game::Sympathies::Sympathy::Item> ChapterFinishFlowNode::SetSympathies() const {
    std::vector<Game::Sympathies::Sympathy::Item> items;
    for (const auto& entry : sympathies) {
        if (entry.isSet) items.push_back(entry.item);
    }
    return items;
}

// Keeps goals without a block id too, so the goal at index 0 belongs to the ports numbered 1.
std::vector<GameController::ChapterPurpose> ChapterFinishFlowNode::Goals() const {
    std::vector<GameController::ChapterPurpose> goals;
    goals.reserve(purposes.size());
    for (const Purpose& purpose : purposes) goals.push_back({purpose.IsPass(), purpose.BlockItem()});
    return goals;
}

} // namespace Talewind::NodeEditor::FlowNodes
