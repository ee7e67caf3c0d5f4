#pragma once
// The host's settings window.
namespace Quorvane::Talewind {

class ISettingMenu {
public:
    virtual ~ISettingMenu() = default;
    virtual void Open() = 0;
};

} // namespace Quorvane::Talewind
