#pragma once
// A test scene's exercise of the addressable-asset system: clear the cache, then download, load and
// instantiate the first `count` of `items`, logging each step. Debug builds only.
#ifndef NDEBUG
#include "engine/Component.h"
#include "engine/Task.h"

#include <string>
#include <vector>

namespace Talewind {

class TestBundles : public engine::Component {
public:
    /// Asset references set in the editor; used by nothing.
    std::vector<std::string> references;
    std::vector<std::string> items;
    int count = 0;

    /// The run started when the component started.
    const engine::Task<void>& run() const { return _run; }

protected:
    void Start() override;
    bool receivesUpdates() const override { return false; }

private:
    engine::Task<void> Run();
    engine::Task<void> _run;
};

} // namespace Talewind
#endif
