// Characteristic and sympathy nodes over the real game scene and its HUD: the toast each change shows
// (the change against the value before the write), what the working save then reads at chapters
// below, at and above, the getters' defaults, and a score the book does not configure.
#include "HudScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace flownodes_test;
using Talewind::Game::Characteristics::Characteristic;
using Talewind::Game::Sympathies::Sympathy;

// One running graph of unconnected score nodes serves all the steps of a test. Write calls a
// writer's input and ReadAt reads a getter, and both choose the chapter by rewriting the
// blackboard's "ChapterIndex". Only the toasts are reset between writes, so stored amounts add up
// and the order of steps in a test matters.
class Scores : public HudScene {
protected:
    // Both getters have the default 9, a value that no write in these tests produces, so a reading
    // of 9 can only be the default.
    static std::string ScoreGraph() {
        // NodeRecord closes the record itself, so the rest starts with a comma, and `extra` lands
        // inside "settings" beside the key: getC ends in {"key": {"id": "courage"},
        // "defaultValue": 9}.
        auto node = [](const char* id, const char* shortName, const char* key, const char* extra = "") {
            return NodeRecord(id, shortName, std::string(R"(, "settings": {"key": {"id": ")") + key + "\"}" + extra + "}");
        };
        return node("addC", "AddBookCharacteristicFlowNode", "courage") + "," +
               node("setC", "SetBookCharacteristicFlowNode", "courage") + "," +
               node("getC", "GetBookCharacteristicFlowNode", "courage", R"(, "defaultValue": 9)") + "," +
               node("addS", "AddBookSympathyFlowNode", "max") + "," + node("setS", "SetBookSympathyFlowNode", "max") + "," +
               node("getS", "GetBookSympathyFlowNode", "max", R"(, "defaultValue": 9)") + "," +
               node("ghost", "AddBookSympathyFlowNode", "ghost") + "," + node("setGhost", "SetBookSympathyFlowNode", "ghost");
    }
    void SetUp() override {
        HudScene::SetUp();
        graph = Nodes(ScoreGraph());
        // The order of this list fixes the indices the tests use: 0 addC, 1 setC, 2 addS, 3 setS,
        // 4 ghost, 5 setGhost.
        for (const char* id : {"addC", "setC", "addS", "setS", "ghost", "setGhost"}) nexts.push_back(ProbeOn(graph, id, "Out"));
    }

    /// Enters the writer `id` at `chapter` with "Value" `value`; the toast it showed ("+2" on the
    /// positive one, "-3" on the negative, "" for none).
    std::string Write(const char* id, int32_t chapter, int32_t value) {
        // A toast left active by an earlier write would be counted again, so all four are hidden
        // before the call.
        HideToasts();
        graph->blackboard().SetValue<int32_t>("ChapterIndex", chapter);
        flow::FlowNode* node = graph->FindNode(id);
        // `id` must name a writer: the node and its port are used unchecked here, before Call
        // makes its own null checks.
        dynamic_cast<flow::ValueInput<int32_t>*>(node->GetInputPort("Value"))->storedValue = value;
        Call(graph, id);
        std::string shown;
        for (const char* name : {"ChangedCharacteristicPositive", "ChangedCharacteristicNegative", "ChangedSympathyPositive",
                                 "ChangedSympathyNegative"}) {
            auto* toast = Toast(name);
            if (!Shown(toast)) continue;
            const bool positive = std::string(name).find("Positive") != std::string::npos;
            // The negative toast's text has its own minus, so only the positive one gets a sign
            // here: "2" becomes "+2" and "-3" stays. Two toasts at once would join, as in "+2-3",
            // and fail the comparison.
            shown += (positive ? "+" : "") + toast->countText.Get()->text();
        }
        return shown;
    }
    int32_t ReadAt(const char* id, int32_t chapter) {
        graph->blackboard().SetValue<int32_t>("ChapterIndex", chapter);
        return Read<int32_t>(*graph->FindNode(id));
    }
    void HideToasts() {
        for (const char* name : {"ChangedCharacteristicPositive", "ChangedCharacteristicNegative", "ChangedSympathyPositive",
                                 "ChangedSympathyNegative"}) {
            Toast(name)->gameObject()->SetActive(false);
        }
    }
    Talewind::Game::SaveBook& WorkingBook() { return Working().Get(nb); }

    // Owned by the `graphs` of StoryScene, which TearDown clears.
    flow::Graph* graph = nullptr;
    std::vector<Probe*> nexts;
};

