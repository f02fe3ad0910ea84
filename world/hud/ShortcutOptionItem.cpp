#include "world/hud/ShortcutOptionItem.h"

#include "combat/skills/TargetManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/hud/ShortcutOptionManager.h"

namespace zt {

ZT_SCRIPT(ShortcutOptionItem, UIListItem) {}

ShortcutOptionTagData::ShortcutOptionTagData(const CharacterEntity* entity)
    : entityId(entity ? entity->get_entityId() : 0) {}

void ShortcutOptionItem::Awake() {
    engine::GameObject* root = gameObject();
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(root, NamePath);
    ZtUIEventListener::Get(root)->onClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { ClickMe(); });
}

UILabel* ShortcutOptionItem::get_nameLabel() const { return nameLabel.get(); }

void ShortcutOptionItem::OnInitItem() {
    const ShortcutOptionTagData* data = get_data().Get<ShortcutOptionTagData>();
    entityId = data ? data->entityId : 0;
    const CharacterEntity* entity =
        entityId ? Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(entityId) : nullptr;
    UILabel* label = nameLabel.get();
    if (!label) return;
    if (!entity) {
        label->set_text({});
        return;
    }
    // Players are known by their own name, everyone else by the entity's.
    const pb::PBEntity* record = entity->get_pbEntity();
    label->set_text(record && record->has_player_main_data() ? record->player_main_data().name() : entity->entityName);
}

void ShortcutOptionItem::ClickMe() {
    if (!entityId || !Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(entityId)) return;
    Singleton<TargetManager>::GetInstance()->SetTargetForUserEntity(entityId);
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ShortcutOptionManager::PanelName, false);
}

}  // namespace zt
