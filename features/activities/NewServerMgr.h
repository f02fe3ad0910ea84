#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfNewServer.h"
#include "core/Singleton.h"
#include "platform/runtime/DateTime.h"
#include "protocol/messages/guide_achievement.pb.h"
#include "protocol/messages/newserver_rank.pb.h"

namespace zt {

class ClientEvent;

// The new-server events: the seven-day tasks (module 39) and the new-server
// rank lists (module 49). It keeps their state, decides which tabs of the
// new-server window show and which is selected, answers the red points and
// raises the events the views redraw on.
//   if (Singleton<NewServerMgr>::GetInstance()->CheckNewServerRankIsOpen()) ...
class NewServerMgr : public Singleton<NewServerMgr> {
public:
    static constexpr const char* NewServerConfigName = "ConfNewServer";
    static constexpr const char* RankConfigName = "ConfNewServerRank";
    static constexpr const char* SevendayTaskConfigName = "ConfSevenDayTask";
    static constexpr int SevendayDataEvent = 9082, AwardDrawnEvent = 9083, ChapterOpenEvent = 9084,
                         ChapterCloseEvent = 9085, RedPointEvent = 9087, RankDataEvent = 9088, RankClosedEvent = 9089,
                         HudRedPointEvent = 54, SevendayTaskChangedEvent = 1015, UserBuildEndEvent = 10206;
    // FunctionBtnType members of the window's tabs.
    static constexpr std::int32_t TabSevendayTask = 20, TabSevenday = 25, TabRankList = 35, TabNone = 37;
    static constexpr std::int32_t GuildRankType = 2;
    static constexpr int TaskClaimable = 3, TaskClaimed = 4;

    void OnInit() override;
    // The return to login: the role's seven-day state goes with the rank
    // state, so the next role does not read the last one's days and awards.
    // A reconnection (OnReConnect) keeps everything.
    void Clear() override;

    // Configuration, fetched on first use.
    const ConfNewServer* get_confNewServer();
    const ConfNewServerRank* get_confNewServerRank();
    const ConfSevenDayTask* get_confSevendayTask();
    // The tab rows in stored order (descending weight).
    const std::vector<const ConfNewServerDetail*>& detailRows();

    // Seven-day tasks.
    bool CheckSevendayTaskIsOpen();
    bool CheckSevendayTaskIsActivityTime();
    const std::vector<ConfSevendayTaskList>* GetChapterListByIndex(int pos);
    std::int32_t GetChapterCount();
    std::int32_t GetChapterProgressByIndex(int pos);
    std::int32_t GetChapterProgressMaxNumByIndex(int pos);
    std::int32_t GetCurTaskProgress();
    std::int32_t GetTaskProgressMaxNum();
    bool IsCurChapterTaskAllDoneByDayIndex(std::int32_t dayIndex);
    bool IsGetDailyAwardByIndex(std::int32_t dayIndex) const;
    bool IsFinalAwardClaimable();
    const pb::PBPropsList* GetAwardDataByDayIndex(std::int32_t dayIndex) const;
    const Confaward* GetDailyAwardConfByIndex(int pos);
    std::string GetIcon();
    void OpenOrCloseChapter(int pos);
    void SendGetDailyAwardRequest(std::int32_t dayIndex);
    void SendGetSevendayTaskData();
    void OnSendGetSevendayTaskData(const pb::PBMsgS2CSevenGuideDataResponse* message);
    void SevendayTaskData(std::int32_t curLoginDay, std::int32_t roleCreateTime,
                          const google::protobuf::RepeatedPtrField<pb::PBDayAwardData>& awards);
    void OnGetDailyAwardResponse(const pb::PPBMsgC2SSevenGuideGainAwardResponse* message);
    const std::vector<pb::PBDayAwardData>* get_AwardList() const { return awardList_ ? &*awardList_ : nullptr; }
    runtime::DateTime get_SevendayActivityTime() const { return sevendayActivityTime_; }
    std::int32_t get_CurLoginDay() const { return curLoginDay_; }
    std::int32_t get_CurClickedChapterIndex() const { return curClickedChapterIndex_; }

