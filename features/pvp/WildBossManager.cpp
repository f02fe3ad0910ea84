/*
 * Keeps the client's knowledge of wild bosses and turns changes in it into events for the
 * interface. Three flows run side by side: the data answer is sorted and then queried by boss or
 * by line, state records feed the reminders that mark the activity, and entity events choose the
 * boss whose distance DoUpdate watches. They share the configuration loaded in Init, which also
 * decides what counts as a wild boss. Until it is loaded, lookups find nothing and the range test
 * stays negative.
 */
#include "features/pvp/WildBossManager.h"

#include <algorithm>
#include <cmath>

#include "config/ConfCharacterSheet.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/ColorUtils.h"
#include "core/MathfUtils.h"
#include "core/TimeManager.h"
#include "features/activities/ActivityManager.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

std::string Text(int group, const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(group, key); }

// Indexed by the day of the week with Sunday as 0, so the order must not change. The names are
// also the keys of the weekday texts.
constexpr const char* WeekdayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
}  // namespace

// AddWildBoss stores the record before calling this, so the loop below already sees the new state.
// A record in the alive state lifts the cancel even if that line was alive before.
void WildBossState::UpdatePushState(int state) {
    // A boss that comes alive again reminds again.
    if (state == AliveState) canclePush = false;
    hasAliveLine = false;
    for (const auto& [line, record] : lineStateDict)
        if (record.state() == AliveState) hasAliveLine = true;
}

void WildBossManager::Init() {
    wilBossConfig = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfWildBossConfig>(ConfigName,
                                                                                              "WildBossManager");
    ClientEventManager* events = Events();
    events->RegisterEvent(EntityManager::EventEntityAdded, ZT_DELEGATE(this, &WildBossManager::OnShowDamageRankEvent));
    events->RegisterEvent(EntityManager::EventEntityRemoved,
                          ZT_DELEGATE(this, &WildBossManager::OnHideDamageRankEvent));
    events->RegisterEvent(EntityManager::EventAllRemoved, ZT_DELEGATE(this, &WildBossManager::OnHide2DamageRankEvent));
    events->RegisterEvent(LinkEvent, ZT_DELEGATE(this, &WildBossManager::OnWildBossLinkEvend));
    // PushWildBossState does nothing while the activity is closed, so the check runs again on
    // level changes to set a mark that was held back.
    events->RegisterEvent(LevelChangeEvent, ZT_DELEGATE(this, &WildBossManager::OnEntityLevelChange));
    SetInited(true);
}

void WildBossManager::DoUpdate(float deltaTime) {
    SingleManager::DoUpdate(deltaTime);
    // Id 0 means that no wild boss is in view, and there is nothing to measure.
    if (bossEntityId == 0) return;
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return;
    const engine::Vector3& at = user->get_position();
    // Measured on the ground plane from x and z, so a difference in height does not count. The
    // distance is an approximation, and so is the edge of the range.
    const float d = MathfUtils::fastApproxDistance(engine::Vector2(bossPos.x, bossPos.z), engine::Vector2(at.x, at.z));
    const bool inside = d < distance();
    // The event goes out on crossing the edge, not on each update. With a range of 20, moving from
    // 25 to 19 pushes true once, and staying inside pushes nothing more.
    if (inside == showDamageRank) return;
    showDamageRank = inside;
    Events()->PushEvent(DamageRankEvent, true, 0.0f, inside);
}

// The configuration stays loaded, and the zero id stops the range test in DoUpdate.
void WildBossManager::Clear() {
    bossEntityId = 0;
    bossDataList.reset();
    damageNotify_.reset();
    bossStateDict.clear();
}

// --- configuration -----------------------------------------------------------------

const ConfWildBossItem* WildBossManager::GetWildBossByTplId(int bossId) const {
    if (!wilBossConfig) return nullptr;
    // The first entry with the id wins. The result points into the configuration and is not owned
    // by the caller.
    for (const ConfWildBossItem& item : wilBossConfig->wild_boss())
        if (item.boss_id() == bossId) return &item;
    return nullptr;
}

