#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/LayerUtils.h"
#include "platform/engine/Color.h"
#include "protocol/records/fashion.pb.h"
#include "world/avatar/ActorResData.h"
#include "world/entities/CharacterEntity.h"

namespace zt {

class ActorInstance;
class ConfPlayerTemplete;
class ConfPreloadAnimation;

// Another player in view (entity type 1), or a robot player (4). Its main
// data (name, role, occupation, gender) is the record's.
class PlayerEntity : public CharacterEntity {
public:
    explicit PlayerEntity(int entityType = 1) : entityType_(entityType) {}

    int get_EntityType() const override { return entityType_; }
    int get_GetLayerMask() const override { return LayerUtils::PlayerLayer(); }

    const pb::PBPlayerMainData* get_PlayerData() const {
        const pb::PBEntity* record = get_pbEntity();
        return record && record->has_player_main_data() ? &record->player_main_data() : nullptr;
    }
    int32_t get_role_id() const { return get_PlayerData() ? get_PlayerData()->role_id() : 0; }
    int32_t get_Occupation() const { return get_PlayerData() ? get_PlayerData()->occupation() : 0; }
    int32_t get_Gender() const { return get_PlayerData() ? get_PlayerData()->gender() : 0; }
    const std::string& get_Name() const { return get_PlayerData() ? get_PlayerData()->name() : entityName; }
    int32_t get_Level() const { return get_PlayerData() ? get_PlayerData()->role_level() : 0; }
    // 0 for the physical classes; the player templates set it.
    int get_AttackType() const { return attackType; }
    // The suit effect attached now (0 for none); kept by the equipment suit logic.
    int suitAfxId = 0;
    void set_AttackType(int type) { attackType = type; }

    // One piece of the player's model taken from a worn fashion: the avatar
    // element it replaces, its mesh, attached effect set and block colours.
    struct ModelPiece {
        int elementType = 6;
        std::string mesh;
        int attachFxId = 0;
        std::vector<engine::Color> colors;
    };

    // The body is the dress piece's mesh with its colours when the record
    // wears one, else the occupation's stand-in model; every worn piece is
    // kept as a model piece.
    bool BuildEntityInternal() override;
    void Clear() override;
    // The pieces of a role fashion view; nothing for no view.
    void ChangeFashion(const pb::PBRoleFashionView* view);
    const std::vector<ModelPiece>& get_ModelPieces() const { return modelPieces; }
    pb::ERelationType GetRelation() override;
    // Replaces the main data; a change of guild or red name raises event 15.
    void FreshPlayerMainData(const pb::PBPlayerMainData& data);

    static constexpr int WeaponElementType = 2;
    static constexpr int WeaponBone = 35;
    static constexpr int AttachFxParticleType = 7;

    // An item hung on a bone: its mesh and colours, and its effect set.
    struct ActorElementShowData {
        ActorElementData actorElementData{std::string()};
        int attachFxId = 0;
    };
    // The weapon worn apart from the body: the first view of the weapon
    // element, unless the template builds the weapon into the body.
    static const pb::PBFashionView* GetWeaponView(const pb::PBRoleFashionView* view, bool weaponElement);
    static ActorElementShowData GetActorElementShowData(const pb::PBFashionView* view, int occupation, int gender);
    // Hangs an item instance made from the show data on the actor's bone and
    // plays its effect set on it.
    static void AttachingItemSth(ActorInstance* actor, const ActorElementShowData* showData, int bone, int layer,
                                 const engine::Vector3& offset);

    // A body for the role screens, apart from any entity: the gender's
    // skeleton and controller, the template's clips and one part per worn
    // fashion (the weapon left to AttachingItemSth unless the template builds
    // it in); none without a skeleton.
    static std::optional<ActorResData> GetActorData(const std::string& boneInfo, const std::string& animator,
                                                    const std::vector<ConfPreloadAnimation>& animations,
                                                    const std::vector<pb::PBFashionView>& fashions, int occupation,
                                                    int gender, bool weaponElement);
    static ActorInstance* CreateInstance(const ActorResData& data);
    // The worn fashions' effect sets on the body; -1 keeps the body's layer.
    static void PlayAttachFx(ActorInstance* actor, const std::vector<pb::PBFashionView>& fashions, int occupation,
                             int gender, int layer);

    // The occupation's template, looked up once found.
    const ConfPlayerTemplete* get_confPlayerInfo();
    // A second avatar of this player for the interface, built from the same
    // look but always shown; null without the occupation's template. The
    // entity's own show state is left alone.
    ActorInstance* GetCloneEntityInstance();

    // A buff's transformation of the player's model. The fashion-built
    // avatar is not there yet: the shape asked for is kept.
    virtual void TransformationNpc(int npcId) {
        transformNpcId = npcId;
        transformPlayerOcc = 0;
    }
    virtual void TransformationPlayer(int occupation, int sex, bool hasWeapon, std::vector<pb::PBFashionView> views) {
        transformNpcId = 0;
        transformPlayerOcc = occupation;
        transformPlayerSex = sex;
        transformPlayerWeapon = hasWeapon;
        transformPlayerViews = std::move(views);
    }
    bool IsTransformation() const { return transformNpcId != 0 || transformPlayerOcc != 0; }
    void ReleaseTransformation() override {
        transformNpcId = 0;
        transformPlayerOcc = 0;
        transformPlayerViews.clear();
        CharacterEntity::ReleaseTransformation();
    }

    int AreaID = 0;
    bool IsLockFightMode = false;
    int transformNpcId = 0;
    int transformPlayerOcc = 0;
    int transformPlayerSex = 0;
    bool transformPlayerWeapon = false;
    std::vector<pb::PBFashionView> transformPlayerViews;

private:
    // The dress piece's mesh with its colours, else the occupation's stand-in model.
    SimpleActorElementData BodyData() const;
    // The weapon on bone 35 when the template wants it apart from the body.
    void HangWeapon(ActorInstance* actor);
    // The suit effect: the own entity's from its worn equipment, another
    // player's from its record.
    void OnModelBuilt();

    int entityType_;
    int attackType = 0;
    std::vector<ModelPiece> modelPieces;
    const ConfPlayerTemplete* confPlayerInfo = nullptr;
};

}  // namespace zt
