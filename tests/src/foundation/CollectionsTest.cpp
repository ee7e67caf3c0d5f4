/*
 * Checks the container helpers on small literal inputs, comparing whole results so that both
 * content and order count. The random helpers are seeded first and then judged by properties that
 * hold for any order or by loose frequency bounds, not by an exact sequence. Empty and
 * single-element inputs are tried where a helper has to choose or reorder.
 */
#include "foundation/utilities/Collections.h"

#include "base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace foundation_tests {
namespace {

using namespace Nimbrel::Utilities;

TEST(CollectionsTest, ArraysJoinGrowAndShrink) {
    EXPECT_EQ(ArrayExtensions::Concat(std::vector<int>{1, 2}, std::vector<int>{3}, std::vector<int>{}),
              (std::vector<int>{1, 2, 3}));
    std::vector<std::string> arr{"a", "b"};
    Utils::ArrayAdd(arr, std::string("c"));
    EXPECT_EQ(arr, (std::vector<std::string>{"a", "b", "c"}));
    // Growing fills the new places with default-constructed elements, here an empty string, and
    // shrinking cuts from the end.
    Utils::ChangeArraySize(arr, 4);
    EXPECT_EQ(arr, (std::vector<std::string>{"a", "b", "c", ""}));
    Utils::ChangeArraySize(arr, 2);
    EXPECT_EQ(arr, (std::vector<std::string>{"a", "b"}));
    // A negative size counts as 0 and empties the array instead of raising.
    Utils::ChangeArraySize(arr, -1);
    EXPECT_TRUE(arr.empty());
}

TEST(CollectionsTest, ShuffleKeepsTheElements) {
    base::Random::InitState(7);
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    // With true the shuffle works on a copy and leaves the source in order. The copy is sorted
    // before comparing, since only its elements are certain, not their order.
    std::vector<int> copy = IListExtension::Shuffle(list, true);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::sort(copy.begin(), copy.end());
    EXPECT_EQ(copy, list);
    // Without the flag the list itself is shuffled and also returned, so the two must match.
    std::vector<int> shuffled = IListExtension::Shuffle(list);
    EXPECT_EQ(shuffled, list);
    for (std::vector<int> small : {std::vector<int>{}, std::vector<int>{9}}) {
        EXPECT_EQ(IListExtension::Shuffle(small), small);
    }
}

TEST(CollectionsTest, RemovingByPredicate) {
    std::vector<int> list{1, 2, 3, 2};
    // Remove drops just the first match: {1, 2, 3, 2} becomes {1, 3, 2}. No match leaves the list
    // as it was.
    IListExtension::Remove(list, [](int v) { return v == 2; });
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));
    IListExtension::Remove(list, [](int v) { return v == 9; });
    EXPECT_EQ(list.size(), 3u);
    IListExtension::RemoveAll(list, [](int v) { return v > 1; });
    EXPECT_EQ(list, (std::vector<int>{1}));
    IListExtension::RemoveAll(list, [](int) { return true; });
    EXPECT_TRUE(list.empty());
}

TEST(CollectionsTest, WeightedChoiceUsesGreaterOrEqual) {
    base::Random::InitState(11);
    struct Item {
        std::string name;
        int weight;
    };
    std::vector<Item> items{{"zero", 0}, {"five", 5}};
    int first = 0, second = 0;
    for (int i = 0; i < 500; ++i) {
        // The result is a pointer so that "nothing chosen" can be told apart from an element; it
        // is null for an empty collection.
        const Item* got = ICollectionExtensions::RandomElementByWeight(items, [](const Item& it) { return it.weight; });
        ASSERT_NE(got, nullptr);
        (got->name == "zero" ? first : second)++;
    }
    EXPECT_GT(first, 50);  // r = 0 picks the first item although its weight is 0
    EXPECT_GT(second, first);
    std::vector<Item> one{{"only", 3}};
    EXPECT_EQ(ICollectionExtensions::RandomElementByWeight(one, [](const Item& it) { return it.weight; })->name, "only");
    std::vector<Item> none;
    EXPECT_EQ(ICollectionExtensions::RandomElementByWeight(none, [](const Item& it) { return it.weight; }), nullptr);
    // A total weight of -2 leaves nothing to draw from, so the result is null although the
    // collection has an element.
    std::vector<Item> negative{{"n", -2}};
    EXPECT_EQ(ICollectionExtensions::RandomElementByWeight(negative, [](const Item& it) { return it.weight; }), nullptr);
    std::vector<float> floats{0.25f, 0.75f};
    EXPECT_NE(ICollectionExtensions::RandomElementByWeight(floats, [](float w) { return w; }), nullptr);
}

TEST(CollectionsTest, SequenceQueries) {
    std::vector<std::pair<std::string, int>> items{{"a", 1}, {"b", 2}, {"c", 1}};
    // The first element with a given key wins: "c" is dropped because "a" already took key 1, and
    // the source order is kept.
    auto distinct = IEnumerableExtensions::DistinctBy(items, [](const auto& p) { return p.second; });
    EXPECT_EQ(distinct, (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}}));
    std::vector<int> values{4, 5, 4};
    EXPECT_EQ(IEnumerableExtensions::IndexOf(values, 4), 0);
    EXPECT_EQ(IEnumerableExtensions::IndexOf(values, 7), -1);
    EXPECT_EQ(IEnumerableExtensions::FindIndex(values, [](int v) { return v > 4; }), 1);
    auto queue = IEnumerableExtensions::ToQueue(values);
    EXPECT_EQ(queue.front(), 4);
    EXPECT_EQ(queue.size(), 3u);
}

} // namespace
} // namespace foundation_tests
