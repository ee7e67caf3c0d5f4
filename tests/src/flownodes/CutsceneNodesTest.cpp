// The cutscene nodes over the real game scene and the fixture's cutscene templates: a chapter's
// cutscene node and the cutscene's own graph (bubbles following the figures, plays that freeze and
// resume, a skin, a branch by race, the hide and the end), and each node's failures.
#include "StagingScene.h"

#include "anim/Animator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "flow/GraphOwner.h"
#include "flownodes/cutscenes/CutsceneNodes.h"
#include "flownodes/cutscenes/CutsceneTextBlockFlowNode.h"
#include "nodeplayer/CutsceneController.h"
#include "nodeplayer/CutsceneDialogController.h"
#include "nodescreens/UITextBubble.h"
#include "skeleton/Skeleton.h"
#include "skeleton/Skin.h"
#include "skeleton/SkeletonAnimatorRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace flownodes_test;
using namespace Talewind::Game;
using Cutscenes::Cutscene;
using Talewind::Cutscenes::CutsceneDialogController;
using testsupport::StepUntil;

// Most tests build a small graph from JSON records, connect probes to its outputs, call a node by
// id and read the result from probe counts, node status and the scene itself. CutsceneNodes
// reaches the cutscene through the game's controller, while CutsceneText places one cutscene first
// and wires a single text node to its bubbles. Much of the work spreads over frames, so a test
// steps until something shows and then checks it. A bubble holds its graph until it is tapped, so
// each line has to be read and tapped before the next can come.
std::string CutsceneClass(const std::string& shortName) { return "Cutscenes." + shortName; }

/// Records its label in a shared list when the output it is connected to is called.
class Recorder final : public flow::FlowNode {
public:
    // The list is borrowed from the test and must be set before In is called, because the handler
    // writes straight through it.
    std::vector<std::string>* calls = nullptr;
    std::string label;

protected:
    void RegisterPorts() override {
        // The handler reads both fields when it runs, so a test may fill them in after the node is
        // created.
        AddFlowInput("In", [this](flow::Flow) { calls->push_back(label); });
    }
};

// Fixture for graphs that run beside a live cutscene. Current, Bubble and WaitingBubble look
// everything up afresh and give null when a link is absent, so they can be polled while a cutscene
// loads or ends. Figure has no such guard and needs a current cutscene.
class CutsceneNodes : public StagingScene {
protected:
    /// A chapter graph with one cutscene node "cs" showing `item`.
    flow::Graph* WithCutscene(const std::string& item, const std::string& id = "cs") {
        // The item id is pasted in as it is: "quick" gives {"cutsceneItem": {"id": "quick"}}, so
        // an id must not contain a quote.
        return Nodes(NodeRecord(id, "CutsceneFlowNode", R"(, "settings": {"cutsceneItem": {"id": ")" + item + R"("}})"));
    }
    CutsceneController* Controller() { return game->cutscene.Get(); }
    Cutscene* Current() { return Controller() ? Controller()->currentObj.Get() : nullptr; }
    /// A bubble of the current cutscene.
    UI::UITextBubble* Bubble(const std::string& name) {
        // The lookup also finds inactive bubbles, so a non-null result does not mean the bubble is
        // on screen.
        engine::Transform* t = Current() ? Current()->transform()->Find("Canvas/" + name) : nullptr;
        return t ? t->gameObject()->GetComponent<UI::UITextBubble>() : nullptr;
    }
    /// The cutscene bubble waiting for its tap, or none.
    UI::UITextBubble* WaitingBubble() {
        // The order decides the answer if two bubbles wait at once: the author's comes first, then
        // speech, then thoughts.
        for (const char* name : {"AuthorDialog", "LeftDialog", "RightDialog", "LeftThoughtDialog", "RightThoughtDialog"}) {
            UI::UITextBubble* b = Bubble(name);
            auto* group = b ? b->GetComponent<ui::CanvasGroup>() : nullptr;
            // Being active is not enough. A bubble that is on screen but does not take taps yet
            // has a non-interactable group and is passed over.
            if (b && b->gameObject()->activeSelf() && group && group->interactable) return b;
        }
        return nullptr;
    }
    // Gives "" when no bubble comes in time, so a comparison fails with readable text instead of a
    // null access. It does not tap, so the same line comes back until the test taps.
    std::string NextCutsceneLine() {
        if (!StepUntil([&] { return WaitingBubble() != nullptr; })) return "";
        return WaitingBubble()->text.Get()->text();
    }
    engine::Transform* Figure(const std::string& path) { return Current()->transform()->Find(path); }
    template <class T>
    static void SetInput(flow::FlowNode* node, const std::string& port, T value) {
        // T has to be the port's exact value type, since the cast gives null for a ValueInput of
        // another type. The assertion leaves only this helper, so the calling test runs on after a
        // failure.
        auto* input = dynamic_cast<flow::ValueInput<T>*>(node->GetInputPort(port));
        ASSERT_NE(input, nullptr) << port;
        input->storedValue = std::move(value);
    }
    /// Places a cutscene straight through the controller and steps until it is placed.
    Cutscene* Place(const char* id) {
        Cutscene* placed = nullptr;
        Controller()->Set(nb, Cutscene::Item::Of(id), [&](Cutscene* c) { placed = c; }, nullptr, nullptr);
        // The callback may come frames later. On a timeout this records a failure and returns
        // null, which is why callers assert the result before using it.
        EXPECT_TRUE(StepUntil([&] { return placed != nullptr; })) << id;
        return placed;
    }
};

