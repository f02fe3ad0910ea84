/*
 * Each getter owns a function-local static handle and lends it to one shared helper, which fills
 * it when it tests empty.
 */
#include "core/RootUtility.h"

#include "platform/engine/GameObject.h"

namespace zt {

namespace {
engine::Transform* EnsureRoot(engine::Ref<engine::Transform>& root, const char* name) {
    if (!root) {
        auto* go = engine::GameObject::Create(name);
        // Done before the handle is stored, so later calls skip this step.
        engine::Object::DontDestroyOnLoad(go);
        root = go->transform();
    }
    return root.get();
}
}  // namespace

engine::Transform* RootUtility::poolRootTran() {
    static engine::Ref<engine::Transform> root;
    return EnsureRoot(root, "[PoolRoot]");
}

engine::Transform* RootUtility::managerRoot() {
    static engine::Ref<engine::Transform> root;
    return EnsureRoot(root, "[ManagerRoot]");
}

}  // namespace zt
