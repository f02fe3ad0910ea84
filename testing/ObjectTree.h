#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace zt::testing {

// The object at a '/'-separated child path below `from`, creating every
// missing step: how tests lay out the widget trees of panels.
inline engine::GameObject* EnsureChild(engine::GameObject* from, const std::string& path) {
    engine::Transform* parent = from->transform();
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        engine::Transform* found = parent->Find(name);
        if (!found) {
            auto* created = engine::GameObject::Create(name);
            created->transform()->SetParent(parent, false);
            found = created->transform();
        }
        parent = found;
        if (slash == std::string::npos) return parent->gameObject();
        start = slash + 1;
    }
}

}  // namespace zt::testing
