/*
 * Implements the window's model view: each show call clears the old model through BeginShow,
 * records what was asked for in the shown fields, creates the instance and hands it to the base
 * class. The turn a user gave by drag is kept in savedRotation and put back on each model once it
 * has loaded. A mount is the exception twice over: asking for the one already shown changes
 * nothing but its record, and asking for another resets the turn. Renderer and atlas belong to one
 * static state shared by these views.
 */
#include "world/hud/ZtUIAvatar.h"

#include "combat/effects/AttachedFxManager.h"
#include "config/ConfCharacterSheet.h"
#include "config/ConfMountSheet.h"
#include "config/XmlSheetConfigManager.h"
#include "features/pets/MountAbility.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "protocol/records/fashion.pb.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/Avatar.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/ConfPlayerExtend.h"
#include "world/entities/EntityManager.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/PlayerInfoManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(ZtUIAvatar, ZtAvatarView) {}

namespace {

// Effects on a model inside a window are drawn as interface particles.
constexpr int UiParticleType = 6;

ISheetConfigManager* Sheets() { return XmlSheetConfigManager::GetInstance(); }

// The returned reference is either the caller's message or the static default instance, so it may
// be passed on by address.
const pb::PBRoleFashionView& OrEmpty(const pb::PBRoleFashionView* appearance) {
    return appearance ? *appearance : pb::PBRoleFashionView::default_instance();
}

// A null instance is accepted, so callers can attach an effect before they know whether creation
// worked.
void AddUiFx(int fxId, ActorInstance* instance, int layer) {
    if (!instance) return;
    Singleton<AttachedFxManager>::GetInstance()->AddFxByAnimationID4Actor(fxId, instance, UiParticleType, layer, 0.0f);
}

}  // namespace

ZtAvatarView::Shared& ZtUIAvatar::shared() const { return Kind(); }

ZtAvatarView::Shared& ZtUIAvatar::Kind() {
    // The object is made once and lives on; a reset swaps its contents for an empty state, so the
    // next use makes a new renderer and atlas while references to the state hold.
    static Shared* state = [] {
        auto* made = new Shared();
        engine::StaticState::AddResetHook([made] { *made = Shared(); });
        return made;
    }();
    return *state;
}

Avatar* ZtUIAvatar::get_Avatar() { return Kind().Renderer(); }

void ZtUIAvatar::OnModelRemoved() {
    // Runs within RemoveEntity, and so at the start of a show call. savedRotation is left out on
    // purpose of the list: it has to outlast the model.
    shownEntityId = 0;
    shownNpcId = 0;
    shownOccupation = shownGender = 0;
    shownUser = false;
    shownAfxId = 0;
    shownMountId = 0;
    shownItemId = 0;
}

// --- show calls -----------------------------------------------------------------------------

void ZtUIAvatar::ShowAvatarByUser(OnLoadUIEntity callBack) {
    BeginShow(std::move(callBack));
    // Set after BeginShow, which would clear it, and before the lookup, so the request is recorded
    // even if there is no user entity.
    shownUser = true;
    ShowUserClone();
}

// Shared path of the overloads with a fashion or an effect. It builds a new model from the user's
// occupation and gender, dressed in the given fashion, instead of copying the user's model.
// Without a user or a fashion the view stays empty, though the shown fields keep the request.
void ZtUIAvatar::ShowUserInstance(const pb::PBRoleFashionView* appearance, int fxId, OnLoadUIEntity callBack) {
    BeginShow(std::move(callBack));
    shownUser = true;
    shownAfxId = fxId;
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user || !appearance) return;
    ActorInstance* instance =
        PlayerEntity::CreateInstance(user->get_Occupation(), user->get_Gender(), appearance, false, LayerNumber());
    // Attached before the model is shown. An id of 0 means no effect.
    if (fxId != 0) AddUiFx(fxId, instance, LayerNumber());
    ShowInstance(instance, user->GetAvatarId());
}

void ZtUIAvatar::ShowAvatarByUser(const pb::PBRoleFashionView& appearance, OnLoadUIEntity callBack) {
    ShowUserInstance(&appearance, 0, std::move(callBack));
}

void ZtUIAvatar::ShowAvatarByUser(int fxId, OnLoadUIEntity callBack) {
    // The user's current fashion is taken from the entity record; without a record a null is
    // passed on and no model appears.
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    const pb::PBEntity* record = user ? user->get_pbEntity() : nullptr;
    ShowUserInstance(record ? &record->role_fashion() : nullptr, fxId, std::move(callBack));
}

