#pragma once
// The request to choose between the device's and the server's profile, as far as other subsystems name it.
namespace Quorvane::Talewind {
class NeedChooseProfileData;
} // namespace Quorvane::Talewind
