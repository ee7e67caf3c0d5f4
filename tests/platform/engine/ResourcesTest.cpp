/*
 * Checks how text assets are found under the resources folder and which paths are turned away. The
 * tests write files into the fixture's data folder, load them by a path without extension, and
 * tell two kinds of failure apart: a missing asset gives nothing and logs nothing, while a
 * forbidden path gives nothing and logs an error.
 */
#include "ServicesFixture.h"

#include "engine/Resources.h"

#include <gtest/gtest.h>

using engine::Resources;
using enginetest::WriteText;
namespace fs = std::filesystem;

namespace {

class ResourceLoading : public enginetest::ServicesTest {
protected:
    fs::path resources() const { return data / "resources"; }
};

TEST_F(ResourceLoading, LoadsATextAssetByPathWithoutExtension) {
    WriteText(resources() / "config/books.json", R"({"books": []})");
    WriteText(resources() / "config/books.txt", "not this one");
    WriteText(resources() / "locale/table.csv", "key,en\n");
    // The length is given because the text begins with a zero byte, which would otherwise end it
    // at once.
    WriteText(resources() / "blob.bytes", std::string("\0\x01", 2));
    const auto books = Resources::Load("config/books");
    ASSERT_TRUE(books.has_value());
    EXPECT_EQ(books->name, "books");
    EXPECT_EQ(books->text, R"({"books": []})");  // .json comes before .txt
    EXPECT_EQ(Resources::Load("locale/table")->text, "key,en\n");
    EXPECT_EQ(Resources::Load("blob")->bytes(), std::string("\0\x01", 2));
}

TEST_F(ResourceLoading, AMissingAssetGivesNothingQuietly) {
    WriteText(resources() / "image.png", "png");
    EXPECT_EQ(Resources::Load("config/none"), std::nullopt);
    EXPECT_EQ(Resources::Load("image"), std::nullopt);  // not a text extension
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(ResourceLoading, PathsThatLeaveTheFolderAreRefused) {
    // This file and a/b.json exist, so paths such as "../secret" and "./a/b" fail because of their
    // form and not for want of a file. Even paths that would resolve inside the folder are
    // refused.
    WriteText(data / "secret.json", "secret");
    WriteText(resources() / "a/b.json", "b");
    ExpectLogged("Resources: refused");
    const char* refused[] = {"../secret", "a/../../secret", "/etc/passwd", "a\\b", "", "a//b", "./a/b", "a/b/..", "a/."};
    for (const char* path : refused) {
        // Cleared for each path, so that the count of 1 below belongs to this path alone.
        log.Clear();
        EXPECT_EQ(Resources::Load(path), std::nullopt) << path;
        EXPECT_EQ(log.Count(engine::LogType::Error, "Resources: refused"), 1u) << path;
    }
}

TEST_F(ResourceLoading, SymbolicLinksMayNotLeadOutside) {
    WriteText(temp / "outside/secret.json", "secret");
    WriteText(resources() / "real/inner.json", "inner");
    // One link is to a file and one to a folder, both leading out of resources. Their paths look
    // ordinary, so only following the links shows where they end; each logs one error, two in all.
    fs::create_symlink(temp / "outside/secret.json", resources() / "escape.json");
    fs::create_directory_symlink(temp / "outside", resources() / "linked");
    fs::create_directory_symlink(resources() / "real", resources() / "alias");
    ExpectLogged("leads outside the resources folder");
    EXPECT_EQ(Resources::Load("escape"), std::nullopt);
    EXPECT_EQ(Resources::Load("linked/secret"), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogType::Error, "leads outside"), 2u);
    EXPECT_EQ(Resources::Load("alias/inner")->text, "inner");  // a link that stays inside is fine
}

} // namespace
