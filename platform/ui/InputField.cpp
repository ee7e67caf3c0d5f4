/*
 * Keeps the edited string, a caret counted in code points and a focus flag, and mirrors them into
 * a Text, a placeholder and a caret image made on demand. Key events and typed text reach Insert
 * and Erase through OnUpdateSelected, and both finish in SetText, which stores the value,
 * refreshes the visuals and then raises onValueChanged. Return, deselection and disabling all end
 * editing through DeactivateInputField.
 */
#include "ui/InputField.h"

#include "base/Utf8.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/Input.h"
#include "ui/RectTransform.h"
#include "ui/render/Fonts.h"

#include <cmath>

namespace ui {

namespace {
// Working byte by byte is fine for UTF-8, because the bytes of a multi-byte character are never
// below 0x80 and so cannot equal a line break.
std::string Clean(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c != '\n' && c != '\r') out += c;
    }
    return out;
}
} // namespace

void InputField::Start() {
    if (Text* t = textComponent.Get()) t->SetSupportRichText(false);
    Refresh();
}

void InputField::SetText(const std::string& value) {
    std::string v = Clean(value);
    if (characterLimit > 0 && int(base::Utf8::Length(v)) > characterLimit) v = base::Utf8::Substring(v, 0, size_t(characterLimit));
    // Compared after cleaning and cutting, so a value that reduces to the current text refreshes
    // the visuals but raises no event.
    if (v == _text) {
        Refresh();
        return;
    }
    _text = v;
    // A shorter text pulls the caret back to its end; otherwise the caret keeps its index.
    _caret = std::min(_caret, int(base::Utf8::Length(_text)));
    Refresh();
    onValueChanged.Invoke(_text);
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) t->SetText(_text);
    if (Graphic* p = placeholder.Get()) p->SetEnabled(_text.empty());
    PlaceCaret();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != gameObject()) {
        es->SetSelectedGameObject(gameObject());
    }
    // The caret goes to the end of the text on each activation, even if the field was focused
    // already.
    _focused = true;
    _caret = int(base::Utf8::Length(_text));
    _blink = 0;
    PlaceCaret();
}

void InputField::DeactivateInputField() {
    // This guard makes onEndEdit run once per editing session, though several paths lead here. The
    // flag is cleared before the event, so a listener calling back in returns at once.
    if (!_focused) return;
    _focused = false;
    PlaceCaret();
    onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnSelect() { Selectable::OnSelect(); }
void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::Insert(const std::string& utf8) {
    std::string add = Clean(utf8);
    if (add.empty()) return;
    int len = int(base::Utf8::Length(_text)), addLen = int(base::Utf8::Length(add));
    if (characterLimit > 0) {
        // With limit 5, text "abcd", caret 2 and input "xyz", room is 1: only "x" goes in, giving
        // "abxcd" with the caret at 3.
        int room = characterLimit - len;
        if (room <= 0) return;
        if (addLen > room) {
            add = base::Utf8::Substring(add, 0, size_t(room));
            addLen = room;
        }
    }
    std::string before = base::Utf8::Substring(_text, 0, size_t(_caret));
    std::string after = base::Utf8::Substring(_text, size_t(_caret));
    // Moved before SetText, which clamps the caret against the new text and places the image from
    // it.
    _caret += addLen;
    SetText(before + add + after);
}

void InputField::Erase(int from, int count) {
    int len = int(base::Utf8::Length(_text));
    // Backspace at caret 0 passes -1 and Delete at the end passes len, so both stop here without
    // an event.
    if (from < 0 || count <= 0 || from >= len) return;
    std::string v = base::Utf8::Substring(_text, 0, size_t(from)) + base::Utf8::Substring(_text, size_t(from + count));
    _caret = from;
    SetText(v);
}

void InputField::OnUpdateSelected() {
    if (!_focused || !IsInteractable()) return;
    for (const KeyInput& k : Input::keyEvents()) {
        if (!k.down) continue;
        // Measured again for each key, since an earlier Backspace or Delete in the same frame may
        // have shortened the text.
        int len = int(base::Utf8::Length(_text));
        switch (k.key) {
        case KeyCode::Backspace: Erase(_caret - 1, 1); break;
        case KeyCode::Delete: Erase(_caret, 1); break;
        case KeyCode::LeftArrow: _caret = std::max(0, _caret - 1); break;
        case KeyCode::RightArrow: _caret = std::min(len, _caret + 1); break;
        case KeyCode::Home: _caret = 0; break;
        case KeyCode::End: _caret = len; break;
        case KeyCode::Return:
            // Ends the handling for this frame: later keys and the frame's typed text are not
            // applied.
            DeactivateInputField();
            return;
        default: break;
        }
        _blink = 0;
    }
    if (!Input::inputString().empty()) {
        Insert(Input::inputString());
        _blink = 0;
    }
    PlaceCaret();
}

void InputField::Update() {
    Selectable::Update();
    if (!_focused) return;
    _blink += engine::Time::unscaledDeltaTime();
    // Visible in the first half of each second: 1.3 gives 0.3 and shows, 1.7 gives 0.7 and hides.
    // Edits reset _blink to 0 so the caret shows right after them.
    if (Image* img = _caretImage.Get()) img->tint.a = std::fmod(_blink, 1.0f) < 0.5f ? 1.0f : 0.0f;
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::PlaceCaret() {
    Text* t = textComponent.Get();
    if (!t) return;
    // Created once as a child of the text object, so its position is relative to the text's rect.
    if (!_caretImage) {
        engine::GameObject* go = engine::GameObject::Create("Caret", t->transform());
        Image* img = go->AddComponent<Image>();
        img->raycastTarget = false;
        _caretImage = img;
    }
    Image* img = _caretImage.Get();
    img->color = caretColor;
    img->gameObject()->SetActive(_focused);
    if (!_focused) return;
    // The caret sits after the first `_caret` characters of the first line.
    const TextLayout& lay = t->layout();
    float x = 0;
    for (const PlacedGlyph& g : lay.glyphs()) {
        // The last glyph before the caret that has a font sets x to its right edge; with the caret
        // at 0, x stays 0.
        if (g.index >= _caret) continue;
        if (TTF_Font* f = Fonts::Get(t->font(), g.style, g.size)) x = g.x + float(Fonts::GetGlyph(f, g.cp).advance);
    }
    RectTransform* textRect = t->rectTransform();
    RectTransform* caret = img->rectTransform();
    engine::Rect r = textRect->rect();
    float h = float(t->fontSize()) * 1.2f;
    caret->SetAnchors({0, 0.5f}, {0, 0.5f});
    caret->SetPivot({0, 0.5f});
    // A twelfth of the font size but at least 2 units wide: size 36 gives 3, size 12 gives 2.
    caret->SetSizeDelta({std::max(2.0f, float(t->fontSize()) / 12), h});
    float lineOffset = 0;
    int col = int(t->alignment()) % 3;
    if (!lay.lines().empty()) {
        float w = lay.lines()[0].width;
        // Matches the text's horizontal alignment. For a rect 200 wide and a line of 80, the
        // offset is 0, 60 or 120 for columns 0, 1 and 2.
        lineOffset = col == 0 ? 0 : col == 1 ? (r.width - w) / 2 : r.width - w;
    }
    caret->SetAnchoredPosition({lineOffset + x, 0});
}

} // namespace ui
