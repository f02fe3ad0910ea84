#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/ConfActivitiesConfig.h"
#include "core/Singleton.h"
#include "features/items/ConsumeManager.h"

namespace zt {

class PackItem;

// One activity of the calendar as the activity manager keeps it; the team
// reads its kind, entry and dungeons.
class ActivityInfo {
public:
    int get_id() const { return id; }
    const std::string& get_name() const { return name; }
    const std::string& get_iconSpr() const { return iconSpr; }
    // 1 can be joined, 2 cannot be joined now, 3 finished.
    int get_state() const { return state; }
    int get_ActivityType() const { return activityType; }
    int get_dungeonId() const { return dungeonId; }
    int get_npcId() const { return npcId; }
    int get_sceneId() const { return sceneId; }
    int get_canJoinNum() const { return canJoinNum; }
    int get_maxJoinNum() const { return maxJoinNum; }
    int get_buyNum() const { return buyNum; }
    int get_maxBuyNum() const { return maxBuyNum; }
    const std::vector<const ConfDungeonItem*>& get_dungeonItemList() const { return dungeonItemList; }

    int id = 0;
    std::string name;
    std::string iconSpr;
    int state = 1;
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
};
using ActivityInfoPtr = std::shared_ptr<ActivityInfo>;

// The activity calendar, in the form the team needs so far: the activities
// that can be team targets, in calendar order, and the kind of matching that
// runs outside the team. The calendar's messages fill them with the
// activity feature; until then `SetTeamActivitys` does.
class ActivityManager : public Singleton<ActivityManager> {
public:
    // 0 none, 1 battlefield, 3 free-for-all.
    int get_matchType() const { return matchType; }
    void set_matchType(int type) { matchType = type; }
    const std::vector<ActivityInfoPtr>& get_teamActivitys() const { return teamActivitys; }
    void SetTeamActivitys(std::vector<ActivityInfoPtr> activities) { teamActivitys = std::move(activities); }
    // The activity or null.
    ActivityInfo* GetActivityInfo(int activityId) const;
    // Activities beside the team targets (the calendar's messages will fill
    // them); the last set for an id wins.
    void SetActivityInfo(ActivityInfoPtr info) { activityInfos_.push_back(std::move(info)); }
    // Uses a treasure map; the dig itself comes with the activity, so the
    // maps asked for are recorded in the order asked.
    // Settable for now: the HUD's activity indicator.
    bool showActivityIndicator = false;
    void UseCangbaotu(std::shared_ptr<PackItem> item, bool fromBag) {
        usedMaps_.push_back({std::move(item), fromBag});
    }
    struct MapUse {
        std::shared_ptr<PackItem> item;
        bool fromBag = false;
    };
    const std::vector<MapUse>& usedMaps() const { return usedMaps_; }

    void Clear() override {
        teamActivitys.clear();
        activityInfos_.clear();
        matchType = 0;
    }

private:
    std::vector<ActivityInfoPtr> teamActivitys;
    std::vector<ActivityInfoPtr> activityInfos_;
    int matchType = 0;
    std::vector<MapUse> usedMaps_;
};

}  // namespace zt
