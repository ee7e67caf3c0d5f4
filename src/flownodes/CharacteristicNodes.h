#pragma once
// The book's scores in the working save: characteristics and sympathies, int amounts per chapter under
// their keys (the value at a chapter is the sum of the amounts up to it; the node's default only when
// the key has none). Getters are computed on every read; the set and add nodes first show the change
// as a toast with the score's icon, then write at the graph's chapter and go on at once.
#include "flownodes/StoryNode.h"

#include "content/saves/SaveBook.h"
#include "flow/NodeSettings.h"
#include "flownodes/FlowValues.h"

namespace Talewind::NodeEditor::FlowNodes {

/// Where one kind of score lives and how its change is shown.
template <class TKey>
struct ScoreKind;
template <>
struct ScoreKind<Game::Characteristics::Characteristic::Item> {
    static Game::SaveBookCharacteristics& Of(Game::SaveBook& book) { return book.Characteristics(); }
    static void Toast(Game::GameController& game, const Game::Books::Book::Item& book,
                      const Game::Characteristics::Characteristic::Item& key, int32_t change) {
        game.ShowChangeCharacteristic(book, key, change);
    }
};
template <>
struct ScoreKind<Game::Sympathies::Sympathy::Item> {
    static Game::SaveBookSympathies& Of(Game::SaveBook& book) { return book.Sympathies(); }
    static void Toast(Game::GameController& game, const Game::Books::Book::Item& book,
                      const Game::Sympathies::Sympathy::Item& key, int32_t change) {
        game.ShowChangeSympathy(book, key, change);
    }
};

/// "Value": the score `key` at the current chapter, `defaultValue` when it has no amounts at all.
template <class TKey>
class GetScoreNode : public BookStoryNode {
public:
    TKey key;
    int32_t defaultValue = 0;

protected:
    void ReadSettings(const flow::NodeSettings& settings) override {
        settings.Read("key", key);
        settings.Read("defaultValue", defaultValue);
    }
    void RegisterPorts() override {
        BindBookParameters();
        AddValueOutput<int32_t>("Value", [this]() -> int32_t {
            Game::GameController* game = FindGameOrFail();
            if (!game) return 0;
            return ScoreKind<TKey>::Of(WorkingBook(*game)).Get(key, ChapterIndex(), defaultValue);
        });
    }
};

/// On "In": the toast of the change, then the score `key` written at the current chapter from "Value",
/// then "Out".
template <class TKey>
class WriteScoreNode : public BookStoryNode {
public:
    TKey key;

protected:
    /// The change the toast shows for `value`, read before the write.
    virtual int32_t Change(const Game::SaveBookCounters<TKey>& scores, int32_t chapter, int32_t value) const = 0;
    virtual void Write(Game::SaveBookCounters<TKey>& scores, int32_t chapter, int32_t value) const = 0;

    void ReadSettings(const flow::NodeSettings& settings) override { settings.Read("key", key); }
    void RegisterPorts() override {
        BindBookParameters();
        value = AddValueInput<int32_t>("Value", 0);
        AddFlowInput("In", [this](flow::Flow flow) {
            ActAtOnce(output, flow, [this](Game::GameController& game) {
                Game::SaveBookCounters<TKey>& scores = ScoreKind<TKey>::Of(WorkingBook(game));
                const int32_t chapter = ChapterIndex();
                const int32_t amount = flow::ValueOf(value, 0);
                ScoreKind<TKey>::Toast(game, BookItem(), key, Change(scores, chapter, amount));
                Write(scores, chapter, amount);
            });
        });
        output = AddFlowOutput("Out");
    }

    flow::ValueInput<int32_t>* value = nullptr;
    flow::FlowOutput* output = nullptr;
};

/// Adds "Value" to the score; the toast shows the amount.
template <class TKey>
class AddScoreNode : public WriteScoreNode<TKey> {
protected:
    int32_t Change(const Game::SaveBookCounters<TKey>&, int32_t, int32_t amount) const override { return amount; }
    void Write(Game::SaveBookCounters<TKey>& scores, int32_t chapter, int32_t amount) const override {
        scores.Add(this->key, chapter, amount);
    }
};

/// Makes the score "Value" at the chapter; the toast shows the difference from the value before.
template <class TKey>
class SetScoreNode : public WriteScoreNode<TKey> {
protected:
    int32_t Change(const Game::SaveBookCounters<TKey>& scores, int32_t chapter, int32_t target) const override {
        return target - scores.Get(this->key, chapter, 0);
    }
    void Write(Game::SaveBookCounters<TKey>& scores, int32_t chapter, int32_t target) const override {
        scores.Set(this->key, chapter, target);
    }
};

using GetBookCharacteristicFlowNode = GetScoreNode<Game::Characteristics::Characteristic::Item>;
using SetBookCharacteristicFlowNode = SetScoreNode<Game::Characteristics::Characteristic::Item>;
using AddBookCharacteristicFlowNode = AddScoreNode<Game::Characteristics::Characteristic::Item>;
using GetBookSympathyFlowNode = GetScoreNode<Game::Sympathies::Sympathy::Item>;
using SetBookSympathyFlowNode = SetScoreNode<Game::Sympathies::Sympathy::Item>;
using AddBookSympathyFlowNode = AddScoreNode<Game::Sympathies::Sympathy::Item>;

} // namespace Talewind::NodeEditor::FlowNodes
