#pragma once

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Object.h"
#include "protocol/records/fight.pb.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIHeadIcon;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UISprite;
class UISpriteMirror;

// Fills the battlefield's score rows into a list, in score order.
void ShowBattleRoleRows(UIListView* list);

// One fighter's row of the battlefield score tables: camp colours, own-camp
// marker, place, head, kills, best multi-kill, heal and score.
class UIBattleRoleItem : public UIListItem {
public:
    static constexpr const char* CampBgPath = "CampBg";
    static constexpr const char* MyCampPath = "MyCamp";
    static constexpr const char* RankIconPath = "RankIcon";
    static constexpr const char* TintPath = "Tint";
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* RankLabelPath = "Rank";
    static constexpr const char* CampNamePath = "CampName";
    static constexpr const char* KillPath = "Kill";
    static constexpr const char* MultiKillPath = "MultiKill";
    static constexpr const char* HealPath = "Heal";
    static constexpr const char* ScorePath = "Score";
    static constexpr const char* RedBgSprite = "pvp_row_red";
    static constexpr const char* BlueBgSprite = "pvp_row_blue";
    static constexpr const char* RankIconFormat = "pvp_rank_{0}";
    // Rows above this many show a number instead of an icon.
    static constexpr int IconRanks = 3;
    static constexpr std::uint32_t RedTint = 0x824540CA, BlueTint = 0x194F75C5;

    void Awake() override;
    void OnInitItem() override;
    void SetBattleRoleInfo(const pb::PBBattleFiledRoleData* record);

    engine::Color redColor, blueColor;
    engine::Ref<UISpriteMirror> campBg, tint;
    engine::Ref<UISprite> rankIcon;
    engine::Ref<engine::GameObject> myCamp;
    engine::Ref<UIHeadIcon> head;
    engine::Ref<UILabel> rankLabel, campNameLabel, killLabel, multiKillLabel, healLabel, scoreLabel;
};

// The score table during the battle.
class UIpvpdata_panel : public UIPanelBase {
public:
    static constexpr const char* ExitPath = "BtnExit";
    static constexpr const char* ListPath = "List";

    void OnStart() override;
    void OnShow() override;
    void OnExitBtnClick();

    engine::Ref<UIListView> list;
};

// The end of the battle: win, lose or draw, the score table and the awards;
// leaving closes it and leaves the battle.
class UIpvpfinal_panel : public UIPanelBase {
public:
    static constexpr const char* LeavePath = "BtnLeave";
    static constexpr const char* ResultPath = "Result";
    static constexpr const char* ListPath = "List";
    // Award slots, numbered from 1.
    static constexpr const char* SlotPathFormat = "Award/Slot{0}";
    static constexpr int Slots = 4;
    static constexpr const char* DrawSprite = "pvp_result_draw";
    static constexpr const char* WinSprite = "pvp_result_win";
    static constexpr const char* LoseSprite = "pvp_result_lose";

    void OnStart() override;
    void OnShow() override { ShowFinalInfo(); }
    void ShowFinalInfo();
    void OnLeaveBtnClick();

    engine::Ref<UISprite> resultSprite;
    engine::Ref<UIListView> list;
    std::vector<engine::Ref<UIItemNormalScr>> awardSlots;
};

}  // namespace zt
