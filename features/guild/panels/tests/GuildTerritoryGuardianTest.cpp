/*
 * Checks three guild windows through their widgets: the territory list with its search, the totem
 * window and the guardian window with its folding feed rows. The fixture replaces the texts they
 * look up with short words and registers a prefab for each. Territory rows come from guild data
 * filled in directly, while a search result arrives as a server message. The guardian tests step
 * frames past each tween before reading scales, and some checks depend on state that outlives a
 * closed window, such as the search in force and the chosen feed.
 */
#include "features/guild/GuildGuardianMgr.h"
#include "features/guild/panels/UIGuildGuardianPanel.h"
#include "features/guild/panels/UIGuildTerritoryPanel.h"
#include "features/guild/panels/UIGuildTotemPanel.h"
#include "features/guild/panels/tests/GuildSidePanelTestSupport.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIProgressBar.h"
#include "protocol/messages/guild.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "testing/GuildSidePanelBuilder.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UILabel.h"

// The territory window's rows, search and manor entry, the totem window,
// and the guardian window in the only state it has: not hatched.
namespace zt::guildsidetest {
namespace {

using T = UIGuildTerritoryPanel;
using R = UIGuildTerritoryTemplate;
using G = UIGuildGuardianPanel;
// Handed to the guardian prefab and used for the waits. Each wait runs twice this long, 1 second,
// so a tween of 0.5 seconds has ended before a scale is read.
constexpr float FeedSeconds = 0.5f;

class GuildTerritoryGuardianTest : public GuildSidePanelTest {
public:
    void SetUp() override {
        GuildSidePanelTest::SetUp();
        // The tests compare against these texts. Those with {0} are filled by the window, so
        // "level {0}" becomes "level 0", and "{0} {1}/{2}" with "feed" becomes "feed 0/0".
        AddText(0, R::MinLevelClosedKey, "closed");
        AddText(0, R::MinLevelAnyKey, "anyone");
        AddText(0, G::NotHatchedKey, "not hatched");
        AddText(0, G::NotHatchedInfoKey, "an egg");
        AddText(0, G::ExpNotHatchedKey, "waiting");
        AddText(0, G::ExpNumKey, "{0}/{1}");
        AddText(0, G::DailyKeys[0], "level {0}");
        AddText(0, UIGuardianFeed::NormalKey, "feed");
        AddText(0, UIGuardianFeed::TitleKey, "{0} {1}/{2}");
        AddPanel(T::PanelName, *testing::GuildTerritoryPanelPrefab());
        AddPanel(G::PanelName, *testing::GuildGuardianPanelPrefab(FeedSeconds));
        AddPanel(UIGuildTotemPanel::PanelName, *testing::GuildTotemPanelPrefab());
    }
    // Puts the entries straight into the guild data without a server message, so a window opened
    // right afterwards finds them.
    static void Guilds(std::vector<pb::PBGuildBrief> briefs, bool search) {
        if (search) {
            auto answer = std::make_shared<pb::PBMsgS2CGuildSearchResponse>();
            for (auto& b : briefs) *answer->add_guild_list() = b;
            guilds()->SetSearchGuildResult(answer);
        } else {
            auto answer = std::make_shared<pb::PBMsgS2CGuildListResponse>();
            for (auto& b : briefs) *answer->add_guild_list() = b;
            guilds()->AddGuildBrief(answer);
        }
    }
    // Reads the names in row order and leaves out null and inactive rows. A list that shrinks from
    // three guilds to one may keep hidden rows, and these must not count.
    static std::vector<std::string> Names(T* panel) {
        std::vector<std::string> names;
        for (auto* row : panel->list()->GetInstanceList<R>())
            if (row && row->gameObject()->activeSelf())
                names.push_back(ObjectCommon::GetChildUILabel(row->gameObject(), R::NamePath)->text());
        return names;
    }
    // The vertical scale tells the state of a row: 1 when unfolded, 0 when folded.
    static float BgScale(UIGuardianFeed* row) {
        return ObjectCommon::GetChild(row->gameObject(), UIGuardianFeed::BackgroundPath)->transform()->localScale().y;
    }
};

TEST_F(GuildTerritoryGuardianTest, TerritoryRowsFollowTheListInForceAndEnterTheChosenManor) {
    // The last argument is the minimum level, one guild for each way of showing it: -1 reads
    // "closed", 0 reads "anyone", and 40 reads "Lv.40".
    pb::PBGuildBrief owls = testing::GuildBrief(31, "Owls", -1), foxes = testing::GuildBrief(32, "Foxes", 0),
                     bears = testing::GuildBrief(33, "Bears", 40);
    bears.set_mem_num(12);
    bears.set_mem_num_max(50);
    bears.set_guild_level(3);
    Guilds({owls, foxes, bears}, false);
    T* panel = Open<T>(T::PanelName);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Names(panel), (std::vector<std::string>{"Owls", "Foxes", "Bears"}));
    struct Case {
        int row;
        const char* minLevel;
    } cases[] = {{0, "closed"}, {1, "anyone"}, {2, "Lv.40"}};
    for (const Case& c : cases) {
        engine::GameObject* row = panel->list()->GetInstance<R>(c.row)->gameObject();
        EXPECT_EQ(ObjectCommon::GetChildUILabel(row, R::MinLevelPath)->text(), c.minLevel) << c.row;
        EXPECT_EQ(ObjectCommon::GetChildUILabel(row, R::ExtraPath)->text(), "--");
    }
    engine::GameObject* third = panel->list()->GetInstance<R>(2)->gameObject();
    EXPECT_EQ(ObjectCommon::GetChildUILabel(third, R::LevelPath)->text(), "Lv.3");
    EXPECT_EQ(ObjectCommon::GetChildUILabel(third, R::CountPath)->text(), "12/50");

