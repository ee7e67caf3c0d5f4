#pragma once
// A scene's player facade that gives the game server's user token (the rewarded-ad widget asks it).
#include <string>

namespace Talewind {

class ITokenalbe {
public:
    virtual ~ITokenalbe() = default;

    virtual const std::string& UserToken() const = 0;
};

} // namespace Talewind
