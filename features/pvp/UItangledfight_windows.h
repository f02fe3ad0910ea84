#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "protocol/messages/battlefield.pb.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIHeadIcon;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UISprite;

// Fills `list` with one score row per record of the fight, in the server's order.
void ShowTangledFightRows(UIListView* list);

// The score table; opened in result mode (the manager's `showFinal`) it is
// also the result screen, which only the leave button or a scene change closes.
class UItangledfight_data_panel : public UIPanelBase {
public:
    static constexpr const char* ExitPath = "BtnExit";
    static constexpr const char* LeavePath = "BtnLeave";
    static constexpr const char* ListPath = "RoleList";
    static constexpr const char* ResultPath = "Result";
    static constexpr const char* AwardPathFormat = "Result/Award/Slot{0}";

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;

    void OnExitBtnClick();
    void OnLeaveBtnClick();

    engine::Ref<UIListView> roleList;
    engine::Ref<engine::GameObject> resultGroup;
    std::vector<engine::Ref<UIItemNormalScr>> awardSlots;

private:
    void OnSceneChangeStart(const ClientEvent&);
};

// A second result window: the own rank, the score table, the awards, leave and wait.
class UItangledfight_final_panel : public UIPanelBase {
public:
    static constexpr const char* LeavePath = "BtnLeave";
    static constexpr const char* WaitPath = "BtnWait";
    static constexpr const char* RankPath = "Rank";
    static constexpr const char* ListPath = "RoleList";
    static constexpr const char* AwardPathFormat = "Award/Slot{0}";
    static constexpr const char* RankKey = "TangledFightFinalRank";

    void OnStart() override;
    void OnShow() override;

    void OnLeaveBtnClick();
    void OnWaitBtnClick();

    engine::Ref<UILabel> rankLabel;
    engine::Ref<UIListView> roleList;
    std::vector<engine::Ref<UIItemNormalScr>> awardSlots;
};

// One score row: the team rank once per team (an icon up to rank 3, a
// number above), the head, person rank, kills, harm and resources; the own
// row in green.
class UITangledFightRoleItem : public UIListItem {
public:
    static constexpr const char* TeamIconPath = "TeamIcon";
    static constexpr const char* TeamLabelPath = "TeamRank";
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* PersonRankPath = "PersonRank";
    static constexpr const char* KillPath = "Kill";
    static constexpr const char* HarmPath = "Harm";
    static constexpr const char* ResourcePath = "Resource";
    static constexpr const char* RankIconFormat = "icon_team_rank_{0}";
    static constexpr int IconRanks = 3;

    void Awake() override;
    void OnInitItem() override;
    void SetBattleRoleInfo(const pb::PBMsgDaluandouRoleData* record, int index);

    engine::Ref<UISprite> teamIcon;
    engine::Ref<UILabel> teamLabel, personRankLabel, killLabel, harmLabel, resourceLabel;
    engine::Ref<UIHeadIcon> headIcon;
};

}  // namespace zt
