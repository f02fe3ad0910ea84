#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"

namespace zt {

class ConfRuneInfo;
class SkillData;
class UIItemNormalScr;
class UILabel;
class UIParticleController;
class UIRuneItem;

// The skill slot widget of the skill screens: icon with level and state
// marks, name, up to three skill marks, two rune icons, a selection frame and
// the rune-equip and level-up effects. A tap selects its skill and raises
// event 1602 (in-list flag, world position).
class UISkillItemMono : public engine::MonoBehaviour {
public:
    static constexpr int SkillClickedEvent = 1602;
    static constexpr std::int32_t LevelUpSound = 508010012;
    static constexpr int MarkLayouts = 3;
    static constexpr int RuneIcons = 2;
    // Child paths; the mark labels of layout n are "Marks<n>/Mark<i>".
    static constexpr const char* NamePath = "Name";
    static constexpr const char* IconSlotPath = "Icon";
    static constexpr const char* PivotPath = "Pivot";
    static constexpr const char* RuneItemPaths[RuneIcons] = {"Rune0", "Rune1"};
    static constexpr const char* EquipEffectPath = "EquipEffect";
    static constexpr const char* LevelUpEffectPath = "LevelUpEffect";
    static constexpr const char* LearnedMarkPath = "Learned";
    // Members of the icon slot.
    enum Member { Icon = 1, Level = 3, Selection = 6, NotLearnt = 10, CanLevelUp = 11 };

    engine::Ref<UILabel> nameLabel;
    std::vector<engine::Ref<engine::GameObject>> markRoots;
    std::vector<engine::Ref<UILabel>> markLabels;
    engine::Ref<UIItemNormalScr> iconSlot;
    engine::Ref<engine::GameObject> pivotObject;
    std::vector<engine::Ref<UIRuneItem>> runeItems;
    engine::Ref<UIParticleController> equipEffect;
    engine::Ref<UIParticleController> levelUpEffect;
    engine::Ref<engine::GameObject> learnedMark;
    bool inList = false;

    const std::shared_ptr<SkillData>& get_SkillItemData() const { return SkillItemData; }
    void set_SkillItemData(std::shared_ptr<SkillData> data) { SkillItemData = std::move(data); }

    void InitUI();
    void ShowItem(std::shared_ptr<SkillData> skill, bool inList);
    void OnBtnSkillClick();
    void SetSelect(std::int32_t runeId, std::int32_t runeIndex);
    void ResetSelect();
    void PlayEquipEffect();
    void PlayLevelUpEffect();
    void PlayRuneLevelEffect(std::int32_t runeId);
    const ConfRuneInfo* GetActiveRuneInfo() const;
    engine::Vector3 GetPivotWorldPosition() const;
    std::int32_t GetSkillID() const;

private:
    void ShowMarks();
    std::shared_ptr<SkillData> SkillItemData;
};

}  // namespace zt
