/*
 * Builds the models for the beginner guide's picture and passes them to the base view. Each show
 * call first runs BeginShow, then creates or copies a model and ends in ShowInstance, directly or
 * through a base helper. The renderer and atlas sit in one static state for this kind, apart from
 * that of the window views. No turn is stored and no mount id is compared, so repeated calls build
 * afresh.
 */
#include "world/hud/ZtGuideAvatar.h"

#include "config/ConfCharacterSheet.h"
#include "config/ConfMountSheet.h"
#include "config/XmlSheetConfigManager.h"
#include "features/pets/MountAbility.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "protocol/records/fashion.pb.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/Avatar.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/NPCEntity.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(ZtGuideAvatar, ZtAvatarView) {}

ZtAvatarView::Shared& ZtGuideAvatar::shared() const { return Kind(); }

ZtAvatarView::Shared& ZtGuideAvatar::Kind() {
    // Made on first use and not deleted. The reset hook, registered once, assigns an empty state
    // into the same object, so the reference stays valid while the old renderer goes; a pointer
    // taken from Renderer() must not be kept across a reset.
    static Shared* state = [] {
        auto* made = new Shared();
        engine::StaticState::AddResetHook([made] { *made = Shared(); });
        return made;
    }();
    return *state;
}

Avatar* ZtGuideAvatar::get_Avatar() { return Kind().Renderer(); }

void ZtGuideAvatar::ShowAvatarByUser(OnLoadUIEntity callBack) {
    BeginShow(std::move(callBack));
    ShowUserClone();
}

void ZtGuideAvatar::ShowAvatarByEntityId(int entityId, OnLoadUIEntity callBack) {
    BeginShow(std::move(callBack));
    ShowPlayerClone(entityId);
}

void ZtGuideAvatar::ShowAvatarByInfo(int occupation, int gender, const pb::PBRoleFashionView* appearance,
                                     OnLoadUIEntity callBack) {
    BeginShow(std::move(callBack));
    // Null becomes the empty default message, since a pointer to a fashion record is passed on in
    // either case.
    const pb::PBRoleFashionView& look = appearance ? *appearance : pb::PBRoleFashionView::default_instance();
    ShowInstance(PlayerEntity::CreateInstance(occupation, gender, &look, false, LayerNumber()), std::nullopt);
}

void ZtGuideAvatar::ShowAvatarByNpcId(int characterId, OnLoadUIEntity callBack) {
    BeginShow(std::move(callBack));
    const auto* row =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(characterId, "ConfCharacterSheet");
    if (!row) return;
    CharacterInstance* instance = NPCEntity::CreateInstance(row, false);
    const ConfCharacterClientInfo* info = row->clientinfo();
    if (instance) {
        // Set before ShowInstance, so the size is in place when the model is positioned and
        // filmed: a sheet scale of 1.5 gives an instance scale of 1.5.
        if (info) instance->SetScale(info->scale());
        instance->ChangeShowState(false);
    }
    // A null instance empties the view. Without client info the camera id is 0, which still runs
    // the framing step.
    ShowInstance(instance, info ? info->avatar_id() : 0);
}

void ZtGuideAvatar::ShowAvatarByMountId(int mountId, OnLoadUIEntity callBack) {
    BeginShow(std::move(callBack));
    const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfMountSheet>(mountId, "ConfMountSheet");
    ActorInstance* instance = MountAbility::CreateInstance(row);
    // Checked before the row is read below.
    if (!instance) return;
    instance->SetScale(row->clientinfo()->scale());
    instance->ChangeShowState(false);
    ShowInstance(instance, row->clientinfo()->avatar_id());
}

void ZtGuideAvatar::ShowAvatarByElementId(int itemId, OnLoadUIEntity callBack) {
    BeginShow(std::move(callBack));
    ShowItem(itemId);
}

}  // namespace zt
