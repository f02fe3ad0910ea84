/*
 * Turns chained calls into the engine's prefab and scene messages. A builder owns its nodes in one
 * container, and nodes link to their children by pointer, so stored nodes must keep their
 * addresses as more are added. Nodes and components draw ids from the same counter, which lets a
 * field refer to either by number alone. The tree exists only as these links until Write copies it
 * recursively into nested messages, for a prefab from the first root and for a scene from every
 * root.
 */
#include "testing/PrefabBuilder.h"

#include "platform/engine/SceneAsset.h"
#include "platform/engine/SceneManager.h"

namespace zt::testing {

PrefabValue::PrefabValue(const PrefabNode& node) { value_.set_reference(node.id()); }
PrefabValue::PrefabValue(const PrefabComponentHandle& component) { value_.set_reference(component.id()); }

PrefabValue PrefabValue::Null() {
    PrefabValue v;
    v.value_.mutable_null();
    return v;
}

PrefabValue PrefabValue::Asset(std::string bundle, std::string asset) {
    PrefabValue v;
    v.value_.mutable_asset()->set_bundle(std::move(bundle));
    v.value_.mutable_asset()->set_asset(std::move(asset));
    return v;
}

PrefabValue PrefabValue::List(std::initializer_list<PrefabValue> items) {
    // The explicit vector selects the other overload; passing items on directly would call this
    // function again without end.
    return List(std::vector<PrefabValue>(items));
}

PrefabValue PrefabValue::List(const std::vector<PrefabValue>& items) {
    PrefabValue v;
    auto* list = v.value_.mutable_list();
    for (const auto& item : items) *list->add_items() = item.value_;
    return v;
}

PrefabValue PrefabValue::Record(std::initializer_list<std::pair<const char*, PrefabValue>> fields) {
    PrefabValue v;
    auto* record = v.value_.mutable_record();
    for (const auto& [name, value] : fields) {
        auto* field = record->add_fields();
        field->set_name(name);
        *field->mutable_value() = value.value_;
    }
    return v;
}

// Appends a field and does not look for an earlier one, so setting the same name twice leaves two
// entries. The component is found through its node and index, not a stored pointer.
PrefabComponentHandle& PrefabComponentHandle::Set(const std::string& field, const PrefabValue& value) {
    auto* out = node_->data_.mutable_components(static_cast<int>(index_))->add_fields();
    out->set_name(field);
    *out->mutable_value() = value.value();
    return *this;
}

PrefabComponentHandle& PrefabComponentHandle::Enabled(bool enabled) {
    node_->data_.mutable_components(static_cast<int>(index_))->set_enabled(enabled);
    return *this;
}

PrefabNode::PrefabNode(PrefabBuilder* builder, int id, std::string name) : builder_(builder), id_(id) {
    data_.set_id(id);
    data_.set_name(std::move(name));
    data_.set_active(true);
}

PrefabNode& PrefabNode::Child(std::string name) {
    PrefabNode& child = builder_->nodes_.emplace_back(PrefabNode(builder_, builder_->NextId(), std::move(name)));
    children_.push_back(&child);
    return child;
}

PrefabComponentHandle PrefabNode::Add(std::string type, bool enabled) {
    auto* component = data_.add_components();
    const int id = builder_->NextId();
    component->set_id(id);
    component->set_type(std::move(type));
    component->set_enabled(enabled);
    // The index is the position just filled: the third component of a node gets index 2.
    return PrefabComponentHandle(this, id, static_cast<size_t>(data_.components_size() - 1));
}

PrefabNode& PrefabNode::Active(bool active) {
    data_.set_active(active);
    return *this;
}
PrefabNode& PrefabNode::Layer(int layer) {
    data_.set_layer(layer);
    return *this;
}
PrefabNode& PrefabNode::Tag(std::string tag) {
    data_.set_tag(std::move(tag));
    return *this;
}
PrefabNode& PrefabNode::Position(const engine::Vector3& p) {
    auto* v = data_.mutable_localposition();
    // Clearing first lets a second call replace the position; otherwise the list would grow from
    // three numbers to six. Rotation and Scale do the same.
    v->Clear();
    for (float f : {p.x, p.y, p.z}) v->add_xyzw(f);
    return *this;
}
PrefabNode& PrefabNode::Rotation(const engine::Quaternion& q) {
    auto* v = data_.mutable_localrotation();
    v->Clear();
    for (float f : {q.x, q.y, q.z, q.w}) v->add_xyzw(f);
    return *this;
}
PrefabNode& PrefabNode::Scale(const engine::Vector3& s) {
    auto* v = data_.mutable_localscale();
    v->Clear();
    for (float f : {s.x, s.y, s.z}) v->add_xyzw(f);
    return *this;
}

// Finds or creates the node for a path, making missing parents by recursion. For "A/B/C" it asks
// for "A/B", which asks for "A", which hangs below the root; each level is remembered under its
// full path. An empty path means the root. Nodes made through Child are unknown here.
PrefabNode& PrefabNodePaths::At(const std::string& path) {
    if (path.empty()) return root_;
    if (auto it = nodes_.find(path); it != nodes_.end()) return *it->second;
    const std::size_t slash = path.rfind('/');
    PrefabNode& parent = slash == std::string::npos ? root_ : At(path.substr(0, slash));
    PrefabNode& node = parent.Child(slash == std::string::npos ? path : path.substr(slash + 1));
    nodes_.emplace(path, &node);
    return node;
}

void PrefabNode::Write(engine::pb::PrefabObject& out) const {
    // The assignment replaces whatever out held, so it must come before the children are appended.
    out = data_;
    for (const PrefabNode* child : children_) child->Write(*out.add_children());
}

PrefabBuilder::PrefabBuilder(std::string rootName) { AddRoot(std::move(rootName)); }

PrefabNode& PrefabBuilder::AddRoot(std::string name) {
    PrefabNode& node = nodes_.emplace_back(PrefabNode(this, NextId(), std::move(name)));
    roots_.push_back(&node);
    return node;
}

engine::pb::Prefab PrefabBuilder::Build() const {
    engine::pb::Prefab prefab;
    // Only the first root is written. The constructor that takes a name adds one, so front() has
    // an element there.
    roots_.front()->Write(*prefab.mutable_root());
    return prefab;
}

std::shared_ptr<engine::Prefab> PrefabBuilder::Make(std::string bundle) const {
    return engine::Prefab::Create(Build(), std::move(bundle));
}

engine::pb::Scene SceneBuilder::BuildScene() const {
    engine::pb::Scene scene;
    scene.set_name(name_);
    for (const PrefabNode* root : roots_) root->Write(*scene.add_roots());
    return scene;
}

void SceneBuilder::RegisterBuiltIn() const {
    // The scene is composed once, at registration, so later changes to the builder do not reach
    // it. The lambda shares ownership, which keeps the asset alive after this method returns and
    // the builder is gone.
    auto scene = std::make_shared<engine::SceneAsset>(BuildScene(), "");
    engine::SceneManager::RegisterScene(name_, [scene] { scene->Build(); });
}

}  // namespace zt::testing
