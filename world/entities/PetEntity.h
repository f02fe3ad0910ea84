#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/ai/AIController.h"
#include "world/ai/CHatredManager.h"
#include "world/entities/MoveReport.h"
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

    explicit PetEntity(int entityType = 3) : entityType_(entityType) { MarkKind(KindPet, true); }
    ~PetEntity() override { MarkKind(KindPet, false); }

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
    // Only the player's own pet chooses targets.
    virtual int GetAttackTargetId() { return -1; }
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

class PetStatesManager;
class SkillData;

// The player's own pet (type 9), the one pet the client drives itself: its
// own state machine and AI controller, its own move reports, and a hatred
// list fed by the fight replay from which it picks whom to attack.
class UserPetEntity : public PetEntity {
public:
    static constexpr int LogicType = 21;
    static constexpr int EventLevelChanged = 5027;
    // Seconds without hatred after SetCannotAddHataValueTime.
    static constexpr float HateCooldown = 5.0f;
    using SkillList = std::vector<std::shared_ptr<SkillData>>;

    UserPetEntity();
    ~UserPetEntity() override;

    int get_EntityLogicType() const override { return LogicType; }
    // The pet's own state machine and AI controller.
    void InitEntity() override;
    // Raises the level event once for the new pet.
    bool BuildEntityInternal() override;
    // The base frame, then the move report, the hatred's ageing and the AI.
    void OnUpdate(float time, float deltaTime) override;
    const std::shared_ptr<AIController>& get_AIController() const override { return aiController_; }
    void set_AIController(std::shared_ptr<AIController> controller) { aiController_ = std::move(controller); }
    void OnStand() override { moveReport.OnStand(); }
    void OnPositionChanging(const engine::Vector3& newPos) override;
    // Refused while dead; a step taken asks the action layer to run.
    bool MoveToPosition(const engine::Vector3& pos, const engine::Vector3& dir, float speed) override;
    void ForceMoveToPosition(const engine::Vector3& pos, float seconds = 0) override;
    // The user's thresholds; unlike the user, a pet held by another still reports.
    void SendMoveRequest() override;
    bool IsCanManualMove(bool showTip) const override;
    pb::ERelationType GetRelation() override { return pb::RELATION_NONE; }
    int get_GetLayerMask() const override;
    // The pet has no skills of its own here.
    SkillList GetPetSkill() const { return {}; }
    void Clear() override;

    // --- hatred ----------------------------------------------------------------------------
    // The user and the pet itself are never hated.
    void AddHateValue(int entityId, int value, int priority);
    void ClearHateValue();
    void ClearAttackTargetId() {}
    // -1 without a hatred list, 0 when it holds nobody alive.
    int GetAttackTargetId() override;
    bool IfHateEntityByDatasetID(int entityId) const;
    void UpdateHatridList(float deltaTime);
    bool CanAddHateValue() const;
    void SetCannotAddHataValueTime();
    const CHatredManager* get_hatredManager() const { return hatredManager.get(); }
    PetStatesManager* get_petStatesManager() const { return petStatesManager; }

    void OnLevelChanged(int level = 0);
    float get_movedDistance() const { return moveReport.get_movedDistance(); }

private:
    std::shared_ptr<AIController> aiController_;
    // Owned by the character as its state machine.
    PetStatesManager* petStatesManager = nullptr;
    std::unique_ptr<CHatredManager> hatredManager;
    float cannotAddHateUntil = 0;
    MoveReport moveReport;
    bool levelSubscribed = false;
};

}  // namespace zt
