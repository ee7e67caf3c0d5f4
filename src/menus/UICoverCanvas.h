#pragma once
// A book-cover view of the main menu; its templates are listed by the shell's cover list helper.
#include "engine/Component.h"

namespace Quorvane::Talewind {

class UICoverCanvas : public engine::Component {};

} // namespace Quorvane::Talewind
