#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "protocol/messages/world_level.pb.h"

namespace zt {

class ConfWorldLevel;
class ConfWorldLevelRankItem;
class ConfWorldLevelRankRewardItem;

// The server's world level as last reported: the data answer, the rank
// answer of each world level, and the tab the world-level panel selected.
// It answers the panels' configuration questions and opens them. The
// answers are never dropped, not by Clear nor by a reconnection.
class WorldLevelManager : public Singleton<WorldLevelManager> {
public:
    static constexpr const char* ConfigName = "ConfWorldLevel";
    inline static const std::string TipsPanelName = "UIWorldLevelTipsPanel";
    inline static const std::string WorldLevelPanelName = "UIWorldLevelPanel";
    static constexpr int RankChangedEvent = 10400;
    static constexpr int DataTipsEvent = 10401;
    static constexpr int AwardClaimedEvent = 10402;
    static constexpr int DataPanelEvent = 10403;
    static constexpr int TagChangedEvent = 10404;
    static constexpr int NotOpenCode = 52401;

    void OnInit() override { Clear(); }
    void OnUpdate(float) override {}
    void OnReConnect() override;
    void Clear() override { curTagIndex = 0; }

    void OnGetWorldLevelDataResponse(std::shared_ptr<pb::PBMsgS2CWorldLevelDataResponse> response);
    void OnGetWorldLevelRankResponse(std::shared_ptr<pb::PBMsgS2CWorldLevelRankResponse> response);
    void OnGetAwardResonse(std::int32_t level);
    void NotifyAward(std::int32_t) {}

    std::int32_t get_CurrentTagLevel() const { return currentTagLevel_; }
    void set_CurrentTagLevel(std::int32_t level);
    std::int32_t get_curTagIndex() const { return curTagIndex; }
    void OnWorldLevelTagChange(std::int32_t level);

    // 0 for level 0 and for a level that is not configured, as for the first row.
    std::int32_t GetIndexByLevel(std::int32_t level);
    std::int32_t GetLevelByIndex(std::int32_t index);
    const pb::PBMsgS2CWorldLevelRankResponse* GetRankListByLevel(std::int32_t level) const;
    const pb::PBMsgS2CWorldLevelDataResponse* worldLevelResponse() const { return worldLevelResponse_.get(); }
    const pb::PBWorldLevelRankItem* GetConfWorldLevelPlayerRankByRank(std::int32_t rank) const;
    std::int32_t GetMyRank(std::int32_t level) const;

    const ConfWorldLevel* ConfLevelLevel();
    std::int32_t GetConfIntroduceId();
    std::int32_t GetConfRankListAmount();
    std::string GetConfOutRankTip();
    std::int32_t GetConfWorldInit_level();
    const std::vector<ConfWorldLevelRankItem>* GetConfWorldRankList();
    bool IsTabLevelOpen(std::int32_t level);
    const ConfWorldLevelRankItem* GetConfWorldRankListByLevel(std::int32_t level);
    const ConfWorldLevelRankRewardItem* GetConfWorldLevelRankRewardByRank(std::int32_t level, std::int32_t rank);
    bool IsWorldLevelOpen();

    // Open the panels when the player's level allows, else show 52401.
    static void OpenWorldLevelPanel(const std::string& fromPanel);
    static void OpenWorldLevelTipsPanel(const std::string& fromPanel);
    static bool IsWorldLevelTipsPanelShow();
    static bool IsWorldLevelRankListPanelShow();
    static void ShowWorldLevelIntroduce();

private:
    static void Raise(int id);

    std::int32_t currentTagLevel_ = 0;
    std::int32_t curTagIndex = 0;
    std::shared_ptr<pb::PBMsgS2CWorldLevelDataResponse> worldLevelResponse_;
    std::unordered_map<std::int32_t, std::shared_ptr<pb::PBMsgS2CWorldLevelRankResponse>> rankResponses;
    const ConfWorldLevel* confWorldLevel = nullptr;
};

}  // namespace zt
