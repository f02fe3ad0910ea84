/*
 * Keeps the latest camp battle data from the server and turns it into what the views ask for. The
 * message handler passes each message to its method here, which copies or keeps the data, restarts
 * the matching timer if there is one, and mostly pushes an event for the views. Timer ticks work
 * out the time from a stored base and the seconds elapsed, so a late tick adds no drift. The
 * queries only read these fields. The timers call back into this object, so both Clear and the
 * destructor cancel them.
 */
#include "features/pvp/CampBattleMgr.h"

#include "combat/skills/TargetManager.h"
#include "config/PBCampConfig.h"
#include "core/ClientEventManager.h"
#include "features/pvp/CampBattleMsgHandler.h"
#include "features/pvp/CampMgr.h"
#include "features/pvp/ScreenPromptManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Mathf.h"
#include "platform/runtime/StringFormat.h"
#include "platform/timer/vp_Timer.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

namespace {

void Push(int id) { ClientEventManager::GetInstance()->PushEvent(id, true, 0.0f); }
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
// Ticks land near whole seconds, not on them: 2.98 and 3.02 both count as 3, where cutting would
// give 2 and then 3.
std::int32_t Rounded(float elapsed) { return engine::Mathf::RoundToInt(elapsed); }

template <class Rows>
int CountOf(const Rows* rows) {
    return rows ? rows->size() : 0;
}
// Guards the list getters: a missing list or an index outside 0 to size - 1 gives null, as Get
// itself needs a valid index. The row belongs to its message, so a pointer to it must not be kept
// past the next answer or Clear.
template <class Rows>
auto RowOf(const Rows* rows, int i) -> decltype(&rows->Get(0)) {
    if (!rows || i < 0 || i >= rows->size()) return nullptr;
    return &rows->Get(i);
}

}  // namespace

CampBattleMgr::~CampBattleMgr() { CancelTimers(); }

// No handles are stored; each timer is named again by the same object and method that started it.
// A new timer must be added here too, or it could tick on a destroyed manager.
void CampBattleMgr::CancelTimers() {
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &CampBattleMgr::UpdateStageLeftTime));
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &CampBattleMgr::UpdateFlagPickTime));
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &CampBattleMgr::UpdateClearRoleLeftTime));
}

// --- messages -----------------------------------------------------------------------------------

void CampBattleMgr::OnCampBattleNotify(const std::shared_ptr<pb::PBMsgS2CJudianDataNotify>& notify) {
    if (!notify) return;
    judianState = notify->judian_state();
    // The base stays as sent while stageLeftTime is worked out anew from it on every tick.
    stageLeftBase = stageLeftTime = notify->left_time();
    areaCampId = notify->camp_id();
    areaGuildId = notify->guild_id();
    areaGuildName = notify->guild_name();
    const vp_Timer::TickCallback tick(this, &CampBattleMgr::UpdateStageLeftTime);
    // The old timer goes first: left running, it would subtract its own longer elapsed time from
    // the new base, and the shown time would jump between two values.
    vp_Timer::CancelAll(tick);
    vp_Timer::In(0.0f, tick, 1.0f, static_cast<float>(notify->left_time()));
    Push(EventBattleInfo);
}

void CampBattleMgr::UpdateStageLeftTime(float elapsed) {
    // With 90 seconds sent, the tick at 12.02 seconds gives 78. No event is pushed here, so a view
    // showing the countdown has to read stageLeftTime itself.
    stageLeftTime = stageLeftBase - Rounded(elapsed);
    if (stageLeftTime > 0) return;
    stageLeftTime = 0;
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &CampBattleMgr::UpdateStageLeftTime));
}

void CampBattleMgr::OnZhanZiChangeNotify(const std::shared_ptr<pb::PBMsgS2CJudianZhanziNotify>& notify) {
    if (!notify) return;
    warScore = notify->zhanzi();
    Push(EventBattleInfo);
}

void CampBattleMgr::OnCBGuildResponse(const std::shared_ptr<pb::PBMsgS2CJudianGuildDataResponse>& answer) {
    if (!answer) return;
    // The whole answer is kept, and GetGuildData hands out rows from inside it. The two camp
    // scores also come with the role answer, so whichever arrives last sets them.
    guildRankList = answer;
    xianzongmenZhanzi = answer->zhanzi_xianzongmen();
    xueyuedaoZhanzi = answer->zhanzi_xueyuedao();
    Push(EventRankData);
}

