/*
 * Describes the team windows as prefab trees: nodes under the panel classes' path constants, with
 * components added by name. TeamPanel is put together from one helper per part, each working on
 * the node it is given, so the paths inside a part are relative to that part and not to the
 * window. ApplyPanel and EnterPanel stand alone, and ListView supplies the list set-up that the
 * level picker, the team list and the applications share. Install registers the three finished
 * windows with the UI fixture.
 */
#include "testing/TeamPanelBuilder.h"

#include <utility>

#include "features/team/CTeamActivityListPanel.h"
#include "features/team/CTeamApplyPanel.h"
#include "features/team/CTeamBottomPanel.h"
#include "features/team/CTeamLevelSetPanel.h"
#include "features/team/CTeamListPanel.h"
#include "features/team/CTeamPanel.h"
#include "features/team/TeamManager.h"
#include "features/team/UIteam_enter_panel.h"
#include "testing/UiPanelFixture.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/PrefabParts.h"
#include "ui/hud/HudButton.h"

namespace zt::testing {

using prefabparts::Button;
using prefabparts::Label;

// The list is taken by value, so the caller's object stays as it was and the result keeps its name
// and type. The field numbers do not follow the order of TeamPanelButtonSpec: the sprite is the
// struct's last member but field 2, so rows are matched by member name. A list without field 13
// and two rows here ends up with two; no rows add nothing.
ConfigObject WithTeamPanelButtons(ConfigObject list, const std::vector<TeamPanelButtonSpec>& rows) {
    RowMessage more;
    for (const TeamPanelButtonSpec& row : rows)
        more.Message(13, RowMessage()
                             .String(1, row.label)
                             .String(2, row.sprite)
                             .String(3, row.checkName)
                             .String(4, row.clickName)
                             .String(5, row.redPointName));
    // Repeated fields of concatenated records add up.
    list.message += more.bytes();
    return list;
}

// Fills a node that already exists, so the same bar serves as part of the team window and as the
// root of a prefab of its own.
void TeamPanelBuilder::BottomBar(PrefabNode& node) {
    using B = CTeamBottomPanel;
    PrefabNodePaths at(node);
    at.At(B::GridPath).Add("UIGrid");
    // This reference is used again after children have been added below the node, so it relies on
    // nodes keeping their address while the tree grows.
    PrefabNode& button = at.At(B::TemplatePath);
    Label(at.At(std::string(B::TemplatePath) + "/" + UIHudButton::NamePath));
    Label(at.At(std::string(B::TemplatePath) + "/" + UIHudButton::FreshPath));
    at.At(std::string(B::TemplatePath) + "/" + UIHudButton::IconPath).Add("UISprite");
    at.At(std::string(B::TemplatePath) + "/" + UIHudButton::RedPointPath);
    Button(button);
    button.Add("UIButton");
    button.Add("UIHudButton");
    button.Active(false);
    // Asking for a path creates the node if it is not there yet, so a bare call like this one is
    // enough for a group that needs no component.
    at.At(B::LeaderPath);
    Button(at.At(B::RightBtnPath));
    Label(at.At(B::RightLabelPath));
    Button(at.At(B::AutoMatchBtnPath));
    Label(at.At(B::MatchingLabelPath));
    for (const char* toggle : {B::AutoAcceptPath, B::AutoFollowPath}) {
        Button(at.At(toggle));
        at.At(toggle).Add("UIToggle");
    }
    for (const char* text : {"A", "B"}) Label(at.At(std::string(B::MatchingTextsPath) + "/" + text));
    for (const char* hint : B::HintPaths) at.At(hint).Position(engine::Vector3(0.0f, 20.0f, 1.0f));
    // The script goes on after all its paths exist, the order the other parts and windows keep
    // too.
    node.Add("CTeamBottomPanel");
}

std::unique_ptr<PrefabBuilder> TeamPanelBuilder::BottomBarPrefab() {
    auto prefab = std::make_unique<PrefabBuilder>("Bottom");
    BottomBar(prefab->root());
    return prefab;
}

namespace {

// A list view over `row`, the row template under the list.
PrefabNode& ListView(PrefabNode& list, const std::string& row) {
    // The row is made first because the list view refers to it as its template. It is returned for
    // the caller to fill and stays active, unlike the templates that other parts switch off
    // themselves. With one row per line and a height of 40, the fourth row lies 120 from the
    // first.
    PrefabNode& rowNode = list.Child(row);
    list.Add("UIPanel");
    list.Add("UIScrollView");
    list.Add("UIListView").Set("itemTemplate", rowNode).Set("maxInstance", 10).Set("maxPerLine", 1).Set("cellHeight", 40);
    return rowNode;
}

// Two templates are nested here: the activity row, and inside it the row for a single dungeon.
// Both are inactive, so a copy of the outer one brings its inner template along, still switched
// off.
void ActivityList(PrefabNode& node) {
    using L = CTeamActivityListPanel;
    using R = CTeamActivityItem;
    PrefabNodePaths at(node);
    at.At(L::ScrollPath).Add("UIPanel");
    at.At(L::ScrollPath).Add("UIScrollView");
    at.At(L::TablePath).Add("UITable");
    PrefabNode& row = at.At(L::TemplatePath);
    // From here on two path helpers are in use: one resolves the panel's paths from the part's
    // node, the other the row's paths from the row. Mixing them up would create nodes in the wrong
    // place instead of failing.
    PrefabNodePaths in(row);
    Label(in.At(R::NamePath));
    in.At(R::ContainerPath).Add("UIGrid");
    for (const char* mark : {R::SelectedPath, R::TeamMarkPath}) in.At(mark);
    Label(in.At(R::StatePath));
    PrefabNode& child = in.At(R::ChildTemplatePath);
    Label(in.At(std::string(R::ChildTemplatePath) + "/" + CTeamActivityChildItem::NamePath));
    in.At(std::string(R::ChildTemplatePath) + "/" + CTeamActivityChildItem::SelectedPath);
    Button(child);
    child.Add("CTeamActivityChildItem");
    child.Active(false);
    Button(row);
    // What the row's play-tween opens.
    row.Add("TweenScale", false).Set("duration", 0.2f);
    // The scale tween above is added disabled, so it does not run by itself and waits for this
    // component to play it.
    row.Add("UIPlayTween");
    row.Add("CTeamActivityItem");
    row.Active(false);
    node.Add("CTeamActivityListPanel");
}

void LevelSet(PrefabNode& node) {
    using S = CTeamLevelSetPanel;
    PrefabNodePaths at(node);
    // Both wheels get the same structure, each with a row template of its own. The label sits on
    // the row node itself, not on a child, so the row's text is found without a path.
    for (const char* wheel : {S::MinWheelPath, S::MaxWheelPath}) {
        PrefabNode& w = at.At(wheel);
        at.At(std::string(wheel) + "/" + S::ItemsPath);
        PrefabNode& row = ListView(w, "Row");
        Label(row);
        row.Add("CTeamLevelSetItem");
    }
    at.At(S::CenterPath).Add("UICenterOnChild").Set("multiScrollView", true);
    Button(at.At(S::SubmitBtnPath));
    node.Add("CTeamLevelSetPanel");
    // The picker is hidden on its own, so opening the team window does not show it; it has to be
    // activated separately.
    node.Active(false);
}

void PlayerPart(PrefabNode& node) {
    using P = CTeamPlayerPanel;
    using C = CTeamPlayerItem;
    PrefabNodePaths at(node);
    at.At(P::GridPath).Add("UIGrid");
    for (const char* label : {P::TargetPath, P::CapacityPath, P::LevelRangePath}) Label(at.At(label));
    for (const char* button : {P::EnterBtnPath, P::RecruitBtnPath, P::ApplyListBtnPath, P::LeaveBtnPath,
                               P::ExitTargetBtnPath, P::CancelMatchBtnPath, P::MatchBtnPath, P::SetLevelBtnPath})
        Button(at.At(button));
    // The picker is built under the member part, so its node belongs to this part and its own
    // paths start from there.
    LevelSet(at.At(P::LevelSetPath));
    PrefabNode& card = at.At(P::TemplatePath);
    PrefabNodePaths in(card);
    for (const char* label : {C::NamePath, C::LevelPath, C::LocationPath}) Label(in.At(label));
    Button(in.At(C::InviteBtnPath));
    // These parts only have to exist as nodes that can be found and switched, so they get no
    // component.
    for (const char* part : {C::DecorationPaths[0], C::DecorationPaths[1], C::CaptainPath, C::AssistPath, C::FilledPath,
                             C::ModelPath})
        in.At(part);
    Button(in.At(C::ClickPath));
    in.At(C::SameInstancePath).Add("UISprite");
    // The anchors hang under a parent that moves them, as the card's layout does.
    in.At("Anchors").Position(engine::Vector3(100.0f, 0.0f, 0.0f));
    // The parent's offset adds to the anchor's own: this anchor ends up at (110, 20) relative to
    // the card and the fourth card's at (130, 40). Code that takes only the anchor's local
    // position would be 100 off to the left, which the offset brings to light.
    in.At(std::string("Anchors/") + C::AnchorPath).Position(engine::Vector3(10.0f, 20.0f, 0.0f));
    in.At(std::string("Anchors/") + C::FourthAnchorPath).Position(engine::Vector3(30.0f, 40.0f, 0.0f));
    card.Add("CTeamPlayerItem");
    card.Active(false);
    node.Add("CTeamPlayerPanel");
}

void TeamList(PrefabNode& node) {
    using T = CTeamListPanel;
    using R = UITeamListItem;
    PrefabNodePaths at(node);
    // The list node becomes the scroll view and list view, and what comes back is the row, so the
    // row's paths below are resolved from it.
    PrefabNode& row = ListView(at.At(T::ListPath), "Row");
    PrefabNodePaths in(row);
    PrefabNode& head = in.At(R::HeadPath);
    head.Add("UIPlayerHead");
    for (const char* label : {R::CaptainNamePath, R::CountLabelPath, R::TargetPath, R::LevelPath}) Label(in.At(label));
    in.At(R::SelectedPath);
    in.At(R::CountBarPath).Add("UIProgressBar");
    Button(in.At(R::ApplyBtnPath));
    Button(row);
    row.Add("UITeamListItem");
    // The label for an empty list hangs under the panel, not in the row template, so it can be
    // shown when there are no rows at all.
    Label(at.At(T::EmptyLabelPath));
    for (const char* button : {T::CreateBtnPath, T::MatchBtnPath, T::FreshBtnPath, T::InviteBtnPath})
        Button(at.At(button));
    node.Add("CTeamListPanel");
}

}  // namespace

// Each part brings its own script on its own node, and the window's script is added to the root
// after all four parts are complete. The root name is the manager's constant, the same one Install
// registers the window under.
std::unique_ptr<PrefabBuilder> TeamPanelBuilder::TeamPanel() {
    using P = CTeamPanel;
    auto prefab = std::make_unique<PrefabBuilder>(TeamManager::TeamPanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    Button(at.At(P::CloseBtnPath));
    ActivityList(at.At(P::ActivityListPath));
    PlayerPart(at.At(P::PlayerPartPath));
    TeamList(at.At(P::TeamListPath));
    BottomBar(at.At(P::BottomPath));
    root.Add("CTeamPanel");
    return prefab;
}

// The row's script is added once its marks, portrait, label and two buttons are in place. The
// close and clear buttons belong to the panel, so they are resolved from the root and are not
// repeated with each row.
std::unique_ptr<PrefabBuilder> TeamPanelBuilder::ApplyPanel() {
    using P = CTeamApplyPanel;
    using R = CTeamApplyItem;
    auto prefab = std::make_unique<PrefabBuilder>(TeamManager::ApplyPanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    PrefabNode& row = ListView(at.At(P::ListPath), "Row");
    PrefabNodePaths in(row);
    in.At(R::SelectedPath);
    in.At(R::HeadPath).Add("UIPlayerHead");
    Label(in.At(R::NamePath));
    for (const char* button : {R::OkBtnPath, R::CancelBtnPath}) Button(in.At(button));
    row.Add("CTeamApplyItem");
    for (const char* button : {P::CloseBtnPath, P::ClearBtnPath}) Button(at.At(button));
    root.Add("CTeamApplyPanel");
    return prefab;
}

// Only the number of slots varies; Install uses the default of four. With 0 the grid is still
// there but has no children.
std::unique_ptr<PrefabBuilder> TeamPanelBuilder::EnterPanel(int slots) {
    using P = UIteam_enter_panel;
    using M = UITeamEnterMemberInfo;
    auto prefab = std::make_unique<PrefabBuilder>(TeamManager::EnterPanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    for (const char* label : {P::TargetPath, P::HintPath, P::RefuseCountdownPath, P::WaitingCountdownPath})
        Label(at.At(label));
    for (const char* group : {P::CaptainGroupPath, P::MemberGroupPath, P::WaitingGroupPath}) at.At(group);
    for (const char* button : {P::CancelBtnPath, P::RefuseBtnPath, P::AcceptBtnPath}) Button(at.At(button));
    at.At(P::GridPath).Add("UIGrid");
    for (int i = 0; i < slots; ++i) {
        // Slots are numbered from 0, so four of them are Slot0 to Slot3. The slot node itself
        // comes into being with the first path asked for below it.
        const std::string slot = std::string(P::GridPath) + "/Slot" + std::to_string(i);
        at.At(slot + "/" + M::HeadPath);
        Label(at.At(slot + "/" + M::NamePath));
        at.At(slot + "/" + M::CheckPath);
    }
    root.Add("UIteam_enter_panel");
    return prefab;
}

// Each window is registered under one name for both its configuration row and its prefab, and that
// name must match for the two to be paired. The builders are temporaries that end with their
// statement, so the fixture has to take what it needs during the call.
void TeamPanelBuilder::Install(UiPanelFixture& ui) {
    ui.Panel(TeamManager::TeamPanelName, 2, false, true);
    ui.Prefab(TeamManager::TeamPanelName, *TeamPanel());
    ui.Panel(TeamManager::ApplyPanelName, 3);
    ui.Prefab(TeamManager::ApplyPanelName, *ApplyPanel());
    ui.Panel(TeamManager::EnterPanelName, 3);
    ui.Prefab(TeamManager::EnterPanelName, *EnterPanel());
}

}  // namespace zt::testing
