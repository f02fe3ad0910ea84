/*
 * Registers an atlas name and a sprite name as script fields; SetSpriteInfo replaces them as a
 * pair, so half a pair changes nothing.
 */
#include "ui/widgets/ExUIDynamicSprite.h"

#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(ExUIDynamicSprite, engine::MonoBehaviour) {
    t.Field("atlasName", &ExUIDynamicSprite::atlasName);
    t.Field("spriteName", &ExUIDynamicSprite::spriteName);
}

void ExUIDynamicSprite::SetSpriteInfo(const std::string& atlas, const std::string& sprite) {
    if (atlas.empty() || sprite.empty()) return;
    if (atlasName != atlas) atlasName = atlas;
    spriteName = sprite;
}

}  // namespace zt
