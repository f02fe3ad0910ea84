/*
 * Holds the client state of the new-server activities: seven-day tasks with their day awards,
 * ranking lists and the selected tab. Server answers are copied into awardList_ and rankInfos_,
 * then events tell the listeners to read them again through the getters. Configuration is loaded
 * on first use and combined with that data to decide which tabs, chapters and red points show. For
 * rankings, GetCurInRankList must run first, because the row and rank getters read the copy it
 * takes. Tab clicks set the current tab and rank type before SendMsgGetData picks the request.
 */
#include "features/activities/NewServerMgr.h"

#include <algorithm>
#include <cmath>

#include "config/ConfCommonTips.h"
#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/TimeManager.h"
#include "features/activities/AwardMgr.h"
#include "features/activities/NewServerMsgHandler.h"
#include "features/tasks/TaskManager.h"
#include "platform/engine/Debug.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }
void Push(int id) { Events()->PushEvent(id, true, 0.0f); }

// The task's status, or 0 when the task manager does not know it.
int SevendayStatus(std::int32_t taskId) {
    TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetSevendayTask(taskId);
    return task ? static_cast<int>(task->status()) : 0;
}
}  // namespace

void NewServerMgr::OnInit() {
    Events()->RegisterEvent(SevendayTaskChangedEvent, ZT_DELEGATE(this, &NewServerMgr::OnBroasdcastRedReminder));
    Events()->RegisterEvent(UserBuildEndEvent, ZT_DELEGATE(this, &NewServerMgr::OnUserBuildEnd));
}

// Drops the server data and the selected tab and rank type; the configuration pointers and
// detailRows_ stay, so they need no second load.
void NewServerMgr::Clear() {
    curTabType_ = TabNone;
    curRankType_ = 0;
    rankInfos_.reset();
    curRankInfo_.reset();
    curAwardList_.reset();
    awardList_.reset();
    curLoginDay_ = 0;
    sevendayActivityTime_ = runtime::DateTime();
}

// --- configuration ---------------------------------------------------------------------------

const ConfNewServer* NewServerMgr::get_confNewServer() {
    // detailRows_ is filled once, together with confNewServer_, and points into that configuration
    // object, so the rows are valid only as long as it stays loaded. A failed load leaves the
    // pointer null and the next call tries again.
    if (!confNewServer_) {
        confNewServer_ =
            XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfNewServer>(NewServerConfigName, "NewServerMgr");
        if (confNewServer_) {
            detailRows_.clear();
            for (const ConfNewServerDetail& row : confNewServer_->newserverdetail()) detailRows_.push_back(&row);
            // Heavier rows come first and equal weights keep their configuration order: weights
            // 10, 30, 20 become 30, 20, 10.
            std::stable_sort(detailRows_.begin(), detailRows_.end(),
                             [](const ConfNewServerDetail* a, const ConfNewServerDetail* b) {
                                 return CompareDetail(a, b) < 0;
                             });
        }
    }
    return confNewServer_;
}

const std::vector<const ConfNewServerDetail*>& NewServerMgr::detailRows() {
    get_confNewServer();
    return detailRows_;
}

const ConfNewServerRank* NewServerMgr::get_confNewServerRank() {
    if (!confNewServerRank_)
        confNewServerRank_ =
            XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfNewServerRank>(RankConfigName, "NewServerMgr");
    return confNewServerRank_;
}

const ConfSevenDayTask* NewServerMgr::get_confSevendayTask() {
    if (!confSevendayTask_)
        confSevendayTask_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfSevenDayTask>(
            SevendayTaskConfigName, "NewServerMgr");
    return confSevendayTask_;
}

int NewServerMgr::CompareDetail(const ConfNewServerDetail* a, const ConfNewServerDetail* b) {
    if (a == b || !a || !b) return 0;
    if (a->weight() > b->weight()) return -1;
    return a->weight() < b->weight() ? 1 : 0;
}

// --- seven-day tasks -------------------------------------------------------------------------

const ConfTaskListStruct* NewServerMgr::TaskList() {
    const ConfSevenDayTask* config = get_confSevendayTask();
    return config ? config->conftasklist() : nullptr;
}

bool NewServerMgr::CheckSevendayTaskIsOpen() {
    const ConfTaskListStruct* list = TaskList();
    // One day longer than the activity itself: with day() at 7 this holds through login day 8 and
    // CheckSevendayTaskIsActivityTime through day 7. Without a list it holds up to day 1.
    return curLoginDay_ <= (list ? list->day() + 1 : 1);
}