    // An empty keyword sends nothing; a keyword goes as typed.
    Click(panel->gameObject(), T::SearchButtonPath);
    EXPECT_EQ(SentCount(pb::ID_C2S_GUILD_SEARCH_REQUEST), 0u);
    panel->keyword()->set_value(" Be ");
    Click(panel->gameObject(), T::SearchButtonPath);
    const auto asked = Sent<pb::PBMsgC2SGuildSearchRequest>(pb::ID_C2S_GUILD_SEARCH_REQUEST, 1);
    ASSERT_EQ(asked.size(), 1u);
    // The spaces around the keyword must survive, which shows that the window does not trim it.
    EXPECT_EQ(asked[0].keyword(), " Be ");
    pb::PBMsgS2CGuildSearchResponse found;
    *found.add_guild_list() = bears;
    // The answer arrives while the window is open, so the rows must change from three to one
    // without reopening.
    Deliver(pb::ID_S2C_GUILD_SEARCH_RESPONSE, found);
    EXPECT_EQ(Names(panel), std::vector<std::string>{"Bears"});

    // The search stays in force across closing; clearing brings the list back.
    guildpanel::ShowPanel(T::PanelName, false);
    panel = Open<T>(T::PanelName);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Names(panel), std::vector<std::string>{"Bears"});
    Click(panel->gameObject(), T::ClearButtonPath);
    EXPECT_EQ(Names(panel), (std::vector<std::string>{"Owls", "Foxes", "Bears"}));
    EXPECT_EQ(panel->keyword()->value(), "");

    // Row 1 was not shown during the search and is Foxes again after clearing. Guild id 32 in the
    // request shows that the button uses the guild the row holds now.
    Click(panel->list()->GetInstance<R>(1)->gameObject(), R::EnterButtonPath);
    const auto entered = Sent<pb::PBMsgC2SEnterGuildManorRequest>(pb::ID_SCENE_C2S_ENTER_GUILD_MANOR_REQUEST, 1);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].guild_id(), 32);
    EXPECT_FALSE(Shown(T::PanelName));
}

TEST_F(GuildTerritoryGuardianTest, TheTotemWindowOnlyCloses) {
    auto* totem = Open<UIGuildTotemPanel>(UIGuildTotemPanel::PanelName);
    ASSERT_NE(totem, nullptr);
    // Taken after opening. The two buttons and the close button together must add no request.
    const std::size_t before = RequestsSent();
    Click(totem->gameObject(), UIGuildTotemPanel::CustomizeButtonPath);
    Click(totem->gameObject(), UIGuildTotemPanel::ConfirmButtonPath);
    EXPECT_TRUE(Shown(UIGuildTotemPanel::PanelName));
    Click(totem->gameObject(), UIGuildTotemPanel::CloseButtonPath);
    EXPECT_FALSE(Shown(UIGuildTotemPanel::PanelName));
    EXPECT_EQ(RequestsSent(), before);
}

