#pragma once

#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace zt {

// The object at a child path below `root`; null when either is missing.
inline engine::GameObject* FindChildObject(engine::GameObject* root, std::string_view path) {
    engine::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

// The widget of type T on the object at a child path; null when missing.
template <class T>
T* FindChildWidget(engine::GameObject* root, std::string_view path) {
    engine::GameObject* child = FindChildObject(root, path);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace zt
