#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfRankList_UI.h"
#include "features/pvp/RankInfo.h"
#include "platform/engine/Object.h"
#include "protocol/records/player.pb.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UILabel;
class UISprite;
class UIListView;
class UIPopupList;
class UITabGroup;
class UITab;
class UITreeView;
class UIHeadIcon;
class ZtUIEventListener;
class UserEntity;
namespace pb {
class PBRankRole;
class PBRankGuild;
}  // namespace pb

// The leaderboard window: the board tree on the left, up to seven tabs and
// the choice list above the rows, the player's own line below. It shows
// what the rank board manager holds and receives its seven callbacks.
// Opened with (main key, child key) of the tree, or on the last node.
class RankUIPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "RankUIPanel";
    static constexpr const char* TreePath = "Tree";
    static constexpr const char* ListPath = "RankList";
    static constexpr const char* PopListPath = "Choice/PopList";
    static constexpr const char* PopCompanionPath = "Choice/Companion";
    static constexpr const char* PopButtonLabelPath = "Choice/Button/Label";
    static constexpr const char* TierButtonPath = "BtnMyTier";
    static constexpr const char* CloseButtonPath = "BtnClose";
    static constexpr const char* WorldLevelButtonPath = "BtnWorldLevel";
    static constexpr const char* TabGroupPath = "Tabs";
    static constexpr const char* TabPathFormat = "Tabs/Tab{0}";
    static constexpr const char* TabLabelPath = "Label";
    static constexpr const char* TitlePathFormat = "Titles/Title{0}";
    static constexpr int MaxTabs = 7;
    static constexpr int MaxTitles = 6;
    static constexpr const char* RankDiscribePath = "Own/RankDiscribe";
    static constexpr const char* RankPath = "Own/Rank";
    static constexpr const char* Discribe1Path = "Own/Discribe1";
    static constexpr const char* Text1Path = "Own/Text1";
    static constexpr const char* Discribe2Path = "Own/Discribe2";
    static constexpr const char* Text2Path = "Own/Text2";
    // Static texts of group 0.
    static constexpr const char* FirstChoiceKey = "RankChoiceFirst";
    static constexpr const char* OtherChoiceKey = "RankChoiceOther";
    static constexpr const char* NotOnBoardKey = "RankNotOnBoard";
    static constexpr const char* NoGuildKey = "RankNoGuild";
    static constexpr const char* CharmDefaultKey = "RankCharmDefault";
    // Board type 6 shows value / 1000 and value % 1000.
    static constexpr const char* TwoNumberFormat = "{0}-{1}";
    static constexpr const char* MedalSpriteFormat = "rank_medal_{0}";
    // The board type whose boards offer the world-level window.
    static constexpr const char* WorldLevelRankType = "RANK_TYPE_LEVEL";
    static constexpr int RowClickEvent = 6601;

    // The last node selected, kept for the whole run.
    inline static std::int32_t lastMainKey = 0;
    inline static std::int32_t lastChildKey = 0;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnRemove() override;
    void GetRollbackData(runtime::BoxArray& data) override;

    // The manager's callbacks.
    void UpdateRankList(const std::vector<RankInfo*>& rows);
    void UpdatePopList(const std::vector<const ConfRankInfo_UI*>* list, std::int32_t defaultIndex);
    void PopListVisible(bool hide);
    void ChangeAllTabVisible(bool visible);
    void UpdateTabData(std::int32_t index, const std::string& name);
    void NewUpdateDisctibeData(const ConfDiscribeData* describe);
    void MyDuanWeiBtnVisible(bool hide);

    void OnItemSelect(const runtime::Box& conf);
    void OnRankItemSelect(const ClientEvent& event);
    void OnPopListSelect();
    void OnMyDuanWeiButtonClicked();
    void OnTab0Clicked() { OnTabClicked(0); }
    void OnTab1Clicked() { OnTabClicked(1); }
    void OnTab2Clicked() { OnTabClicked(2); }
    void OnTab3Clicked() { OnTabClicked(3); }
    void OnTab4Clicked() { OnTabClicked(4); }
    void OnTab5Clicked() { OnTabClicked(5); }
    void OnTab6Clicked() { OnTabClicked(6); }
    void OnCloseButtonClicked();
    void OnWorldLevelButtonClicked();

    void CreateLeftTypeButton();
    void FindDefaultItem(std::int32_t mainKey, std::int32_t childKey);
    void NewUpdateBasicData();
    void ChangeDiscribeVisible(bool visible);
    void FreshLabel();
    void FreshButtonName(std::int32_t index);
    void MoveToMySelf();
    std::int32_t GetCompareId() const;
    void RefreshWorldLevelBtn();
    static std::int32_t GetServerId(const std::vector<ConfServerID>& list);
    void SetRankText(const std::string& text);
    void SetRankDiscribe(const std::string& text);
    void SeDiscribe1(const std::string& text);
    void SetText1(const std::string& text);
    void SetDiscribe2(const std::string& text);
    void SetText2(const std::string& text);
    // Board type 6's values are two numbers.
    static std::string ValueText(std::int32_t rankType, std::int32_t value);

    engine::Ref<UILabel> rankDiscribeLabel, rankLabel, discribe1Label, text1Label, discribe2Label, text2Label;
    engine::Ref<UIListView> rankListView;
    engine::Ref<engine::GameObject> popListCompanion;
    engine::Ref<UIPopupList> popList;
    std::vector<engine::Ref<UILabel>> titleLabels;
    engine::Ref<UITabGroup> tabGroup;
    std::vector<engine::Ref<UITab>> tabs;
    engine::Ref<UILabel> popButtonLabel;
    engine::Ref<engine::GameObject> myDuanWeiButton;
    std::vector<std::string> popNames;
    engine::Ref<UITreeView> treeView;
    engine::Ref<engine::GameObject> worldLevelButton;
    bool moveToSelfPending = false;

