/*
 * Runs duels between players from the invitation to the result. Invitations wait in a list until a
 * reply or their expiry removes them; an agreed reply fills in the opponent, deadline and meeting
 * point and then starts the state manager. Each update drives that state manager, drops stale
 * invitations and watches the deadline. A result, a timeout and Clear all end in CancelPK, which
 * undoes the duel's state. Times come from two clocks: invitations use scaled time, the duel's
 * deadline unscaled time.
 */
#include "features/pvp/PlayerPKManager.h"

#include <algorithm>

#include "combat/effects/DynamicMesh.h"
#include "combat/skills/TargetManager.h"
#include "config/PBCampConfig.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/MathGUtils.h"
#include "features/pvp/PlayerPKMsgHandler.h"
#include "features/pvp/ScreenPromptManager.h"
#include "features/pvp/UICommonKillPromptPanel.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenScale.h"
#include "protocol/messages/duel.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/UserEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

namespace {
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
MsgCodeManager* Codes() { return SingleBase<MsgCodeManager>::GetInstance(); }
// Without an own entity the id is 0, which callers treat as nobody.
std::int32_t OwnRoleId(const UserEntity* user) { return user ? user->get_role_id() : 0; }
}  // namespace

void PlayerPKManager::OnInit() {
    // Made on first use, possibly while another feature's ready countdown
    // shows: a new manager has no duel to end, so nothing is closed here.
    pkDataList.clear();
    if (!playerPKStateManager) playerPKStateManager = std::make_unique<CPlayerPKStateManager>();
}

void PlayerPKManager::OnUpdate(float) {
    if (playerPKStateManager) playerPKStateManager->OnUpdate();
    RemoveExpired();
    CheckTimeLimit();
}

// CancelPK also runs when no duel is on; each of its steps copes with that.
void PlayerPKManager::Clear() {
    CancelPK();
    pkDataList.clear();
}

const ConfRuntime::PBPlayerPKConfig* PlayerPKManager::playerPkConfig() {
    if (!playerPkConfig_)
        playerPkConfig_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfRuntime::PBPlayerPKConfig>(
            ConfigName, "PlayerPKManager");
    return playerPkConfig_;
}

// Without the configuration the time is 0; there is no built-in default as there is for the total
// time.
float PlayerPKManager::giveUpWarnningTime() {
    const ConfRuntime::PBPlayerPKConfig* conf = playerPkConfig();
    return conf ? conf->out_range_fail_time() : 0.0f;
}

float PlayerPKManager::pkTotalTime() {
    const ConfRuntime::PBPlayerPKConfig* conf = playerPkConfig();
    return conf && conf->pk_total_time() > 0 ? conf->pk_total_time() : DefaultTotalTime;
}

// --- invitations -------------------------------------------------------------------------------

void PlayerPKManager::DealPKRequest(const pb::PBMsgS2CPlayerPkStartNotify& notify) {
    PlayerPKData* record = AddPlayerPKData(notify);
    // No record means the invitation does not involve the player. An invitation the player sent is
    // recorded for the later reply, but opens no dialog.
    if (!record || record->isSrcSelf) return;
    replyRoleId = record->srcRoleId;
    const std::string text =
        runtime::Format(StaticStringMgr::GetInstance()->GetStaticString(0, InviteTextKey), notify.src_name());
    // Each dialog answers the challenger it was shown for, not whoever
    // invited last.
    const std::int32_t challenger = record->srcRoleId;
    // The first callback rejects and the second agrees. Neither touches the record: it stays until
    // DealPKReply takes it out or it expires.
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, text, "",
        DialogBoxManager::ParamDelegate([challenger](const runtime::Box&) {
            PlayerPKMsgHandler::SendPlayerPkReplyRequest(challenger, pb::EnReply_Reject);
        }),
        DialogBoxManager::ParamDelegate([challenger](const runtime::Box&) {
            PlayerPKMsgHandler::SendPlayerPkReplyRequest(challenger, pb::EnReply_Agree);
        }));
}

PlayerPKData* PlayerPKManager::AddPlayerPKData(const pb::PBMsgS2CPlayerPkStartNotify& notify) {
    const std::int32_t own = OwnRoleId(Entities()->get_userEntity());
    // The test for 0 comes first, since without an own entity a role id of 0 in the message would
    // otherwise match.
    if (own == 0 || (own != notify.src_role_id() && own != notify.dec_role_id())) return nullptr;
    // A repeated invitation between the same two finds its old record, so it renews the names and
    // expiry and adds no second entry.
    PlayerPKData* record = GetPlayerPKData(notify.src_role_id(), notify.dec_role_id());
    record->isSrcSelf = own == record->srcRoleId;
    record->srcName = notify.src_name();
    record->decName = notify.dec_name();
    const ConfRuntime::PBPlayerPKConfig* conf = playerPkConfig();
    // With a scaled time of 100 and a lasting time of 30 the record expires at 130. A missing or
    // non-positive setting stores 0, which RemoveExpired passes over.
    record->expireTime =
        conf && conf->request_last_time() > 0 ? engine::Time::time() + conf->request_last_time() : 0.0f;
    return record;
}

