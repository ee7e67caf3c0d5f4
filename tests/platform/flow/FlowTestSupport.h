#pragma once
#include "TestNodes.h"
#include "flow/GraphAsset.h"
#include "flow/GraphOwner.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace flowtest {

/// A clean engine, an empty trace and a registry of the test nodes.
class FlowTest : public testsupport::EngineTest {
protected:
    void SetUp() override;

    /// A fixture graph from tests/fixtures/flow.
    flow::GraphRef LoadFixture(const std::string& file);
    /// A graph from JSON text, checked against the test registry.
    flow::GraphRef LoadText(const std::string& text, std::vector<std::string>* errors = nullptr);
    flow::GraphContext Context() const { return {&registry, resolver}; }

    flow::NodeRegistry registry;
    std::shared_ptr<flow::MapResolver> resolver = std::make_shared<flow::MapResolver>();
};

} // namespace flowtest
