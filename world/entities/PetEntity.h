#pragma once

#include <vector>

#include "world/ai/AIController.h"
#include "world/avatar/ActorResData.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"

namespace zt {

// A pet of another player (type 3) or a robot pet (5).
class PetEntity : public CharacterEntity {
public:
    explicit PetEntity(int entityType = 3) : entityType_(entityType) {}
    int get_EntityType() const override { return entityType_; }
    bool BuildEntityInternal() override {
        const bool built = CharacterEntity::BuildEntityInternal();
        if (built) BuildBody(SimpleActorElementData("pet_" + std::to_string(GetConfCharacterSheetID())));
        return built;
    }
    pb::ERelationType GetRelation() override {
        return Singleton<EntityManager>::GetInstance()->GetRelationType(this);
    }
    // The pet's new look: its main data replaces the record's. The model of
    // the new skin comes with the pet model builder; the data is kept here.
    void ChangeAppearance(const pb::PBPetMainData* data) {
        pb::PBEntity* record = get_pbEntity();
        if (!data || !record) return;
        *record->mutable_pet_main_data() = *data;
        ++appearanceChanges;
    }
    void ModifyName(const std::string& name) {
        if (!name.empty()) entityName = name;
    }
    const std::string& get_Name() const { return entityName; }
    int get_appearanceChanges() const { return appearanceChanges; }

    const pb::PBPetMainData* get_PetData() const {
        const pb::PBEntity* record = get_pbEntity();
        return record && record->has_pet_main_data() ? &record->pet_main_data() : nullptr;
    }

private:
    int entityType_;
    int appearanceChanges = 0;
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
