/*
 * Runs the wardrobe step and the release of characters. The wardrobe node hands the game three
 * callbacks and stays Running while the screen is open: one sends the flow to "Out", one writes
 * the chosen outfit and then finishes, one logs an error and finishes. Both endings meet in
 * FireFinish, which rests the node and calls "Finish". The release node acts at once, and both
 * read their lists with ReadEntries, where null entries are kept and later skipped.
 */
#include "flownodes/WardrobeNodes.h"

#include "engine/Debug.h"
#include "flow/NodeSettings.h"
#include "flownodes/FlowValues.h"
#include "flownodes/GraphExtension.h"
#include "foundation/utilities/JsonIO.h"

namespace Talewind::NodeEditor::FlowNodes {

namespace {

/// The stored entries of a list setting in order; a null entry stays a missing one.
template <class T>
void ReadEntries(const flow::NodeSettings& settings, const char* key, std::vector<std::optional<T>>& entries) {
    // An absent key leaves the entries as they were, while a key holding something other than an
    // array empties them.
    if (!settings.Has(key)) return;
    const Nimbrel::Utilities::Json& list = settings.json()[key];
    entries.clear();
    if (!list.is_array()) return;
    for (const auto& entry : list) {
        if (entry.is_null()) {
            // Keeping an empty slot preserves positions: a stored list of A, null, B gives three
            // entries, of which Offered returns A and B.
            entries.emplace_back();
            continue;
        }
        T value{};
        Nimbrel::Utilities::JsonIO::Read(entry, value);
        entries.emplace_back(std::move(value));
    }
}

} // namespace

std::vector<Game::Wardrobes::WardrobeDress::Item> WardrobeFlowNode::Offered() const {
    std::vector<Game::Wardrobes::WardrobeDress::Item> offered;
    for (const auto& entry : items) {
        if (entry) offered.push_back(entry->dressItem);
    }
    return offered;
}

void WardrobeFlowNode::ReadSettings(const flow::NodeSettings& settings) {
    settings.Read("characterItem", characterItem);
    ReadEntries(settings, "items", items);
}

void WardrobeFlowNode::RegisterPorts() {
    BindBookParameters();
    AddFlowInput("In", [this](flow::Flow flow) { OnIn(flow); });
    output = AddFlowOutput("Out");
    finishOutput = AddFlowOutput("Finish");
}

void WardrobeFlowNode::OnIn(flow::Flow flow) {
    Game::GameController* game = FindGameOrFail();
    if (!game) return;
    SetStatus(flow::Status::Running);
    // The outfit may be applied long after this call, so the callback holds a reference that
    // OnFinish asks again, not the raw pointer.
    engine::ObjectRef<Game::GameController> found(game);
    game->ShowWardrobe(
        BookItem(), ChapterIndex(), characterItem, Offered(), Guard([this, flow] {
            // The status is left at Running, since "Out" only starts the branch that runs beside
            // the open screen.
            if (CheckOutput(output)) output->Call(flow);
        }),
        Guard([this, flow, found](const Game::Characters::CharacterRace::Item& race,
                                  const std::vector<Game::Characters::CharacterDress::Item>& dresses) {
            OnFinish(flow, found, race, dresses);
        }),
        Guard([this, flow](const std::string& error) {
            // Finishing after an error lets the story go on with the outfit unchanged.
            engine::Debug::LogError(error);
            FireFinish(flow);
        }));
}

void WardrobeFlowNode::OnFinish(flow::Flow flow, engine::ObjectRef<Game::GameController> found,
                                const Game::Characters::CharacterRace::Item& race,
                                const std::vector<Game::Characters::CharacterDress::Item>& dresses) {
    Game::GameController* game = found.Get();
    if (!game || !game->Player()) {
        Fail(": Game not found");
        return;
    }
    // Written before "Finish" fires, so nodes behind it already find the new outfit. Book and
    // chapter are read from the blackboard now, not when the screen was opened.
    Game::IWardrobeController::WriteOutfit(WorkingBook(*game).Characters().Get(characterItem), ChapterIndex(), race,
                                           dresses);
    FireFinish(flow);
}

void WardrobeFlowNode::FireFinish(flow::Flow flow) {
    // By this point an applied outfit is already in the working save; a missing port only stops
    // the flow.
    if (!finishOutput) {
        Fail(" don't have finishOutput");
        return;
    }
    // Resting is set first so that a branch leading back here can set Running again without losing
    // it.
    SetStatus(flow::Status::Resting);
    finishOutput->Call(flow);
}

Game::Books::Book::Item ReleaseCharactersFlowNode::BookItem() const {
    return Game::Books::Book::Item::Of(bookId.Get().value_or(std::string()));
}

void ReleaseCharactersFlowNode::ReadSettings(const flow::NodeSettings& settings) {
    ReadEntries(settings, "characters", characters);
}

void ReleaseCharactersFlowNode::RegisterPorts() {
    Utilities::GraphExtension::ConnectBBParameter<flow::Text>(graph(), bookId, "BookId", std::nullopt);
    AddFlowInput("In", [this](flow::Flow flow) {
        // The lambda reads the output member when a flow arrives, so registering the input before
        // the output is assigned does no harm.
        ActAtOnce(output, flow, [this](Game::GameController& game) {
            for (const auto& character : characters) {
                if (character) game.ReleaseCharacter(character->item);
            }
        });
    });
    output = AddFlowOutput("Out");
}

} // namespace Talewind::NodeEditor::FlowNodes