// Follows one chapter cutscene from the call to its end. Each line read waits for the cutscene's
// own graph to arrive at a bubble, and each tap releases it, so leaving out a tap would stall
// everything after it.
TEST_F(CutsceneNodes, AChaptersCutscenePlaysItsOwnGraphToItsEndAndTheChapterGoesOn) {
    Stored().GetBookInfo(nb).currentChapterIndex = 2;
    // The race is saved at chapter 1 while the book stands at chapter 2, so the branch later on
    // finds tan only by looking back.
    Working().Get(nb).characters.Get(Characters::Character::Item::Of("girl")).race.Set(1, Characters::CharacterRace::Item::Of("tan"));
    auto* graph = WithCutscene("meeting");
    Probe* out = ProbeOn(graph, "cs", "Out");
    Probe* finish = ProbeOn(graph, "cs", "Finish");
    Call(graph, "cs");
    EXPECT_EQ(graph->FindNode("cs")->status(), flow::Status::Running);
    // Out tells that the cutscene is placed, so the node's Cutscene output is read only after it.
    ASSERT_TRUE(StepUntil([&] { return out->calls == 1; }));
    Cutscene* meeting = Read<engine::ObjectRef<Cutscene>>(*graph->FindNode("cs"), "Cutscene").Get();
    ASSERT_NE(meeting, nullptr);
    EXPECT_EQ(meeting, Current());
    // This reference turns null once the cutscene is destroyed. The raw pointer would not show
    // that and must not be used after the end.
    engine::ObjectRef<Cutscene> meetingRef(meeting);

    // The main character speaks on the left, her bubble at her.
    EXPECT_EQ(NextCutsceneLine(), "Hello from Анна.");
    EXPECT_EQ(WaitingBubble(), Bubble("LeftDialog"));
    auto* dialogs = meeting->GetComponentInChildren<CutsceneDialogController>();
    // Viewport coordinates run from 0 to 1 across the camera's picture, as anchors do across their
    // parent, so the projected x can be compared with the anchor directly.
    const engine::Vector3 at = dialogs->cutsceneCamera.Get()->WorldToViewportPoint(Figure("Anna/Bubble")->position());
    EXPECT_FLOAT_EQ(dynamic_cast<UI::UICharacterDialog*>(Bubble("LeftDialog"))->Body()->anchorMin().x, at.x);
    Tap(WaitingBubble());

    // She walks for a second and the picture freezes while the narrator speaks.
    auto* animator = meeting->GetComponent<anim::Animator>();
    EXPECT_EQ(NextCutsceneLine(), "A pause.");
    // The freeze works through the animator's speed, so the figure keeps its pose and the state
    // keeps its time for a later resume.
    EXPECT_EQ(animator->speed, 0);
    const float frozenX = Figure("Anna")->localPosition.x;
    EXPECT_GT(frozenX, -3.0f);
    // Ten more frames at speed 0 must leave x exactly the same, hence the comparison without a
    // tolerance.
    Step(10);
    EXPECT_EQ(Figure("Anna")->localPosition.x, frozenX);
    // The narrator has no figure, so this bubble is placed from the cutscene's root instead of a
    // bubble point.
    EXPECT_FLOAT_EQ(dynamic_cast<UI::UIDialog*>(Bubble("AuthorDialog"))->Body()->anchorMin().x,
                    dialogs->cutsceneCamera.Get()->WorldToViewportPoint(meeting->transform()->position()).x);
    Tap(WaitingBubble());

    // The second play resumes the walk where it stopped; then Bea's skin, and the race branch takes
    // the race saved at an earlier chapter.
    Step();
    EXPECT_EQ(animator->speed, 1);
    Step(5);
    EXPECT_GT(Figure("Anna")->localPosition.x, frozenX) << "resumed, not restarted";
    EXPECT_EQ(NextCutsceneLine(), "The tan branch.");
    auto* bea = Figure("Bea")->gameObject()->GetComponent<skeleton::SkeletonAnimatorRenderer>();
    // Asserted first because the next line reads the skin's name through this pointer.
    ASSERT_NE(bea->skeleton()->skin(), nullptr);
    EXPECT_EQ(bea->skeleton()->skin()->name(), "body/tan");
    // The chapter's node has to stay quiet while the cutscene's own graph runs: Out came once at
    // placement and Finish waits for the end.
    EXPECT_EQ(out->calls, 1);
    EXPECT_EQ(finish->calls, 0);
    Tap(WaitingBubble());

    // The bubbles hide, the cutscene ends and the chapter goes on.
    ASSERT_TRUE(StepUntil([&] { return finish->calls == 1; }));
    // Counted again to show that ending the cutscene does not call Out a second time.
    EXPECT_EQ(out->calls, 1);
    EXPECT_EQ(graph->FindNode("cs")->status(), flow::Status::Resting);
    EXPECT_EQ(Current(), nullptr);
    // The controller drops the cutscene at once, but the object itself is only expected to be gone
    // after another step.
    Step();
    EXPECT_EQ(meetingRef.Get(), nullptr);
}

