#pragma once
// XML text of records (pugixml), from the same field tables as JSON. The form this serialiser writes:
//   <RecordName><field>text</field><list><item>1</item><item>2</item></list><record><x>1</x></record></RecordName>
// Numbers are invariant text, booleans "true"/"false", enums their member texts (names), dates the round
// trip pattern ("o"), absent objects leave their element out. Dictionaries write two lists, keyData and
// valueData. A reader keeps the default of every member whose element is missing.
#include "base/DateTime.h"
#include "base/Invariant.h"
#include "engine/Debug.h"
#include "foundation/utilities/DeepClone.h"
#include "foundation/utilities/Enums.h"
#include "foundation/utilities/ExceptionText.h"
#include "foundation/utilities/JsonIO.h"
#include "foundation/utilities/Record.h"

#include <pugixml.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Nimbrel::Utilities {

/// An XML element that does not fit the member it is read into.
class XmlReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace XmlIO {

std::string FloatText(double value, bool single);
[[noreturn]] void Mismatch(const char* expected, const pugi::xml_node& node);

template <class T>
concept XmlRecord = Record<T> && requires { T::RecordName(); };

template <class T>
void Write(pugi::xml_node node, const T& value);
template <class T>
void Read(const pugi::xml_node& node, T& value);

template <class Tuple, class T>
void WriteFields(pugi::xml_node node, const Tuple& fields, const T& value) {
    std::apply([&](const auto&... field) {
        (Write(node.append_child(std::string(field.name).c_str()), value.*(field.member)), ...);
    }, fields);
}

template <class Tuple, class T>
void ReadFields(const pugi::xml_node& node, const Tuple& fields, T& value) {
    std::apply([&](const auto&... field) {
        ((node.child(std::string(field.name).c_str()) ? Read(node.child(std::string(field.name).c_str()), value.*(field.member))
                                                      : void()),
         ...);
    }, fields);
}

template <class T>
void Write(pugi::xml_node node, const T& value) {
    if constexpr (IsSharedPtr<T>::value || IsOptional<T>::value) {
        if (value) {
            Write(node, *value);
        } else {
            node.parent().remove_child(node);
        }
    } else if constexpr (HasBinaryFields<T>) {
        WriteFields(node, T::BinaryFields(), value);
    } else if constexpr (SerializedDictionaryType<T>) {
        pugi::xml_node keys = node.append_child("keyData"), values = node.append_child("valueData");
        for (const auto& [k, v] : value) {
            Write(keys.append_child("item"), k);
            Write(values.append_child("item"), v);
        }
    } else if constexpr (Record<T>) {
        WriteFields(node, FieldsOf<T>(), value);
    } else if constexpr (IsVector<T>::value) {
        for (const auto& element : value) Write(node.append_child("item"), static_cast<typename T::value_type>(element));
    } else if constexpr (std::is_same_v<T, bool>) {
        node.text().set(value ? "true" : "false");
    } else if constexpr (std::is_floating_point_v<T>) {
        node.text().set(FloatText(value, std::is_same_v<T, float>).c_str());
    } else if constexpr (std::is_integral_v<T>) {
        node.text().set(base::Invariant::ToString(value).c_str());
    } else if constexpr (NamedEnum<T>) {
        node.text().set(Utils::GetEnumValue(value).c_str());
    } else if constexpr (std::is_enum_v<T>) {
        node.text().set(base::Invariant::ToString(static_cast<std::underlying_type_t<T>>(value)).c_str());
    } else if constexpr (std::is_same_v<T, base::DateTime>) {
        node.text().set(value.ToString("o").c_str());
    } else {
        static_assert(std::is_same_v<T, std::string>, "no XML form for this type");
        node.text().set(value.c_str());
    }
}

template <class T>
void ReadNumber(const pugi::xml_node& node, T& value) {
    T read{};
    if (!base::Invariant::TryParse(node.text().get(), read)) Mismatch("a number", node);
    value = read;
}

template <class T>
void Read(const pugi::xml_node& node, T& value) {
    if constexpr (IsSharedPtr<T>::value) {
        auto object = std::make_shared<typename T::element_type>();
        Read(node, *object);
        value = std::move(object);
    } else if constexpr (IsOptional<T>::value) {
        typename T::value_type inner{};
        Read(node, inner);
        value = std::move(inner);
    } else if constexpr (HasBinaryFields<T>) {
        ReadFields(node, T::BinaryFields(), value);
    } else if constexpr (SerializedDictionaryType<T>) {
        T read;
        pugi::xml_node k = node.child("keyData").child("item"), v = node.child("valueData").child("item");
        for (; k && v; k = k.next_sibling("item"), v = v.next_sibling("item")) {
            typename T::key_type key{};
            typename T::mapped_type mapped{};
            Read(k, key);
            Read(v, mapped);
            read.insert_or_assign(key, std::move(mapped));
        }
        value = std::move(read);
    } else if constexpr (Record<T>) {
        ReadFields(node, FieldsOf<T>(), value);
    } else if constexpr (IsVector<T>::value) {
        T items;
        for (pugi::xml_node item = node.child("item"); item; item = item.next_sibling("item")) {
            typename T::value_type element{};
            Read(item, element);
            items.push_back(std::move(element));
        }
        value = std::move(items);
    } else if constexpr (std::is_same_v<T, bool>) {
        std::string_view text = node.text().get();
        if (text != "true" && text != "false") Mismatch("a boolean", node);
        value = text == "true";
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, uint32_t> ||
                         std::is_same_v<T, uint64_t> || std::is_floating_point_v<T>) {
        ReadNumber(node, value);
    } else if constexpr (std::is_integral_v<T>) {
        int64_t wide = 0;
        ReadNumber(node, wide);
        if (!std::in_range<T>(wide)) Mismatch("a number in range", node);
        value = static_cast<T>(wide);
    } else if constexpr (NamedEnum<T>) {
        value = Utils::GetEnumMember<T>(node.text().get());
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        Read(node, raw);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_same_v<T, base::DateTime>) {
        if (!base::DateTime::TryParse(node.text().get(), value, base::DateTimeStyles::RoundtripKind)) {
            Mismatch("a date", node);
        }
    } else {
        value = node.text().get();
    }
}

/// The document text of a document with `root` filled by `fill`.
std::string DocumentText(const pugi::xml_document& doc);
void ParseDocument(std::string_view xml, pugi::xml_document& doc);

} // namespace XmlIO

