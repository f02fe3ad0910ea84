/*
 * Opens the new-server window on a hand-built object tree and checks that the panel's rows and
 * pages agree with the tab and rank kind recorded in NewServerMgr. Rank data is passed directly to
 * the manager's response method, while the requests and the seven-day data cross the loopback
 * connection. Config and message texts must be installed before the window opens, because they
 * decide which tabs can be listed and what a notice says. The selection lives in the manager, so
 * the tests read both sides after a click or a data change.
 */
#include <gtest/gtest.h>

#include "core/TimeManager.h"
#include "features/activities/NewServerMgr.h"
#include "features/activities/UINSRankListPanel.h"
#include "features/activities/UINewServer_panel.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "testing/NewServerFixture.h"
#include "testing/ObjectTree.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

// The new-server window: which tabs it lists and selects, the rank kinds
// under the rank-list tab and the pages it shows.
namespace zt {
namespace {

using bagtest::EventLog;
constexpr int Power = 1, Guild = 2;

class NewServerPanelTest : public bagtest::ConnectedBag {
protected:
    // The login-award tab has the highest weight but stays hidden without an award list, and kind
    // 7 gets no rank data. The first test relies on the former and the rank-tab test on the
    // latter.
    void SetUp() override {
        auto items = bagtest::StandardItems();
        items.MsgCode(NewServerTagItem::NotOpenCode, "opens in {0} days");
        items.Object(NewServerMgr::NewServerConfigName, "ConfNewServer",
                     testing::NewServerConfigBytes({
                         {.btnType = "panel_newserver_inranklist",
                          .weight = 1,
                          .subTabs = {{.rankType = Guild}, {.rankType = Power}, {.rankType = 7}}},
                         {.btnType = "panel_newserver_sevendaytask", .weight = 2},
                         {.btnType = "panel_newserver_sevenday", .weight = 3},
                     }));
        // Just the 7-day period is set. Without any data the login day is 0, which counts as open,
        // so the task tab is listed in these tests.
        items.Object(NewServerMgr::SevendayTaskConfigName, "ConfSevenDayTask",
                     testing::SevendayTaskConfigBytes({.day = 7}));
        items.Install();
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        manager = Singleton<NewServerMgr>::GetInstance();
        Connect();
    }
    // The guild list opens in two days; the power list is open.
    void OpenRanks() {
        const auto now = static_cast<std::int32_t>(TimeManager::GetCurTime());
        pb::PBMsgS2CNewServerRanksInfoResponse overview;
        overview.set_is_open(true);
        // Guild starts 2 * 86400 - 600 = 172200 seconds ahead, which rounds up to 2 days. The
        // clock is not frozen here, but a few passing seconds leave that result unchanged. Power
        // starts at 0 and has long begun.
        for (auto [type, start] : {std::pair{Guild, now + 2 * 86400 - 600}, std::pair{Power, 0}}) {
            pb::PBMsgNewServerRankInfo* info = overview.add_rank_info();
            info->set_rank_type(static_cast<pb::ENewServerRankType>(type));
            info->set_start_time(start);
            info->set_end_time(now + 10 * 86400);
        }
        // Calls the handler directly, so the rank data is in place on return and there is nothing
        // to wait for.
        manager->OnGetNewServerInfoResponse(overview);
    }
    // Builds the window's tree, with the sub-tab template and its grid nested inside the tab
    // template, and opens it with args, whose first element is the requested tab. The rows can be
    // read once it returns, because it steps one frame.
    UINewServer_panel* Open(runtime::BoxArray args) {
        engine::GameObject* root = engine::GameObject::Create(UINewServer_panel::PanelName);
        testing::EnsureChild(root, "Close")->AddComponent<UIButton>();
        testing::EnsureChild(root, "Tabs")->AddComponent<UITable>();
        engine::GameObject* tab = testing::EnsureChild(root, "TabTemplate");
        tab->AddComponent<UIButton>();
        tab->AddComponent<UIToggle>();
        testing::EnsureChild(tab, "Label")->AddComponent<UILabel>();
        testing::EnsureChild(tab, "RedPoint");
        engine::GameObject* grid = testing::EnsureChild(tab, "SubGrid");
        grid->AddComponent<UIGrid>();
        // The tween is disabled so that it does not start scaling the sub-grid by itself.
        grid->AddComponent<TweenScale>()->SetEnabled(false);
        engine::GameObject* sub = testing::EnsureChild(tab, "SubTemplate");
        sub->AddComponent<UIButton>();
        testing::EnsureChild(sub, "Label")->AddComponent<UILabel>();
        testing::EnsureChild(sub, "Select")->AddComponent<UISprite>();
        testing::EnsureChild(sub, "RedPoint");
        testing::EnsureChild(root, "TaskPage");
        testing::EnsureChild(root, "AwardPage");
        // The root stays inactive while the panel is added and its args are set. Activating it
        // afterwards lets the panel's start-up code find the requested tab; with an active root
        // that code could run before args is filled.
        root->SetActive(false);
        auto* panel = root->AddComponent<UINewServer_panel>();
        panel->args = std::move(args);
        root->SetActive(true);
        frames.Step();
        return panel;
    }
    // Lists the tabs by their configured type in row order, so tests can check both which tabs are
    // shown and which comes first.
    std::vector<std::string> Kinds(UINewServer_panel* panel) {
        std::vector<std::string> kinds;
        for (NewServerTagItem* row : panel->TabRows()) kinds.push_back(row->detail->btn_type());
        return kinds;
    }
    // The shown text is the first argument of a logged NoticeEvent. at(0) throws if an event came
    // without arguments, which fails the test.
    std::vector<std::string> Notices() const {
        std::vector<std::string> shown;
        for (const auto& r : events.Of(MsgCodeManager::NoticeEvent)) shown.push_back(r.args.at(0));
        return shown;
    }
    // Asks the UI manager by panel name, since the rank list is a panel of its own and not a page
    // inside this window.
    static bool RankPanelAskedFor() {
        return SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(UINSRankListPanel::PanelName);
    }

