/*
 * Computes world position, rotation and scale from local values by walking up the parents, and
 * turns world values back into local ones when they are set. Nothing in world space is cached, so
 * a moved parent needs no update of its children. The plain_ flag lets the walks skip matrices and
 * quaternion products where a transform neither rotates nor scales, so code that writes
 * localRotation_ or localScale_ directly must call UpdatePlain. Changes are stamped from a shared
 * clock, which hasChanged compares with the last clearing.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace engine {

// Only the local values are copied. The copy starts without parent or children and with a fresh
// change stamp, so it reads as changed.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {
    UpdatePlain();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

// On false, offset holds a partial sum and must not be used.
bool Transform::PlainOffset(Vector3& offset) const {
    offset = Vector3::zero();
    for (const Transform* t = this; t; t = t->parent_) {
        if (!t->plain_) return false;
        offset += t->localPosition_;
    }
    return true;
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    Vector3 offset;
    // The parent is asked, not this transform, because its own rotation and scale do not move its
    // origin. Under a plain parent at (10, 0, 0), local (1, 2, 3) is world (11, 2, 3).
    if (parent_->PlainOffset(offset)) return localPosition_ + offset;
    return parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_);
}

void Transform::SetPosition(const Vector3& position) {
    Vector3 offset;
    if (!parent_)
        localPosition_ = position;
    else if (parent_->PlainOffset(offset))
        localPosition_ = position - offset;
    else
        localPosition_ = parent_->worldToLocalMatrix().MultiplyPoint3x4(position);
    MarkChanged();
}

void Transform::SetHasChanged(bool changed) {
    setChanged_ = changed;
    // Clearing takes a new tick: if the clock stands at 9, this stores 10, older stamps no longer
    // count, and the next move gets 11 or more. A flag set to true holds until it is cleared here.
    if (!changed) clearedAt_ = ++changeClock_;
}

Quaternion Transform::rotation() const {
    // Most parents hold no rotation (bodies hang under plain roots): the
    // product is taken only with the nearest one that does.
    const Transform* p = parent_;
    while (p && (p->plain_ || Unrotated(p->localRotation_))) p = p->parent_;
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent times local, so the inverse must multiply from the left.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation;
    UpdatePlain();
    MarkChanged();
}

Vector3 Transform::lossyScale() const {
    Vector3 scale = localScale_;
    // Multiplies axis by axis and ignores rotations between the levels, so under a rotated parent
    // with uneven scale it is an approximation.
    for (Transform* p = parent_; p; p = p->parent_) scale = Vector3::Scale(scale, p->localScale_);
    return scale;
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - position();
    // Closer than 0.00001 units there is no usable direction, and the rotation stays as it is.
    if (direction.sqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A loop in the hierarchy would keep every walk up the parents from ending.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Debug::LogError("A transform cannot be made a child of itself or of its own children.");
        return;
    }
    if (!worldPositionStays) {
        detail::World::Get().Reparent(this, parent);
        MarkChanged();
        return;
    }
    // The world values must be read before Reparent, while parent_ is still the old one; the
    // setters afterwards work against the new one.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    detail::World::Get().Reparent(this, parent);
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
    // World scale 2 under a parent scale of 4 becomes local 0.5. No local value can undo a parent
    // scale of 0, so the world value is kept then.
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    localScale_ = Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                          divide(worldScale.z, parentScale.z));
    UpdatePlain();
    MarkChanged();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i] == this) return static_cast<int>(i);
    return 0;
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // The order among siblings affects no position, so no change is stamped.
    std::erase(siblings, this);
    siblings.push_back(this);
}

// Each part is matched against direct children only, and the first of several with the same name
// wins. An empty path returns this transform, and "a/" finds the same child as "a".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject() && child->gameObject()->name() == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::DetachChildren() {
    // Iterates over a copy, since each SetParent takes a child out of children_.
    auto children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

}  // namespace engine
