#include "app/assets/AddressableBundlesController.h"

#include "ContentServer.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using assets::Addressables;
using Talewind::AddressableBundlesController;

class AddressableBundlesControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The server has to be listening first, because the initialisation below fetches its
        // catalogue from it.
        ASSERT_TRUE(content.server->Start());
        auto init = Addressables::Initialize({content.Url("/content/catalogue.json"), "", cache.path()});
        // Initialisation is asynchronous, so frames have to run before its status means anything.
        ASSERT_TRUE(apptest::StepUntil([&] { return init.IsDone(); }));
        ASSERT_EQ(init.Status(), assets::AsyncOperationStatus::Succeeded) << init.OperationExceptionText();
        auto* object = engine::GameObject::Create("Assets");
        controller = object->AddComponent<AddressableBundlesController>();
    }
    void TearDown() override {
        // Addressables go down before the base fixture. The content server and the cache folder
        // are members, so they outlast both steps and are destroyed after TearDown returns.
        Addressables::Shutdown();
        EngineTest::TearDown();
    }

    /// Errors reported through callbacks, in order.
    std::function<void(const std::string&)> CollectErrors() {
        // The callback holds the fixture, not a copy of the list, so every request of a test
        // appends to the same errors and errors[0] is the first failure.
        return [this](const std::string& text) { errors.push_back(text); };
    }

    apptest::ContentServer content;
    testsupport::TempDir cache;
    // A reference that tests false once its component is destroyed; the destruction test relies on
    // that.
    engine::ObjectRef<AddressableBundlesController> controller;
    std::vector<std::string> errors;
};

TEST_F(AddressableBundlesControllerTest, RecordsEachRequestBeforeItsOperationFinishes) {
    engine::GameObject* loaded = nullptr;
    controller->LoadAsset<engine::GameObject>("anna", [&](engine::GameObject* asset) { loaded = asset; }, CollectErrors());
    // No frame has run yet, so the record, the unfinished handle and the queued task must all come
    // from the LoadAsset call itself.
    ASSERT_EQ(controller->assetHandles().size(), 1u);
    EXPECT_EQ(controller->assetHandles()[0].name, "anna");
    EXPECT_FALSE(controller->assetHandles()[0].handle.IsDone());
    EXPECT_EQ(controller->queuedTaskCount(), 1u);

    // The wait ends on either outcome, so a failed load shows its error text at once instead of
    // running into the time limit.
    ASSERT_TRUE(apptest::StepUntil([&] { return loaded != nullptr || !errors.empty(); }));
    ASSERT_TRUE(errors.empty()) << errors[0];
    EXPECT_EQ(loaded->name, "Anna");
    EXPECT_TRUE(controller->assetHandles()[0].handle.IsValid()); // held until released
}

TEST_F(AddressableBundlesControllerTest, SizesThenDownloadsWithProgressAndADoneDownloadReportsNone) {
    // -1 means no answer yet, so a reported size of 0 would also end the wait.
    int64_t size = -1;
    controller->GetAssetSize("anna", [&](int64_t bytes) { size = bytes; }, CollectErrors());
    ASSERT_TRUE(apptest::StepUntil([&] { return size >= 0 || !errors.empty(); }));
    // anna lives in "characters", which depends on "shared". With an empty cache the size is
    // therefore the sum of both bundles, not just the one holding the asset.
    EXPECT_EQ(size, content.catalogue.FindBundle("characters")->size + content.catalogue.FindBundle("shared")->size);

    std::vector<float> progress;
    int completed = 0;
    // The same request is made twice, and completed tells the runs apart: the first wait ends at 1
    // and the second at 2.
    auto download = [&] {
        controller->DownloadAsset("anna", [&](float p) { progress.push_back(p); }, [&] { ++completed; }, CollectErrors());
    };
    download();
    ASSERT_TRUE(apptest::StepUntil([&] { return completed == 1 || !errors.empty(); }));
    ASSERT_TRUE(errors.empty()) << errors[0];
    ASSERT_FALSE(progress.empty()); // the first report comes before anything is awaited
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LT(progress.back(), 1.0f); // no final report of 1

    progress.clear();
    download(); // everything is cached now
    ASSERT_TRUE(apptest::StepUntil([&] { return completed == 2 || !errors.empty(); }));
    // With nothing left to fetch, completion arrives without any progress call, so a caller can't
    // count on progress to show that a download took place.
    EXPECT_TRUE(progress.empty());
    EXPECT_FLOAT_EQ(controller->GetAssetHandlePercentComplete("anna"), 1.0f);
}