bool NewServerMgr::CheckSevendayTaskIsActivityTime() {
    const ConfTaskListStruct* list = TaskList();
    return curLoginDay_ <= (list ? list->day() : 0);
}

std::int32_t NewServerMgr::GetChapterCount() {
    const ConfTaskListStruct* list = TaskList();
    return list ? static_cast<std::int32_t>(list->daytask().size()) : 0;
}

const std::vector<ConfSevendayTaskList>* NewServerMgr::GetChapterListByIndex(int pos) {
    // GetChapterCount is 0 without a task list, so every position is rejected here and the
    // TaskList call below cannot return null.
    if (pos < 0 || pos >= GetChapterCount()) return nullptr;
    return &TaskList()->daytask()[pos].task();
}

std::int32_t NewServerMgr::GetChapterProgressByIndex(int pos) {
    const auto* tasks = GetChapterListByIndex(pos);
    if (!tasks) return 0;
    // Counts finished tasks, whether or not their reward was taken: one claimable and two claimed
    // tasks give 3, where GetCurTaskProgress would count 2.
    return static_cast<std::int32_t>(std::count_if(tasks->begin(), tasks->end(), [](const ConfSevendayTaskList& t) {
        const int status = SevendayStatus(t.task_id());
        return status == TaskClaimable || status == TaskClaimed;
    }));
}

std::int32_t NewServerMgr::GetChapterProgressMaxNumByIndex(int pos) {
    const auto* tasks = GetChapterListByIndex(pos);
    return tasks ? static_cast<std::int32_t>(tasks->size()) : 0;
}

std::int32_t NewServerMgr::GetCurTaskProgress() {
    std::int32_t claimed = 0;
    if (const ConfTaskListStruct* list = TaskList())
        for (const Confdaytask& chapter : list->daytask())
            for (const ConfSevendayTaskList& t : chapter.task())
                if (SevendayStatus(t.task_id()) == TaskClaimed) ++claimed;
    return claimed;
}

std::int32_t NewServerMgr::GetTaskProgressMaxNum() {
    const ConfTaskListStruct* list = TaskList();
    return list ? list->maxnum() : 0;
}

const Confdaytask* NewServerMgr::ChapterByDayIndex(std::int32_t dayIndex) {
    if (const ConfTaskListStruct* list = TaskList())
        for (const Confdaytask& chapter : list->daytask())
            if (chapter.day_index() == dayIndex) return &chapter;
    return nullptr;
}

bool NewServerMgr::HasTaskInStatus(const Confdaytask& chapter, int status) {
    return std::any_of(chapter.task().begin(), chapter.task().end(),
                       [status](const ConfSevendayTaskList& t) { return SevendayStatus(t.task_id()) == status; });
}

bool NewServerMgr::IsCurChapterTaskAllDoneByDayIndex(std::int32_t dayIndex) {
    const Confdaytask* chapter = ChapterByDayIndex(dayIndex);
    // A chapter without tasks counts as done, since all_of holds on an empty range, but a missing
    // chapter does not.
    if (!chapter) return false;
    // An unknown task is never done.
    return std::all_of(chapter->task().begin(), chapter->task().end(), [](const ConfSevendayTaskList& t) {
        const int status = SevendayStatus(t.task_id());
        return status == TaskClaimable || status == TaskClaimed;
    });
}

bool NewServerMgr::IsGetDailyAwardByIndex(std::int32_t dayIndex) const {
    // Before the server's data arrives, or for a day it does not list, the award counts as not
    // drawn.
    if (!awardList_) return false;
    for (const pb::PBDayAwardData& award : *awardList_)
        if (award.day_index() == dayIndex) return award.draw_flag();
    return false;
}

bool NewServerMgr::IsFinalAwardClaimable() {
    // Day index 0 holds the final award. Without a task list both counts are 0 and the comparison
    // holds, so a caller has to check for the list first, as IsShowSevenDayTaskRedReminder does.
    return GetCurTaskProgress() >= GetTaskProgressMaxNum() && !IsGetDailyAwardByIndex(0);
}