private:
    void OnTabClicked(std::int32_t index);
    UserEntity* ownEntity() const;
};

// One row of a board: a player (or a stand-in without a player) or a guild.
class RankItem : public UIListItem {
public:
    static constexpr const char* ContentPath = "Content";
    static constexpr const char* RankLabelPath = "Content/Rank";
    static constexpr const char* RankSpritePath = "Content/Medal";
    static constexpr const char* NamePath = "Content/Name";
    static constexpr const char* GroupPath = "Content/Group";
    static constexpr const char* ValuePath = "Content/Value";
    static constexpr const char* SelectPath = "Content/Select";
    static constexpr const char* PlayerHeadPath = "Content/PlayerHead";
    static constexpr const char* ChairmanHeadPath = "Content/Guild/ChairmanHead";
    static constexpr const char* ChairmanNamePath = "Content/Guild/ChairmanName";
    static constexpr const char* GuildOnlyPath = "Content/Guild";

    void Awake() override;
    void OnInitItem() override;
    void Clear() override;
    // With a board row the content stays shown while it is filled again.
    void Rebind() override;
    void SetSelect(bool selected) override;
    void InitRoleInfo(const pb::PBRankRole* role);
    void InitGuildInfo(const pb::PBRankGuild* guild);
    void InitPlayerInfo(const pb::PBPlayerMainData& player);
    void InitNPCInfo(std::int32_t fakeId, const std::string& fakeName);
    void FreshGroupName(const pb::PBRankRole& role);
    void SetSortIcon(std::int32_t rank);
    void OnRankItemClick();
    void OnHeadIconClick();

    engine::Ref<engine::GameObject> contentRoot, selectMark, guildOnlyObject;
    engine::Ref<UILabel> rankLabel, nameLabel, groupLabel, valueLabel, chairmanNameLabel;
    engine::Ref<UISprite> rankSprite;
    engine::Ref<UIHeadIcon> playerHead, chairmanHead;
    // The player a head click opens; it keeps the board it came with alive,
    // as a newer board may replace that one.
    std::shared_ptr<const pb::PBPlayerMainData> interactTarget;

private:
    // Clicks are installed once; the listeners are kept for the next fill.
    void OnClickOnce(engine::Ref<ZtUIEventListener>& listener, engine::GameObject* button, void (RankItem::*action)());
    engine::Ref<ZtUIEventListener> rowListener_, headListener_, chairmanListener_;
};

}  // namespace zt
