#pragma once
// SHA-256 digests as 64 lowercase hexadecimal digits.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace assets {

std::string Sha256Hex(std::string_view bytes);
/// The digest of a file's bytes, read in pieces; none when it cannot be read.
std::optional<std::string> Sha256FileHex(const std::filesystem::path& path);

} // namespace assets
