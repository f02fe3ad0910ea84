#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/ai/AIController.h"
#include "world/entities/NPCEntity.h"

namespace zt {

// A pet following a player (type 3), a robot's pet (5) or the player's own
// (9, UserPetEntity). Its look is the character sheet row of its skin; it is
// named after the pet and classified for targeting by its relation and its
// owner's fight mode.
class PetEntity : public NPCEntity {
public:
    // Logic types: neutral, hostile, friendly, hostile with a slaughtering owner.
    static constexpr int LogicNeutral = 22;
    static constexpr int LogicEnemy = 23;
    static constexpr int LogicFriend = 24;
    static constexpr int LogicSlaughter = 25;

    explicit PetEntity(int entityType = 3) : entityType_(entityType) {}

    int get_EntityType() const override { return entityType_; }
    int get_EntityLogicType() const override;
    bool BuildEntityInternal() override;
    void OnShowStateChange(bool hide) override { ChangeBodyShowState(hide); }
    void Clear() override;
    // The skin's row: the skin id of the pet data, kept once read; 0 without
    // pet data.
    int GetConfCharacterSheetID() const override;

    int get_OnwerId() const;
    CharacterEntity* get_PetOwner() const;
    int GetAttackTargetId() const { return -1; }
    bool IsNeedSetType_SlaughterPlayer_Pet() const;
    // An empty name is ignored.
    void ModifyName(const std::string& name) {
        if (!name.empty()) entityName = name;
    }
    const std::string& get_Name() const { return entityName; }
    const pb::PBPetMainData* get_PetData() const {
        const pb::PBEntity* record = get_pbEntity();
        return record && record->has_pet_main_data() ? &record->pet_main_data() : nullptr;
    }
    // The body of another sheet row, built again.
    void UpdateModle(int sheetId);
    // A new skin: the pet data replaces the record's and the body is made
    // anew from the skin's row; without a row the pet is left without one.
    void ChangeAppearance(const pb::PBPetMainData* data);

private:
    // Gives the body back to the pool and lets the display forget it, so
    // that nothing returns it a second time.
    void DropBody();

    int entityType_;
    mutable int petSheetId = 0;
};

// The player's own pet (type 9).
class UserPetEntity : public PetEntity {
public:
    UserPetEntity() : PetEntity(9) {}

    const std::shared_ptr<AIController>& get_AIController() const override { return aiController_; }
    void set_AIController(std::shared_ptr<AIController> controller) { aiController_ = std::move(controller); }
    // The same gates as the user entity's report.
    void SendMoveRequest() override;

    // The pet's hate against other entities, fed by the fight replay: one
    // entry per entity, summed; the latest kind is kept.
    struct HateValue {
        int entityId = 0;
        int hate = 0;
        int kind = 0;
    };
    void AddHateValue(int entityId, int hate, int kind);
    bool CanAddHateValue() const;
    void set_hateCoolDownEnd(float time) { hateCoolDownEnd_ = time; }
    const std::vector<HateValue>& get_hateList() const { return hateList_; }

private:
    std::shared_ptr<AIController> aiController_;
    std::vector<HateValue> hateList_;
    float hateCoolDownEnd_ = 0;
};

}  // namespace zt