// The race is saved at chapter 2 and the graph runs at chapter 5, so a match proves the search
// goes back through earlier chapters.
TEST_F(CutsceneNodes, ARaceBranchTakesTheNearestEarlierSavedRaceOrDefault) {
    struct Case {
        const char* race;  // saved at chapter 2, or none
        bool game;         // the game scene is there
        const char* taken;
    };
    // "nowhere" is saved but is not among the node's races, so it ends at Default just as an
    // absent race does. The row without a game has to stay last, because it destroys the object
    // the other rows need.
    const Case cases[] = {{"tan", true, "tan"}, {nullptr, true, "Default"}, {"nowhere", true, "Default"}, {"light", false, "light"}};
    for (const Case& c : cases) {
        // Both stores are emptied so that a race left by the row before cannot answer for this
        // one.
        Working().Set(nb, {});
        Stored().Set(nb, {});
        // With the game there the node reads the working saves, without it the stored ones. Each
        // row saves only where the node is expected to look.
        SaveBooks& saves = c.game ? Working() : Stored();
        if (c.race) saves.Get(nb).characters.Get(Characters::Character::Item::Of("girl")).race.Set(2, Characters::CharacterRace::Item::Of(c.race));
        auto* graph = Run(R"({"nodes": [)" +
                              NodeRecord("race", CutsceneClass("CutsceneChoiceRaceFlowNode"),
                                         R"(, "settings": {"characterItem": {"id": "girl"}, "races": [{"id": "light"}, {"id": "tan"}]})") +
                              "]}",
                          5);
        Probe* tan = ProbeOn(graph, "race", "tan");
        Probe* light = ProbeOn(graph, "race", "light");
        Probe* fallback = ProbeOn(graph, "race", "Default");
        if (!c.game) {
            // The game goes only after the graph and probes are ready, and one step lets the
            // destruction take effect before the call.
            engine::Object::Destroy(game->gameObject());
            Step();
        }
        Call(graph, "race");
        const std::string taken = tan->calls ? "tan" : light->calls ? "light" : fallback->calls ? "Default" : "";
        EXPECT_EQ(taken, c.taken) << (c.race ? c.race : "none");
        // The chain above names just the first probe that was called, so the sum is needed to
        // catch two outputs firing together.
        EXPECT_EQ(tan->calls + light->calls + fallback->calls, 1);
        if (!c.game) {
            // A missing game is a warning here and not an error: the branch still goes on, by the
            // stored race.
            EXPECT_EQ(log.Count(engine::LogType::Warning, "CutsceneChoiceRaceFlowNode: Game not found"), 1u);
            break; // the scene has no game any more
        }
    }
}

