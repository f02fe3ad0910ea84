/*
 * Draws one rune of a skill on the item slot of its own object and reports taps on it. Awake finds
 * the slot, the pivot and the effect; Init then stores the rune, its skill and its index and fills
 * the slot's members, or falls back to the locked look when the rune has no config row or is at
 * level 0. A tap sets the selection mark and pushes an event carrying the stored values, so Init
 * has to run before a tap means anything.
 */
#include "combat/ui/UIRuneItem.h"

#include <string>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "config/ConfSkillIdList.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

ZT_SCRIPT(UIRuneItem, engine::MonoBehaviour) {}

const ConfRuneInfo* UIRuneItem::RuneRow(std::int32_t id) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfRuneInfo>(id, true);
}

void UIRuneItem::Awake() {
    slotWidget = gameObject()->GetComponent<UIItemNormalScr>();
    if (slotWidget) slotWidget->SetScrButtonCallBack([this](std::int32_t) { OnRuneClick(); });
    pivotObject = ObjectCommon::GetChild(gameObject(), PivotPath);
    if (engine::GameObject* effect = ObjectCommon::GetChild(gameObject(), LevelEffectPath)) {
        levelUpEffect = effect->GetComponent<UIParticleController>();
        // The effect object is hidden here until PlayRuneLevelEffect switches it on again.
        if (levelUpEffect) effect->SetActive(false);
    }
}

void UIRuneItem::Init(std::int32_t id, std::shared_ptr<SkillData> skill, bool selectable, std::int32_t index) {
    runeId = id;
    skillData = std::move(skill);
    isSelectable = selectable;
    runeIndex = index;
    const ConfRuneInfo* row = RuneRow(runeId);
    // The fields are stored before this check, so a locked rune still answers a tap with its own
    // id, skill and index.
    if (!row || Singleton<SkillDataManager>::GetInstance()->GetRuneLevel(runeId) == 0) {
        Lock();
        return;
    }
    if (!slotWidget) return;
    // Read from the skill at each Init: if the skill's equipped rune is 5, the item with runeId 5
    // gets the equipped icon and its neighbours the unequipped one. A null skill counts as not
    // equipped.
    const bool equipped = skillData && skillData->GetEquipRuneID() == runeId;
    slotWidget->SetScrMemberInfo(Icon, true, equipped ? row->icon() : row->icon_unequiped(), false);
    slotWidget->SetScrMemberInfo(Level, true,
                                 std::to_string(Singleton<SkillDataManager>::GetInstance()->GetRuneLevel(runeId)), false);
    slotWidget->SetScrMemberInfo(Equipped, equipped, std::string(), false);
    slotWidget->SetScrMemberInfo(LockMark, false, std::string(), false);
    ShowRuneState();
}

void UIRuneItem::Lock() {
    if (!slotWidget) return;
    // Hides what an earlier Init may have shown. The can-activate and can-advance marks are left
    // to ShowRuneState, so a locked rune can still show that it can be activated.
    for (int member : {Icon, Level, Selection, Equipped}) slotWidget->SetScrMemberInfo(member, false, std::string(), false);
    slotWidget->SetScrMemberInfo(LockMark, true, std::string(), false);
    ShowRuneState();
}

// Uses slotWidget unchecked; both callers return early when it is null, and a new caller must do
// the same.
void UIRuneItem::ShowRuneState() {
    bool canActivate = false, canAdvance = false;
    Singleton<SkillDataManager>::GetInstance()->CheckRuneState(runeId, canActivate, canAdvance);
    slotWidget->SetScrMemberInfo(CanActivate, canActivate, std::string(), false);
    slotWidget->SetScrMemberInfo(CanAdvance, canAdvance, std::string(), false);
}

void UIRuneItem::OnRuneClick() {
    // An item that is not selectable loses its selection mark on a tap but still pushes the event;
    // the flag in the parameter tells the two cases apart.
    SetSelect(isSelectable);
    auto param = std::make_shared<UIRuneParam>(isSelectable, runeId, skillData, GetPivotWorldPosition(), runeIndex);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(RuneClickedEvent, true, 0.0f, std::move(param));
}

void UIRuneItem::SetSelect(bool on) {
    if (slotWidget) slotWidget->SetScrMemberInfo(Selection, on, std::string(), false);
}

engine::Vector3 UIRuneItem::GetPivotWorldPosition() const {
    return pivotObject ? pivotObject->transform()->position() : engine::Vector3();
}

void UIRuneItem::PlayRuneLevelEffect() {
    if (!levelUpEffect) return;
    levelUpEffect->gameObject()->SetActive(true);
    levelUpEffect->Play();
}

bool UIRuneItem::IsRuneActive() const {
    if (!RuneRow(runeId)) return false;
    return skillData && skillData->GetEquipRuneID() == runeId;
}

}  // namespace zt
