/*
 * Keeps the state of one matched fight, filled by server messages and read by the views. Match
 * notifies refresh the waiting list and restart its countdown; the player list then wipes the old
 * fight and closes the match panel. Score updates replace the fighters' records and bring their
 * auras into line, and the result opens the data panel after a configured wait. Timers and aura
 * effects outlast the call that starts them, so ClearData has to end both along with the data.
 */
#include "features/pvp/TangledFightManager.h"

#include "combat/effects/AttachedFxManager.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/activities/ActivityManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "platform/runtime/StringFormat.h"
#include "platform/timer/vp_Timer.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {

// The event carries no data, so callers must update the fields before raising it.
void Raise(int eventId) { MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(eventId, true, 0.0f); }
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }

}  // namespace

// Both timers call back into this object, so neither may outlive it.
TangledFightManager::~TangledFightManager() {
    StopMatchCountdown();
    vp_Timer::CancelAll(vp_Timer::Callback(this, &TangledFightManager::OnResultWaitEnd));
}

// --- messages ----------------------------------------------------------------------------------

void TangledFightManager::OnMatchPlayerChange(const google::protobuf::RepeatedPtrField<pb::PBMatchRoleInfo>& roles,
                                              int current, int max, int endMatchTime) {
    playerRoleList.assign(roles.begin(), roles.end());
    CurMatcherCount = current;
    maxMatcherCount = max;
    leafMatchTime = endMatchTime;
    // One countdown for every view: the match panel and the HUD indicator show it.
    StopMatchCountdown();
    // The time left is also the number of ticks, and zero or less starts no timer. Without the
    // stop above, a second notify would leave two timers running and the time would drop by two
    // each second.
    if (leafMatchTime > 0)
        vp_Timer::In(0.0f, vp_Timer::TickCallback(this, &TangledFightManager::OnMatchTick),
                     vp_Timer::Callback(this, &TangledFightManager::OnMatchTimeEnd), leafMatchTime, 1.0f);
    Raise(MatchPlayerEvent);
}

void TangledFightManager::OnMatchTick(float) { --leafMatchTime; }
void TangledFightManager::OnMatchTimeEnd() {}

// Timers are found by object and method, so this callback must name the same pair that was given
// to vp_Timer::In.
void TangledFightManager::StopMatchCountdown() {
    vp_Timer::CancelAll(vp_Timer::TickCallback(this, &TangledFightManager::OnMatchTick));
}

void TangledFightManager::OnPlayerDataNotify(const google::protobuf::RepeatedPtrField<pb::PBPlayerMainData>& players) {
    // Has to come before the assignment, since it empties playerInfoList too. It also ends the
    // match countdown and a result wait left from the last fight.
    ClearData();
    playerInfoList.assign(players.begin(), players.end());
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(MatchPanelName, false);
}

// Each notify replaces both lists whole, so pointers from GetBattleRoleData don't survive it. The
// auras come last because they are worked out from the new records.
void TangledFightManager::OnFightDataUpdate(const std::shared_ptr<pb::PBMsgS2CDaluandouScoreNotify>& score) {
    if (!score) return;
    fightDataList.assign(score->role_data().begin(), score->role_data().end());
    resourcesData.assign(score->resource().begin(), score->resource().end());
    daMoWang = score->damowang();
    OnUpdatePlayerResState();
}

void TangledFightManager::OnStageDataUpdate(const std::shared_ptr<pb::PBMsgS2CDaluandouRoleStatus>& status) {
    if (!status) return;
    updateData.stageEndTime = status->stage_end_time();
    updateData.curStage = status->stage();
    updateData.curRevive = status->cur_revive();
    updateData.maxRevive = status->max_revive();
    updateData.sceneGift = status->scene_gift();
    updateData.sceneGift2 = status->scene_gift2();
    // try_emplace keeps the first status received for each stage; a later one for the same stage
    // changes updateData only.
    stageRecords.try_emplace(status->stage(), *status);
    Raise(StageEvent);
}

// Overwrites the two gift slots and leaves the stage and the revives as they were.
void TangledFightManager::OnSceneGiftUpdate(const pb::PBMsgS2CDaluandouGainGiftResponse& record) {
    updateData.sceneGift = record.scene_gift();
    updateData.sceneGift2 = record.scene_gift2();
}

void TangledFightManager::OnFightCastSkillRespons(const pb::PBMsgS2CCastDaluandouSkillResponse& record) {
    updateData.sceneGift = record.scene_gift();
    updateData.sceneGift2 = record.scene_gift2();
}