void CampBattleMgr::OnCRoleResponse(const std::shared_ptr<pb::PBMsgS2CJudianRoleDataResponse>& answer) {
    if (!answer) return;
    roleRankList = answer;
    xianzongmenZhanzi = answer->zhanzi_xianzongmen();
    xueyuedaoZhanzi = answer->zhanzi_xueyuedao();
    Push(EventRankData);
}

void CampBattleMgr::OnFlagStateNotify(const std::shared_ptr<pb::PBMsgS2CDaqiStateNotify>& notify) {
    if (!notify) return;
    curPickTime = pickTimeBase = notify->cur_pick_time();
    totalPickTime = notify->total_pick_time();
    if (notify->has_picker()) {
        flagPicker = notify->picker();
    } else {
        // A notify without a picker must clear the old one, or the target and attacker queries
        // would go on answering for a player who has let go.
        flagPicker.reset();
    }
    const vp_Timer::TickCallback tick(this, &CampBattleMgr::UpdateFlagPickTime);
    vp_Timer::CancelAll(tick);
    // Unlike the other two timers this one is given no left time; UpdateFlagPickTime stops it once
    // the total is reached.
    vp_Timer::In(0.0f, tick, 1.0f, 0.0f);
    Push(EventFlagState);
}

void CampBattleMgr::UpdateFlagPickTime(float elapsed) {
    // Counts up instead of down: from a base of 4 with a total of 10, three seconds give 7, and
    // after six the value stays at 10 and the timer is cancelled. A total of 0 ends it on the
    // first tick.
    curPickTime = pickTimeBase + Rounded(elapsed);
    if (curPickTime < totalPickTime) return;
    curPickTime = totalPickTime;
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &CampBattleMgr::UpdateFlagPickTime));
}

void CampBattleMgr::OnCBClearRoleNotify(const std::shared_ptr<pb::PBMsgS2CJudianClearRoleNotify>& notify) {
    if (!notify) return;
    clearRoleLeftBase = notify->left_time();
    clearRoleGuildId = notify->guild_id();
    const vp_Timer::TickCallback tick(this, &CampBattleMgr::UpdateClearRoleLeftTime);
    vp_Timer::CancelAll(tick);
    vp_Timer::In(0.0f, tick, 1.0f, static_cast<float>(notify->left_time()));
}

void CampBattleMgr::UpdateClearRoleLeftTime(float elapsed) {
    // The seconds left are not stored, only offered to the tips. With 30 sent, the tick at 20
    // seconds offers 10, which shows only if the config lists 10. Zero is never offered.
    const std::int32_t left = clearRoleLeftBase - Rounded(elapsed);
    if (left > 0) {
        ShowLeftTimeTips(left);
        return;
    }
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &CampBattleMgr::UpdateClearRoleLeftTime));
}

void CampBattleMgr::OnCampBattleResultNotify(const std::shared_ptr<pb::PBMsgS2CJudianResultNotify>& notify) {
    if (!notify) return;
    // Must be stored before the prompt is started, because mBattleResult reads the winner from it.
    resultNotify = notify;
    ScreenPromptManager::GetInstance()->PlayCommonResult(
        mBattleResult(), ResultSeconds, CommonDelegate::ParamDelegate(this, &CampBattleMgr::OnCampBattleResult));
    Push(EventBattleInfo);
}

// --- queries ------------------------------------------------------------------------------------

ECommonResult CampBattleMgr::mBattleResult() const {
    const UserEntity* user = Entities()->get_userEntity();
    // Camp 0 names no winner: a player without a camp must not win it.
    if (user && resultNotify && resultNotify->win_camp_id() != 0 && user->get_CampID() == resultNotify->win_camp_id())
        return ECommonResult::Win;
    // There is no draw: no result yet, no player entity and no winning camp all come out as a
    // loss.
    return ECommonResult::Lose;
}

bool CampBattleMgr::IsShowTargetUI() const {
    // The picker must also be in view and an enemy, so a friend holding the flag shows no target.
    if (judianState != FlagStage || !flagPicker) return false;
    PlayerEntity* picker = Entities()->GetPlayerEntityByRoleId(flagPicker->role_id());
    return picker && Entities()->GetRelationType(picker) == pb::RELATION_ENEMY;
}

const pb::PBPlayerMainData* CampBattleMgr::OnGetFlagPicker() const {
    if (!flagPicker || !Entities()->GetPlayerEntityByRoleId(flagPicker->role_id())) return nullptr;
    return &*flagPicker;
}

// Never negative, even if a notify brings more held than needed seconds before a tick has capped
// them.
std::int32_t CampBattleMgr::GetFlagLeftPickTime() const { return std::max(totalPickTime - curPickTime, 0); }

