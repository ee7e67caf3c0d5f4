/*
 * Gives each graph test an empty trace and a registry filled with test nodes, and loads its
 * graphs, from file or text, against that registry.
 */
#include "FlowTestSupport.h"

namespace flowtest {

void FlowTest::SetUp() {
    EngineTest::SetUp();
    Trace().clear();
    RegisterTestNodes(registry);
}

flow::GraphRef FlowTest::LoadFixture(const std::string& file) {
    return flow::GraphAsset::LoadFile(std::string(HOUSE_FIXTURES_DIR) + "/flow/" + file, &registry);
}

flow::GraphRef FlowTest::LoadText(const std::string& text, std::vector<std::string>* errors) {
    return flow::GraphAsset::Load(text, "inline", &registry, errors);
}

} // namespace flowtest