TEST_F(CutsceneNodes, ACutsceneThatCannotBeShownGivesOutWithNoneThenFinish) {
    // Three different failures: "unlisted" has no asset name in the book, "gone" has a name but
    // its asset does not come, and "broken" leads to an asset without a Cutscene component.
    for (const char* id : {"unlisted", "gone", "broken"}) {
        auto* graph = WithCutscene(id);
        std::vector<std::string> calls;
        Probe* out = ProbeOn(graph, "cs", "Out");
        Probe* finish = ProbeOn(graph, "cs", "Finish");
        Call(graph, "cs");
        // Finish is the last of the two calls, so once it has come the Out count and the status
        // are final.
        ASSERT_TRUE(StepUntil([&] { return finish->calls == 1; })) << id;
        EXPECT_EQ(out->calls, 1) << id;
        // Out is called even on failure, with a null cutscene, so whatever follows it in a chapter
        // has to cope with none.
        EXPECT_EQ(Read<engine::ObjectRef<Cutscene>>(*graph->FindNode("cs"), "Cutscene").Get(), nullptr) << id;
        EXPECT_EQ(graph->FindNode("cs")->status(), flow::Status::Resting) << id;
    }
    ExpectLogged("Can't find asset name nb unlisted");
    ExpectLogged("Can't find book nb cutscene unlisted");
    ExpectLogged("nb-cutscene-gone");
    ExpectLogged("Can't find Cutscene component in nb-sound-bell [broken]");
}

TEST_F(CutsceneNodes, ACutsceneEndingAtOnceStillGivesOutBeforeFinish) {
    auto* graph = WithCutscene("quick");
    // Two probes would only give two counts. Writing both outputs into one list keeps their order.
    std::vector<std::string> calls;
    for (const char* output : {"Out", "Finish"}) {
        auto* recorder = graph->AddNode<Recorder>();
        recorder->calls = &calls;
        recorder->label = output;
        dynamic_cast<flow::FlowOutput*>(graph->FindNode("cs")->GetOutputPort(output))
            ->Connect(*dynamic_cast<flow::FlowInput*>(recorder->GetInputPort("In")));
    }
    Call(graph, "cs");
    // Waiting for two entries of either kind lets a wrong order fail in the comparison below,
    // where both labels are printed.
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"Out", "Finish"}));
    EXPECT_EQ(graph->FindNode("cs")->status(), flow::Status::Resting);
    EXPECT_EQ(Current(), nullptr);
}

