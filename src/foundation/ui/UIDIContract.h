#pragma once
// Base of contracts that are windows: the window base with the port marks of the contract bases.
#include "foundation/ui/ContractAttributes.h"
#include "foundation/ui/UIBase.h"

namespace Common {

class UIDIContract : public UI::UIBase {
public:
    HOUSE_CONTRACT_ATTRIBUTES;
};

} // namespace Common
