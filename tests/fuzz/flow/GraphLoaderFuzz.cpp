// Feeds arbitrary text to the graph loader, builds an instance of whatever loads and runs it briefly.
#include "../../platform/flow/TestNodes.h"
#include "engine/Debug.h"
#include "engine/Task.h"
#include "flow/Graph.h"
#include "flow/GraphAsset.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

struct Setup {
    flow::NodeRegistry registry;
    std::shared_ptr<flow::MapResolver> resolver = std::make_shared<flow::MapResolver>();
    Setup() {
        engine::Debug::SetStderrEnabled(false);
        flowtest::RegisterTestNodes(registry);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    flow::GraphRef asset = flow::GraphAsset::Load(text, "fuzz", &setup.registry);
    if (!asset) return 0;
    // The graph may name itself as its own sub-graph: nesting is bounded.
    setup.resolver->AddGraph(asset);
    {
        auto graph = flow::Graph::Create(asset, {&setup.registry, setup.resolver});
        graph->Start();
        graph->Update();
        for (auto& node : graph->allNodes()) {
            for (auto& port : node->outputPorts()) {
                if (auto* value = dynamic_cast<flow::ValueOutputBase*>(port.get())) value->GetAny();
            }
        }
        graph->Stop();
    }
    setup.resolver->AddGraph(asset->name(), nullptr);
    flowtest::Trace().clear();
    engine::TaskScheduler::Reset();
    return 0;
}