const pb::PBPropsList* NewServerMgr::GetAwardDataByDayIndex(std::int32_t dayIndex) const {
    // The result points into awardList_, so it must not be kept past the next SevendayTaskData or
    // Clear. A listed day without a props list gives null.
    if (!awardList_) return nullptr;
    for (const pb::PBDayAwardData& award : *awardList_)
        if (award.day_index() == dayIndex) return award.has_day_propslist() ? &award.day_propslist() : nullptr;
    return nullptr;
}

const Confaward* NewServerMgr::GetDailyAwardConfByIndex(int pos) {
    const ConfSevenDayTask* config = get_confSevendayTask();
    if (!config || !config->conftaskaward() || pos < 0) return nullptr;
    const auto& awards = config->conftaskaward()->award();
    return pos < static_cast<int>(awards.size()) ? &awards[pos] : nullptr;
}

std::string NewServerMgr::GetIcon() {
    const ConfSevenDayTask* config = get_confSevendayTask();
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!config || !config->showicon() || !user) return {};
    for (const ConfShowIconItem& item : config->showicon()->showiconitem())
        if (item.occ() == user->get_Occupation()) return item.icon();
    return {};
}

void NewServerMgr::OpenOrCloseChapter(int pos) {
    if (pos == curClickedChapterIndex_) {
        // Listeners still read the closing chapter's position.
        Push(ChapterCloseEvent);
        curClickedChapterIndex_ = -1;
    } else {
        // Set before the event so listeners read the new position. Switching straight from one
        // chapter to another sends no close event for the first.
        curClickedChapterIndex_ = pos;
        Push(ChapterOpenEvent);
    }
}

void NewServerMgr::SendGetDailyAwardRequest(std::int32_t dayIndex) { NewServerMsgHandler::SendGetDailyAwardRequest(dayIndex); }

void NewServerMgr::SendGetSevendayTaskData() { NewServerMsgHandler::SendGetSevendayTaskData(); }

void NewServerMgr::OnSendGetSevendayTaskData(const pb::PBMsgS2CSevenGuideDataResponse* message) {
    if (!message) return;
    SevendayTaskData(message->cur_login_day(), message->role_create_time(), message->day_award_data());
}

void NewServerMgr::SevendayTaskData(std::int32_t curLoginDay, std::int32_t roleCreateTime,
                                    const google::protobuf::RepeatedPtrField<pb::PBDayAwardData>& awards) {
    // The activity time is the role's creation time plus day() days; without a task list the
    // earlier value stays.
    if (const ConfTaskListStruct* list = TaskList())
        sevendayActivityTime_ = TimeManager::ConvertServerTime2ClientTime(roleCreateTime).AddDays(list->day());
    curLoginDay_ = curLoginDay;
    // Copied, because the list must outlive the message. The fields are set before the event, so
    // listeners read the new day and awards together.
    awardList_ = std::make_shared<std::vector<pb::PBDayAwardData>>(awards.begin(), awards.end());
    Push(SevendayDataEvent);
}

void NewServerMgr::OnGetDailyAwardResponse(const pb::PPBMsgC2SSevenGuideGainAwardResponse* message) {
    if (!message) return;
    if (!NewServerMsgHandler::Passes(message->ret_code())) {
        engine::Debug::LogError("NewServerMgr: daily award refused with code " + std::to_string(message->ret_code()));
        return;
    }
    // Without stored awards there is nothing to mark and no event goes out. With them, the events
    // go out even if no day matches.
    if (!awardList_) return;
    for (pb::PBDayAwardData& award : *awardList_)
        if (award.day_index() == message->day_index()) award.set_draw_flag(true);
    Push(AwardDrawnEvent);
    OnBroasdcastRedReminder(ClientEvent());
}

// --- rank lists ------------------------------------------------------------------------------

const pb::PBMsgNewServerRankInfo* NewServerMgr::GetRankInfo(std::int32_t rankType) const {
    // The result points into rankInfos_ and is lost when the next full answer replaces the list or
    // Clear runs.
    if (!rankInfos_) return nullptr;
    for (const pb::PBMsgNewServerRankInfo& info : *rankInfos_)
        if (info.rank_type() == rankType) return &info;
    return nullptr;
}

pb::PBMsgNewServerRankInfo* NewServerMgr::MutableRankInfo(std::int32_t rankType) {
    // The cast is valid because the vector's elements are not const themselves; only the shared
    // lookup returns them as const.
    return const_cast<pb::PBMsgNewServerRankInfo*>(GetRankInfo(rankType));
}

