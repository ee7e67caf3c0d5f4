/*
 * Computes the checksum bit by bit, without a lookup table; empty text gives 0.
 */
#include "foundation/utilities/Hashing.h"

namespace Nimbrel::Utilities::Utils {

int32_t TextHash(std::string_view text) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : text) {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit) {
            // The mask is all ones when the low bit is set, else zero.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return static_cast<int32_t>(~crc);
}

} // namespace Nimbrel::Utilities::Utils
