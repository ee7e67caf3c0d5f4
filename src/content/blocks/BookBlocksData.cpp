/*
 * Defines the table's single header alias, "Portugal", and the language listed for it, Portuguese.
 */
#include "content/blocks/BookBlocksData.h"

namespace Talewind::BookBlocks {

const std::vector<std::string> BookBlocksData::LanguageNames{"Portugal"};
const std::vector<Localization::Language> BookBlocksData::SystemLanguageNames{Localization::Language::Portuguese};

} // namespace Talewind::BookBlocks