TEST_F(Scores, AnAddShowsItsAmountOnTheToastOfItsSignAndGoesOn) {
    EXPECT_EQ(Write("addC", 1, 2), "+2");
    EXPECT_EQ(Write("addC", 1, -3), "-3");
    // 2 and then -3, both at chapter 1, sum to -1.
    EXPECT_EQ(ReadAt("getC", 1), -1);
    EXPECT_EQ(ReadAt("getC", 0), 0) << "below every amount: 0, not the default";
    // Has to be read before the add below, which creates the list and so ends the use of the
    // default.
    EXPECT_EQ(ReadAt("getS", 0), 9) << "never changed: the default";
    EXPECT_EQ(Write("addS", 2, 0), "+0");
    EXPECT_EQ(ReadAt("getS", 0), 0) << "an add of 0 still makes the list";
    EXPECT_EQ(nexts[0]->calls, 2);
    EXPECT_EQ(nexts[2]->calls, 1);
    EXPECT_EQ(graph->FindNode("addC")->name(), "AddBookCharacteristicFlowNode");
}

TEST_F(Scores, ASetShowsTheChangeFromTheValueInForceBeforeIt) {
    struct Change {
        const char* node;
        int32_t chapter;
        int32_t value;
        const char* toast;
    };
    // Each toast depends on the steps above it. The 5 added at chapter 1 is still in force at
    // chapter 3, so setting 5 there shows +0 and setting 8 shows +3; courage goes from 0 to 4 and
    // then to 1, which is -3.
    const Change steps[] = {
        {"addS", 1, 5, "+5"},
        {"setS", 3, 5, "+0"},
        {"setS", 3, 8, "+3"},
        {"setC", 2, 4, "+4"}, // nothing stored before
        {"setC", 2, 1, "-3"},
    };
    for (const Change& s : steps) EXPECT_EQ(Write(s.node, s.chapter, s.value), s.toast) << s.node << " " << s.value;
    struct Reading {
        const char* node;
        int32_t chapter;
        int32_t value;
    };
    // A set at chapter 3 leaves chapter 2 at 5 and carries on to chapter 4 as 8.
    for (const Reading& r : {Reading{"getS", 2, 5}, Reading{"getS", 3, 8}, Reading{"getS", 4, 8}, Reading{"getS", 0, 0},
                             Reading{"getC", 2, 1}, Reading{"getC", 1, 0}}) {
        EXPECT_EQ(ReadAt(r.node, r.chapter), r.value) << r.node << " at " << r.chapter;
    }
    EXPECT_EQ(nexts[1]->calls, 2);
    EXPECT_EQ(nexts[3]->calls, 2);
}

TEST_F(Scores, AScoreTheBookDoesNotConfigureIsStoredWithoutAToast) {
    ExpectLogged("Can't find sprite for nb ghost");
    EXPECT_EQ(Write("ghost", 2, 6), "");
    EXPECT_EQ(Write("setGhost", 2, 4), "");
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find sprite for nb ghost"), 2u);
    // The set replaces the 6 added before it. The save is read directly, as the graph has no
    // getter for this key.
    EXPECT_EQ(WorkingBook().Sympathies().Get(Sympathy::Item::Of("ghost"), 2, 0), 4);
    EXPECT_EQ(nexts[4]->calls, 1);
    EXPECT_EQ(nexts[5]->calls, 1);
}

TEST_F(Scores, WithoutTheGameNothingIsShownOrStored) {
    ExpectLogged(": Game not found");
    game->player = nullptr;
    EXPECT_EQ(Write("addC", 1, 2), "");
    EXPECT_EQ(Write("setS", 1, 2), "");
    EXPECT_EQ(ReadAt("getC", 1), 0) << "not the default";
    EXPECT_EQ(graph->FindNode("getC")->status(), flow::Status::Error);
    EXPECT_EQ(graph->FindNode("addC")->status(), flow::Status::Error);
    EXPECT_EQ(log.Count(engine::LogType::Error, "SetBookSympathyFlowNode: Game not found"), 1u);
    EXPECT_EQ(nexts[0]->calls + nexts[3]->calls, 0);
    // Working() goes through the game's player, which this test has cleared, so the book is
    // reached from the scene's Player object.
    EXPECT_EQ(Find<Talewind::Game::PlayerController>("Player")->ProgressBooks().Get(nb).Characteristics().Get(
                  Characteristic::Item::Of("courage"), 1, 0),
              0);
}

} // namespace
