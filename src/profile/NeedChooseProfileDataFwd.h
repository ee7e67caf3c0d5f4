#pragma once
// The request to choose between the device's and the server's profile, as far as other subsystems name it.
namespace Quorvane::Talewind {
namespace Network {
struct NeedChooseProfileData;
}
using Network::NeedChooseProfileData;
} // namespace Quorvane::Talewind
