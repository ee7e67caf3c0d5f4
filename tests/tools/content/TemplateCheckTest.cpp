// The character template check of content_tool over bundles packed by the bundle tool: a valid
// character needs no change; a template with broken lists gets each repair reported, a character made
// of parts its views, hulls and dress templates too.
#include "content/editor/TemplateCheck.h"

#include "bundles/BundleBuilder.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Talewind::Editor::TemplateCheck;
namespace fs = std::filesystem;

class TemplateCheckTest : public testsupport::EngineTest {};

TEST_F(TemplateCheckTest, AValidCharacterNeedsNoChangeAndASkeletalOneIsCheckedAgainstItsSkeleton) {
    const fs::path bundle = fs::path(HOUSE_BINARY_DIR) / "fixtures" / "nodebook" / "nb.bundle";
    const TemplateCheck::Result anna = TemplateCheck::Run(bundle, "Characters/anna.template.json");
    // A valid template is one that was built and needed no repair. Both are checked because an
    // empty list of changes alone wouldn't show that the character was built.
    EXPECT_TRUE(anna.built);
    EXPECT_EQ(anna.changes, std::vector<std::string>{});

    // The fixture's skeletal girl names a skin her skeleton lacks, and leaves tables to be filled.
    const TemplateCheck::Result girl = TemplateCheck::Run(bundle, "Characters/girl.template.json");
    EXPECT_TRUE(girl.built);
    // Each change reads as the template's name, the list or table entry, then the state before and
    // after the arrow. The unknown skin is taken out of the hull while body/tan stays, and the
    // entries that start as (none) are the table rows that had to be added.
    EXPECT_EQ(girl.changes, (std::vector<std::string>{
                                "Girl: hull slim/tan: body/tan, no/such/skin -> body/tan",
                                "Girl: view night/slim/light: (none) -> no renderer",
                                "Girl: view night/slim/tan: (none) -> no renderer",
                                "Girl: bundle slim wear/suit: (none) -> (none)",
                            }));
}

TEST_F(TemplateCheckTest, EachRepairOfABrokenCharacterIsReported) {
    testsupport::TempDir dir;
    fs::create_directories(dir.path() / "src" / "b" / "Characters");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the bundle tool reads the file.
    std::ofstream(dir.path() / "src" / "b" / "Characters" / "bad.template.json") << R"({"builder": "Character", "name": "Bad", "data": {
      "variants": [{"id": "slim"}], "defaultVariantItem": {"id": "tall"},
      "layers": [{"id": "top"}],
      "dresses": [{"id": "shirt", "layer": {"id": "top"}}, {"id": "shirt", "layer": {"id": "top"}}],
      "defaultDresses": [{"id": "shirt", "layer": {"id": "top"}}, {"id": "coat", "layer": {"id": "top"}}],
      "emotions": [{"name": "smile"}, {"name": "smile"}]}})";
    // The directory b under src is packed into b.bundle, and the entry name used below is the path
    // inside that directory.
    bundletool::BuildBundles(dir.path() / "src", dir.path() / "out");

    const TemplateCheck::Result result = TemplateCheck::Run(dir.path() / "out" / "b.bundle", "Characters/bad.template.json");
    ASSERT_TRUE(result.built);
    // An empty list of appearances or races gets the entry default. The default variant tall isn't
    // among the variants, so it becomes slim. Repeated dresses and emotions shrink to one, and
    // coat leaves the default dresses because no such dress is declared. The emotion is then given
    // a row for slim/default, the one pair of variant and appearance that exists.
    EXPECT_EQ(result.changes, (std::vector<std::string>{
                                  "Bad: appearances: (none) -> default",
                                  "Bad: defaultVariantItem: tall -> slim",
                                  "Bad: races: (none) -> default",
                                  "Bad: dresses: top/shirt, top/shirt -> top/shirt",
                                  "Bad: defaultDresses: top/shirt, top/coat -> top/shirt",
                                  "Bad: emotions: smile, smile -> smile",
                                  "Bad: emotion smile slim/default: (none) -> (no state) (no animator)",
                              }));
}

