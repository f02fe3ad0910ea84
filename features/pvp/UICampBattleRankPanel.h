#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

namespace pb {
class PBJudianGuildData;
class PBJudianRoleData;
}  // namespace pb

class UIHeadIcon;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UISprite;

// A camp battle rank row: a guild or a role with its place (a medal for the
// first three), kills, assists, destroyed carriers and buildings and war
// score, drawn in the own colour for the player's guild or the player, on
// the background of its camp. The row reads the manager's row at its own
// index; a row without data keeps what it showed.
class CampBattleRankRow : public UIListItem {
public:
    static constexpr const char* RankLabelPath = "Rank";
    static constexpr const char* RankSpritePath = "Medal";
    static constexpr const char* KillLabelPath = "Kill";
    static constexpr const char* AssistLabelPath = "Assist";
    static constexpr const char* CarrierLabelPath = "Carrier";
    static constexpr const char* BuildingLabelPath = "Building";
    static constexpr const char* ZhanziLabelPath = "Zhanzi";
    static constexpr const char* HeadIconPath = "Head";
    static constexpr const char* GuildIconPath = "GuildIcon";
    static constexpr const char* CampIconPath = "GuildIcon/Camp";
    static constexpr const char* NameLabelPath = "Name";
    static constexpr const char* BlueBgPath = "BlueBg";
    static constexpr const char* OtherBgPath = "OtherBg";
    static constexpr const char* MedalFormat = "campbattle_rank_{0}";
    // Item classes whose colours mark the own row and the others.
    static constexpr std::int32_t OwnClass = 1;
    static constexpr std::int32_t OtherClass = 0;

    void Awake() override;
    void OnDestroy() override;
    void OnInitItem() override;

    void InitGuildInfo();
    void InitRoleInfo();
    void SetSortIcon(std::int32_t rank, bool own);
    void IsShowBlueBg(bool isCampOne);

protected:
    virtual bool ShowsRoles() const = 0;
    virtual const pb::PBJudianGuildData* GuildRow() const = 0;
    virtual const pb::PBJudianRoleData* RoleRow() const = 0;

private:
    template <class Row>
    void ShowNumbers(const Row& row, bool own);

    engine::Ref<UILabel> rankLabel, killLabel, assistLabel, carrierLabel, buildingLabel, zhanziLabel, nameLabel;
    engine::Ref<UISprite> rankSprite, guildIconNode, campIcon;
    engine::Ref<UIHeadIcon> headIcon;
    engine::Ref<engine::GameObject> blueBg, otherBg;
};

// A row of the live lists.
class CBRankItem : public CampBattleRankRow {
protected:
    bool ShowsRoles() const override;
    const pb::PBJudianGuildData* GuildRow() const override;
    const pb::PBJudianRoleData* RoleRow() const override;
};

// A row of the result's lists.
class CBResultRankItem : public CampBattleRankRow {
protected:
    bool ShowsRoles() const override;
    const pb::PBJudianGuildData* GuildRow() const override;
    const pb::PBJudianRoleData* RoleRow() const override;
};

// The live rank lists during the battle: the guild list is asked for on
// every show, the buttons switch between guilds and roles, and each answer
// redraws it with the two camps' war scores.
class UICampBattleRankPanel : public UIPanelBase {
public:
    static constexpr const char* TitleLabelPath = "Title";
    static constexpr const char* RankListPath = "List";
    static constexpr const char* GuildBtnPath = "GuildButton";
    static constexpr const char* RoleBtnPath = "RoleButton";
    static constexpr const char* ExitBtnPath = "ExitButton";
    static constexpr const char* EmptyNodePath = "Empty";
    static constexpr const char* XianzongmenLabelPath = "Score/Camp1";
    static constexpr const char* XueyuedaoLabelPath = "Score/Camp2";
    // Type-0 list titles.
    static constexpr const char* GuildTitleKey = "CampBattleRankGuildTitle";
    static constexpr const char* RoleTitleKey = "CampBattleRankRoleTitle";

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnRemove() override;

    void FreshUI();
    void OnGuildBtnClick();
    void OnRoleBtnClick();
    void OnExitBtnClick();

private:
    engine::Ref<UILabel> titleLabel, xianzongmenLabel, xueyuedaoLabel;
    engine::Ref<UIListView> rankList;
    engine::Ref<engine::GameObject> emptyNode;
};

// The camp battle's final panel, opened once the result picture has shown:
// win or lose, both camps' final war scores, the final guild or role list and
// up to four awards. Leaving only closes it.
class UICampBattleFinalPanel : public UIPanelBase {
public:
    static constexpr const char* LeaveBtnPath = "LeaveButton";
    static constexpr const char* GuildBtnPath = "GuildButton";
    static constexpr const char* RoleBtnPath = "RoleButton";
    static constexpr const char* XianzongmenLabelPath = "Score/Camp1";
    static constexpr const char* XueyuedaoLabelPath = "Score/Camp2";
    static constexpr const char* TitleLabelPath = "Title";
    static constexpr const char* WinNodePath = "Win";
    static constexpr const char* LoseNodePath = "Lose";
    static constexpr const char* RankListPath = "List";
    static constexpr const char* AwardSlotFormat = "Award/Slot{0}";
    static constexpr const char* EmptyNodePath = "Empty";
    static constexpr int AwardSlots = 4;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnRemove() override;

    void ShowFinalInfo();
    void ShowFinalResult();
    void ShowScore();
    void ShowRankData();
    void ShowFinalAward();
    void OnGuildBtnClick();
    void OnRoleBtnClick();
    void OnLeaveDungeon();

private:
    engine::Ref<UILabel> xianzongmenLabel, xueyuedaoLabel, titleLabel;
    engine::Ref<engine::GameObject> winNode, loseNode, emptyNode;
    engine::Ref<UIListView> rankList;
    std::array<engine::Ref<UIItemNormalScr>, AwardSlots> awardSlots;
};

}  // namespace zt