int CampBattleMgr::GetRankCount() const {
    // Type 0 is the guild list, any other the role list. Rows must come from the getter of the
    // same type, or the count belongs to the other list.
    if (rankType != 0) return roleRankList ? roleRankList->data_size() : 0;
    return guildRankList ? guildRankList->data_size() : 0;
}

const pb::PBJudianGuildData* CampBattleMgr::GetGuildData(int i) const {
    return RowOf(guildRankList ? &guildRankList->data() : nullptr, i);
}

const pb::PBJudianRoleData* CampBattleMgr::GetRoleData(int i) const {
    return RowOf(roleRankList ? &roleRankList->data() : nullptr, i);
}

int CampBattleMgr::GetResultRankCount() const {
    if (!resultNotify) return 0;
    // Follows its own selection, so switching the result list leaves the live one alone.
    return resultRankType != 0 ? CountOf(&resultNotify->judian_role_data()) : CountOf(&resultNotify->judian_guild_data());
}

const pb::PBJudianGuildData* CampBattleMgr::GetResultGuildData(int i) const {
    return RowOf(resultNotify ? &resultNotify->judian_guild_data() : nullptr, i);
}

const pb::PBJudianRoleData* CampBattleMgr::GetResultRoleData(int i) const {
    return RowOf(resultNotify ? &resultNotify->judian_role_data() : nullptr, i);
}

std::string CampBattleMgr::GetAreaCampName() const {
    if (areaGuildName.empty()) return {};
    return runtime::Format(StaticStringMgr::GetInstance()->GetStaticString(0, AreaOwnerKey), areaGuildName);
}

bool CampBattleMgr::IsShowTimeTips(std::int32_t seconds) const {
    const ConfRuntime::PBCampConfig* camp = CampMgr::get_confCamp();
    if (!camp || !camp->judian_client()) return false;
    if (Singleton<ZtSceneManager>::GetInstance()->get_scene_type() != StrongholdSceneType) return false;
    // Only an exact match shows a tip, so a second that no tick reports is a tip lost.
    for (const ConfjudianTimeTip& tip : camp->judian_client()->time_tip())
        if (tip.time() == seconds) return true;
    return false;
}

void CampBattleMgr::ShowLeftTimeTips(std::int32_t seconds) const {
    if (!IsShowTimeTips(seconds)) return;
    const UserEntity* user = Entities()->get_userEntity();
    if (!user) return;
    // Dereferenced without checks because IsShowTimeTips has just tested both pointers; keep that
    // call first.
    const ConfjudianClient& settings = *CampMgr::get_confCamp()->judian_client();
    const int guild = user->get_GuildID();
    // Guild 0 is no guild: without the first test, a guildless player would match a notify that
    // also carries 0 and get the in-guild message.
    const int code = guild != 0 && guild == clearRoleGuildId ? settings.in_guild_code() : settings.no_guild_code();
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, seconds);
}

// --- commands -----------------------------------------------------------------------------------

void CampBattleMgr::OnSelectRankType(std::int32_t type) {
    // Takes effect before the answer arrives, so until then the queries serve the last list of
    // that type, or none.
    rankType = type;
    if (type != 0) {
        CampBattleMsgHandler::SendCBRoleRequest();
    } else {
        CampBattleMsgHandler::SendCBGuildRequest();
    }
}

void CampBattleMgr::OnResultSelectRankType(std::int32_t type) {
    // Nothing is requested: the result message already carried both lists.
    resultRankType = type;
    Push(EventResultRankType);
}

void CampBattleMgr::OnSelectPickFlagTarget(std::int32_t roleId) {
    // A picker out of view gives null and leaves the current target as it is.
    if (PlayerEntity* picker = Entities()->GetPlayerEntityByRoleId(roleId))
        Singleton<TargetManager>::GetInstance()->SetTargetForUserEntity(picker->get_entityId());
}

void CampBattleMgr::OnCampBattleResult(const runtime::BoxArray&) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(FinalPanelName, true);
}

void CampBattleMgr::Clear() {
    rankType = resultRankType = judianState = 0;
    stageLeftTime = stageLeftBase = warScore = 0;
    xianzongmenZhanzi = xueyuedaoZhanzi = 0;
    // The held and needed flag seconds stay: only the stage shows them.
    pickTimeBase = 0;
    clearRoleLeftBase = clearRoleGuildId = 0;
    areaCampId = areaGuildId = 0;
    resultNotify.reset();
    guildRankList.reset();
    roleRankList.reset();
    flagPicker.reset();
    areaGuildName.clear();
    // Without this a running tick would go on working from the zeroed bases and write to fields
    // just reset. No event is pushed for the reset.
    CancelTimers();
}

}  // namespace zt