std::string WildBossManager::GetBossFlushTime(int bossId) const {
    const ConfWildBossItem* item = GetWildBossByTplId(bossId);
    return item ? item->flush_time() : std::string();
}

std::string WildBossManager::GetBossIcon(int bossId) const {
    const ConfWildBossItem* item = GetWildBossByTplId(bossId);
    return item ? item->boss_icon() : std::string();
}

engine::Color32 WildBossManager::GetBossStyle(int bossId) const {
    const ConfWildBossItem* item = GetWildBossByTplId(bossId);
    // A boss without configuration gets opaque white.
    return item ? ColorUtils::ParseColor(std::string_view(item->style())) : engine::Color32(255, 255, 255, 255);
}

const ConfCharacterSheet* WildBossManager::GetBossInfo(int bossId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCharacterSheet>(bossId, "ConfCharacterSheet", true);
}

// --- boss data ---------------------------------------------------------------------

void WildBossManager::OnInitWildBossData(const google::protobuf::RepeatedPtrField<pb::PBWildBossData>& list) {
    // Replaces the former answer as a whole, so pointers from GetWildBossById must not be kept
    // across this call.
    bossDataList.emplace(list.begin(), list.end());
    // Unconfigured bosses last; then by state and the configured weight.
    std::sort(bossDataList->begin(), bossDataList->end(),
              [this](const pb::PBWildBossData& a, const pb::PBWildBossData& b) {
                  const ConfWildBossItem* ia = GetWildBossByTplId(a.boss_id());
                  const ConfWildBossItem* ib = GetWildBossByTplId(b.boss_id());
                  // True just when the first is configured and the second is not. Two unconfigured
                  // bosses compare as equal, which keeps the ordering valid for std::sort.
                  if (!ia || !ib) return ia && !ib;
                  // State outranks weight: state 1 with weight 9 comes before state 2 with weight
                  // 1.
                  if (a.state() != b.state()) return a.state() < b.state();
                  return ia->weight() < ib->weight();
              });
    Events()->PushEvent(BossDataEvent, true, 0.0f);
}

// A boss has one record per line, so its id can occur several times. The linear search drops
// repeats while keeping the sorted order, which a set would lose.
std::vector<int> WildBossManager::GetWildBossIds() const {
    std::vector<int> ids;
    if (!bossDataList) return ids;
    for (const pb::PBWildBossData& data : *bossDataList)
        if (std::find(ids.begin(), ids.end(), data.boss_id()) == ids.end()) ids.push_back(data.boss_id());
    return ids;
}

// Returns the boss's first record in the sorted list, which is one with its lowest state. The
// pointer is valid until the data is replaced or cleared.
const pb::PBWildBossData* WildBossManager::GetWildBossById(int bossId) const {
    if (!bossDataList) return nullptr;
    for (const pb::PBWildBossData& data : *bossDataList)
        if (data.boss_id() == bossId) return &data;
    return nullptr;
}

// No value means that no data has arrived, while an empty vector means that the data lacks this
// boss. The lines are copies, so sorting them leaves bossDataList in its order.
std::optional<std::vector<pb::PBWildBossData>> WildBossManager::GetWildBossLines(int bossId) const {
    if (!bossDataList) return std::nullopt;
    std::vector<pb::PBWildBossData> lines;
    for (const pb::PBWildBossData& data : *bossDataList)
        if (data.boss_id() == bossId) lines.push_back(data);
    std::sort(lines.begin(), lines.end(), [](const pb::PBWildBossData& a, const pb::PBWildBossData& b) {
        // The line id breaks ties, so lines with equal state and health keep a fixed order between
        // calls.
        if (a.state() != b.state()) return a.state() < b.state();
        if (a.cur_hp() != b.cur_hp()) return a.cur_hp() < b.cur_hp();
        return a.line_id() < b.line_id();
    });
    return lines;
}

