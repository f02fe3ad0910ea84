#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/records/player.pb.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ExUIRichLabel;
class UIHeadIcon;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UISprite;
class UITable;
class UITitleItem;

namespace pb {
class PBRankGuild;
class PBRankRole;
}  // namespace pb

// One ranked role or guild. Children: "Rank" (rich text), "RankSprite",
// "Name", "Value", "Head" (head icon), "GuildMark".
class NSRankItem : public UIListItem {
public:
    static constexpr const char* RankSpriteFormat = "rank_{0}";
    static constexpr int InteractSource = 4;

    void Awake() override;
    void OnDestroy() override;
    void OnInitItem() override;
    void InitRoleInfo(const pb::PBRankRole* row);
    void InitGuildInfo(const pb::PBRankGuild* row);
    void SetSortIcon(std::int32_t rank);
    void OnHeadIconClick();

    ExUIRichLabel* rankText = nullptr;
    UISprite* rankSprite = nullptr;
    UILabel* nameLabel = nullptr;
    UILabel* valueLabel = nullptr;
    UIHeadIcon* headIcon = nullptr;
    UISprite* guildMark = nullptr;
    std::optional<pb::PBPlayerMainData> player;
};

// One award range with its items and title. Children: item slots anywhere
// below, "Title" (title widget), "Range".
class NSRewardItem : public UIListItem {
public:
    static constexpr const char* RangeKey = "newserver_rank_range";

    void Awake() override;
    void OnDestroy() override;
    void OnInitItem() override;
    void SetRankLab(std::int32_t minRank, std::int32_t maxRank);

    std::vector<UIItemNormalScr*> slots;
    UITable* table = nullptr;
    UITitleItem* title = nullptr;
    UILabel* rangeLabel = nullptr;
};

// The rank list of the selected new-server rank kind, opened beside the
// new-server window: captions, the player's rank and value, the end of the
// list's window, the ranked rows and the award ranges. While open it asks
// for the list again every update_time seconds (at least 1 s). Children:
// "TopTip", "RankList", "MyRankCaption", "MyRank", "MyValueCaption",
// "MyValue", "AwardList", "Table", "EndTime".
class UINSRankListPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UINSRankListPanel";
    static constexpr const char* NotRankedKey = "newserver_rank_not_ranked";
    static constexpr const char* EndTimeKey = "newserver_rank_end_time";
    // A configured 0 would ask on every frame.
    static constexpr float MinUpdateSeconds = 1.0f;

    void OnStart() override { Initialization(); }
    void Initialization();
    void OnShow() override { OnRefreshUI(ClientEvent()); }
    void OnClose() override { args.clear(); }
    void OnRemove() override;
    void OnRegisterEvent() override;
    void Update() override;
    void OnRefreshUI(const ClientEvent&);

    UILabel* topTip = nullptr;
    UIListView* rankList = nullptr;
    UILabel* myRankCaption = nullptr;
    UILabel* myRank = nullptr;
    UILabel* myValueCaption = nullptr;
    UILabel* myValue = nullptr;
    UIListView* awardList = nullptr;
    UITable* table = nullptr;
    UILabel* endTime = nullptr;
    float refreshTimer = 0.0f;

private:
    bool flooredLogged_ = false;
};

}  // namespace zt
