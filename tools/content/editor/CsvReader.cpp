/*
 * Splits CSV text into lines and cells in one pass, with one flag telling whether the current
 * position is inside quotes.
 */
#include "content/editor/CsvReader.h"

namespace Talewind::Editor {

std::vector<CsvLine> CsvReader::Read(std::string_view text) {
    std::string chars;
    chars.reserve(text.size());
    for (char c : text) {
        if (c != '\r') chars.push_back(c);
    }
    std::vector<CsvLine> lines;
    CsvLine line;
    std::string cell;
    bool quoted = false;
    for (size_t i = 0; i < chars.size(); ++i) {
        char c = chars[i];
        if (quoted) {
            if (c != '"') {
                cell.push_back(c);
            } else if (i + 1 < chars.size() && chars[i + 1] == '"') {
                cell.push_back('"');
                // Steps over the second quote of the pair, which would otherwise close the
                // section: the input "a""b" gives the cell a"b.
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            line.push_back(std::move(cell));
            // A moved-from string holds an unspecified value, so it is cleared before the next
            // cell is collected.
            cell.clear();
        } else if (c == '\n') {
            line.push_back(std::move(cell));
            cell.clear();
            lines.push_back(std::move(line));
            line.clear();
        } else {
            cell.push_back(c);
        }
    }
    line.push_back(std::move(cell));
    lines.push_back(std::move(line));
    return lines;
}

} // namespace Talewind::Editor
