#include "foundation/utilities/Xml.h"

#include <charconv>
#include <sstream>

namespace Nimbrel::Utilities::XmlIO {

std::string FloatText(double value, bool single) {
    char buffer[40];
    auto end = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value)).ptr
                      : std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

void Mismatch(const char* expected, const pugi::xml_node& node) {
    throw XmlReadError(std::string("<") + node.name() + "> is not " + expected + ": '" + node.text().get() + "'");
}

std::string DocumentText(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

void ParseDocument(std::string_view xml, pugi::xml_document& doc) {
    pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        throw XmlReadError(std::string("XML error at offset ") + std::to_string(result.offset) + ": " + result.description());
    }
    if (!doc.document_element()) throw XmlReadError("XML document without a root element");
}

} // namespace Nimbrel::Utilities::XmlIO
