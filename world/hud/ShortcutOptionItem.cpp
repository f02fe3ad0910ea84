/*
 * Shows the name of one character in the option pop-up and acts on a tap. The row stores only an
 * entity id, and both OnInitItem and ClickMe look the character up again through EntityManager,
 * because it may leave the view between filling and tapping. ClickMe then chooses the action by
 * the character's kind and hides the pop-up.
 */
#include "world/hud/ShortcutOptionItem.h"

#include "combat/skills/TargetManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/CustomManager.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/hud/ShortcutOptionManager.h"

namespace zt {

ZT_SCRIPT(ShortcutOptionItem, UIListItem) {}

// A null entity becomes id 0, which the row treats as no character without asking EntityManager.
ShortcutOptionTagData::ShortcutOptionTagData(const CharacterEntity* entity)
    : entityId(entity ? entity->get_entityId() : 0) {}

void ShortcutOptionItem::Awake() {
    engine::GameObject* root = gameObject();
    // The tap is wired only when the row's own object carries a button.
    if (GetComponent<UIButton>())
        ZtUIEventListener::Get(root)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { ClickMe(); });
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(root, NamePath);
}

UILabel* ShortcutOptionItem::get_nameLabel() const { return nameLabel.get(); }

void ShortcutOptionItem::OnInitItem() {
    const ShortcutOptionTagData* data = get_data().Get<ShortcutOptionTagData>();
    if (!data) return;
    entityId = data->entityId;
    const CharacterEntity* entity =
        entityId ? Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(entityId) : nullptr;
    if (UILabel* label = nameLabel.get()) label->set_text(entity ? entity->entityName : std::string());
}

void ShortcutOptionItem::ClickMe() {
    CharacterEntity* entity =
        entityId ? Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(entityId) : nullptr;
    // A character that is gone or has no server record ends the tap here, before the hide call, so
    // the pop-up stays open.
    if (!entity || !entity->get_pbEntity()) return;
    ShortcutOptionManager* options = Singleton<ShortcutOptionManager>::GetInstance();
    // Task NPCs come first; a character that is neither one nor a player only closes the pop-up.
    if (options->IsTaskNpc(entity)) {
        // As if the tap had hit it alone.
        SingleBase<CustomManager>::GetInstance()->HandleTouchEntity(entity);
    } else if (entity->get_pbEntity()->has_player_main_data()) {
        Singleton<TargetManager>::GetInstance()->SetTargetForUserEntity(entityId);
    }
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ShortcutOptionManager::PanelName, false);
}

}  // namespace zt
