#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/LayerUtils.h"
#include "platform/engine/Color.h"
#include "protocol/records/fashion.pb.h"
#include "world/avatar/ActorResData.h"
#include "world/entities/CharacterEntity.h"

namespace zt {

class ActorInstance;
class CharacterInstance;
class ConfCharacterSheet;
class ConfFSMInfo;
class ConfPlayerGenderInfo;
class ConfPlayerTemplete;
class ConfPreloadAnimation;
class PlayerStatesManager;

// Another player in view (entity type 1), or a robot player (4); the
// player's own entity derives from it. Its main data (name, role,
// occupation, gender, guild) is the record's; its body is built from the
// occupation's template and the worn fashions, and a transform buff may
// turn it into another player's look or an NPC's for a while.
class PlayerEntity : public CharacterEntity {
public:
    static constexpr int EventGuildOrNameChanged = 15;
    static constexpr int EventUserEnteredMove = 1416;
    static constexpr int EventUserEnteredStand = 1417;
    // The state machine of a player without a template of its own.
    static constexpr int DefaultFsmId = 503010001;
    // Played on the body when a transformation starts or ends.
    static constexpr int TransformationFxSet = 501600200;
    static constexpr int WeaponElementType = 2;
    static constexpr int NoFashionElementType = 6;
    static constexpr int WeaponBone = 35;
    static constexpr int AttachFxParticleType = 7;
    // Logic types: friendly, hostile, teammate, hostile in slaughter mode.
    static constexpr int LogicFriend = 11;
    static constexpr int LogicEnemy = 12;
    static constexpr int LogicTeammate = 13;
    static constexpr int LogicSlaughter = 14;

    explicit PlayerEntity(int entityType = 1) : entityType_(entityType) { MarkKind(KindPlayer, true); }
    ~PlayerEntity() override;

    // --- overridden -------------------------------------------------------------------
    void InitEntity() override;
    bool BuildEntityInternal() override;
    bool BuildEntity_End() override;
    int get_EntityType() const override;
    int get_EntityLogicType() const override;
    int get_GetLayerMask() const override { return LayerUtils::PlayerLayer(); }
    pb::ERelationType GetRelation() override;
    void DoEventNotify(int kind, int stateId) override;
    void OnShowStateChange(bool hide) override { ChangeBodyShowState(hide); }
    void Clear() override;
    int GetAvatarId() const override;
    int GetAnimationSpeedID() override;
    // The body finished loading: the equipment suit's effect goes on it.
    void LoadedCallBack() override;
    virtual void TransformationLoadedCallBack() {}
    virtual void FreshGuildId() {}

    // --- main data ------------------------------------------------------------------------
    const pb::PBPlayerMainData* get_PlayerData() const {
        const pb::PBEntity* record = get_pbEntity();
        return record && record->has_player_main_data() ? &record->player_main_data() : nullptr;
    }
    const std::string& get_Name() const;
    int32_t get_role_id() const { return role_id; }
    int32_t get_face_id() const { return face_id; }
    int32_t get_TeamId() const { return get_PlayerData() ? get_PlayerData()->team_id() : 0; }
    int32_t get_Occupation() const { return get_PlayerData() ? get_PlayerData()->occupation() : 0; }
    int32_t get_Gender() const { return get_PlayerData() ? get_PlayerData()->gender() : 0; }
    int32_t get_RoleLevel() const { return get_PlayerData() ? get_PlayerData()->role_level() : 0; }
    int32_t get_Level() const { return get_RoleLevel(); }
    // Replaces the main data; a change of guild or red name raises event 15.
    void FreshPlayerMainData(const pb::PBPlayerMainData& data);
    const pb::PBRoleMarryBase* GetMarryBase() const;
    void SetMarryBase(const pb::PBRoleMarryBase& marriage);
    bool IsMarried() const;

    // --- template -------------------------------------------------------------------------
    // The occupation's template and its gender entry, kept once found.
    const ConfPlayerTemplete* get_confPlayerInfo() const;
    const ConfPlayerGenderInfo* get_confPlayerGenderInfo() const;
    // The template's attack type; without one, the type set here (0 by
    // default: physical).
    int get_AttackType() const;
    void set_AttackType(int type) { attackType = type; }
    // The template's; without one the character's (a limit set on it).
    float GetSpeedLimit() const override;
    int GetFsmId() const;
    bool IsNeedType_SlaughterPlayer() const { return get_FightMode() == 1; }

    // --- state machine ----------------------------------------------------------------------
    PlayerStatesManager* get_PlayerStates() const { return playerStates_; }
    // The action layer's current state; -1 without one.
    int get_CurrentActionState() const;
    bool CheckActionPermission(int action);
    // Only the own player's states reach the zone effects and the
    // listeners of standing (1417) and moving (1416).
    void OnEnterStateNotify(int stateId);
    void OnExitStateNotify(int /*stateId*/) {}
    // Standing (4) becomes 5, moving (5) becomes 1, anything else 9997.
    static int _ConvertCharacterStateId(int stateId);