PlayerPKData* PlayerPKManager::GetPlayerPKData(std::int32_t src, std::int32_t dec) {
    auto found = std::find_if(pkDataList.begin(), pkDataList.end(),
                              [&](const PlayerPKData& d) { return d.srcRoleId == src && d.decRoleId == dec; });
    if (found != pkDataList.end()) {
        // Splicing relinks the node without copying it, so the found record moves to the front and
        // pointers to it stay valid. A new record is appended at the back.
        pkDataList.splice(pkDataList.begin(), pkDataList, found);
        return &pkDataList.front();
    }
    PlayerPKData& made = pkDataList.emplace_back();
    made.srcRoleId = src;
    made.decRoleId = dec;
    return &made;
}

// Clears the pair in both directions but returns just the record that matches src and dec as
// given. If 1 invited 2 and 2 invited 1, a call with (1, 2) returns the first and erases both. The
// copy is taken before the erase, which destroys the node.
std::optional<PlayerPKData> PlayerPKManager::DeletePlayerPKData(std::int32_t src, std::int32_t dec) {
    std::optional<PlayerPKData> found;
    for (auto it = pkDataList.begin(); it != pkDataList.end();) {
        const bool same = it->srcRoleId == src && it->decRoleId == dec;
        const bool reversed = it->srcRoleId == dec && it->decRoleId == src;
        if (same && !found) found = *it;
        it = same || reversed ? pkDataList.erase(it) : std::next(it);
    }
    return found;
}

void PlayerPKManager::RemoveExpired() {
    const float now = engine::Time::time();
    // The comparison is strict, so a record is still kept in an update whose time equals its
    // expiry.
    pkDataList.remove_if([now](const PlayerPKData& d) { return d.expireTime != 0.0f && d.expireTime < now; });
}

// --- the agreed duel ---------------------------------------------------------------------------

void PlayerPKManager::DealPKReply(std::int32_t src, std::int32_t dec, std::int32_t replyType, std::int32_t startFight) {
    // The record is taken out whatever the reply says, so a repeated reply, or one for an expired
    // invitation, finds nothing and is ignored.
    std::optional<PlayerPKData> record = DeletePlayerPKData(src, dec);
    if (!record || !playerPKStateManager) return;
    // The opponent is the side that is not the player: the invited one if the player sent the
    // invitation, otherwise the sender.
    const std::int32_t otherId = record->isSrcSelf ? record->decRoleId : record->srcRoleId;
    const std::string& otherName = record->isSrcSelf ? record->decName : record->srcName;
    if (replyType == pb::EnReply_Reject) {
        curPkRoleName = otherName;
        if (!curPkRoleName.empty()) Codes()->ParseMsg(RejectedCode, curPkRoleName);
        return;
    }
    if (replyType != pb::EnReply_Agree) return;
    curPkRoleId = otherId;
    curPkRoleName = otherName;
    // The deadline is an absolute time: agreed at 50 with a total of 180, it is 230. The value 0
    // stands for no running deadline.
    curPkTotalTime = engine::Time::unscaledTime() + pkTotalTime();
    start_left_time = static_cast<float>(startFight);
    // The change comes last so that the start state finds the opponent, deadline, prompt flags and
    // meeting point already set.
    prompt10seconds = prompt30seconds = false;
    ComputePkOriginPos();
    playerPKStateManager->ChangeState(CPlayerPKStateManager::StateStart);
}

void PlayerPKManager::ComputePkOriginPos() {
    UserEntity* user = Entities()->get_userEntity();
    PlayerEntity* other = Entities()->GetPlayerEntityByRoleId(curPkRoleId);
    // Both entities must be present; otherwise the centre, face id and entity id keep their
    // earlier values.
    if (!user || !other) return;
    const engine::Vector3 mid = (user->get_position() + other->get_position()) * 0.5f;
    const float ground = MathGUtils::ComputePosHeight(0, mid, groundRay);
    // The centre is raised to at least 0.1 above the ground found there: a midpoint height of 5
    // over ground at 6 becomes 6.1, while over ground at 3 it stays 5.
    curPkOriginPos = engine::Vector3(mid.x, std::max(mid.y, ground + 0.1f), mid.z);
    curPKRoleFaceId = other->get_face_id();
    curEntityId = other->get_entityId();
}

bool PlayerPKManager::IsOutRange(float distance) {
    const ConfRuntime::PBPlayerPKConfig* conf = playerPkConfig();
    // The edge itself counts as inside: with a radius of 15, a distance of 15 is in range and 15.1
    // is not. Without the configuration nothing is out of range.
    return conf && conf->radius() < distance;
}

void PlayerPKManager::PlayStartEffect() { Codes()->ParseMsg(StartCode, curPkRoleName); }

void PlayerPKManager::CheckTimeLimit() {
    if (curPkTotalTime == 0.0f) return;
    const float remaining = curPkTotalTime - engine::Time::unscaledTime();
    if (remaining < 0) {
        CancelPK();
        return;
    }
    // The flag makes this a single prompt per duel, since the condition holds in every later
    // update; DealPKReply resets it for the next duel. A duel that begins with 10 seconds or less
    // gives both prompts in one update.
    if (remaining <= 30 && !prompt30seconds) {
        Codes()->ParseMsg(TimeLimitCode, std::string("30"));
        prompt30seconds = true;
    }
    if (remaining <= 10 && !prompt10seconds) {
        Codes()->ParseMsg(TimeLimitCode, std::string("10"));
        prompt10seconds = true;
    }
}