void TangledFightManager::OnClearBonusNotify(const std::shared_ptr<pb::PBMsgS2CDaluandouResultNotify>& result) {
    if (!result) return;
    // Stored before the wait starts, because SendTangledFightGainGiftRequest stops asking for
    // gifts as soon as a result is present.
    finalData = result;
    const vp_Timer::Callback opened(this, &TangledFightManager::OnResultWaitEnd);
    // A repeated result restarts the wait instead of opening the panel twice.
    vp_Timer::CancelAll(opened);
    vp_Timer::In(static_cast<float>(waitTime()), opened);
}

void TangledFightManager::OnResultWaitEnd() {
    // Gone back to login while it waited (the managers' Clear comes once the
    // login level has loaded): the fight's screen is not shown.
    if (!Entities()->get_userEntity()) return;
    // Set before the panel is shown, so the panel can read it while opening.
    showFinal = true;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(DataPanelName, true);
}

// Runs on reconnect, on Clear and before a new player list is stored.
void TangledFightManager::ClearData() {
    maxMatcherCount = leafMatchTime = CurMatcherCount = 0;
    StopMatchCountdown();
    // The result screen of a fight the player has left would open over
    // wherever he went.
    vp_Timer::CancelAll(vp_Timer::Callback(this, &TangledFightManager::OnResultWaitEnd));
    playerRoleList.clear();
    playerInfoList.clear();
    fightDataList.clear();
    resourcesData.clear();
    // Dropping the result also lets gift requests go out again.
    finalData.reset();
    // The stage end time is carried over the reset: an end time of 500 with two revives used
    // becomes 500 with none.
    const std::int32_t endTime = updateData.stageEndTime;
    updateData = UpdateData();
    updateData.stageEndTime = endTime;
    stageRecords.clear();
    ClearEffect();
}

void TangledFightManager::SendTangledFightGainGiftRequest(std::int32_t giftEntityId) {
    const UserEntity* user = Entities()->get_userEntity();
    if ((user && user->IsDead()) || finalData) return;
    ActivityMsgHandler::SendTangledFightGainGiftRequest(giftEntityId);
}

// --- queries -----------------------------------------------------------------------------------

bool TangledFightManager::matchState() const {
    return Singleton<ActivityManager>::GetInstance()->get_matchType() == MatchType;
}

const ConfTangledFightConfig* TangledFightManager::tangledFightConfig() {
    // A missing table isn't remembered, so the next call looks again; callers must handle null.
    if (!config_)
        config_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfTangledFightConfig>(ConfigName,
                                                                                                  "TangledFightManager");
    return config_;
}

std::int32_t TangledFightManager::ruleId() {
    const ConfTangledFightConfig* conf = tangledFightConfig();
    return conf ? conf->rule_id() : 0;
}

// Without a configuration the wait is 0.
std::int32_t TangledFightManager::waitTime() {
    const ConfTangledFightConfig* conf = tangledFightConfig();
    return conf ? conf->wait_time() : 0;
}

// Returns the first row with this id, still owned by the configuration, or null.
const ConfTangledFightSkill* TangledFightManager::GetTangledFightSkill(std::int32_t giftId) {
    const ConfTangledFightConfig* conf = tangledFightConfig();
    if (!conf) return nullptr;
    for (const ConfTangledFightSkill& row : conf->skill_list())
        if (row.skill_id() == giftId) return &row;
    return nullptr;
}

std::string TangledFightManager::GetGiftName(std::int32_t giftId) {
    const ConfTangledFightSkill* row = GetTangledFightSkill(giftId);
    return row ? row->name() : std::string();
}

// Each threshold belongs to the level it opens, and the tests rely on thresholds in ascending
// order. With 10, 20, 30 and 40, a count of 9 gives 0, 10 gives the first effect, 20 the second
// and 45 the fourth.
std::int32_t TangledFightManager::GetResStateAni(std::int32_t resCount) {
    const ConfTangledFightConfig* conf = tangledFightConfig();
    if (!conf) return 0;
    if (resCount < conf->res_level_1()) return 0;
    if (resCount < conf->res_level_2()) return conf->res_level_resid_1();
    if (resCount < conf->res_level_3()) return conf->res_level_resid_2();
    if (resCount < conf->res_level_4()) return conf->res_level_resid_3();
    return conf->res_level_resid_4();
}

// The pointer leads into playerInfoList and is valid only until that list is replaced or cleared.
const pb::PBPlayerMainData* TangledFightManager::GetPlayerMainData(std::int32_t roleId) const {
    for (const pb::PBPlayerMainData& player : playerInfoList)
        if (player.role_id() == roleId) return &player;
    return nullptr;
}

const pb::PBMsgDaluandouRoleData* TangledFightManager::GetBattleRoleData(std::int32_t roleId) const {
    for (const pb::PBMsgDaluandouRoleData& record : fightDataList)
        if (record.role_id() == roleId) return &record;
    return nullptr;
}

