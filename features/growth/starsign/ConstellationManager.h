#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "protocol/records/player.pb.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}

namespace zt {

class ConfConstellationConfig;
class ConfFateItem;

namespace pb {
class PBYunshi;
class PBLuckyStarSign;
class PBStarSignComment;
}  // namespace pb

// One fate slot as the server last sent it.
struct ConstellationFateInfo {
    std::int32_t fateType = 0;
    std::int32_t fateValue = 0;
    std::int32_t fateEvent = 0;
    bool isActivated = false;
};

struct ConstellationLuckyInfo {
    std::int32_t starSign = 0;
    std::int32_t luckyEvent = 0;
};

struct ConstellationCommentInfo {
    // -1 for a robot comment.
    std::int32_t commentId = 0;
    pb::PBPlayerMainData role;
    std::string content;
    std::int32_t upvotes = 0;
    std::int32_t commentTime = 0;
    bool canUpvote = false;
    // Upvoted locally only: the server never heard of it.
    bool isRobot = false;
};

// The player's star-sign state: fates and divinations, lucky signs, the
// comments, and the red flags of the star-sign window's four tabs. Every
// outcome is the server's; the manager mirrors it, makes the local checks
// of an action and tells the panels through client events.
class ConstellationManager : public Singleton<ConstellationManager> {
public:
    static constexpr const char* ConfigName = "ConfConstellationConfig";
    static constexpr int FateSlotCount = 4;
    static constexpr int TabCount = 4;
    static constexpr int OwnSignChangedEvent = 8600, FateChangedEvent = 8601, LuckyChangedEvent = 8602,
                         HistoryChangedEvent = 8603, BubblesRebuiltEvent = 8604, CommentAcceptedEvent = 8605,
                         UpvotedEvent = 8606, TabFlagEvent = 8607, FateEffectEvent = 8608, HudRedPointEvent = 54,
                         EntityStarSignEvent = 15;
    static constexpr int SameSignCode = 51350, EmptyCommentCode = 51351, NoCommentsLeftCode = 51352,
                         FateRaisedCode = 51353, FateAwardCode = 51354, SignChangedCode = 51355,
                         AlreadyUpvotedCode = 51356;
    static constexpr int FullFateValue = 100;
    // The event texts of fates and lucky signs share one key per event id.
    static std::string GetEventText(std::int32_t eventId);

    // Null while the configuration has none; asked again on the next read.
    const ConfConstellationConfig* constellationConfig();
    const std::array<std::optional<ConstellationFateInfo>, FateSlotCount>& constellationFateInfos() const {
        return fateInfos_;
    }

    std::int32_t remainTime = 0;
    std::int32_t totalTime = 0;
    std::int32_t refreshTime = 0;
    bool eventActivated = false;
    std::int32_t commentRemainTime = 0;
    std::int32_t totalRemainTime = 0;
    std::vector<ConstellationLuckyInfo> constellationLuckyInfoList;
    std::vector<ConstellationCommentInfo> currentCommentInfoList;
    std::vector<ConstellationCommentInfo> recentCommentInfoList;
    std::vector<ConstellationCommentInfo> yesterdayCommentInfoList;
    std::int32_t curTab = 0;
    std::int32_t maxTab() const { return maxTab_; }
    bool showConstellationIndicator = false;

    std::string GetConstellationIcon(std::int32_t starSignId);
    std::string GetConstellationSprite(std::int32_t starSignId);
    const ConfFateItem* GetConstellationFateConf(std::int32_t fateType);
    // 0 the recent page, 1 yesterday's; null otherwise.
    std::vector<ConstellationCommentInfo>* GetCommentInfoList(std::int32_t tab);
    // Built once for the run, cut to comment_count at random; null while it
    // cannot be built (no configuration, no templates, no own record).
    const std::vector<std::string>* GetCommentTempContents();
    bool GetConstellationFuncIndicator(std::int32_t tab) const;
    void SetConstellationFuncIndicator(std::int32_t tab, bool on);

    // Player actions: the local checks, then the request.
    void OnClickDivine();
    void OnClickChangeConstellation(std::int32_t starSignId);
    void OnClickChangeUpFate(std::int32_t fateType, const std::string& consume);
    void OnClickActivateAward(std::int32_t fateType);
    void OnClickActivateLuckyAward();
    void OnSendCommentViewRequest();
    void OnSendCommentRequest(const std::string& content, bool sendToWorld);
    void OnSendCommentRecentRequest(std::int32_t delta);
    void OnClickCommentTab(std::int32_t tab);
    void OnClickUpvote(std::int32_t commentId);

    // Server data, applied after the return code passed.
    void OnConstellationFateInfoNotice(const google::protobuf::RepeatedPtrField<pb::PBYunshi>& fates,
                                       std::int32_t left, std::int32_t total, std::int32_t refresh);
    void OnStarSignChangeNotify(std::int32_t entityId, std::int32_t starSign);
    void OnStarSignZhanbuResponse();
    void OnStarSignShengyunResponse(std::int32_t fateType, std::int32_t value);
    void OnStarSignActiveYunshiResponse(std::int32_t fateType);
    void OnLuckyStarSignNotify(bool awardTaken, const google::protobuf::RepeatedPtrField<pb::PBLuckyStarSign>& lucky,
                               std::int32_t commentsLeft, std::int32_t commentsTotal);
    void OnStarSignActiveLuckyResponse();
    void OnStarSignCommentViewResponse(const google::protobuf::RepeatedPtrField<pb::PBStarSignComment>& comments);
    void OnStarSignCommentYesterdayResponse(const google::protobuf::RepeatedPtrField<pb::PBStarSignComment>& comments);
    void OnStarSignCommentRecentResponse(std::int32_t page, std::int32_t lastPage,
                                         const google::protobuf::RepeatedPtrField<pb::PBStarSignComment>& comments);
    void OnStarSignCommentResponse();
    void OnStarSignUpvoteResponse(std::int32_t commentId);

    // Tab 0 own sign, 1 lucky signs, 2 soul stars, 3 speed dating.
    void RefreshConstellationRedReminder(std::int32_t tab);
    bool CheckSelfConstellationIndicator() const;
    bool CheckLuckyConstellationIndicator() const;

    // The state survives reconnecting and the login screen until the server
    // sends new data.
    void OnInit() override {}
    void OnUpdate(float) override {}
    void OnReConnect() override {}
    void Clear() override {}

private:
    const ConfConstellationConfig* config_ = nullptr;
    std::array<std::optional<ConstellationFateInfo>, FateSlotCount> fateInfos_{};
    std::array<bool, TabCount> funcIndicators_{};
    std::int32_t maxTab_ = 0;
    std::optional<std::vector<std::string>> commentTempContents_;

    int FindFateSlot(std::int32_t fateType) const;
};

}  // namespace zt