TEST_F(GuildTerritoryGuardianTest, TheGuardianShowsItsNotHatchedStateAndFeedingRowsFoldByTap) {
    G* panel = Open<G>(G::PanelName);
    ASSERT_NE(panel, nullptr);
    // Gives any tween started on opening time to end before the first checks.
    frames.Run(FeedSeconds * 2);
    auto label = [&](const char* path) { return ObjectCommon::GetChildUILabel(panel->gameObject(), path); };
    // Reads the object's own flag, so a child under a hidden parent can still count as active.
    auto active = [&](const char* path) { return ObjectCommon::GetChild(panel->gameObject(), path)->activeSelf(); };
    EXPECT_EQ(label(G::NotHatchedPath)->text(), "not hatched");
    EXPECT_EQ(label(G::InfoPath)->text(), "an egg");
    EXPECT_FALSE(active(G::HatchedPath));
    EXPECT_EQ(label(G::ExpPath)->text(), "waiting");
    EXPECT_EQ(label(G::ExpNumPath)->text(), "--/--");
    // The bar has a fixed fill in this state; it does not follow from the numbers, which read
    // "--/--".
    EXPECT_FLOAT_EQ(ObjectCommon::GetChildComponent<UIProgressBar>(panel->gameObject(), G::ExpBarPath)->value(), 0.2f);
    EXPECT_EQ(label(G::DailyPaths[0])->text(), "level 0");
    for (const char* hidden : {G::ExchangeButtonPath, G::TalentTablePath, G::FirstSkillGridPath, G::SecondSkillGridPath})
        EXPECT_FALSE(active(hidden)) << hidden;
    // The talent and skill rows are built even though the table and grids holding them were just
    // found hidden.
    EXPECT_EQ(panel->talentRows(), GuildGuardianTalentCount);
    EXPECT_EQ(panel->skillRows(), static_cast<int>(GuildGuardianSkill.size()));
    UIGuardianFeed* normal = panel->feedRow(GuildGuardianFeed::Normal);
    UIGuardianFeed* money = panel->feedRow(GuildGuardianFeed::Money);
    ASSERT_TRUE(normal && money);
    EXPECT_EQ(normal->titleLabel()->text(), "feed 0/0");
    EXPECT_FALSE(normal->IsUnfold);
    EXPECT_FALSE(money->IsUnfold);
    EXPECT_TRUE(active(G::HintPath));
    EXPECT_FLOAT_EQ(ObjectCommon::GetChild(panel->gameObject(), G::HintPath)->transform()->localScale().y, 1.0f);

    // Taps arrive on the next update; each row ends as its tween leaves it.
    auto tap = [&](UIGuardianFeed* row) {
        Click(row->gameObject(), UIGuardianFeed::BackgroundPath);
        frames.Run(FeedSeconds * 2);
    };
    auto hintScale = [&] { return ObjectCommon::GetChild(panel->gameObject(), G::HintPath)->transform()->localScale().y; };
    // The steps build on each other and cannot be reordered. The third unfolds the normal row
    // again so that the money row has an open row to take over from. The hint has scale 0 as long
    // as either row is open.
    struct Step {
        UIGuardianFeed* row;
        bool normalOpen, moneyOpen;
        float hint;
    } steps[] = {
        {normal, true, false, 0.0f},   // unfolds, the hint goes
        {normal, false, false, 1.0f},  // folds, the hint comes back
        {normal, true, false, 0.0f},
        {money, false, true, 0.0f},  // the money row takes over
    };
    for (const Step& s : steps) {
        tap(s.row);
        EXPECT_EQ(normal->IsUnfold, s.normalOpen);
        EXPECT_EQ(money->IsUnfold, s.moneyOpen);
        EXPECT_FLOAT_EQ(BgScale(normal), s.normalOpen ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(hintScale(), s.hint);
    }
    // The last tap was on the money row, so its kind is the one selected when the window closes.
    EXPECT_EQ(panel->selectedFeed(), 1);

    // The chosen kind stays across closing: reopening toggles the money row again.
    guildpanel::ShowPanel(G::PanelName, false);
    panel = Open<G>(G::PanelName);
    ASSERT_NE(panel, nullptr);
    frames.Run(FeedSeconds * 2);
    // The money row was open when the window closed, so toggling it again folds it. The pointer
    // dates from the first opening, which relies on closing to keep the window's objects.
    EXPECT_FALSE(money->IsUnfold);
}

TEST_F(GuildTerritoryGuardianTest, ATalentTapShowsNoPrompt) {
    G* panel = Open<G>(G::PanelName);
    ASSERT_NE(panel, nullptr);
    guildtest::EventLog log;
    // The argument true includes inactive children, which is needed because the talent table is
    // hidden while the guardian is not hatched.
    UIGuardianTalentItem* talent =
        ObjectCommon::GetChild(panel->gameObject(), G::TalentTablePath)->GetComponentInChildren<UIGuardianTalentItem>(true);
    ASSERT_NE(talent, nullptr);
    // Called directly, since the item sits in a hidden table and is not tapped through the screen.
    talent->OnClickTalent();
    EXPECT_EQ(log.codes, std::vector<std::string>{""}) << "the prompt event carries no text";
}

}  // namespace
}  // namespace zt::guildsidetest
