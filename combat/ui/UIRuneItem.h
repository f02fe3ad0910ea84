#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"

namespace zt {

class ConfRuneInfo;
class SkillData;
class UIItemNormalScr;
class UIParticleController;

// What a tap on a rune icon tells the skill screens (event 1604's one
// parameter, boxed as std::shared_ptr<UIRuneParam>).
struct UIRuneParam {
    UIRuneParam(bool isSelectable, std::int32_t runeId, std::shared_ptr<SkillData> skillData,
                const engine::Vector3& worldPosition, std::int32_t runeIndex)
        : isSelectable(isSelectable), runeId(runeId), skillData(std::move(skillData)),
          worldPosition(worldPosition), runeIndex(runeIndex) {}

    bool isSelectable = false;
    std::int32_t runeId = 0;
    std::shared_ptr<SkillData> skillData;
    engine::Vector3 worldPosition;
    std::int32_t runeIndex = 0;
};

// One rune icon of a skill: its picture (equipped or not), level, equipped,
// lock, can-activate and can-advance marks, drawn on the item slot of its
// own object. A tap raises event 1604 with a UIRuneParam.
class UIRuneItem : public engine::MonoBehaviour {
public:
    static constexpr int RuneClickedEvent = 1604;
    static constexpr const char* PivotPath = "Pivot";
    static constexpr const char* LevelEffectPath = "LevelUpEffect";
    // Members of the item slot.
    enum Member { Icon = 1, Level = 4, Selection = 6, Equipped = 9, LockMark = 10, CanAdvance = 11, CanActivate = 15 };

    engine::Ref<UIItemNormalScr> slotWidget;
    engine::Ref<engine::GameObject> pivotObject;
    std::int32_t runeId = 0;
    std::shared_ptr<SkillData> skillData;
    std::int32_t runeIndex = 0;
    bool isSelectable = false;
    engine::Ref<UIParticleController> levelUpEffect;

    void Awake() override;
    void Init(std::int32_t runeId, std::shared_ptr<SkillData> skill, bool selectable, std::int32_t runeIndex);
    void Lock();
    void OnRuneClick();
    void SetSelect(bool on);
    engine::Vector3 GetPivotWorldPosition() const;
    void PlayRuneLevelEffect();
    std::int32_t GetRuneID() const { return runeId; }
    // Active here means equipped on its skill.
    bool IsRuneActive() const;

    static const ConfRuneInfo* RuneRow(std::int32_t runeId);

private:
    void ShowRuneState();
};

}  // namespace zt
