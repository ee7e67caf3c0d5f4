#pragma once
// A base for configuration assets that need a stable identity: `Id`, a new random GUID text (32
// lowercase hexadecimal digits in groups of 8-4-4-4-12) when the asset is created, then stored.
#include "base/Guid.h"
#include "foundation/utilities/Record.h"

#include <string>

namespace Talewind::Configs {

class BaseConfigAsset {
public:
    std::string Id = base::Guid::NewGuid().ToString();
    NIMBREL_RECORD(BaseConfigAsset, Id)
};

} // namespace Talewind::Configs
