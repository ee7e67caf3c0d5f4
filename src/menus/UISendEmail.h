#pragma once
// The support mail window (name, e-mail and message fields; sending posts the message with the
// stored user id to the profile server). Built with the main menu; the shell only opens it.
#include "engine/Component.h"

namespace Quorvane::Talewind {

class UISendEmail : public engine::Component {
public:
    /// Shows the window.
    virtual void Open() = 0;
};

} // namespace Quorvane::Talewind
