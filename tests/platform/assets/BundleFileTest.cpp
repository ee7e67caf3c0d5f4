/*
 * Checks the way from source files to addressable assets: the bundle byte format, the rules for
 * names, the catalogue JSON, sibling lookup and the builder that turns directories into bundles
 * and a catalogue. Damaged or inconsistent input has to end in an exception at the stage that
 * first sees it. The catalogue tests assemble their JSON from two string helpers, so a case can
 * spoil one field and leave the rest valid.
 */
#include "assets/AssetNames.h"
#include "assets/BundleFile.h"
#include "assets/AssetLoaders.h"
#include "assets/Catalogue.h"
#include "bundles/BundleBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using assets::BundleFormatError;
using assets::BundleReader;
using assets::BundleWriter;

TEST(BundleFileTest, EntriesRoundTripInIndexOrder) {
    BundleWriter writer;
    writer.Add("b/one.txt", "first");
    // The explicit length is needed: a string made from the literal alone would end at its leading
    // zero byte and be empty. The entry shows that contents are binary and not text.
    writer.Add("a.bin", std::string("\0\1\2", 3));
    writer.Add("empty", "");
    auto reader = BundleReader::OpenMemory(writer.Serialize());
    // Index order is the order of the Add calls, not sorted order, so "b/one.txt" stays ahead of
    // "a.bin".
    EXPECT_EQ(reader->names(), (std::vector<std::string>{"b/one.txt", "a.bin", "empty"}));
    EXPECT_EQ(reader->Read("b/one.txt"), "first");
    EXPECT_EQ(reader->Read("a.bin"), std::string("\0\1\2", 3));
    EXPECT_EQ(reader->Read("empty"), "");
    EXPECT_THROW(reader->Read("missing"), std::out_of_range);

    testsupport::TempDir dir;
    writer.Write(dir / "x.bundle");
    auto fromFile = BundleReader::OpenFile(dir / "x.bundle");
    EXPECT_EQ(fromFile->Read("a.bin"), std::string("\0\1\2", 3));
}

TEST(BundleFileTest, DamagedBundlesAreRefusedWithAReason) {
    BundleWriter writer;
    writer.Add("one", "0123456789");
    std::string good = writer.Serialize();
    std::string badMagic = good;
    badMagic[0] = 'X';
    std::string badVersion = good;
    badVersion[4] = 9;
    // Cuts after 7 and 20 bytes end inside the header and the index, while dropping just the last
    // byte leaves both whole and cuts into the data. Byte 0 belongs to the magic and byte 4 to the
    // version.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"truncated header", good.substr(0, 7)},
        {"truncated index", good.substr(0, 20)},
        {"truncated data", good.substr(0, good.size() - 1)},
        {"magic", badMagic},
        {"version", badVersion},
    };
    for (auto& [what, bytes] : cases) {
        EXPECT_THROW(BundleReader::OpenMemory(bytes), BundleFormatError) << what;
    }
    BundleWriter dotted;
    dotted.Add("abc", "x");
    std::string escaped = dotted.Serialize();
    // The entry name starts at offset 16. "../" is as long as "abc", so the lengths and offsets in
    // the index stay valid and only the name check can refuse the bundle. The bytes are patched
    // because Add refuses names with ".." parts itself.
    escaped.replace(16, 3, "../");
    try {
        BundleReader::OpenMemory(escaped);
        FAIL() << "an entry named ../ was read";
    } catch (const BundleFormatError& e) {
        // BundleFormatError also covers truncation and bad headers, so the message is checked to
        // prove that the name was the reason.
        EXPECT_NE(std::string(e.what()).find("bad entry name"), std::string::npos);
    }
}

TEST(BundleFileTest, WriterRefusesUnsafeAndDuplicateNames) {
    BundleWriter writer;
    writer.Add("ok", "1");
    // A duplicate name is refused even when its contents differ; the second Add does not replace
    // the first entry.
    EXPECT_THROW(writer.Add("ok", "2"), BundleFormatError);
    for (const char* name : {"", "/abs", "a/../b", "..", "a//b", "c:\\x", "back\\slash"}) {
        EXPECT_THROW(writer.Add(name, "x"), BundleFormatError) << name;
    }
}

TEST(AssetNamesTest, OnlyPlainRelativeNamesAreSafe) {
    struct Case {
        const char* name;
        // A relative name may contain directories, while a file name must be a single component:
        // "Characters/anna" passes the first check and fails the second. Dots inside a component
        // are fine for both, as "a.b.c" shows.
        bool relative, file;
    };
    std::vector<Case> cases = {
        {"anna", true, true},         {"Characters/anna", true, false}, {"a.b.c", true, true},
        {"", false, false},           {"/etc/passwd", false, false},    {"../x", false, false},
        {"a/../b", false, false},     {"a/./b", false, false},          {"a/", false, false},
        {"C:/windows", false, false}, {"a\\b", false, false},           {"tab\tname", false, false},
    };
    for (auto& c : cases) {
        EXPECT_EQ(assets::IsSafeRelativeName(c.name), c.relative) << c.name;
        EXPECT_EQ(assets::IsSafeFileName(c.name), c.file) << c.name;
    }
}

