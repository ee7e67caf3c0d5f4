// Feeds outside text to the asset catalogue's reader: it must accept it or refuse it with a reason,
// and what it accepts must write and read back the same.
#include "assets/Catalogue.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        assets::Catalogue catalogue = assets::Catalogue::Parse(text);
        std::string written = catalogue.Serialize();
        if (assets::Catalogue::Parse(written).Serialize() != written) std::abort();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
