/*
 * Holds the client's view of a battlefield: the matching countdown, both fighter lists, the sorted
 * scores and the final result. Server messages come in through the On methods, which store the
 * data before showing or hiding a panel or pushing an event, so whoever reacts reads the new
 * state. The getters derive camp, rank and result on demand from those records and the own role
 * id. Absent data shows up as null, 0 or an empty value, so callers can ask at any time, even
 * before a battle.
 */
#include "features/pvp/BattlefiledManager.h"

#include <algorithm>

#include "core/ClientEventManager.h"
#include "features/activities/ActivityManager.h"
#include "features/activities/ActivityMsgHandler.h"
#include "features/pvp/ScreenPromptManager.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

// Returns a pointer into the list itself, so it is good for as long as the message that holds the
// list. A null list counts as empty.
const pb::PBPlayerMainData* FindRole(const google::protobuf::RepeatedPtrField<pb::PBPlayerMainData>* list,
                                     std::int32_t roleId) {
    if (!list) return nullptr;
    for (const pb::PBPlayerMainData& role : *list)
        if (role.role_id() == roleId) return &role;
    return nullptr;
}
}  // namespace

std::string BattlefiledManager::redCampName() {
    return StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Social, RedCampKey);
}

std::string BattlefiledManager::blueCampName() {
    return StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Social, BlueCampKey);
}

// The timer calls back into this object, so it must not outlive it.
BattlefiledManager::~BattlefiledManager() { StopMatchCountdown(); }

// Dropping the two records puts their getters back to the state before a battle: no score list,
// rank 0 and ResultNone.
void BattlefiledManager::Reset() {
    StopMatchCountdown();
    leafMatchTime = 0;
    maxKillNum = 0;
    assists = 0;
    CurMatcherCount = 0;
    maxMatcherCount = 0;
    roleBattleData.reset();
    finalNotify.reset();
}

void BattlefiledManager::SendMatchRequest() { ActivityMsgHandler::SendBattlefieldMatchRequest(); }
void BattlefiledManager::SendMatchCancelRequest() { ActivityMsgHandler::SendBattlefieldMatchCancelRequest(); }

void BattlefiledManager::OnMatchPlayerChange(int current, int max, int endTime) {
    CurMatcherCount = current;
    maxMatcherCount = max;
    leafMatchTime = endTime;
    // A new notice replaces the running countdown; left alone, the old timer would go on taking
    // seconds off the new time.
    StopMatchCountdown();
    // Started before the views hear of it, so a view ticking in the same
    // frame shows the second already counted.
    if (endTime > 0)
        vp_Timer::In(0.0f, vp_Timer::TickCallback(this, &BattlefiledManager::OnMatchTick),
                     vp_Timer::Callback(this, &BattlefiledManager::OnMatchEnd), endTime, 1.0f, &matchTimer);
    // Pushed even when endTime is 0 or less and no timer runs, because the player counts may have
    // changed.
    Events()->PushEvent(MatchPlayerEvent, true, 0.0f);
}

void BattlefiledManager::OnMatchTick(float) {
    // The timer runs endTime times, one second apart, so 3 goes to 2, 1 and 0. The check keeps the
    // time from falling below zero.
    if (leafMatchTime > 0) --leafMatchTime;
}

// The shared record is kept, not copied. Pointers from the role lists and GetPlayerMainData lead
// into it, so do not hold them past the next notice.
void BattlefiledManager::OnRoleInfoNotify(const std::shared_ptr<pb::PBMsgS2CBattleFighterNotify>& record) {
    if (!record) return;
    fighters = record;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(MatchPanelName, false);
}

void BattlefiledManager::OnMaxKillChange(int multiKill) {
    // Taken as sent, so a lower number replaces a higher one.
    maxKillNum = multiKill;
    ScreenPromptManager::GetInstance()->PlayKill(multiKill);
}

void BattlefiledManager::OnAssistsChange() {
    // The notice carries no number, so assists are counted here, one for each call.
    ++assists;
    ScreenPromptManager::GetInstance()->PlayAssists();
}

void BattlefiledManager::OnBattleDataChange(int red, int blue,
                                            const google::protobuf::RepeatedPtrField<pb::PBBattleFiledRoleData>& roles) {
    redScoreTotal = red;
    blueScoreTotal = blue;
    // The whole list is replaced, which invalidates pointers handed out earlier by
    // get_roleBattleData and GetBattleRoleData.
    roleBattleData.emplace(roles.begin(), roles.end());
    // Scores are compared, not subtracted: a difference of extreme scores
    // overflows. Equal scores keep the server's order.
    std::stable_sort(roleBattleData->begin(), roleBattleData->end(),
                     [](const pb::PBBattleFiledRoleData& a, const pb::PBBattleFiledRoleData& b) {
                         // Highest first, and GetRoleRank depends on it: scores 10, 30, 30 become
                         // 30, 30, 10, with the two 30s as they came.
                         return a.score() > b.score();
                     });
    // Sent after sorting, so listeners find the new order and ranks.
    Events()->PushEvent(BattleDataEvent, true, 0.0f);
}