    NewServerMgr* manager = nullptr;
    EventLog events{{MsgCodeManager::NoticeEvent}};
};

TEST_F(NewServerPanelTest, AHiddenRequestedTabGivesWayToTheFirstShownOne) {
    // Requests the login-award tab, which is hidden because no award list has arrived. The
    // selection falls to the task tab, and selecting that is what triggers the seven-day request
    // checked below.
    UINewServer_panel* panel = Open(runtime::MakeBoxArray(NewServerMgr::TabSevenday));
    EXPECT_EQ(Kinds(panel), std::vector<std::string>{"panel_newserver_sevendaytask"})
        << "no rank data and no login-award list: only the task tab";
    EXPECT_EQ(manager->curTabType(), NewServerMgr::TabSevendayTask);
    EXPECT_EQ(Sent(pb::ID_NEWSERVER_RANKS_LEADER_BOARD_REQUEST, 1).size(), 1u);
    EXPECT_EQ(Sent(pb::ID_C2S_SEVEN_GUIDE_DATA_REQUEST, 1).size(), 1u) << "the selected task tab asks for its data";

    // Its data arriving shows the task page.
    pb::PBMsgS2CSevenGuideDataResponse data;
    data.set_cur_login_day(1);
    // The manager's login day starts at 0, so its change to 1 shows that the answer has been
    // handled.
    ASSERT_TRUE(Deliver(pb::ID_S2C_SEVEN_GUIDE_DATA_RESPONSE, data.SerializeAsString(),
                        [&] { return manager->get_CurLoginDay() == 1; }));
    EXPECT_TRUE(panel->taskPage->activeSelf());
    EXPECT_FALSE(panel->awardPage->activeSelf());
    EXPECT_NE(panel->taskPageView, nullptr);
}

// Opening on the rank tab tries its first kind, Guild. As that list opens in 2 days, the attempt
// ends in a notice: the tab itself is on, but no kind is selected and the rank panel is not
// requested.
TEST_F(NewServerPanelTest, TheRankTabSelectsItsFirstKindOnlyWhenItsListHasOpened) {
    OpenRanks();
    UINewServer_panel* panel = Open(runtime::MakeBoxArray(NewServerMgr::TabRankList));
    ASSERT_EQ(Kinds(panel).front(), "panel_newserver_inranklist");
    NewServerTagItem* rankTab = panel->TabRows().front();
    EXPECT_TRUE(rankTab->toggle->value());
    std::vector<int> kinds;
    for (NewServerSubTagItem* row : rankTab->subRows) kinds.push_back(row->rankType);
    EXPECT_EQ(kinds, (std::vector<int>{Guild, Power})) << "a kind without rank data is left out";
    EXPECT_EQ(Notices(), std::vector<std::string>{"opens in 2 days"}) << "the guild list has not opened";
    EXPECT_EQ(rankTab->selectedSubRow, nullptr);
    EXPECT_FALSE(RankPanelAskedFor());

    // Row 1 is Power, whose list has begun. The click therefore goes through: it moves the
    // highlight, sets the manager's current rank type, sends one request for that type and asks
    // for the rank panel.
    rankTab->subRows[1]->OnChildItemButtonClick();
    EXPECT_EQ(rankTab->selectedSubRow, rankTab->subRows[1]);
    EXPECT_TRUE(rankTab->subRows[1]->selectSprite->gameObject()->activeSelf());
    EXPECT_FALSE(rankTab->subRows[0]->selectSprite->gameObject()->activeSelf());
    EXPECT_EQ(manager->curRankType(), Power);
    const auto sent = Sent(pb::ID_NEWSERVER_SINGLERANK_LEADER_BOARD_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    pb::PBMsgC2SNewServerSingleRankRequest request;
    ASSERT_TRUE(request.ParseFromString(sent[0].body));
    EXPECT_EQ(request.rank_type(), Power);
    EXPECT_TRUE(RankPanelAskedFor()) << "the rank list opens beside the window";
}

TEST_F(NewServerPanelTest, ClosedRankListsRebuildTheTabsWithTheFirstSelected) {
    OpenRanks();
    UINewServer_panel* panel = Open(runtime::MakeBoxArray(NewServerMgr::TabRankList));
    ASSERT_EQ(Kinds(panel).size(), 2u);
    // A default message has is_open false and so closes the lists while the rank tab is selected.
    // The rows are read right after the call, with no frame in between: two tabs have become one,
    // and the selection has moved to the task tab.
    manager->OnGetNewServerInfoResponse(pb::PBMsgS2CNewServerRanksInfoResponse());
    EXPECT_EQ(Kinds(panel), std::vector<std::string>{"panel_newserver_sevendaytask"});
    EXPECT_EQ(manager->curTabType(), NewServerMgr::TabSevendayTask);
}

}  // namespace
}  // namespace zt
