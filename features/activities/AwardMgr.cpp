/*
 * Keeps the state behind the welfare window and announces its changes as events. Server answers
 * arrive through AwardMsgHandler: the seven-day list is copied in whole and patched after a
 * successful claim, while fund news replaces the bought flag and the claimed ids. Fund news and
 * level changes both lead to a recomputed newReward_, and a change of that flag is announced to
 * the window and the HUD. CheckRedPoint stores nothing and asks the feature managers afresh for
 * the configured tabs. OnInit has to run first, since it fills the tab rows and subscribes to
 * level changes.
 */
#include "features/activities/AwardMgr.h"

#include <algorithm>

#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/TimeManager.h"
#include "features/activities/AwardMsgHandler.h"
#include "features/activities/LevelAwardManager.h"
#include "features/activities/OnLineTurnTableManager.h"
#include "features/activities/SignInManager.h"
#include "features/shop/MonthCardManager.h"
#include "features/tasks/HudTriggerManager.h"
#include "platform/engine/Debug.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

// None without a player entity.
std::optional<int> PlayerLevel() {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user || !user->get_Attributes()) return std::nullopt;
    return user->get_Attributes()->get_level();
}
}  // namespace

void AwardMgr::OnInit() {
    awardConfig_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfAward>(AwardConfigName, "AwardMgr");
    // The rows are kept as pointers into the configuration, which must therefore stay loaded as
    // long as they are used. Without a configuration tabRows_ stays empty and CheckRedPoint
    // answers false.
    if (awardConfig_ && awardConfig_->awarddetaillist())
        for (const ConfAwardDetail& row : awardConfig_->awarddetaillist()->awarddetail()) tabRows_.push_back(&row);
    // A new level can make a fund award claimable without any fund message, so levels are watched
    // as well.
    Events()->RegisterEvent(LevelChangeEvent, ZT_DELEGATE(this, &AwardMgr::OnUserLvChange));
}

// --- seven-day login awards ------------------------------------------------------------------

void AwardMgr::SendGetSevenDayDataReq() { AwardMsgHandler::SendGetSevenDayDataReq(); }

void AwardMgr::SendSevenDayGetAwardReq(std::int32_t dayIndex) { AwardMsgHandler::SendSevenDayGetAwardReq(dayIndex); }

void AwardMgr::OnSevenDayAwardQueryReceiveRes(const pb::PBMsgS2CSevenDayAwardQueryReceiveRes* message) {
    if (!message || !message->has_sevenday_list()) return;
    // The message is only lent for the call, so its list is copied. Each answer replaces the
    // earlier list, and pointers obtained from get_SevenDayAwardList or the GetAward methods must
    // not be kept across it.
    sevenDayList_ = std::make_shared<pb::SevenDayAwardList>(message->sevenday_list());
    // left_time is a span in seconds and is turned into a fixed moment here: 3600 received at
    // 10:00 gives 11:00.
    secondDayTime_ = TimeManager::get_CurrenTime().AddSeconds(sevenDayList_->left_time());
    Events()->PushEvent(SevenDayEvent, true, 0.0f);
}

void AwardMgr::OnSevenDayAwardDrawReceiveRes(const pb::PBMsgS2CSevenDayAwardDrawReceiveRes* message) {
    if (!message) return;
    // A refused claim ends here with the list unchanged and no event pushed.
    if (!AwardMsgHandler::Passes(message->ret_code())) {
        engine::Debug::LogError("AwardMgr: seven-day draw refused with code " + std::to_string(message->ret_code()));
        return;
    }
    if (!sevenDayList_ || sevenDayList_->day_awardlist_size() == 0) return;
    for (pb::DayAwardList& day : *sevenDayList_->mutable_day_awardlist())
        if (day.day_index() == message->day_index()) {
            // The claim is marked in the local copy, without a new query. This must precede the
            // events below, so that a listener reading the list finds the day claimed.
            day.set_draw_flag(true);
            break;
        }
    Events()->PushEvent(SevenDayEvent, true, 0.0f);
    Events()->PushEvent(HudTriggerManager::EventHudType, true, 0.0f, SingleBase<HudTriggerManager>::GetInstance()->HudType,
                        false);
    Events()->PushEvent(NewServerRedPointEvent, true, 0.0f);
    Events()->PushEvent(RedPointEvent, true, 0.0f);
}

