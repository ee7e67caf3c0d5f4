#pragma once
// Position, rotation about z and scale of a game object, and its place in the tree.
// World values are derived from the parent chain on demand.
#include "engine/Component.h"
#include "engine/Math.h"

#include <string_view>

namespace engine {

/// 2D affine map with a pass-through z: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const; // this after o
    Affine2D Inverse() const;
    static Affine2D TRS(Vector3 t, float degreesZ, Vector3 s);
};

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other) = default;

    Vector3 localPosition;
    /// Only z (degrees, counter-clockwise) takes part in the 2D transform.
    Vector3 localEulerAngles;
    Vector3 localScale{1, 1, 1};

    Transform* parent() const;
    /// Moves the object under `newParent` (nullptr: to its scene's root). With worldPositionStays the
    /// world position, rotation and scale are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    /// A descendant by name or by a "a/b/c" path, or nullptr.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    Transform* root() const;

    Vector3 position() const;
    void SetPosition(Vector3 world);
    /// Degrees about z in world space.
    float eulerZ() const;
    void SetEulerZ(float degrees);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Affine2D localToWorldMatrix() const;
    Affine2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    /// The local transform as a matrix; RectTransform adds its pivot and anchors.
    virtual Affine2D localMatrix() const;

protected:
    bool receivesUpdates() const override { return false; }
    /// Called after a new transform of another class took this one's place.
    virtual void AdoptFrom(const Transform& old);

private:
    friend class GameObject;
};

} // namespace engine
