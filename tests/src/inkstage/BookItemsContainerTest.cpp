// The book's items atlas loaded through the asset system: once per scene, shared by overlapping
// callers, and retried after a failed load.
#include "StageContent.h"

#include "inkstage/BookItemsContainer.h"

#include "assets/Addressables.h"

namespace Quorvane::Talewind::stagetest {
namespace {

// Loads an items atlas through the asset system and checks what the container publishes. The
// container is a component on its own object, and a successful load puts a copy of the atlas below
// that object and into Items. The first successful path wins: later or overlapping calls complete
// without loading theirs, while a failed load leaves the container free to try again.
class BookItemsContainerTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        holder = engine::GameObject::Create("BookItems");
        container = holder->AddComponent<BookItemsContainer>();
    }
    void TearDown() override {
        // The step after Destroy lets the removal take effect while the stage still exists; only
        // then does the base class take it down.
        engine::Object::Destroy(holder.Get());
        Step();
        StageTest::TearDown();
    }
    // True means that the load finished, not that it succeeded; a failed one finishes as well.
    bool LoadOf(const std::string& path) { return Finish(container->Load(path)); }
    Nimbrel::Utilities::SpriteCollection* Items() const { return container->Items.Value().Get(); }
    // Published copies are children of the holder, so the child count reveals a second copy.
    int Copies() const { return holder->transform()->childCount(); }

    engine::ObjectRef<engine::GameObject> holder;
    BookItemsContainer* container = nullptr;
};

TEST_F(BookItemsContainerTest, ALoadPublishesACopyUnderTheContainerWithTheNamedSprites) {
    EXPECT_FALSE(Items()) << "nothing is loaded before someone asks";
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), 0);
    ASSERT_TRUE(LoadOf("items"));
    ASSERT_TRUE(Items());
    EXPECT_TRUE(container->isLoaded());
    EXPECT_EQ(Items()->transform()->parent(), holder->transform());
    EXPECT_EQ(Items()->spriteLabel, "items");
    ASSERT_TRUE(Items()->GetSprite("letter"));
    EXPECT_EQ(Items()->GetSprite("letter")->name, "letter");
    EXPECT_FLOAT_EQ(Items()->GetSprite("letter")->pixelsPerUnit, 50);
    EXPECT_FLOAT_EQ(Items()->GetSprite("ring")->rect.width, 16);
    EXPECT_FALSE(Items()->GetSprite("Ring")) << "names are compared exactly";
}

TEST_F(BookItemsContainerTest, ALaterLoadOfAnotherPathCompletesAtOnceAndChangesNothing) {
    ASSERT_TRUE(LoadOf("items"));
    Nimbrel::Utilities::SpriteCollection* first = Items();
    // The path "park" is ignored. The count of one loaded asset below confirms that it wasn't even
    // fetched.
    engine::Task<void> again = container->Load("park");
    EXPECT_TRUE(again.IsCompleted()) << "completes without a frame";
    EXPECT_EQ(Items(), first);
    EXPECT_EQ(container->path(), "items");
    EXPECT_EQ(Copies(), 1);
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), 1);
}

TEST_F(BookItemsContainerTest, OverlappingLoadsShareOneLoadAndOneCopy) {
    engine::Task<void> first = container->Load("items");
    // Called while the first load is still running, so it joins that one and its own path "hall"
    // is dropped.
    engine::Task<void> second = container->Load("hall");
    ASSERT_TRUE(Finish(first) && Finish(second));
    EXPECT_EQ(Copies(), 1);
    EXPECT_EQ(container->path(), "items");
    ASSERT_TRUE(Items());
    EXPECT_TRUE(Items()->GetSprite("ring"));
}

struct FailedLoad {
    const char* path;
    const char* warning;
};

class BookItemsFailureTest : public BookItemsContainerTest, public ::testing::WithParamInterface<FailedLoad> {};

TEST_P(BookItemsFailureTest, AFailedLoadWarnsLeavesNoItemsAndTheNextLoadRetries) {
    ExpectLogged(GetParam().warning);
    // The failure shows in the log and in the empty Items, not in the task.
    ASSERT_TRUE(LoadOf(GetParam().path));
    EXPECT_EQ(log.Count(engine::LogType::Warning, GetParam().warning), 1u);
    EXPECT_FALSE(Items());
    EXPECT_FALSE(container->isLoaded());
    EXPECT_EQ(Copies(), 0);

    // Nothing of the failed path is remembered, or the container would stay empty for good.
    ASSERT_TRUE(LoadOf("items")) << "a later load tries again, with its own path";
    ASSERT_TRUE(Items());
    EXPECT_EQ(container->path(), "items");
    EXPECT_EQ(Copies(), 1);
}

// Two ways to fail: "park" loads but has no sprite collection, while "no_such_atlas" can't be
// loaded at all.
INSTANTIATE_TEST_SUITE_P(Paths, BookItemsFailureTest,
                         ::testing::Values(FailedLoad{"park", "Can't find SpriteCollection from park"},
                                         FailedLoad{"no_such_atlas", "Can't load no_such_atlas"}));

} // namespace
} // namespace Quorvane::Talewind::stagetest