bool WildBossManager::GetBossLineData(int bossId, std::int32_t& alive, std::int32_t& total) const {
    // Zeroed first, so the caller gets defined counts even when the result is false. Lines in
    // states 2, 1 and 2 give alive 2 and total 3.
    alive = total = 0;
    const auto lines = GetWildBossLines(bossId);
    if (!lines || lines->empty()) return false;
    total = static_cast<std::int32_t>(lines->size());
    for (const pb::PBWildBossData& line : *lines)
        if (line.state() == WildBossState::AliveState) ++alive;
    return true;
}

std::int32_t WildBossManager::GetBossLineCount(int bossId) const {
    const auto lines = GetWildBossLines(bossId);
    return lines ? static_cast<std::int32_t>(lines->size()) : 0;
}

bool WildBossManager::HasBossAlive(int bossId) const {
    std::int32_t alive = 0, total = 0;
    return GetBossLineData(bossId, alive, total) && alive > 0;
}

std::string WildBossManager::GetBossState(const pb::PBWildBossData& data) const {
    std::int32_t alive = 0, total = 0;
    // Looks at all lines of the boss, not just the one passed in: a living line elsewhere hides
    // this line's countdown.
    if (GetBossLineData(data.boss_id(), alive, total) && alive > 0)
        return runtime::Format(Text(TextGroup, AliveLinesKey), alive, total);
    const runtime::DateTime t = TimeManager::GetTime(data.next_appear_time());
    const runtime::TimeSpan r = t - TimeManager::get_CurrenTime();
    const std::string at = runtime::Format(AppearTimeFormat, t.Hour(), t.Minute());
    // A day or more ahead, the time alone would be ambiguous, so the weekday is added.
    if (r.Days() >= 1) {
        const std::string weekday = Text(WeekdayGroup, WeekdayNames[static_cast<int>(t.DayOfWeek())]);
        return runtime::Format(Text(TextGroup, DueAtKey), weekday, at);
    }
    const char* key = DueShortlyKey;
    // Hours and Minutes are the parts of the span, not totals, so both must be tested. With 4
    // minutes left the text is DueSoonKey, with 12 DueShortlyKey, and with 65, which is 1 hour and
    // 5 minutes, DueAtKey.
    if (r.Hours() == 0 && r.Minutes() <= 5) {
        key = DueSoonKey;
    } else if (r.Hours() != 0 || r.Minutes() > 15) {
        key = DueAtKey;
    }
    // The weekday is left blank but still passed, so the time stays the second argument, as in the
    // branch above.
    return runtime::Format(Text(TextGroup, key), std::string(), at);
}

// --- damage ranking ----------------------------------------------------------------

void WildBossManager::OnUpdateWildBossDamage(const pb::PBMsgS2CWildBossDamageNotify& record) {
    damageNotify_ = record;
    Events()->PushEvent(DamageEvent, true, 0.0f);
}

// Sorts the stored message in place, which is why this is not const. The result belongs to
// damageNotify_ and ends with ClearDamageData or Clear.
const google::protobuf::RepeatedPtrField<pb::PBWildBossDamage>* WildBossManager::damageList() {
    if (!damageNotify_ || damageNotify_->damage_list().empty()) return nullptr;
    auto* list = damageNotify_->mutable_damage_list();
    std::sort(list->begin(), list->end(),
              [](const pb::PBWildBossDamage& a, const pb::PBWildBossDamage& b) { return a.rank() < b.rank(); });
    return list;
}

const pb::PBWildBossDamage* WildBossManager::myBossDamageData() const {
    // The presence test matters because protobuf's getter returns a default message, not null, for
    // an unset field.
    return damageNotify_ && damageNotify_->has_my_damage() ? &damageNotify_->my_damage() : nullptr;
}

std::string WildBossManager::title() const {
    if (!damageNotify_) return {};
    const ConfWildBossItem* item = GetWildBossByTplId(damageNotify_->boss_id());
    return item ? runtime::Format(Text(TextGroup, DamageTitleKey), item->boss_desc()) : std::string();
}

