#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfActivitiesConfig.h"
#include "features/items/ConsumeManager.h"
#include "protocol/records/activity.pb.h"

namespace zt {


// One activity: its configuration row joined with the server's record of
// the player's joins, with the state every activity screen shows and the
// go action. An activity made without a row (the team's hand-made
// targets) answers the plain values set on it.
class ActivityInfo {
public:
    static constexpr int StateOpen = 1, StateNotOpen = 2, StateFinished = 3;
    static constexpr int DetailKeepingActivityId = 1;

    ActivityInfo() = default;
    explicit ActivityInfo(const ConfActivityInfo* row);

    void UpdateActivity(const pb::PBActivity& record);
    void UpdateActivityState();
    // The server clock's hour and minute lie in one of the row's spans
    // (the end itself is outside).
    bool InTime() const;
    int GetConfDungeonItemOpenLevel(int dungeonId) const;
    // The go action: sends the player into the activity its event text names.
    void ExcuteActivity();

    int get_id() const { return activityConf ? activityConf->id() : id; }
    std::string get_name() const { return activityConf ? activityConf->name() : name; }
    std::string get_iconSpr() const { return activityConf ? activityConf->iconspr() : iconSpr; }
    int get_state() const { return state; }
    int get_ActivityType() const { return activityConf ? activityConf->activity_type() : activityType; }
    int get_dungeonId() const;
    int get_npcId() const;
    int get_sceneId() const;
    int get_canJoinNum() const;
    int get_maxJoinNum() const;
    const std::vector<const ConfDungeonItem*>& get_dungeonItemList() const { return dungeonItemList; }
    std::string get_tag() const { return activityConf ? activityConf->tag() : std::string(); }
    std::string get_cornerSpr() const { return activityConf ? activityConf->cornerspr() : std::string(); }
    int get_openLevel() const { return activityConf ? activityConf->open_level() : 0; }
    int get_weight() const { return activityConf ? activityConf->weight() : 0; }
    bool get_hasTimeLimit() const { return activityConf && activityConf->has_time_limit(); }
    std::string get_description() const { return activityConf ? activityConf->content_desc() : std::string(); }
    std::string get_condition() const { return activityConf ? activityConf->method_desc() : std::string(); }
    std::string get_timeDetail() const { return activityConf ? activityConf->time_desc() : std::string(); }
    std::string get_timeBrief() const { return activityConf ? activityConf->time_brief() : std::string(); }
    std::string get_product() const { return activityConf ? activityConf->product() : std::string(); }
    int get_rule_id() const { return activityConf ? activityConf->rule_desc() : 0; }
    bool get_finished() const;
    int get_buyNum() const {
        if (!activityConf) return buyNum;
        return activityData ? activityData->buy_times() : 0;
    }
    int get_maxBuyNum() const { return activityConf ? activityConf->buy_times() : maxBuyNum; }
    std::optional<std::vector<ConsumeInfo>> get_buyComsumes() const;
    std::optional<std::vector<ConsumeInfo>> get_awards() const;
    int get_curLivenessVal() const;
    int get_maxLivenessVal() const;
    bool get_openState() const;
    // The row's event text split at its colons, made on first use.
    const std::vector<std::string>& get_events() const;

    int state = StateOpen;
    std::optional<pb::PBActivity> activityData;
    const ConfActivityInfo* activityConf = nullptr;
    bool hasNewData = false;
    bool canJoin = false;

    // Plain values of an activity without a row.
    int id = 0;
    std::string name;
    std::string iconSpr;
    int activityType = 0;
    int dungeonId = 0;
    int npcId = 0;
    int sceneId = 0;
    int canJoinNum = 0;
    int maxJoinNum = 0;
    // Joins bought, joins that may be bought, and the cost of one purchase.
    int buyNum = 0;
    int maxBuyNum = 0;
    std::optional<std::vector<ConsumeInfo>> buyComsumes;
    std::vector<const ConfDungeonItem*> dungeonItemList;

private:
    void GotoTeam();
    void GotoShimenTask();
    void GotoPVP();
    void GotoTaofa();
    void GotoXinmo();
    void GotoWildBoss();
    void GotoGuildBoss();
    void GotoGuildBaby();
    void GotoDungeon();
    void GotoHotpot();
    void GotoTangledFight();
    void GotoGuildBattle();
    void GotoGuildTask();
    void GotoArena();
    void GotoGuildRuqin();
    void GotoScene();
    void EnterDungeon();
    // The second part of the event text as a number.
    bool SecondEventNumber(int& value) const;

    mutable std::optional<std::vector<std::string>> eventArgs;
};
using ActivityInfoPtr = std::shared_ptr<ActivityInfo>;

}  // namespace zt
