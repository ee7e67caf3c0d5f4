#pragma once
// The book stage's character service. The shell hands it to the storyboard without using a member.
namespace Quorvane::Talewind {

class CharactersController {};

} // namespace Quorvane::Talewind
