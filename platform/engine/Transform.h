#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace engine {

// Position, rotation and scale of a game object, and its place in the
// hierarchy. Every game object has exactly one; it cannot be removed.
class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform& other);

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position) {
        localPosition_ = position;
        MarkChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) {
        localRotation_ = rotation;
        UpdatePlain();
        MarkChanged();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) {
        localScale_ = scale;
        UpdatePlain();
        MarkChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& angles) { SetLocalRotation(Quaternion::Euler(angles)); }

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& angles) { SetRotation(Quaternion::Euler(angles)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(const Vector3& point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(const Vector3& point) const {
        return worldToLocalMatrix().MultiplyPoint3x4(point);
    }
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }

    void Translate(const Vector3& translation) { SetPosition(position() + translation); }
    void Rotate(const Vector3& eulerAngles) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerAngles)); }
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless `worldPositionStays` is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    // A child by name, or by a path of names separated by "/".
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    void DetachChildren();
    const std::vector<Transform*>& children() const { return children_; }

    // Set by every change of this transform or of one above it (and on
    // creation); only its readers clear it.
    // Inline: every widget asks each frame.
    bool hasChanged() const {
        if (setChanged_) return true;
        for (const Transform* t = this; t; t = t->parent_)
            if (t->changedAt_ > clearedAt_) return true;
        return false;
    }
    void SetHasChanged(bool changed);

private:
    friend class detail::World;
    friend class GameObject;
    // A change is a stamp of one process-wide clock, so a move costs the same
    // whatever hangs below (a body carries dozens of bones); hasChanged
    // compares the stamps of this transform and those above it with the last
    // clearing.
    void MarkChanged() { changedAt_ = ++changeClock_; }
    static bool Unrotated(const Quaternion& q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f; }
    // Kept by every write of the local rotation or scale.
    void UpdatePlain() {
        const Vector3& s = localScale_;
        plain_ = Unrotated(localRotation_) && s.x == 1.0f && s.y == 1.0f && s.z == 1.0f;
    }
    // The world position of this transform's origin when neither it nor any
    // transform above it rotates or scales (bodies hang under plain roots), so
    // no matrix is needed; false otherwise.
    bool PlainOffset(Vector3& offset) const;
    static inline std::uint64_t changeClock_ = 0;
    // What hasChanged reads on every widget each frame, in one aligned block
    // so the walk up the parents costs one cache line a transform.
    alignas(32) std::uint64_t changedAt_ = ++changeClock_;
    std::uint64_t clearedAt_ = 0;
    Transform* parent_ = nullptr;
    bool setChanged_ = false;
    // Neither rotated nor scaled: the walks up the parents for a world
    // position or rotation test this beside the link they follow.
    bool plain_ = true;
    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    std::vector<Transform*> children_;
};

}  // namespace engine
