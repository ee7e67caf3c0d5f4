/*
 * Checks rich text from markup to screen: how Typewriter reveals a label over time, how RichText
 * splits tags from shown characters, how Text wraps, and how Fonts copes with missing files.
 * Typewriter counts shown characters, not markup, and ends on its own or through Skip(). The
 * typewriter tests pass explicit frame times to Step(), so the number of characters revealed
 * follows from speed times elapsed time.
 */
#include "UITest.h"

#include "ui/RichText.h"
#include "ui/Text.h"
#include "ui/Typewriter.h"
#include "ui/render/Fonts.h"
#include "support/TempDir.h"

#include <filesystem>

using namespace ui;

namespace {

class TypewriterTest : public uitest::UITest {};

TEST_F(TypewriterTest, RevealsTheExpectedPrefixWithoutCuttingTags) {
    Canvas* canvas = MakeCanvas();
    auto* label = MakeWidget<Text>(canvas->transform(), {0, 0}, {900, 600});
    // 60 plain characters, then a coloured run across the 70-character mark.
    std::string plain(60, 'a');
    // Shown characters are 60 + 20 + 10 = 90; the tags do not count.
    label->SetText(plain + "<color=#FF0000AA>bbbbbbbbbbbbbbbbbbbb</color>cccccccccc");
    ASSERT_EQ(label->characterCount(), 90);
    auto* tw = label->gameObject()->AddComponent<Typewriter>();
    bool done = false;
    tw->Play(140, [&] { done = true; });
    // Five frames of 0.1 s at 140 characters per second give 70, which is 10 characters into the
    // coloured run. The revealed text keeps the opening tag whole and has no closing tag yet.
    for (int i = 0; i < 5; ++i) Step(1, 0.1);
    EXPECT_EQ(label->visibleCharacters(), 70);
    EXPECT_EQ(label->revealedText(), plain + "<color=#FF0000AA>bbbbbbbbbb");
    EXPECT_FALSE(done);
    // After 0.7 s the count would be 98, past the 90 there are, so the reveal ends. A visible
    // count of -1 means no limit.
    Step(1, 0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(label->visibleCharacters(), -1);
}

TEST_F(TypewriterTest, SkipShowsEverythingAndCompletesOnce) {
    Canvas* canvas = MakeCanvas();
    auto* label = MakeWidget<Text>(canvas->transform(), {0, 0}, {900, 600});
    label->SetText("<b>bold</b> text");
    auto* tw = label->gameObject()->AddComponent<Typewriter>();
    int done = 0;
    tw->Play(10, [&] { ++done; });
    // 0.1 s at 10 characters per second reveals one character; the <b> in front of it comes along
    // without being counted.
    Step(1, 0.1);
    EXPECT_EQ(label->revealedText(), "<b>b");
    // Skip() runs the callback before it returns: `done` is checked with no Step() in between.
    tw->Skip();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(label->revealedText(), "<b>bold</b> text");
    // These 2.5 s are longer than the 0.9 s the nine characters would have needed, so a reveal
    // still running would complete a second time here.
    Step(5, 0.5);
    EXPECT_EQ(done, 1);
}

TEST(RichTextTest, TagsAndWhatIsShownAsText) {
    struct Case {
        const char* markup;
        const char* shown;
    };
    const Case cases[] = {
        {"<b>a</b><i>b</i>", "ab"},
        {"<color=#00FF00>g</color><color=#11223344>h</color>", "gh"},
        {"<size=40>big</size>", "big"},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"}, // malformed colour: literal, and its end tag too
        {"<u>x</u>", "<u>x</u>"},
        {"a < b > c", "a < b > c"},
        {"</b>x", "</b>x"}, // an end tag without a start
        {"<b>unclosed", "unclosed"},
        {"<noparse><b>x</b></noparse> <b>y</b>", "<b>x</b> y"},
        {"<noparse><i>open", "<i>open"},
        {"<b><noparse></b></noparse></b>", "</b>"},
    };
    for (auto& c : cases) EXPECT_EQ(RichText::StripTags(c.markup), c.shown) << c.markup;
    // Escaped text must come back unchanged and unstyled, even when it contains noparse tags
    // itself. The samples are not empty, because front() needs at least one character.
    for (const char* text : {"<b>x", "a </noparse><i>b</i>", "<noparse>", "plain"}) {
        EXPECT_EQ(RichText::StripTags(RichText::Escape(text)), text);
        EXPECT_FALSE(RichText::Parse(RichText::Escape(text)).front().bold);
    }
    auto chars = RichText::Parse("<color=#FF000080>r</color>");
    ASSERT_EQ(chars.size(), 1u);
    ASSERT_TRUE(chars[0].color.has_value());
    // The last two hex digits are alpha: 0x80 = 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(chars[0].color->a, 128 / 255.0f, 1e-3);
}

TEST_F(TypewriterTest, PreferredHeightGrowsWithWrappedText) {
    Canvas* canvas = MakeCanvas();
    auto* label = MakeWidget<Text>(canvas->transform(), {0, 0}, {300, 100});
    label->SetFontSize(30);
    label->SetText("one");
    float one = label->preferredHeight();
    label->SetText("one two three four five six seven eight nine ten");
    float many = label->preferredHeight();
    EXPECT_GE(many, one * 3);
    // The preferred width is that of the unwrapped text, so it exceeds the 300-unit box although
    // each laid-out line fits into it.
    EXPECT_GT(label->preferredWidth(), 300);
    EXPECT_GE(label->layout().lines().size(), 3u);
    for (auto& line : label->layout().lines()) EXPECT_LE(line.width, 300.5f);
}

} // namespace

namespace {

TEST(FontsTest, MissingStyleFilesFallBackToTheRegularFace) {
    testsupport::TempDir dir;
    // Just the regular face is copied, so the bold italic request has to fall back to it, and
    // DejaVuSerif has no file here at all. Neither may return null or log an error.
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", dir / "DejaVuSans.ttf");
    testsupport::LogCapture log;
    ui::Fonts::SetDirectory(dir.path().string());
    EXPECT_NE(ui::Fonts::Get("DejaVuSans", ui::FontStyle::BoldAndItalic, 20), nullptr);
    EXPECT_NE(ui::Fonts::Get("DejaVuSerif", ui::FontStyle::Italic, 20), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    // The font directory is shared by the whole process, so it must not stay on the temporary
    // folder for later tests.
    ui::Fonts::SetDirectory("/usr/share/fonts/truetype/dejavu");
}

} // namespace
