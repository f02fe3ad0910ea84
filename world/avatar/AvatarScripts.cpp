/*
 * Ties each avatar component's serialized field name to its C++ member and registers both
 * components on request; a renamed string would no longer match the prefabs.
 */
#include "world/avatar/AvatarScripts.h"

#include "platform/engine/ScriptRegistry.h"
#include "world/avatar/BoneIndex.h"
#include "world/avatar/CharacterBoneInfo.h"

namespace zt {

ZT_SCRIPT(CharacterBoneInfo, engine::MonoBehaviour) { t.Field("bones", &CharacterBoneInfo::bones); }
ZT_SCRIPT(BoneIndex, engine::MonoBehaviour) { t.Field("boneIndexes", &BoneIndex::boneIndexes); }

void RegisterAvatarScripts(engine::ScriptRegistration& registration) {
    ZT_USE_SCRIPT(registration, CharacterBoneInfo);
    ZT_USE_SCRIPT(registration, BoneIndex);
}

}  // namespace zt
