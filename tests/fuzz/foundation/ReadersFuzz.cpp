// Feeds outside text to the utility library's readers: the first byte picks the reader, the rest is the
// text. Readers must not crash or throw; what they accept must write and read back the same.
#include "engine/Debug.h"
#include "foundation/utilities/Crypto.h"
#include "foundation/utilities/Json.h"
#include "foundation/utilities/JsonableSerializedDictionary.h"
#include "foundation/utilities/SafeDeserialize.h"
#include "foundation/utilities/SerializedDateTime.h"
#include "foundation/utilities/SerializedDictionary.h"
#include "foundation/utilities/Xml.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Nimbrel::Utilities;

// Runs one of five readers over the input: JSON, tolerant deserialization, dictionaries, the
// cipher or XML. The JSON and XML readers fill a Doc, a record with many kinds of field, and what
// they accept is written out and read again. Check aborts the process when such a round trip
// fails, while the other results are thrown away because only a crash or an exception matters
// there. No state passes from one input to the next except the logging switch.
enum class Kind : int32_t { A = 0, B = 3 };
NIMBREL_ENUM(Kind, A, B)

struct Item {
    std::string id;
    NIMBREL_RECORD(Item, id)
};

// Mixes scalars, nested lists, a pointer, records and dictionaries so one input can reach many
// conversion paths. A new field must also be named in NIMBREL_RECORD to take part.
struct Doc {
    int32_t count = 0;
    int64_t big = 0;
    uint8_t small = 0;
    float ratio = 0;
    double precise = 0;
    bool flag = false;
    std::string text;
    Kind kind = Kind::A;
    std::vector<int32_t> numbers;
    std::vector<std::vector<float>> grid;
    std::shared_ptr<Item> item;
    std::vector<Item> items;
    SerializedDateTime when;
    SerializedDictionary<std::string, Item> byName;
    SerializedDictionary<int32_t, std::vector<bool>> flags;
    NIMBREL_RECORD(Doc, count, big, small, ratio, precise, flag, text, kind, numbers, grid, item, items, when, byName,
                   flags)
};

// Aborts in every build, whereas assert would vanish under NDEBUG.
void Check(bool ok) {
    if (!ok) std::abort();
}

// Compares the first written text with the second, not with the input, whose spacing or key order
// may differ. Comparing texts also avoids needing equality on Doc.
void JsonRoundTrip(std::string_view text) {
    Doc doc;
    if (!Utils::TryDeserializeFromJson(text, doc)) return;
    std::string written = Utils::SerializeToJson(doc);
    Doc again;
    Check(Utils::TryDeserializeFromJson(written, again));
    Check(Utils::SerializeToJson(again) == written);
}

// Reads the same text into a shared pointer and into a plain record, which takes both entry
// points.
void SafeRead(std::string_view text) {
    auto doc = Quorvane::Talewind::Utils::SafeDeserialize::DeserializeData<std::shared_ptr<Doc>>(text);
    Doc plain;
    (void)Quorvane::Talewind::Utils::SafeDeserialize::TryDeserialize(text, plain);
    (void)doc;
}

void Dictionaries(std::string_view text) {
    (void)Utils::DeserializeFromJson<SerializedDictionary<int32_t, Item>>(text);
    (void)Utils::DeserializeFromJson<JsonableSerializedDictionary<int32_t, std::string>>(text);
}

void Cipher(std::string_view text) {
    // Exactly 32 characters, the length of an AES-256 key.
    const std::string key = "fuzzing-key-of-thirty-two-bytes!";
    (void)Utils::DecryptAes<std::string>(text, key, "");
    (void)Utils::DecryptAes<int32_t>(text, key, 0);
    (void)Utils::DecryptAes<bool>(text, key, false);
    // The calls above treat the input as ciphertext, which arbitrary text seldom is; here it is
    // the plaintext, so decryption also runs on well-formed data and must return it unchanged.
    std::string sealed = Utils::EncryptAes(std::string(text), key);
    Check(Utils::DecryptAes<std::string>(sealed, key, "") == text);
}

// Asks only that the written XML can be read again; the two documents are not compared.
void XmlRoundTrip(std::string_view text) {
    Doc doc;
    if (!Utils::TryDeserialize(text, doc)) return;
    std::string written = Utils::Serialize(doc);
    Doc again;
    Check(Utils::TryDeserialize(written, again));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initializer runs once per process, on the first call, so logging is off before any
    // reader sees input.
    static bool quiet = [] {
        engine::Debug::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // A first byte of 7 leaves 2 and picks Dictionaries. Changing the modulus changes which reader
    // saved inputs reach.
    switch (data[0] % 5) {
    case 0: JsonRoundTrip(text); break;
    case 1: SafeRead(text); break;
    case 2: Dictionaries(text); break;
    case 3: Cipher(text); break;
    default: XmlRoundTrip(text); break;
    }
    return 0;
}
