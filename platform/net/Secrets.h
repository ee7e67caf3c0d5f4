#pragma once
// Keeps credentials out of logs: text forms of requests and errors go through these.
#include <string>
#include <string_view>

namespace net {

/// The text that stands in for a secret.
inline constexpr std::string_view kSecretMask = "***";

/// True for headers whose value is a credential ("Authorization", any case).
bool IsSecretHeader(std::string_view name);
/// `text` with every bearer token ("Bearer <token>", any case) replaced by the mask.
std::string MaskSecrets(std::string_view text);
/// The value as it may be shown: the mask for secret headers, else the value with bearer tokens masked.
std::string ShowHeaderValue(std::string_view name, std::string_view value);

} // namespace net
