#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/Vector4.h"
#include "platform/engine/bundle/asset_bundle.pb.h"

namespace zt::testing {

class PrefabComponentHandle;
class PrefabNode;

// One stored field value, made from what a test writes.
class PrefabValue {
public:
    PrefabValue(bool value) { value_.set_bool_(value); }
    PrefabValue(int value) { value_.set_int_(value); }
    PrefabValue(long long value) { value_.set_int_(value); }
    PrefabValue(float value) { value_.set_double_(value); }
    PrefabValue(double value) { value_.set_double_(value); }
    PrefabValue(const char* value) { value_.set_string(value); }
    PrefabValue(std::string value) { value_.set_string(std::move(value)); }
    PrefabValue(const engine::Vector2& v) { Fill(value_.mutable_vector(), {v.x, v.y}); }
    PrefabValue(const engine::Vector3& v) { Fill(value_.mutable_vector(), {v.x, v.y, v.z}); }
    PrefabValue(const engine::Vector4& v) { Fill(value_.mutable_vector(), {v.x, v.y, v.z, v.w}); }
    PrefabValue(const engine::Color& c) { Fill(value_.mutable_colour(), {c.r, c.g, c.b, c.a}); }
    PrefabValue(const engine::Rect& r) { Fill(value_.mutable_rect(), {r.x, r.y, r.width, r.height}); }
    // A reference to an object or component of the same prefab.
    PrefabValue(const PrefabNode& node);
    PrefabValue(const PrefabComponentHandle& component);

    static PrefabValue Null();
    // An asset; an empty bundle names the bundle holding the prefab.
    static PrefabValue Asset(std::string bundle, std::string asset);
    static PrefabValue List(std::initializer_list<PrefabValue> items);
    static PrefabValue List(const std::vector<PrefabValue>& items);
    static PrefabValue Record(std::initializer_list<std::pair<const char*, PrefabValue>> fields);

    const engine::pb::Value& value() const { return value_; }

private:
    PrefabValue() = default;
    static void Fill(engine::pb::Vector* vector, std::initializer_list<float> xyzw) {
        for (float f : xyzw) vector->add_xyzw(f);
    }
    engine::pb::Value value_;
};

class PrefabBuilder;

// A component being described; fields are set by name.
class PrefabComponentHandle {
public:
    PrefabComponentHandle& Set(const std::string& field, const PrefabValue& value);
    PrefabComponentHandle& Enabled(bool enabled);
    int id() const { return id_; }
    PrefabNode& object() const { return *node_; }

private:
    friend class PrefabNode;
    PrefabComponentHandle(PrefabNode* node, int id, size_t index) : node_(node), id_(id), index_(index) {}
    PrefabNode* node_;
    int id_;
    size_t index_;
};

// An object being described: its settings, components and children.
class PrefabNode {
public:
    PrefabNode& Child(std::string name);
    PrefabComponentHandle Add(std::string type, bool enabled = true);
    PrefabNode& Active(bool active);
    PrefabNode& Layer(int layer);
    PrefabNode& Tag(std::string tag);
    PrefabNode& Position(const engine::Vector3& position);
    PrefabNode& Rotation(const engine::Quaternion& rotation);
    PrefabNode& Scale(const engine::Vector3& scale);
    int id() const { return id_; }
    const std::string& name() const { return data_.name(); }

private:
    friend class PrefabBuilder;
    friend class SceneBuilder;
    friend class PrefabComponentHandle;
    PrefabNode(PrefabBuilder* builder, int id, std::string name);
    void Write(engine::pb::PrefabObject& out) const;

    PrefabBuilder* builder_;
    int id_;
    engine::pb::PrefabObject data_;  // everything but the children
    std::vector<PrefabNode*> children_;
};

// The nodes below a prefab node reached by '/'-separated paths, each made
// once however many paths pass through it (PrefabNode::Child always adds):
//   PrefabNodePaths paths(panel.root());
//   paths.At("Content/Skill/Name").Add("UILabel");
//   paths.At("Content/Skill").Add("UIWidget");  // the same "Skill" node
// The empty path is the root itself.
class PrefabNodePaths {
public:
    explicit PrefabNodePaths(PrefabNode& root) : root_(root) {}
    PrefabNode& At(const std::string& path);

private:
    PrefabNode& root_;
    std::map<std::string, PrefabNode*> nodes_;
};

// Fluent prefab trees for tests and the demo data set:
//   PrefabBuilder panel("UIBagPanel");
//   auto grid = panel.root().Child("Grid").Add("UIGrid");
//   panel.root().Add("UIBagPanel").Set("grid", grid);
class PrefabBuilder {
public:
    explicit PrefabBuilder(std::string rootName);
    PrefabNode& root() { return *roots_.front(); }

    engine::pb::Prefab Build() const;
    // The prefab object, as a bundle named `bundle` would give it.
    std::shared_ptr<engine::Prefab> Make(std::string bundle = {}) const;

protected:
    PrefabBuilder() = default;
    PrefabNode& AddRoot(std::string name);
    std::vector<PrefabNode*> roots_;

private:
    friend class PrefabNode;
    int NextId() { return nextId_++; }
    std::deque<PrefabNode> nodes_;
    int nextId_ = 1;
};

// A scene's roots, for scene bundles or as a built-in scene.
class SceneBuilder : public PrefabBuilder {
public:
    explicit SceneBuilder(std::string name) : name_(std::move(name)) {}
    PrefabNode& Root(std::string name) { return AddRoot(std::move(name)); }
    engine::pb::Scene BuildScene() const;
    // Registers the scene as a built-in one (SceneManager::RegisterScene).
    void RegisterBuiltIn() const;
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace zt::testing