namespace Utils {

/// The XML document of `obj`; an error is logged as a warning and gives "".
template <XmlIO::XmlRecord T>
std::string Serialize(const T& obj) {
    try {
        pugi::xml_document doc;
        XmlIO::Write(doc.append_child(std::string(T::RecordName()).c_str()), obj);
        return XmlIO::DocumentText(doc);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(ExceptionText(e));
        return "";
    }
}

/// Reads a T (a root element of another record is an error); true after a successful read. An error
/// is logged as a warning, `result` is reset to T{} and the result is false.
template <XmlIO::XmlRecord T>
bool TryDeserialize(std::string_view xml, T& result) {
    try {
        pugi::xml_document doc;
        XmlIO::ParseDocument(xml, doc);
        pugi::xml_node root = doc.document_element();
        if (std::string_view(root.name()) != T::RecordName()) {
            throw XmlReadError("<" + std::string(root.name()) + "> is not a " + std::string(T::RecordName()));
        }
        T read{};
        XmlIO::Read(root, read);
        result = std::move(read);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(ExceptionText(e));
        result = T{};
        return false;
    }
}

/// The object read, or `def` on failure.
template <XmlIO::XmlRecord T>
T Deserialize(std::string_view xml, T def = T{}) {
    T result{};
    return TryDeserialize(xml, result) ? result : def;
}

} // namespace Utils
} // namespace Nimbrel::Utilities
