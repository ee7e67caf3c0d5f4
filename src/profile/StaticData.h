#pragma once
// The profile server's game-balance record, as the shell reads it.
#include <string>

namespace Quorvane::Talewind {

struct StaticData {
    /// Version text; an app older than it may not run.
    std::string MinimalPlayableVersion;
};

} // namespace Quorvane::Talewind
