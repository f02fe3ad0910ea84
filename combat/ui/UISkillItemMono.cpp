/*
 * Shows one skill with its icon, marks and rune icons, both in a list and elsewhere. InitUI looks
 * up the parts by path and must run before ShowItem, which stores the skill and fills them,
 * handing each rune icon its rune. A tap on the icon stores the skill as the selected one and
 * pushes an event. The selection and effect methods work on the same parts and skip those that
 * were not found.
 */
#include "combat/ui/UISkillItemMono.h"

#include <string>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/ui/UIRuneItem.h"
#include "core/ClientEventManager.h"
#include "core/services/Sound.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

ZT_SCRIPT(UISkillItemMono, engine::MonoBehaviour) {}

namespace {
template <class C>
void Hide(const engine::Ref<C>& c) {
    if (c) c->gameObject()->SetActive(false);
}
}  // namespace

void UISkillItemMono::InitUI() {
    engine::GameObject* root = gameObject();
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(root, NamePath);
    // InitUI runs again when a row is refilled, so the lists are emptied first to avoid doubled
    // entries.
    markRoots.clear();
    markLabels.clear();
    for (int layout = 1; layout <= MarkLayouts; ++layout) {
        const std::string path = "Marks" + std::to_string(layout);
        markRoots.emplace_back(ObjectCommon::GetChild(root, path));
        for (int i = 1; i <= layout; ++i)
            markLabels.emplace_back(ObjectCommon::GetChildComponent<UILabel>(root, path + "/Mark" + std::to_string(i)));
    }
    iconSlot = ObjectCommon::AddChildComponent<UIItemNormalScr>(root, IconSlotPath);
    pivotObject = ObjectCommon::GetChild(root, PivotPath);
    equipEffect = ObjectCommon::GetChildComponent<UIParticleController>(root, EquipEffectPath);
    levelUpEffect = ObjectCommon::GetChildComponent<UIParticleController>(root, LevelUpEffectPath);
    learnedMark = ObjectCommon::GetChild(root, LearnedMarkPath);
    Hide(equipEffect);
    Hide(levelUpEffect);
    runeItems.clear();
    // The order of the paths is the rune index: icon i shows entry i of the skill's rune list.
    for (const char* path : RuneItemPaths) runeItems.emplace_back(ObjectCommon::AddChildComponent<UIRuneItem>(root, path));
}

void UISkillItemMono::ShowItem(std::shared_ptr<SkillData> skill, bool list) {
    inList = list;
    SkillItemData = std::move(skill);
    // A null skill is stored before this return, so GetSkillID then gives 0, while the parts keep
    // what they showed.
    if (!SkillItemData) return;
    const SkillData& data = *SkillItemData;
    if (nameLabel) nameLabel->set_text(data.GetSkillName());
    if (iconSlot) {
        iconSlot->SetScrMemberInfo(Icon, true, data.GetIcon().value_or(std::string()), false);
        iconSlot->SetScrMemberInfo(Level, true, std::to_string(data.GetSkillLevel()), false);
        iconSlot->SetScrMemberInfo(CanLevelUp, data.IsCanLevelUp(), std::string(), false);
        iconSlot->SetScrMemberInfo(NotLearnt, data.GetSkillLevel() <= 0, std::string(), false);
        // Filling the slot also drops a selection left from the skill shown before.
        iconSlot->SetScrMemberInfo(Selection, false, std::string(), false);
        iconSlot->SetScrButtonCallBack([this](std::int32_t) { OnBtnSkillClick(); });
    }
    if (learnedMark) learnedMark->SetActive(data.IsLearn());
    ShowMarks();
    const auto ids = data.GetConfRuneList();
    for (std::size_t i = 0; i < runeItems.size(); ++i) {
        UIRuneItem* rune = runeItems[i].get();
        if (!rune) continue;
        // The rune list may be absent or shorter than the row of icons; icons past its end are
        // locked, and runes past the last icon are not shown.
        if (ids && i < ids->size())
            rune->Init((*ids)[i], SkillItemData, inList, static_cast<std::int32_t>(i));
        else
            rune->Lock();
    }
}

