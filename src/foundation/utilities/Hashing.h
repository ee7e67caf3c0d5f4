#pragma once
// The library's text hash: CRC-32 (the zlib polynomial) of the UTF-8 bytes, as a signed 32-bit number.
#include <cstdint>
#include <string_view>

namespace Nimbrel::Utilities::Utils {

int32_t TextHash(std::string_view text);

} // namespace Nimbrel::Utilities::Utils
