/*
 * Builds the guild windows as prefab trees in code, so that panels can run on nodes made here.
 * Each public function creates a builder under a name taken from GuildController, hangs nodes and
 * components below its root and hands the builder to the caller. Page helpers fill one subtree
 * each, and the small helpers for lists and inputs wire components that refer to one another. Node
 * paths come mostly from constants of the panel classes, so a changed constant moves the node here
 * as well. Component and field names are plain strings, which the compiler cannot check.
 */
#include "testing/GuildPanelBuilder.h"

#include <string>

#include "features/guild/GuildController.h"
#include "features/guild/panels/GuildActivityPanel.h"
#include "features/guild/panels/GuildApplyDetailPanel.h"
#include "features/guild/panels/GuildBuildingPanel.h"
#include "features/guild/panels/GuildInfoPanel.h"
#include "features/guild/panels/GuildMemberPanel.h"
#include "features/guild/panels/UIGuildApplyPanel.h"
#include "features/guild/panels/UIGuildEditMemberPanel.h"
#include "features/guild/panels/UIGuildPanel.h"
#include "features/guild/panels/UIGuildSettingPanel.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIScrollView.h"
#include "testing/PrefabParts.h"

namespace zt::testing {

namespace {

using prefabparts::Button;
using prefabparts::Label;

// A list whose rows are copies of the inactive row node at `rowPath`.
PrefabNode& List(PrefabNodePaths& paths, const std::string& listPath, const std::string& rowPath) {
    // The row is switched off so that the template itself does not show among its copies. It is
    // returned without cells: callers fill it afterwards, when the list already refers to it.
    PrefabNode& row = paths.At(rowPath).Active(false);
    paths.At(listPath).Add("UIListView").Set("itemTemplate", row).Set("maxInstance", 12).Set("maxPerLine", 1);
    return row;
}

// Builds a text input whose label is the child "Label". The label comes first because the input's
// `label` field needs the component to refer to. The child's name is a literal here, not a panel
// constant, so it has to be kept in step by hand.
void Input(PrefabNodePaths& paths, const std::string& path) {
    auto label = paths.At(path + "/Label").Add("UILabel");
    paths.At(path).Add("UIInput").Set("label", label);
}

// Paths in the page helpers are relative to the page node passed in, not to the window root.
void InfoPage(PrefabNode& page) {
    using P = GuildInfoPanel;
    PrefabNodePaths at(page);
    for (const char* label : {P::NamePath, P::LevelPath, P::IdPath, P::CountPath, P::ChairmanPath, P::FounderPath,
                              P::OwnContributionPath, P::AnnouncementPath})
        Label(at.At(label));
    // The currency labels are their own buttons.
    for (const char* label : {P::LivenessPath, P::ExpPath, P::AssetsPath, P::ContributionPath}) {
        Label(at.At(label));
        // The collider is what lets a label receive clicks. Add returns the component and not the
        // node, so a second component means asking for the same path again.
        at.At(label).Add("BoxCollider");
    }
    for (const char* button : {P::RenamePath, P::LivenessRulePath, P::EditAnnouncementPath, P::RankPath, P::LeavePath,
                               P::TreePath})
        Button(at.At(button));
    // At is called for its effect alone: the node has to exist so that it can be found and
    // switched, and needs no component.
    at.At(P::TreeRedPath);
}

// Fills the member page in two scopes: `at` resolves paths from the page, `cell` from the row
// template. A node that each copied row should have must go through `cell`.
void MemberPage(PrefabNode& page) {
    using P = GuildMemberPanel;
    using R = GuildMemberTemplate;
    PrefabNodePaths at(page);
    PrefabNode& row = List(at, P::ListPath, P::RowPath);
    // The collider sits on the row node itself, so a click on the row counts and not just one on a
    // child.
    row.Add("BoxCollider");
    PrefabNodePaths cell(row);
    cell.At(R::HeadPath).Add("UIRenderTextureAtlasIcon");
    for (const char* label : {R::NamePath, R::TitlePath, R::LevelPath, R::Level2Path, R::PowerPath, R::ContributionPath,
                              R::StatusPath, R::UserCpPath})
        Label(cell.At(label));
    cell.At(R::SelectPath).Add("UISprite");
    cell.At(R::XiaoShiMeiPath);
    cell.At(R::ChuanGongPath).Add("UISprite");
    cell.At(R::ChuanGongPath).Add("UIButton");
    at.At(P::AutoJoinPath).Add("UIToggle");
    for (const char* button : {P::TitleButtonPath, P::SettingButtonPath, P::ApplyButtonPath, P::RecruitButtonPath})
        Button(at.At(button));
    at.At(P::ApplyRedPath);
}

void BuildingPage(PrefabNode& page) {
    using P = GuildBuildingPanel;
    PrefabNodePaths at(page);
    // Level labels are numbered from 1, not 0: type 1 gives the prefix followed by "1", and the
    // last is BuildingCount itself.
    for (int type = 1; type <= P::BuildingCount; ++type) Label(at.At(P::LevelPathPrefix + std::to_string(type)));
    Label(at.At(P::GuildIdPath));
    Label(at.At(P::GuildNamePath));
    for (const char* button :
         {P::QiBaoYuanPath, P::JunTianDianPath, P::JiJianTaiPath, P::XuanLingGuanPath, P::ManorPath, P::TreePath})
        Button(at.At(button));
}

void ActivityPage(PrefabNode& page) {
    using P = GuildActivityPanel;
    using R = GuildActivityItem;
    PrefabNodePaths at(page);
    at.At(P::GridPath).Add("UIGrid");
    // Unlike the rows made by List, this one belongs to a plain grid: no `itemTemplate` refers to
    // it and it is not switched off here.
    PrefabNode& row = at.At(P::RowPath);
    row.Add("BoxCollider");
    PrefabNodePaths cell(row);
    cell.At(R::IconPath).Add("UISprite");
    for (const char* label : {R::NamePath, R::DescPath, R::TimePath, R::RewardPath, R::StatePath}) Label(cell.At(label));
    Button(cell.At(R::EnterPath));
    cell.At(R::ChallengeRedPath);
}

}  // namespace

std::unique_ptr<PrefabBuilder> GuildPanelPrefab() {
    using P = UIGuildPanel;
    auto prefab = std::make_unique<PrefabBuilder>(GuildController::GuildPanelName);
    // The root belongs to the builder, so this reference and the nodes reached from it are good
    // only while the builder lives. Returning the pointer moves ownership and leaves the nodes
    // where they are.
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    Button(at.At(P::ClosePath));
    for (const char* tab : {P::InfoTabPath, P::MemberTabPath, P::BuildTabPath, P::ActivityTabPath}) {
        at.At(tab).Add("UITab");
        at.At(tab).Add("BoxCollider");
    }
    for (const char* red : {P::DonateRedPath, P::MemberRedPath, P::ChallengeRedPath}) at.At(red);
    InfoPage(at.At(P::InfoPagePath));
    MemberPage(at.At(P::MemberPagePath));
    BuildingPage(at.At(P::BuildPagePath));
    ActivityPage(at.At(P::ActivityPagePath));
    // The window's own component goes on last, once the nodes its paths name are in place. The
    // other three windows keep the same order.
    root.Add("UIGuildPanel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> GuildEditMemberPanelPrefab() {
    using P = UIGuildEditMemberPanel;
    using T = GuildSetTitlePanel;
    using N = GuildEditNicknamePanel;
    auto prefab = std::make_unique<PrefabBuilder>(GuildController::EditMemberPanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    Button(at.At(P::ClosePath));
    for (const char* tab : {P::TitleTabPath, P::NicknameTabPath}) at.At(tab).Add("UITab");

    // The title page holds two lists side by side, so both resolve from `titles`, while each row's
    // cells resolve from that row.
    PrefabNodePaths titles(at.At(P::TitlePagePath));
    PrefabNode& titleRow = List(titles, T::TitleListPath, T::TitleRowPath);
    PrefabNodePaths titleCell(titleRow);
    Label(titleCell.At(GuildSetTitle_TitleItem::NamePath));
    Label(titleCell.At(GuildSetTitle_TitleItem::CountPath));
    titleCell.At(GuildSetTitle_TitleItem::SelectPath);
    using M = GuildSetTitle_MemberItem;
    PrefabNodePaths memberCell(List(titles, T::MemberListPath, T::MemberRowPath));
    memberCell.At(M::HeadPath).Add("UIRenderTextureAtlasIcon");
    for (const char* label : {M::NamePath, M::LevelPath, M::ContributionPath, M::TitlePath}) Label(memberCell.At(label));
    memberCell.At(M::TogglePath).Add("UIToggle");
    memberCell.At(M::SelectPath);
    Label(titles.At(T::EmptyHintPath));
    Button(titles.At(T::ConfirmPath));

    using R = GuildEditNicknameTemplate;
    PrefabNodePaths seats(at.At(P::NicknamePagePath));
    PrefabNodePaths seatCell(List(seats, N::ListPath, N::RowPath));
    Label(seatCell.At(R::TitlePath));
    // The input is built inside the row template, so its label lies under the row too and each
    // copied seat gets its own pair.
    Input(seatCell, R::InputPath);
    seatCell.At(R::HeadPath).Add("UIRenderTextureAtlasIcon");
    seatCell.At(R::EmptyPath);
    Label(seatCell.At(R::NamePath));
    Label(seatCell.At(R::LevelPath));
    Button(seats.At(N::ConfirmPath));
    root.Add("UIGuildEditMemberPanel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> GuildApplyPanelPrefab() {
    using W = UIGuildApplyPanel;
    using P = GuildApplyDetailPanel;
    using R = GuildApplyTemplate;
    auto prefab = std::make_unique<PrefabBuilder>(GuildController::ApplyPanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    Button(at.At(W::ClosePath));
    // CreatePath is relative to the empty page, so the two constants are joined into one path from
    // the root.
    Button(at.At(std::string(W::EmptyPagePath) + "/" + GuildServerEmptyPanel::CreatePath));
    PrefabNodePaths page(at.At(W::ListPagePath));
    Input(page, P::KeywordPath);
    for (const char* toggle : {P::MeetLimitPath, P::AutoJoinPath}) page.At(toggle).Add("UIToggle");
    for (const char* button : {P::SearchPath, P::ClearSearchPath, P::InvitePath, P::ChatPath, P::ApplyPath,
                               P::ApplyAllPath, P::CreatePath, P::VisitPath})
        Button(page.At(button));
    // The invitation dot is built as a label, unlike the bare dot nodes of the guild window.
    for (const char* label : {P::InviteRedPath, P::NoResultPath, P::NamePath, P::IdPath, P::ChairmanPath,
                              P::RecruitPath, P::WaitPath})
        Label(page.At(label));
    PrefabNode& row = List(page, P::ListPath, P::RowPath);
    row.Add("BoxCollider");
    PrefabNodePaths cell(row);
    for (const char* label : {R::NamePath, R::LevelPath, R::CountPath, R::MinLevelPath}) Label(cell.At(label));
    cell.At(R::SelectPath);
    cell.At(R::AppliedPath);
    root.Add("UIGuildApplyPanel");
    return prefab;
}

std::unique_ptr<PrefabBuilder> GuildSettingPanelPrefab() {
    using P = UIGuildSettingPanel;
    auto prefab = std::make_unique<PrefabBuilder>(GuildController::SettingPanelName);
    PrefabNode& root = prefab->root();
    root.Add("UIPanel");
    PrefabNodePaths at(root);
    Input(at, P::InputPath);
    Label(at.At(P::ConditionPath));
    for (const char* button : {P::EditPath, P::SavePath, P::ClosePath}) Button(at.At(button));
    at.At(P::AutoJoinPath).Add("UIToggle");
    // A 300 x 100 clipped wheel; rows 40 apart.
    PrefabNode& view = at.At(std::string(P::ChooserPath) + "/View");
    // The clip range is centre x, centre y, width, height, so the view shows y from -50 to 50.
    // With rows 40 apart, one centred at 0 takes -20 to 20 and its neighbours reach out to 60, so
    // they are cut at 50: two and a half rows show.
    view.Add("UIPanel")
        .Set("mClipping", static_cast<int>(UIPanel::SoftClip))
        .Set("mClipRange", engine::Vector4(0.0f, 0.0f, 300.0f, 100.0f));
    // With `restrictToPanel` off, the wheel can come to rest with its first or last row in the
    // middle of the view.
    view.Add("UIScrollView").Set("movement", static_cast<int>(UIScrollView::Vertical)).Set("restrictToPanel", false);
    // GridPath and RowPath are resolved from the window root, not from `view`, whose "/View"
    // ending is a literal. A change to one of them has to be matched in the other.
    at.At(P::GridPath).Add("UIGrid").Set("cellHeight", 40.0f).Set("arrangement", 1);
    PrefabNodePaths row(at.At(P::RowPath));
    Label(row.At(GuildSettingCondTemplate::DescPath));
    row.At(GuildSettingCondTemplate::SelectPath);
    root.Add("UIGuildSettingPanel");
    return prefab;
}

}  // namespace zt::testing
