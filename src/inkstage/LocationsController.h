#pragma once
// The book stage's location service. The shell hands it to the storyboard without using a member.
namespace Quorvane::Talewind {

class LocationsController {};

} // namespace Quorvane::Talewind