bool NewServerMgr::IsRankInfoOpen(std::int32_t rankType) const {
    const pb::PBMsgNewServerRankInfo* info = GetRankInfo(rankType);
    return info && TimeManager::GetCurTime() >= info->start_time();
}

bool NewServerMgr::IsRankInfoOver(std::int32_t rankType) const {
    const pb::PBMsgNewServerRankInfo* info = GetRankInfo(rankType);
    return info && TimeManager::GetCurTime() >= info->end_time();
}

std::int32_t NewServerMgr::GetRankOpenDay(std::int32_t rankType) const {
    const pb::PBMsgNewServerRankInfo* info = GetRankInfo(rankType);
    if (!info) return 0;
    // Widened to 64 bits before subtracting so that a past start gives a negative d and then 0.
    // Rounding up means 1 second left gives 1 day and 86401 seconds give 2.
    const std::int64_t d = static_cast<std::int64_t>(info->start_time()) -
                           static_cast<std::int64_t>(TimeManager::GetCurTime());
    if (d < 1) return 0;
    return static_cast<std::int32_t>(std::ceil(static_cast<float>(d) / 86400.0f));
}

const pb::PBMsgNewServerRankInfo* NewServerMgr::GetCurInRankList() {
    const pb::PBMsgNewServerRankInfo* info = GetRankInfo(curRankType_);
    // Takes a copy, so later changes to rankInfos_ reach the row and rank getters only after
    // another call. An unlisted curRankType_ clears the copy, and those getters then give 0 or
    // null.
    curRankInfo_ = info ? std::make_shared<const pb::PBMsgNewServerRankInfo>(*info) : nullptr;
    return curRankInfo_.get();
}

std::int32_t NewServerMgr::GetCurRankListCount() const {
    if (!curRankInfo_) return 0;
    if (curRankInfo_->rank_type() == GuildRankType)
        return curRankInfo_->has_guild_rank_response() ? curRankInfo_->guild_rank_response().rank_list_size() : 0;
    return curRankInfo_->has_role_rank_response() ? curRankInfo_->role_rank_response().rank_list_size() : 0;
}

std::int32_t NewServerMgr::GetMyRank() const {
    if (!curRankInfo_) return 0;
    // An unset response field yields protobuf's default message, so no has_ check is needed before
    // reading my_rank.
    if (curRankInfo_->rank_type() == GuildRankType) return curRankInfo_->guild_rank_response().my_rank();
    return curRankInfo_->role_rank_response().my_rank();
}

std::int32_t NewServerMgr::GetMyRankValue() const {
    if (!curRankInfo_) return 0;
    if (curRankInfo_->rank_type() == GuildRankType) return curRankInfo_->guild_rank_response().my_value();
    return curRankInfo_->role_rank_response().my_value();
}

const pb::PBRankRole* NewServerMgr::GetRoleRankInfoByIndex(int i) const {
    if (!curRankInfo_ || !curRankInfo_->has_role_rank_response() || i < 0) return nullptr;
    const auto& rows = curRankInfo_->role_rank_response().rank_list();
    return i < rows.size() ? &rows[i] : nullptr;
}

const pb::PBRankGuild* NewServerMgr::GetGuildRankInfoByIndex(int i) const {
    if (!curRankInfo_ || !curRankInfo_->has_guild_rank_response() || i < 0) return nullptr;
    const auto& rows = curRankInfo_->guild_rank_response().rank_list();
    return i < rows.size() ? &rows[i] : nullptr;
}

const google::protobuf::RepeatedPtrField<pb::PBRankAwardList>* NewServerMgr::GetCurRankAwardList() {
    // Copies the awards out of the current rank copy, so GetCurInRankList has to run before this,
    // and this before GetNewServerAwardByIndex.
    curAwardList_ = curRankInfo_
                        ? std::make_shared<const google::protobuf::RepeatedPtrField<pb::PBRankAwardList>>(
                              curRankInfo_->award_list())
                        : nullptr;
    return curAwardList_.get();
}

const pb::PBRankAwardList* NewServerMgr::GetNewServerAwardByIndex(int i) const {
    if (!curAwardList_ || i < 0 || i >= curAwardList_->size()) return nullptr;
    return &(*curAwardList_)[i];
}