const ConfActivitySevenDay* AwardMgr::get_ConfActivitySevenDay() {
    // Loaded on first use. A failed load leaves the pointer null, so the next call tries again.
    if (!sevenDayConfig_)
        sevenDayConfig_ =
            XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfActivitySevenDay>(SevenDayConfigName, "AwardMgr");
    return sevenDayConfig_;
}

// A day that the list lacks reads as unclaimed, the same answer as having no list.
bool AwardMgr::IsAllReadyGetAward(std::int32_t dayIndex) const {
    if (!sevenDayList_) return false;
    for (const pb::DayAwardList& day : sevenDayList_->day_awardlist())
        if (day.day_index() == dayIndex) return day.draw_flag();
    return false;
}

bool AwardMgr::IsAllReadyAllGet() const {
    // No list counts as everything claimed, which keeps CheckIsShowSevenDay false until the server
    // has answered.
    if (!sevenDayList_) return true;
    for (const pb::DayAwardList& day : sevenDayList_->day_awardlist())
        if (!day.draw_flag()) return false;
    return true;
}

bool AwardMgr::IsShowSevenDayReminder() {
    if (!sevenDayList_) return false;
    const ConfActivitySevenDay* config = get_ConfActivitySevenDay();
    if (!config || config->sevenday_award().empty()) return false;
    const auto& days = config->sevenday_award();
    const int count = static_cast<int>(days.size());
    // The server's day may be any int: clamped to the rows before it is made an index.
    const int n = std::clamp(sevenDayList_->day_curlogin(), 1, count) - 1;
    // Looks back from the current login day, so an unclaimed earlier day also raises the reminder.
    // With seven rows, login day 3 checks rows 2, 1 and 0; a login day of 9 starts at row 6 and
    // one of 0 at row 0.
    for (int i = n; i >= 0; --i)
        if (!IsAllReadyGetAward(days[i].day_index())) return true;
    return false;
}

const ConfSevenday_award* AwardMgr::GetSevendayAwardByDayIndex(std::int32_t dayIndex) {
    const ConfActivitySevenDay* config = get_ConfActivitySevenDay();
    if (!config) return nullptr;
    for (const ConfSevenday_award& day : config->sevenday_award())
        if (day.day_index() == dayIndex) return &day;
    return nullptr;
}

const pb::PBPropsList* AwardMgr::GetAwardByIndex(int i) const {
    // i is a zero-based position in the server's list, not a day index: with seven entries 6 is
    // the last valid value and 7 gives null.
    if (!sevenDayList_ || i < 0 || i >= sevenDayList_->day_awardlist_size()) return nullptr;
    return &sevenDayList_->day_awardlist(i).day_propslist();
}

const pb::PBPropsList* AwardMgr::GetAwardByDayIndex(std::int32_t dayIndex) const {
    if (!sevenDayList_) return nullptr;
    for (const pb::DayAwardList& day : sevenDayList_->day_awardlist())
        if (day.day_index() == dayIndex) return &day.day_propslist();
    return nullptr;
}

// --- growth fund ---------------------------------------------------------------------------

const ConfGrowupAward* AwardMgr::growupConfig() {
    if (!growupConfig_)
        growupConfig_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfGrowupAward>(GrowupConfigName, "AwardMgr");
    return growupConfig_;
}

bool AwardMgr::GetGrowupState(std::int32_t id) const {
    // claimedGrowup_ has no value until the first fund message, and until then each id reads as
    // unclaimed.
    return claimedGrowup_ && std::find(claimedGrowup_->begin(), claimedGrowup_->end(), id) != claimedGrowup_->end();
}

// Looks only at claims, not at whether the fund was bought: it turns false once each configured
// award is claimed.
bool AwardMgr::IsShowGrowup() {
    const ConfGrowupAward* config = growupConfig();
    if (!config) return false;
    return std::any_of(config->award_item().begin(), config->award_item().end(),
                       [this](const ConfGrowupAwardItem& item) { return !GetGrowupState(item.id()); });
}

bool AwardMgr::CheckNewReward() {
    if (!fundBought_) return false;
    const std::optional<int> level = PlayerLevel();
    const ConfGrowupAward* config = growupConfig();
    if (!level || !config) return false;
    // The claim button asks for a level strictly above the award's; the red
    // point follows it, or it would stay on over a button that refuses.
    return std::any_of(config->award_item().begin(), config->award_item().end(), [&](const ConfGrowupAwardItem& item) {
        // For an award of level 20, a player at 20 gets no red point and one at 21 does, provided
        // the award is unclaimed.
        return !GetGrowupState(item.id()) && *level > item.level();
    });
}