TEST_F(AddressableBundlesControllerTest, AFailedOperationReportsTheNameAndTheReason) {
    controller->LoadAsset<engine::GameObject>("nobody", [](engine::GameObject*) { FAIL() << "loaded"; }, CollectErrors());
    ASSERT_TRUE(apptest::StepUntil([&] { return !errors.empty(); }));
    // rfind with position 0 is a prefix test. The prefix has 8 characters, so the length check
    // below proves that a reason follows the name.
    EXPECT_EQ(errors[0].rfind("nobody: ", 0), 0u) << errors[0];
    EXPECT_GT(errors[0].size(), std::string("nobody: ").size());
    EXPECT_EQ(controller->assetHandles().size(), 1u); // kept until released
}

TEST_F(AddressableBundlesControllerTest, ACompletionThatThrowsIsFollowedByTheErrorCallbackWithItsText) {
    // Set before the throw, so the test can tell a completion that ran and threw from a load that
    // failed earlier; both end in the error callback.
    bool completionRan = false;
    controller->LoadAsset<assets::TextAsset>(
        "palette",
        [&](assets::TextAsset*) {
            completionRan = true;
            throw std::runtime_error("caller broke");
        },
        CollectErrors());
    ASSERT_TRUE(apptest::StepUntil([&] { return !errors.empty(); }));
    EXPECT_TRUE(completionRan);
    EXPECT_NE(errors[0].find("runtime_error"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("caller broke"), std::string::npos) << errors[0];
}

TEST_F(AddressableBundlesControllerTest, ReleaseByNameReleasesEveryDuplicateAndKeepsTheOthersInOrder) {
    int loads = 0;
    // The generic parameter lets one counter serve both the GameObject and the TextAsset loads.
    auto count = [&](auto*) { ++loads; };
    controller->LoadAsset<engine::GameObject>("anna", count, CollectErrors());
    controller->LoadAsset<assets::TextAsset>("palette", count, CollectErrors());
    controller->LoadAsset<engine::GameObject>("anna", count, CollectErrors());
    controller->LoadAsset<engine::GameObject>("bob", count, CollectErrors());
    ASSERT_TRUE(apptest::StepUntil([&] { return loads == 4 || !errors.empty(); }));
    ASSERT_TRUE(errors.empty()) << errors[0];
    // Records are in request order: anna, palette, anna, bob, so the two annas are at 0 and 2. The
    // handles are copied because the release removes their records, and the copies still show that
    // validity is lost.
    auto annaFirst = controller->assetHandles()[0].handle;
    auto annaSecond = controller->assetHandles()[2].handle;

    controller->ReleaseAsset("anna");
    EXPECT_FALSE(annaFirst.IsValid());
    EXPECT_FALSE(annaSecond.IsValid());
    ASSERT_EQ(controller->assetHandles().size(), 2u);
    // The survivors close up: palette moves from 1 to 0 and bob from 3 to 1.
    EXPECT_EQ(controller->assetHandles()[0].name, "palette");
    EXPECT_EQ(controller->assetHandles()[1].name, "bob");

    controller->ReleaseAsset("nobody"); // nothing recorded under it
    EXPECT_EQ(controller->assetHandles().size(), 2u);
    EXPECT_FLOAT_EQ(controller->GetAssetHandlePercentComplete("anna"), 0.0f);
    EXPECT_FLOAT_EQ(controller->GetAssetHandlePercentComplete("never asked"), 0.0f);
}

TEST_F(AddressableBundlesControllerTest, DestroyingTheControllerReleasesEverythingAndEndsItsRequests) {
    int loads = 0;
    controller->LoadAsset<assets::TextAsset>("palette", [&](auto*) { ++loads; }, CollectErrors());
    ASSERT_TRUE(apptest::StepUntil([&] { return loads == 1; }));
    int calls = 0;
    controller->DownloadAsset("anna", [&](float) { ++calls; }, [&] { ++calls; }, [&](const std::string&) { ++calls; });
    // The first progress report may come inside DownloadAsset, so the baseline is whatever was
    // counted so far, not 0.
    int callsAtDestroy = calls;
    auto loadHandle = controller->assetHandles()[0].handle;
    auto downloadHandle = controller->assetHandles()[1].handle;
    // The download must still be running here, or the silence checked at the end would prove
    // nothing.
    ASSERT_FALSE(downloadHandle.IsDone());

    engine::Object::Destroy(controller->gameObject());
    Step();
    EXPECT_FALSE(controller);
    EXPECT_FALSE(loadHandle.IsValid());
    EXPECT_FALSE(downloadHandle.IsValid());
    // The result is not checked. This pump and the ten steps after it only give late network work
    // a chance to call back.
    apptest::StepUntil([&] { return downloadHandle.IsDone(); });
    Step(10, 0.1);
    EXPECT_EQ(calls, callsAtDestroy);
}

TEST_F(AddressableBundlesControllerTest, TheLoopTakesQueuedTasksInOrderOnceStarted) {
    int loads = 0;
    controller->LoadAsset<assets::TextAsset>("palette", [&](auto*) { ++loads; }, CollectErrors());
    controller->LoadAsset<assets::TextAsset>("palette", [&](auto*) { ++loads; }, CollectErrors());
    EXPECT_EQ(controller->queuedTaskCount(), 2u);
    // Waits for the queue as well as the loads, since a finished load does not by itself show that
    // the loop has taken its task.
    ASSERT_TRUE(apptest::StepUntil([&] { return loads == 2 && controller->queuedTaskCount() == 0; }));
}

TEST_F(AddressableBundlesControllerTest, AMissingErrorCallbackEndsTheLoopWithAnUnhandledError) {
    ExpectLogged("bad_function_call");
    // Calling an empty std::function throws std::bad_function_call, so reporting this failure
    // itself fails and ends the processing loop.
    controller->LoadAsset<engine::GameObject>("nobody", [](engine::GameObject*) {}, nullptr);
    int loads = 0;
    ASSERT_TRUE(apptest::StepUntil([&] { return controller->processing().IsCompleted(); }));
    EXPECT_EQ(log.Count(engine::LogType::Exception, "bad_function_call"), 1u);

    controller->LoadAsset<assets::TextAsset>("palette", [&](auto*) { ++loads; }, CollectErrors());
    ASSERT_TRUE(apptest::StepUntil([&] { return loads == 1; })); // requests still run, unqueued
    Step(5, 0.1);
    // The load finished, but with the loop ended nobody takes its task, so the count stays at 1
    // even after five more steps.
    EXPECT_EQ(controller->queuedTaskCount(), 1u);
}

TEST_F(AddressableBundlesControllerTest, AnOperationRefusedAtOnceReportsBeforeTheCallReturns) {
    controller->GetAssetSize("../outside", [](int64_t) { FAIL() << "sized"; }, CollectErrors());
    // No frame is pumped in this test, so both the finished handle and the error must exist when
    // GetAssetSize returns.
    ASSERT_TRUE(controller->assetHandles()[0].handle.IsDone());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("../outside: ", 0), 0u) << errors[0];
}

} // namespace
