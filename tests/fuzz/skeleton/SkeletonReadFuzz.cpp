// Feeds outside text to the skeleton readers: the first byte picks skeleton data or an atlas, the
// rest is the JSON text. Readers must refuse what they cannot read with a reason, never crash.
#include "engine/Debug.h"
#include "skeleton/SkeletonJson.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Debug::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    if (data[0] % 2 == 0) {
        auto skeleton = skeleton::SkeletonJson::ReadSkeleton(text, {}, error);
        if (!skeleton && error.empty()) std::abort();
    } else {
        auto atlas = skeleton::SkeletonJson::ReadAtlas(text, ".", error);
        if (!atlas && error.empty()) std::abort();
    }
    return 0;
}
