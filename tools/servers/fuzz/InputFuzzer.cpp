// Feeds arbitrary bytes to every reader of outside input that needs no server: seed and configuration JSON,
// fault switches, date texts and the AES envelope. None may crash or leak; refusals are exceptions of the
// documented kinds.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "servers/Crypto.h"
#include "servers/Faults.h"
#include "servers/FormFields.h"
#include "servers/GameContent.h"
#include "servers/ProfileServer.h"
#include "servers/TimeText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    servers::parseSortableText(text);
    servers::parseInteger(text);
    servers::decryptAesEnvelope(text, "0123456789abcdef0123456789abcdef");
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    try {
        servers::GameContent::fromJson(json);
    } catch (const std::runtime_error&) {
    }
    try {
        servers::ProfileConfig::fromJson(json);
    } catch (const std::runtime_error&) {
    }
    try {
        servers::Fault::fromJson(json);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
