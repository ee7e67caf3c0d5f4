// Feeds outside text to the root configuration's reader as its file would hold it: bad values are
// logged and keep their defaults, nothing crashes or throws.
#include "app/configs/RootConfig.h"
#include "engine/Debug.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Debug::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
    nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    (void)Quorvane::Talewind::Configs::RootConfig::FromJson(json);
    return 0;
}
