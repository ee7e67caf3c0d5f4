/*
 * Computes the state name's hash on demand and caches it; a later change of name takes effect only
 * after NameHash(true).
 */
#include "foundation/utilities/AnimationStateProperty.h"

#include "anim/AnimatorController.h"

namespace Nimbrel::Utilities {

int32_t AnimationStateProperty::NameHash(bool forceRehash) {
    if (!_id || forceRehash) {
        _id = std::make_shared<Cached>(Cached{StringToHash(name)});
    }
    return _id->hash;
}

int32_t AnimationStateProperty::StringToHash(std::string_view text) { return anim::StringToHash(text); }

} // namespace Nimbrel::Utilities
