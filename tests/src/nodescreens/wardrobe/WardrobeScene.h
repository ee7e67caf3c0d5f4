#pragma once
// The game scene with its own HUD and wardrobe against the local game server, over the fixture book:
// the skeletal "girl" offers five wardrobe dresses on three layers (clothes: "w_red" free and "w_blue"
// in pack wd_a for 20; hair: "w_bob" with the race "tan" and "w_long", both free; hats: "w_hat" in
// packs wd_b for 15 and wd_c for 10), the chapter's main character "anna" two free coats.
#include "../GameServerScene.h"

#include "nodescreens/wardrobe/UIWardrobe.h"
#include "nodescreens/wardrobe/WardrobeCharacterController.h"
#include "nodescreens/wardrobe/WardrobeController.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace nodescreenstest {

using Talewind::Game::Characters::CharacterDressItem;
using Talewind::Game::Characters::CharacterDressLayer;
using RaceItem = Talewind::Game::Characters::CharacterRace::Item;
using WardrobeDress = Talewind::Game::Wardrobes::WardrobeDress::Item;
using WardrobeLayer = Talewind::Game::Wardrobes::WardrobeLayer::Item;
using Talewind::Game::UI::UIWardrobe;
using Talewind::Game::UI::UIWardrobeDressItem;
using Talewind::Game::WardrobeController;

inline CharacterDressItem Dress(const char* id, const char* layer) { return CharacterDressItem(id, CharacterDressLayer::Of(layer)); }

class WardrobeScene : public GameServerScene {
public:
    /// Loads the scene with the HUD's pack lists in, the book at `chapter` (stored and working).
    void Open(int32_t chapter = 2) {
        Talewind::PlayerPreferences::Books.Get().GetBookInfo(nb).currentChapterIndex = chapter;
        LoadAndWaitForPacks();
        wardrobe = Find<WardrobeController>("Wardrobe");
        screen = Find<UIWardrobe>("GameCanvas/Wardrobe");
        ASSERT_NE(wardrobe, nullptr);
        ASSERT_NE(screen, nullptr);
        ClearSeen();
    }
    /// Opens a visit of `character` at `chapter` with `items`; true once onComplete ran.
    bool Visit(std::vector<WardrobeDress> items, const char* character = "girl", int32_t chapter = 2) {
        wardrobe->bookItem = nb;
        wardrobe->chapterIndex = chapter;
        wardrobe->characterItem = Talewind::Game::Characters::CharacterItem::Of(character);
        opened = false;
        errors.clear();
        ClearSeen();
        wardrobe->ShowItems(
            items, [this] { opened = true; },
            [this](const RaceItem& race, const std::vector<CharacterDressItem>& dresses) {
                applied.push_back({race, dresses});
            },
            [this](const std::string& error) { errors.push_back(error); });
        const bool done = testsupport::StepUntil([&] { return opened || !errors.empty(); }) && opened;
        for (const auto& error : errors) std::printf("visit error: %s\n", error.c_str());
        return done;
    }
    /// Steps until the screen's pack lists have come (the bought list is asked for last) and nothing
    /// waits any more.
    bool Settle() {
        const auto asked = [&] {
            for (const auto& r : Requests()) {
                if (r == "GET user/books/nb/dressroom/packs/bought") return true;
            }
            return false;
        };
        return testsupport::StepUntil([&] { return asked() && !Waiting(); });
    }
    static std::vector<WardrobeDress> Items(std::initializer_list<const char*> ids) {
        std::vector<WardrobeDress> items;
        for (const char* id : ids) items.push_back(WardrobeDress::Of(id));
        return items;
    }
    Talewind::Game::SaveBookCharacter& Saved(const char* character = "girl") {
        return Player()->ProgressBooks().Get(nb).Characters().Get(Talewind::Game::Characters::CharacterItem::Of(character));
    }
    Talewind::Game::Characters::Character* TryOn() {
        return Find<Talewind::Game::WardrobeCharacterController>("Wardrobe/Character")->currentObj.Get();
    }
    /// The dress items, in offered order.
    std::vector<UIWardrobeDressItem*> DressItems() {
        std::vector<UIWardrobeDressItem*> items;
        for (const auto& ref : screen->WardrobeDressItems()) items.push_back(ref.Get());
        return items;
    }
    UIWardrobeDressItem* DressItem(const char* id) {
        for (auto* item : DressItems()) {
            if (item->wardrobeItem.id == id) return item;
        }
        return nullptr;
    }
    /// The ids of the worn dress items, in offered order.
    std::vector<std::string> Worn() {
        std::vector<std::string> ids;
        for (auto* item : DressItems()) {
            if (item->isWearing) ids.push_back(item->wardrobeItem.id);
        }
        return ids;
    }
    std::vector<std::string> Purchases() {
        std::vector<std::string> ids;
        for (const auto& r : Requests()) {
            if (r.rfind("POST user/packs/", 0) == 0) ids.push_back(r.substr(16));
        }
        return ids;
    }

    struct Applied {
        RaceItem race;
        std::vector<CharacterDressItem> dresses;
    };
    const Talewind::Game::Books::Book::Item nb = Talewind::Game::Books::Book::Item::Of("nb");
    WardrobeController* wardrobe = nullptr;
    UIWardrobe* screen = nullptr;
    bool opened = false;
    std::vector<std::string> errors;
    std::vector<Applied> applied;
};

} // namespace nodescreenstest
