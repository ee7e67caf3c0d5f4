/*
 * Writes and reads the JSON forms of dates and ink variables. A variable's kind is not stored
 * beside it: reading infers it from the JSON type, so the branches of Write and Read must stay
 * matched. Both readers assign their target only after the input has been accepted.
 */
#include "ink/RecordJson.h"

namespace Nimbrel::Utilities {

using Quorvane::Talewind::InkListValue;
using Quorvane::Talewind::InkVariableValue;

void JsonForm<base::DateTime>::Write(Json& json, const base::DateTime& value) {
    // K writes the suffix for the date's kind, such as Z for UTC, which RoundtripKind picks up
    // again on reading.
    json = value.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK");
}

void JsonForm<base::DateTime>::Read(const Json& json, base::DateTime& value) {
    if (!json.is_string()) JsonIO::Mismatch("a date text", json);
    const auto& text = json.get_ref<const std::string&>();
    base::DateTime read;
    if (!base::DateTime::TryParse(text, read, base::DateTimeStyles::RoundtripKind)) {
        throw JsonReadError("\"" + text + "\" is not a date");
    }
    value = read;
}

void JsonForm<InkVariableValue>::Write(Json& json, const InkVariableValue& value) {
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, InkListValue>) {
                json = Json::object();
                JsonIO::Write(JsonIO::AddMember(json, "list"), v.items);
                // Without items, the origins are the only record of which lists the value belongs
                // to.
                if (v.items.empty() && !v.origins.empty()) JsonIO::Write(JsonIO::AddMember(json, "origins"), v.origins);
            } else if constexpr (std::is_same_v<V, double>) {
                json = JsonIO::NumberToJson(v);
            } else {
                json = v;
            }
        },
        value);
}

void JsonForm<InkVariableValue>::Read(const Json& json, InkVariableValue& value) {
    if (json.is_boolean()) {
        value = json.get<bool>();
    } else if (json.is_number_unsigned()) {
        auto u = json.get<uint64_t>();
        // 9223372036854775807 still fits and stays whole; 9223372036854775808 becomes a double,
        // which may lose precision.
        if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            value = static_cast<int64_t>(u);
        } else {
            value = static_cast<double>(u);
        }
    } else if (json.is_number_integer()) {
        value = json.get<int64_t>();
    } else if (json.is_number_float()) {
        value = json.get<double>();
    } else if (json.is_string()) {
        value = json.get<std::string>();
    } else if (json.is_object()) {
        auto list = json.find("list");
        if (list == json.end() || !list->is_object()) JsonIO::Expected("an ink list value", "an object without \"list\"");
        InkListValue read;
        JsonIO::Read(*list, read.items);
        // Origins may be absent, as they are for a list written with items.
        if (auto origins = json.find("origins"); origins != json.end()) JsonIO::Read(*origins, read.origins);
        value = std::move(read);
    } else {
        JsonIO::Mismatch("an ink variable value", json);
    }
}

} // namespace Nimbrel::Utilities
