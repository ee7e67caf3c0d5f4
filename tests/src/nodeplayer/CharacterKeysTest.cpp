/*
 * Checks how the character model's id keys compare, hash and turn into text. A table of rows holds
 * an equality check and a hash check as functions beside the expected results, and one loop runs
 * both and names the row that fails. Keys made of a bare id compare by that id, case included,
 * while a dress also compares its layer yet hashes by its id alone. A second test fixes the text
 * forms, the zero hash of a key without an id, and dresses in a hash set.
 */
#include "nodeplayer/characters/Character.h"
#include "nodeplayer/characters/CharacterDress.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_set>

namespace {

using Talewind::Game::Characters::Character;
using Talewind::Game::Characters::CharacterAppearance;
using Talewind::Game::Characters::CharacterDress;
using Talewind::Game::Characters::CharacterRace;
using Talewind::Game::Characters::CharacterVariant;

// The holders name the save model's own keys, not a family of their own.
static_assert(std::is_same_v<Character::Item, Talewind::Game::Characters::CharacterItem>);
static_assert(std::is_same_v<CharacterDress::Layer, Talewind::Game::Characters::CharacterDressLayer>);
static_assert(std::is_same_v<CharacterDress::Item, Talewind::Game::Characters::CharacterDressItem>);

// Equality and hash have separate expectations because unequal keys may share a hash, while equal
// keys must.
struct KeyCase {
    const char* what;
    std::function<bool()> equal;
    std::function<bool()> sameHash;
    bool expectEqual;
    bool expectSameHash;
};

template <class K>
KeyCase IdCase(const char* what, const char* a, const char* b) {
    // Compared as strings, not as pointers: "anna" and "Anna" give false, which becomes the
    // expectation for equality and hash alike. Different hashes are not promised for all ids, they
    // just hold for the pairs chosen here.
    bool same = std::string(a) == b;
    // The operator and the virtual-style Equals on the base reference must both say yes for equal
    // keys, so a disagreement between them shows up in the rows with one id.
    return {what, [=] { return K::Of(a) == K::Of(b) && K::Of(a).Equals(&static_cast<const Talewind::IdKeyBase&>(K::Of(b))); },
            [=] { return K::Of(a).GetHashCode() == K::Of(b).GetHashCode(); }, same, same};
}

CharacterDress::Item Dress(const char* id, const char* layer) { return {id, CharacterDress::Layer::Of(layer)}; }

TEST(CharacterKeys, EqualityAndHashFollowTheKeyRules) {
    const KeyCase cases[] = {
        IdCase<Character::Item>("characters with one id", "anna", "anna"),
        IdCase<Character::Item>("characters with two ids", "anna", "Anna"),
        IdCase<CharacterAppearance::Item>("appearances with one id", "tall", "tall"),
        IdCase<CharacterVariant::Item>("variants with one id", "v1", "v1"),
        IdCase<CharacterRace::Item>("races with two ids", "elf", "orc"),
        IdCase<CharacterDress::Layer>("layers with one id", "top", "top"),
        {"dresses with one id on layers with two ids", [] { return Dress("red", "top") == Dress("red", "bottom"); },
         [] { return Dress("red", "top").GetHashCode() == Dress("red", "bottom").GetHashCode(); }, false, true},
        {"dresses with one id on one layer", [] { return Dress("red", "top") == Dress("red", "top"); },
         [] { return Dress("red", "top").GetHashCode() == Dress("red", "top").GetHashCode(); }, true, true},
        {"dresses without layer and one id", [] { return Dress("red", "") == Dress("red", ""); },
         [] { return Dress("red", "").GetHashCode() == Dress("red", "").GetHashCode(); }, true, true},
        {"a dress without layer and one with a layer", [] { return Dress("red", "") == Dress("red", "top"); },
         [] { return Dress("red", "").GetHashCode() == Dress("red", "top").GetHashCode(); }, false, true},
        {"a dress and a layer of its id", [] {
             // Dress and layer have the same id, red, but are different kinds of key, so comparing
             // through the base must still say no. The hash function of this row just returns
             // true, as nothing is claimed about their hashes.
             CharacterDress::Layer layer = CharacterDress::Layer::Of("red");
             return Dress("red", "").Equals(&static_cast<const Talewind::IdKeyBase&>(layer));
         }, [] { return true; }, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.equal(), c.expectEqual) << c.what;
        EXPECT_EQ(c.sameHash(), c.expectSameHash) << c.what;
    }
}

TEST(CharacterKeys, TextFormsAndMissingIds) {
    EXPECT_EQ(Character::Item().ToString(), "");
    EXPECT_EQ(Character::Item().GetHashCode(), 0u);
    // The layer has no part in the hash: without an id it is 0 even though the layer is top.
    EXPECT_EQ(CharacterDress::Item("", CharacterDress::Layer::Of("top")).GetHashCode(), 0u);
    EXPECT_EQ(Character::Item::Of("anna").ToString(), "anna");
    // The layer comes first, then a slash, then the id. The slash stays when either part is empty.
    EXPECT_EQ(Dress("red", "top").ToString(), "top/red");
    EXPECT_EQ(Dress("red", "").ToString(), "/red");
    EXPECT_EQ(CharacterDress::Item().ToString(), "/");
    // Red on top and red on bottom share a hash but are unequal, so both stay; the repeated red on
    // top is dropped, which leaves two.
    std::unordered_set<CharacterDress::Item> worn{Dress("red", "top"), Dress("red", "bottom"), Dress("red", "top")};
    EXPECT_EQ(worn.size(), 2u);
}

} // namespace
