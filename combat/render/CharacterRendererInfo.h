#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"

namespace zt {

// The renderers of a character, as its prefab lists them.
class CharacterRendererInfo : public engine::MonoBehaviour {
public:
    static constexpr bool CopyOnInstantiate = true;
    std::vector<engine::Ref<engine::Renderer>> m_RendererArray;
};

}  // namespace zt
