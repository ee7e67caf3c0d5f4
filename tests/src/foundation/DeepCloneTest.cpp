/*
 * Checks that a deep copy reproduces an object graph instead of a tree: shared objects stay
 * shared, cycles close on the copy, and nothing points back to the source. Objects held through a
 * base pointer keep their real type if that type has been registered for copying. A null pointer
 * or an unregistered derived type at the top raises.
 */
#include "foundation/utilities/DeepClone.h"
#include "foundation/utilities/Json.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

namespace foundation_tests {
namespace {

using namespace Nimbrel::Utilities;

TEST(DeepCloneTest, OneSharedKeyStaysSharedAndIndependentOfTheSource) {
    Sample s;
    s.first = std::make_shared<Key>(Key{"k"});
    s.second = s.first;
    Sample copy = Utils::DeepClone(s);
    ASSERT_TRUE(copy.first);
    // Pointer equality is compared, not content: both fields must lead to one new Key, and that
    // Key must not be the source's.
    EXPECT_EQ(copy.first, copy.second);
    EXPECT_NE(copy.first, s.first);
    copy.first->id = "changed";
    EXPECT_EQ(s.first->id, "k");
}

TEST(DeepCloneTest, CarriesValuesExactlyAndLeavesUnstoredFieldsAtDefaults) {
    Sample s;
    // Values such as 0.1f and 1e-7f are compared exactly below, so a copy that passed through
    // shortened decimal text would fail.
    s.position = {0.1f, -2.75f, 1e-7f};
    s.tint = {0.2f, 0.4f, 0.6f, 0.8f};
    s.numbers = {4, 5};
    s.notStored = "changed";
    s.when = SerializedDateTime(base::DateTime(2024, 3, 5, 7, 8, 9));
    (void)Utils::SerializeToJson(s.when);  // fills valueData
    Sample copy = Utils::DeepClone(s);
    EXPECT_EQ(copy.position, s.position);
    EXPECT_EQ(copy.tint, s.tint);
    EXPECT_EQ(copy.numbers, s.numbers);
    EXPECT_EQ(copy.notStored, "transient");
    EXPECT_EQ(copy.when.value, s.when.value);
    // The cached text was filled in the source but is not carried over; only the date value itself
    // is copied.
    EXPECT_EQ(copy.when.ValueData(), "");
}

// A three-level hierarchy whose records list their own fields and name their base, so a copy of
// the lowest type has to gather amount, item and rarity from all three levels.
struct Reward {
    virtual ~Reward() = default;
    int amount = 0;
    NIMBREL_RECORD(Reward, amount)
};
struct ItemReward : Reward {
    std::string item;
    NIMBREL_RECORD_WITH_BASE(ItemReward, Reward, item)
};
struct RareItemReward : ItemReward {
    int rarity = 0;
    NIMBREL_RECORD_WITH_BASE(RareItemReward, ItemReward, rarity)
};
// Registers the derived types so that a copy made through a base pointer can find them.
// UnknownReward below is left out on purpose for the error test.
NIMBREL_DEEP_COPY_AS_BASE(ItemReward)
NIMBREL_DEEP_COPY_AS_BASE(RareItemReward)
struct UnknownReward : Reward {};

TEST(DeepCloneTest, AnObjectHeldThroughItsBaseIsCopiedAsItsOwnType) {
    auto rare = std::make_shared<RareItemReward>();
    rare->amount = 3;
    rare->item = "ring";
    rare->rarity = 2;
    // The same object stands at both ends with a plain Reward between them, which tests sharing
    // and the choice of type in one copy.
    std::vector<std::shared_ptr<Reward>> rewards{rare, std::make_shared<Reward>(), rare};
    auto copy = Utils::DeepClone(rewards);
    ASSERT_EQ(copy.size(), 3u);
    auto* copied = dynamic_cast<RareItemReward*>(copy[0].get());
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copy[0], rewards[0]);
    EXPECT_EQ(copied->amount, 3);
    EXPECT_EQ(copied->item, "ring");
    EXPECT_EQ(copied->rarity, 2);
    EXPECT_EQ(typeid(*copy[1]), typeid(Reward));
    EXPECT_EQ(copy[2], copy[0]);  // one object stays one object

    // The registration must also work when the pointer's type is the middle class and not the
    // root.
    std::shared_ptr<ItemReward> viaMiddle = rare;
    std::shared_ptr<ItemReward> copyViaMiddle = Utils::DeepClone(viaMiddle);
    auto* again = dynamic_cast<RareItemReward*>(copyViaMiddle.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->rarity, 2);
}

TEST(DeepCloneTest, ADerivedTypeTheCopyDoesNotKnowIsAnErrorNotASlice) {
    // Copying this as a plain Reward would silently lose its type, so the copy has to refuse.
    std::shared_ptr<Reward> unknown = std::make_shared<UnknownReward>();
    EXPECT_THROW(Utils::DeepClone(unknown), std::invalid_argument);
}

TEST(DeepCloneTest, CyclesSurvive) {
    auto a = std::make_shared<Node>();
    a->name = "a";
    a->next = std::make_shared<Node>();
    a->next->name = "b";
    // a and b now own each other, so a copy that did not remember visited objects would never end.
    a->next->next = a;
    auto copy = Utils::DeepClone(a);
    EXPECT_NE(copy, a);
    EXPECT_EQ(copy->next->name, "b");
    EXPECT_EQ(copy->next->next, copy);
    a->next->next.reset();  // break the cycles so both graphs are freed
    copy->next->next.reset();
}

TEST(DeepCloneTest, DictionariesAndMissingObjects) {
    SerializedDictionary<int, std::shared_ptr<Key>> map;
    map[1] = std::make_shared<Key>(Key{"one"});
    map[2] = map[1];
    auto copy = Utils::DeepClone(map);
    EXPECT_EQ(copy.at(1), copy.at(2));
    EXPECT_NE(copy.at(1), map.at(1));
    // A null pointer passed as the value to copy is an error, not a null result.
    EXPECT_THROW(Utils::DeepClone(std::shared_ptr<Key>()), std::invalid_argument);
}

} // namespace
} // namespace foundation_tests
