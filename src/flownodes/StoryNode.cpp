/*
 * Gives story nodes their common route to the game, to their text inputs and to the working save.
 * A node finds the game anew on each call, reads its ports as plain strings, and builds book,
 * chapter and block keys from its blackboard parameters and inputs. Failures meet in Fail, which
 * logs under the node's title and sets the Error status, so callers only have to return. The
 * editor's block-text lookup is the one piece of state shared by all nodes.
 */
#include "flownodes/StoryNode.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "flow/NodeSettings.h"
#include "flownodes/FlowValues.h"
#include "flownodes/GraphExtension.h"

#include <algorithm>

#include <fmt/format.h>

namespace Talewind::NodeEditor::FlowNodes {

namespace {

// A function-local static is built on first use, so setting the lookup from another static
// initializer does not depend on initialization order.
StoryNode::BlockTextLookup& Lookup() {
    static StoryNode::BlockTextLookup lookup;
    return lookup;
}

} // namespace

void StoryNode::SetBlockTextLookup(BlockTextLookup lookup) { Lookup() = std::move(lookup); }

const StoryNode::BlockTextLookup& StoryNode::GetBlockTextLookup() { return Lookup(); }

std::string StoryNode::EditorBlockText(const Game::Books::Book::Item& bookItem, int32_t chapterIndex,
                                       const BookBlocks::BookBlockItem& blockItem) {
    const BlockTextLookup& lookup = Lookup();
    // Calling an empty std::function throws, so an unset lookup has to be answered here.
    if (!lookup) return {};
    return lookup(bookItem, chapterIndex, blockItem, Localization::Language::Russian);
}

Game::GameController* StoryNode::FindGame() {
    auto* game = engine::FindObjectOfType<Game::GameController>();
    // A controller without a player counts as no game, which lets callers use Player() without a
    // test of their own.
    if (!game || !game->Player()) return nullptr;
    return game;
}

Game::GameController* StoryNode::FindGameOrFail() {
    Game::GameController* game = FindGame();
    if (!game) Fail(": Game not found");
    return game;
}

bool StoryNode::CheckOutput(const flow::FlowOutput* output) {
    if (output) return true;
    Fail(" don't have output");
    return false;
}

void StoryNode::Fail(const std::string& what) {
    // name() is virtual: a block node with id "b7" logs its title with " [b7]" before the message.
    engine::Debug::LogError(name() + what);
    SetStatus(flow::Status::Error);
}

void StoryNode::WarnNotImplemented(const std::string& mode) {
    engine::Debug::LogWarning(fmt::format("{0} not implemented", mode));
}

int32_t StoryNode::StoredCurrentChapterIndex(const Game::Books::Book::Item& book) {
    Game::GameController* game = FindGameOrFail();
    // The 0 after a failed search looks like a stored 0; only the logged error and the Error
    // status tell them apart.
    return game ? game->Player()->Books().GetBookInfo(book).currentChapterIndex : 0;
}

std::string StoryNode::TextOf(const flow::ValueInput<flow::Text>* port) {
    if (!port) return {};
    return port->value().value_or(std::string());
}

std::vector<std::string> StoryNode::TextsOf(const std::vector<flow::ValueInput<flow::Text>*>& ports) {
    std::vector<std::string> texts;
    texts.reserve(ports.size());
    // An unset port still adds "", so text i stays the one of "Value i".
    for (const auto* port : ports) texts.push_back(TextOf(port));
    return texts;
}

void StoryNode::AddValueInputs(int32_t count, std::vector<flow::ValueInput<flow::Text>*>& ports) {
    // Registration can run again on the same vector; without the clear, pointers from the earlier
    // run would stay in front of the new ones. A count of 2 then gives "Value 0" and "Value 1".
    ports.clear();
    for (int32_t i = 0; i < count; ++i) {
        ports.push_back(AddValueInput<flow::Text>(fmt::format("Value {0}", i), flow::Text(std::string())));
    }
}

Game::Books::Book::Item BookStoryNode::BookItem() const {
    return Game::Books::Book::Item::Of(bookId.Get().value_or(std::string()));
}

void BookStoryNode::BindBookParameters() {
    Utilities::GraphExtension::ConnectBBParameter<flow::Text>(graph(), bookId, "BookId", std::nullopt);
    Utilities::GraphExtension::ConnectBBParameter<int32_t>(graph(), chapterIndex, "ChapterIndex", 0);
}

Game::SaveBook& BookStoryNode::WorkingBook(Game::GameController& game) const {
    // The result is a reference, so what callers change through it lands in the working save
    // itself.
    return game.Player()->ProgressBooks().Get(BookItem());
}

Game::SaveBookChapter& BookStoryNode::WorkingChapter(Game::GameController& game) const {
    return WorkingBook(game).Chapters().Get(ChapterIndex());
}

BookBlocks::BookBlockItem BlockStoryNode::BlockItem() const {
    return BookBlocks::BookBlockItem::Of(TextOf(blockId));
}

// The base is named explicitly because a plain name() would call this override again without end.
std::string BlockStoryNode::name() const { return FlowNode::name() + " [" + Id() + "]"; }

std::string BlockStoryNode::description() const { return EditorBlockText(BookItem(), ChapterIndex(), BlockItem()); }

void BlockStoryNode::ReadLineSettings(const flow::NodeSettings& settings, Game::GameController::DialogMode& mode,
                                      Game::Characters::CharacterItem& characterItem, std::string& emotion,
                                      int32_t& valueCount) {
    settings.Read("mode", mode);
    settings.Read("characterItem", characterItem);
    settings.Read("emotion", emotion);
    ReadValuesAndPreview(settings, valueCount);
}

void BlockStoryNode::ReadValuesAndPreview(const flow::NodeSettings& settings, int32_t& valueCount) {
    settings.Read("valueCount", valueCount);
    // The clamp follows the read because the stored number may be negative: -3 becomes 0 and
    // registers no value inputs.
    valueCount = std::max(0, valueCount);
    settings.Read("textAreaSize", textAreaSize);
    settings.Read("scrollView", scrollView);
}

} // namespace Talewind::NodeEditor::FlowNodes