int AwardMgr::CompareTo(const ConfGrowupAwardItem* a, const ConfGrowupAwardItem* b) const {
    // A null row sorts after a real one, and two nulls are equal.
    if (!a || !b) return (a ? 0 : 1) - (b ? 0 : 1);
    const bool claimedA = GetGrowupState(a->id()), claimedB = GetGrowupState(b->id());
    if (claimedA != claimedB) return claimedA ? 1 : -1;
    return a->level() < b->level() ? -1 : (a->level() > b->level() ? 1 : 0);
}

std::vector<const ConfGrowupAwardItem*> AwardMgr::GetGrowupAward() {
    std::vector<const ConfGrowupAwardItem*> rows;
    const ConfGrowupAward* config = growupConfig();
    if (!config) return rows;
    for (const ConfGrowupAwardItem& item : config->award_item()) rows.push_back(&item);
    // Rows that compare equal keep their configured order. A claimed level 10 with unclaimed
    // levels 30 and 20 comes out as 20, 30, 10.
    std::stable_sort(rows.begin(), rows.end(),
                     [this](const ConfGrowupAwardItem* a, const ConfGrowupAwardItem* b) { return CompareTo(a, b) < 0; });
    return rows;
}

void AwardMgr::OnUpdateGrowupFundInfo(bool isBuy, const std::vector<std::int32_t>& claimedIds) {
    fundBought_ = isBuy;
    claimedGrowup_ = claimedIds;
    // The bought flag and the claimed ids must both be stored by now, because CheckNewReward reads
    // them. GrowupEvent follows even if the red point stays the same, since the claims themselves
    // may have changed.
    ReevaluateNewReward();
    Events()->PushEvent(GrowupEvent, true, 0.0f);
}

void AwardMgr::OnUserLvChange(const ClientEvent&) { ReevaluateNewReward(); }

void AwardMgr::ReevaluateNewReward() {
    const bool now = CheckNewReward();
    // Events go out only when the flag flips, so a level gain that unlocks nothing new stays
    // silent.
    if (now == newReward_) return;
    newReward_ = now;
    SendHubButtnRedPoint();
}

void AwardMgr::set_firstTipState(bool value) {
    if (value == firstTipState_) return;
    firstTipState_ = false;
    SendHubButtnRedPoint();
}

void AwardMgr::set_hasNewReward(bool value) {
    if (value == newReward_) return;
    // The value set here lasts only until the next fund message or level change, when
    // ReevaluateNewReward computes it again.
    newReward_ = value;
    SendHubButtnRedPoint();
}

// --- red points ----------------------------------------------------------------------------

bool AwardMgr::GetIsShowRedPointByIndex(int index) const {
    switch (index) {
        case SignInIndex: return SignInManager::GetInstance()->IsShowRedPoint();
        case WheelIndex: return OnLineTurnTableManager::GetInstance()->IsShowRedPoint();
        case LevelAwardIndex: return LevelAwardManager::GetInstance()->IsShowRedPoint();
        case MonthCardIndex: return MonthCardManager::GetInstance()->IsShowRedPoint();
        // Goes through hasNewReward rather than newReward_, so the first tip lights this tab even
        // before the fund is bought.
        case GrowupIndex: return hasNewReward();
        default: return false;
    }
}

bool AwardMgr::CheckRedPoint() const {
    // Only tabs with a configured row count: a feature whose row is absent cannot light the HUD
    // button through this check. Rows are tested for null because tabRows() hands out the vector
    // for changing.
    return std::any_of(tabRows_.begin(), tabRows_.end(), [this](const ConfAwardDetail* row) {
        return row && GetIsShowRedPointByIndex(row->index());
    });
}

void AwardMgr::SendHubButtnRedPoint() const {
    // The open window and the HUD button listen to different events, so both are pushed.
    Events()->PushEvent(AwardViewEvent, true, 0.0f, ViewRefreshRedPoint);
    Events()->PushEvent(HudButtonRedPointEvent, true, 0.0f, 0);
}

}  // namespace zt
