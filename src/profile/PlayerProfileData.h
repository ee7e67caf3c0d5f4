#pragma once
// The profile record of the shell, as far as the shell's flow names it (it hands it on unread).
namespace Quorvane::Talewind {

struct PlayerProfileData {};

} // namespace Quorvane::Talewind
