#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace engine {

// Instantiate, with the clone's root named `name` from the start rather than
// after the original with "(Clone)": a pool that renames every clone makes
// one string, not three. Apart from GameObject.h, which nearly every file
// includes.
GameObject* InstantiateNamed(const GameObject* original, std::string name, Transform* parent = nullptr);
template <class T>
    requires std::is_base_of_v<Component, T>
T* InstantiateNamed(const T* original, std::string name, Transform* parent = nullptr) {
    if (!original || !original->gameObject()) return nullptr;
    const GameObject* source = original->gameObject();
    size_t index = 0;
    for (const auto& c : source->components()) {
        if (c.get() == original) break;
        ++index;
    }
    GameObject* clone = InstantiateNamed(source, std::move(name), parent);
    if (!clone || index >= clone->components().size()) return nullptr;
    return dynamic_cast<T*>(clone->components()[index].get());
}

}  // namespace engine