const ConfNewServerDetailItem* NewServerMgr::GetChildItemConf() {
    for (const ConfNewServerDetail* row : detailRows()) {
        // Rows are visited from the heaviest, and the search goes on past a matching tab whose
        // items lack the current rank type.
        if (!row || GetBtnTypeFromString(row->btn_type()) != curTabType_) continue;
        for (const ConfNewServerDetailItem& item : row->detail_items())
            if (item.item_type() == curRankType_) return &item;
    }
    return nullptr;
}

std::vector<const ConfNewServerDetailItem*> NewServerMgr::CompareDetailItem(
    const std::vector<ConfNewServerDetailItem>& items) const {
    std::vector<const ConfNewServerDetailItem*> running, ended;
    const double now = TimeManager::GetCurTime();
    for (const ConfNewServerDetailItem& item : items) {
        const pb::PBMsgNewServerRankInfo* info = GetRankInfo(item.item_type());
        // Items whose rank type the server has not listed are left out. With A ended and B and C
        // running, the order A, B, C becomes B, C, A. The pointers lead into items, which must
        // outlive the result.
        if (!info) continue;
        // A list that ends this very second still counts as running here.
        (now <= info->end_time() ? running : ended).push_back(&item);
    }
    running.insert(running.end(), ended.begin(), ended.end());
    return running;
}

void NewServerMgr::PushRankEvents() const {
    Push(RedPointEvent);
    Push(RankDataEvent);
}

void NewServerMgr::OnGetNewServerInfoResponse(const pb::PBMsgS2CNewServerRanksInfoResponse& message) {
    // A full answer replaces the whole list, red flags included. RankClosedEvent goes out after
    // the reset, so its listeners already find no rank data; the general rank events follow in
    // both cases.
    if (message.is_open()) {
        rankInfos_ = std::make_shared<std::vector<pb::PBMsgNewServerRankInfo>>(message.rank_info().begin(),
                                                                               message.rank_info().end());
    } else {
        rankInfos_.reset();
        Push(RankClosedEvent);
    }
    PushRankEvents();
}

void NewServerMgr::OnGetNewServerResponse(const pb::PBMsgS2CNewServerSingleRankResponse& message) {
    if (!rankInfos_ || !message.has_rank_info()) return;
    // Only a rank type already in the list is overwritten; an unlisted one is not added, though
    // the events still go out.
    if (pb::PBMsgNewServerRankInfo* stored = MutableRankInfo(message.rank_info().rank_type()))
        *stored = message.rank_info();
    PushRankEvents();
}

void NewServerMgr::OnNewServerRankOpenNotice(const pb::PBMsgS2CNewServerRankBeginNotify& message) {
    pb::PBMsgNewServerRankInfo* stored = MutableRankInfo(message.rank_type());
    if (!stored) return;
    // The flag sits in the stored entry and holds until a later answer replaces that entry.
    stored->set_is_show_red(true);
    PushRankEvents();
}

// --- tabs ------------------------------------------------------------------------------------

std::int32_t NewServerMgr::GetBtnTypeFromString(const std::string& text) {
    if (text.empty()) return TabNone;
    std::int32_t value = TabNone;
    if (!FunctionBtnTypeFromName(text, value)) {
        engine::Debug::LogWarning("NewServerMgr: \"" + text + "\" names no FunctionBtnType member");
        return TabNone;
    }
    return value;
}

std::optional<std::vector<const ConfNewServerDetail*>> NewServerMgr::OnGetShowLeftList(std::int32_t btnType) {
    // Cleared first so that the requested tab is selected only if it survives the filters below.
    curTabType_ = TabNone;
    // No value means the configuration is missing; an empty list means that no row passed. The
    // call also fills detailRows_ for the loop.
    if (!get_confNewServer()) return std::nullopt;
    std::vector<const ConfNewServerDetail*> shown;
    for (const ConfNewServerDetail* row : detailRows_) {
        if (!row || !row->isopen()) continue;
        const std::int32_t kind = GetBtnTypeFromString(row->btn_type());
        if (kind == TabRankList && !CheckNewServerRankIsOpen()) continue;
        if (kind == TabSevenday && !Singleton<AwardMgr>::GetInstance()->CheckIsShowSevenDay()) continue;
        if (kind == TabSevendayTask && !CheckSevendayTaskIsOpen()) continue;
        if (kind == btnType) curTabType_ = btnType;
        shown.push_back(row);
    }
    // Display order runs against detailRows_: lightest first, so weights 30, 20, 10 become 10, 20,
    // 30. Equal weights keep the configuration order, because both sorts are stable.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const ConfNewServerDetail* a, const ConfNewServerDetail* b) { return a->weight() < b->weight(); });
    // If the requested tab is not among the shown rows, the first of them is selected; with
    // weights 10 and 20 that is the row of weight 10.
    if (curTabType_ == TabNone && !shown.empty()) curTabType_ = GetBtnTypeFromString(shown.front()->btn_type());
    return shown;
}

