#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace zt {

struct UITeamActDungeonList;
class UIGrid;
class UILabel;
class UIPlayTween;
class UIScrollView;
class UITable;

// One dungeon of an activity in the target list; a click selects it.
class CTeamActivityChildItem : public engine::MonoBehaviour {
public:
    static constexpr const char* NamePath = "Name";
    static constexpr const char* SelectedPath = "Selected";

    void Awake() override;
    void Show(const std::string& name, int activityId, int dungeonId, int aimType);
    void Fresh();
    void OnClickDungeon();

    int activityId = 0, dungeonId = 0, aimType = 0;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<engine::GameObject> selectedMark;
};

// One entry of the target list: the no-target entry or an activity, with a
// row per dungeon when it has two or more (it opens by itself when it is the
// team's target). A click selects the entry (an activity with dungeons
// selects its first).
class CTeamActivityItem : public engine::MonoBehaviour {
public:
    static constexpr const char* NamePath = "Name";
    // The dungeon rows' parent, laid out by its grid.
    static constexpr const char* ContainerPath = "Dungeons";
    static constexpr const char* ChildTemplatePath = "ChildTemplate";
    static constexpr const char* SelectedPath = "Selected";
    static constexpr const char* TeamMarkPath = "TeamMark";
    static constexpr const char* StatePath = "State";
    // The team texts of the team-target mark: matching, the team's target.
    static constexpr int MatchingStateType = 20, TeamAimStateType = 21;

    void Awake() override;
    void OnInitItem(const UITeamActDungeonList* entry, int index);
    void OnFresh();
    void OnClickDungeon();

    int activityId = 0, dungeonId = 0, aimType = 0;
    engine::Ref<engine::GameObject> container;
    engine::Ref<CTeamActivityChildItem> childTemplate;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<UIGrid> grid;
    engine::Ref<engine::GameObject> selectedMark;
    engine::Ref<engine::GameObject> teamMark;
    engine::Ref<UILabel> stateLabel;
    engine::Ref<UIPlayTween> playTween;
    std::vector<engine::Ref<CTeamActivityChildItem>> childItems;
};

// The team window's target list: the no-target entry, then each team
// activity. Rebuilt when the window shows, marks refreshed in place after.
class CTeamActivityListPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* ScrollPath = "Scroll";
    static constexpr const char* TablePath = "Scroll/Table";
    static constexpr const char* TemplatePath = "RowTemplate";
    static constexpr float RowHeight = 72.0f;
    static constexpr float SpringStrength = 8.0f;

    void Awake() override;
    void OnShow();
    void OnFrsh();
    void DelAllItem();
    void OnClose() { DelAllItem(); }
    CTeamActivityItem* AddItem();

    const std::vector<engine::Ref<CTeamActivityItem>>& Items() const { return items; }

    engine::Ref<CTeamActivityItem> itemTemplate;
    engine::Ref<UITable> table;
    engine::Ref<UIScrollView> scrollView;

private:
    std::vector<engine::Ref<CTeamActivityItem>> items;
};

}  // namespace zt
