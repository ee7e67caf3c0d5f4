// A chapter-like graph run by its owner: entry, a chain, values pulled on every read, a nested graph
// with a variable map, a join and a timer.
#include "FlowTestSupport.h"

#include "engine/GameObject.h"

using namespace flowtest;
using ::testing::ElementsAre;

namespace {

/// Holds a transform reference from its stored input "Target".
class TargetNode : public flow::FlowNode {
public:
    // Set by RegisterPorts and null until then. The tests read the resolved transform through it.
    flow::ValueInput<engine::ObjectRef<engine::Transform>>* target = nullptr;

protected:
    void RegisterPorts() override { target = AddValueInput<engine::ObjectRef<engine::Transform>>("Target"); }
};

class GraphRunTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        chapter = LoadFixture("chapter.json");
        nested = LoadFixture("nested.json");
        ASSERT_TRUE(chapter && nested);
        // The chapter refers to this graph, which the owner finds through the resolver handed to
        // it in MakeOwner.
        resolver->AddGraph(nested);
    }

    flow::GraphOwner* MakeOwner() {
        auto* go = engine::GameObject::Create("Game");
        auto* owner = go->AddComponent<flow::GraphOwner>();
        owner->SetRegistry(&registry);
        owner->SetResolver(resolver);
        // The object is active, so the owner is enabled inside AddComponent, before it has a
        // graph. Starting is left to an explicit StartGraph call, so that tests choose the moment.
        owner->startOnEnable = false;
        owner->graphAsset = chapter;
        return owner;
    }

    flow::GraphRef chapter, nested;
};

TEST_F(GraphRunTest, RunsTheChainThroughTheNestedGraphInOrder) {
    flow::GraphOwner* owner = MakeOwner();
    owner->StartGraph();

    // Everything up to the nested graph's timer runs at once; values are read anew on every read.
    EXPECT_THAT(Trace(), ElementsAre("a", "b", "read=1", "read2=2", "v:Book=book-7"));
    flow::Graph* graph = owner->graph();
    auto* sub = dynamic_cast<SubFlowNode*>(graph->FindNode("sub"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->status(), flow::Status::Running);
    ASSERT_NE(sub->currentInstance(), nullptr);
    EXPECT_TRUE(sub->currentInstance()->isRunning());
    EXPECT_EQ(sub->currentInstance()->parent(), graph);

    Step(20, 0.1); // 2 s: the nested wait of 0.5 s ends
    EXPECT_THAT(Trace(), ElementsAre("a", "b", "read=1", "read2=2", "v:Book=book-7", "w:done", "fin:finish",
                                     "sub:nested done", "after"));
    EXPECT_EQ(sub->status(), flow::Status::Resting);
    EXPECT_FALSE(sub->currentInstance()->isRunning());
    EXPECT_EQ(sub->currentInstance()->FindNode("w")->status(), flow::Status::Success);
    EXPECT_TRUE(graph->isRunning()); // the top graph runs until stopped
}

TEST_F(GraphRunTest, OwnerTicksNestedGraphsOnlyWhileTheyRun) {
    flow::GraphOwner* owner = MakeOwner();
    owner->StartGraph();
    auto* sub = dynamic_cast<SubFlowNode*>(owner->graph()->FindNode("sub"));
    Step(3);
    // One tick for each frame; starting the graph does not count as one.
    EXPECT_EQ(sub->ticks, 3);
    // Adds 4 s, well past the nested wait of 0.5 s, so the nested graph has finished by the time
    // the ticks are noted.
    Step(40, 0.1);
    int ticksAtEnd = sub->ticks;
    Step(3);
    EXPECT_EQ(sub->ticks, ticksAtEnd + 3); // the node is ticked, its finished instance is not advanced
    EXPECT_FALSE(sub->currentInstance()->isRunning());
}

TEST_F(GraphRunTest, OwnerStartsOnEnableWithItsVariablesAndStopsOnDisable) {
    auto* go = engine::GameObject::Create("Game");
    // Kept inactive while the registry, resolver, asset and variable are set. Activating it then
    // enables the owner with everything in place, and the graph starts within that call.
    go->SetActive(false);
    auto* owner = go->AddComponent<flow::GraphOwner>();
    owner->SetRegistry(&registry);
    owner->SetResolver(resolver);
    owner->graphAsset = chapter;
    // Overrides the graph's own value: the trace shows "book-9" where the other tests see
    // "book-7".
    owner->SetVariable<flow::Text>("BookId", flow::Text("book-9"));
    bool finished = false;
    go->SetActive(true);
    ASSERT_TRUE(owner->isRunning());
    // A graph that is stopped reports false, so the flag becomes true only on a stop and not on a
    // successful finish.
    owner->graph()->finished.AddListener([&](bool success) { finished = !success; });
    EXPECT_THAT(Trace(), ElementsAre("a", "b", "read=1", "read2=2", "v:Book=book-9"));

    Trace().clear();
    go->SetActive(false); // stops mid-graph: the nested timer never fires
    EXPECT_TRUE(finished);
    EXPECT_FALSE(owner->isRunning());
    Step(40, 0.1);
    EXPECT_TRUE(Trace().empty());

    go->SetActive(true); // a fresh instance: the counter starts again
    EXPECT_THAT(Trace(), ElementsAre("a", "b", "read=1", "read2=2", "v:Book=book-9"));
}

TEST_F(GraphRunTest, ACopiedOwnerRunsAnInstanceOfItsOwn) {
    auto* prefab = engine::GameObject::CreateTemplate("Cutscene");
    auto* owner = prefab->AddComponent<flow::GraphOwner>();
    owner->SetRegistry(&registry);
    owner->SetResolver(resolver);
    owner->graphAsset = chapter;
    owner->SetVariable<flow::Text>("BookId", flow::Text("book-3"));
    EXPECT_FALSE(owner->isRunning()); // templates never wake

    // The copy is a live object, not a template, so it is enabled, and its graph starts, before
    // Instantiate returns. The variable set on the template comes along with it.
    auto* copy = engine::Instantiate(owner);
    ASSERT_NE(copy, owner);
    EXPECT_TRUE(copy->isRunning());
    EXPECT_NE(copy->graph(), nullptr);
    EXPECT_THAT(Trace(), ElementsAre("a", "b", "read=1", "read2=2", "v:Book=book-3"));
    EXPECT_FALSE(owner->isRunning());
}

TEST_F(GraphRunTest, CopiesOfATemplateResolveObjectIdsInTheirOwnHierarchy) {
    // Must come before LoadText, which checks node classes against this registry.
    registry.Register<TargetNode>("Test.TargetNode");
    auto* prefab = engine::GameObject::CreateTemplate("Cutscene");
    engine::GameObject::Create("Figure", prefab->transform());
    auto* owner = prefab->AddComponent<flow::GraphOwner>();
    owner->SetRegistry(&registry);
    // An id in a stored input names an object below the owner, and "." stands for the owner's own
    // transform.
    owner->graphAsset = LoadText(R"({"name": "cut", "nodes": [
        {"id": "fig", "class": "Test.TargetNode", "inputs": {"Target": "Figure"}},
        {"id": "self", "class": "Test.TargetNode", "inputs": {"Target": "."}}]})");
    auto* first = engine::Instantiate(owner);
    auto* second = engine::Instantiate(owner);
    auto target = [](flow::GraphOwner* o, const char* id) {
        return dynamic_cast<TargetNode*>(o->graph()->FindNode(id))->target->value().Get();
    };
    // Both copies have a child called "Figure". A lookup by name across the whole scene could
    // return the other copy's child, so each result is compared with the child under its own root.
    EXPECT_EQ(target(first, "fig"), first->transform()->Find("Figure"));
    EXPECT_EQ(target(second, "fig"), second->transform()->Find("Figure"));
    EXPECT_EQ(target(second, "self"), second->transform());
}

