/*
 * Tests the live rank panel and the final panel together with their list rows. The fixture builds
 * both widget trees with a row template, and the tests script the server's rank answers or set the
 * result directly, open a panel and compare the rows and labels drawn. Scripted answers have to be
 * set before the panel opens, because opening the rank panel is what requests the guild list. The
 * buttons then switch between guilds and roles: the rank panel asks the server again, while the
 * final panel draws from the stored result.
 */
#include "features/pvp/tests/CampBattleTestSupport.h"
#include "net/tests/SettleSends.h"

#include <string>
#include <vector>

#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pvp/UICampBattleRankPanel.h"
#include "features/social/UIHeadIcon.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/scene.pb.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/UILabel.h"

// The camp battle's live rank panel and final panel with their rows.
namespace zt::pvptest {
namespace {

using Row = CampBattleRankRow;
using Rank = UICampBattleRankPanel;
using Final = UICampBattleFinalPanel;

// The hero's role id; a role entry with this id is the player's own row.
constexpr int OwnRole = 77;  // AddHero's

void Labels(engine::GameObject* root, std::initializer_list<const char*> paths) {
    for (const char* path : paths) Child(root, path)->AddComponent<UILabel>();
}

// Builds a list view with a one-row template, T being the row class to test. The row's labels,
// sprites and nodes are created before T is attached, at the paths that the tests read back later.
template <class T>
void AddList(engine::GameObject* root, const char* path) {
    auto* list = Child(root, path)->AddComponent<UIListView>();
    engine::GameObject* row = Child(root, std::string(path) + "/Row");
    Labels(row, {Row::RankLabelPath, Row::KillLabelPath, Row::AssistLabelPath, Row::CarrierLabelPath,
                 Row::BuildingLabelPath, Row::ZhanziLabelPath, Row::NameLabelPath});
    for (const char* sprite : {Row::RankSpritePath, Row::GuildIconPath, Row::CampIconPath})
        Child(row, sprite)->AddComponent<UISprite>();
    for (const char* node : {Row::HeadIconPath, Row::BlueBgPath, Row::OtherBgPath}) Child(row, node);
    row->AddComponent<T>();
    // The template is kept inactive so that it is not itself seen as a row; the list works from it
    // through itemTemplate.
    row->SetActive(false);
    list->itemTemplate = row;
}

std::string GuildName(int id) { return std::string("g").append(std::to_string(id)); }
// Own and Other build the expected text with the shared colouring function, so a test fixes which
// colour class a row uses and not the colour markup itself.
std::string Own(const std::string& text) { return PackPredefine::GetStringWithColor(Row::OwnClass, text); }
std::string Other(const std::string& text) { return PackPredefine::GetStringWithColor(Row::OtherClass, text); }

class CampBattleRankPanelsTest : public CampBattleTest {
protected:
    // Registers both panels and keeps their roots, through which the tests reach the widgets. Each
    // callback fills a panel's tree with the nodes that its code looks up.
    void AddPanels() override {
        rankRoot = AddPanel<Rank>(CampBattleMgr::RankPanelName, [](engine::GameObject* root) {
            Labels(root, {Rank::TitleLabelPath, Rank::XianzongmenLabelPath, Rank::XueyuedaoLabelPath});
            for (const char* path : {Rank::GuildBtnPath, Rank::RoleBtnPath, Rank::ExitBtnPath, Rank::EmptyNodePath}) Child(root, path);
            AddList<CBRankItem>(root, Rank::RankListPath);
        });
        finalRoot = AddPanel<Final>(CampBattleMgr::FinalPanelName, [](engine::GameObject* root) {
            Labels(root, {Final::TitleLabelPath, Final::XianzongmenLabelPath, Final::XueyuedaoLabelPath});
            for (const char* path : {Final::LeaveBtnPath, Final::GuildBtnPath, Final::RoleBtnPath, Final::WinNodePath,
                                     Final::LoseNodePath, Final::EmptyNodePath})
                Child(root, path);
            // Award slots are numbered from 1, and the number is part of the slot's path.
            for (int n = 1; n <= Final::AwardSlots; ++n)
                Child(root, runtime::Format(Final::AwardSlotFormat, n))->AddComponent<UIItemNormalScr>();
            AddList<CBResultRankItem>(root, Final::RankListPath);
        });
    }
    void SetUp() override {
        CampBattleTest::SetUp();
        StaticStringMgr::GetInstance()->AddStaticString(0, Rank::GuildTitleKey, "guilds");
        StaticStringMgr::GetInstance()->AddStaticString(0, Rank::RoleTitleKey, "roles");
    }
    static std::string Text(engine::GameObject* root, const std::string& path) {
        return Child(root, path)->GetComponent<UILabel>()->text();
    }
    static bool Active(engine::GameObject* root, const std::string& path) { return Child(root, path)->activeSelf(); }
    // Returns the list's current rows in display order. An item of another class would come back
    // as null because of the dynamic cast.
    static std::vector<CampBattleRankRow*> Rows(engine::GameObject* root, const char* path) {
        std::vector<CampBattleRankRow*> rows;
        for (UIListItem* item : Child(root, path)->GetComponent<UIListView>()->items())
            rows.push_back(dynamic_cast<CampBattleRankRow*>(item));
        return rows;
    }
    void Click(engine::GameObject* root, const char* path) {
        engine::GameObject* button = Child(root, path);
        ZtUIEventListener::Get(button)->onClick(button);
    }
    // The panel requests the guild list itself when it opens, so this waits for the panel and for
    // the stored answer. Rows may be drawn later still, which is why callers wait for their number
    // separately.
    bool OpenRank() {
        UI()->ShowPanel(CampBattleMgr::RankPanelName, true);
        return Until([&] { return Shown(CampBattleMgr::RankPanelName) && battle()->guildRankList; });
    }

