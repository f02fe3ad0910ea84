#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class CCurrencyTopPanel;
class ClientEvent;
class UIItemNormalScr;
class UIListView;
class UILabel;
struct ConsumeInfo;

// The cinema challenge window: the plot dungeons with their entry levels,
// the selected one's details and drops, the joins and the entries left to
// buy, buying one more (4179) and forming a team for the selected dungeon.
// Opened with no arguments, or with a scene id text at 1 to preselect.
class UICinemaChallengePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UICinemaChallengePanel";
    static constexpr const char* CurrencyPath = "Currency";
    static constexpr const char* JoinTimesPath = "JoinTimes";
    static constexpr const char* BuyTimesPath = "BuyTimes";
    static constexpr const char* ExitBtnPath = "BtnExit";
    static constexpr const char* RuleBtnPath = "BtnRule";
    static constexpr const char* BuyBtnPath = "BtnBuy";
    static constexpr const char* GotoBtnPath = "BtnGo";
    static constexpr const char* ListPath = "DungeonList";
    static constexpr const char* NamePath = "Info/Name";
    static constexpr const char* DescPath = "Info/Desc";
    static constexpr const char* LevelPath = "Info/Level";
    static constexpr const char* TeamPath = "Info/Team";
    static constexpr const char* SlotPathFormat = "Info/Drop/Slot{0}";
    static constexpr int Slots = 4;
    // Static texts of group 14.
    static constexpr const char* JoinTimesKey = "CinemaChallengeJoinTimes";  // {0} joined, {1} allowed
    static constexpr const char* BuyTimesKey = "CinemaChallengeBuyTimes";    // {0} left to buy
    static constexpr const char* LevelKey = "CinemaChallengeEnterLevel";     // {0}
    static constexpr const char* TeamKey = "CinemaChallengeTeamSize";        // {0}
    static constexpr const char* BuyConfirmKey = "CinemaChallengeBuyConfirm";  // {0} price
    static constexpr int SceneLoadedEvent = 37;
    static constexpr int ActivityDataEvent = 6502;

    void OnStart() override;
    void InitComponents();
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnRemove() override;

    void ShowTimes();
    void ShowBuyTimes();
    void ShowCinemaDungeons(std::int32_t sceneId);
    void ShowDungeonInfo(std::int32_t sceneId);
    void ShowDropAward(const std::vector<ConsumeInfo>& entries);
    void ShowCinemaChallengeInfo(std::int32_t sceneId);

    void OnExitBtnClick();
    void OnRuleBtnClick();
    void OnBuyBtnClick();
    void OnGotoBtnClick();
    static void SendBuyTimes();

    engine::Ref<CCurrencyTopPanel> currencyBar;
    engine::Ref<UILabel> joinTimesLabel, buyTimesLabel;
    engine::Ref<UIListView> dungeonList;
    engine::Ref<UILabel> nameLabel, descLabel, levelLabel, teamLabel;
    std::vector<engine::Ref<UIItemNormalScr>> dropSlots;
    std::int32_t selectedSceneId = 0;

private:
    void OnSelectDungeonEvent(const ClientEvent& event);
    void OnFlushActTimes(const ClientEvent&);
    void OnSceneLoadFinish(const ClientEvent&);
};

}  // namespace zt
