#pragma once
// A single-line text field: a click focuses it; typed text (SDL text input) goes in at the caret up
// to characterLimit code points; Backspace, Delete, arrows, Home and End edit; Return or a click
// elsewhere ends editing. The placeholder shows while the text is empty; the caret blinks at 0.5 s.
#include "ui/Image.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

#include <string>

namespace ui {

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    InputField() = default;
    InputField(const InputField&) = default;

    engine::ObjectRef<Text> textComponent;
    engine::ObjectRef<Graphic> placeholder;
    /// Code points; 0 means no limit.
    int characterLimit = 0;
    engine::Color caretColor{0.2f, 0.2f, 0.2f, 1};
    engine::Event<const std::string&> onValueChanged;
    engine::Event<const std::string&> onEndEdit;

    const std::string& text() const { return _text; }
    /// Replaces the text (cut to the limit, line breaks dropped); onValueChanged runs when it changed.
    void SetText(const std::string& value);
    bool isFocused() const { return _focused; }
    /// Caret position in code points.
    int caretPosition() const { return _caret; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Insert(const std::string& utf8);
    void Erase(int from, int count);
    void Refresh();
    void PlaceCaret();
    std::string _text;
    bool _focused = false;
    int _caret = 0;
    float _blink = 0;
    engine::ObjectRef<Image> _caretImage;
};

} // namespace ui
