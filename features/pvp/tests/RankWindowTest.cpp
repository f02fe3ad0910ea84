/*
 * Runs the rank window end to end against a scripted server. The fixture builds the widget tree by
 * hand and fills the texts and default reply; a test then opens the window on a pair of tree keys,
 * pumps frames until the reply shows, and reads labels, rows and the shared RankBoardManager.
 * Replies arrive over later frames, so a check on a requested board must come after a PumpUntil. A
 * board handed straight to SetServerRankData is visible at once. The selected board lives in the
 * singleton, so the window has to be closed before the same board is asked for again.
 */
#include <gtest/gtest.h>

#include "features/pvp/RankBoardManager.h"
#include "features/pvp/RankUIPanel.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "features/social/CommonInteractManager.h"
#include "features/social/UIHeadIcon.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "protocol/ids/task_activity.pb.h"
#include "testing/TreeViewBuilder.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/controls/UITreeView.h"
#include "ui/widgets/UILabel.h"

// The rank window against the loopback server: opening on a tree node, the
// choice list and its requests, the rows, the own line and the tier button.
namespace zt {
namespace {

using namespace pvptest;
using W = RankUIPanel;

RankBoardManager* Ranks() { return Singleton<RankBoardManager>::GetInstance(); }

// A choice leads to its board through its server entry: node 3, tab 31, choice 312, board 3200.
// The bands are listed from low to high and the first one spans 1 to 60, so the order in which
// they are searched decides which one a level finds.
testing::RankArenaConfigBuilder Tree() {
    testing::RankArenaConfigBuilder conf = testing::RankArenaConfigBuilder::Demo();
    // Node 3: level bands 1-20, 21-40, 41-60 behind one tab; node 4 a guild
    // board; node 5 the two-number board.
    conf.Node({.id = 3, .name = "Bands", .uiLevel = 1, .children = {31}})
        .Node({.id = 31, .name = "Level", .uiLevel = 3, .children = {311, 312, 313}})
        .Node({.id = 311, .name = "All", .servers = {{0, 3100}}})
        .Node({.id = 312, .name = "21-40", .servers = {{0, 3200}}})
        .Node({.id = 313, .name = "41-60", .servers = {{0, 3300}}})
        .Board({.rankId = 3100, .minLevel = 1, .maxLevel = 60})
        .Board({.rankId = 3200, .minLevel = 21, .maxLevel = 40})
        .Board({.rankId = 3300, .minLevel = 41, .maxLevel = 60})
        .Node({.id = 4, .name = "Guilds", .uiLevel = 1, .children = {41}})
        .Node({.id = 41, .name = "Power", .uiLevel = 3, .children = {411}})
        .Node({.id = 411, .name = "All", .servers = {{0, 4100}}})
        .Board({.rankId = 4100, .unitType = "RANK_UNIT_TYPE_GUILD"});
    return conf;
}

class RankWindowTest : public PvpTest {
protected:
    void SetUp() override {
        Start(Tree(), [this] {
            window = AddPanel<W>(W::PanelName, [](engine::GameObject* root) {
                // Child serves both to place the objects here and to look the same ones up in the
                // tests, so the window and the checks share the path constants.
                for (const char* path : {W::RankDiscribePath, W::RankPath, W::Discribe1Path, W::Text1Path, W::Discribe2Path,
                                         W::Text2Path, W::PopButtonLabelPath})
                    Child(root, path)->AddComponent<UILabel>();
                Child(root, W::PopListPath)->AddComponent<UIPopupList>();
                Child(root, W::PopCompanionPath);
                Child(root, W::TierButtonPath);
                Child(root, W::CloseButtonPath);
                testing::TreeViewBuilder::Build(Child(root, W::TreePath));
                Child(root, W::TabGroupPath)->AddComponent<UITabGroup>();
                for (int i = 0; i < 2; ++i) {
                    engine::GameObject* tab = Child(root, "Tabs/Tab" + std::to_string(i));
                    Child(tab, W::TabLabelPath)->AddComponent<UILabel>();
                    tab->AddComponent<UITab>();
                }
                auto* list = Child(root, W::ListPath)->AddComponent<UIListView>();
                // More than the 12 rows of the largest board here, so a test can reach the last
                // row without scrolling.
                list->maxInstance = 20;
                engine::GameObject* row = Child(root, std::string(W::ListPath) + "/Row");
                for (const char* path : {RankItem::RankLabelPath, RankItem::NamePath, RankItem::GroupPath, RankItem::ValuePath,
                                         RankItem::ChairmanNamePath})
                    Child(row, path)->AddComponent<UILabel>();
                Child(row, RankItem::RankSpritePath)->AddComponent<UISprite>();
                Child(row, RankItem::SelectPath);
                Child(row, RankItem::PlayerHeadPath)->AddComponent<UIHeadIcon>();
                Child(row, RankItem::ChairmanHeadPath)->AddComponent<UIHeadIcon>();
                // Added after its children, so a lookup made while the component is being added
                // would find them.
                row->AddComponent<RankItem>();
                // The row is only the pattern the list copies; left active it would show as an
                // extra line.
                row->SetActive(false);
                list->itemTemplate = row;
            });
        });
        // The tests compare labels with these short texts, so a wrong key shows up as a wrong
        // word.
        auto* texts = StaticStringMgr::GetInstance();
        texts->AddStaticString(0, W::NotOnBoardKey, "not on board");
        texts->AddStaticString(0, W::NoGuildKey, "no guild");
        texts->AddStaticString(0, W::FirstChoiceKey, "all");
        texts->AddStaticString(0, W::OtherChoiceKey, "band");
        // The default reply to a role board request: twelve rows, kind 0, and own rank 0, which
        // means the player is not on the board.
        script.roleBoard = testing::MakeRoleBoard(0, 12, 0, 0, 0);
    }
    // Takes the main and child tree keys. Child key 0 is used for nodes 3 and 4, where no child
    // has that id. The two frames only get the window up; the caller still has to pump for the
    // server's reply.
    void Open(int mainKey, int childKey) {
        UI()->ShowPanel(W::PanelName, true, "", {runtime::Box(mainKey), runtime::Box(childKey)});
        frames.StepFrames(2);
    }
    UIListView* List() { return Child(window, W::ListPath)->GetComponent<UIListView>(); }
    // Null until the list has made the row, which lets the tests use it as a wait condition.
    RankItem* RowAt(int index) { return List()->GetInstance<RankItem>(index); }
    std::string Own(const char* path) { return Child(window, path)->GetComponent<UILabel>()->text(); }
    // Reads the object's own flag, so a hidden parent does not count.
    bool OwnShown(const char* path) { return Child(window, path)->activeSelf(); }
    std::string Popup() { return Child(window, W::PopListPath)->GetComponent<UIPopupList>()->value(); }
    // Counts over the whole test, not per opening: a request after reopening brings the count to
    // 2.
    template <class T>
    size_t Asked(int id) { return server.ReceivedWithId(id).size(); }

