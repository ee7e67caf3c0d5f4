#pragma once
// The content library's records of a book, a chapter and an offer, as far as other subsystems name
// them (they carry them as payloads without reading a field).
namespace Quorvane::Talewind {
class LibBook;
class LibChapter;
class LibOffer;
} // namespace Quorvane::Talewind
