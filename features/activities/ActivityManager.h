#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/ConfActivitiesConfig.h"
#include "core/Singleton.h"
#include "features/activities/ActivityInfo.h"
#include "platform/timer/vp_Timer.h"
#include "protocol/messages/activity.pb.h"

namespace zt {

class ClientEvent;
class PackItem;

// The activity calendar: one `ActivityInfo` per configured activity, the
// liveness and its boxes, the team and category lists, the reminders of
// opening activities, the match state, treasure maps, result sounds and the
// delayed retry of the Jianmen loop. The module-16 messages feed it.
//   if (auto* info = Singleton<ActivityManager>::GetInstance()->GetActivityInfo(id)) info->ExcuteActivity();
class ActivityManager : public Singleton<ActivityManager> {
public:
    static constexpr const char* ConfigName = "ConfActivitiesConfig";
    static constexpr const char* CalendarName = "ConfActivityCalendar";
    static constexpr const char* ActivityPanelName = "UIactivity_panel";
    static constexpr const char* ActivityDetailPanelName = "UIactivity_detail_panel";
    static constexpr const char* BattlefieldPanelName = "UIbattlefield_panel";
    static constexpr const char* XinmoPanelName = "UIXinmoBossPanel";
    static constexpr const char* WildBossPanelName = "UIwildboss_panel";
    static constexpr const char* TangledFightPanelName = "UItangledfight_panel";
    static constexpr const char* OfflineArenaPanelName = "UIofflinearena_panel";
    static constexpr const char* TeamStoryChallengePanelName = "UICinemaChallengePanel";
    static constexpr const char* DigTreasurePanelName = "UIdig_treasure_panel";
    static constexpr int RedPointEvent = 54, MatchTypeEvent = 6501, ActivityUpdateEvent = 6502;
    static constexpr int LivenessRewardEvent = 6503, ActivityStateEvent = 8354;
    static constexpr int LevelChangeEvent = 8001, EntityStandEvent = 1417, SceneLoadedEvent = 37;
    static constexpr int WildBossActivityId = 1001010006, JianmenActivityId = 1001010007;
    static constexpr int CangbaotuActivityId = 1001010008;
    static constexpr float JianmenRetrySeconds = 10.0f;
    static constexpr int ReminderTextGroup = 14;
    static constexpr const char* ReminderTextKey = "activity_push_tip";

    void OnInit() override;
    void OnReConnect() override;
    void Clear() override;
    void InitActivity();
    void InitTeamActivity();
    // Nothing calls it: the guild list stays empty.
    void InitGuildActivity();
    void ClearActivity();

    // --- configuration ---
    const ConfActivitiesConfig* get_activityConfig();
    const ConfActivityCalendar* get_calendar();
    int get_maxLiveness();

    // --- look-ups ---
    // The first activity of that id, or null.
    ActivityInfo* GetActivityInfo(int activityId) const;
    bool HasActivity(int activityId) const { return GetActivityInfo(activityId) != nullptr; }
    const std::vector<int>* GetActivitiesByCategoryId(int categoryId);
    // Sorted for the calendar; the next call overwrites the same list.
    const std::vector<ActivityInfoPtr>* GetCategoryActivityById(int categoryId);
    std::optional<std::vector<int>> GetOpenActivityIds(int level) const;
    bool IsTeamActivity(int activityId);
    bool IsGuildActivity(int activityId);
    bool HasActivityIndicator() const;
    bool HasCategoryIndicator(const std::vector<int>* ids) const;
    bool get_showActivityIndicator() const { return livenessRedPoint || HasActivityIndicator(); }
    const std::vector<ActivityInfoPtr>& get_teamActivitys() const { return teamActivitys; }
    const std::vector<ActivityInfoPtr>& get_guildActivitys() const { return guildActivitys; }
    const std::vector<ActivityInfoPtr>& get_activityInfos() const { return activityInfos; }
    // Team targets made by hand (tests, tools) in place of the configured ones.
    void SetTeamActivitys(std::vector<ActivityInfoPtr> activities) { teamActivitys = std::move(activities); }
    // An activity made by hand (tests, tools): it replaces the one of its id.
    void SetActivityInfo(ActivityInfoPtr info);
    // A null entry last; reachable ones first, by state, then by weight.
    static bool CompareTo(const ActivityInfoPtr& a, const ActivityInfoPtr& b);

    // --- liveness ---
    int get_totalLiveness() const { return totalLiveness; }
    bool IsReveivedReward(int threshold) const;
    void CheckHuoyueduRedState();
    void OnActivityRewardChange(int threshold);

    // --- reminders set on the calendar ---
    void AddPushId(int index);
    void RemovePushId(int index);
    bool GetPushState(int index) const;

    // --- server lists ---
    int get_matchType() const { return matchType; }
    void set_matchType(int type);
    void UpdateActivity(const google::protobuf::RepeatedPtrField<pb::PBActivity>& activities);
    void OnActivityInitNotify(const pb::PBMsgS2CActivityListNotify* record);
    void OnActivityUpdateNotify(const pb::PBMsgS2CActivityUpdateNotify* record);
    void OnActivityPushInitNotify(const google::protobuf::RepeatedField<std::int32_t>* ids);
    void OnActivityStateNotify(const google::protobuf::RepeatedField<std::int32_t>* ids, bool open, bool remind);

    // --- treasure maps, sounds, the Jianmen retry ---
    bool CanUseCangbaotu(const std::shared_ptr<PackItem>& item);
    void UseCangbaotu(std::shared_ptr<PackItem> item, bool goToSpot);
    struct MapUse {
        std::shared_ptr<PackItem> item;
        bool fromBag = false;
    };
    // Every map use asked for, in order, whether or not it could go ahead.
    const std::vector<MapUse>& usedMaps() const { return usedMaps_; }
    void PlayResultAudio(int result);
    void TryagainJianmenChallenge();

    bool jianmenRetryPending = false;
    bool pushInitReceived = false;
    bool livenessRedPoint = false;
    int totalLiveness = 0;
    std::vector<int> receivedLivenessRewards;
    std::vector<int> pushIds;

private:
    void OnPushActivityHandle(const ActivityInfoPtr& info);
    void HandleActivityPush(const ActivityInfoPtr& info, const ConfActivityPushItem* row);
    void RealHandleActivityPush(const ActivityInfoPtr& info, const ConfActivityPushItem* row);
    void OnEntityLevelChange(const ClientEvent& event);
    void OnEntityStateMachineChange(const ClientEvent& event);
    void OnJianmenRetry();
    ActivityInfoPtr FindActivity(int activityId) const;
    // The stored pointer, so a plain look-up copies no shared pointer.
    const ActivityInfoPtr* FindActivityEntry(int activityId) const;

    const ConfActivityCalendar* calendar_ = nullptr;
    const ConfActivitiesConfig* activityConfig_ = nullptr;
    int matchType = 0;
    std::vector<ActivityInfoPtr> categoryActivities;
    std::vector<ActivityInfoPtr> activityInfos;
    // Each id's first place in `activityInfos`: look-ups come from every
    // notify and red-point check, the list holds hundreds.
    std::unordered_map<int, std::size_t> activityIndex;
    std::vector<ActivityInfoPtr> teamActivitys;
    std::vector<ActivityInfoPtr> guildActivitys;
    std::vector<MapUse> usedMaps_;
    vp_Timer::Handle jianmenRetryTimer_;
    // The session the retry was asked in: the managers' Clear on the way
    // back to login comes only once the login level has loaded.
    int jianmenRetrySession_ = 0;
};

}  // namespace zt
