/*
 * Checks what the new-server rank list panel draws and how often it asks the server for the list
 * again. Install loads the configuration and connects, PowerList puts a ready answer into
 * NewServerMgr, OnClickLeftTab selects the power sub-tab, and Open builds the object tree and
 * attaches the panel. The tests keep that order, so data and selection are in the manager before
 * the panel starts. Drawing is judged from labels and rows, refreshing from the requests that
 * reached the server.
 */
#include <gtest/gtest.h>

#include "core/TimeManager.h"
#include "features/activities/NewServerMgr.h"
#include "features/activities/UINSRankListPanel.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/NetHandlerRegister.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "richtext/exui/ExUIRichLabel.h"
#include "testing/CodeItemSlot.h"
#include "testing/NewServerFixture.h"
#include "testing/ObjectTree.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UILabel.h"

// The new-server rank list panel: captions, own rank, rows and award
// ranges, and the refresh period on the manual clock.
namespace zt {
namespace {

using Panel = UINSRankListPanel;
constexpr int Power = 1;
constexpr float Frame = 0.25f;  // exact in binary, so the timer's sums are too

class NewServerRankPanelTest : public bagtest::ConnectedBag {
protected:
    // updateTime is the configured refresh period in seconds. The drawing test passes 60 and runs
    // far less time than that, so no refresh falls due in it, while the timing tests pass 5 and 0
    // and count requests.
    void Install(int updateTime) {
        auto items = bagtest::StandardItems();
        items.Object(NewServerMgr::NewServerConfigName, "ConfNewServer",
                     testing::NewServerConfigBytes({{.btnType = "panel_newserver_inranklist",
                                                     .weight = 1,
                                                     .subTabs = {{.rankType = Power,
                                                                  .topTip = "top power",
                                                                  .myRank = "my place",
                                                                  .myValue = "my power"}}}}));
        items.Object(NewServerMgr::RankConfigName, "ConfNewServerRank", testing::NewServerRankConfigBytes(updateTime));
        // Short patterns keep the expected texts easy to build: ranks 4 and 10 put into the range
        // pattern give "4 to 10", while a range of a single rank shows just its number.
        testing::AddActivityStrings(items, {{Panel::NotRankedKey, "not ranked"},
                                            {Panel::EndTimeKey, "ends {0}"},
                                            {NSRewardItem::RangeKey, "{0} to {1}"}});
        items.Install();
        NetHandlerRegister::RegisterAllHandler();
        manager = Singleton<NewServerMgr>::GetInstance();
        Connect();
    }
    // The power list: rows of the given ranks, the own rank and two award ranges.
    void PowerList(std::vector<int> ranks, int myRank) {
        pb::PBMsgNewServerRankInfo info;
        info.set_rank_type(pb::NS_RANK_TYPE_PLAYER_POWER);
        info.set_end_time(2000000000);
        auto* roles = info.mutable_role_rank_response();
        roles->set_my_rank(myRank);
        roles->set_my_value(777);
        for (int rank : ranks) {
            pb::PBRankRole* row = roles->add_rank_list();
            row->set_rank(rank);
            // Value and name derive from the rank, so a row can be told by its text: rank 4 has
            // value 400 and the name "role 4".
            row->set_rank_value(rank * 100);
            row->mutable_role_data()->set_name("role " + std::to_string(rank));
        }
        // The two ranges differ in both things an award row shows. Ranks 1 to 1 collapse to one
        // number and carry three items for two slots; ranks 4 to 10 need the range text and carry
        // one item, which leaves a slot empty.
        pb::PBRankAwardList* first = info.add_award_list();
        first->set_min_rank(1);
        first->set_max_rank(1);
        for (int i = 0; i < 3; ++i) first->mutable_props_list()->add_props_list()->set_tpl_id(bagtest::Potion);
        pb::PBRankAwardList* rest = info.add_award_list();
        rest->set_min_rank(4);
        rest->set_max_rank(10);
        rest->mutable_props_list()->add_props_list()->set_tpl_id(bagtest::Potion);
        pb::PBMsgS2CNewServerRanksInfoResponse overview;
        overview.set_is_open(true);
        *overview.add_rank_info() = info;
        manager->OnGetNewServerInfoResponse(overview);
    }
    // The children are in place before the panel component is added, so it can find them by path.
    // The frame stepped at the end lets the panel start and draw before a test reads it.
    Panel* Open() {
        engine::GameObject* root = engine::GameObject::Create(Panel::PanelName);
        for (const char* path : {"TopTip", "MyRankCaption", "MyRank", "MyValueCaption", "MyValue", "EndTime"})
            testing::EnsureChild(root, path)->AddComponent<UILabel>();
        auto* ranks = testing::EnsureChild(root, "RankList")->AddComponent<UIListView>();
        engine::GameObject* rankRow = testing::EnsureChild(root, "RankRow");
        testing::EnsureChild(rankRow, "Rank")->AddComponent<ExUIRichLabel>();
        testing::EnsureChild(rankRow, "RankSprite")->AddComponent<UISprite>();
        testing::EnsureChild(rankRow, "Name")->AddComponent<UILabel>();
        testing::EnsureChild(rankRow, "Value")->AddComponent<UILabel>();
        testing::EnsureChild(rankRow, "GuildMark")->AddComponent<UISprite>();
        rankRow->SetActive(false);
        ranks->itemTemplate = rankRow;
        auto* awards = testing::EnsureChild(root, "AwardList")->AddComponent<UIListView>();
        engine::GameObject* awardRow = testing::EnsureChild(root, "AwardRow");
        testing::CodeItemSlot(testing::EnsureChild(awardRow, "Slots/A"));
        testing::CodeItemSlot(testing::EnsureChild(awardRow, "Slots/B"));
        testing::EnsureChild(awardRow, "Range")->AddComponent<UILabel>();
        awardRow->SetActive(false);
        awards->itemTemplate = awardRow;
        auto* panel = root->AddComponent<Panel>();
        frames.Step();
        return panel;
    }
    template <class Row>
    static std::vector<Row*> Rows(UIListView* list) {
        std::vector<Row*> rows;
        for (UIListItem* item : list->items()) rows.push_back(dynamic_cast<Row*>(item));
        return rows;
    }
    // Stops the panel's own requests, then counts what reached the server.
    std::size_t RequestsAfter(Panel* panel, std::size_t atLeast) {
        panel->gameObject()->SetActive(false);
        // The tests compare this size for equality, so a request too many fails them as well as
        // one too few.
        return Sent(pb::ID_NEWSERVER_SINGLERANK_LEADER_BOARD_REQUEST, atLeast).size();
    }

