/*
 * Fills one list row from the character in its item data and turns a tap into a target change.
 * OnInitItem takes the pointer and the id, InitView checks the two against EntityManager and then
 * writes name, bars and markers, and UpdateInfo runs InitView again when that character changes.
 * ShortcutOptionManager decides which bar fits the character, while TargetManager holds the
 * selection, so the row keeps no selected flag of its own.
 */
#include "world/hud/SelectPlayersTagItem.h"

#include "combat/skills/TargetManager.h"
#include "core/ClientEventManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIProgressBarEx.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/hud/ShortcutOptionManager.h"

namespace zt {

ZT_SCRIPT(SelectPlayersTagItem, UIListItem) {}

namespace {
// Accepts null, so a bar that the row's object lacks is simply skipped.
void Show(engine::Component* widget, bool show) {
    if (widget) widget->gameObject()->SetActive(show);
}
}  // namespace

void SelectPlayersTagItem::Awake() {
    engine::GameObject* root = gameObject();
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(root, NamePath);
    playerHp = ObjectCommon::GetChildComponent<UIProgressBar>(root, PlayerHpPath);
    bossHp = ObjectCommon::GetChildComponent<UIProgressBarEx>(root, BossHpPath);
    hpSprite = ObjectCommon::GetChildComponent<UISprite>(root, HpSpritePath);
    selected = ObjectCommon::GetChild(root, SelectedPath);
    unselected = ObjectCommon::GetChild(root, UnselectedPath);
    ZtUIEventListener::Get(root)->onClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { ClickMe(); });
}

void SelectPlayersTagItem::OnInitItem() {
    const SelectPlayersTagData* data = get_data().Get<SelectPlayersTagData>();
    // Clearing both fields makes an empty row inert: ClickMe and InitView stop at the null entity,
    // and get_selected at the zero id.
    if (!data) {
        entity = nullptr;
        entityId = 0;
        return;
    }
    entity = data->entity;
    entityId = entity ? entity->get_entityId() : 0;
    InitView();
}

void SelectPlayersTagItem::InitView() {
    if (!entity) return;
    // The row's character may have left the view since the list was made.
    if (Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(entityId) != entity) {
        entity = nullptr;
        return;
    }
    // The label guards this whole block: without it neither bar is filled or switched, and only
    // the markers are updated.
    if (UILabel* label = nameLabel.get()) {
        const ShortcutOptionManager* options = Singleton<ShortcutOptionManager>::GetInstance();
        AttributeAbility* attributes = entity->get_Attributes();
        // Bosses and buildings are tested first, so a character that also passes the player test
        // still gets the stacked bar.
        if (options->IsShowBossUI(entity) || options->IsShowBuildingUI(entity)) {
            label->set_text(entity->entityName);
            if (UIProgressBarEx* bar = bossHp.get()) {
                bar->set_count(attributes->get_hpUiNum());
                bar->set_value(attributes->get_hpPercent());
            }
            Show(bossHp.get(), true);
            Show(playerHp.get(), false);
        } else if (options->IsShowPlayerUI(entity)) {
            const pb::PBEntity* record = entity->get_pbEntity();
            // A player's name comes from its server record; without main player data the label
            // keeps its text.
            if (record && record->has_player_main_data()) label->set_text(record->player_main_data().name());
            if (UIProgressBar* bar = playerHp.get()) bar->set_value(attributes->get_hpPercent());
            // Returns the bar sprite and, as a side effect, colours the label passed in.
            const std::string sprite = options->GetShowPlayerHPSpriteNameAndSetNameColor(entity, label);
            if (UISprite* fg = hpSprite.get()) fg->set_spriteName(sprite);
            Show(playerHp.get(), true);
            Show(bossHp.get(), false);
        } else {
            Show(bossHp.get(), true);
            Show(playerHp.get(), false);
        }
    }
    UpdateSelectState();
}

UILabel* SelectPlayersTagItem::get_nameLabel() const { return nameLabel.get(); }

bool SelectPlayersTagItem::get_selected() const {
    // The zero test keeps an empty row from counting as selected when the target id is 0 too.
    return entityId != 0 && Singleton<TargetManager>::GetInstance()->GetTargetID() == entityId;
}

void SelectPlayersTagItem::UpdateSelectState() {
    const bool picked = get_selected();
    if (engine::GameObject* marker = selected.get()) marker->SetActive(picked);
    if (engine::GameObject* marker = unselected.get()) marker->SetActive(!picked);
}

void SelectPlayersTagItem::ClickMe() {
    // InitView clears the entity once the character is gone, so a tap on such a row neither
    // changes the target nor raises the event. The markers are not touched here; they follow at
    // the next UpdateSelectState.
    if (!entity) return;
    Singleton<TargetManager>::GetInstance()->SetTargetForUserEntity(entityId);
    ClientEventManager::GetInstance()->PushEvent(10251, true, 0.0f, PickedEventType);
}

void SelectPlayersTagItem::UpdateInfo(int id) {
    // An id that matches a row without a character is harmless, as InitView returns at once.
    if (id == entityId) InitView();
}

}  // namespace zt
