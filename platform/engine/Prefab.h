#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SerializedValue.h"
#include "platform/engine/bundle/asset_bundle.pb.h"

namespace engine {

// A prefab: an object tree kept as data, named after its root. Every
// Instantiate builds live objects from it anew.
class Prefab final : public Object {
public:
    // Downloaded trees are bounded.
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxObjects = 100000;

    // Null, with the reason in `error`, when the tree breaks a limit.
    // `bundle` is the bundle whose assets references without a bundle name.
    static std::shared_ptr<Prefab> Create(pb::Prefab data, std::string bundle = {}, std::string* error = nullptr);
    // Empty when the trees are within the limits, else the reason.
    static std::string CheckLimits(const pb::PrefabObject& root);

    const pb::PrefabObject& root() const { return data_.root(); }
    const std::string& bundle() const { return bundle_; }

private:
    Prefab(pb::Prefab data, std::string bundle);
    pb::Prefab data_;
    std::string bundle_;
};

// Builds the prefab's objects under `parent` (a root when null) in four
// steps: the objects under an inactive root, the components through the
// script registry, the fields, the references; then the root's own active
// flag wakes the tree in the engine's order.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
inline GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent = nullptr) {
    return prefab ? Instantiate(*prefab, parent) : nullptr;
}

namespace detail {
// The same build for scene roots (`nameSuffix` is "(Clone)" for prefabs).
GameObject* BuildObjectTree(const pb::PrefabObject& root, std::string_view bundle, Transform* parent,
                            std::string_view nameSuffix);
// An asset named by a reference, taken from the loaded bundles; null with a
// warning when its bundle is not loaded or holds no such asset.
std::shared_ptr<Object> ResolveAssetRef(const pb::AssetRef& ref, std::string_view ownBundle);
// A stored value as a script field takes it: references by id through `ids`
// (none outside a prefab), asset references resolved now.
SerializedValue ConvertValue(const pb::Value& value, std::string_view bundle,
                             const std::unordered_map<int, Object*>* ids = nullptr);
}  // namespace detail

}  // namespace engine