    engine::GameObject* rankRoot = nullptr;
    engine::GameObject* finalRoot = nullptr;
};

TEST_F(CampBattleRankPanelsTest, GuildRowsShowMedalsForTheFirstThreeAndTheOwnGuildInItsColour) {
    AddHero(OwnGuild);
    pb::PBMsgS2CJudianGuildDataResponse guilds;
    // Ranks 1 and 3 are the ends of the medal range, and 4 and 0 lie just outside it. The own
    // guild has rank 4, so its number is shown as a label and its colour can be checked there too.
    struct Case {
        int rank, guildId, camp;
    } cases[] = {{1, 21, 1}, {3, 22, 2}, {4, OwnGuild, 1}, {0, 23, 2}};
    for (const Case& c : cases) *guilds.add_data() = testing::JudianGuild(c.rank, c.guildId, GuildName(c.guildId), c.camp, 99);
    guilds.set_zhanzi_xianzongmen(700);
    guilds.set_zhanzi_xueyuedao(450);
    script.SetGuilds(guilds);
    ASSERT_TRUE(OpenRank());
    ASSERT_TRUE(Until([&] { return Rows(rankRoot, Rank::RankListPath).size() == 4u; }));
    EXPECT_EQ(Text(rankRoot, Rank::TitleLabelPath), "guilds");
    EXPECT_EQ(Text(rankRoot, Rank::XianzongmenLabelPath), "700");
    EXPECT_EQ(Text(rankRoot, Rank::XueyuedaoLabelPath), "450");
    EXPECT_FALSE(Active(rankRoot, Rank::EmptyNodePath));
    const auto rows = Rows(rankRoot, Rank::RankListPath);
    // Rows must come in the order of the answer, so row i is compared with case i.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject* row = rows[i]->gameObject();
        const Case& c = cases[i];
        // A row shows either the medal sprite or the rank number, never both, so the two checks
        // below are opposites.
        const bool top = c.rank >= 1 && c.rank <= 3;
        const bool own = c.guildId == OwnGuild;
        EXPECT_EQ(Active(row, Row::RankSpritePath), top) << c.rank;
        EXPECT_EQ(Active(row, Row::RankLabelPath), !top) << c.rank;
        if (top) {
            EXPECT_EQ(Child(row, Row::RankSpritePath)->GetComponent<UISprite>()->spriteName(),
                      runtime::Format(Row::MedalFormat, c.rank));
        } else {
            EXPECT_EQ(Text(row, Row::RankLabelPath), own ? Own(std::to_string(c.rank)) : Other(std::to_string(c.rank)));
        }
        const std::string name = GuildName(c.guildId);
        EXPECT_EQ(Text(row, Row::NameLabelPath), own ? Own(name) : Other(name)) << c.rank;
        EXPECT_EQ(Text(row, Row::ZhanziLabelPath), own ? Own("99") : Other("99")) << c.rank;
        // Camp 1 gets the blue background and any other camp the second one, again exactly one of
        // the two.
        EXPECT_EQ(Active(row, Row::BlueBgPath), c.camp == 1) << c.rank;
        EXPECT_EQ(Active(row, Row::OtherBgPath), c.camp != 1) << c.rank;
        // A guild row shows the guild icon, and the head icon belongs to role rows.
        EXPECT_TRUE(Active(row, Row::GuildIconPath));
        EXPECT_FALSE(Active(row, Row::HeadIconPath));
    }
}

TEST_F(CampBattleRankPanelsTest, APlayerWithoutAGuildHasNoOwnGuildRow) {
    // The hero's guild and the row's guild id are both 0. Plain equality would mark the row as the
    // player's own, so 0 has to be ruled out first.
    AddHero(0);
    pb::PBMsgS2CJudianGuildDataResponse guilds;
    *guilds.add_data() = testing::JudianGuild(5, 0, "guildless", 1, 7);
    script.SetGuilds(guilds);
    ASSERT_TRUE(OpenRank());
    ASSERT_TRUE(Until([&] { return Rows(rankRoot, Rank::RankListPath).size() == 1u; }));
    EXPECT_EQ(Text(Rows(rankRoot, Rank::RankListPath)[0]->gameObject(), Row::NameLabelPath), Other("guildless"));
}

// With three guilds and three roles the list keeps its length, so nothing forces new rows; the
// existing ones have to be bound to the other data. Role 2 gets the player's own id and must turn
// to the own colour.
TEST_F(CampBattleRankPanelsTest, SwitchingToRolesOfTheSameCountRebindsTheRowsInPlace) {
    AddHero(OwnGuild);
    pb::PBMsgS2CJudianGuildDataResponse guilds;
    pb::PBMsgS2CJudianRoleDataResponse roles;
    for (int i = 1; i <= 3; ++i) {
        *guilds.add_data() = testing::JudianGuild(i, 30 + i, "guild", 2, 10);
        *roles.add_data() = testing::JudianRole(i, i == 2 ? OwnRole : 500 + i, std::string("role").append(std::to_string(i)), 1, 10);
    }
    script.SetGuilds(guilds);
    script.SetRoles(roles);
    ASSERT_TRUE(OpenRank());
    ASSERT_TRUE(Until([&] { return Rows(rankRoot, Rank::RankListPath).size() == 3u; }));
    const auto before = Rows(rankRoot, Rank::RankListPath);
    Click(rankRoot, Rank::RoleBtnPath);
    // Waits on the title, since the number of rows is 3 before and after the switch and cannot
    // tell when it is done.
    ASSERT_TRUE(Until([&] { return Text(rankRoot, Rank::TitleLabelPath) == "roles"; }));
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_JUDIAN_ROLE_DATA_REQUEST).size(), 1u);
    const auto after = Rows(rankRoot, Rank::RankListPath);
    // Compares row pointers, so rows that were rebuilt with the right content would still fail.
    EXPECT_EQ(after, before) << "the same rows, bound again";
    EXPECT_EQ(Text(after[0]->gameObject(), Row::NameLabelPath), Other("role1"));
    EXPECT_EQ(Text(after[1]->gameObject(), Row::NameLabelPath), Own("role2"));
    EXPECT_TRUE(Active(after[1]->gameObject(), Row::HeadIconPath));
    EXPECT_FALSE(Active(after[1]->gameObject(), Row::GuildIconPath));
    // The guild entries are of camp 2 and the role entries of camp 1, so the blue background shows
    // that the row's camp was rebound as well.
    EXPECT_TRUE(Active(after[1]->gameObject(), Row::BlueBgPath));
    // The guild button asks for the guilds again.
    Click(rankRoot, Rank::GuildBtnPath);
    ASSERT_TRUE(Until([&] { return Text(rankRoot, Rank::TitleLabelPath) == "guilds"; }));
    ASSERT_TRUE(testing::SettleSends(server));
    // One request came from opening the panel and the second from this click; the stored list is
    // not simply reused.
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_JUDIAN_GUILD_DATA_REQUEST).size(), 2u);
    Click(rankRoot, Rank::ExitBtnPath);
    frames.Step();
    EXPECT_FALSE(Shown(CampBattleMgr::RankPanelName));
}

