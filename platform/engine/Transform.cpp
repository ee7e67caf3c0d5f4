/*
 * Computes 2D transform math and edits the object hierarchy. World position, rotation and scale
 * are worked out on each call by walking up the parents, with nothing cached, so a changed local
 * value shows at once in the descendants. A child is owned by its parent's list or its scene's
 * root list, so reparenting and reordering move that ownership.
 */
#include "engine/Transform.h"

#include "engine/Debug.h"
#include "engine/ObjectSystem.h"
#include "engine/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The result applies o first and then this matrix, so a parent goes on the left. With a = 2 and tx
// = 10 here and o.tx = 3, r.tx is 2 * 3 + 10 = 16. Depth is only added, never scaled.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    Affine2D r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.tz = tz + o.tz;
    return r;
}

Affine2D Affine2D::Inverse() const {
    float det = a * d - b * c;
    // An axis scaled to 0 makes the determinant 0; a default matrix is returned instead of
    // dividing by it.
    if (std::fabs(det) < 1e-12f) return {};
    Affine2D r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Uses the inverted a to d, so it must follow them: a = d = 2 with tx = 10 gives r.a = 0.5 and
    // r.tx = -5, which takes 16 back to 3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

// Scales first, then rotates, then moves; s.z is not used.
Affine2D Affine2D::TRS(Vector3 t, float degreesZ, Vector3 s) {
    float rad = degreesZ * Mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    Affine2D m;
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
    m.tx = t.x;
    m.ty = t.y;
    m.tz = t.z;
    return m;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

void Transform::AdoptFrom(const Transform& old) {
    localPosition = old.localPosition;
    localEulerAngles = old.localEulerAngles;
    localScale = old.localScale;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    // Keeping the same parent is a no-op, except that a template without a parent goes on, so that
    // a null parent moves it into a scene.
    if (target == go->parent() && (target || !go->isTemplate())) return;
    // Starts at the target itself, so this also rejects parenting an object to itself. A cycle
    // would make every walk up the parents endless.
    for (GameObject* p = target; p; p = p->parent()) {
        if (p == go) {
            Debug::LogError("SetParent: '" + go->name + "' cannot become a child of its own descendant");
            return;
        }
    }
    // World values must be read before the parent link changes, since they are derived through it.
    Vector3 world = position();
    float worldZ = eulerZ();
    Vector3 scale = lossyScale();
    GameObject* oldParent = go->parent();
    std::unique_ptr<GameObject> owned = ObjectSystem::Detach(*go);
    if (!owned) return;
    Scene* scene = go->scene();
    if (target) {
        go->_parent = target;
        target->_children.push_back(std::move(owned));
        scene = target->scene();
        go->_template = false;
    } else {
        go->_parent = nullptr;
        if (!scene || go->isTemplate()) scene = &ObjectSystem::TargetScene();
        scene->_roots.push_back(std::move(owned));
    }
    ObjectSystem::SetScene(*go, scene);
    // The new parent link is already set, and these setters convert through it.
    if (worldPositionStays) {
        SetPosition(world);
        SetEulerZ(worldZ);
        Vector3 parentScale = target ? target->transform()->lossyScale() : Vector3::one();
        // Scale is divided per axis: a world scale of 6 under a parent scale of 2 stores 3. Under
        // a parent scale near 0 the world value is stored as it is.
        auto safeDiv = [](float v, float s) { return std::fabs(s) < 1e-12f ? v : v / s; };
        localScale = {safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y), safeDiv(scale.z, parentScale.z)};
    }
    // Callbacks wait until the links and local values are final, so they see the finished move.
    for (auto& c : go->components()) c->OnTransformParentChanged();
    if (oldParent) {
        for (auto& c : oldParent->components()) c->OnTransformChildrenChanged();
    }
    if (target) {
        for (auto& c : target->components()) c->OnTransformChildrenChanged();
    }
    ObjectSystem::Refresh(*go);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
    auto& children = gameObject()->children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        Debug::LogError("Transform child out of bounds");
        return nullptr;
    }
    return children[index]->transform();
}

namespace {

// Returns null for an object without a parent; callers then turn to the scene's roots.
std::vector<std::unique_ptr<GameObject>>* SiblingList(GameObject& go) {
    if (go.parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&go.parent()->children());
    return nullptr;
}

} // namespace

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    if (auto* list = SiblingList(*go)) {
        for (size_t i = 0; i < list->size(); ++i) {
            if ((*list)[i].get() == go) return static_cast<int>(i);
        }
        return 0;
    }
    if (Scene* s = go->scene()) {
        auto roots = s->GetRootGameObjects();
        auto it = std::find(roots.begin(), roots.end(), go);
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    std::vector<std::unique_ptr<GameObject>>* list = SiblingList(*go);
    if (!list && go->scene() && !go->isTemplate()) list = &go->scene()->_roots;
    if (!list) return;
    int from = GetSiblingIndex();
    // Out-of-range indices are clamped to the ends of the list.
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    auto owned = std::move((*list)[from]);
    list->erase(list->begin() + from);
    // The index counts after the removal, so it is the final position: moving A to 2 in A, B, C, D
    // leaves B, C, D, then gives B, C, A, D.
    list->insert(list->begin() + to, std::move(owned));
    if (GameObject* p = go->parent()) {
        for (auto& c : p->components()) c->OnTransformChildrenChanged();
    }
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
// The huge index relies on the clamp in SetSiblingIndex to become the last position.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Descends one level per name, taking the first child that matches, without backtracking to a
// later sibling of the same name. An empty path gives null, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        Transform* next = nullptr;
        for (auto& child : current->gameObject()->children()) {
            if (child->name == part) {
                next = child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// A transform counts as a child of itself; a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == other) return true;
    }
    return false;
}

Transform* Transform::root() const {
    Transform* t = const_cast<Transform*>(this);
    while (Transform* p = t->parent()) t = p;
    return t;
}

Affine2D Transform::localMatrix() const { return Affine2D::TRS(localPosition, localEulerAngles.z, localScale); }

Affine2D Transform::localToWorldMatrix() const {
    Affine2D m = localMatrix();
    // Each ancestor multiplies from the left, so the local matrix is applied first and the root's
    // last.
    for (Transform* p = parent(); p; p = p->parent()) m = p->localMatrix() * m;
    return m;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

// Sums the Z angles without wrapping, so 350 under a parent at 20 reads 370.
float Transform::eulerZ() const {
    float z = localEulerAngles.z;
    for (Transform* p = parent(); p; p = p->parent()) z += p->localEulerAngles.z;
    return z;
}

void Transform::SetEulerZ(float degrees) {
    Transform* p = parent();
    localEulerAngles.z = p ? degrees - p->eulerZ() : degrees;
}

// Multiplies per axis and ignores rotation, so it is not exact when a rotated child sits under an
// unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return localToWorldMatrix().Apply(local); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().Apply(world); }

} // namespace engine
