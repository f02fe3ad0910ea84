/*
 * Registers the character's renderer list with the script registry under its member name.
 */
#include "combat/render/CharacterRendererInfo.h"

#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(CharacterRendererInfo, engine::MonoBehaviour) {
    t.Field("m_RendererArray", &CharacterRendererInfo::m_RendererArray);
}

}  // namespace zt
