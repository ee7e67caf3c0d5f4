// The static loading covers that ship with the game: each NAME.bundle of the covers folder gives the
// loading screen its template NAME; a file that is no bundle, or a bundle without its template, is
// logged and skipped; the templates go with the component.
#include "bundles/BundleBuilder.h"
#include "engine/GameObject.h"
#include "inkstage/BuiltInCovers.h"
#include "inkstage/InkStageViews.h"
#include "inkstage/UIChapterLoading.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace Quorvane::Talewind::testing {
namespace {

namespace fs = std::filesystem;

class BuiltInCoversTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InkStageViews::RegisterBuilders();
    }
    /// Packs `files` (entry name -> bytes) as the bundle NAME.bundle into the covers folder.
    void Pack(const std::string& name, const std::map<std::string, std::string>& files) {
        testsupport::TempDir source, out;
        for (const auto& [entry, bytes] : files) testsupport::WriteFile(source / name / entry, bytes);
        bundletool::BuildBundles(source.path(), out.path());
        fs::copy_file(out / (name + ".bundle"), covers / (name + ".bundle"));
    }

    testsupport::TempDir covers;
};

TEST_F(BuiltInCoversTest, EachBundleGivesItsTemplateAndWhatDoesNotReadIsLoggedAndSkipped) {
    Pack("tide_cover", {{"tide_cover.template.json", R"({"builder": "UICoverLoading", "name": "tide_cover"})"}});
    Pack("lacking", {{"other.template.json", R"({"builder": "UICoverLoading", "name": "other"})"}});
    testsupport::WriteFile(covers / "broken.bundle", "not a bundle");
    testsupport::WriteFile(covers / "notes.txt", "read me");
    ExpectLogged("broken.bundle");
    ExpectLogged("lacking.bundle");

    auto* list = engine::GameObject::Create("Loading")->AddComponent<GameplayCoverListHelper>();
    auto* holder = engine::GameObject::Create("Covers");
    holder->AddComponent<BuiltInCovers>()->Load(covers.path(), *list);

    ASSERT_EQ(list->coverLoadingPrefabs.size(), 1u);
    engine::GameObject* cover = list->coverLoadingPrefabs[0].Get();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->name, "tide_cover");
    EXPECT_NE(cover->GetComponent<UICoverLoading>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "broken.bundle"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "lacking.bundle"), 1u);

    engine::Object::Destroy(holder);
    Step();
    EXPECT_EQ(list->coverLoadingPrefabs[0].Get(), nullptr) << "the template goes with the component";
}

TEST_F(BuiltInCoversTest, AMissingFolderAddsNothing) {
    auto* list = engine::GameObject::Create("Loading")->AddComponent<GameplayCoverListHelper>();
    engine::GameObject::Create("Covers")->AddComponent<BuiltInCovers>()->Load(covers / "none", *list);
    EXPECT_TRUE(list->coverLoadingPrefabs.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

} // namespace
} // namespace Quorvane::Talewind::testing
