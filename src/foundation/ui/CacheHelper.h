#pragma once
// The scene shell's access to the download cache of asset bundles.
#include <cstdint>

namespace Talewind {

class CacheHelper {
public:
    /// Clears the default download cache; true when it was cleared.
    static bool ClearCache();
    /// The space the cache occupies, in gibibytes.
    static float GetCacheSize();
    static float BytesToGibibytes(int64_t bytes);
};

} // namespace Talewind