// Shows the one layout made for the number of marks. It reads SkillItemData unchecked, so ShowItem
// calls it after its null test.
void UISkillItemMono::ShowMarks() {
    const auto marks = SkillItemData->GetMark();
    // Marks beyond MarkLayouts are left out; with no marks the result is 0, which matches no
    // layout and hides them all.
    const int shown = marks ? static_cast<int>(std::min<std::size_t>(marks->size(), MarkLayouts)) : 0;
    std::size_t label = 0;
    for (int layout = 1; layout <= static_cast<int>(markRoots.size()); ++layout) {
        if (markRoots[layout - 1]) markRoots[layout - 1]->SetActive(layout == shown);
        // The label counter also runs through hidden layouts: with two marks, layout 1 uses up
        // entry 0 and layout 2 then writes entries 1 and 2. The marks are read only in the layout
        // shown, which exists only if there are marks.
        for (int i = 0; i < layout && label < markLabels.size(); ++i, ++label)
            if (layout == shown && markLabels[label]) markLabels[label]->set_text((*marks)[static_cast<std::size_t>(i)]);
    }
}

void UISkillItemMono::OnBtnSkillClick() {
    // Set before the event is pushed, because the event carries only the list flag and the
    // position, not the skill.
    Singleton<SkillDataManager>::GetInstance()->selectedSkill = SkillItemData;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(SkillClickedEvent, true, 0.0f, inList,
                                                                      GetPivotWorldPosition());
}

void UISkillItemMono::SetSelect(std::int32_t runeId, std::int32_t runeIndex) {
    // A non-zero runeId only says that a rune is meant; which one is decided by runeIndex. An
    // index out of range selects nothing and does not fall back to the skill icon. Earlier
    // selections stay until ResetSelect clears them.
    if (runeId != 0) {
        if (runeIndex >= 0 && runeIndex < static_cast<std::int32_t>(runeItems.size()) && runeItems[runeIndex])
            runeItems[runeIndex]->SetSelect(true);
        return;
    }
    if (iconSlot) iconSlot->SetScrMemberInfo(Selection, true, std::string(), false);
}

void UISkillItemMono::ResetSelect() {
    if (iconSlot) iconSlot->SetScrMemberInfo(Selection, false, std::string(), false);
    for (const auto& rune : runeItems)
        if (rune) rune->SetSelect(false);
    // Also ends the display of both effects; the play methods switch their objects on again.
    Hide(equipEffect);
    Hide(levelUpEffect);
}

void UISkillItemMono::PlayEquipEffect() {
    if (!equipEffect) return;
    equipEffect->gameObject()->SetActive(true);
    equipEffect->Play();
}

void UISkillItemMono::PlayLevelUpEffect() {
    if (!levelUpEffect) return;
    levelUpEffect->gameObject()->SetActive(true);
    levelUpEffect->Play();
    // Comes after the early return, so a widget without the effect stays silent too.
    services::Sound().playSound(LevelUpSound);
}

void UISkillItemMono::PlayRuneLevelEffect(std::int32_t runeId) {
    for (const auto& rune : runeItems)
        if (rune && rune->GetRuneID() == runeId) {
            rune->PlayRuneLevelEffect();
            return;
        }
}

// Asks the icons, not the skill, so it answers for the runes last given by ShowItem; null when
// none of them is equipped.
const ConfRuneInfo* UISkillItemMono::GetActiveRuneInfo() const {
    for (const auto& rune : runeItems)
        if (rune && rune->IsRuneActive()) return UIRuneItem::RuneRow(rune->GetRuneID());
    return nullptr;
}

engine::Vector3 UISkillItemMono::GetPivotWorldPosition() const {
    return pivotObject ? pivotObject->transform()->position() : engine::Vector3();
}

std::int32_t UISkillItemMono::GetSkillID() const { return SkillItemData ? SkillItemData->GetServerSkillID() : 0; }

}  // namespace zt
