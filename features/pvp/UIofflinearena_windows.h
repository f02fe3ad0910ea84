#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/items/ConsumeManager.h"
#include "platform/engine/Object.h"
#include "protocol/messages/ladder.pb.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UILabel;
class UISprite;
class UIListView;
class UIScrollView;
class UIItemNormalScr;
class ZtUIAvatar;

// One of the top three: its model, name and power.
class UIChallengeRankItem : public engine::MonoBehaviour {
public:
    static constexpr const char* AvatarPath = "Avatar";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* PowerPath = "Power";

    void Awake() override;
    void SetCharacterInfo(std::shared_ptr<const pb::PBMsgLXJJRankNode> node);
    void OnRoleBtnClick();

    engine::Ref<ZtUIAvatar> avatar;
    engine::Ref<UILabel> nameLabel, powerLabel;
    std::shared_ptr<const pb::PBMsgLXJJRankNode> arenaNode;
};

// The top window: places 1, 2 and 3, filled once three or more are known.
class UIofflinearena_top_panel : public UIPanelBase {
public:
    static constexpr const char* ExitPath = "BtnExit";
    static constexpr const char* ItemPaths[3] = {"Top1", "Top2", "Top3"};

    void OnStart() override { InitComponents(); }
    void InitComponents();
    void OnRegisterEvent() override;
    void OnShow() override;
    void ShowTopRank();
    void OnFlushRankList(const ClientEvent& event);
    void OnExitBtnClick();

    engine::Ref<UIChallengeRankItem> rankItems[3];
};

// One line of the fight history, stacked below the previous one.
class UIChallengeRecordItem : public engine::MonoBehaviour {
public:
    static constexpr const char* LabelPath = "Label";
    // Group-14 texts with {0} time ago, {1} the other side, {2} result, {3} place.
    static constexpr const char* ActiveKey = "ArenaHistoryActive";
    static constexpr const char* PassiveKey = "ArenaHistoryPassive";
    // The vertical offset of the next line; restarts at 0 for each fill.
    inline static float nextOffsetY = 0.0f;

    void Awake() override;
    void SetRecordItem(const pb::PBMsgLXJJHistory& history);
    void SetHeight();
    float GetItemHeight();

    engine::Ref<UILabel> label;
};

// The history window: one line per past fight, made when the history
// arrives and destroyed when the window closes.
class UIofflinearena_history_panel : public UIPanelBase {
public:
    static constexpr const char* ExitPath = "BtnExit";
    static constexpr const char* ScrollPath = "Scroll";
    static constexpr const char* TemplatePath = "Template";

    void OnStart() override { InitComponents(); }
    void InitComponents();
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    void ShowRecordInfo();
    void AddRecord(const pb::PBMsgLXJJHistory& history);
    UIChallengeRecordItem* CreateRecordItem();
    void OnFlushHistoryList(const ClientEvent& event);
    void OnExitBtnClick();

    engine::Ref<UIScrollView> scrollView;
    engine::Ref<UIChallengeRecordItem> recordTemplate;
    std::vector<engine::Ref<UIChallengeRecordItem>> recordItems;
};

// One reward tier: its heading (a text or a sprite) and up to three rewards.
class UIOfflineRewardItem : public UIListItem {
public:
    static constexpr const char* DescLabelPath = "Desc";
    static constexpr const char* DescSpritePath = "DescSprite";
    static constexpr const char* SlotPathFormat = "Slot{0}";

    void Awake() override;
    void OnInitItem() override;
    void SetSortIcon(const std::string& desc, bool useArt);
    void ShowAwards(const std::optional<std::vector<ConsumeInfo>>& list);

    engine::Ref<UILabel> descLabel;
    engine::Ref<UISprite> descSprite;
    std::vector<engine::Ref<UIItemNormalScr>> slots;
};

// The reward window: every tier in configuration order.
class UIofflinearena_award_panel : public UIPanelBase {
public:
    static constexpr const char* ExitPath = "BtnExit";
    static constexpr const char* ListPath = "AwardList";

    void OnStart() override { InitComponents(); }
    void InitComponents();
    void OnShow() override { ShowAwardList(); }
    void ShowAwardList();
    void OnExitBtnClick();

    engine::Ref<UIListView> awardList;
};

// The result window that closes a fight: won or lost, the place change, the
// first reward, and the leave button counting 15 seconds down to leaving
// the dungeon (544); the way back to login closes it and stops the count.
// Opened with the fight summary as its one argument.
class UIofflinearena_final_panel : public UIPanelBase {
public:
    static constexpr const char* RewardPath = "Reward";
    static constexpr const char* ResultSpritePath = "Result";
    static constexpr const char* ResultLabelPath = "ResultText";
    static constexpr const char* LeavePath = "BtnLeave";
    static constexpr const char* LeaveLabelPath = "BtnLeave/Label";
    static constexpr const char* WinSprite = "arena_result_win";
    static constexpr const char* LoseSprite = "arena_result_lose";
    // Group 14: {0} the other side, {1} result, {2} place.
    static constexpr const char* ResultKey = "ArenaResultText";
    // Group 10: {0} seconds left.
    static constexpr int CountdownGroup = 10;
    static constexpr const char* CountdownKey = "ArenaLeaveCountdown";
    static constexpr float CountdownSeconds = 15.0f;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnRemove() override;
    void ShowArenaResult(const pb::PBMsgS2CLXJJSummaryNotify& notify);
    void ShowFinalResult(bool win);
    void SetCountdownText();
    void SetCountdownText(float elapsed);
    void OnLeaveDungeon();
    void OnLeaveBtnClick();

    engine::Ref<UIItemNormalScr> rewardSlot;
    engine::Ref<UISprite> resultSprite;
    engine::Ref<UILabel> resultLabel, leaveLabel;

private:
    void CancelCountdown();
    void OnAllEntityRemoved(const ClientEvent&);
};

}  // namespace zt