// No guild answer is scripted here, so the reply carries no rows and the note has to take the
// place of the list.
TEST_F(CampBattleRankPanelsTest, AnEmptyAnswerShowsTheEmptyNote) {
    AddHero(OwnGuild);
    ASSERT_TRUE(OpenRank());
    ASSERT_TRUE(Until([&] { return Active(rankRoot, Rank::EmptyNodePath); }));
    EXPECT_TRUE(Rows(rankRoot, Rank::RankListPath).empty());
}

TEST_F(CampBattleRankPanelsTest, TheFinalPanelShowsTheResultScoresListAndOnlyFourOfFiveAwards) {
    AddHero(OwnGuild, 30, 2);
    // Camp 2 wins and the hero belongs to camp 2, so the winning node is the one expected.
    auto result = Result(2, 5);
    for (int i = 1; i <= 2; ++i) *result->add_judian_guild_data() = testing::JudianGuild(i, 40 + i, "guild", 2, 10);
    for (int i = 1; i <= 3; ++i) *result->add_judian_role_data() = testing::JudianRole(i, 600 + i, "role", 2, 10);
    // Stored directly instead of delivered as a notice, which would put up the result banner and
    // open this panel three seconds later.
    battle()->resultNotify = result;
    UI()->ShowPanel(CampBattleMgr::FinalPanelName, true);
    frames.StepFrames(2);  // shown, then started
    ASSERT_TRUE(Shown(CampBattleMgr::FinalPanelName));
    EXPECT_TRUE(Active(finalRoot, Final::WinNodePath));
    EXPECT_FALSE(Active(finalRoot, Final::LoseNodePath));
    EXPECT_EQ(Text(finalRoot, Final::XianzongmenLabelPath), "1200");
    EXPECT_EQ(Text(finalRoot, Final::XueyuedaoLabelPath), "900");
    // Goes through the panel's numbered slots, each of which has to be filled; an award beyond the
    // last slot has nowhere to be shown.
    for (int n = 1; n <= Final::AwardSlots; ++n) EXPECT_TRUE(Active(finalRoot, runtime::Format(Final::AwardSlotFormat, n))) << n;
    // The list opens on guilds. Two guilds against three roles make the row count tell which list
    // is drawn.
    EXPECT_EQ(Rows(finalRoot, Final::RankListPath).size(), 2u);
    EXPECT_EQ(Text(finalRoot, Final::TitleLabelPath), "guilds");
    // The role button redraws only the list.
    Click(finalRoot, Final::RoleBtnPath);
    EXPECT_EQ(Rows(finalRoot, Final::RankListPath).size(), 3u);
    EXPECT_EQ(Text(finalRoot, Final::TitleLabelPath), "roles");

    // Leaving only closes: nothing goes to the server.
    Click(finalRoot, Final::LeaveBtnPath);
    frames.Step();
    EXPECT_FALSE(Shown(CampBattleMgr::FinalPanelName));
    // Waits for sends to settle before checking that nothing arrived; otherwise a late request
    // could slip past the two checks.
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).empty());
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_SCENE_CHANGE_SCENE_REQUEST).empty());
}

// With no stored result the panel still has to open: it falls back to the loss node, blank scores,
// the empty note and hidden award slots instead of reading from a null notice.
TEST_F(CampBattleRankPanelsTest, TheFinalPanelWithoutAResultShowsALossAndNothingElse) {
    AddHero(OwnGuild);
    UI()->ShowPanel(CampBattleMgr::FinalPanelName, true);
    frames.StepFrames(2);  // shown, then started
    EXPECT_TRUE(Active(finalRoot, Final::LoseNodePath));
    EXPECT_FALSE(Active(finalRoot, Final::WinNodePath));
    EXPECT_EQ(Text(finalRoot, Final::XianzongmenLabelPath), "");
    EXPECT_TRUE(Active(finalRoot, Final::EmptyNodePath));
    for (int n = 1; n <= Final::AwardSlots; ++n) EXPECT_FALSE(Active(finalRoot, runtime::Format(Final::AwardSlotFormat, n))) << n;
}

}  // namespace
}  // namespace zt::pvptest