// Matching the role id is not enough: the state manager must also report that the duel is on.
bool PlayerPKManager::IsPlayerPKTarget(const CharacterEntity* character) const {
    if (!character || !character->IsPlayer() || curPkRoleId == 0) return false;
    if (!playerPKStateManager || !playerPKStateManager->IsPK()) return false;
    const auto* player = dynamic_cast<const PlayerEntity*>(character);
    return player && player->get_role_id() == curPkRoleId;
}

// --- the end of a duel -------------------------------------------------------------------------

void PlayerPKManager::DealPKResult(std::int32_t src, std::int32_t dec, std::int32_t srcResult, std::int32_t decResult) {
    const UserEntity* user = Entities()->get_userEntity();
    if (!user) return;
    const std::int32_t own = OwnRoleId(user);
    // The player's own side picks the result. A bystander gets 0, as does a side without a result,
    // and then the method returns before CancelPK and a running duel goes on.
    const std::int32_t result = own == src ? srcResult : own == dec ? decResult : 0;
    if (result == 0) return;
    // A draw is reported by message alone. The other results show the portrait prompt, whose
    // callback then reports the same result by message.
    if (result == pb::Result_Draw)
        PromptMsg(result);
    else
        UICommonKillPromptPanel::ShowCommonKillPrompt(result, curPkRoleName, curPKRoleFaceId,
                                                      CommonDelegate::IntDelegate([](std::int32_t shown) {
                                                          Singleton<PlayerPKManager>::GetInstance()->PromptMsg(shown);
                                                      }));
    // CancelPK leaves curPkRoleName alone, so a callback that runs later can still name the
    // opponent.
    CancelPK();
}

void PlayerPKManager::PromptMsg(std::int32_t result) {
    // Results 1, 2 and 3 mean lost, won and drawn from the player's view; other values print
    // nothing.
    const int code = result == 1 ? LostCode : result == 2 ? WonCode : result == 3 ? DrawCode : 0;
    if (code != 0) Codes()->ParseMsg(code, curPkRoleName);
}

void PlayerPKManager::ResetTarget() {
    UserEntity* user = Entities()->get_userEntity();
    BaseStateCommand* command = user ? user->get_StatesCommand() : nullptr;
    if (!command || curPkRoleId == 0) return;
    CharacterEntity* owner = TargetManager::GetOwnerCharacter(command->get_TargetId());
    const auto* player = dynamic_cast<const PlayerEntity*>(owner);
    // The target is dropped just when its owner character is the duel opponent, so a player who
    // has turned to something else keeps that target.
    if (player && player->IsPlayer() && player->get_role_id() == curPkRoleId) command->ResetTargetId();
}

void PlayerPKManager::CancelPK() {
    // This must run before the role id is zeroed, because ResetTarget compares against it and does
    // nothing for 0.
    ResetTarget();
    curPkRoleId = 0;
    if (playerPKStateManager) playerPKStateManager->ClearState();
    if (dynamicMesh) engine::Object::Destroy(dynamicMesh->gameObject());
    // Clearing the pointer keeps a later CancelPK or DrawWarnningArea from destroying the same
    // object twice.
    dynamicMesh = nullptr;
    curPkTotalTime = 0.0f;
    ScreenPromptManager::GetInstance()->StopReadyTime();
    if (curEntityId != 0) {
        // The event comes after the role id and state are cleared, so a listener that asks
        // IsPlayerPKTarget is already told no. Zeroing the entity id afterwards keeps a repeated
        // CancelPK from pushing it again.
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(RelationEvent, false, 0.0f, curEntityId);
        curEntityId = 0;
    }
}

void PlayerPKManager::DrawWarnningArea() {
    const ConfRuntime::PBPlayerPKConfig* conf = playerPkConfig();
    if (!conf) return;
    // The old area goes first, so at most one is tracked at a time. The configuration is tested
    // before that, so without it an existing area stays.
    if (dynamicMesh) engine::Object::Destroy(dynamicMesh->gameObject());
    engine::GameObject* area = engine::GameObject::Create("PlayerPKArea");
    area->transform()->SetPosition(curPkOriginPos);
    DynamicMesh* mesh = area->AddComponent<DynamicMesh>();
    // The circle uses the same configured radius that IsOutRange tests, so the drawn edge matches
    // the rule.
    mesh->CreateCircleMeshByParam(0, 1, 0, 0.7f, conf->radius(), 10,
                                  curPkTotalTime - engine::Time::time());
    dynamicMesh = mesh;
    // The tween starts from the current scale, so it must be zero beforehand for the area to grow
    // to full size in 0.6 seconds.
    area->transform()->SetLocalScale(engine::Vector3::zero());
    TweenScale::Begin(area, 0.6f, engine::Vector3::one());
}

}  // namespace zt
