/*
 * Exercises asset bundles held in memory, from writing through loading to unloading. MakeBundle
 * serialises two entries, and the tests load assets from those bytes through async handles,
 * reading the results without stepping the engine in between. The last test instead writes a
 * bundle to disk, serves it over local HTTP and loads the downloaded bytes the same way.
 */
#include "assets/AssetBundle.h"
#include "assets/TemplateBuilders.h"
#include "engine/Application.h"
#include "net/CurlMulti.h"
#include "net/WebRequest.h"
#include "static-server/StaticServer.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using assets::AssetBundle;
using assets::AsyncOperationStatus;

// The "Plain" builder adds nothing to the object, so what a loaded template shows comes from the
// loader, such as the name read from the JSON. The template's "builder" field refers to it by
// name, so it is registered before the bundle is handed out.
std::string MakeBundle() {
    assets::TemplateBuilders::Register("Plain", [](engine::GameObject&, const nlohmann::json&, const assets::AssetSource&) {});
    assets::BundleWriter writer;
    writer.Add("Characters/anna.template.json", R"({"builder": "Plain", "name": "Anna"})");
    writer.Add("notes.txt", "hello");
    return writer.Serialize();
}

class AssetBundleTest : public testsupport::EngineTest {};

TEST_F(AssetBundleTest, NamesAssetsByEntryWithoutExtensionsAndLoadsThem) {
    auto bundle = AssetBundle::LoadFromMemory(MakeBundle());
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Characters/anna", "notes"}));
    EXPECT_TRUE(bundle->Contains("notes"));
    EXPECT_FALSE(bundle->Contains("notes.txt"));

    auto notes = bundle->LoadAssetAsync<assets::TextAsset>("notes");
    ASSERT_TRUE(notes.IsDone());
    EXPECT_EQ(notes.Result()->text(), "hello");
    auto anna = bundle->LoadAssetAsync<engine::GameObject>("Characters/anna");
    ASSERT_EQ(anna.Status(), AsyncOperationStatus::Succeeded) << anna.OperationExceptionText();
    EXPECT_EQ(anna.Result()->name, "Anna");
    // Loading the same address again must give the very same object, not a second copy.
    EXPECT_EQ(bundle->LoadAssetAsync<engine::GameObject>("Characters/anna").Result(), anna.Result());

    auto missing = bundle->LoadAssetAsync<assets::TextAsset>("absent");
    EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(missing.OperationExceptionText().find("No asset \"absent\""), std::string::npos);
}

TEST_F(AssetBundleTest, UnloadingWithObjectsDestroysTemplatesAndWithoutKeepsWhatHandlesHold) {
    auto bundle = AssetBundle::LoadFromMemory(MakeBundle());
    auto anna = bundle->LoadAssetAsync<engine::GameObject>("Characters/anna");
    // The reference turns false once the object is destroyed, which a raw pointer kept across
    // Unload(true) could not show.
    engine::ObjectRef<engine::GameObject> ref(anna.Result());
    bundle->Unload(true);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_EQ(bundle->LoadAssetAsync<assets::TextAsset>("notes").Status(), AsyncOperationStatus::Failed);

    auto other = AssetBundle::LoadFromMemory(MakeBundle());
    auto notes = other->LoadAssetAsync<assets::TextAsset>("notes");
    auto kept = other->LoadAssetAsync<engine::GameObject>("Characters/anna");
    other->Unload(false);
    EXPECT_EQ(notes.Result()->text(), "hello");
    EXPECT_NE(kept.Result(), nullptr);
}

TEST_F(AssetBundleTest, ABundleFetchedByAddressLoadsFromTheDownloadedBytes) {
    testsupport::TempDir dir;
    assets::BundleWriter writer;
    writer.Add("notes.txt", "over the wire");
    writer.Write(dir / "notes.bundle");
    staticserver::StaticServer::Options options;
    options.root = dir.path();
    staticserver::StaticServer server(options);
    ASSERT_TRUE(server.Start());

    auto request = net::WebRequest::Get(server.baseUrl() + "/notes.bundle");
    request->SendWebRequest();
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The engine has to be stepped while the transfer runs. The deadline turns a stuck request
    // into a failed assertion below instead of an endless loop.
    while (!request->isDone() && std::chrono::steady_clock::now() < giveUp) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(request->result(), net::Result::Success);
    auto bundle = AssetBundle::LoadFromMemory(request->data());
    EXPECT_EQ(bundle->LoadAssetAsync<assets::TextAsset>("notes").Result()->text(), "over the wire");
    // Bytes that are no bundle, such as an HTML error page, must throw and not pass as an empty
    // bundle.
    EXPECT_THROW(AssetBundle::LoadFromMemory("<html>not found</html>"), assets::BundleFormatError);
    net::CurlMulti::CloseIdleConnections();
}

} // namespace
