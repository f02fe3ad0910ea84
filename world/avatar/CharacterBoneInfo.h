#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace zt {

// The bone table of a character model, by the avatar's bone index (0 to 35):
// 19 the head, 20 the hit point, 35 the weapon.
class CharacterBoneInfo : public engine::MonoBehaviour {
public:
    static constexpr int MaxBones = 36;

    // Null outside 0 to 35, past the end of the table, or for a bone since destroyed.
    engine::Transform* GetBone(int index) const {
        if (index < 0 || index >= MaxBones || index >= static_cast<int>(bones.size())) return nullptr;
        return bones[static_cast<size_t>(index)].get();
    }
    engine::Transform* get_m_Transform() const { return transform(); }

    std::vector<engine::Ref<engine::Transform>> bones;
};

}  // namespace zt
