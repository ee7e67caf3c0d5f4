#pragma once
// One text block of a chapter's text table: its text per language (filled by the import), the
// author's comments and tags (not read by the game).
#include "content/localisation/Language.h"
#include "content/saves/Keys.h"
#include "foundation/utilities/Record.h"
#include "foundation/utilities/SerializedDictionary.h"

#include <string>
#include <vector>

namespace Talewind::BookBlocks {

class BookBlock {
public:
    using Item = BookBlockItem;
    using TextsDictionary = Nimbrel::Utilities::SerializedDictionary<Localization::Language, std::string>;

    TextsDictionary texts;
    std::vector<std::string> comments;
    std::vector<std::string> tags;

    const TextsDictionary& Texts() const { return texts; }
    const std::vector<std::string>& Comments() const { return comments; }
    const std::vector<std::string>& Tags() const { return tags; }

    NIMBREL_RECORD(BookBlock, texts, comments, tags)
};

} // namespace Talewind::BookBlocks
