#pragma once
// Staging nodes over the real game scene: a graph of them written in a test (no entry: the test calls
// their inputs), probes counting the calls of their outputs, and the scene's staging controllers.
#include "StoryScene.h"

#include "flow/FlowNode.h"
#include "nodeplayer/FadeController.h"
#include "nodeplayer/LocationController.h"
#include "nodeplayer/MusicController.h"

#include <string>

namespace flownodes_test {

/// Counts the calls of the output it is connected to.
class Probe final : public flow::FlowNode {
public:
    int calls = 0;

protected:
    void RegisterPorts() override {
        AddFlowInput("In", [this](flow::Flow) { ++calls; });
    }
};

class StagingScene : public StoryScene {
protected:
    void SetUp() override {
        StoryScene::SetUp();
        Open(0);
    }

    /// A running graph of `nodes` (a JSON list of node records), as chapter 2 of the fixture book.
    flow::Graph* Nodes(const std::string& nodes) { return Run(R"({"nodes": [)" + nodes + "]}"); }

    /// A probe on `output` of the node `id`.
    static Probe* ProbeOn(flow::Graph* graph, const std::string& id, const std::string& output) {
        flow::FlowNode* node = graph->FindNode(id);
        EXPECT_NE(node, nullptr) << id;
        auto* port = node ? dynamic_cast<flow::FlowOutput*>(node->GetOutputPort(output)) : nullptr;
        EXPECT_NE(port, nullptr) << id << " has no " << output;
        auto* probe = graph->AddNode<Probe>();
        if (port) port->Connect(*dynamic_cast<flow::FlowInput*>(probe->GetInputPort("In")));
        return probe;
    }

    /// Calls the flow input `input` of the node `id`.
    static void Call(flow::Graph* graph, const std::string& id, const std::string& input = "In") {
        flow::FlowNode* node = graph->FindNode(id);
        ASSERT_NE(node, nullptr) << id;
        auto* port = dynamic_cast<flow::FlowInput*>(node->GetInputPort(input));
        ASSERT_NE(port, nullptr) << id << " has no " << input;
        port->Invoke(flow::Flow::Fresh());
    }

    /// Steps whole frames of 1/60 s for about `seconds`.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    static std::string NodeRecord(const std::string& id, const std::string& shortName, const std::string& rest = "") {
        return R"({"id": ")" + id + R"(", "class": ")" + Class(shortName) + "\"" + rest + "}";
    }

    Talewind::Game::LocationController* Locations() { return game->location.Get(); }
    engine::Transform* Pivot() { return Locations()->pivot.Get(); }
};

} // namespace flownodes_test
