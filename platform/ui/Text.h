#pragma once
// A label: rich text laid out in its rect with a font size, style, alignment and wrapping.
//
// The laid-out text is rasterised at the canvas's pixel scale into one texture, kept until the text,
// its style, its size, the scale or the number of revealed characters changes, so a static label
// costs one unscaled blit per frame. Runs in a colour tag keep their own colour; the label's colour
// (times its tint) colours the other runs and its alpha fades them all. A label with colour tags
// bakes both into its picture and is rasterised again when its colour changes.
#include "ui/Graphic.h"
#include "ui/LayoutElement.h"
#include "ui/TextLayout.h"

#include <memory>
#include <string>

namespace ui {

enum class HorizontalWrapMode : int32_t { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : int32_t { Truncate = 0, Overflow = 1 };

class Text : public Graphic, public ILayoutElement {
public:
    Text() = default;
    Text(const Text& other);
    ~Text() override;

    const std::string& text() const { return _text; }
    void SetText(std::string value);
    int fontSize() const { return _settings.fontSize; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return _settings.style; }
    void SetFontStyle(FontStyle style);
    /// Font family file stem ("DejaVuSans", "DejaVuSerif", "DejaVuSansCondensed").
    const std::string& font() const { return _settings.family; }
    void SetFont(std::string family);
    float lineSpacing() const { return _settings.lineSpacing; }
    void SetLineSpacing(float v);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a);
    bool supportRichText() const { return _rich; }
    void SetSupportRichText(bool v);
    HorizontalWrapMode horizontalOverflow() const { return _hOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode v);
    VerticalWrapMode verticalOverflow() const { return _vOverflow; }
    void SetVerticalOverflow(VerticalWrapMode v);
    /// Best fit is not offered; the flag is kept for content that sets it.
    bool resizeTextForBestFit = false;

    /// Characters shown (tags do not count); -1 shows all. The typewriter drives this.
    int visibleCharacters() const { return _visible; }
    void SetVisibleCharacters(int count);
    /// Visible characters of the whole text.
    int characterCount() const;
    /// The markup of the characters shown, tags kept whole.
    std::string revealedText() const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }

    void Draw(UIDrawContext& ctx) override;
    /// The laid-out lines for the current rect width (layout is made on demand).
    const TextLayout& layout() const;

private:
    void Invalidate(bool layoutChanged);
    void EnsureParsed() const;
    float WrapWidth() const;
    void Rasterise(float rectWidth, float rectHeight, float scale, engine::Color untagged);
    bool HasTaggedRuns() const;

    std::string _text;
    TextLayoutSettings _settings;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _rich = true;
    HorizontalWrapMode _hOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _vOverflow = VerticalWrapMode::Truncate;
    int _visible = -1;

    mutable bool _parsed = false;
    mutable std::vector<StyledChar> _chars;
    mutable TextLayout _layout;
    mutable float _layoutWidth = -2;
    mutable float _preferredWidth = -1; // unwrapped width, -1 until measured
    // The rasterised label and what it was made for.
    TexturePtr _texture;
    engine::Rect _textureRect;
    bool _textureValid = false;
    engine::Vector2 _textureForSize{-1, -1};
    int _textureForVisible = -2;
    float _textureForScale = 0;
    engine::Color _textureForColor = engine::Color::white(); // what untagged runs were baked in
};

} // namespace ui