// Being replaced is not the same as ending: the first node hears nothing, so its Finish stays
// silent and its status stays Running.
TEST_F(CutsceneNodes, ASecondCutsceneRemovesTheFirstWhoseNodeNeverFinishes) {
    Stored().GetBookInfo(nb).currentChapterIndex = 2;
    auto* graph = Nodes(NodeRecord("first", "CutsceneFlowNode", R"(, "settings": {"cutsceneItem": {"id": "meeting"}})") + "," +
                        NodeRecord("second", "CutsceneFlowNode", R"(, "settings": {"cutsceneItem": {"id": "still"}})"));
    Probe* firstOut = ProbeOn(graph, "first", "Out");
    Probe* firstFinish = ProbeOn(graph, "first", "Finish");
    Probe* secondFinish = ProbeOn(graph, "second", "Finish");
    Call(graph, "first");
    ASSERT_TRUE(StepUntil([&] { return firstOut->calls == 1; }));
    ASSERT_EQ(NextCutsceneLine(), "Hello from Анна.");
    Tap(WaitingBubble()); // the walk's timer is pending when the cutscene goes
    Step(3);
    Call(graph, "second");
    // The first cutscene may still be current, or none at all, while the second loads, so the item
    // is compared as well.
    ASSERT_TRUE(StepUntil([&] { return Current() && Current()->item == Cutscene::Item::Of("still"); }));
    Step(120); // past the removed cutscene's timer
    Current()->Complete();
    // Complete calls Finish before it returns, so no step is needed in between.
    EXPECT_EQ(secondFinish->calls, 1);
    EXPECT_EQ(firstFinish->calls, 0);
    EXPECT_EQ(graph->FindNode("first")->status(), flow::Status::Running);
}

// Both nodes drive one animator through the variable Scene, so the state and speed left by one
// call are what the next call meets.
TEST_F(CutsceneNodes, APlayFreezesAfterItsTimeAndAgainOnTheSameStateResumes) {
    Cutscene* still = Place("still");
    ASSERT_NE(still, nullptr);
    auto* animator = still->GetComponent<anim::Animator>();
    auto* graph = Run(R"({"variables": [{"name": "Scene", "type": "Object"}], "nodes": [)" +
                      NodeRecord("walk", CutsceneClass("CutscenePlayFlowNode"),
                                 R"(, "settings": {"animator": {"name": "Scene"}, "animation": "animation"}, "inputs": {"Time": 0.5})") +
                      "," +
                      NodeRecord("wave", CutsceneClass("CutscenePlayFlowNode"),
                                 R"(, "settings": {"animator": {"name": "Scene"}, "animation": "wave"}, "inputs": {"Time": 0.5})") +
                      "]}");
    // The JSON only declares the variable, and the live object has to go in before the first call.
    // It is the game object, so the node must find the Animator on it.
    graph->blackboard().SetValue<engine::ObjectRef<engine::Object>>("Scene", engine::ObjectRef<engine::Object>(still->gameObject()));
    Probe* complete = ProbeOn(graph, "walk", "Complete");
    Probe* out = ProbeOn(graph, "walk", "Out");
    Call(graph, "walk");
    EXPECT_EQ(out->calls, 1) << "at once";
    // The two waits stand on either side of the 0.5 second Time: nothing at 0.4, Complete by 0.6.
    StepSeconds(0.4);
    EXPECT_EQ(complete->calls, 0);
    StepSeconds(0.2);
    EXPECT_EQ(complete->calls, 1);
    EXPECT_EQ(animator->speed, 0);
    // Normalized time counts in lengths of the clip. The frozen value is kept to tell a resume,
    // which goes on above it, from a restart, which would fall back near 0.
    const float frozen = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_GT(frozen, 0.1f);

    Call(graph, "walk");
    Step(2);
    EXPECT_EQ(animator->speed, 1);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, frozen) << "resumed where it stopped";
    // The second call counts its own 0.5 seconds from the start, so another 0.6 is enough for the
    // second Complete.
    StepSeconds(0.6);
    EXPECT_EQ(complete->calls, 2);

    Call(graph, "wave"); // another state starts, the animator stays frozen
    Step(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("wave"));
    // Speed goes back to 1 only when the state asked for is already the current one. The second
    // Complete left it at 0, and switching to wave does not change that.
    EXPECT_EQ(animator->speed, 0);
}