void BattlefiledManager::OnBattleFinalNotify(const std::shared_ptr<pb::PBMsgS2CBattlefieldClearBonus>& record) {
    if (!record) return;
    // Stored before the panel is shown, so the panel can read the result and the awards as it
    // opens.
    finalNotify = record;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(FinalPanelName, true);
}

bool BattlefiledManager::get_matchState() const {
    return Singleton<ActivityManager>::GetInstance()->get_matchType() == 1;
}

const google::protobuf::RepeatedPtrField<pb::PBPlayerMainData>* BattlefiledManager::redRoleList() const {
    return fighters ? &fighters->role_data_red() : nullptr;
}

const google::protobuf::RepeatedPtrField<pb::PBPlayerMainData>* BattlefiledManager::blueRoleList() const {
    return fighters ? &fighters->role_data_blue() : nullptr;
}

// Searches red, then blue. On failure camp is 0 and data is null, so nothing the caller passed in
// survives.
bool BattlefiledManager::GetPlayerMainData(std::int32_t roleId, int& camp, const pb::PBPlayerMainData*& data) const {
    camp = 0;
    data = FindRole(redRoleList(), roleId);
    if (data) {
        camp = RedCamp;
        return true;
    }
    data = FindRole(blueRoleList(), roleId);
    if (data) camp = BlueCamp;
    return data != nullptr;
}

// Returns 0 for a role on neither list, including the time before any fighter notice.
int BattlefiledManager::GetRoleCampByRoleId(std::int32_t roleId) const {
    int camp = 0;
    const pb::PBPlayerMainData* data = nullptr;
    GetPlayerMainData(roleId, camp, data);
    return camp;
}

// The flag is needed because the id alone cannot tell a missing user entity from a role id of 0.
std::int32_t BattlefiledManager::OwnRoleId(bool& found) {
    const UserEntity* own = Singleton<EntityManager>::GetInstance()->get_userEntity();
    found = own != nullptr;
    return own ? own->get_role_id() : 0;
}

int BattlefiledManager::get_myCamp() const {
    bool found = false;
    const std::int32_t roleId = OwnRoleId(found);
    return found ? GetRoleCampByRoleId(roleId) : 0;
}

// Null means no scores have arrived since the last reset; an update without roles gives an empty
// list instead.
const std::vector<pb::PBBattleFiledRoleData>* BattlefiledManager::get_roleBattleData() const {
    return roleBattleData ? &*roleBattleData : nullptr;
}

const pb::PBBattleFiledRoleData* BattlefiledManager::GetBattleRoleData(std::int32_t roleId) const {
    if (!roleBattleData) return nullptr;
    for (const pb::PBBattleFiledRoleData& record : *roleBattleData)
        if (record.role_id() == roleId) return &record;
    return nullptr;
}

// Three outcomes: a default record while there is no user entity, nullopt when the own role has no
// score entry, and otherwise a copy that stays valid through later updates.
std::optional<pb::PBBattleFiledRoleData> BattlefiledManager::get_selfRoleData() const {
    bool found = false;
    const std::int32_t roleId = OwnRoleId(found);
    if (!found) return pb::PBBattleFiledRoleData();
    const pb::PBBattleFiledRoleData* record = GetBattleRoleData(roleId);
    if (!record) return std::nullopt;
    return *record;
}

// Ranks start at 1 and follow the position in the sorted list, so two roles with equal scores
// still get different ranks, such as 1 and 2. A role that is not listed gets 0.
int BattlefiledManager::GetRoleRank(std::int32_t roleId) const {
    if (!roleBattleData) return 0;
    for (std::size_t i = 0; i < roleBattleData->size(); ++i)
        if ((*roleBattleData)[i].role_id() == roleId) return static_cast<int>(i) + 1;
    return 0;
}

int BattlefiledManager::get_battleResult() const {
    bool found = false;
    const std::int32_t roleId = OwnRoleId(found);
    // A winning camp of 0 means neither side won, so it gives no result. The check also keeps 0
    // out of the comparison below, where a role on neither list, whose camp is 0 too, would
    // otherwise count as a winner.
    if (!found || !finalNotify || finalNotify->win_camp() == 0) return ResultNone;
    return GetRoleCampByRoleId(roleId) == finalNotify->win_camp() ? ResultWin : ResultLose;
}

// Returns copies, so the awards stay usable after a reset drops the record. The list is empty
// before the final notice or when that notice carries no props.
std::vector<pb::PBPropsInfo> BattlefiledManager::get_finalAward() const {
    if (!finalNotify || !finalNotify->has_props_list()) return {};
    const auto& items = finalNotify->props_list().props_list();
    return {items.begin(), items.end()};
}

}  // namespace zt
