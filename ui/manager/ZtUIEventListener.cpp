/*
 * Finds or adds the listener on a widget object, answers whether its collider lets gated messages
 * through, and builds the object's path by walking up its parents.
 */
#include "ui/manager/ZtUIEventListener.h"

#include "platform/engine/Transform.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIRoot.h"

namespace zt {

ZtUIEventListener* ZtUIEventListener::Get(GameObject* go) {
    if (auto* listener = go->GetComponent<ZtUIEventListener>()) return listener;
    return go->AddComponent<ZtUIEventListener>();
}

bool ZtUIEventListener::isColliderEnabled() {
    if (!cachedCollider) cachedCollider = GetComponent<engine::Collider>();
    if (cachedCollider) return cachedCollider->enabled();
    // Tried while no other collider is found; with neither kind the answer is false and gated
    // callbacks stay silent.
    if (!cachedCollider2D) cachedCollider2D = GetComponent<engine::BoxCollider2D>();
    return cachedCollider2D && cachedCollider2D->enabled();
}

bool ZtUIEventListener::isContinue(GameObject* go) {
    if (!go->GetComponent<UIPanel>()) return true;
    engine::Transform* parent = go->transform()->parent();
    if (!parent) return true;
    return parent->gameObject()->GetComponent<UIRoot>() == nullptr;
}

std::string ZtUIEventListener::GenerateUINodePath(GameObject* go) {
    if (!go) return {};
    std::string path = go->name();
    engine::Transform* current = go->transform();
    while (engine::Transform* parent = current->parent()) {
        // With UIPanel on Bag, directly under the root, Item in UIRoot/Bag/List yields
        // "List/Item".
        if (!isContinue(parent->gameObject())) break;
        path = parent->gameObject()->name() + "/" + path;
        current = parent;
    }
    return path;
}

}  // namespace zt