// Both arguments are the inside of a JSON object without its braces, so an empty string gives an
// empty object and several members are joined with commas by the caller.
std::string CatalogueJson(const std::string& bundles, const std::string& assetsJson) {
    return "{\"formatVersion\":1,\"bundles\":{" + bundles + "},\"assets\":{" + assetsJson + "}}";
}

// deps is a ready-made list of quoted names, such as "b","c" with the quotes included. The size
// and the 64-character hash only need a valid form here, as no bundle file stands behind them.
std::string Bundle(const std::string& name, const std::string& file, const std::string& deps) {
    return "\"" + name + "\":{\"file\":\"" + file + "\",\"size\":1,\"sha256\":\"" + std::string(64, 'a') +
           "\",\"dependencies\":[" + deps + "]}";
}

TEST(CatalogueTest, DependenciesComeFirstAndOnce) {
    // Bundle a needs b and c, and b needs c as well. Each bundle must follow what it depends on,
    // which gives c, b, a, and c appears once although two paths lead to it.
    auto c = assets::Catalogue::Parse(CatalogueJson(
        Bundle("a", "a.bundle", "\"b\",\"c\"") + "," + Bundle("b", "b.bundle", "\"c\"") + "," + Bundle("c", "c.bundle", ""),
        "\"x\":{\"bundle\":\"a\",\"entry\":\"x.txt\"}"));
    std::vector<std::string> order;
    for (auto* b : c.BundlesFor("a")) order.push_back(b->name);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
    ASSERT_NE(c.FindAsset("x"), nullptr);
    EXPECT_EQ(c.FindAsset("x")->entry, "x.txt");
    EXPECT_EQ(c.FindAsset("y"), nullptr);
}

TEST(CatalogueTest, UnsafeOrInconsistentCataloguesAreRefused) {
    // Addresses and GUIDs are looked up through the same FindAsset, so a GUID shared by two
    // assets, or equal to another asset's address, would make a key ambiguous and is refused.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"not json", "{"},
        {"file escapes the cache", CatalogueJson(Bundle("a", "../a.bundle", ""), "")},
        {"absolute file", CatalogueJson(Bundle("a", "/tmp/a.bundle", ""), "")},
        {"unknown dependency", CatalogueJson(Bundle("a", "a.bundle", "\"zz\""), "")},
        {"cycle", CatalogueJson(Bundle("a", "a.bundle", "\"b\"") + "," + Bundle("b", "b.bundle", "\"a\""), "")},
        {"address is a path", CatalogueJson(Bundle("a", "a.bundle", ""), "\"../x\":{\"bundle\":\"a\",\"entry\":\"x\"}")},
        {"entry is a path", CatalogueJson(Bundle("a", "a.bundle", ""), "\"x\":{\"bundle\":\"a\",\"entry\":\"/x\"}")},
        {"unknown bundle", CatalogueJson(Bundle("a", "a.bundle", ""), "\"x\":{\"bundle\":\"q\",\"entry\":\"x\"}")},
        {"wrong version", "{\"formatVersion\":2,\"bundles\":{},\"assets\":{}}"},
        {"GUID is a path", CatalogueJson(Bundle("a", "a.bundle", ""), "\"x\":{\"bundle\":\"a\",\"entry\":\"x\",\"guid\":\"../g\"}")},
        {"GUID of two assets", CatalogueJson(Bundle("a", "a.bundle", ""), "\"x\":{\"bundle\":\"a\",\"entry\":\"x\",\"guid\":\"g\"},"
                                                                          "\"y\":{\"bundle\":\"a\",\"entry\":\"y\",\"guid\":\"g\"}")},
        {"GUID is another address", CatalogueJson(Bundle("a", "a.bundle", ""), "\"x\":{\"bundle\":\"a\",\"entry\":\"x\",\"guid\":\"y\"},"
                                                                               "\"y\":{\"bundle\":\"a\",\"entry\":\"y\"}")},
    };
    for (auto& [what, json] : cases) EXPECT_THROW(assets::Catalogue::Parse(json), std::runtime_error) << what;
}

TEST(CatalogueTest, AnAssetAnswersToItsGuidAsToItsAddress) {
    auto c = assets::Catalogue::Parse(CatalogueJson(Bundle("a", "a.bundle", ""),
                                                    "\"x\":{\"bundle\":\"a\",\"entry\":\"x.txt\",\"guid\":\"4f1c\"}"));
    // Comparing the pointers shows that both keys lead to one record and not to equal copies.
    EXPECT_EQ(c.FindAsset("4f1c"), c.FindAsset("x"));
    ASSERT_NE(c.AddressOf("4f1c"), nullptr);
    EXPECT_EQ(*c.AddressOf("4f1c"), "x");
    // The entry name is not a key: only the address and the GUID identify an asset.
    EXPECT_EQ(c.AddressOf("x.txt"), nullptr);
    // Serialize must write the GUID too, or the lookup would return null after the round trip.
    EXPECT_EQ(assets::Catalogue::Parse(c.Serialize()).FindAsset("4f1c")->entry, "x.txt");
}

