#pragma once
// Pointer events for widgets. Each frame the current event system turns the frame's pointer input
// into events on the topmost raycast target under the pointer (the last drawn graphic with
// raycastTarget, inside its masks, not under a group that stops raycasts). Each event goes to the
// nearest object, from the hit upwards, with an enabled component handling it:
//   down: IPointerDownHandler (the press; a click handler above serves when none takes the down);
//   move while pressed: past pixelDragThreshold the press stops being a click, IBeginDragHandler
//   starts on the nearest drag handler, then IDragHandler on every move;
//   up: IPointerUpHandler on the press, IPointerClickHandler when the release is over the same
//   click handler and no drag cancelled it, IEndDragHandler when dragging.
// Disabling the event system (or its object) stops all of this. Escape stands for the back key and
// is read through Input::GetKeyDown(KeyCode::Escape).
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <deque>
#include <vector>

namespace ui {

class PointerEventData {
public:
    engine::Vector2 position;
    engine::Vector2 delta;
    engine::Vector2 pressPosition;
    engine::Vector2 scrollDelta;
    /// What the press went to, what receives drags, what the pointer hit.
    engine::ObjectRef<engine::GameObject> pointerPress;
    engine::ObjectRef<engine::GameObject> rawPointerPress;
    engine::ObjectRef<engine::GameObject> pointerDrag;
    engine::ObjectRef<engine::GameObject> pointerCurrentRaycast;
    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;
    /// Set by a handler that consumed the event.
    bool used = false;
};

class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
class IScrollHandler { public: virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData&) = 0; };
class ISelectHandler { public: virtual ~ISelectHandler() = default; virtual void OnSelect() = 0; };
class IDeselectHandler { public: virtual ~IDeselectHandler() = default; virtual void OnDeselect() = 0; };
/// Called every frame on the selected object (text fields read keys here).
class IUpdateSelectedHandler { public: virtual ~IUpdateSelectedHandler() = default; virtual void OnUpdateSelected() = 0; };

class EventSystem : public engine::Component {
public:
    EventSystem() = default;
    EventSystem(const EventSystem&) = default;

    /// Screen pixels the pointer must move while pressed before it drags.
    float pixelDragThreshold = 10;

    /// The event system in charge (the last one enabled), or nullptr.
    static EventSystem* current();
    /// Handles this frame's input (the Input phase calls this).
    static void ProcessFrame();

    engine::GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(engine::GameObject* go);
    /// True while the pointer is pressed.
    bool isPointerDown() const { return _pressed; }

    /// Objects under a screen point whose graphics take raycasts, topmost first.
    static std::vector<engine::GameObject*> RaycastAll(engine::Vector2 screenPoint);

    /// The nearest object from `go` upwards with an enabled component of type T, and that component.
    template <class T> static T* GetEventHandler(engine::GameObject* go, engine::GameObject** owner = nullptr);

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool receivesUpdates() const override { return false; }

private:
    void HandleDown(engine::Vector2 p);
    void HandleMove(engine::Vector2 p);
    void HandleUp(engine::Vector2 p);
    void HandleScroll(engine::Vector2 p, engine::Vector2 delta);
    PointerEventData _data;
    bool _pressed = false;
    engine::ObjectRef<engine::GameObject> _selected;
};

/// A component that passes every pointer event to its entries (and to overriding subclasses).
enum class EventTriggerType : int32_t {
    PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4, Drag = 5, Drop = 6,
    Scroll = 7, UpdateSelected = 8, Select = 9, Deselect = 10, Move = 11, InitializePotentialDrag = 12,
    BeginDrag = 13, EndDrag = 14, Submit = 15, Cancel = 16
};

class EventTrigger : public engine::Component, public IPointerDownHandler, public IPointerUpHandler,
                     public IPointerClickHandler, public IInitializePotentialDragHandler, public IBeginDragHandler,
                     public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    EventTrigger() = default;
    EventTrigger(const EventTrigger&) = default;

    struct Entry {
        EventTriggerType eventID;
        engine::Event<PointerEventData&> callback;
    };
    /// Entries stay where they are when more are added (a deque), so their callbacks are never copied.
    std::deque<Entry> triggers;
    /// Adds a listener for one event type (an entry is made when missing).
    int AddListener(EventTriggerType type, std::function<void(PointerEventData&)> fn);

    void OnPointerDown(PointerEventData& e) override { Execute(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Execute(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Execute(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Execute(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Execute(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Execute(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Execute(EventTriggerType::EndDrag, e); }
    void OnScroll(PointerEventData& e) override { Execute(EventTriggerType::Scroll, e); }

protected:
    void Execute(EventTriggerType type, PointerEventData& e);
    bool receivesUpdates() const override { return false; }
};

template <class T> T* EventSystem::GetEventHandler(engine::GameObject* go, engine::GameObject** owner) {
    for (; go; go = go->parent()) {
        for (auto& c : go->components()) {
            auto* h = dynamic_cast<T*>(c.get());
            if (h && c->isActiveAndEnabled()) {
                if (owner) *owner = go;
                return h;
            }
        }
    }
    if (owner) *owner = nullptr;
    return nullptr;
}

} // namespace ui
