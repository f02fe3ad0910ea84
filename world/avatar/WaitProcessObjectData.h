#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace zt {

// An attachment asked for before the model was ready. A bone index of -1
// means the bone is found by name.
struct WaitProcessObjectData {
    WaitProcessObjectData(engine::Transform* target, std::string boneName, bool asChild, int boneIndex,
                          const engine::Vector3& offset)
        : target(target), boneName(std::move(boneName)), asChild(asChild), boneIndex(boneIndex), offset(offset) {}

    engine::Ref<engine::Transform> target;
    std::string boneName;
    bool asChild = true;
    int boneIndex = -1;
    engine::Vector3 offset;
};

}  // namespace zt