TEST(AssetSourceTest, SiblingsAreNamesInsideTheBundle) {
    assets::AssetSource source{"Characters/anna", "Characters/anna.skeleton.json", "", nullptr};
    // Paths are resolved against the directory of the source's own entry, here "Characters/". One
    // ".." cancels that directory, so "../door.controller.json" lands at the bundle root, while
    // "../../etc/passwd" would climb above the root and throws.
    EXPECT_EQ(source.SiblingEntry("anna-atlas.atlas.json"), "Characters/anna-atlas.atlas.json");
    EXPECT_EQ(source.SiblingEntry("Pages/p.png"), "Characters/Pages/p.png");
    EXPECT_EQ(source.SiblingEntry("../door.controller.json"), "door.controller.json");
    EXPECT_EQ(source.SiblingEntry("./a/../b.png"), "Characters/b.png");
    for (const char* bad : {"../../etc/passwd", "/etc/passwd", "", "a//b", "a\\b", ".."}) {
        EXPECT_THROW(source.SiblingEntry(bad), std::runtime_error) << bad;
    }
    EXPECT_THROW(source.ReadSibling("anna-atlas.atlas.json"), std::runtime_error); // no bundle at all
}

TEST(BundleBuilderTest, AddressesAreEntryPathsWithoutExtensions) {
    // The extension starts at the first dot of the last path component, so "anna.template.json"
    // loses both suffixes. A dot in a directory name such as "v1.2" is kept, and a leading dot
    // starts no extension, which keeps ".hidden" from becoming an empty address.
    EXPECT_EQ(bundletool::AddressOf("anna.template.json"), "anna");
    EXPECT_EQ(bundletool::AddressOf("Characters/anna.png"), "Characters/anna");
    EXPECT_EQ(bundletool::AddressOf("v1.2/readme"), "v1.2/readme");
    EXPECT_EQ(bundletool::AddressOf(".hidden"), ".hidden");
}

TEST(BundleBuilderTest, TwoEntriesWithOneAddressStopTheBuild) {
    testsupport::TempDir src, out;
    std::filesystem::create_directories(src / "a");
    // x.txt and x.json both reduce to the address "x". The temporary streams close at the end of
    // their statements, so the contents are on disk before the builder reads them.
    std::ofstream(src / "a" / "x.txt") << "1";
    std::ofstream(src / "a" / "x.json") << "{}";
    EXPECT_THROW(bundletool::BuildBundles(src.path(), out.path()), std::runtime_error);
}

TEST(BundleBuilderTest, AGuidForNoEntryStopsTheBuild) {
    testsupport::TempDir src, out;
    std::filesystem::create_directories(src / "a");
    std::ofstream(src / "a" / "x.txt") << "1";
    // The keys under "guids" are entry names with their extensions. A key that matches no file,
    // here y.txt beside x.txt, is an error and is not ignored.
    std::ofstream(src / "a" / "bundle.json") << R"({"guids": {"y.txt": "g"}})";
    EXPECT_THROW(bundletool::BuildBundles(src.path(), out.path()), std::runtime_error);
}

TEST(BundleBuilderTest, ATemplateMayGiveItsOwnGuidAndTheManifestWins) {
    testsupport::TempDir src, out;
    std::filesystem::create_directories(src / "a");
    // The GUID of an entry is taken from bundle.json first, then from the template's own "guid"
    // field, and otherwise from GuidOf with the bundle and entry names. The files cover these
    // cases in turn.
    std::ofstream(src / "a" / "own.template.json") << R"({"builder": "X", "guid": "g-own", "data": {}})";
    std::ofstream(src / "a" / "given.template.json") << R"({"builder": "X", "guid": "g-ignored", "data": {}})";
    std::ofstream(src / "a" / "plain.template.json") << R"({"builder": "X", "data": {}})";
    // Only *.template.json files may carry their own GUID, so this field is plain data and the
    // entry gets the derived one.
    std::ofstream(src / "a" / "note.json") << R"({"guid": "not-a-template"})";
    std::ofstream(src / "a" / "bundle.json") << R"({"guids": {"given.template.json": "g-given"}})";
    assets::Catalogue c = bundletool::BuildBundles(src.path(), out.path());
    EXPECT_EQ(c.FindAsset("g-own")->entry, "own.template.json");
    EXPECT_EQ(c.FindAsset("g-given")->entry, "given.template.json");
    EXPECT_EQ(c.FindAsset("g-ignored"), nullptr);
    EXPECT_EQ(c.FindAsset(bundletool::GuidOf("a", "plain.template.json"))->entry, "plain.template.json");
    EXPECT_EQ(c.FindAsset(bundletool::GuidOf("a", "note.json"))->entry, "note.json");

    // Opening the stream again truncates the file, which replaces the earlier template. A GUID
    // that is not a string stops the build and does not fall back to the derived one.
    std::ofstream(src / "a" / "plain.template.json") << R"({"builder": "X", "guid": 7})";
    EXPECT_THROW(bundletool::BuildBundles(src.path(), out.path()), std::runtime_error);
}

} // namespace
