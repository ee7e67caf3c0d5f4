#pragma once
// A reference to an animator state by name, with the name's hash cached on first use.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Nimbrel::Utilities {

class AnimationStateProperty {
public:
    struct Cached {
        int32_t hash = 0;
    };

    /// The animator state's name.
    std::string name;

    /// The hash of `name` (made again when there is none yet or forceRehash).
    int32_t NameHash(bool forceRehash = false);
    /// True when `shortNameHash` (the hash an animator reports for a state's short name) is this state's.
    bool IsState(int32_t shortNameHash) { return NameHash(false) == shortNameHash; }
    std::string ToString() const { return name; }

    /// The state-name hash: the animator's own, so the hash plays the state of that name.
    static int32_t StringToHash(std::string_view text);

private:
    std::shared_ptr<Cached> _id;
};

} // namespace Nimbrel::Utilities