    // Rank lists.
    bool CheckNewServerRankIsOpen() const { return rankInfos_ && !rankInfos_->empty(); }
    const pb::PBMsgNewServerRankInfo* GetRankInfo(std::int32_t rankType) const;
    bool IsRankInfoOpen(std::int32_t rankType) const;
    bool IsRankInfoOver(std::int32_t rankType) const;
    std::int32_t GetRankOpenDay(std::int32_t rankType) const;
    const pb::PBMsgNewServerRankInfo* GetCurInRankList();
    std::int32_t GetCurRankListCount() const;
    std::int32_t GetMyRank() const;
    std::int32_t GetMyRankValue() const;
    const pb::PBRankRole* GetRoleRankInfoByIndex(int i) const;
    const pb::PBRankGuild* GetGuildRankInfoByIndex(int i) const;
    const google::protobuf::RepeatedPtrField<pb::PBRankAwardList>* GetCurRankAwardList();
    const pb::PBRankAwardList* GetNewServerAwardByIndex(int i) const;
    const ConfNewServerDetailItem* GetChildItemConf();
    // Sub-tabs with rank data: running lists, then ended ones, each in configuration order.
    std::vector<const ConfNewServerDetailItem*> CompareDetailItem(const std::vector<ConfNewServerDetailItem>& items) const;
    void OnGetNewServerInfoResponse(const pb::PBMsgS2CNewServerRanksInfoResponse& message);
    void OnGetNewServerResponse(const pb::PBMsgS2CNewServerSingleRankResponse& message);
    void OnNewServerRankOpenNotice(const pb::PBMsgS2CNewServerRankBeginNotify& message);

    // Tabs.
    // Null without the tab configuration.
    std::optional<std::vector<const ConfNewServerDetail*>> OnGetShowLeftList(std::int32_t btnType);
    static std::int32_t GetBtnTypeFromString(const std::string& text);
    void OnClickLeftTab(std::int32_t btnType, std::int32_t rankType);
    void SendMsgGetData(bool all);
    std::int32_t curTabType() const { return curTabType_; }
    std::int32_t curRankType() const { return curRankType_; }

    // Red points.
    bool IsShowRedReminder();
    bool IsShowSevenDayTaskRedReminder();
    bool IsShowInRankListRedReminder() const;
    bool IsShowRankItemRedReminder(std::int32_t rankType) const;
    bool IsShowCharpterRedReminderByIndex(std::int32_t dayIndex);

    // Descending weight; 0 for the same row or a null one.
    static int CompareDetail(const ConfNewServerDetail* a, const ConfNewServerDetail* b);

    void OnBroasdcastRedReminder(const ClientEvent&);
    void OnUserBuildEnd(const ClientEvent&);

private:
    const ConfTaskListStruct* TaskList();
    const Confdaytask* ChapterByDayIndex(std::int32_t dayIndex);
    static bool HasTaskInStatus(const Confdaytask& chapter, int status);
    pb::PBMsgNewServerRankInfo* MutableRankInfo(std::int32_t rankType);
    void PushRankEvents() const;

    const ConfNewServer* confNewServer_ = nullptr;
    const ConfNewServerRank* confNewServerRank_ = nullptr;
    const ConfSevenDayTask* confSevendayTask_ = nullptr;
    std::vector<const ConfNewServerDetail*> detailRows_;
    std::shared_ptr<std::vector<pb::PBDayAwardData>> awardList_;
    runtime::DateTime sevendayActivityTime_;
    std::int32_t curLoginDay_ = 0;
    std::int32_t curClickedChapterIndex_ = -1;
    std::int32_t curTabType_ = 0;
    std::int32_t curRankType_ = 0;
    std::shared_ptr<std::vector<pb::PBMsgNewServerRankInfo>> rankInfos_;
    // Copies: a later 12549 replaces the stored entry, not what the views hold.
    std::shared_ptr<const pb::PBMsgNewServerRankInfo> curRankInfo_;
    std::shared_ptr<const google::protobuf::RepeatedPtrField<pb::PBRankAwardList>> curAwardList_;
};

}  // namespace zt
