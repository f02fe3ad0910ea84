#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ListSort.h"
#include "core/Singleton.h"
#include "platform/engine/Vector3.h"
#include "protocol/records/chat_social.pb.h"
#include "protocol/records/player.pb.h"

namespace zt {

class ActivityInfo;
class ClientEvent;
class ConfHotpotData;

// One food offer from another member: who gives it and which food.
struct GuildHotpotFeedInfo {
    std::int32_t roleId = 0;
    std::int32_t foodId = 0;
    bool IsNull() const { return roleId == 0 || foodId == 0; }
};

// A member the player may give food to, with the server's counts of his
// eating and of the gifts he received.
class HotpotRoleInfo {
public:
    std::int32_t roleId = 0;
    std::int32_t eatTimes = 0;
    std::int32_t feedTimes = 0;
    pb::PBPlayerMainData playerMainData;

    // The properties the member list sorts by, by name.
    static const SortPropertyTable<HotpotRoleInfo>& SortProperties();
};

// The guild's hot-pot party in the manor: which step the player is in
// (1 idle, 2 the timing game runs, 3 food in hand, 4 choosing whom to give
// it to, 5 an offer from another member), the offers waiting, the members
// nearby to give to and the gift counts, the activity's open window and
// the walk to the pot. The party panel follows the step (event 8353).
class GuildHotpotController : public Singleton<GuildHotpotController> {
public:
    static constexpr const char* PartyPanelName = "UIguild_hotpot_party_panel";
    static constexpr const char* GatherPanelName = "UIGuildHotpotGatherPanel";
    static constexpr const char* FoodPanelName = "UIGuildHotpotFoodPanel";
    static constexpr const char* PlayersPanelName = "UIGuildHotpotPlayersPanel";
    static constexpr const char* ActivitiesPanelName = "UIactivities_panel";

    static constexpr int EventSceneLoaded = 37;
    static constexpr int EventGoToHotpot = 8352;
    static constexpr int EventRefreshPanel = 8353;
    static constexpr int EventActivityStart = 8354;

    enum Step : int { Idle = 1, Gathering = 2, HoldingFood = 3, ChoosingMember = 4, Offered = 5 };

    // Codes shown.
    static constexpr int CodeNothingGathered = -50814;
    static constexpr int CodeNoMember = 50300;
    static constexpr int CodeEnterArea = 50301;
    static constexpr int CodeLeftArea = 50302;
    static constexpr int CodeGiven = 50303;
    static constexpr int CodeOfferEaten = 50304;
    static constexpr int CodePutBack = 50305;
    static constexpr int CodeEaten = 50306;
    static constexpr int CodeMemberFedEnough = 50307;
    // Static texts of group 18.
    static constexpr int TextGroup = 18;
    static constexpr const char* InviteKey = "guild_hotpot_invite";
    static constexpr const char* JoinsKey = "guild_hotpot_joins";
    // Gifts a member may receive without configuration.
    static constexpr int DefaultFeedLimit = 5;
    static constexpr float CheckInterval = 5.0f;
    // The order of the member list, which the server does not fix.
    static constexpr const char* FirstSortKey = "eatTimes";
    static constexpr const char* SecondSortKey = "feedTimes";

    void OnInit() override;
    void OnUpdate(float dt) override;
    void OnReConnect() override {}
    void Clear() override;

    // --- the step and the panels ---------------------------------------------------------
    void UpdatePanel(int state);
    bool IsExistFeedInfo();
    void CheckOpen() { UpdatePanel(hotpotState); }
    int get_hotpotState() const { return hotpotState; }
    // The party panel forgets the step when the player walks away.
    void set_hotpotState(int state) { hotpotState = state; }

    // --- where the player is -------------------------------------------------------------
    void OnSceneLoadFinished(const ClientEvent* e);
    void OnSceneLoadFinishedEvent(const ClientEvent& e) { OnSceneLoadFinished(&e); }
    void OnAreaChangeNotify(int areaId);
    bool get_IsInGuildScene();
    bool get_IsInHotpotArea() const;
    bool get_IsInHotpotState() const;
    int get_CurrentSceneId() const { return CurrentSceneId; }
    int get_CurrentAreaId() const { return CurrentAreaId; }
    // Whether the 5-second refresh runs.
    bool CheckTimerRunning() const;