void ZtUIAvatar::ShowAvatarByEntityId(int entityId, OnLoadUIEntity callBack) {
    BeginShow(std::move(callBack));
    shownEntityId = entityId;
    ShowPlayerClone(entityId);
}

void ZtUIAvatar::ShowModelAvatarByInfo(int occupation, int gender, const pb::PBRoleFashionView* appearance,
                                       OnLoadUIEntity callBack) {
    BeginShow(std::move(callBack));
    shownOccupation = occupation;
    shownGender = gender;
    // Camera id 0 is a real argument here, not an absent one: the framing step runs, unlike for an
    // item. ShowAvatarByInfo differs in taking the id from the gender's own row.
    ShowInstance(PlayerEntity::CreateInstance(occupation, gender, &OrEmpty(appearance), false, LayerNumber()), 0);
}

void ZtUIAvatar::ShowAvatarByInfo(int occupation, int gender, const pb::PBRoleFashionView* appearance,
                                  OnLoadUIEntity callBack) {
    BeginShow(std::move(callBack));
    shownOccupation = occupation;
    shownGender = gender;
    // Looked up for the framing; without a row the id falls back to 0 and creation is still tried.
    const ConfPlayerGenderInfo* info =
        PlayerInfoManager::GetInstance()->GetConfPlayerGenderInfo(static_cast<std::uint8_t>(occupation), gender);
    ShowInstance(PlayerEntity::CreateInstance(occupation, gender, &OrEmpty(appearance), false, LayerNumber()),
                 info ? info->avatar_id() : 0);
}

void ZtUIAvatar::ShowAvatarByNpcId(int characterId, OnLoadUIEntity callBack) {
    BeginShow(std::move(callBack));
    // Recorded before the sheet lookup, so an unknown id still shows in shownNpcId while the view
    // is empty. The sheet's scale is not applied here.
    shownNpcId = characterId;
    const auto* row = Sheets()->GetEntitySheetById<ConfCharacterSheet>(characterId, "ConfCharacterSheet");
    if (!row) return;
    CharacterInstance* instance = NPCEntity::CreateInstance(row, false);
    if (instance) instance->ChangeShowState(false);
    ShowInstance(instance, row->clientinfo() ? row->clientinfo()->avatar_id() : 0);
}

void ZtUIAvatar::ShowAvatarByMountId(int mountId, OnLoadUIEntity callBack) {
    // The mount already shown stays with its turn, animation and callback.
    if (ActorInstance* shown = actorInstance.get(); shown && shown->get_entityId() == mountId) {
        // Returns before BeginShow, so the new callback is dropped and does not run; the model is
        // not built again.
        shownMountId = mountId;
        return;
    }
    BeginShow(std::move(callBack));
    shownMountId = mountId;
    // The one show call that resets the turn. It happens before the sheet lookup, so an id without
    // a model resets it too.
    savedRotation = engine::Quaternion::identity();
    const auto* row = Sheets()->GetEntitySheetById<ConfMountSheet>(mountId, "ConfMountSheet");
    ActorInstance* instance = MountAbility::CreateInstance(row);
    if (!instance) return;
    // This mark is what the check at the top compares on the next call; without it the same mount
    // would be rebuilt and lose its turn.
    instance->set_entityId(mountId);
    instance->ChangeShowState(false);
    const ConfMountClientInfo* info = row->clientinfo();
    if (info->attachfxid() != 0) AddUiFx(info->attachfxid(), instance, LayerNumber());
    ShowInstance(instance, info->avatar_id());
}

void ZtUIAvatar::ShowAvatarByElementId(int itemId, OnLoadUIEntity callBack) {
    BeginShow(std::move(callBack));
    shownItemId = itemId;
    // Shown without a camera row, so the sprite and the renderer stay as they were.
    ShowItem(itemId);
}

// --- the loaded model -----------------------------------------------------------------------

void ZtUIAvatar::PrepareLoadedModel(engine::GameObject* model) {
    // Passing true includes inactive children, so parts switched on later have the keyword too.
    // Renderers without a material are skipped.
    for (engine::SkinnedMeshRenderer* renderer : model->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        if (engine::MaterialPtr material = renderer->sharedMaterial()) material->EnableKeyword(ShaderKeyword);
}

// Runs after the caller's callback, so the stored turn overrides a rotation the callback set on
// the model. The value is local, as OnTurned saved it, and therefore fits under a turned parent as
// well.
void ZtUIAvatar::FinishLoadedModel(engine::GameObject* model) { model->transform()->SetLocalRotation(savedRotation); }

}  // namespace zt
