// Graph loading and flow speed: a 10,000-node graph file read and instantiated, and a pass through a
// 1,000-node chain that reads a value port at every node.
#include "engine/Debug.h"
#include "flow/Graph.h"
#include "flow/GraphAsset.h"
#include "flow/NodeRegistry.h"
#include "flow/NodeSettings.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class Entry : public flow::FlowEventNode {
public:
    // Needs RegisterPorts to have run, since `_out` is null until then.
    void Fire() { _out->Call(flow::Flow::Fresh()); }

protected:
    void RegisterPorts() override { _out = AddFlowOutput("Default"); }

private:
    flow::FlowOutput* _out = nullptr;
};

/// Adds its "Amount" input to a running sum, then passes the flow on.
class Accumulate : public flow::FlowNode {
public:
    // Shared by every node of the class, so one number holds the result of a whole chain. It has
    // to be set to zero before each pass.
    static inline double sum = 0;

protected:
    void ReadSettings(const flow::NodeSettings& s) override { s.Read("label", _label); }
    void RegisterPorts() override {
        // The handler captures `this` and reads `_amount` and `_out` when the flow arrives. Both
        // are assigned further down, so it may run only after RegisterPorts has finished.
        AddFlowInput("in", [this](flow::Flow f) {
            sum += _amount->value();
            _out->Call(f);
        });
        _amount = AddValueInput<float>("Amount", 1.0f);
        _out = AddFlowOutput("out");
        AddValueOutput<int32_t>("Value", [] { return 2; });
    }

private:
    std::string _label;
    flow::ValueInput<float>* _amount = nullptr;
    flow::FlowOutput* _out = nullptr;
};

// Built on the first call and kept for the life of the process, so the pointers handed to assets
// and graphs stay valid. The registered names must match the "class" strings that ChainJson
// writes.
flow::NodeRegistry& Registry() {
    static flow::NodeRegistry registry = [] {
        flow::NodeRegistry r;
        r.Register<Entry>("Bench.Entry");
        r.Register<Accumulate>("Bench.Accumulate");
        return r;
    }();
    return registry;
}

/// An entry and `count` accumulators in a chain; each reads the previous one's int "Value" as its
/// float "Amount" (a converted connection), except the first, which has a stored amount.
std::string ChainJson(int count) {
    flow::Json nodes = flow::Json::array();
    flow::Json connections = flow::Json::array();
    nodes.push_back({{"id", "entry"}, {"class", "Bench.Entry"}});
    std::string previous = "entry";
    std::string previousOut = "Default";
    for (int i = 0; i < count; ++i) {
        std::string id = "n" + std::to_string(i);
        flow::Json node = {{"id", id}, {"class", "Bench.Accumulate"}, {"settings", {{"label", "step " + id}}}};
        if (i == 0) node["inputs"] = {{"Amount", 0.5}};
        nodes.push_back(std::move(node));
        // Flow runs from the entry's "Default" to n0's "in", then from each "out" to the next
        // "in". A count of 3 gives four nodes, three flow connections and two value connections.
        connections.push_back({{"from", previous}, {"output", previousOut}, {"to", id}, {"input", "in"}});
        if (i > 0) connections.push_back({{"from", previous}, {"output", "Value"}, {"to", id}, {"input", "Amount"}});
        previous = id;
        previousOut = "out";
    }
    flow::Json root = {{"version", 1},
                       {"name", "chain"},
                       {"variables", {{{"name", "BookId"}, {"type", "text"}, {"value", "b"}}}},
                       {"nodes", nodes},
                       {"connections", connections}};
    return root.dump();
}

void BM_LoadAsset10k(benchmark::State& state) {
    // The text is made before the loop, so building the JSON is not timed.
    std::string text = ChainJson(10000);
    for (auto _ : state) {
        auto asset = flow::GraphAsset::Load(text, "chain", &Registry());
        benchmark::DoNotOptimize(asset);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadAsset10k)->Unit(benchmark::kMillisecond);

void BM_Instantiate10k(benchmark::State& state) {
    // One asset serves every iteration, which leaves only Graph::Create in the timed loop.
    auto asset = flow::GraphAsset::Load(ChainJson(10000), "chain", &Registry());
    for (auto _ : state) {
        auto graph = flow::Graph::Create(asset, {&Registry(), nullptr});
        benchmark::DoNotOptimize(graph);
    }
}
BENCHMARK(BM_Instantiate10k)->Unit(benchmark::kMillisecond);

// Times the whole way from text to graph, where the two benchmarks before it time the halves
// apart.
void BM_LoadAndInstantiate10k(benchmark::State& state) {
    std::string text = ChainJson(10000);
    for (auto _ : state) {
        auto graph = flow::Graph::Create(flow::GraphAsset::Load(text, "chain", &Registry()), {&Registry(), nullptr});
        benchmark::DoNotOptimize(graph);
    }
}
BENCHMARK(BM_LoadAndInstantiate10k)->Unit(benchmark::kMillisecond);

void BM_RunChain1000(benchmark::State& state) {
    auto graph = flow::Graph::Create(flow::GraphAsset::Load(ChainJson(1000), "chain", &Registry()), {&Registry(), nullptr});
    // "entry" is the id ChainJson gives the first node. The cast would give null if that node were
    // of another class.
    auto* entry = dynamic_cast<Entry*>(graph->FindNode("entry"));
    graph->Start();
    for (auto _ : state) {
        // Clearing the sum makes each pass stand alone, so the check after the loop sees the last
        // pass only.
        Accumulate::sum = 0;
        entry->Fire();
        benchmark::DoNotOptimize(Accumulate::sum);
    }
    // The first node adds its stored 0.5 and the other 999 each add 2, which makes 1998.5. All the
    // partial sums are exact in a double, so comparing with != is sound.
    if (Accumulate::sum != 0.5 + 2.0 * 999) state.SkipWithError("the chain did not run to its end");
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RunChain1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
