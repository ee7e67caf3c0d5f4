#pragma once
// The book stage's character and location controllers, as far as other subsystems name them.
namespace Quorvane::Talewind {
class CharactersController;
class LocationsController;
} // namespace Quorvane::Talewind
