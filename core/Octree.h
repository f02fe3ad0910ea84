/*
 * Indexes points in space so that a ray query can skip whole cubes it passes too far from. Octree
 * owns the root and the item count; OctreeNode stores, splits and merges by recursion. Add retries
 * the root and doubles it with Grow until the position fits; Remove searches by equality, merges
 * on the way back up and then tries one Shrink. OctantOffset, BestFitChild and GetRootPosIndex
 * must number octants alike, or items end up in nodes whose bounds do not hold them. GetNearby
 * alters node bounds while it runs, so queries on one tree must not overlap.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Color.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DebugDraw.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Vector3.h"

namespace zt {

// One cube of a point octree: up to 8 items of its own before it splits
// into eight octants. Octant i lies at centre + (sx, sy, sz) * side / 4 with
// sx = +1 for odd i, sy = -1 for i >= 4, sz = +1 for i in {2, 3, 6, 7}.
template <class T>
class OctreeNode {
public:
    static constexpr int NumObjectsAllowed = 8;
    static constexpr const char* ObjectIconName = "octree-item.png";

    struct OctreeObject {
        T item;
        engine::Vector3 position;
    };

    OctreeNode(float baseLength, float minSize, const engine::Vector3& center) { SetValues(baseLength, minSize, center); }

    const engine::Vector3& Center() const { return center_; }
    float SideLength() const { return sideLength_; }
    const engine::Bounds& bounds() const { return bounds_; }
    const std::vector<OctreeObject>& objects() const { return objects_; }
    bool HasChildren() const { return !children_.empty(); }
    OctreeNode* Child(int i) const { return children_.empty() ? nullptr : children_[static_cast<size_t>(i)].get(); }

    static engine::Vector3 OctantOffset(int i) {
        return engine::Vector3((i % 2 == 1) ? 1.0f : -1.0f, i >= 4 ? -1.0f : 1.0f,
                               (i == 2 || i == 3 || i == 6 || i == 7) ? 1.0f : -1.0f);
    }

    void SetValues(float baseLength, float minSize, const engine::Vector3& center) {
        sideLength_ = baseLength;
        minSize_ = minSize;
        center_ = center;
        actualBoundsSize_ = engine::Vector3(baseLength, baseLength, baseLength);
        bounds_ = engine::Bounds(center, actualBoundsSize_);
        const float quarter = baseLength / 4.0f;
        const float childLength = baseLength / 2.0f;
        for (int i = 0; i < 8; ++i)
            childBounds_[static_cast<size_t>(i)] = engine::Bounds(
                center + OctantOffset(i) * quarter, engine::Vector3(childLength, childLength, childLength));
    }

    bool Add(const T& item, const engine::Vector3& pos) {
        if (!bounds_.Contains(pos)) return false;
        SubAdd(item, pos);
        return true;
    }

    // Takes out the first match only, this node's own items before its children's, so a duplicate
    // needs another call. No position is given, so the search may visit the whole tree.
    bool Remove(const T& item) {
        bool removed = false;
        for (auto it = objects_.begin(); it != objects_.end(); ++it) {
            if (it->item == item) {
                objects_.erase(it);
                removed = true;
                break;
            }
        }
        if (!removed && !children_.empty()) {
            for (auto& child : children_)
                if (child->Remove(item)) {
                    removed = true;
                    break;
                }
        }
        // Each level checks again as the recursion returns, so merging can climb: a child that has
        // just merged is a leaf and no longer blocks its parent.
        if (removed && !children_.empty() && ShouldMerge()) Merge();
        return removed;
    }

    void GetNearby(const engine::Ray& ray, float maxDistance, std::vector<T>& result) {
        // Expand adds to the full size, so twice the distance moves each face out by maxDistance;
        // otherwise an item just inside a face would be missed by a ray passing just outside.
        bounds_.Expand(engine::Vector3(maxDistance * 2.0f, maxDistance * 2.0f, maxDistance * 2.0f));
        const bool hit = bounds_.IntersectRay(ray);
        // The padding must come off before any return, as Add tests positions against these same
        // bounds.
        bounds_.SetSize(actualBoundsSize_);
        if (!hit) return;
        for (const OctreeObject& o : objects_)
            if (DistanceToRay(ray, o.position) <= maxDistance) result.push_back(o.item);
        for (auto& child : children_) child->GetNearby(ray, maxDistance, result);
    }

    // Takes exactly eight nodes; anything else is refused with an error.
    void SetChildren(std::vector<std::unique_ptr<OctreeNode>> children) {
        if (children.size() != 8) {
            engine::Debug::LogError("Child octree array must be length 8. Was length: " +
                                    std::to_string(children.size()));
            return;
        }
        children_ = std::move(children);
    }

    void Split() {
        const float quarter = sideLength_ / 4.0f;
        const float newLength = sideLength_ / 2.0f;
        children_.clear();
        for (int i = 0; i < 8; ++i)
            children_.push_back(std::make_unique<OctreeNode>(newLength, minSize_, center_ + OctantOffset(i) * quarter));
    }

    // Takes the items of direct children only, so it must follow a true ShouldMerge, which rules
    // out grandchildren; their items would be destroyed with the child.
    void Merge() {
        for (auto& child : children_)
            for (size_t j = child->objects_.size(); j-- > 0;) objects_.push_back(child->objects_[j]);
        children_.clear();
    }

    // Own and children's items must fit in one node together: 3 here and 5 below merge, 3 and 6 do
    // not.
    bool ShouldMerge() const {
        int total = static_cast<int>(objects_.size());
        for (const auto& child : children_) {
            if (!child->children_.empty()) return false;
            total += static_cast<int>(child->objects_.size());
        }
        return total <= NumObjectsAllowed;
    }

    bool HasAnyObjects() const {
        if (!objects_.empty()) return true;
        for (const auto& child : children_)
            if (child->HasAnyObjects()) return true;
        return false;
    }

    // A point on a centre plane goes to the low-x, high-y, low-z side.
    int BestFitChild(const engine::Vector3& pos) const {
        // With the centre at the origin, (1, -1, 1) gives 1 + 2 + 4 = 7, the octant whose offset
        // has those same signs.
        return (pos.x > center_.x ? 1 : 0) + (pos.z > center_.z ? 2 : 0) + (pos.y < center_.y ? 4 : 0);
    }

    // The node that should take this node's place: itself (perhaps halved
    // around its one occupied octant) or its one occupied child.
    static std::unique_ptr<OctreeNode> ShrinkIfPossible(std::unique_ptr<OctreeNode> self, float minLength) {
        OctreeNode& node = *self;
        // Halving must leave at least minLength: with a minimum of 10, a side of 20 may shrink and
        // one of 19 may not.
        if (node.sideLength_ < 2.0f * minLength) return self;
        if (node.objects_.empty() && node.children_.empty()) return self;
        int bestFit = -1;
        // All the node's own items must share an octant, or halving would leave some outside.
        for (size_t i = 0; i < node.objects_.size(); ++i) {
            const int fit = node.BestFitChild(node.objects_[i].position);
            if (i == 0) {
                bestFit = fit;
            } else if (fit != bestFit) {
                return self;
            }
        }
        if (!node.children_.empty()) {
            bool childHadObjects = false;
            for (int i = 0; i < 8; ++i) {
                if (!node.children_[static_cast<size_t>(i)]->HasAnyObjects()) continue;
                // A second occupied child, or one other than the octant of the node's own items,
                // means that more than one octant is in use.
                if (childHadObjects) return self;
                if (bestFit >= 0 && bestFit != i) return self;
                childHadObjects = true;
                bestFit = i;
            }
        }
        if (bestFit == -1) return self;
        if (node.children_.empty()) {
            node.SetValues(node.sideLength_ / 2.0f, node.minSize_, node.childBounds_[static_cast<size_t>(bestFit)].center);
            return self;
        }
        // Moved out first so that the child survives when self, and with it the other seven
        // octants, is destroyed on return.
        std::unique_ptr<OctreeNode> child = std::move(node.children_[static_cast<size_t>(bestFit)]);
        // The node's own items lie in that octant too: they move down with it
        // rather than being dropped with the node.
        for (const OctreeObject& o : node.objects_) child->SubAdd(o.item, o.position);
        return child;
    }

    // The node's cube and those below it, tinted from blue towards red with depth.
    void DrawAllBounds(float depth = 0.0f) const {
        const float tint = depth / 7.0f;
        engine::DebugDraw::SetGizmoColor(engine::Color(tint, 0.0f, 1.0f - tint));
        engine::DebugDraw::DrawWireCube(center_, actualBoundsSize_);
        for (const auto& child : children_) child->DrawAllBounds(depth + 1.0f);
        engine::DebugDraw::SetGizmoColor(engine::Color::white());
    }

    // An icon at every item's position, from green in small nodes towards blue in large ones.
    void DrawAllObjects() const {
        const float tint = sideLength_ / 20.0f;
        engine::DebugDraw::SetGizmoColor(engine::Color(0.0f, 1.0f - tint, tint, 0.25f));
        for (const OctreeObject& o : objects_) engine::DebugDraw::DrawIcon(o.position, ObjectIconName);
        for (const auto& child : children_) child->DrawAllObjects();
        engine::DebugDraw::SetGizmoColor(engine::Color::white());
    }

    // The cross product's length equals the distance only for a direction of unit length, and it
    // is measured to the whole line through the ray.
    static float DistanceToRay(const engine::Ray& ray, const engine::Vector3& point) {
        return engine::Vector3::Cross(ray.direction, point - ray.origin).magnitude();
    }

private:
    template <class>
    friend class Octree;

    void SubAdd(const T& item, const engine::Vector3& pos) {
        // A node with children still fills its own list first: the ninth item splits a leaf and
        // empties the list, and the next eight items reaching the node stay here. The size limit
        // stops endless splitting: nine items at one spot with side 8 and minimum 1 go down
        // through 4 and 2 and all rest at side 1.
        if (static_cast<int>(objects_.size()) < NumObjectsAllowed || sideLength_ / 2.0f < minSize_) {
            objects_.push_back(OctreeObject{item, pos});
            return;
        }
        if (children_.empty()) {
            Split();
            for (size_t i = objects_.size(); i-- > 0;) {
                const OctreeObject existing = objects_[i];
                children_[static_cast<size_t>(BestFitChild(existing.position))]->SubAdd(existing.item,
                                                                                         existing.position);
                objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        children_[static_cast<size_t>(BestFitChild(pos))]->SubAdd(item, pos);
    }

    engine::Vector3 center_;
    float sideLength_ = 0.0f;
    float minSize_ = 0.0f;
    // Padded for part of a GetNearby call, otherwise the exact cube of side sideLength_.
    engine::Bounds bounds_;
    std::vector<OctreeObject> objects_;
    // Empty on a leaf, otherwise exactly eight in octant order.
    std::vector<std::unique_ptr<OctreeNode>> children_;
    std::array<engine::Bounds, 8> childBounds_;
    engine::Vector3 actualBoundsSize_;
};

// A point octree of items with one position each, answering which items lie
// within a distance of a ray. The root grows outward for items outside it
// and shrinks back (never below its initial size) as items go.
template <class T>
class Octree {
public:
    using Node = OctreeNode<T>;

    Octree(float size, const engine::Vector3& center, float minimumSize) {
        if (minimumSize > size) {
            engine::Debug::LogWarning("Minimum size of " + std::to_string(minimumSize) +
                                      " was bigger than initial size " + std::to_string(size) +
                                      ". Forced minimum size to initial size.");
            minimumSize = size;
        }
        initialSize_ = size;
        minSize_ = minimumSize;
        root_ = std::make_unique<Node>(size, minimumSize, center);
    }

    int Count() const { return count_; }
    // Fetch it again after Add or Remove: growing puts a new node on top, and shrinking can
    // destroy the one referred to.
    const Node& root() const { return *root_; }

    void Add(const T& item, const engine::Vector3& pos) {
        int growths = 0;
        while (!root_->Add(item, pos)) {
            Grow(pos - root_->Center());
            // Each growth doubles the side, so 20 growths already multiply it by about a million;
            // past that the item is given up and not counted.
            if (++growths > 20) {
                engine::Debug::LogError("Aborted Add operation as it seemed to be going on forever (" +
                                        std::to_string(growths - 1) + ") attempts at growing the octree.");
                return;
            }
        }
        ++count_;
    }

    bool Remove(const T& item) {
        const bool removed = root_->Remove(item);
        if (removed) {
            --count_;
            Shrink();
        }
        return removed;
    }

    void DrawAllBounds() const { root_->DrawAllBounds(0.0f); }
    void DrawAllObjects() const { root_->DrawAllObjects(); }

    std::vector<T> GetNearby(const engine::Ray& ray, float maxDistance) {
        std::vector<T> result;
        root_->GetNearby(ray, maxDistance, result);
        return result;
    }

    // Doubles the root towards direction, with the old root kept whole as one octant. From side 10
    // at the origin, an item at (12, 3, -4) gives a centre of (5, 5, -5) and a side of 20, and the
    // old root becomes octant 6.
    void Grow(const engine::Vector3& direction) {
        const int xDir = direction.x >= 0 ? 1 : -1;
        const int yDir = direction.y >= 0 ? 1 : -1;
        const int zDir = direction.z >= 0 ? 1 : -1;
        std::unique_ptr<Node> oldRoot = std::move(root_);
        const float half = oldRoot->SideLength() / 2.0f;
        const float newLength = oldRoot->SideLength() * 2.0f;
        const engine::Vector3 newCenter =
            oldRoot->Center() + engine::Vector3(static_cast<float>(xDir), static_cast<float>(yDir),
                                                static_cast<float>(zDir)) * half;
        root_ = std::make_unique<Node>(newLength, minSize_, newCenter);
        // The signs are flipped because the old root lies on the side away from the growth.
        const int rootPos = GetRootPosIndex(-xDir, -yDir, -zDir);
        std::vector<std::unique_ptr<Node>> children(8);
        for (int i = 0; i < 8; ++i) {
            if (i == rootPos) continue;
            children[static_cast<size_t>(i)] =
                std::make_unique<Node>(oldRoot->SideLength(), minSize_, newCenter + Node::OctantOffset(i) * half);
        }
        children[static_cast<size_t>(rootPos)] = std::move(oldRoot);
        root_->SetChildren(std::move(children));
    }

    // One step per removal: the root is halved or replaced by a child at most once, even if it
    // could go further.
    void Shrink() { root_ = Node::ShrinkIfPossible(std::move(root_), initialSize_); }

    static int GetRootPosIndex(int xDir, int yDir, int zDir) {
        return (xDir > 0 ? 1 : 0) + (zDir > 0 ? 2 : 0) + (yDir < 0 ? 4 : 0);
    }

private:
    int count_ = 0;
    std::unique_ptr<Node> root_;
    float initialSize_ = 0.0f;
    float minSize_ = 0.0f;
};

}  // namespace zt
