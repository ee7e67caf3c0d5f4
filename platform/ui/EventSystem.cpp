/*
 * Turns the frame's pointer input into handler calls on game objects. ProcessFrame passes each
 * event to the current event system: a press finds the object hit and stores the press and drag
 * objects in _data, moves may turn the press into a drag, and the release delivers up, click and
 * end of drag from what was stored. Selection is kept apart from _data and outlasts the release.
 * Handlers run in the middle of these steps and may disable the system, which resets _pressed and
 * _data.
 */
#include "ui/EventSystem.h"

#include "engine/GameObject.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/Input.h"
#include "ui/Mask.h"
#include "ui/RectTransform.h"
#include "ui/UISystem.h"

#include <algorithm>
#include <optional>

namespace ui {

using engine::GameObject;
using engine::Vector2;

namespace {
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> list;
    return list;
}

struct Walk {
    Vector2 point;
    std::vector<GameObject*> hits; // in draw order
};

// Visits a parent before its children, so hits come out in draw order. The flags are passed by
// value: what a group or mask changes reaches its own subtree but not its siblings.
void Visit(GameObject& go, Walk& w, bool blocks, bool clipped) {
    if (!go.activeInHierarchy()) return;
    // A mask cuts off only its children. The object's own graphic is still tested against the
    // clipping it inherited.
    bool childClipped = clipped;
    for (auto& c : go.components()) {
        if (!c->enabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) {
            // A group that ignores its parents replaces the inherited value, so a branch under a
            // non-blocking group can become hittable again. That is why the walk goes on into
            // children even when blocks is false.
            blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
        } else if (dynamic_cast<Mask*>(c.get()) || dynamic_cast<RectMask2D*>(c.get())) {
            RectTransform* rt = RectOf(&go);
            if (rt && !RectTransform::RectangleContainsScreenPoint(*rt, w.point)) childClipped = true;
        }
    }
    if (blocks && !clipped) {
        for (auto& c : go.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->raycastTarget && g->isActiveAndEnabled() && g->Raycast(w.point)) {
                w.hits.push_back(&go);
                // An object is listed once, even if several of its graphics are hit.
                break;
            }
        }
    }
    for (auto& child : go.children()) Visit(*child, w, blocks, childClipped);
}

// Returns the object reported as the handler's owner, so a caller can remember who took the event;
// it stays nullptr when none is reported.
template <class T, class F> GameObject* Send(GameObject* from, F&& call) {
    GameObject* owner = nullptr;
    if (T* h = EventSystem::GetEventHandler<T>(from, &owner)) call(*h);
    return owner;
}
} // namespace

// The system enabled last is in charge; when it is disabled, the one enabled before it takes over.
EventSystem* EventSystem::current() { return Enabled().empty() ? nullptr : Enabled().back(); }

void EventSystem::OnEnable() {
    UISystem::EnsureInstalled();
    Enabled().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    // A press in progress is dropped without OnPointerUp or OnEndDrag. The selection is left as it
    // is.
    _pressed = false;
    _data = PointerEventData{};
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) {
    Walk w{screenPoint, {}};
    for (Canvas* c : Canvas::DrawOrder()) {
        // Groups above the canvas object are folded in here, because Visit starts at the canvas
        // and sees only the groups from there down.
        bool blocks = CanvasGroup::BlocksRaycastsOf(c->gameObject()->parent());
        Visit(*c->gameObject(), w, blocks, false);
    }
    // Reversed so that the topmost object comes first; the handlers below take front() as the
    // object hit.
    std::reverse(w.hits.begin(), w.hits.end());
    return w.hits;
}

void EventSystem::ProcessFrame() {
    EventSystem* es = current();
    if (!es) return;
    for (const PointerInput& p : Input::pointerEvents()) {
        es = current(); // a handler may disable the event system
        if (!es) return;
        switch (p.kind) {
        case PointerInput::Kind::Down: es->HandleDown(p.position); break;
        case PointerInput::Kind::Move: es->HandleMove(p.position); break;
        case PointerInput::Kind::Up: es->HandleUp(p.position); break;
        case PointerInput::Kind::Scroll: es->HandleScroll(p.position, p.scrollDelta); break;
        }
    }
    // Fetched again because the handlers called in the loop may have changed which system is
    // current.
    es = current();
    if (es && es->_selected) {
        if (auto* h = GetEventHandler<IUpdateSelectedHandler>(es->_selected.Get())) h->OnUpdateSelected();
    }
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (_selected.Get() == go) return;
    GameObject* old = _selected.Get();
    // Stored before the callbacks run, so a handler that looks at the selection already sees the
    // new object. The old object is told before the new one.
    _selected = go;
    if (old) {
        for (auto& c : old->components()) {
            if (auto* h = dynamic_cast<IDeselectHandler*>(c.get())) h->OnDeselect();
        }
    }
    if (go) {
        for (auto& c : go->components()) {
            if (auto* h = dynamic_cast<ISelectHandler*>(c.get())) h->OnSelect();
        }
    }
}