const pb::PBMsgDaluandouRoleData* TangledFightManager::selfRoleData() const {
    const UserEntity* user = Entities()->get_userEntity();
    // The default instance is shared and read-only, and isn't the caller's to free.
    if (!user) return &pb::PBMsgDaluandouRoleData::default_instance();
    return GetBattleRoleData(user->get_role_id());
}

// The rank is the place in fightDataList counted from 1, so it rests on the order the server sent.
// Index 0 gives 1, and an unlisted role gives 0.
std::int32_t TangledFightManager::GetRoleRank(std::int32_t roleId) const {
    for (std::size_t i = 0; i < fightDataList.size(); ++i)
        if (fightDataList[i].role_id() == roleId) return static_cast<std::int32_t>(i) + 1;
    return 0;
}

// Read from the record, unlike GetRoleRank, which goes by list position.
std::int32_t TangledFightManager::GetRoleTramRank(std::int32_t roleId) const {
    const pb::PBMsgDaluandouRoleData* record = GetBattleRoleData(roleId);
    return record ? record->team_rank() : 0;
}

// Tells whether the record at this index is the first of its team in the list. The first other
// member found decides, since any further ones stand behind it: for index 2, a teammate at 4 gives
// true and one at 1 gives false. A fighter with no teammate counts as first.
bool TangledFightManager::IsTeamFirstOne(const pb::PBMsgDaluandouRoleData& record, int index) const {
    for (std::size_t i = 0; i < fightDataList.size(); ++i) {
        const pb::PBMsgDaluandouRoleData& other = fightDataList[i];
        if (other.team_rank() == record.team_rank() && other.role_id() != record.role_id())
            return static_cast<int>(i) > index;
    }
    return true;
}

std::int32_t TangledFightManager::leafPlayerNum() const {
    std::int32_t active = 0;
    for (const pb::PBMsgDaluandouRoleData& record : fightDataList) active += record.is_active() ? 1 : 0;
    return active;
}

std::int32_t TangledFightManager::leafResourceValue() const {
    std::int32_t sum = 0;
    for (const pb::PBMsgDaluandouResource& entry : resourcesData) sum += entry.count();
    return sum;
}

std::string TangledFightManager::reviveDesc() const {
    StaticStringMgr* texts = StaticStringMgr::GetInstance();
    // The pair is formatted first and then put into the text as one argument, so 1 of 3 revives
    // arrives as "1/3". Once the count reaches the maximum, the other text is used.
    if (updateData.curRevive < updateData.maxRevive)
        return runtime::Format(texts->GetStaticString(TextGroup, ReviveKey),
                               runtime::Format(TwoNumberFormat, updateData.curRevive, updateData.maxRevive));
    return texts->GetStaticString(TextGroup, NoReviveKey);
}

// --- auras -------------------------------------------------------------------------------------

void TangledFightManager::OnUpdatePlayerResState() {
    AttachedFxManager* effects = Singleton<AttachedFxManager>::GetInstance();
    for (const pb::PBMsgDaluandouRoleData& record : fightDataList) {
        // A fighter gets a state only once his entity is found; until then he is passed over and
        // tried again at the next score update. The entity id is taken at that moment and kept.
        auto found = resStates.find(record.role_id());
        if (found == resStates.end()) {
            const PlayerEntity* player = Entities()->GetPlayerEntityByRoleId(record.role_id());
            if (!player) continue;
            found = resStates.emplace(record.role_id(), ResState{.ownerEntityId = player->get_entityId()}).first;
        }
        ResState& state = found->second;
        state.resCount = record.res_count();
        const std::int32_t effectId = GetResStateAni(state.resCount);
        // The effect is replaced only when its id changes, so a count that rises within one level
        // leaves the running aura alone. The old effect is removed before its runtime id is
        // overwritten, as that id is the only handle to it kept here.
        if (effectId != state.auraEffectId) {
            if (state.fxRuntimeId != 0) effects->DestoryAttachedFx(state.fxRuntimeId);
            state.fxRuntimeId = effects->AddFxByEffectID4Entity(effectId, state.ownerEntityId, false, 0.0f);
        }
        state.auraEffectId = effectId;
    }
}

void TangledFightManager::ClearEffect() {
    if (resStates.empty()) return;
    AttachedFxManager* effects = Singleton<AttachedFxManager>::GetInstance();
    for (const auto& entry : resStates)
        if (entry.second.fxRuntimeId != 0) effects->DestoryAttachedFx(entry.second.fxRuntimeId);
    // Forgetting the states drops the spent runtime ids, and the next score update builds the
    // auras afresh with current entity ids.
    resStates.clear();
}

}  // namespace zt
