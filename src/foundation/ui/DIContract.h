#pragma once
// Contract bases. A contract's public fields are its ports (reactive commands and properties made by
// its constructor before anything else runs, never replaced); its abstract operations are the rest of
// the service. Input ports are executed by others and handled by the implementation; output ports
// are executed by the implementation and watched by others.
#include "engine/Component.h"
#include "foundation/ui/ContractAttributes.h"

namespace Common {

/// Base of contracts that are plain objects.
class DIContract {
public:
    HOUSE_CONTRACT_ATTRIBUTES;
    virtual ~DIContract() = default;
};

/// Base of contracts that are scene components.
class ComponentDIContract : public engine::Component {
public:
    HOUSE_CONTRACT_ATTRIBUTES;
};

} // namespace Common
