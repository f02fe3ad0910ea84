/*
 * Drives the camp selection window and the joined window from clicks through to the requests the
 * loopback server receives and the nodes, texts and notices that result. SetUp registers both
 * windows; Open then brings the selection window up for a given camp, level, cooldown and guild,
 * and the tests read its widgets by path. What a pick did shows in chosenCamp and in the messages
 * the server received. Waiting for the network holds the game clock still, so time moves where a
 * test steps or runs the frames.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "config/PBCampConfig.h"
#include "core/TimeManager.h"
#include "features/pvp/UIcampSelect_panel.h"
#include "features/pvp/tests/CampTestSupport.h"
#include "platform/engine/Transform.h"
#include "protocol/ids/fight_growth.pb.h"

// The camp selection window against the loopback server: joining and
// changing as one table, cancel then confirm, the live cooldown, the cost
// shown only for a single cost entry, and the joined celebration.
namespace zt {
namespace {

using namespace camptest;
using Select = UIcampSelect_panel;
using Joined = UIcampJoined_panel;

// Path of a widget within side A, which stands for camp 1; B does the same for camp 2.
std::string A(const char* part) { return Under(Select::SideAPath, part); }
std::string B(const char* part) { return Under(Select::SideBPath, part); }

class CampSelectPanelTest : public CampTest {
protected:
    static constexpr float FadeSeconds = 1.0f;

    void SetUp() override {
        StartCamps(testing::CampConfigBuilder::Demo(), [this] {
            select = AddPanel<Select>(Select::PanelName, BuildSelectPanel);
            joined = AddPanel<Joined>(CampMgr::JoinedPanelName, [](engine::GameObject* root) { BuildJoinedPanel(root, FadeSeconds); });
        });
        auto* texts = StaticStringMgr::GetInstance();
        // Installed here so that the expected tips can be written out: {0} takes the required
        // level, as in "from level 40", and the countdown puts its time after "wait ".
        texts->AddStaticString(0, Select::LevelLimitKey, "from level {0}");
        texts->AddStaticString(0, Select::GuildWarningKey, "guild warning");
        texts->AddStaticString(0, Select::CountDownKey, "wait ");
    }
    // The own entity as the case has it, the cooldown as last answered, and
    // the window shown afresh.
    void Open(int camp, int level, int cooldown, int guild = 0) {
        // Hiding comes first, so a window left open by the case before really goes through a new
        // opening with the new camp and cooldown.
        UI()->ShowPanel(Select::PanelName, false);
        // The hero of an earlier call is taken out before another is added. This counts on the
        // hero having entity id 1.
        if (Singleton<EntityManager>::GetInstance()->get_userEntity()) Singleton<EntityManager>::GetInstance()->RemoveEntity(1);
        AddHero(guild, level, camp);
        Camps()->ChangeCD = cooldown;
        UI()->ShowPanel(Select::PanelName, true);
        ASSERT_TRUE(Await([] { return UI()->IsPanelVisible(Select::PanelName); }));
        frames.Step(0.0f);  // the window starts
    }
    Select* Window() const { return select->GetComponent<Select>(); }
    size_t Joins() const { return server.ReceivedWithId(pb::ID_C2S_CAMP_JOIN_REQUEST).size(); }
    size_t Changes() const { return server.ReceivedWithId(pb::ID_C2S_CAMP_CHANGE_REQUEST).size(); }

    engine::GameObject* select = nullptr;
    engine::GameObject* joined = nullptr;
};

TEST_F(CampSelectPanelTest, JoinAndChangeShowTheirButtonsTipsAndCostAndSendThePick) {
    // One row is a whole visit to the window: the state it opens in, what it shows, the clicks,
    // and what goes out on confirm. Camp 0 is a player who has none yet, so both select buttons
    // show and the close button doesn't; with a camp, only the other side can be selected.
    struct Case {
        const char* what;
        int camp, level, cooldown, guild;
        const char* pick;  // the select button clicked, or none
        bool cancelFirst;
        // What the window shows before the pick.
        bool selectA, selectB, ownA, ownB, closeShown;
        const char *tipA, *tipB;
        bool guildTip;
        std::optional<std::string> costA, costB;
        // What the confirm sends: 6913 or 6915 with this camp, or nothing (0).
        int request, sentCamp;
        // Confirming with nothing chosen gives code 51701 on a join; the change rows expect no
        // such code even when nothing is sent.
        bool noPickCode;
    } cases[] = {
        // First: a pick outlives the window, so a later "no pick" would still have one.
        {"join without a pick", 0, 10, 0, 0, nullptr, false, true, true, false, false, false, "", "", false, {}, {}, 0, 0, true},
        {"join side A", 0, 10, 0, 0, "A", false, true, true, false, false, false, "", "", false, {}, {}, 6913, 1, false},
        {"join side B", 0, 10, 0, 0, "B", false, true, true, false, false, false, "", "", false, {}, {}, 6913, 2, false},
        {"join cancelled then confirmed", 0, 10, 0, 0, "B", true, true, true, false, false, false, "", "", false, {}, {}, 0, 0, true},
        {"camp 2 changes to A", 2, 50, 0, 0, "A", false, true, false, false, true, true, "", "", false, "50", {}, 6915, 1, false},
        {"camp 1 in a guild changes to B", 1, 50, 0, 9, "B", false, false, true, true, false, true, "", "", true, {}, "50", 6915, 2, false},
        {"change cancelled then confirmed", 2, 50, 0, 0, "A", true, true, false, false, true, true, "", "", false, "50", {}, 0, 0, false},
        {"below the change level", 2, 39, 0, 0, "A", false, true, false, false, true, true, "from level 40", "", false, {}, {}, 0, 0, false},
        {"cooldown running", 1, 50, 90, 9, "B", false, false, true, true, false, true, "", "wait 00:01:30", false, {}, {}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.camp, c.level, c.cooldown, c.guild);
        const size_t joins = Joins(), changes = Changes();
        notices.clear();
        EXPECT_EQ(Active(select, A(Select::SelectPath)), c.selectA);
        EXPECT_EQ(Active(select, B(Select::SelectPath)), c.selectB);
        EXPECT_EQ(Active(select, A(Select::OwnMarkPath)), c.ownA);
        EXPECT_EQ(Active(select, B(Select::OwnMarkPath)), c.ownB);
        EXPECT_EQ(Active(select, Select::ClosePath), c.closeShown);
        EXPECT_EQ(Active(select, Select::JoinTitlePath), c.camp == 0);
        EXPECT_EQ(Active(select, Select::ChangeTitlePath), c.camp != 0);
        frames.Step(0.0f);  // a running countdown writes its first text
        EXPECT_EQ(TextAt(select, A(Select::TipPath)), c.tipA);
        // The cooldown row is the one with text here: 90 seconds are 1 minute 30, shown as
        // 00:01:30.
        EXPECT_EQ(TextAt(select, B(Select::TipPath)), c.tipB);
        EXPECT_EQ(Active(select, Select::GuildTipPath), c.guildTip);
        if (c.guildTip) {
            EXPECT_EQ(TextAt(select, Select::GuildTipPath), "guild warning");
        }
        EXPECT_EQ(Active(select, A(Select::CostPath)), c.costA.has_value());
        EXPECT_EQ(Active(select, B(Select::CostPath)), c.costB.has_value());
        if (c.costA) {
            EXPECT_EQ(TextAt(select, A(Select::CostPath)), *c.costA);
        }
        if (c.costB) {
            EXPECT_EQ(TextAt(select, B(Select::CostPath)), *c.costB);
        }

        if (c.pick) {
            const bool a = std::string(c.pick) == "A";
            Click(select, a ? A(Select::SelectPath) : B(Select::SelectPath));
            // Repeats the window's conditions: a running cooldown blocks a pick, and the level of
            // 40 counts for a change but not for a join. Level 10 without a camp can pick, level
            // 39 in camp 2 cannot.
            const bool picked = c.cooldown <= 0 && (c.camp == 0 || c.level >= 40);
            EXPECT_EQ(Window()->chosenCamp, picked ? (a ? 1 : 2) : 0);
            EXPECT_EQ(Active(select, a ? A(Select::ChosenPath) : B(Select::ChosenPath)), picked);
            if (c.cancelFirst) {
                Click(select, a ? A(Select::CancelPath) : B(Select::CancelPath));
                EXPECT_EQ(Window()->chosenCamp, 0) << "a cancelled pick is forgotten";
                EXPECT_FALSE(Active(select, a ? A(Select::ChosenPath) : B(Select::ChosenPath)));
                EXPECT_TRUE(Active(select, a ? A(Select::SelectPath) : B(Select::SelectPath)));
            }
        }
        // Side A's confirm is clicked even when B was picked. The request follows chosenCamp and
        // not the button's side, which is why the row "join side B" still expects camp 2.
        Click(select, A(Select::ConfirmPath));
        if (c.request == pb::ID_C2S_CAMP_JOIN_REQUEST) {
            ASSERT_TRUE(Await([&] { return Joins() == joins + 1; }));
            EXPECT_EQ(Sent<pb::PBMsgC2SCampJoinRequest>(pb::ID_C2S_CAMP_JOIN_REQUEST).back().camp_id(), c.sentCamp);
        } else if (c.request == pb::ID_C2S_CAMP_CHANGE_REQUEST) {
            ASSERT_TRUE(Await([&] { return Changes() == changes + 1; }));
            EXPECT_EQ(Sent<pb::PBMsgC2SCampChangeRequest>(pb::ID_C2S_CAMP_CHANGE_REQUEST).back().camp_id(), c.sentCamp);
        } else {
            // There is no message to wait for, so the traffic is given time to settle before the
            // counts are taken as unchanged.
            Settle();
            EXPECT_EQ(Joins(), joins);
            EXPECT_EQ(Changes(), changes);
        }
        EXPECT_EQ(UI()->IsPanelVisible(Select::PanelName), c.request == 0) << "a sent request closes the window";
        EXPECT_EQ(Shown("code 51701"), c.noPickCode);
        if (c.request != 0) {
            // The answer's celebration, put away before the next case opens the window.
            ASSERT_TRUE(Await([] { return UI()->IsPanelVisible(CampMgr::JoinedPanelName); }));
            UI()->ShowPanel(CampMgr::JoinedPanelName, false);
        }
    }
}

// Picking A moves the content to x 300, picking B to -300, and a cancel returns it to 0. B is
// picked after that cancel, so both outward slides begin in the middle.
TEST_F(CampSelectPanelTest, APickSlidesTheContentAsideAndACancelBringsItBack) {
    Open(0, 10, 0);
    engine::Transform* content = Child(select, Select::ContentPath)->transform();
    Click(select, A(Select::SelectPath));
    frames.Run(Select::MoveSeconds + 0.1f);
    EXPECT_FLOAT_EQ(content->localPosition().x, 300.0f);
    Click(select, A(Select::CancelPath));
    frames.Run(Select::MoveSeconds + 0.1f);
    EXPECT_FLOAT_EQ(content->localPosition().x, 0.0f);
    Click(select, B(Select::SelectPath));
    frames.Run(Select::MoveSeconds + 0.1f);
    EXPECT_FLOAT_EQ(content->localPosition().x, -300.0f);
    // Both camps' pictures and names from the first two entries.
    EXPECT_EQ(TextAt(select, A(Select::NamePath)), "Dawn");
    EXPECT_EQ(TextAt(select, B(Select::NamePath)), "Dusk");
    EXPECT_EQ(Child(select, A(Select::TexturePath))->GetComponent<UITextureController>()->textureName, "camp_tex_1");
    EXPECT_EQ(Child(select, B(Select::TexturePath))->GetComponent<UITextureController>()->textureName, "camp_tex_2");
}

// The player is in camp 2, so the countdown stands on side A, the side he could change to. From 3
// it reads 2 after one second and -1 after three more: the count isn't stopped at zero while the
// window is open.
TEST_F(CampSelectPanelTest, TheCooldownCountsEveryFrameBelowZeroUntilTheWindowCloses) {
    Open(2, 50, 3);
    frames.Step(0.0f);
    EXPECT_EQ(TextAt(select, A(Select::TipPath)), "wait " + TimeManager::GetResidueTimeFormat1(3));
    frames.Run(1.0f, 0.25f);
    EXPECT_EQ(TextAt(select, A(Select::TipPath)), "wait " + TimeManager::GetResidueTimeFormat1(2));
    frames.Run(3.0f, 0.25f);
    EXPECT_EQ(TextAt(select, A(Select::TipPath)), "wait " + TimeManager::GetResidueTimeFormat1(-1));
    UI()->ShowPanel(Select::PanelName, false);
    ASSERT_TRUE(Await([] { return !UI()->IsPanelVisible(Select::PanelName); }));
    // A text of the test's own marks the label; had the timer survived the closing, it would write
    // over it during the next two seconds.
    Child(select, A(Select::TipPath))->GetComponent<UILabel>()->set_text("closed");
    frames.Run(2.0f, 0.25f);
    EXPECT_EQ(TextAt(select, A(Select::TipPath)), "closed") << "the timer ended with the window";
}

// One item with its amount is shown; two entries, an empty text and an unreadable one leave the
// cost hidden. With the player in camp 1 the cost belongs to side B, so side A stays without one
// throughout.
TEST_F(CampSelectPanelTest, TheCostShowsOnlyForExactlyOneEntry) {
    const ConfRuntime::PBCampConfig* installed = CampMgr::confCamp();
    ASSERT_NE(installed, nullptr);
    struct Case {
        const char* consume;
        bool shown;
    } cases[] = {{"2001,50", true}, {"2001,50;1,10", false}, {"", false}, {"broken", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.consume);
        ConfRuntime::PBCampConfig conf = *installed;
        conf.mutable_change_camp()->set_change_consume(c.consume);
        // confCamp returns the pointer by reference, so this puts a local copy in its place. The
        // copy dies with this round of the loop, so the installed configuration has to be put back
        // before the round ends, after the window is hidden.
        CampMgr::confCamp() = &conf;
        Open(1, 50, 0);
        EXPECT_EQ(Active(select, B(Select::CostPath)), c.shown);
        EXPECT_FALSE(Active(select, A(Select::CostPath)));
        UI()->ShowPanel(Select::PanelName, false);
        CampMgr::confCamp() = installed;
    }
}

// The window needs two entries to fill its sides. With one, neither side gets a name or picture,
// not even the first, yet the select button is still there.
TEST_F(CampSelectPanelTest, ACampListWithOneEntryLeavesBothSidesBare) {
    ConfRuntime::PBCampConfig conf = *CampMgr::confCamp();
    conf.mutable_camplist()->mutable_campitem()->resize(1);
    CampMgr::confCamp() = &conf;
    Open(0, 10, 0);
    EXPECT_EQ(TextAt(select, A(Select::NamePath)), "");
    EXPECT_EQ(TextAt(select, B(Select::NamePath)), "");
    EXPECT_EQ(Child(select, A(Select::TexturePath))->GetComponent<UITextureController>()->textureName, "");
    EXPECT_TRUE(Active(select, A(Select::SelectPath))) << "the window still opens for a join";
}

// The own side shows no select button, so chosenCamp is set by hand to reach the check behind the
// confirm. The camp equals the player's own, so no change request goes out and the window stays.
TEST_F(CampSelectPanelTest, ConfirmingTheOwnCampWhileChangingSendsNothingAndKeepsTheWindow) {
    Open(2, 50, 0);
    Window()->chosenCamp = 2;
    Click(select, B(Select::ConfirmPath));
    Settle();
    EXPECT_EQ(Changes(), 0u);
    EXPECT_TRUE(UI()->IsPanelVisible(Select::PanelName));
}

// The celebration is reached through the server's answer to a join, not by showing the panel
// directly. The wait holds the clock, so the fade has its full second ahead: at 0.5 s the window
// is still up, and by 1.5 s it has closed itself.
TEST_F(CampSelectPanelTest, TheJoinedPanelFadesInTheNewCampAndClosesAtTheFadesEnd) {
    AddHero(0, 10, 2);
    CampMgr::SendJoinCamp(2);
    ASSERT_TRUE(Await([] { return UI()->IsPanelVisible(CampMgr::JoinedPanelName); }));
    frames.Step(0.0f);  // the window starts
    EXPECT_EQ(Child(joined, Joined::TexturePath)->GetComponent<UITextureController>()->textureName, "camp_tex_2");
    EXPECT_FALSE(Active(joined, Joined::Camp1EffectsPath));
    EXPECT_TRUE(Active(joined, Joined::Camp2EffectsPath));
    frames.Run(FadeSeconds / 2);
    EXPECT_TRUE(UI()->IsPanelVisible(CampMgr::JoinedPanelName));
    frames.Run(FadeSeconds);
    EXPECT_FALSE(UI()->IsPanelVisible(CampMgr::JoinedPanelName));
}

}  // namespace
}  // namespace zt
