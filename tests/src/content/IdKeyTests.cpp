/*
 * Pins down how keys built from a string id compare, hash, print and serialize. Of makes a key,
 * and two keys made from the same id are interchangeable in ==, in Equals and as map keys. SameKey
 * takes pointers, so it also covers absent keys. The dress key has a layer as a second part, which
 * counts in equality, text and JSON but not in the hash. The tests share no state and can run in
 * any order.
 */
#include "content/saves/CharacterDressItem.h"
#include "content/saves/Keys.h"
#include "foundation/utilities/Json.h"
#include "foundation/utilities/SerializedDictionary.h"

#include <gtest/gtest.h>

namespace {

using Talewind::SameKey;
using Talewind::Game::Books::Book;
using Talewind::Game::Characters::CharacterDressItem;
using Talewind::Game::Characters::CharacterDressLayer;
using Talewind::Genres::Genre;
using Talewind::Labels::Label;
using Talewind::Packs::Pack;

TEST(IdKey, KeysWithTheSameIdAreOneKeyAndFindOneEntry) {
    auto a = Book::Item::Of("book_1"), b = Book::Item::Of("book_1");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    Nimbrel::Utilities::SerializedDictionary<Book::Item, int> map;
    map[a] = 5;
    // The lookup uses b although a was stored, so it finds 5 only if the map compares ids and not
    // object identity.
    EXPECT_EQ(map.at(b), 5);
    EXPECT_EQ(map.size(), 1u);
}

TEST(IdKey, IdsCompareOrdinally) {
    EXPECT_NE(Book::Item::Of("Book"), Book::Item::Of("book"));
    EXPECT_EQ(Book::Item(), Book::Item::Of(""));
    EXPECT_EQ(Book::Item().ToString(), "");
}

TEST(IdKey, AbsentKeysFollowTheFamilyRules) {
    auto key = Book::Item::Of("x");
    const Book::Item* none = nullptr;
    EXPECT_FALSE(SameKey(&key, none));
    EXPECT_FALSE(SameKey(none, &key));
    EXPECT_TRUE(SameKey(none, none));
    EXPECT_TRUE(SameKey(&key, &key));
    EXPECT_FALSE(key.Equals(static_cast<const Talewind::IdKeyBase*>(nullptr)));
}

TEST(IdKey, KeysOfDifferentKindsAreNeverEqual) {
    auto genre = Genre::Item::Of("drama");
    auto label = Label::Item::Of("drama");
    // Both ids are "drama", so the kind of key is all that can tell them apart. The cast selects
    // the Equals that takes a base pointer, which has to find out the kind at run time.
    EXPECT_FALSE(genre.Equals(static_cast<const Talewind::IdKeyBase*>(&label)));
    EXPECT_TRUE(genre.Equals(static_cast<const Talewind::IdKeyBase*>(&genre)));
    auto other = Genre::Item::Of("drama");
    EXPECT_TRUE(genre.Equals(static_cast<const Talewind::IdKeyBase*>(&other)));
}

TEST(IdKey, TextForms) {
    struct Case {
        std::string id, printed;
    };
    for (const Case& c : {Case{"summer_sale_1", "summer/sale/1"}, Case{"plain", "plain"}, Case{"", ""}}) {
        EXPECT_EQ(Pack::Item::Of(c.id).ToString(), c.printed) << c.id;
    }
    auto a = Pack::Item::Of("a_b"), b = Pack::Item::Of("a_b");
    EXPECT_EQ(a, b);
    // A pack key prints its underscores as slashes, so "a_b" and "a/b" print alike. Comparison
    // uses the id, not the printed form, and keeps them apart.
    EXPECT_NE(a, Pack::Item::Of("a/b"));
    EXPECT_EQ(Book::Item::Of("b_1").ToString(), "b_1");
    EXPECT_EQ(CharacterDressItem("red", CharacterDressLayer::Of("top")).ToString(), "top/red");
    EXPECT_EQ(CharacterDressItem("red", CharacterDressLayer()).ToString(), "/red");
}

TEST(IdKey, DressKeysCompareIdAndLayerAndHashTheIdOnly) {
    CharacterDressItem top("red", CharacterDressLayer::Of("top")), bottom("red", CharacterDressLayer::Of("bottom"));
    EXPECT_NE(top, bottom);
    // Unequal keys may share a hash: "red" on two layers collides, and equality then separates the
    // two.
    EXPECT_EQ(top.GetHashCode(), bottom.GetHashCode());
    EXPECT_EQ(top, CharacterDressItem("red", CharacterDressLayer::Of("top")));
    EXPECT_FALSE(top.Equals(static_cast<const Talewind::IdKeyBase*>(&bottom)));
}

TEST(IdKey, JsonFormIsTheIdAlone) {
    EXPECT_EQ(Nimbrel::Utilities::Utils::SerializeToJson(Book::Item::Of("b")), R"({"id":"b"})");
    EXPECT_EQ(Nimbrel::Utilities::Utils::SerializeToJson(CharacterDressItem("d", CharacterDressLayer::Of("l"))),
              R"({"id":"d","layer":{"id":"l"}})");
    auto read = Nimbrel::Utilities::Utils::DeserializeFromJson<CharacterDressItem>(R"({"id":"d","layer":{"id":"l"}})");
    EXPECT_EQ(read, CharacterDressItem("d", CharacterDressLayer::Of("l")));
}

} // namespace