    // --- the activity ----------------------------------------------------------------------
    void OnActivityStart(const ClientEvent& e);
    bool get_IsActivityOpen() const { return isActivityOpen; }
    bool IsActivityOpen() const { return isActivityOpen; }
    bool get_waitForActivityTime() const { return waitForActivityTime; }
    bool get_askedToGo() const { return askedToGo; }
    std::string HotpotTodayOpenTimes();

    // --- going to the pot ------------------------------------------------------------------
    void GoToHotpot();
    void OnGoToHotpotEvent(const ClientEvent&) { GoToHotpot(); }
    void ConfirmToEat() { GoToHotpot(); }

    // --- sound -----------------------------------------------------------------------------
    void PlayStopHotpotAudio(bool play);
    std::int64_t get_hotpotSoundId() const { return hotpotSoundId; }

    // --- the player's requests -------------------------------------------------------------
    void Putback();
    void OnEatHotpot();
    void OnGiveTeamMate(int roleId);
    void OnEatGift();
    void OnRefuseGift();

    // --- the server's answers --------------------------------------------------------------
    void HotpotSearchResponse(int foodId);
    void HotpotSearchDealResponse(int dealType, int eatTimes, int teamMateId);
    void HotpotFeedNotify(int roleId, int foodId);
    void HotpotFeedDealResponse(int dealType, int eatTimes);
    void HotpotFeedDealNotify(int teamMateId, int foodId, int dealType);
    void HotpotFeedCountNotify(int eatTimes, const google::protobuf::RepeatedPtrField<pb::PBFeedCount>& feedCounts);
    void HotPotFeedListResponse(const google::protobuf::RepeatedPtrField<pb::PBFeedRole>& roles);
    // Set when the server accepts the setting.
    void set_NoRecieveFeed(bool refuse) { NoRecieveFeed = refuse; }

    // --- members ---------------------------------------------------------------------------
    int GetFeedCountByRoleId(int roleId) const;
    bool IsMemberFeedEnough(int roleId) const { return GetFeedCountByRoleId(roleId) >= feedLimit; }
    std::string GetPlayerNameByRoleId(int roleId) const;
    const std::optional<std::vector<HotpotRoleInfo>>& get_canFeedRoleList() const { return canFeedRoleList; }

    // --- values the panels read ------------------------------------------------------------
    int get_GotFoodId() const { return GotFoodId; }
    int get_AwardTimes() const { return AwardTimes; }
    const ConfHotpotData* get_HotpotConf() const { return HotpotConf; }
    bool get_NoRecieveFeed() const { return NoRecieveFeed; }
    // (minimum, maximum) seconds of one sweep of the timing game.
    std::pair<float, float> get_progressTimeRange() const { return progressTimeRange; }
    int get_feedLimit() const { return feedLimit; }
    const engine::Vector3& get_teleportPos() const { return teleportPos; }
    // The oldest offer, or a null one.
    GuildHotpotFeedInfo PeekFeedInfo() const;
    std::size_t FeedQueueSize() const { return feedQueue ? feedQueue->size() : 0; }

private:
    void ToDoSthIfAllReady();
    void ShowGotoHotpotDialog();
    void EatSthPlayActionAndHint(int foodId);
    std::vector<class PlayerEntity*> GetCanFeedPlayerList() const;
    void StartCheckTimer();
    void StopCheckTimer();

    int hotpotState = Idle;
    std::pair<float, float> progressTimeRange{0.0f, 0.0f};
    int feedLimit = DefaultFeedLimit;
    std::optional<std::deque<GuildHotpotFeedInfo>> feedQueue;
    int GotFoodId = 0;
    int AwardTimes = 0;
    const ConfHotpotData* HotpotConf = nullptr;
    engine::Vector3 teleportPos{};
    // Kept for the whole run: the invitation shows at most once.
    bool askedToGo = false;
    bool NoRecieveFeed = false;
    std::optional<std::map<int, int>> feedCountDic;
    // The activity record is looked up by id each time: the activity manager owns it.
    int hotpotActivityId = 0;
    bool waitForActivityTime = false;
    int CurrentSceneId = 0;
    int CurrentAreaId = 0;
    bool isActivityOpen = false;
    std::optional<std::vector<HotpotRoleInfo>> canFeedRoleList;
    std::int64_t hotpotSoundId = 0;
    bool checkTimerRunning = false;
};

}  // namespace zt