    engine::GameObject* window = nullptr;
};

TEST_F(RankWindowTest, OpensOnTheArenaNodeAndShowsTheBoardWithMedals) {
    AddHero(0, 30);
    // The script is filled before opening, because the reply is built from it. No guild is set on
    // the rows, hence the "no guild" text checked below.
    for (int place = 1; place <= 5; ++place) {
        pb::PBRankRole* row = script.arenaBoard.add_rank_list();
        row->set_rank(place);
        row->set_rank_value(100 * place);
        row->mutable_role_data()->set_role_id(500 + place);
        row->mutable_role_data()->set_name(std::string("R").append(std::to_string(place)));
    }
    Open(6, 605);
    // The fifth row exists only once the reply has been received and laid out.
    ASSERT_TRUE(PumpUntil([&] { return RowAt(4) != nullptr; }));
    int main = 0, child = 0;
    Child(window, W::TreePath)->GetComponent<UITreeView>()->GetSelectItem(main, child);
    // Joined into one string so that a failure prints both keys together.
    EXPECT_EQ(std::to_string(main) + "/" + std::to_string(child), "6/605");
    EXPECT_EQ(Asked<int>(pb::ID_C2S_LXJJ_RANKLISTEX_REQUEST), 1u);
    EXPECT_FALSE(Child(window, W::PopListPath)->activeSelf());
    EXPECT_FALSE(Child(window, W::TierButtonPath)->activeSelf());
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* row = RowAt(i)->gameObject();
        // Index 0 to 2 are places 1 to 3: index 2 shows "rank_medal_3", index 3 shows a number
        // label instead. Five rows cover both sides of that limit.
        const bool medal = i < 3;
        EXPECT_EQ(Child(row, RankItem::RankSpritePath)->activeSelf(), medal);
        EXPECT_EQ(Child(row, RankItem::RankLabelPath)->activeSelf(), !medal);
        if (medal) { EXPECT_EQ(Child(row, RankItem::RankSpritePath)->GetComponent<UISprite>()->spriteName(), "rank_medal_" + std::to_string(i + 1)); }
        EXPECT_EQ(Child(row, RankItem::GroupPath)->GetComponent<UILabel>()->text(), "no guild");
    }
    // The scripted reply leaves the own rank at 0.
    EXPECT_EQ(Own(W::RankPath), "not on board");
    // The same choice again asks nothing; reopening after closing asks again.
    Child(window, W::PopListPath)->GetComponent<UIPopupList>()->set_value("Arena");
    ZtUIEventListener::Get(Child(window, W::CloseButtonPath))->Click();
    // Gives the close a frame to take effect before the window is opened again.
    frames.Step();
    Open(6, 605);
    ASSERT_TRUE(PumpUntil([&] { return Asked<int>(pb::ID_C2S_LXJJ_RANKLISTEX_REQUEST) == 2; }));
}

TEST_F(RankWindowTest, OwnLineFollowsTheBoardKind) {
    // The guild is the one the player is given, 0 for none. The expected texts count only when the
    // line is shown.
    struct Case {
        int rankType;
        int myRank, myValue;
        int guild;
        bool shown;
        const char* rank;
        const char* value;
    };
    // The first kind writes its value as two numbers, 12345 as "12-345". Rank 0 replaces the place
    // with a text but keeps the value. A guild board shows the own line only to a player who has a
    // guild.
    const Case cases[] = {{pb::RANK_TYPE_XINMO, 4, 12345, 0, true, "4", "12-345"},
                          {pb::RANK_TYPE_POWER, 0, 900, 0, true, "not on board", "900"},
                          {pb::RANK_TYPE_GUILD_POWER, 2, 77, 0, false, "", ""},
                          {pb::RANK_TYPE_GUILD_POWER, 2, 77, 9, true, "2", "77"}};
    Open(1, 10);
    // The reply to the opening has to be in first; arriving later, it would overwrite the boards
    // set in the loop.
    ASSERT_TRUE(PumpUntil([&] { return Ranks()->MRank().size() == 12; }));
    for (const Case& c : cases) {
        // The guild is part of the trace because the last two cases share their rank type.
        SCOPED_TRACE(c.rankType * 10 + c.guild);
        // Removes the hero of the previous case, so that the new one with this case's guild is the
        // player.
        Singleton<EntityManager>::GetInstance()->Clear();
        AddHero(c.guild);
        auto board = std::make_shared<pb::PBMsgS2CLeaderBoardResponse>(testing::MakeRoleBoard(3100, 3, c.rankType, c.myRank, c.myValue));
        // The same number as in the first case, so rows and own line can be compared for the same
        // format.
        board->mutable_rank_list(0)->set_rank_value(12345);
        Ranks()->SetServerRankData(board);
        EXPECT_EQ(OwnShown(W::RankPath), c.shown);
        // A hidden line's labels carry no meaning and may still hold the previous case's texts.
        if (!c.shown) continue;
        EXPECT_EQ(Own(W::RankPath), c.rank);
        EXPECT_EQ(Own(W::Text1Path), c.value);
        EXPECT_EQ(Child(RowAt(0)->gameObject(), RankItem::ValuePath)->GetComponent<UILabel>()->text(),
                  c.rankType == pb::RANK_TYPE_XINMO ? "12-345" : "12345");
    }
}

TEST_F(RankWindowTest, TierButtonSearchesBandsFromTheLastAndScrollsToThePlayer) {
    AddHero(0, 30);
    script.roleBoard = testing::MakeRoleBoard(0, 12);
    // 77 is the player's role id, which puts the player at index 7 of whichever role board is
    // asked for.
    script.roleBoard.mutable_rank_list(7)->mutable_role_data()->set_role_id(77);
    Open(3, 0);
    ASSERT_TRUE(PumpUntil([&] { return Asked<int>(pb::ID_RANK_LEADER_BOARD_REQUEST) == 1; }));
    EXPECT_EQ(Popup(), "All");
    // The choice changes within the click, so it is checked without pumping; the row is found only
    // when the new board has arrived. The first band would hold level 30 too, but the search from
    // the end stops at 21-40 before reaching it.
    ZtUIEventListener::Get(Child(window, W::TierButtonPath))->Click();
    // Level 30: 41-60 does not hold it, 21-40 does.
    EXPECT_EQ(Popup(), "21-40");
    EXPECT_EQ(Own(W::PopButtonLabelPath), "band");
    ASSERT_TRUE(PumpUntil([&] { return Asked<int>(pb::ID_RANK_LEADER_BOARD_REQUEST) == 2 && Ranks()->selectRowIndex == 7; }));
    pb::PBMsgC2SLeaderBoardRequest asked;
    asked.ParseFromString(server.ReceivedWithId(pb::ID_RANK_LEADER_BOARD_REQUEST).back().body);
    EXPECT_EQ(asked.rank_id(), 3200);
    // Again: back to the first choice.
    ZtUIEventListener::Get(Child(window, W::TierButtonPath))->Click();
    EXPECT_EQ(Popup(), "All");
    EXPECT_EQ(Own(W::PopButtonLabelPath), "all");
    // The selected row goes back to the top at once, before a reply is pumped.
    EXPECT_EQ(Ranks()->selectRowIndex, 0);
}

TEST_F(RankWindowTest, RowClicksHighlightRoleRowsOnlyAndGuildRowsClearAReusedHighlight) {
    AddHero(9);
    Open(3, 0);
    // Index 11 is the last of the twelve rows, so the whole board is laid out before the click.
    ASSERT_TRUE(PumpUntil([&] { return RowAt(11) != nullptr; }));
    ZtUIEventListener::Get(RowAt(2)->gameObject())->Click();
    EXPECT_EQ(Ranks()->selectRowIndex, 2);
    EXPECT_TRUE(Child(RowAt(2)->gameObject(), RankItem::SelectPath)->activeSelf());
    EXPECT_FALSE(Child(RowAt(1)->gameObject(), RankItem::SelectPath)->activeSelf());
    // A guild board reuses the row objects: no highlight, no click.
    script.guildBoard.set_rank_type(pb::RANK_TYPE_GUILD_POWER);
    // Three guilds, so that index 2, highlighted above, is filled again on the new board.
    for (int place = 1; place <= 3; ++place) {
        pb::PBRankGuild* guild = script.guildBoard.add_rank_list();
        guild->set_rank(place);
        guild->mutable_guild_data()->set_guild_name(std::string("G").append(std::to_string(place)));
        guild->mutable_guild_data()->mutable_chairman()->set_name("Chief" + std::to_string(place));
    }
    UI()->ShowPanel(W::PanelName, false);
    frames.Step();
    Open(4, 0);
    // The row alone is not enough to wait for, as it could still be the one from the role board;
    // the kind tells that the guild board is in.
    ASSERT_TRUE(PumpUntil([&] { return Ranks()->selectRankType() == pb::RANK_TYPE_GUILD_POWER && RowAt(2) != nullptr; }));
    engine::GameObject* row = RowAt(2)->gameObject();
    EXPECT_EQ(Child(row, RankItem::NamePath)->GetComponent<UILabel>()->text(), "G3");
    EXPECT_EQ(Child(row, RankItem::ChairmanNamePath)->GetComponent<UILabel>()->text(), "Chief3");
    EXPECT_TRUE(Child(row, RankItem::GuildOnlyPath)->activeSelf());
    EXPECT_FALSE(Child(row, RankItem::SelectPath)->activeSelf());
    // Created after the first click, so that one is not counted.
    EventRecorder clicks({W::RowClickEvent});
    ZtUIEventListener::Get(row)->Click();
    EXPECT_EQ(clicks.Count(W::RowClickEvent), 0);

    // Back on a role board the same row objects click again, and a head opens
    // the player the row shows now.
    UI()->ShowPanel(W::PanelName, false);
    frames.Step();
    Open(3, 0);
    // Kind 0 is the one of the scripted role board and marks the switch back.
    ASSERT_TRUE(PumpUntil([&] { return Ranks()->selectRankType() == 0 && RowAt(2) != nullptr; }));
    row = RowAt(2)->gameObject();
    ZtUIEventListener::Get(row)->Click();
    // Exactly one event: filling the row object again has not stacked a second click handler on
    // it.
    EXPECT_EQ(clicks.Count(W::RowClickEvent), 1);
    ZtUIEventListener::Get(Child(row, RankItem::PlayerHeadPath))->Click();
    const auto& opened = Singleton<CommonInteractManager>::GetInstance()->opened();
    ASSERT_FALSE(opened.empty());
    // The id of the third role row. A head still tied to what the row showed earlier would open
    // something else.
    EXPECT_EQ(opened.back().roleId, 1003);
    EXPECT_EQ(opened.back().kind, 4);
}

}  // namespace
}  // namespace zt
