/*
 * Turns parsed prefab and scene data into live game objects. Create refuses trees beyond the size
 * limits; Instantiate and SceneAsset::Build both hand a root node to BuildObjectTree. That
 * function works in passes: objects, components, plain fields, then fields holding references, and
 * the root gets its active state at the very end. The passes share a table from ids to objects and
 * components, which must be complete before references are looked up.
 */
#include "platform/engine/Prefab.h"

#include <unordered_map>

#include "platform/engine/Debug.h"
#include "platform/engine/SceneAsset.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"

namespace engine {

Prefab::Prefab(pb::Prefab data, std::string bundle) : data_(std::move(data)), bundle_(std::move(bundle)) {
    // Reads data_ because the parameter has already been moved from.
    SetName(data_.root().name());
}

namespace {
// Returns an empty string when the tree fits, otherwise the first reason found. The counter is
// shared by the whole recursion: a root with two leaf children ends at 3 objects and depth 2.
// Testing the depth before visiting children also bounds this recursion itself.
std::string CheckTree(const pb::PrefabObject& node, int depth, int& objects) {
    if (depth > Prefab::kMaxDepth) return "the tree is deeper than " + std::to_string(Prefab::kMaxDepth);
    if (++objects > Prefab::kMaxObjects) return "more than " + std::to_string(Prefab::kMaxObjects) + " objects";
    for (const auto& child : node.children())
        if (auto reason = CheckTree(child, depth + 1, objects); !reason.empty()) return reason;
    return {};
}
}  // namespace

std::string Prefab::CheckLimits(const pb::PrefabObject& root) {
    int objects = 0;
    return CheckTree(root, 1, objects);
}

std::shared_ptr<Prefab> Prefab::Create(pb::Prefab data, std::string bundle, std::string* error) {
    // Must run before data is moved into the new prefab. The error text is written only on
    // refusal, and the caller may pass null for it.
    if (auto reason = CheckLimits(data.root()); !reason.empty()) {
        if (error) *error = reason;
        return nullptr;
    }
    return std::shared_ptr<Prefab>(new Prefab(std::move(data), std::move(bundle)));
}

namespace {
// Fewer than three components count as not given, so a position falls back to zero and a scale to
// one; a fourth is ignored.
Vector3 ToVector3(const pb::Vector& v, const Vector3& fallback) {
    if (v.xyzw_size() < 3) return fallback;
    return {v.xyzw(0), v.xyzw(1), v.xyzw(2)};
}

// Missing components stay 0 and extra ones are dropped: {3, 5} becomes {3, 5, 0, 0}.
std::array<float, 4> Components(const pb::Vector& v) {
    std::array<float, 4> out{};
    for (int i = 0; i < v.xyzw_size() && i < 4; ++i) out[static_cast<size_t>(i)] = v.xyzw(i);
    return out;
}

// Looks through nested lists and records, since one reference deep inside delays the whole field.
// Assets count too, so they are also set in the last pass.
bool HasReference(const pb::Value& value) {
    switch (value.value_case()) {
        case pb::Value::kReference:
        case pb::Value::kAsset: return true;
        case pb::Value::kList:
            for (const auto& item : value.list().items())
                if (HasReference(item)) return true;
            return false;
        case pb::Value::kRecord:
            for (const auto& field : value.record().fields())
                if (HasReference(field.value())) return true;
            return false;
        default: return false;
    }
}

// State of one tree being built. Objects and components share the ids table. The bundle view and
// the pending pointers refer to the caller's data and to the registry, so these must stay in place
// until the build is done.
struct Build {
    std::string_view bundle;
    std::unordered_map<int, Object*> ids;
    struct PendingField {
        Component* component;
        const ScriptType* type;
        const pb::Field* field;
    };
    std::vector<PendingField> referenceFields;

    SerializedValue Convert(const pb::Value& value) { return detail::ConvertValue(value, bundle, &ids); }

    void SetField(Component* component, const ScriptType* type, const pb::Field& field) {
        const FieldInfo* info = ScriptRegistry::FindField(*type, field.name());
        if (!info) {
            detail::WarnField(type->name, field.name(), "no such field");
            return;
        }
        // A refused value only costs this field: the component keeps its default and the build
        // goes on.
        if (!info->set(*component, Convert(field.value())))
            detail::WarnField(type->name, field.name(), "value of another kind, default kept");
    }

