#pragma once
// The content library's records of a book, a chapter and an offer, as far as other subsystems name
// them (they carry them as payloads without reading a field).
namespace Quorvane::Talewind {
struct LibBook;
struct LibChapter;
struct LibOffer;
} // namespace Quorvane::Talewind
