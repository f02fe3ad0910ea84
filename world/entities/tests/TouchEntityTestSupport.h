#pragma once

#include <string>

#include "config/BinarySheetConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/LayerUtils.h"
#include "platform/engine/CharacterController.h"
#include "platform/engine/GameObject.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

// A sheet row of an entity met by walking into it: creature type, a prefab,
// a name, a 2 x 2 x 2 box around its feet unless `box` is false, and for
// portals their target scene and function.
inline RowMessage TouchRow(int id, int creature, bool box = true, int sceneId = 0, int funcId = 0) {
    RowMessage info;
    info.String(1, "Touch " + std::to_string(id)).String(23, "touch_body").Float(10, 1.0f);
    if (box) info.Message(12, RowMessage().PackedFloats(3, {0, 1, 0}).PackedFloats(4, {2, 2, 2}));
    RowMessage row;
    row.Int32(1, id).Int32(24, creature).Message(102, info);
    if (sceneId || funcId) row.Message(42, RowMessage().Int32(1, sceneId).Int32(3, funcId));
    return row;
}

// `rows` are (id, row) pairs; written and opened.
template <class Rows>
void WriteTouchSheets(const Rows& rows) {
    SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    sheets.IdSheet("ConfCharacterSheet");
    for (const auto& [id, row] : rows) sheets.Row(id, "ConfCharacterSheet", row.bytes());
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    XmlSheetConfigManager::GetInstance()->Init();
}

// The player's own character as the trigger boxes see it: a collider on the
// user's layer, walked around by setting its position.
inline engine::GameObject* UserCollider() {
    engine::GameObject* walker = engine::GameObject::Create("user collider");
    walker->SetLayer(LayerUtils::UserLayer());
    walker->AddComponent<engine::CharacterController>();
    return walker;
}

}  // namespace zt::testing
