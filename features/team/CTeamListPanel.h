#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "ui/controls/UIListItem.h"

namespace zt {

class UILabel;
class UIListView;
class UIPlayerHead;
class UIPlayerHeadInfo;
class UIProgressBar;

// One team of the team list: the captain's head and name, a selection mark,
// the member count as a bar and a text, the target and the level range. A
// click selects the team; its apply button asks to join it.
class UITeamListItem : public UIListItem {
public:
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* CaptainNamePath = "CaptainName";
    static constexpr const char* SelectedPath = "Selected";
    static constexpr const char* CountBarPath = "CountBar";
    static constexpr const char* CountLabelPath = "CountLabel";
    static constexpr const char* TargetPath = "Target";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* ApplyBtnPath = "ApplyBtn";
    // Members, then the team size.
    static constexpr const char* CountFormat = "{0}/{1}";
    // Team text (group 11) after the level range.
    static constexpr const char* LevelSuffixKey = "TeamLevelSuffix";

    UITeamListItem();
    ~UITeamListItem() override;

    void Awake() override;
    void OnInitItem() override;
    void SetLevelRange(int lowest, int highest);
    void OnSelectTeam();
    void OnApplyJoinTeam();

    int teamId = 0;
    engine::Ref<UIPlayerHead> head;
    engine::Ref<UILabel> captainName;
    engine::Ref<engine::GameObject> selectedMark;
    engine::Ref<UIProgressBar> countBar;
    engine::Ref<UILabel> countLabel;
    engine::Ref<UILabel> targetLabel;
    engine::Ref<UILabel> levelLabel;

private:
    std::unique_ptr<UIPlayerHeadInfo> headInfo;
};

// The teams found for the selected target, shown by the team window while
// the player has no team or looks at another target than the team's own,
// with the buttons to create a team, start or stop matching, refresh the
// list and invite.
class CTeamListPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* ListPath = "List";
    static constexpr const char* EmptyLabelPath = "EmptyLabel";
    static constexpr const char* CreateBtnPath = "CreateBtn";
    static constexpr const char* MatchBtnPath = "MatchBtn";
    static constexpr const char* FreshBtnPath = "FreshBtn";
    static constexpr const char* InviteBtnPath = "InviteBtn";
    // The team text shown for an empty list.
    static constexpr int EmptyTextType = 24;

    void Awake() override;
    void OnShow() { FreshList(); }
    void FreshList();
    void OnClose();

    void OnCreateBtn();
    void OnMatchBtn();
    void OnFreshBtn();
    void OnInviteBtn();

    engine::Ref<UIListView> listView;
    engine::Ref<UILabel> emptyLabel;
};

}  // namespace zt
