#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace zt {

// The two names that identify a sprite shown on this object.
class ExUIDynamicSprite : public engine::MonoBehaviour {
public:
    std::string atlasName;
    std::string spriteName;

    // Nothing unless both names are given.
    void SetSpriteInfo(const std::string& atlas, const std::string& sprite);
};

}  // namespace zt
