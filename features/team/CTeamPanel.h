#pragma once

#include <optional>
#include <vector>

#include "features/team/TeamInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class CTeamActivityListPanel;
class CTeamBottomPanel;
class CTeamLevelSetPanel;
class CTeamListPanel;
class UIGrid;
class UILabel;
class UISprite;
class ZtUIAvatar;

// One member slot of the team window: name, level, 3-D model, the scene the
// member is in and whether in the captain's instance, captain and assist
// marks, or the invite button of an empty slot. A click opens the member's
// quick-action menu at the card's anchor.
class CTeamPlayerItem : public engine::MonoBehaviour {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* EmptyPath = "Empty";
    static constexpr const char* InviteBtnPath = "Empty/InviteBtn";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* DecorationPaths[2] = {"DecorA", "DecorB"};
    static constexpr const char* CaptainPath = "Captain";
    static constexpr const char* AssistPath = "Assist";
    static constexpr const char* ClickPath = "Click";
    static constexpr const char* FilledPath = "Filled";
    static constexpr const char* AnchorPath = "MenuAnchor";
    // The fourth card's menu opens from its own anchor.
    static constexpr const char* FourthAnchorPath = "MenuAnchor4";
    static constexpr const char* ModelPath = "Model";
    static constexpr const char* LocationPath = "Location";
    static constexpr const char* SameInstancePath = "SameInstance";
    static constexpr const char* SameInstanceSprite = "team_same_instance";
    static constexpr const char* OtherInstanceSprite = "team_other_instance";

    void Awake() override;
    void Start() override;
    void OnInitItem(const TeamPlayerPtr& data, int index);
    void FreshPoisition();
    void OnClickPlayer();
    void OnInvitePlayer();
    void EntityLoaded() {}

    bool empty = true;
    int roleId = 0;
    int slotIndex = 0;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<engine::GameObject> emptyObject;
    engine::Ref<UILabel> levelLabel;
    engine::Ref<engine::GameObject> decorations[2];
    engine::Ref<engine::GameObject> captainMark;
    engine::Ref<engine::GameObject> assistMark;
    engine::Ref<engine::GameObject> clickArea;
    engine::Ref<engine::GameObject> filledObject;
    engine::Ref<engine::GameObject> menuAnchor;
    engine::Ref<engine::GameObject> fourthMenuAnchor;
    engine::Ref<ZtUIAvatar> modelView;
    engine::Ref<UILabel> locationLabel;
    engine::Ref<UISprite> sameInstanceMark;
};

// The member side of the team window: a card per member slot of the
// player's team, the team's target, the team size and level range, the
// captain's level picker and the team's buttons.
class CTeamPlayerPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* GridPath = "Grid";
    static constexpr const char* TargetPath = "TargetLabel";
    static constexpr const char* CapacityPath = "CapacityLabel";
    static constexpr const char* TemplatePath = "CardTemplate";
    static constexpr const char* LevelSetPath = "LevelSet";
    static constexpr const char* LevelRangePath = "LevelRangeLabel";
    static constexpr const char* EnterBtnPath = "EnterBtn";
    static constexpr const char* RecruitBtnPath = "RecruitBtn";
    static constexpr const char* ApplyListBtnPath = "ApplyListBtn";
    static constexpr const char* LeaveBtnPath = "LeaveBtn";
    static constexpr const char* ExitTargetBtnPath = "ExitTargetBtn";
    static constexpr const char* CancelMatchBtnPath = "CancelMatchBtn";
    static constexpr const char* MatchBtnPath = "MatchBtn";
    static constexpr const char* SetLevelBtnPath = "SetLevelBtn";

    void Awake() override;
    void OnShow();
    void OnClose();
    void SetLevelRange();
    void ClearPlayerItems();
    void FreshPlayerPlace();
    void GridReposition() { laidOut = true; }
    bool IsShow() const { return shown; }
    bool IsOK() const { return laidOut; }

    void OnClickEnterBtn();
    void OnClickRecruitBtn();
    void OnClickApplyListBtn();
    void OnClickLeaveBtn();
    void OnClickExitTargetBtn();
    void OnClickCancelMatchBtn();
    void OnClickMatchBtn();
    void OnClickSetLevelBtn();
    void OnToggleStateChangeBtn() {}
    bool GetAutoJoinTeamToggleVal() const { return false; }

    // The cards, one per slot once the part was first drawn.
    const std::optional<std::vector<engine::Ref<CTeamPlayerItem>>>& Cards() const { return cards; }

    engine::Ref<UIGrid> grid;
    engine::Ref<UILabel> targetLabel;
    engine::Ref<UILabel> capacityLabel;
    engine::Ref<CTeamPlayerItem> cardTemplate;
    engine::Ref<CTeamLevelSetPanel> levelSet;
    engine::Ref<UILabel> levelRangeLabel;

private:
    std::optional<std::vector<engine::Ref<CTeamPlayerItem>>> cards;
    bool laidOut = true;
    bool shown = false;
};

// The team window: the target list, and either the player's team (when he
// has one and looks at its target) or the teams found for the selected
// target, above the bottom bar. It only reads the team manager and redraws
// on the team's events.
class CTeamPanel : public UIPanelBase {
public:
    static constexpr const char* ActivityListPath = "ActivityList";
    static constexpr const char* PlayerPartPath = "PlayerPart";
    static constexpr const char* TeamListPath = "TeamList";
    static constexpr const char* BottomPath = "Bottom";
    static constexpr const char* CloseBtnPath = "CloseBtn";
    // Raised elsewhere: redraw the team list; redraw the sides.
    static constexpr int EventFreshList = 4005, EventFreshPlayers = 4006;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    bool IsInit() override;

    void Show();
    void FreshPlayerListHandler();
    void EventHandler();
    void FreshListHandler();
    void FreshActivityListHandler();
    void FreshPlayerInfo();
    void OnClickCloseBtn();

    engine::Ref<CTeamListPanel> teamList;
    engine::Ref<CTeamPlayerPanel> playerPart;
    engine::Ref<CTeamActivityListPanel> activityList;
    engine::Ref<CTeamBottomPanel> bottom;

private:
    static bool ShowsMembers();
};

}  // namespace zt
