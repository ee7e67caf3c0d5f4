// Ports: registration again after a port-changing setting, run-time rewiring per instance, deferred
// work tied to the graph's run.
#include "FlowTestSupport.h"

#include "engine/GameObject.h"

using namespace flowtest;
using ::testing::ElementsAre;

namespace {

class PortsTest : public FlowTest {};

// SetCount runs RegisterPorts again through GatherPorts, which refills `values`, so input pointers
// taken from it earlier must not be kept. What survives is matched by port name.
TEST_F(PortsTest, RegisteringAgainRebuildsNumberedPortsAndKeepsConnectionsByName) {
    const char* text = R"({"name": "values",
        "nodes": [{"id": "vals", "class": "Test.ValuesNode", "settings": {"count": 3},
                   "inputs": {"Value 0": "a", "Value 1": "b", "Value 2": null}},
                  {"id": "src", "class": "Test.ValuesNode", "settings": {"count": 0}},
                  {"id": "read", "class": "Test.ReadTextNode"}],
        "connections": [{"from": "src", "output": "Joined", "to": "vals", "input": "Value 1"},
                        {"from": "vals", "output": "Joined", "to": "read", "input": "Value"}]})";
    auto graph = flow::Graph::Create(LoadText(text), Context());
    auto* vals = dynamic_cast<ValuesNode*>(graph->FindNode("vals"));
    auto* read = dynamic_cast<ReadTextNode*>(graph->FindNode("read"));
    // The "b" stored for "Value 1" is hidden by the connection. The three parts are "a", what src
    // gives and "<null>", with a '+' before the second and the third.
    EXPECT_EQ(read->value->value(), flow::Text("a++<null>")); // "Value 1" is fed by src, which joins nothing

    vals->SetCount(1);
    EXPECT_EQ(vals->values.size(), 1u);
    EXPECT_EQ(vals->GetInputPort("Value 1"), nullptr);
    EXPECT_EQ(read->value->value(), flow::Text("a")); // the output kept its consumer; the stored value came back
    EXPECT_TRUE(graph->FindNode("src")->GetOutputPort("Joined")->isConnected() == false);

    // "Value 1" returns with its stored "b", which outlived both the port and the connection that
    // had hidden it.
    vals->SetCount(2);
    EXPECT_EQ(read->value->value(), flow::Text("a+b")); // the dropped connection does not come back
}

// Both graphs come from one asset. JumpNode rewires its output while it runs, and `second` is
// never started, so it must still show the connection as loaded.
TEST_F(PortsTest, RewiringAnOutputLastsForThatInstanceOnly) {
    flow::GraphRef asset = LoadFixture("jump.json");
    auto first = flow::Graph::Create(asset, Context());
    auto second = flow::Graph::Create(asset, Context());
    first->Start();
    EXPECT_THAT(Trace(), ElementsAre("t2"));

    auto* jump = dynamic_cast<JumpNode*>(first->FindNode("jump"));
    jump->target = "nowhere"; // matches nothing now: the branch follows the connection made before
    // The restart reuses the same instance. The rewiring survives Stop, so the flow reaches t2
    // again without a new Connect.
    first->Stop();
    first->Start();
    EXPECT_THAT(Trace(), ElementsAre("t2", "t2"));

    auto* out = dynamic_cast<flow::FlowOutput*>(second->FindNode("jump")->GetOutputPort("out"));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(&out->target()->node(), second->FindNode("t1"));
    EXPECT_TRUE(second->FindNode("t2")->GetInputPort("in")->isConnected() == false);
}

TEST_F(PortsTest, AnUnconnectedOutputIsASilentNoOp) {
    flow::Graph graph("g", Context());
    auto* step = graph.AddNode(std::make_unique<StepNode>(), "lonely");
    graph.Start();
    // StepNode records its id before it calls its output, so the trace shows that the code got as
    // far as that call.
    dynamic_cast<flow::FlowInput*>(step->GetInputPort("in"))->Invoke(flow::Flow::Fresh());
    EXPECT_THAT(Trace(), ElementsAre("lonely"));
    EXPECT_EQ(step->status(), flow::Status::Resting);
}