    // Null until Install has run, so PowerList needs Install before it.
    NewServerMgr* manager = nullptr;
};

// An own rank of 0 means not ranked and has its own text, while a listed row of rank 0 shows the
// plain number. Ranks 1 to 3 show a sprite named after the rank; the other rows hide the sprite
// and use text.
TEST_F(NewServerRankPanelTest, ARedrawShowsCaptionsTheOwnRankRowsAndAwardRanges) {
    Install(60);
    PowerList({1, 2, 3, 4, 0}, 0);
    manager->OnClickLeftTab(NewServerMgr::TabRankList, Power);
    Panel* panel = Open();
    const ConfNewServerDetailItem* item = manager->GetChildItemConf();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(panel->topTip->text(), item->top_tip());
    EXPECT_EQ(panel->myValueCaption->text(), item->my_value());
    EXPECT_EQ(panel->myRank->text(), "not ranked");
    EXPECT_EQ(panel->myValue->text(), "777");
    EXPECT_EQ(panel->endTime->text(), "ends " + TimeManager::GetTimeFormate(2000000000));

    std::vector<std::string> shown;
    for (NSRankItem* row : Rows<NSRankItem>(panel->rankList)) {
        ASSERT_NE(row, nullptr);
        shown.push_back(row->rankSprite->gameObject()->activeSelf() ? row->rankSprite->spriteName()
                                                                     : "text " + row->rankText->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"rank_1", "rank_2", "rank_3", "text 4", "text 0"}));
    EXPECT_EQ(Rows<NSRankItem>(panel->rankList)[3]->nameLabel->text(), "role 4");

    const auto awards = Rows<NSRewardItem>(panel->awardList);
    ASSERT_EQ(awards.size(), 2u);
    EXPECT_EQ(awards[0]->rangeLabel->text(), "1");
    EXPECT_EQ(awards[1]->rangeLabel->text(), "4 to 10");
    ASSERT_EQ(awards[0]->slots.size(), 2u);
    EXPECT_TRUE(awards[0]->slots[1]->gameObject()->activeSelf()) << "three items fill both slots";
    EXPECT_FALSE(awards[1]->slots[1]->gameObject()->activeSelf()) << "one item hides the second slot";

    // The same number of rows binds them again; a new own rank shows as a number.
    UIListItem* firstRow = panel->rankList->items().front();
    // Five rows as before, in a different order: the first row stays the same object but goes from
    // rank 1 to rank 4, so a rebind has to replace what it showed. The event pushed next brings
    // the redraw.
    PowerList({4, 3, 2, 1, 5}, 1);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(NewServerMgr::RankDataEvent, true, 0.0f);
    EXPECT_EQ(panel->rankList->items().front(), firstRow);
    EXPECT_EQ(panel->myRank->text(), "1");
    EXPECT_EQ(Rows<NSRankItem>(panel->rankList)[0]->rankText->text(), "4");
}

TEST_F(NewServerRankPanelTest, TheListIsAskedForAgainEveryUpdateTime) {
    Install(5);
    PowerList({1}, 1);
    manager->OnClickLeftTab(NewServerMgr::TabRankList, Power);  // one request of its own
    Panel* panel = Open();
    // Six seconds hold one period of 5 s but not a second, due at about 10 s, so one refresh joins
    // the tab's own request.
    frames.Run(6.0f, Frame);
    EXPECT_EQ(RequestsAfter(panel, 2), 2u) << "the tab's request and one after 5 s";
}

TEST_F(NewServerRankPanelTest, AZeroUpdateTimeRefreshesOncePerSecondNotEveryFrame) {
    Install(0);
    PowerList({1}, 1);
    manager->OnClickLeftTab(NewServerMgr::TabRankList, Power);
    Panel* panel = Open();
    // Sixteen frames of 0.25 s make 4 s. Refreshes at about 1.25, 2.5 and 3.75 s add three
    // requests to the tab's one, where a refresh on every frame would add sixteen.
    frames.Run(4.0f, Frame);
    EXPECT_EQ(RequestsAfter(panel, 4), 4u) << "the tab's request and one each 1.25 s";
}

}  // namespace
}  // namespace zt