TEST_F(GraphRunTest, DestroyingTheOwnerMidGraphCancelsPendingTimers) {
    flow::GraphOwner* owner = MakeOwner();
    owner->StartGraph();
    auto* sub = dynamic_cast<SubFlowNode*>(owner->graph()->FindNode("sub"));
    auto* wait = dynamic_cast<WaitNode*>(sub->currentInstance()->FindNode("w"));
    ASSERT_TRUE(wait->timer.isPending());
    // The handle is copied because the node holding it goes away with the owner, and the timer's
    // state has to be read after that.
    flow::TimerHandle timer = wait->timer;
    engine::Object::Destroy(owner->gameObject());
    Step(1);
    EXPECT_FALSE(timer.isPending());
    // Runs 4 s past the destruction, long enough for the nested timer to have fired had it
    // survived.
    Step(40, 0.1);
    EXPECT_THAT(Trace(), ElementsAre("a", "b", "read=1", "read2=2", "v:Book=book-7"));
}

TEST_F(GraphRunTest, RestartingTheNestedGraphReusesItsInstance) {
    flow::Graph graph("by hand", Context());
    auto* sub = static_cast<SubFlowNode*>(graph.AddNode(std::make_unique<SubFlowNode>(), "sub"));
    // The nested graph is assigned directly, with no variables mapped to it, which is why the
    // trace shows "v:Book=<null>".
    sub->SubGraph.value = nested;
    graph.Start();
    auto* in = dynamic_cast<flow::FlowInput*>(sub->GetInputPort("In"));
    in->Invoke(flow::Flow::Fresh());
    flow::Graph* first = sub->currentInstance();
    // No owner ticks this graph, yet the nested wait still ends: its timer is driven by the
    // engine's frame loop.
    Step(40, 0.1);
    in->Invoke(flow::Flow::Fresh()); // the join counted two arrivals already: it never fires again
    EXPECT_EQ(sub->currentInstance(), first);
    EXPECT_EQ(sub->instances().size(), 1u);
    Step(40, 0.1);
    // The second run gets as far as "w:done" but not to "fin:finish", because the reused instance
    // keeps its join's count. The nested graph is therefore still running at the end.
    EXPECT_THAT(Trace(), ElementsAre("v:Book=<null>", "w:done", "fin:finish", "sub:nested done",
                                     "v:Book=<null>", "w:done"));
    EXPECT_TRUE(first->isRunning());
}

TEST_F(GraphRunTest, StoppingTheParentStopsTheNestedGraphFirst) {
    flow::GraphOwner* owner = MakeOwner();
    owner->StartGraph();
    auto* sub = dynamic_cast<SubFlowNode*>(owner->graph()->FindNode("sub"));
    // The instance outlives the stop, so this pointer can still be queried after StopGraph.
    flow::Graph* child = sub->currentInstance();
    std::vector<std::string> order;
    child->finished.AddListener([&](bool) { order.push_back("child"); });
    owner->graph()->finished.AddListener([&](bool) { order.push_back("parent"); });
    // Stopping reaches the running child before the parent reports its own end, so a listener on
    // the parent finds the nested graph already stopped.
    owner->StopGraph();
    EXPECT_THAT(order, ElementsAre("child", "parent"));
    EXPECT_FALSE(child->isRunning());
    // The node's finish callback belonged to the parent's run, which has ended: it did not run.
    EXPECT_THAT(Trace(), ElementsAre("a", "b", "read=1", "read2=2", "v:Book=book-7"));
}

} // namespace
