#pragma once
// Reads CSV text into lines of cells, one character at a time:
// - a comma ends the current cell; a line feed ends the cell and the line; a carriage return is dropped
//   wherever it stands, also inside quotes;
// - a double quote outside a quoted section opens one and is not kept; inside, two double quotes give
//   one, a single one closes the section; commas and line feeds inside belong to the cell; quoted and
//   unquoted pieces of a cell join;
// - after the last character the pending cell (empty when nothing followed the last separator) is added
//   and the last line is delivered, once. A text ending with a line feed thus ends with a line of one
//   empty cell, and an empty text is one line of one empty cell. Every line has at least one cell.
#include <string>
#include <string_view>
#include <vector>

namespace Talewind::Editor {

using CsvLine = std::vector<std::string>;

class CsvReader {
public:
    static std::vector<CsvLine> Read(std::string_view text);
};

} // namespace Talewind::Editor