// Covers two ways a timer can lose its purpose: the graph stops, or the graph runs on but the
// animated object is gone.
TEST_F(CutsceneNodes, APendingPlayTimerDiesWithItsGraph) {
    Cutscene* still = Place("still");
    ASSERT_NE(still, nullptr);
    auto* graph = Run(R"({"variables": [{"name": "Scene", "type": "Object"}], "nodes": [)" +
                      NodeRecord("walk", CutsceneClass("CutscenePlayFlowNode"),
                                 R"(, "settings": {"animator": {"name": "Scene"}, "animation": "animation"}, "inputs": {"Time": 0.5})") +
                      "]}");
    graph->blackboard().SetValue<engine::ObjectRef<engine::Object>>("Scene", engine::ObjectRef<engine::Object>(still->gameObject()));
    Probe* complete = ProbeOn(graph, "walk", "Complete");
    Call(graph, "walk");
    auto* walk = dynamic_cast<Talewind::NodeEditor::FlowNodes::Cutscenes::CutscenePlayFlowNode*>(graph->FindNode("walk"));
    EXPECT_EQ(walk->pendingTimers(), 1u);
    graph->Stop();
    // Stop has to drop the timer at once, not merely ignore it when it comes due.
    EXPECT_EQ(walk->pendingTimers(), 0u);
    // One second is twice the play's Time, so a timer that survived would have fired by now.
    StepSeconds(1);
    EXPECT_EQ(complete->calls, 0);

    // Its animator gone with the cutscene, a pending timer touches nothing.
    graph->Start();
    Call(graph, "walk");
    // The same node pointer serves after Stop and Start, as restarting keeps the graph's nodes.
    EXPECT_EQ(walk->pendingTimers(), 1u);
    // The graph keeps running this time, so the timer is not cancelled by Stop. It must come due
    // without an animator and without calling Complete.
    still->Complete();
    StepSeconds(1);
    EXPECT_EQ(complete->calls, 0);
}

TEST_F(CutsceneNodes, ASkinIsSetAndAMissingOneIsLoggedAndKept) {
    Cutscene* still = Place("still");
    ASSERT_NE(still, nullptr);
    auto* anna = still->transform()->Find("Anna")->gameObject()->GetComponent<skeleton::SkeletonAnimatorRenderer>();
    auto* graph = Run(R"({"variables": [{"name": "Figure", "type": "Object"}], "nodes": [)" +
                      NodeRecord("tan", CutsceneClass("CutsceneSetSpineSkinFlowNode"),
                                 R"(, "settings": {"skeleton": {"name": "Figure"}, "skin": "body/tan"})") +
                      "," +
                      NodeRecord("none", CutsceneClass("CutsceneSetSpineSkinFlowNode"),
                                 R"(, "settings": {"skeleton": {"name": "Figure"}, "skin": "no/such"})") +
                      "," + NodeRecord("lost", CutsceneClass("CutsceneSetSpineSkinFlowNode"), R"(, "settings": {"skin": "body/tan"})") +
                      "]}");
    graph->blackboard().SetValue<engine::ObjectRef<engine::Object>>("Figure", engine::ObjectRef<engine::Object>(anna->gameObject()));
    Probe* tanOut = ProbeOn(graph, "tan", "Out");
    Probe* noneOut = ProbeOn(graph, "none", "Out");
    Probe* lostOut = ProbeOn(graph, "lost", "Out");
    // This runs first so that the missing skin below has a known skin to leave in place.
    Call(graph, "tan");
    EXPECT_EQ(tanOut->calls, 1);
    EXPECT_EQ(anna->skeleton()->skin()->name(), "body/tan");
    EXPECT_EQ(graph->FindNode("tan")->status(), flow::Status::Resting);

    ExpectLogged("CutsceneSetSpineSkinFlowNode: skin no/such not found");
    // A missing skin is logged but the flow still goes out, while a missing skeleton further down
    // stops it with an Error status.
    Call(graph, "none");
    EXPECT_EQ(noneOut->calls, 1);
    EXPECT_EQ(anna->skeleton()->skin()->name(), "body/tan");

    ExpectLogged("CutsceneSetSpineSkinFlowNode don't have skeleton");
    Call(graph, "lost");
    EXPECT_EQ(lostOut->calls, 0);
    EXPECT_EQ(graph->FindNode("lost")->status(), flow::Status::Error);
}

