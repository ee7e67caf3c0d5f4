#pragma once
// One chapter: its flow graph, text-block table, languages and the assets it needs.
#include "content/blocks/BookBlocksData.h"
#include "content/config/References.h"
#include "content/localisation/Language.h"
#include "content/saves/Keys.h"

#include <vector>

namespace Talewind::Configs {

class ChapterData {
public:
    struct ChapterAsset {
        OptionalAssetReference prefab;
        const OptionalAssetReference& Prefab() const { return prefab; }
        NIMBREL_RECORD(ChapterAsset, prefab)
    };

    FlowGraphReference flow;
    Game::Characters::CharacterItem mainCharacterItem;
    ConfigRef<BookBlocks::BookBlocksData> blocksData;
    /// Empty: no restriction.
    std::vector<Localization::Language> languages;
    std::vector<ChapterAsset> assets;

    /// Context key for the editor's pickers; not stored.
    Game::Books::Book::Item BookItem;

    const FlowGraphReference& Flow() const { return flow; }
    Game::Characters::CharacterItem MainCharacterItem() const { return mainCharacterItem; }
    const BookBlocks::BookBlocksData* BlocksData() const { return blocksData.get(); }
    const std::vector<Localization::Language>& Languages() const { return languages; }
    const std::vector<ChapterAsset>& Assets() const { return assets; }

    NIMBREL_RECORD(ChapterData, flow, mainCharacterItem, blocksData, languages, assets)
};

} // namespace Talewind::Configs
