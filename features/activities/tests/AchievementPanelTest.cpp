/*
 * Drives the full achievement window, tabs, pages, list rows and buttons, with a loopback server
 * behind it. MakeWindow builds the tree the scripts expect, from the innermost templates outwards,
 * and SetUp puts it in the panel fixture, connects and sends three tasks in known states. Tests go
 * in through Open or a tab's or row's own handlers, then compare the manager's selection and
 * filter with what the rows show. Rows change height through tweens, so a check on heights has to
 * let these settle first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfAchievement.h"
#include "features/activities/AchievementMgr.h"
#include "features/activities/UIAchievementItem.h"
#include "features/activities/UIAchievementPanel.h"
#include "features/activities/UIAchievementT1Item.h"
#include "features/activities/UIAchievementT2Item.h"
#include "features/chat/NewChatManager.h"
#include "features/items/UIItemNormalScr.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/tasks/TaskManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/ids/task_activity.pb.h"
#include "protocol/messages/task.pb.h"
#include "shell/GameScripts.h"
#include "testing/AchievementFixture.h"
#include "testing/CodeItemSlot.h"
#include "testing/NoticeRecorder.h"
#include "testing/ObjectTree.h"
#include "testing/TaskFixture.h"
#include "testing/UiPanelFixture.h"
#include "ui/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"

// The achievement window over the loopback server: tabs and pages, the
// list's filter toggles, rows growing one at a time with the list
// following them, claiming and sharing.
namespace zt {
namespace {

using testing::EnsureChild;
using Panel = UIAchievementPanel;
using Row = UIAchievementItem;
constexpr int Accepted = 2, Completed = 3;
// Height of a collapsed row's background. Row heights are this value times a scale, plus 5, so the
// collapsed height is 105.
constexpr int RowHeight = 100;
// The tweens built here share this length, which lets SettleTweens cover them with one wait.
constexpr float TweenTime = 0.3f;

class AchievementPanelTest : public bagtest::ConnectedBag {
protected:
    // Installs the sheets before the message codes are initialised, and registers the network
    // handlers before connecting. The tasks go in last, over the finished window and connection,
    // and one update works off their mark so that a test starts with points and level up to date.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::AchievementConfigSpec spec;
        // Node 12 has no achievements, which the tab test uses to see what the list opens on when
        // a node is empty.
        spec.firsts = {{.id = 1,
                        .name = "growth",
                        .seconds = {{.id = 11,
                                     .name = "levels",
                                     .achievements = {{.taskId = 101, .dropPoint = 10, .name = "few"},
                                                      {.taskId = 102, .dropPoint = 20, .name = "done"},
                                                      {.taskId = 201, .dropPoint = 5, .name = "many"}}},
                                    {.id = 12, .name = "empty"}}}};
        auto items = bagtest::StandardItems();
        items.MsgCode(Row::InProgressCode, "not yet");
        items.Object(AchievementMgr::ConfigName, "ConfAchievement", testing::AchievementConfigBytes(spec));
        // One condition keeps 101 below the four at which a row shows its parts instead of a bar.
        items.SheetRow(101, "ConfTaskInfo", testing::AchievementTaskRowBytes(101, "few", {"ROLE_LV_CHECKER,1,0,0,0"}));
        items.SheetRow(102, "ConfTaskInfo", testing::AchievementTaskRowBytes(102, "done", {}));
        // Exactly four conditions, the smallest number that switches the row to its parts. One of
        // them names 201 itself, which the row has to leave out, and the role level condition
        // names no achievement, so two parts remain.
        items.SheetRow(201, "ConfTaskInfo",
                       testing::AchievementTaskRowBytes(201, "many",
                                                        {"SUB_TASK_PROGRESS_CHECKER,0,101,0,0", "SUB_TASK_PROGRESS_CHECKER,0,102,0,0",
                                                         "SUB_TASK_PROGRESS_CHECKER,0,201,0,0", "ROLE_LV_CHECKER,1,0,0,0"}));
        items.Install();
        pb::PBEntity user;
        user.set_entity_id(1);
        user.mutable_position();
        // This name travels in the share link as the sharer's.
        user.mutable_player_main_data()->set_name("me");
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, user);
        mgr = Singleton<AchievementMgr>::GetInstance();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        // Notices shown to the player are collected as text in the vector, so a test can compare
        // wording and number.
        testing::RecordNotices(107, notices);
        window = MakeWindow();
        panels.Panel(AchievementMgr::PanelName, 2);
        panels.Object(AchievementMgr::PanelName, window);
        panels.InitManager();
        NetHandlerRegister::RegisterAllHandler();
        Connect();
        Tasks({{101, Accepted}, {102, Completed}, {201, Accepted}});
        mgr->OnUpdate(0);
    }
    // Sends the states as one notification, as the server does. The single condition stands at 1
    // of 3 whatever the status, so a completed task is recognised by its status, not by its
    // numbers.
    static void Tasks(const std::vector<std::pair<int, int>>& states) {
        google::protobuf::RepeatedPtrField<pb::PBTask> list;
        for (const auto& [id, status] : states) *list.Add() = testing::MakeTask(id, status, {{1, 3}});
        Singleton<TaskManager>::GetInstance()->OnTaskChangeNotify(list);
    }
    // A row grows by scaling its background, and its bar or its parts scale in beside it, so each
    // of these objects needs a tween of its own.
    static engine::GameObject* Scaled(engine::GameObject* root, const std::string& path) {
        engine::GameObject* go = EnsureChild(root, path);
        go->AddComponent<TweenScale>()->duration = TweenTime;
        return go;
    }
    static void Bar(engine::GameObject* root, const std::string& path) {
        engine::GameObject* bar = EnsureChild(root, path);
        bar->AddComponent<UIProgressBar>();
        EnsureChild(bar, AchievementMgr::CaptionLabelPath)->AddComponent<UILabel>();
        EnsureChild(bar, AchievementMgr::CountLabelPath)->AddComponent<UILabel>();
    }
    // Serves both the milestone list and the achievement list, which use the same row script and
    // so need the same children.
    static UIListView* List(engine::GameObject* root, const char* path) {
        auto* list = EnsureChild(root, path)->AddComponent<UIListView>();
        // Ten instances are more than the three achievements here, so the whole list has live rows
        // and Rows can read it completely.
        list->maxInstance = 10;
        // Needed because an expanded row and collapsed rows stand in the list together, with
        // different heights.
        list->variableItemSize = true;
        engine::GameObject* row = testing::PrefabItemSlot(list->gameObject(), "Row");
        row->SetActive(false);
        list->itemTemplate = row;
        // The expected heights in the row test are computed from this sprite's height.
        Scaled(row, Row::BackgroundPath)->AddComponent<UISprite>()->set_height(RowHeight);
        Scaled(row, Row::ProgressBlockPath);
        Bar(row, Row::ProgressBarPath);
        Scaled(row, Row::CompositionPath);
        EnsureChild(row, Row::CompositionGridPath)->AddComponent<UIGrid>();
        testing::PrefabItemSlot(EnsureChild(row, Row::CompositionPath), "Template");
        EnsureChild(row, Row::MileStoneMarkPath);
        EnsureChild(row, Row::RewardGridPath)->AddComponent<UIGrid>();
        testing::PrefabItemSlot(row, Row::RewardTemplatePath);
        for (const char* path : {Row::ShareButtonPath, Row::TakeButtonPath}) EnsureChild(row, path)->AddComponent<UIButton>();
        EnsureChild(row, Row::ClaimedPath);
        EnsureChild(row, Row::ClaimablePath);
        // Added after the children, so the paths the script looks up already exist; the template
        // stays inactive and serves to be copied.
        row->AddComponent<Row>();
        return list;
    }
    // The second-level tab template sits inside the first-level one, so a copy of a tab brings its
    // own grid and sub-tab template along. Scripts go on from the inside out, with the panel
    // itself last.
    static engine::GameObject* MakeWindow() {
        engine::GameObject* root = engine::GameObject::Create(AchievementMgr::PanelName);
        root->SetActive(false);
        for (const char* path : {Panel::CloseButtonPath, Panel::OverviewButtonPath, Panel::TotalButtonPath})
            EnsureChild(root, path)->AddComponent<UIButton>();
        EnsureChild(root, Panel::OverviewSelectPath);
        EnsureChild(root, Panel::TablePath)->AddComponent<UITable>();
        engine::GameObject* tab = EnsureChild(root, Panel::TabTemplatePath);
        EnsureChild(tab, UIAchievementT1Item::NamePath)->AddComponent<UILabel>();
        Scaled(tab, UIAchievementT1Item::ContainerPath);
        EnsureChild(tab, UIAchievementT1Item::GridPath)->AddComponent<UIGrid>();
        EnsureChild(tab, UIAchievementT1Item::SelectPath);
        engine::GameObject* sub = EnsureChild(tab, UIAchievementT1Item::TemplatePath);
        for (const char* path : {UIAchievementT2Item::NamePath, UIAchievementT2Item::CountPath})
            EnsureChild(sub, path)->AddComponent<UILabel>();
        EnsureChild(sub, UIAchievementT2Item::BarPath)->AddComponent<UIProgressBar>();
        EnsureChild(sub, UIAchievementT2Item::SelectPath)->AddComponent<UISprite>();
        EnsureChild(sub, UIAchievementT2Item::RedPath);
        sub->AddComponent<UIAchievementT2Item>();
        tab->AddComponent<UIAchievementT1Item>();
        testing::CodeItemSlot(EnsureChild(root, Panel::LevelItemPath));
        EnsureChild(root, Panel::TotalLabelPath)->AddComponent<UILabel>();
        Bar(root, Panel::OverallBarPath);
        EnsureChild(root, Panel::BarGridPath)->AddComponent<UIGrid>();
        EnsureChild(root, Panel::MileStoneTitlePath)->AddComponent<UILabel>();
        Bar(root, Panel::MileStoneBarPath);
        List(root, Panel::MileStoneListPath);
        EnsureChild(root, Panel::AllTogglePath)->AddComponent<UIToggle>();
        EnsureChild(root, Panel::NotGotTogglePath)->AddComponent<UIToggle>();
        List(root, Panel::AchieveListPath);
        root->AddComponent<Panel>();
        return root;
    }
    static ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
    // Opens through the manager, which sets the selection along with the page: view 0 is the
    // overview and 2 the list, where the id is an achievement's. As the assertion sits in a
    // helper, a timeout does not stop the calling test. The two further frames give the list time
    // to lay out its rows.
    void Open(int view, int id) {
        mgr->ShowPanel(view, id);
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return UI()->IsPanelVisible(AchievementMgr::PanelName); }));
        frames.StepFrames(2);
    }
    UIListView* AchieveList() const { return EnsureChild(window, Panel::AchieveListPath)->GetComponent<UIListView>(); }
    // The rows in index order and the names they show.
    std::vector<Row*> Rows() const {
        std::vector<Row*> rows;
        for (UIListItem* item : AchieveList()->items()) rows.push_back(dynamic_cast<Row*>(item));
        return rows;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (Row* row : Rows()) names.push_back(row->GetComponent<UIItemNormalScr>()->MemberValue(14));
        return names;
    }
    // Finds a row by its achievement rather than by position, since the order changes with the
    // task states. A row without a record is skipped, and null means the achievement is not in the
    // list.
    Row* RowOf(int id) const {
        for (Row* row : Rows())
            if (row->record() && row->record()->Id == id) return row;
        return nullptr;
    }
    // Goes through the listener on the row's click area, the way a real click arrives, instead of
    // calling the row script.
    void Click(Row* row) {
        ZtUIEventListener::Get(EnsureChild(row->gameObject(), Row::ClickPath))->onClick(EnsureChild(row->gameObject(), Row::ClickPath));
    }
    // Runs 0.5 s for tweens of 0.3 s, in small steps so the list can follow the moving heights,
    // then one more frame for whatever reacts to the tweens' end.
    void SettleTweens() {
        for (float t = 0; t < TweenTime + 0.2f; t += 0.05f) frames.Step(0.05f);
        frames.Step();
    }

    testing::UiPanelFixture panels;
    engine::GameObject* window = nullptr;
    AchievementMgr* mgr = nullptr;
    std::vector<std::string> notices;
};

TEST_F(AchievementPanelTest, TabsLeadToThePagesAndTheTogglesFilterTheList) {
    Open(0, 0);
    EXPECT_TRUE(EnsureChild(window, Panel::OverviewPagePath)->activeSelf());
    EXPECT_TRUE(EnsureChild(window, Panel::OverviewSelectPath)->activeSelf()) << "no tab selected";
    auto tabs = EnsureChild(window, Panel::TablePath)->GetComponent<UITable>()->GetChildList();
    ASSERT_EQ(tabs.size(), 1u);
    auto* growth = tabs[0]->gameObject()->GetComponent<UIAchievementT1Item>();
    auto subs = EnsureChild(growth->gameObject(), UIAchievementT1Item::GridPath)->GetComponent<UIGrid>()->GetChildList();
    ASSERT_EQ(subs.size(), 2u);
    auto* levels = subs[0]->gameObject()->GetComponent<UIAchievementT2Item>();
    auto* empty = subs[1]->gameObject()->GetComponent<UIAchievementT2Item>();
    // One of three: 102 is the finished one. It also waits to be claimed, which lights the red
    // point on this tab and leaves the empty node's dark.
    EXPECT_EQ(EnsureChild(levels->gameObject(), UIAchievementT2Item::CountPath)->GetComponent<UILabel>()->text(),
              AchievementMgr::CountText(1, 3));
    EXPECT_TRUE(EnsureChild(levels->gameObject(), UIAchievementT2Item::RedPath)->activeSelf());
    EXPECT_FALSE(EnsureChild(empty->gameObject(), UIAchievementT2Item::RedPath)->activeSelf());

    growth->OnClick();
    EXPECT_TRUE(EnsureChild(window, Panel::MileStonePagePath)->activeSelf());
    EXPECT_EQ(mgr->CurrentType1->id(), 1);

    // Second-level tabs are rebuilt on every navigation.
    auto SubTab = [&](std::size_t i) {
        // Looks the tab up afresh, since the pointers taken above belong to tabs that the first
        // click has replaced; just the first-level tab is kept across clicks. A missing tab makes
        // at() throw instead of reading past the end.
        auto children = EnsureChild(growth->gameObject(), UIAchievementT1Item::GridPath)->GetComponent<UIGrid>()->GetChildList();
        return children.at(i)->gameObject()->GetComponent<UIAchievementT2Item>();
    };
    // A node without achievements opens the list on the dictionary's first record.
    SubTab(1)->OnClick();
    EXPECT_TRUE(EnsureChild(window, Panel::ListPagePath)->activeSelf());
    // Node 12 has nothing to select, so the selection falls back to 101 and the list shows the
    // achievements of that record's node.
    EXPECT_EQ(mgr->CurrentAchivementInfo->Id, 101);
    EXPECT_EQ(Names(), (std::vector<std::string>{"done", "few", "many"})) << "the claimable first";

    // The toggle reaches the manager's filter, and "done" leaves the list even though it has not
    // been claimed yet.
    EnsureChild(window, Panel::NotGotTogglePath)->GetComponent<UIToggle>()->set_value(true);
    EXPECT_FALSE(mgr->IsShowAll);
    EXPECT_EQ(Names(), (std::vector<std::string>{"few", "many"}));
    EnsureChild(window, Panel::AllTogglePath)->GetComponent<UIToggle>()->set_value(true);
    EXPECT_TRUE(mgr->IsShowAll);
    EXPECT_EQ(Names().size(), 3u);

    // A claimed achievement clears its tab's red point and redraws the list.
    EXPECT_TRUE(EnsureChild(SubTab(0)->gameObject(), UIAchievementT2Item::RedPath)->activeSelf());
    // The window has to react inside this notification, because no frame is stepped before the
    // next two checks. Once claimed, 102 loses its place at the front and returns to its
    // configured position between 101 and 201; it does not sink to the end.
    Tasks({{102, 4}});
    EXPECT_FALSE(EnsureChild(SubTab(0)->gameObject(), UIAchievementT2Item::RedPath)->activeSelf());
    EXPECT_EQ(Names(), (std::vector<std::string>{"few", "done", "many"}));
}

TEST_F(AchievementPanelTest, RowsGrowOneAtATimeToABarOrToTheirPartsAndTheListFollows) {
    Open(2, 101);
    Row* few = RowOf(101);
    Row* many = RowOf(201);
    ASSERT_TRUE(few && many);
    EXPECT_EQ(few->GetWidthOrHeight(), RowHeight + 5) << "collapsed";

    struct Case {
        int id;
        int height;        // scale (conditions / 4 + 1) × 0.65 + 1 of the background, plus 5
        bool composition;  // four conditions or more show the parts, not the bar
        std::vector<std::string> parts;
    } cases[] = {
        {101, static_cast<int>(1.65f * RowHeight + 5), false, {}},
        {201, static_cast<int>(2.3f * RowHeight + 5), true, {"few", "done"}},
    };
    // The division by 4 is a whole-number one. For 101 it is 1 / 4 = 0, a scale of 1 × 0.65 + 1 =
    // 1.65 and a height of 170; for 201 it is 4 / 4 = 1, a scale of 2 × 0.65 + 1 = 2.3 and a
    // height of 235. The order matters too, as the second click finds 101 still expanded and has
    // to collapse it.
    for (const Case& c : cases) {
        Row* row = RowOf(c.id);
        Click(row);
        // The flag is up as soon as the click starts the tweens and tells the list to keep placing
        // its rows while their heights change.
        EXPECT_TRUE(Panel::NeedReposition());
        SettleTweens();
        EXPECT_FALSE(Panel::NeedReposition()) << "repositioning stops once the rows are still";
        EXPECT_TRUE(row->isExpanded());
        EXPECT_EQ(mgr->GetHeightByIndex(row->index), c.height) << c.id;
        auto* composition = EnsureChild(row->gameObject(), Row::CompositionPath)->GetComponent<TweenScale>();
        // After settling, the factor rests near 1 for a tween that played forward and near 0 for
        // one that did not, so one half tells them apart.
        EXPECT_EQ(composition->tweenFactor() > 0.5f, c.composition) << c.id;
        std::vector<std::string> parts;
        for (engine::Transform* part : EnsureChild(row->gameObject(), Row::CompositionGridPath)->GetComponent<UIGrid>()->GetChildList())
            parts.push_back(part->gameObject()->GetComponent<UIItemNormalScr>()->MemberValue(14));
        EXPECT_EQ(parts, c.parts) << "the parts without the achievement itself";
    }
    EXPECT_FALSE(few->isExpanded()) << "expanding one row collapsed the other";
    EXPECT_EQ(mgr->GetHeightByIndex(few->index), RowHeight + 5);
    // The row is still expanded from the loop, which makes this the second click.
    Click(many);
    SettleTweens();
    EXPECT_FALSE(many->isExpanded()) << "a second click collapses";
}

TEST_F(AchievementPanelTest, TakeCommitsACompletedAchievementAndShareLinksItInChat) {
    Open(2, 101);
    // 101 is still in progress, so the button answers with the notice and turns itself off.
    RowOf(101)->OnClickBtnTake();
    EXPECT_EQ(notices, (std::vector<std::string>{"not yet"}));
    EXPECT_FALSE(EnsureChild(RowOf(101)->gameObject(), Row::TakeButtonPath)->GetComponent<UIButton>()->isEnabled());

    Row* done = RowOf(102);
    EXPECT_TRUE(EnsureChild(done->gameObject(), Row::ClaimablePath)->activeSelf());
    done->OnClickBtnTake();
    const auto commits = Sent(pb::ID_TASK_COMMIT_REQUEST, 1);
    // One commit, and for 102, so the refused click on 101 above sent nothing.
    ASSERT_EQ(commits.size(), 1u);
    pb::PBMsgC2SCommitTaskRequest request;
    ASSERT_TRUE(request.ParseFromString(commits[0].body));
    EXPECT_EQ(request.task_id(), 102);
    EXPECT_EQ(request.entity_id(), 0);

    // No completion notice arrives in this test, so the time is set by hand. The link carries its
    // date part alone.
    mgr->AchivementDict.Find(102)->CompleteTime = "2026-12-01 08:00:00";
    done->OnClickBtnShare();
    NewChatManager* chat = Singleton<NewChatManager>::GetInstance();
    EXPECT_EQ(chat->m_linkEventId, AchievementMgr::ShareLinkEvent);
    ASSERT_EQ(chat->m_linkParams.size(), 4u);
    EXPECT_EQ(chat->m_linkParams[0].As<int>(), 102);
    // The task itself stands at 1 of 3, but a finished achievement without conditions in its sheet
    // row reports 1 of 1.
    EXPECT_EQ(chat->m_linkParams[1].As<std::string>(), "(1, 1)");
    EXPECT_EQ(chat->m_linkParams[2].As<std::string>(), "2026-12-01");
    EXPECT_EQ(chat->m_linkParams[3].As<std::string>(), "me");
    // Closing is not checked at once: the window gets two frames to disappear.
    frames.StepFrames(2);
    EXPECT_FALSE(UI()->IsPanelVisible(AchievementMgr::PanelName)) << "sharing closes the window";
}

}  // namespace
}  // namespace zt
