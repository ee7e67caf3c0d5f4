/*
 * These tests cover small helpers: finding sprites by a hash of their name, making and resizing
 * sprites, assigning layers through a hierarchy, testing layer masks, and reading a registered
 * member or method by name. The sprite and layer tests need the engine fixture, while the member
 * test stands alone and registers its own class.
 */
#include "foundation/utilities/SpriteCollection.h"
#include "foundation/utilities/SpriteHelpers.h"
#include "foundation/utilities/TalewindUtils.h"

#include "support/EngineTest.h"

namespace foundation_tests {
namespace {

using Nimbrel::Utilities::SpriteCollection;

// The picture content is irrelevant; only the name matters to the lookup tests.
ui::SpritePtr Named(const std::string& name) {
    auto sprite = ui::Sprite::Create(ui::Texture::Solid(2, 2, {255, 255, 255, 255}));
    sprite->name = name;
    return sprite;
}

class SmallRecordsTest : public testsupport::EngineTest {};

TEST_F(SmallRecordsTest, SpritesAreFoundByTheHashOfTheirName) {
    auto* collection = engine::GameObject::Create("items")->AddComponent<SpriteCollection>();
    collection->sprites = {Named("ring"), Named("key"), Named("ring")};
    // Hashes are built after the list is filled, and the lookups that follow depend on them.
    collection->BuildHashes();
    EXPECT_EQ(collection->GetSprite("key"), collection->sprites[1]);
    EXPECT_EQ(collection->GetSprite("ring"), collection->sprites[0]);  // the first of equal hashes
    EXPECT_EQ(collection->GetSprite(""), nullptr);
    EXPECT_EQ(collection->GetSprite("none"), nullptr);
    EXPECT_EQ(collection->GetSprites().size(), 3u);

    collection->spriteAtlas = std::make_shared<ui::SpriteAtlas>();
    // Once an atlas is set, its sprites replace the list: the result is 12, not 3 and not 15.
    for (int i = 0; i < 12; ++i) collection->spriteAtlas->Add(Named("s" + std::to_string(i)));
    EXPECT_EQ(collection->GetSprites().size(), 12u);

    // With no rectangle given, the sprite covers the whole 8 by 4 texture, and the pivot is passed
    // through.
    auto whole = Nimbrel::Utilities::Utils::MakeSprite(ui::Texture::Solid(8, 4, {0, 0, 0, 255}), {0, 1});
    EXPECT_EQ(whole->rect, (engine::Rect{0, 0, 8, 4}));
    EXPECT_EQ(whole->pivot, (engine::Vector2{0, 1}));
}

TEST_F(SmallRecordsTest, ResizeScalesToAWorldSize) {
    auto* renderer = engine::GameObject::Create("picture")->AddComponent<ui::SpriteRenderer>();
    renderer->sprite = ui::Sprite::Create(ui::Texture::Solid(200, 100, {0, 0, 0, 255}));  // 2 x 1 units
    renderer->transform()->localScale = {1, 1, 3};
    // The scale is the wanted size divided by the sprite's size: 4 / 2 = 2 across and 4 / 1 = 4
    // up. The depth scale of 3 is left alone.
    Nimbrel::Utilities::Utils::Resize(renderer, {4, 4});
    EXPECT_EQ(renderer->transform()->localScale, (engine::Vector3{2, 4, 3}));
}

TEST_F(SmallRecordsTest, LayersAndMasks) {
    auto* root = engine::GameObject::Create("root");
    auto* child = engine::GameObject::Create("child", root->transform());
    auto* grandchild = engine::GameObject::Create("grandchild", child->transform());
    Talewind::Utilities::Utils::SetLayerRecursive(root, 5);
    EXPECT_EQ(grandchild->layer, 5);
    // Each layer is one bit, so this mask is 1 + 32 = 33. Layer 5 is bit 32 and matches; layer 4
    // is bit 16, and 16 & 33 is 0.
    int32_t mask = (1 << 0) | (1 << 5);
    EXPECT_TRUE(Talewind::Utilities::Utils::IsInLayerMask(child, mask));
    child->layer = 4;
    EXPECT_FALSE(Talewind::Utilities::Utils::IsInLayerMask(child, mask));
    EXPECT_EQ(Talewind::Utilities::Extentions::safe(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(Talewind::Utilities::Extentions::safe("x"), "x");
}

class Drawer {
public:
    static void RegisterMembers() {
        // The method Count and the property count differ only in case and return different values,
        // so a test can tell which one answered.
        Nimbrel::Utilities::MemberRegistry::Register<Drawer>()
            .PrivateField("_books", &Drawer::_books)
            .Method("Count", [](const Drawer& d) { return static_cast<int>(d._books.size()); })
            .Property("count", [](const Drawer&) { return -1; });
    }

private:
    std::vector<std::string> _books{"a", "b"};
};

TEST(AttributeMemberTest, MethodsComeBeforeFieldsAndProperties) {
    Drawer::RegisterMembers();
    Drawer d;
    // Property names ignore case, so "Count" would fit the property too; getting 2 rather than -1
    // shows that methods are tried first. Asking for "count" below gives -1, so method names must
    // match exactly.
    EXPECT_EQ(std::any_cast<int>(Talewind::Utilities::Utils::GetAttributeMember(&d, "Count")), 2);
    EXPECT_EQ(std::any_cast<std::vector<std::string>>(Talewind::Utilities::Utils::GetAttributeMember(&d, "_books")).size(), 2u);
    EXPECT_EQ(std::any_cast<int>(Talewind::Utilities::Utils::GetAttributeMember(&d, "count")), -1);
    EXPECT_FALSE(Talewind::Utilities::Utils::GetAttributeMember(&d, "none").has_value());
}

} // namespace
} // namespace foundation_tests
