#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/ClientEventManager.h"
#include "core/Singleton.h"
#include "features/activities/AchievementInfo.h"

namespace engine {
class GameObject;
}

namespace zt {

class ConfAchievement;
class ConfAchievementLevel;
class TweenAlpha;
class UIProgressBar;

namespace pb {
class PBMsgAchievementComplete;
class PBPropsList;
}

// The achievement records by id in configuration order; a record may be
// found under a key other than its own Id (a bare completion-time record).
class AchievementDict {
public:
    AchievementInfoPtr Find(std::int32_t id) const {
        auto found = byId_.find(id);
        return found == byId_.end() ? nullptr : found->second;
    }
    bool Contains(std::int32_t id) const { return byId_.contains(id); }
    void Add(std::int32_t id, AchievementInfoPtr record) {
        if (byId_.emplace(id, record).second) ordered_.push_back(std::move(record));
    }
    const std::vector<AchievementInfoPtr>& Values() const { return ordered_; }
    std::size_t size() const { return ordered_.size(); }
    bool empty() const { return ordered_.empty(); }

private:
    std::unordered_map<std::int32_t, AchievementInfoPtr> byId_;
    std::vector<AchievementInfoPtr> ordered_;
};

// The player's achievements: one record per configured achievement over
// the achievement tasks, the points and the level they give, the queue of
// completion and level notices, and the selection of the achievement
// panel. Task changes only mark the state; the points, the level and the
// waiting event are worked out once in the next frame.
class AchievementMgr : public Singleton<AchievementMgr> {
public:
    static constexpr const char* ConfigName = "ConfAchievement";
    static constexpr const char* PanelName = "UIAchievementPanel";
    static constexpr const char* PopPanelName = "UIAchievementPopPanel";
    static constexpr const char* ViewPanelName = "UIAchievementViewPanel";
    static constexpr const char* LevelPanelName = "UIAchievementLevelPanel";
    static constexpr int TaskChangedEvent = 1014;
    static constexpr int WaitingEvent = 123;
    static constexpr int PanelFlushEvent = 10032;
    static constexpr int LevelTipsEvent = 10033;
    static constexpr int ShareLinkEvent = 10034;
    static constexpr int SelectEvent = 10035;
    static constexpr int ChatTab = 1;
    // Static texts of the activity group.
    static constexpr const char* CountFormatKey = "Achievement_Count";
    static constexpr const char* AwardCountKey = "Achievement_AwardCount";
    static constexpr const char* AwardEntryFormat = "[{0}]{1}{2}[-]";
    static constexpr const char* ClassSpriteFormat = "achieve_class_{0}";
    static constexpr const char* CompleteTimeFormat = "yyyy-MM-dd HH:mm:ss";
    static constexpr const char* CaptionLabelPath = "Caption";
    static constexpr const char* CountLabelPath = "Count";

    enum PopKind { PopLevel = 0, PopAchievement = 1 };
    struct PopEntry {
        int kind = PopAchievement;
        AchievementInfoPtr achievement;
        std::int32_t level = 0;
    };

    void OnInit() override;
    void OnUpdate(float deltaTime) override;
    void OnReConnect() override { ResetData(); }
    void Clear() override { ResetData(); }
    void ResetData();

    void ShowPanel(int view, int id, bool unused = false);

    const ConfAchievement1Type* GetType1ByType1Id(std::int32_t id) const;
    const std::vector<ConfAchievement2Type>* GetType2ListByType1(const ConfAchievement1Type* node) const;
    const std::vector<ConfAchievement1Type>* ConfAchievement1TypeList() const;
    const std::vector<ConfAchievementLevel>* ConfAchievementLevelList() const;
    const ConfAchievementLevel* GetConfAchievementLevelByLevel(std::int32_t level) const;

    // Achievements waiting to be claimed; total counts every record.
    int GetCompleteCount(int& total) const;
    // Completed or claimed, out of the node's configured achievements.
    int GetCompleteCount(const ConfAchievement1Type* node, int& total) const;
    int GetCompleteCount(const ConfAchievement2Type* node, int& total) const;
    bool HasCompleteAchive() const;
    bool HasCompleteAchive(const ConfAchievement2Type* node) const;

    void UpdateFiltedAchiveList();
    int GetHeightByIndex(int index) const;
    std::vector<AchievementInfoPtr> GetMileStoneListByType1(const ConfAchievement1Type* node) const;
    std::vector<AchievementInfoPtr> GetMileStoneListByStoneId(std::int32_t stone) const;
    bool IsCurrentGEAchievementLevel(const ConfAchievementLevel* row) const;

    static void FlushProgressBar(UIProgressBar* bar, int done, int total, const std::string& caption);
    // A card panel's fade: the panel's alpha tween (added when missing), off,
    // from 1 to 0 over the configured fade time, calling `faded` at its end;
    // `stay` receives the configured stay time. Without configuration the
    // panel's own defaults hold.
    static TweenAlpha* SetUpCardFade(engine::GameObject* panel, float defaultStay, float defaultFade, float& stay,
                                     std::function<void()> faded);
    static std::string CountText(int done, int total);
    static std::string GetAwardListStrByAwards(const pb::PBPropsList* awards);
    template <class Map>
    static typename Map::mapped_type GetFirstDictItem(const Map* dictionary) {
        if (!dictionary || dictionary->empty()) return {};
        return dictionary->begin()->second;
    }

    void UpdateCurrentAchievementPoint();
    // True when the level changed.
    bool UpdateAchievementLevel();
    void UpdateAchievementCompleteTime(const pb::PBMsgAchievementComplete& record);
    void OnAchievementCompleteOldNotify(const std::vector<const pb::PBMsgAchievementComplete*>& records);
    void OnAchievementCompleteNotify(const pb::PBMsgAchievementComplete& record);
    void PushPopDataInQueue(PopEntry entry);
    void OnAchievementTaskUpdate(const ClientEvent& event);
    void OnAchievementShareAchive(const ClientEvent& event);

    const ConfAchievement* AchievementConfig = nullptr;
    AchievementDict AchivementDict;
    int CurrentView = 0;
    const ConfAchievement1Type* CurrentType1 = nullptr;
    const ConfAchievement2Type* CurrentType2 = nullptr;
    AchievementInfoPtr CurrentAchivementInfo;
    bool IsShowAll = true;
    std::int32_t CurrentAchievementPoint = 0;
    std::int32_t CurrentAchievementLevel = 0;
    std::deque<PopEntry> AchiveOrLevelPopQueue;
    std::vector<AchievementInfoPtr> FiltedAchiveList;
    // Point passes run so far.
    int pointUpdates = 0;
    bool isDirty() const { return dirty_; }

private:
    void UpdateDictByConf();

    bool dirty_ = false;
    bool popPending_ = false;
};

}  // namespace zt
