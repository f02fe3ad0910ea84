#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "protocol/messages/pet.pb.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIGrid;
class UILabel;
class UISkillTipsItem;
class UITable;

// One row of the skill overview: the slot's name and either its skill with
// the level, the empty-slot text or the rank that opens the slot.
class PetSkillRightDescTemplate : public engine::MonoBehaviour {
public:
    static constexpr const char* SlotNamePath = "SlotName";
    static constexpr const char* SkillNamePath = "SkillName";
    static constexpr const char* LevelPath = "Level";
    // Static text keys: slot names in group 19 (1 to 5), the rest in 20 and 0.
    static constexpr const char* SlotNameKeyFormat = "pet_skill_slot_name_{0}";
    static constexpr const char* EmptySlotKey = "pet_skill_desc_empty";
    static constexpr const char* LockedSlotKey = "pet_skill_desc_locked";
    static constexpr const char* LevelKey = "pet_skill_desc_level";

    void Initialization();
    void RefreshUI(int index, const pb::PBMsgPetSkillSlot* slot);
    void RefreshSkillDesc(std::int32_t skillId, std::int32_t level);
    void RefreshSkillCondition(const pb::PBMsgPetSkillSlot* slot);

    const pb::PBMsgPetSkillSlot* get_pbSlot() const { return pbSlot ? &*pbSlot : nullptr; }

private:
    UILabel* slotNameLabel = nullptr;
    UILabel* skillNameLabel = nullptr;
    UILabel* levelLabel = nullptr;
    std::vector<std::string> slotNames;
    int slotNameCount = 5;
    UISkillTipsItem* tips = nullptr;
    std::optional<pb::PBMsgPetSkillSlot> pbSlot;
};

// The skill window's overview of the ten slots (slots 0 to 4 in the first
// grid, 5 to 9 in the second) under the pet's skill power.
class PetSkillRightDescUI : public engine::MonoBehaviour {
public:
    static constexpr const char* PowerLabelPath = "Power";
    static constexpr const char* TablePath = "Table";
    static constexpr const char* FirstGridPath = "Table/First";
    static constexpr const char* SecondGridPath = "Table/Second";
    static constexpr const char* RowPrototypePath = "RowPrototype";
    static constexpr const char* PowerKey = "pet_skill_desc_power";
    static constexpr int EmptySlotClickedCode = 50532;

    void Initialization();
    void Show();
    void RefreshUI();
    static void DestroyGridChild(UIGrid* grid);
    void OnSkillDescClicked(engine::GameObject* go);

private:
    UILabel* powerLabel = nullptr;
    UITable* table = nullptr;
    UIGrid* firstGrid = nullptr;
    UIGrid* secondGrid = nullptr;
    PetSkillRightDescTemplate* rowPrototype = nullptr;
};

}  // namespace zt
