#pragma once
// Checks for names that come from content, catalogues and bundles: they are keys, never paths.
#include <string_view>

namespace assets {

/// A relative name of '/'-separated segments: not empty, no empty, "." or ".." segment, no leading
/// '/', no backslash, no drive letter, no control character. Addresses and bundle entry names.
bool IsSafeRelativeName(std::string_view name);
/// A single file name: a safe relative name without '/'. Bundle files in the cache.
bool IsSafeFileName(std::string_view name);

} // namespace assets
