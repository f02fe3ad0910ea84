/*
 * Runs the client side of carrying another player, from invitation to release. Outgoing requests
 * pass the mount checks and leave through HoldMsgHandler. An incoming invitation is stored with
 * its arrival time and shown as a two-button dialog, whose buttons both end in Answer, where the
 * lifetime is checked before anything is sent. The carry itself starts and ends only through
 * OnEntityHugNotify, which applies the server's state to the entities; sending a request changes
 * no hug state here.
 */
#include "features/social/HugManager.h"

#include "config/ConfClientSetting.h"
#include "core/services/ClientSettings.h"
#include "features/social/HoldMsgHandler.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "protocol/enums/entity.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }

template <class... Args>
void ShowCode(int code, Args&&... args) {
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, std::forward<Args>(args)...);
}

std::string Text(const char* key) { return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, key); }

// A null entity counts as not riding, so callers may pass a failed lookup.
bool Rides(const CharacterEntity* entity) { return entity && entity->get_Mount()->get_riding(); }

}  // namespace

// Without a user entity the answer is false, as for a player in no carry. The message depends on
// the side: BeHugCode for the one carried, HugOtherCode for the one carrying.
bool HugManager::CheckUserHugState(bool quiet) {
    const UserEntity* user = Entities()->get_userEntity();
    if (!user || !user->IsHuging()) return false;
    if (!quiet) ShowCode(user->IsBeHug() ? BeHugCode : HugOtherCode, runtime::BoxArray());
    return true;
}

float HugManager::InviteLifetime() {
    const ConfHugSetting* setting = services::ClientSettings().get_hugSetting();
    return setting ? setting->invite_expire_time() : DefaultInviteLifetime;
}

// With the default of 30 seconds, an answer after 30.00005 seconds still counts, while one after
// 30.0002 is too late.
bool HugManager::InviteExpired(double since) {
    constexpr double Rounding = 1e-4;
    return engine::Time::timeAsDouble() - since > InviteLifetime() + Rounding;
}

// --- inviting ---------------------------------------------------------------------------------

void HugManager::OnSendHoldRequest(int roleId) {
    // Auto fight stops before the target is looked up, so it ends even when no request follows.
    if (UserEntity* user = Entities()->get_userEntity(); user && user->get_IsAutoFight()) user->StopAutoFight();
    const PlayerEntity* target = Entities()->GetPlayerEntityByRoleId(roleId);
    if (!target) return;
    if (Rides(target)) {
        ShowCode(TargetRidingCode, runtime::BoxArray());
        return;
    }
    // The server wants the entity to carry, not the role.
    SendHoldRequest(target->get_entityId());
}

void HugManager::SendHoldRequest(int entityId) {
    if (Rides(Entities()->get_userEntity())) {
        ShowCode(SelfRidingCode, runtime::BoxArray());
        return;
    }
    HoldMsgHandler::SendHoldRequest(entityId);
}

void HugManager::OnHoldResponse(int entityId) {
    // The server names an entity, and the text needs its name; if that player is not found, no
    // message appears.
    if (const auto* player = Entities()->GetEntity<PlayerEntity>(entityId)) ShowCode(InvitedCode, player->entityName);
}

// --- being invited ----------------------------------------------------------------------------

void HugManager::OnHoldRequestNotify(int roleId, const std::string& roleName) {
    // Leaving before the fields are written keeps the previous inviter's name and id intact.
    if (disable_hug) return;
    inviterRoleId = roleId;
    inviterName = roleName;
    OnHugInvite();
}

void HugManager::OnHugInvite() {
    // The lifetime runs from this moment on the client's clock, not from when the server sent the
    // invitation.
    inviteTime = engine::Time::timeAsDouble();
    // The role id travels with the dialog as its argument, and Answer reads it back from there
    // rather than from inviterRoleId.
    Singleton<DialogBoxManager>::GetInstance()->ShowDoubleButton(
        0, runtime::Format(Text(InviteKey), inviterName), std::string(), Text(RefuseKey), Text(AcceptKey),
        DialogBoxManager::ParamDelegate([this](const runtime::Box& args) { RefuseHugInvite(args); }),
        DialogBoxManager::ParamDelegate([this](const runtime::Box& args) { AcceptHugInvite(args); }),
        runtime::Box(inviterRoleId));
}

bool HugManager::CheckHugEffective() {
    if (InviteExpired(inviteTime)) {
        ShowCode(ExpiredCode, inviterName);
        return false;
    }
    return true;
}

void HugManager::AcceptHugInvite(const runtime::Box& args) { Answer(args, true); }
void HugManager::RefuseHugInvite(const runtime::Box& args) { Answer(args, false); }

// Refusing is bound by the lifetime as well: after it, either button shows ExpiredCode and sends
// nothing to the server.
void HugManager::Answer(const runtime::Box& args, bool agree) {
    if (!CheckHugEffective()) return;
    std::int32_t roleId = 0;
    args.TryGet(roleId);
    HoldMsgHandler::SendHoldAckRequest(agree, roleId);
}

void HugManager::OnHoldAckNotify(bool agree, const std::string& name) {
    // An agreement is followed by the carry notice itself.
    if (!agree) ShowCode(RefusedCode, name);
}

void HugManager::OnCancelHugState() { HoldMsgHandler::SendHoldDownRequest(); }
void HugManager::ConfirmCancelHugState(const runtime::Box&) { OnCancelHugState(); }

// --- the carry notice -------------------------------------------------------------------------

void HugManager::OnEntityHugNotify(int holderState, int holderId, int targetId) {
    notices.push_back({holderState, holderId, targetId});
    // The trail is trimmed after each push, so it holds at most 8 notices; the ninth drops the
    // first. Recording comes before the lookups, so a notice whose entities are not found is kept
    // too.
    if (notices.size() > NoticeTrail) notices.erase(notices.begin());
    CharacterEntity* holder = Entities()->GetEntity<CharacterEntity>(holderId);
    CharacterEntity* target = Entities()->GetEntity<CharacterEntity>(targetId);
    // The entity whose state changes is the holder for HOLD_OTHER and the target for BE_HOLD; the
    // other one is passed as its partner and may be null.
    switch (holderState) {
        case pb::HOLD_STATE_HOLD_OTHER:
            if (holder) holder->ChangeHugState(target, holderState);
            return;
        case pb::HOLD_STATE_BE_HOLD:
            if (target) target->ChangeHugState(holder, holderState);
            return;
        default: break;
    }
    // Any other state is applied according to the holder's present state. A holder that carries
    // takes the change itself; one that is being carried passes it to the target, or takes it
    // without a partner when the target is not found. A holder in neither state is left alone, and
    // with no holder only the target changes.
    if (!holder) {
        if (target) target->ChangeHugState(nullptr, holderState);
    } else if (holder->get_HugState() == pb::HOLD_STATE_HOLD_OTHER) {
        holder->ChangeHugState(target, holderState);
    } else if (holder->get_HugState() == pb::HOLD_STATE_BE_HOLD) {
        if (target)
            target->ChangeHugState(holder, holderState);
        else
            holder->ChangeHugState(nullptr, holderState);
    }
}

}  // namespace zt
