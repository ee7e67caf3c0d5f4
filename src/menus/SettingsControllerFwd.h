#pragma once
// The settings controller, as far as other subsystems name it.
namespace Quorvane::Talewind {
class SettingsController;
} // namespace Quorvane::Talewind
