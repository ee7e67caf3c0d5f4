#pragma once
// A button: a click on it while interactable raises onClick.
#include "ui/Selectable.h"

namespace ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button&) = default;

    engine::Event<> onClick;
    void OnPointerClick(PointerEventData& e) override;
};

} // namespace ui
