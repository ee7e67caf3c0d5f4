#include "foundation/utilities/AnimationStateProperty.h"

namespace Nimbrel::Utilities {

int32_t AnimationStateProperty::NameHash(bool forceRehash) {
    if (!_id || forceRehash) {
        _id = std::make_shared<Cached>(Cached{StringToHash(name)});
    }
    return _id->hash;
}

int32_t AnimationStateProperty::StringToHash(std::string_view text) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : text) {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return static_cast<int32_t>(~crc);
}

} // namespace Nimbrel::Utilities
