/*
 * Forwards to the engine's asset cache and converts its byte count to gibibytes, so 1610612736
 * bytes reads as 1.5.
 */
#include "foundation/ui/CacheHelper.h"

#include "assets/Addressables.h"

namespace Talewind {

bool CacheHelper::ClearCache() { return assets::Caching::ClearCache(); }

float CacheHelper::GetCacheSize() { return BytesToGibibytes(assets::Caching::spaceOccupied()); }

float CacheHelper::BytesToGibibytes(int64_t bytes) { return static_cast<float>(static_cast<double>(bytes) / (1ull << 30)); }

} // namespace Talewind