void EventSystem::HandleDown(Vector2 p) {
    auto hits = RaycastAll(p);
    GameObject* hit = hits.empty() ? nullptr : hits.front();
    // Starts from fresh data so that nothing from the previous press, such as its click count,
    // carries over.
    _data = PointerEventData{};
    _data.position = p;
    _data.pressPosition = p;
    _data.pointerCurrentRaycast = hit;
    _data.rawPointerPress = hit;
    _data.eligibleForClick = true;
    _pressed = true;
    // Selection follows the press.
    GameObject* selectable = nullptr;
    // If no select handler is found, selectable stays nullptr and the press clears the selection.
    GetEventHandler<ISelectHandler>(hit, &selectable);
    SetSelectedGameObject(selectable);
    GameObject* press = Send<IPointerDownHandler>(hit, [this](IPointerDownHandler& h) { h.OnPointerDown(_data); });
    // When nothing takes the down event, the click handler's object becomes the press object.
    // HandleUp clicks only if the release leads to this same object, so a down handler on one
    // object and a click handler on another give no click.
    if (!press) GetEventHandler<IPointerClickHandler>(hit, &press);
    _data.pointerPress = press;
    GameObject* drag = nullptr;
    GetEventHandler<IDragHandler>(hit, &drag);
    _data.pointerDrag = drag;
    if (drag) {
        for (auto& c : drag->components()) {
            if (auto* h = dynamic_cast<IInitializePotentialDragHandler*>(c.get()); h && c->isActiveAndEnabled())
                h->OnInitializePotentialDrag(_data);
        }
    }
}

void EventSystem::HandleMove(Vector2 p) {
    if (!_pressed) {
        // Without a press, only the position is tracked; no handler is called.
        _data.position = p;
        return;
    }
    _data.delta = p - _data.position;
    _data.position = p;
    // Measured from the press position, not from the last move, so slow drags add up: with a
    // threshold of 10, three moves of 4 in one direction pass it at the third, 12 away. The click
    // is lost even if there is nothing to drag.
    if (!_data.dragging && Vector2::Distance(p, _data.pressPosition) >= pixelDragThreshold) {
        _data.eligibleForClick = false; // a drag is never a click
        if (GameObject* drag = _data.pointerDrag.Get()) {
            _data.dragging = true;
            Send<IBeginDragHandler>(drag, [this](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
        }
    }
    // Checked separately from the start of the drag, so the move that sends OnBeginDrag goes on to
    // send the first OnDrag as well.
    if (_data.dragging) {
        if (GameObject* drag = _data.pointerDrag.Get()) {
            Send<IDragHandler>(drag, [this](IDragHandler& h) { h.OnDrag(_data); });
        }
    }
}

void EventSystem::HandleUp(Vector2 p) {
    if (!_pressed) return;
    // A release at a new point is handled as a move first, so a quick flick beyond the threshold
    // becomes a drag instead of a click.
    if (!(p == _data.position)) HandleMove(p);
    _pressed = false;
    _data.position = p;
    auto hits = RaycastAll(p);
    GameObject* hit = hits.empty() ? nullptr : hits.front();
    _data.pointerCurrentRaycast = hit;
    GameObject* press = _data.pointerPress.Get();
    if (press) Send<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    GameObject* clickOwner = nullptr;
    IPointerClickHandler* click = GetEventHandler<IPointerClickHandler>(hit, &clickOwner);
    // The release must lead to the object that was pressed. Sliding off it and back still clicks,
    // as long as the pointer stayed within the drag threshold.
    if (press && click && clickOwner == press && _data.eligibleForClick) {
        _data.clickCount = 1;
        click->OnPointerClick(_data);
    }
    if (_data.dragging) {
        if (GameObject* drag = _data.pointerDrag.Get()) {
            Send<IEndDragHandler>(drag, [this](IEndDragHandler& h) { h.OnEndDrag(_data); });
        }
    }
    // Cleared only after the up, click and end-drag calls, so those handlers can still read the
    // drag state.
    _data.dragging = false;
    _data.pointerPress = nullptr;
    _data.pointerDrag = nullptr;
}

void EventSystem::HandleScroll(Vector2 p, Vector2 delta) {
    auto hits = RaycastAll(p);
    if (hits.empty()) return;
    // Works on a copy: changing the position in _data during a press would falsify the delta of
    // the next move.
    PointerEventData e = _data;
    e.position = p;
    e.scrollDelta = delta;
    Send<IScrollHandler>(hits.front(), [&e](IScrollHandler& h) { h.OnScroll(e); });
}

// Listeners for the same event type share one entry; a new entry is made only for a type not yet
// present.
int EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> fn) {
    for (auto& e : triggers) {
        if (e.eventID == type) return e.callback.AddListener(std::move(fn));
    }
    triggers.emplace_back();
    triggers.back().eventID = type;
    return triggers.back().callback.AddListener(std::move(fn));
}

void EventTrigger::Execute(EventTriggerType type, PointerEventData& e) {
    // By index: a callback may add entries.
    for (size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(e);
    }
}

} // namespace ui