TEST_F(CutsceneNodes, HideAndFinishNeedTheirObjects) {
    Cutscene* still = Place("still");
    ASSERT_NE(still, nullptr);
    auto* graph = Nodes(NodeRecord("hide", "CutsceneHideDialogFlowNode") + "," +
                        NodeRecord("bare", "CutsceneHideDialogFlowNode") + "," +
                        NodeRecord("end", CutsceneClass("CutsceneFinishFlowNode")) + "," +
                        NodeRecord("noEnd", CutsceneClass("CutsceneFinishFlowNode")));
    auto* dialogs = still->GetComponentInChildren<CutsceneDialogController>();
    // Live objects cannot be written in the JSON records, so they go straight into the ports.
    // "bare" and "noEnd" get none and take the failure path.
    SetInput(graph->FindNode("hide"), "Dialog Controller", engine::ObjectRef<CutsceneDialogController>(dialogs));
    SetInput(graph->FindNode("end"), "Cutscene", engine::ObjectRef<Cutscene>(still));
    Probe* hidden = ProbeOn(graph, "hide", "Out");
    // A bubble is shown first so that hiding takes time and the Running status can be seen.
    dialogs->authorDialog.Get()->Show("Shown.", nullptr);
    Call(graph, "hide");
    EXPECT_EQ(graph->FindNode("hide")->status(), flow::Status::Running);
    EXPECT_EQ(hidden->calls, 0) << "the shown bubble plays its hide";
    ASSERT_TRUE(StepUntil([&] { return hidden->calls == 1; }));
    EXPECT_EQ(graph->FindNode("hide")->status(), flow::Status::Resting);

    ExpectLogged("CutsceneHideDialogFlowNode: Dialog controller not found");
    Call(graph, "bare");
    EXPECT_EQ(graph->FindNode("bare")->status(), flow::Status::Error);

    // Called while the cutscene is still current: after "end" there would be nothing left that it
    // could wrongly close.
    Call(graph, "noEnd");
    EXPECT_EQ(Current(), still) << "no cutscene given, nothing ends";
    Call(graph, "end");
    EXPECT_EQ(Current(), nullptr);
}

// Fixture for the text node against one placed cutscene. The raw pointers hold only while that
// cutscene is in the scene.
class CutsceneText : public CutsceneNodes {
protected:
    void SetUp() override {
        // The base has to come first, since Place needs the game and its controller.
        CutsceneNodes::SetUp();
        still = Place("still");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // pointers without checking them.
        ASSERT_NE(still, nullptr);
        dialogs = still->GetComponentInChildren<CutsceneDialogController>();
    }
    /// A text node "line" with `settings`, wired to the cutscene's bubbles and Anna.
    flow::Graph* Line(const std::string& settings, const std::string& block, bool wired = true, bool follower = true) {
        auto* graph = Nodes(NodeRecord("line", CutsceneClass("CutsceneTextBlockFlowNode"),
                                       R"(, "settings": )" + settings + R"(, "inputs": {"Block Id": ")" + block + R"("})"));
        // Either port can be left empty on its own, which lets a test meet the missing objects one
        // at a time.
        if (wired) SetInput(graph->FindNode("line"), "Dialog Controller", engine::ObjectRef<CutsceneDialogController>(dialogs));
        if (follower) SetInput(graph->FindNode("line"), "Transform", engine::ObjectRef<engine::Transform>(still->transform()->Find("Anna/Bubble")));
        return graph;
    }
    Cutscene* still = nullptr;
    CutsceneDialogController* dialogs = nullptr;
};

