#pragma once
// What every story node shares: the book and chapter read from the graph's blackboard, the game found
// in the loaded scenes on every call, the working save of the book, and the two failures every node
// reports (its title + " don't have output", its title + ": Game not found", status Error).
//
// Nodes that read the book derive from BookStoryNode: their `bookId` and `chapterIndex` are bound to the
// graph's "BookId" and "ChapterIndex" (added to the graph when missing: no text and 0) at the start of
// every port registration. Keys are made anew on every access.
#include "content/localisation/Language.h"
#include "content/saves/Keys.h"
#include "content/saves/SaveBooks.h"
#include "flow/BBParameter.h"
#include "flow/FlowNode.h"
#include "nodeplayer/GameController.h"

#include <functional>
#include <string>
#include <vector>

namespace Talewind::NodeEditor::FlowNodes {

class StoryNode : public flow::FlowNode {
public:
    /// The editor's block-text lookup for node descriptions (book, chapter, block, language); the
    /// editing tools set it, the game leaves it empty and every description is "".
    using BlockTextLookup = std::function<std::string(const Game::Books::Book::Item&, int32_t,
                                                      const BookBlocks::BookBlockItem&, Localization::Language)>;
    static void SetBlockTextLookup(BlockTextLookup lookup);
    static const BlockTextLookup& GetBlockTextLookup();
    /// A block's Russian text through the editor's lookup, for node descriptions; "" in the game.
    static std::string EditorBlockText(const Game::Books::Book::Item& bookItem, int32_t chapterIndex,
                                       const BookBlocks::BookBlockItem& blockItem);

    /// The game controller of the loaded scenes, searched anew; nullptr when there is none or its
    /// player is unset.
    static Game::GameController* FindGame();

protected:
    /// FindGame, or the error title + ": Game not found" with the status Error.
    Game::GameController* FindGameOrFail();
    /// True when `output` is registered; else the error title + " don't have output", status Error.
    bool CheckOutput(const flow::FlowOutput* output);
    /// The shape of a node that acts at once: its output checked first, then the game found, then
    /// `work` done with the game, then the output called with the incoming flow.
    template <class Work>
    void ActAtOnce(flow::FlowOutput* output, flow::Flow flow, Work&& work) {
        if (!CheckOutput(output)) return;
        Game::GameController* game = FindGameOrFail();
        if (!game) return;
        work(*game);
        output->Call(flow);
    }
    /// The stored current chapter of `book` (its info created when missing); 0 after FindGameOrFail fails.
    int32_t StoredCurrentChapterIndex(const Game::Books::Book::Item& book);
    /// Logs title + `what` as an error and shows Error.
    void Fail(const std::string& what);
    /// Warns "{0} not implemented" with the mode's name.
    static void WarnNotImplemented(const std::string& mode);
    /// The value of a text input: "" when the port is unset or gives no text.
    static std::string TextOf(const flow::ValueInput<flow::Text>* port);
    /// The values of numbered text inputs in order, "" for an unset port or no text.
    static std::vector<std::string> TextsOf(const std::vector<flow::ValueInput<flow::Text>*>& ports);
    /// Registers "Value 0" .. "Value {count-1}" text inputs into `ports` (cleared first).
    void AddValueInputs(int32_t count, std::vector<flow::ValueInput<flow::Text>*>& ports);
};

class BookStoryNode : public StoryNode {
public:
    /// Bound to "BookId"; gives no text until the variable holds one.
    flow::BBParameter<flow::Text> bookId;
    /// Bound to "ChapterIndex".
    flow::BBParameter<int32_t> chapterIndex;

    /// A new key of the current book id ("" while it has none).
    Game::Books::Book::Item BookItem() const;
    int32_t ChapterIndex() const { return chapterIndex.Get(); }

protected:
    /// Binds bookId and chapterIndex; every port registration of a book node begins with it.
    void BindBookParameters();
    /// The book's working save, created when missing.
    Game::SaveBook& WorkingBook(Game::GameController& game) const;
    /// The chapter's working save, created when missing.
    Game::SaveBookChapter& WorkingChapter(Game::GameController& game) const;
};

/// A book node that shows a block: its "Block Id" input names the block, and its title shows it.
class BlockStoryNode : public BookStoryNode {
public:
    static constexpr const char* INPUT_VALUE_BLOCK_ID_NAME = "Block Id";

    /// A new key of the "Block Id" value ("" when unset or no text).
    BookBlocks::BookBlockItem BlockItem() const;
    std::string Id() const { return BlockItem().id; }
    /// The default title + " [" + Id + "]".
    std::string name() const override;
    /// The block's Russian text through the editor's lookup; "" in the game.
    std::string description() const override;

    /// Editor display of the block preview; no effect at run time.
    engine::Vector2 textAreaSize{300, 70};
    engine::Vector2 scrollView{0, 0};

protected:
    /// Reads the settings of a line's speaker ("mode", "characterItem", "emotion"), its value count (at
    /// least 0) and the block preview's display.
    void ReadLineSettings(const flow::NodeSettings& settings, Game::GameController::DialogMode& mode,
                          Game::Characters::CharacterItem& characterItem, std::string& emotion, int32_t& valueCount);
    /// Reads the value count (at least 0) and the block preview's display.
    void ReadValuesAndPreview(const flow::NodeSettings& settings, int32_t& valueCount);

    flow::ValueInput<flow::Text>* blockId = nullptr;
};

} // namespace Talewind::NodeEditor::FlowNodes
