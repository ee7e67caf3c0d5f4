#pragma once
// A social account as its provider signed it in: the account id at the provider and the account kind
// ("Facebook", "VK", "AppleId"). The social sign-in controller names it `SocialItem`.
#include <string>

namespace Talewind {

struct SocialItem {
    std::string id;
    std::string type;
};

} // namespace Talewind