TEST_F(TemplateCheckTest, ACharacterOfPartsHasItsViewsHullsAndDressTemplatesKeptInStepWithItsLists) {
    const fs::path bundle = fs::path(HOUSE_BINARY_DIR) / "fixtures" / "nodebook" / "nb.bundle";
    const TemplateCheck::Result meg = TemplateCheck::Run(bundle, "Characters/meg/meg.template.json");
    EXPECT_TRUE(meg.built);
    // Meg is the counterpart of the template below: made of parts too, but with tables that
    // already match her lists.
    EXPECT_EQ(meg.changes, std::vector<std::string>{});

    testsupport::TempDir dir;
    fs::create_directories(dir.path() / "src" / "b" / "Characters");
    // The lists declare one variant, slim, two races, light and tan, and one dress, shirt. The
    // tables disagree in both directions: the hull broad and the dress scarf have no counterpart
    // in the lists, while tan has neither a view nor a hull.
    std::ofstream(dir.path() / "src" / "b" / "Characters" / "parts.template.json") << R"({"builder": "GameCharacter", "name": "Parts", "data": {
      "appearances": [{"id": "day"}], "defaultAppearanceItem": {"id": "day"},
      "variants": [{"id": "slim"}], "defaultVariantItem": {"id": "slim"},
      "races": [{"id": "light"}, {"id": "tan"}], "defaultRaceItem": {"id": "light"},
      "layers": [{"id": "wear"}], "dresses": [{"id": "shirt", "layer": {"id": "wear"}}],
      "objects": [{"name": "slim", "children": [{"name": "light", "children": [{"name": "root"}]}]}],
      "hulls": {"slim": {"variant": "slim", "races": {"light": {"race": "slim/light", "rootBone": "slim/light/root"}}},
                "broad": {}},
      "views": {"day": {"slim": {"light": {"shader": "Custom/Grayscale"}}}},
      "bundles": {"slim": [{"dress": {"id": "shirt", "layer": {"id": "wear"}}, "prefabs": ["b-shirt"]},
                           {"dress": {"id": "scarf", "layer": {"id": "wear"}}, "prefabs": ["b-scarf"]}]}}})";
    bundletool::BuildBundles(dir.path() / "src", dir.path() / "out");

    const TemplateCheck::Result parts = TemplateCheck::Run(dir.path() / "out" / "b.bundle", "Characters/parts.template.json");
    ASSERT_TRUE(parts.built);
    // Rows without a counterpart are removed and absent ones are added. The added rows for tan are
    // still incomplete: the view has no shader, and the hull names the bone root but finds no
    // object, as the template's objects hold only slim/light/root.
    EXPECT_EQ(parts.changes, (std::vector<std::string>{
                                 "Parts: hull broad: (no object) -> (removed)",
                                 "Parts: bundle slim wear/scarf: b-scarf -> (removed)",
                                 "Parts: view day/slim/tan: (none) -> (no shader)",
                                 "Parts: hull slim/tan: (none) -> (no object), root (no object)",
                             }));
}

TEST_F(TemplateCheckTest, AnEntryThatIsMissingOrBuildsNoCharacterIsNamed) {
    const fs::path bundle = fs::path(HOUSE_BINARY_DIR) / "fixtures" / "nodebook" / "nb.bundle";
    // When nothing could be built, changes carries the reason instead of repairs, so built has to
    // be read first.
    TemplateCheck::Result missing = TemplateCheck::Run(bundle, "Characters/nobody.template.json");
    EXPECT_FALSE(missing.built);
    // Asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(missing.changes.size(), 1u);
    EXPECT_NE(missing.changes[0].find("no entry Characters/nobody.template.json"), std::string::npos);

    TemplateCheck::Result noCharacter = TemplateCheck::Run(bundle, "Characters/plain.template.json");
    EXPECT_FALSE(noCharacter.built) << "a builder of no character";
    // A bundle that can't be opened is reported in the same way, with one message and no
    // character.
    TemplateCheck::Result noBundle = TemplateCheck::Run("/nonexistent/x.bundle", "Characters/anna.template.json");
    EXPECT_FALSE(noBundle.built);
    EXPECT_EQ(noBundle.changes.size(), 1u);
}

} // namespace