std::string WildBossManager::GetDamageTitle(const std::string& guildName, const std::string& roleName,
                                            const std::string& teamName) {
    // The first name that is not empty wins, in the order guild, role, team. The team text has its
    // own template, while the other two join a label and the name.
    if (!guildName.empty()) return runtime::Format(HolderFormat, Text(TextGroup, GuildLabelKey), guildName);
    if (!roleName.empty()) return runtime::Format(HolderFormat, Text(TextGroup, RoleLabelKey), roleName);
    if (!teamName.empty()) return runtime::Format(Text(TextGroup, TeamNameKey), teamName);
    return {};
}

// --- reminders ---------------------------------------------------------------------

void WildBossManager::OnWildBossChange(const google::protobuf::RepeatedPtrField<pb::PBWildBossState>& states) {
    // The records are applied before the single check, so a batch of changes pushes at most one
    // red point event.
    for (const pb::PBWildBossState& record : states) UpdateWildBossState(record);
    CheckBossPushState();
}

void WildBossManager::CheckBossPushState() {
    bool any = false;
    for (const auto& [boss, state] : bossStateDict)
        if (state.isPushState()) any = true;
    PushWildBossState(any);
}

void WildBossManager::PushWildBossState(bool any) {
    ActivityInfo* activity = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(WildBossActivityId);
    // While the activity is missing or closed, neither the flag nor the event is touched.
    if (!activity || !activity->get_openState()) return;
    activity->hasNewData = any;
    Events()->PushEvent(ActivityManager::RedPointEvent, true, 0.0f);
}

bool WildBossManager::GetBossPushState(int bossId) const {
    const auto found = bossStateDict.find(bossId);
    return found != bossStateDict.end() && found->second.isPushState();
}

void WildBossManager::SetCancelBossPushState(int bossId, bool cancel) {
    // Searched with find, so an unknown boss gets no entry. The cancel lasts until a record of
    // this boss arrives in the alive state.
    if (auto found = bossStateDict.find(bossId); found != bossStateDict.end()) found->second.canclePush = cancel;
    CheckBossPushState();
}

// --- range of the damage entry -----------------------------------------------------

void WildBossManager::OnShowDamageRankEvent(const ClientEvent& e) {
    const int entityId = e.GetParameter<int>(0);
    const EntityBase* entity = Singleton<EntityManager>::GetInstance()->GetEntity(entityId);
    // The configuration knows bosses by sheet id, while the entity id names this one instance and
    // is what the removal event is compared with.
    if (!entity || !IsWildBoss(entity->GetSheetId())) return;
    bossEntityId = entityId;
    // Read once when the boss appears; DoUpdate measures against this point.
    bossPos = entity->get_position();
}

void WildBossManager::OnHideDamageRankEvent(const ClientEvent& e) {
    // Other entities leave view too, and their removal must not end the watch on the boss.
    if (e.GetParameter<int>(0) == bossEntityId) ResetDamageRank();
}

void WildBossManager::OnHide2DamageRankEvent(const ClientEvent&) { ResetDamageRank(); }

void WildBossManager::ResetDamageRank() {
    bossEntityId = 0;
    bossPos = engine::Vector3();
    showDamageRank = false;
    // Also when the entry was already hidden.
    Events()->PushEvent(DamageRankEvent, true, 0.0f, false);
}

void WildBossManager::OnWildBossLinkEvend(const ClientEvent& e) {
    const auto values = e.GetParameter<std::vector<std::string>>(0);
    // The link carries the boss id first and the scene id second; with fewer values it is ignored.
    if (values.size() < 2) return;
    std::int32_t bossId = 0, sceneId = 0;
    if (!runtime::Int32::TryParse(values[0], bossId)) bossId = 0;
    if (!runtime::Int32::TryParse(values[1], sceneId)) sceneId = 0;
    const ConfWildBossItem* item = GetWildBossByTplId(bossId);
    if (!item) return;
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return;
    // The target point comes from the configuration, and the link supplies just the scene.
    if (const auto& ai = user->get_AIController()) ai->DoMove(sceneId, 0, 1, item->position());
}

}  // namespace zt