TEST_F(PortsTest, AStoppedGraphRunsNoFlowNoTimerAndNoGuardedCallback) {
    flow::Graph graph("g", Context());
    auto* wait = static_cast<WaitNode*>(graph.AddNode(std::make_unique<WaitNode>(), "w"));
    auto* in = dynamic_cast<flow::FlowInput*>(wait->GetInputPort("in"));
    in->Invoke(flow::Flow::Fresh()); // not started yet: nothing happens
    EXPECT_FALSE(wait->timer.isPending());

    graph.Start();
    in->Invoke(flow::Flow::Fresh());
    int guarded = 0;
    // Guard ties the callback to the run it was made in: of the 1, 10 and 100 passed to it, only
    // the 1 is added.
    auto completion = wait->Guard([&guarded](int n) { guarded += n; });
    completion(1);
    EXPECT_TRUE(wait->timer.isPending());
    EXPECT_EQ(graph.pendingRoutineCount(), 1u);

    graph.Stop();
    EXPECT_FALSE(wait->timer.isPending());
    EXPECT_EQ(graph.pendingRoutineCount(), 0u);
    completion(10); // arrives after the stop
    graph.Start();
    completion(100); // a new run does not revive an old completion
    // Twelve seconds, well past the one-second wait, so a timer left over from the first run would
    // have recorded "w:done".
    Step(120, 0.1);
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(guarded, 1);

    auto late = wait->StartTimer(0.1, [] { Trace().push_back("late"); });
    graph.Stop();
    Step(10, 0.1);
    EXPECT_FALSE(late.isPending());
    EXPECT_TRUE(Trace().empty());
}

TEST_F(PortsTest, AGuardedCallbackOutlivingItsGraphDoesNothing) {
    std::function<void()> completion;
    {
        flow::Graph graph("g", Context());
        auto* step = graph.AddNode(std::make_unique<StepNode>(), "s");
        graph.Start();
        // The callback captures a raw node pointer, which dangles once the block ends and the
        // graph is destroyed with its nodes. Only the guard keeps the late call from using it.
        completion = step->Guard([step] { Trace().push_back(step->id()); });
    }
    completion();
    EXPECT_TRUE(Trace().empty());
}

TEST_F(PortsTest, TimersFireOnTheStepClock) {
    flow::Graph graph("g", Context());
    auto* wait = static_cast<WaitNode*>(graph.AddNode(std::make_unique<WaitNode>(), "w"));
    // Set before the flow arrives, because the node reads `seconds` when it starts the timer. Two
    // steps of 0.1 make 0.2, short of 0.25; the third makes 0.3 and fires.
    wait->seconds = 0.25f;
    graph.Start();
    dynamic_cast<flow::FlowInput*>(wait->GetInputPort("in"))->Invoke(flow::Flow::Fresh());
    Step(2, 0.1);
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(wait->status(), flow::Status::Running);
    Step(1, 0.1);
    EXPECT_THAT(Trace(), ElementsAre("w:done"));
    EXPECT_EQ(wait->status(), flow::Status::Success);
}

/// Disables its owner from inside the flow.
class DisableOwnerNode : public flow::FlowNode {
protected:
    void RegisterPorts() override {
        // The handler uses id() and _out after disabling the owner, so the node must stay alive
        // until it returns. Freeing the graph inside SetEnabled would leave `this` dangling.
        AddFlowInput("in", [this](flow::Flow f) {
            graph().agent()->SetEnabled(false);
            Trace().push_back(id() + ":after disable");
            _out->Call(f); // the graph stopped: goes nowhere
        });
        _out = AddFlowOutput("out");
    }

private:
    flow::FlowOutput* _out = nullptr;
};

TEST_F(PortsTest, AnOwnerDisabledByItsOwnGraphDisposesOfItAfterTheCode) {
    // Registered before LoadText, because class names are already looked up on load. The owner
    // needs the same registry, as it creates the instance itself.
    registry.Register<DisableOwnerNode>("Test.DisableOwnerNode");
    const char* text = R"({"name": "self",
        "nodes": [{"id": "s", "class": "Test.StartNode"}, {"id": "off", "class": "Test.DisableOwnerNode"},
                  {"id": "never", "class": "Test.StepNode"}],
        "connections": [{"from": "s", "output": "Default", "to": "off", "input": "in"},
                        {"from": "off", "output": "out", "to": "never", "input": "in"}]})";
    auto* go = engine::GameObject::Create("Game");
    auto* owner = go->AddComponent<flow::GraphOwner>();
    owner->SetRegistry(&registry);
    owner->startOnEnable = false;
    owner->graphAsset = LoadText(text);
    owner->StartGraph();
    EXPECT_THAT(Trace(), ElementsAre("off:after disable"));
    EXPECT_FALSE(owner->isRunning());
    // No expectation follows: these steps let work put off by the owner run, and pass if nothing
    // crashes.
    Step(2);
}

} // namespace
