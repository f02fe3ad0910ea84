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
    return detail::CloneComponent(
        original, [&](const GameObject* source) { return InstantiateNamed(source, std::move(name), parent); });
}

}  // namespace engine