    // --- body -------------------------------------------------------------------------------
    // A body of a player's look apart from any entity: null without the
    // template, its gender entry or the view.
    static ActorInstance* CreateInstance(int occupation, int gender, const pb::PBRoleFashionView* view, bool useFake,
                                         int layer);
    static ActorInstance* CreateInstance(const ActorResData& data, bool useFake = false);
    // The look's description: the gender's skeleton and controller, the
    // template's clips (each once) and one part per worn fashion (a missing
    // view an empty part of type 6; the weapon left to AttachingItemSth
    // unless the template builds it in), with the fashions' effect sets.
    static ActorData GetActorData(const std::string& boneInfo, const std::string& animator,
                                  const std::vector<ConfPreloadAnimation>& animations,
                                  const std::vector<const pb::PBFashionView*>* fashions, int occupation, int gender,
                                  bool weaponElement);
    static std::vector<const pb::PBFashionView*> Views(const pb::PBRoleFashionView& view);
    static std::vector<const pb::PBFashionView*> Views(const std::vector<pb::PBFashionView>& views);
    // The effect sets on the actor; -1 keeps the actor's layer.
    static void PlayAttachFx(const std::vector<int>& fxIds, ActorInstance* actor, int layer);

    // An item hung on a bone: its mesh and colours, and its effect set.
    struct ActorElementShowData {
        ActorElementData actorElementData{std::string()};
        int attachFxId = 0;
    };
    // The weapon worn apart from the body: the first view of the weapon
    // element, unless the template builds the weapon into the body.
    static const pb::PBFashionView* GetWeaponView(const pb::PBRoleFashionView* view, bool weaponElement);
    static const pb::PBFashionView* GetWeaponView(const std::vector<const pb::PBFashionView*>& views,
                                                  bool weaponElement);
    static ActorElementShowData GetActorElementShowData(const pb::PBFashionView* view, int occupation, int gender);
    // Hangs an item instance made from the show data on the actor's bone and
    // plays its effect set on it.
    static void AttachingItemSth(ActorInstance* actor, const ActorElementShowData* showData, int bone, int layer,
                                 const engine::Vector3& offset);

    // One piece of the player's model taken from a worn fashion, as the last
    // fashion change gave it.
    struct ModelPiece {
        int elementType = NoFashionElementType;
        std::string mesh;
        int attachFxId = 0;
        std::vector<engine::Color> colors;
    };
    const std::vector<ModelPiece>& get_ModelPieces() const { return modelPieces; }
    // Rebuilds the look from the view; the record's own fashions stay.
    void ChangeFashion(const pb::PBRoleFashionView* view);

    // A second avatar of this player for the interface, built as the world
    // body is but always shown; null without the occupation's template. The
    // entity's own show state is left alone.
    ActorInstance* GetCloneEntityInstance();

    // --- transformation ---------------------------------------------------------------------
    // Without fashions the player counts as transformed and keeps its look.
    void TransformationPlayer(int occupation, int gender, bool weaponElement,
                              const std::vector<pb::PBFashionView>* fashions);
    void TransformationPlayer(int occupation, int gender, bool weaponElement, std::vector<pb::PBFashionView> fashions) {
        TransformationPlayer(occupation, gender, weaponElement, &fashions);
    }
    void TransformationNpc(int sheetId);
    // Back to the player's own look, and the end of a creature
    // transformation as every character has it.
    void ReleaseTransformation() override;
    bool IsTransformation() const { return transformationType != 0; }
    int GetTransformationZoneEffectId() const;

    int AreaID = 0;
    bool IsLockFightMode = false;
    int face_id = 0;
    int role_id = 0;
    // 0 none, 1 another player's look, 2 an NPC's look.
    int transformationType = 0;
    const ConfPlayerTemplete* transformationPlayerInfo = nullptr;
    const ConfPlayerGenderInfo* transformationGenderInfo = nullptr;
    const ConfCharacterSheet* transformationNpcSheet = nullptr;
    const ConfFSMInfo* defaultFsmInfo = nullptr;
    // The NPC sheet the last transform buff asked for, whether or not its
    // look could be shown; 0 once released.
    int transformNpcId = 0;
    // The suit effect attached now (0 for none); kept by the equipment suit logic.
    int suitAfxId = 0;

private:
    // The body as built for the world and for clones: the fashion-built
    // avatar, or without one (no template, gender entry or view) the
    // one-prefab stand-in the demo data and template-less records use.
    ActorInstance* MakeAvatar(bool hide);
    ActorInstance* CreateActorInstance(bool hide);
    // The dress piece's mesh with its colours, else the occupation's stand-in model.
    SimpleActorElementData BodyData() const;
    // The shared tail of a fashion change, a player transformation and its
    // release.
    void RebuildLook(CharacterInstance* actor, const ActorData& data, const pb::PBFashionView* weapon, int occupation,
                     int gender);
    void ListModelPieces(const pb::PBRoleFashionView& view);
    ActorInstance::Action LoadedAction();
    ActorInstance::Action TransformationLoadedAction();

    int entityType_;
    int attackType = 0;
    std::vector<ModelPiece> modelPieces;
    // Kept once found: a miss is asked again.
    mutable const ConfPlayerTemplete* confPlayerInfo = nullptr;
    mutable const ConfPlayerGenderInfo* confPlayerGenderInfo = nullptr;
    PlayerStatesManager* playerStates_ = nullptr;
};

}  // namespace zt