    // Creates a node and then its children, so made lists parents before their children. The name
    // is passed separately because the root's may carry a suffix. A null parent marks the root of
    // the tree, even if the finished tree will hang under another transform.
    GameObject* Objects(const pb::PrefabObject& node, Transform* parent, std::string name,
                        std::vector<std::pair<GameObject*, const pb::PrefabObject*>>& made) {
        GameObject* go = GameObject::Create(std::move(name));
        if (!parent) go->SetActive(false);  // the root waits until the tree is whole
        if (parent) go->transform()->SetParent(parent, false);
        // An absent active flag means active; children can take their own state at once because
        // the root above them is still inactive.
        if (parent) go->SetActive(!node.has_active() || node.active());
        go->SetLayer(node.layer());
        if (!node.tag().empty()) go->SetTag(node.tag());
        Transform* t = go->transform();
        t->SetLocalPosition(ToVector3(node.localposition(), Vector3::zero()));
        // Without exactly four components the rotation is left as the new object has it.
        if (node.localrotation().xyzw_size() == 4) {
            const auto& q = node.localrotation();
            t->SetLocalRotation(Quaternion(q.xyzw(0), q.xyzw(1), q.xyzw(2), q.xyzw(3)));
        }
        t->SetLocalScale(ToVector3(node.localscale(), Vector3::one()));
        // Id 0 stands for no id. If an id occurs twice, the later entry replaces the earlier one.
        if (node.id() != 0) ids[node.id()] = go;
        made.emplace_back(go, &node);
        for (const auto& child : node.children()) Objects(child, t, child.name(), made);
        return go;
    }
};
}  // namespace

namespace detail {
// Lists and records are converted recursively with the same bundle and ids. With null ids, each
// reference gives a warning and a null object; a value with no kind set becomes a default
// SerializedValue.
SerializedValue ConvertValue(const pb::Value& value, std::string_view bundle, const std::unordered_map<int, Object*>* ids) {
    switch (value.value_case()) {
        case pb::Value::kBool: return SerializedValue::Bool(value.bool_());
        case pb::Value::kInt: return SerializedValue::Int(value.int_());
        case pb::Value::kDouble: return SerializedValue::Float(value.double_());
        case pb::Value::kString: return SerializedValue::String(value.string());
        case pb::Value::kVector: {
            // The size is kept beside the four floats, capped at 4 to match what Components fills.
            const int n = std::min(value.vector().xyzw_size(), 4);
            return SerializedValue::Vector(Components(value.vector()), n);
        }
        case pb::Value::kColour: {
            auto c = Components(value.colour());
            return SerializedValue::Colour(Color(c[0], c[1], c[2], c[3]));
        }
        case pb::Value::kRect: {
            auto r = Components(value.rect());
            return SerializedValue::Rectangle(Rect(r[0], r[1], r[2], r[3]));
        }
        case pb::Value::kReference: {
            if (ids)
                if (auto it = ids->find(value.reference()); it != ids->end()) return SerializedValue::ObjectRef(it->second);
            Debug::LogWarning("Prefab reference to id " + std::to_string(value.reference()) +
                              " names nothing in the prefab");
            return SerializedValue::ObjectRef(nullptr);
        }
        case pb::Value::kAsset: return SerializedValue::AssetRef(ResolveAssetRef(value.asset(), bundle));
        case pb::Value::kList: {
            std::vector<SerializedValue> items;
            items.reserve(static_cast<size_t>(value.list().items_size()));
            for (const auto& item : value.list().items()) items.push_back(ConvertValue(item, bundle, ids));
            return SerializedValue::List(std::move(items));
        }
        case pb::Value::kRecord: {
            SerializedValue::Fields fields;
            for (const auto& field : value.record().fields()) fields.emplace_back(field.name(), ConvertValue(field.value(), bundle, ids));
            return SerializedValue::Record(std::move(fields));
        }
        default: return {};
    }
}


GameObject* BuildObjectTree(const pb::PrefabObject& root, std::string_view bundle, Transform* parent,
                            std::string_view nameSuffix) {
    Build build{bundle, {}, {}};
    std::vector<std::pair<GameObject*, const pb::PrefabObject*>> made;
    // 1. the objects, under an inactive root
    GameObject* top = build.Objects(root, nullptr, root.name() + std::string(nameSuffix), made);
    if (parent) top->transform()->SetParent(parent, false);
    // 2. the components
    std::vector<std::tuple<Component*, const ScriptType*, const pb::PrefabComponent*>> components;
    for (auto [go, node] : made) {
        for (const auto& data : node->components()) {
            const ScriptType* type = ScriptRegistry::FindType(data.type());
            if (!type) {
                Debug::LogWarning("Prefab " + root.name() + ": object " + go->name() + " names the unknown script class " +
                                  data.type() + "; the component is left out");
                // The id of a skipped component is never registered, so references to it later
                // warn and become null.
                continue;
            }
            // Each object already has its transform, so data for one applies to that instead of
            // adding a second.
            Component* component = *type->type == TypeOf<Transform>() ? go->transform() : ScriptRegistry::AddComponent(go, *type);
            if (!component) continue;
            // Only a Behaviour has an enabled state; an absent flag means enabled.
            if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->SetEnabled(!data.has_enabled() || data.enabled());
            if (data.id() != 0) build.ids[data.id()] = component;
            components.emplace_back(component, type, &data);
        }
    }
    // 3. the fields, 4. the references
    for (auto [component, type, data] : components)
        for (const auto& field : data->fields()) {
            // Components of the whole tree are registered by now, so a reference may point to an
            // object or component that comes later in the data.
            if (HasReference(field.value()))
                build.referenceFields.push_back({component, type, &field});
            else
                build.SetField(component, type, field);
        }
    for (const auto& pending : build.referenceFields) build.SetField(pending.component, pending.type, *pending.field);
    // Comes last, so the tree is switched on only with its components and fields in place.
    top->SetActive(!root.has_active() || root.active());
    return top;
}
}  // namespace detail

// The prefab is only read, so it can be instantiated repeatedly; a root named Crate yields
// "Crate(Clone)". A null parent leaves the new object at the top level.
GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return detail::BuildObjectTree(prefab.root(), prefab.bundle(), parent, "(Clone)");
}

void SceneAsset::Build() const {
    // Each root is built with its own id table, so ids resolve only within the same root's tree.
    for (const auto& root : data_.roots()) detail::BuildObjectTree(root, bundle_, nullptr, "");
}

}  // namespace engine