void NewServerMgr::OnClickLeftTab(std::int32_t btnType, std::int32_t rankType) {
    if (btnType == curTabType_ && rankType == curRankType_) {
        Push(SevendayDataEvent);
        return;
    }
    // Both fields are set before the request, as SendMsgGetData reads them to choose what to ask
    // for. The event goes out ahead of the request, so it announces the new selection and not the
    // new data.
    curTabType_ = btnType;
    curRankType_ = rankType;
    Push(SevendayDataEvent);
    SendMsgGetData(false);
}

void NewServerMgr::SendMsgGetData(bool all) {
    if (all) NewServerMsgHandler::SendGetNewServerInfoRequest();
    switch (curTabType_) {
        case TabSevendayTask: NewServerMsgHandler::SendGetSevendayTaskData(); break;
        case TabSevenday: Singleton<AwardMgr>::GetInstance()->SendGetSevenDayDataReq(); break;
        case TabRankList:
            // The full request above already asks for the rank lists, so the single one is sent
            // only without it.
            if (!all) NewServerMsgHandler::SendGetNewServerRequest(curRankType_);
            break;
        default: break;
    }
}

// --- red points ------------------------------------------------------------------------------

bool NewServerMgr::IsShowSevenDayTaskRedReminder() {
    const ConfTaskListStruct* list = TaskList();
    if (!list) return false;
    const auto& chapters = list->daytask();
    if (!chapters.empty()) {
        // Limits the check to the chapters reached so far. With 7 chapters, login day 3 gives last
        // 2, day 0 gives 0 and day 9 gives 6.
        const int last = std::min(std::max(curLoginDay_ - 1, 0), static_cast<int>(chapters.size()) - 1);
        for (int i = last; i >= 0; --i)
            if (HasTaskInStatus(chapters[i], TaskClaimable)) return true;
        // Runs only when no reached chapter has a claimable task; a finished chapter then still
        // raises the red point while its day award is not drawn.
        for (int i = last; i >= 0; --i)
            if (IsCurChapterTaskAllDoneByDayIndex(chapters[i].day_index()) &&
                !IsGetDailyAwardByIndex(chapters[i].day_index()))
                return true;
    }
    return IsFinalAwardClaimable();
}

bool NewServerMgr::IsShowInRankListRedReminder() const {
    return rankInfos_ && std::any_of(rankInfos_->begin(), rankInfos_->end(),
                                     [](const pb::PBMsgNewServerRankInfo& info) { return info.is_show_red(); });
}

bool NewServerMgr::IsShowRankItemRedReminder(std::int32_t rankType) const {
    const pb::PBMsgNewServerRankInfo* info = GetRankInfo(rankType);
    return info && info->is_show_red();
}

bool NewServerMgr::IsShowCharpterRedReminderByIndex(std::int32_t dayIndex) {
    // Compares day_index, where IsShowSevenDayTaskRedReminder limits by position in the list. A
    // chapter with day index 4 shows no red point on login day 3.
    if (curLoginDay_ < dayIndex) return false;
    const Confdaytask* chapter = ChapterByDayIndex(dayIndex);
    if (!chapter) return false;
    if (HasTaskInStatus(*chapter, TaskClaimable)) return true;
    return IsCurChapterTaskAllDoneByDayIndex(dayIndex) && !IsGetDailyAwardByIndex(dayIndex);
}

bool NewServerMgr::IsShowRedReminder() {
    const bool sevenday = IsShowSevenDayTaskRedReminder();
    const bool rank = IsShowInRankListRedReminder();
    return sevenday || rank;
}

void NewServerMgr::OnBroasdcastRedReminder(const ClientEvent&) {
    Push(RedPointEvent);
    Push(HudRedPointEvent);
}

// Asks for the full rank list once the player entity is built; while rankInfos_ is empty,
// single-list answers are dropped and rank red points stay off.
void NewServerMgr::OnUserBuildEnd(const ClientEvent&) { NewServerMsgHandler::SendGetNewServerInfoRequest(); }

}  // namespace zt