TEST_F(CutsceneText, ValuesFillTheTemplateInTheirOrderAndSavedNamesReplaceTags) {
    // With no name saved the greeting in the chapter test reads "Hello from Анна.", so "Ann" in
    // the line below can only come from this save.
    Stored().Get(nb).characters.Get(Characters::Character::Item::Of("anna")).name.Set(1, "Ann");
    // As the bubbles checked here show, mode 2 takes the author's bubble, 0 a speech bubble and 1
    // a thought bubble. A valueCount of 2 gives the ports Value 0 and Value 1.
    auto* values = Line(R"({"mode": 2, "valueCount": 2})", "cs_values");
    SetInput<flow::Text>(values->FindNode("line"), "Value 0", std::string("cat"));
    SetInput<flow::Text>(values->FindNode("line"), "Value 1", std::string("dog"));
    Probe* out = ProbeOn(values, "line", "out");
    Call(values, "line", "in");
    // Values go in by their number and not by their place in the sentence: 0 is cat and 1 is dog,
    // yet dog is read first.
    EXPECT_EQ(NextCutsceneLine(), "dog before cat");
    EXPECT_EQ(WaitingBubble(), Bubble("AuthorDialog"));
    Tap(WaitingBubble());
    EXPECT_EQ(out->calls, 1);

    auto* spoken = Line(R"({"mode": 0, "characterItem": {"id": "anna"}})", "cs_line");
    Call(spoken, "line", "in");
    EXPECT_EQ(NextCutsceneLine(), "Hello from Ann.");
    auto* left = dynamic_cast<UI::UICharacterDialog*>(Bubble("LeftDialog"));
    EXPECT_EQ(WaitingBubble(), left) << "the chapter's main character speaks on the left";
    EXPECT_EQ(left->characterName.Get()->text(), "Ann");
    // Without this tap the left bubble would go on waiting and WaitingBubble would find it before
    // the right thought bubble.
    Tap(left);

    auto* thought = Line(R"({"mode": 1, "characterItem": {"id": "plain"}})", "cs_pause");
    Call(thought, "line", "in");
    EXPECT_EQ(NextCutsceneLine(), "A pause.");
    EXPECT_EQ(WaitingBubble(), Bubble("RightThoughtDialog")) << "anyone else on the right";
}

TEST_F(CutsceneText, MissingObjectsAndAnUnshownSideAreReportedInOrder) {
    struct Case {
        bool wired, follower, controller;
        const char* error;
    };
    // Each row supplies one object more than the row before, so the error names the first one
    // missing in the order the node checks them.
    const Case cases[] = {{false, false, false, ": Dialog controller not found"},
                          {true, false, false, ": Dialog follower not found"},
                          {true, true, false, ": Cutscene controller not found"}};
    // Everything is wired here, so the side that matches no bubble is the only thing that can
    // fail.
    auto* side = Line(R"({"mode": 0, "side": 7, "characterItem": {"id": "anna"}})", "cs_line");
    ExpectLogged("CutsceneTextBlockFlowNode [cs_line]: Dialog implementation not found");
    Call(side, "line", "in");
    EXPECT_EQ(side->FindNode("line")->status(), flow::Status::Error);
    EXPECT_EQ(log.Count(engine::LogType::Error, "not implemented"), 0u) << "the reported text is not logged";

    for (const Case& c : cases) {
        auto* graph = Line(R"({"mode": 2})", "cs_pause", c.wired, c.follower);
        // The controller column is false throughout, so the other two flags single out the last
        // row. It must stay last because the controller does not come back.
        if (!c.controller && c.wired && c.follower) {
            Controller()->currentObj = nullptr; // the cutscene stays; its controller goes
            engine::Object::Destroy(Controller());
            Step();
        }
        ExpectLogged(c.error);
        Call(graph, "line", "in");
        EXPECT_EQ(log.Count(engine::LogType::Error, std::string("CutsceneTextBlockFlowNode [cs_pause]") + c.error), 1u) << c.error;
        EXPECT_EQ(graph->FindNode("line")->status(), flow::Status::Error);
    }
    // A failed node must not leave a bubble open. These are the two that the author's mode and
    // Anna's speech would have used.
    for (const char* name : {"AuthorDialog", "LeftDialog"}) {
        EXPECT_FALSE(still->transform()->Find(std::string("Canvas/") + name)->gameObject()->activeSelf()) << name;
    }
}

} // namespace
