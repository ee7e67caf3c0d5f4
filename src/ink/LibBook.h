#pragma once
// The content library's record of a book. The shell hands it on without reading a field.
namespace Quorvane::Talewind {

class LibBook {};

} // namespace Quorvane::Talewind
