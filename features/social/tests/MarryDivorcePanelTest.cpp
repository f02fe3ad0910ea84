/*
 * Opens each divorce panel from the client side and checks what it shows, what agreeing or closing
 * sends, and when it disappears. The fixture adds both panel prefabs and their tip texts to the
 * shared marriage setup, so a test starts with a marriage record. It then asks the server for an
 * agreed divorce or raises the local event for a forced one. Opening and closing are awaited by
 * pumping frames, and messages are checked by reading back what the server received.
 */
#include "features/social/CMarryHeadInfo.h"
#include "net/tests/SettleSends.h"
#include "features/social/UIbreak_marry_panel.h"
#include "features/social/UIforce_break_panel.h"
#include "features/social/tests/MarryTestSupport.h"
#include "features/team/TeamManager.h"
#include "platform/widgets/TweenScale.h"
#include "richtext/label/NewUIRichLabel.h"
#include "testing/MarryPanelBuilder.h"
#include "testing/TeamFixture.h"
#include "ui/widgets/UILabel.h"

// The two divorce panels: by agreement on both clients, and forced by one
// partner alone.
namespace zt {
namespace {

using namespace marrytest;
using B = UIbreak_marry_panel;
using F = UIforce_break_panel;

class MarryDivorcePanelTest : public MarryPanelTest {
protected:
    void SetUp() override {
        MarryPanelTest::SetUp();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        // The templates are kept short so that the filled-in number can be compared exactly: a
        // friend_point of 0.25 must come out as 25 in the first one.
        texts->AddStaticString(MarryManager::TextGroup, B::TipKey, "lose {0}%");
        texts->AddStaticString(MarryManager::TextGroup, F::TipKey, "lose {0} points");
        panels.Panel(B::PanelName, 2);
        panels.Prefab(B::PanelName, *testing::BreakMarryPanelPrefab());
        panels.Panel(F::PanelName, 2);
        panels.Prefab(F::PanelName, *testing::ForceBreakPanelPrefab());
        // The texts, panels and prefabs are registered before the manager is initialised, so the
        // tests themselves can open a panel by name at once.
        panels.InitManager();
    }
    // Both cases list the same two members and differ in the captain's id alone, so a difference
    // in the panel can come from nothing else.
    static void TeamWithBride(bool ownCaptain) {
        auto init = std::make_shared<pb::PBMsgS2CTeamInit>(testing::TeamInit(
            31, ownCaptain ? Groom : Bride, {{.roleId = Groom, .name = "groom"}, {.roleId = Bride, .name = "bride"}}));
        Singleton<TeamManager>::GetInstance()->InitTeam(init);
    }
    // Sends the request and waits until the panel that the server's answer opens has finished its
    // own setup. Gives null when that does not happen in time, so callers assert on the result
    // before they use it.
    B* AskForDivorce() {
        MarryMsgHandler::SendBreakMarryRequest();
        if (!PumpHeld([&] { return Visible<B>(B::PanelName) && Visible<B>(B::PanelName)->IsInit(); })) return nullptr;
        return Visible<B>(B::PanelName);
    }
    std::vector<pb::PBMsgC2SBreakMarryAffirmRequest> Answers(std::size_t atLeast) {
        return Sent<pb::PBMsgC2SBreakMarryAffirmRequest>(pb::ID_C2S_BREAK_MARRY_AFFIRM_REQUEST, atLeast);
    }
};

TEST_F(MarryDivorcePanelTest, TheCostShowsOnlyToTheCaptain) {
    Record(pb::E_MARRY_HUSBAND, 0);
    // Both rounds share one fixture, so each round has to undo its state before the next one
    // starts.
    for (bool captain : {false, true}) {
        SCOPED_TRACE(captain ? "captain" : "member");
        TeamWithBride(captain);
        B* panel = AskForDivorce();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->costGroup()->activeSelf(), captain);
        if (captain) {
            EXPECT_FALSE(panel->costText()->text().empty());
        }
        EXPECT_EQ(panel->tipLabel()->text(), "lose 25%") << "friend_point 0.25";
        EXPECT_EQ(panel->head(1)->nameLabel()->text(), "bride") << "the team member's data";
        // Clear drops the status, which takes the panel down, but it drops the marriage record as
        // well. The record is therefore set again at the end of the round.
        Marry()->Clear();
        ASSERT_TRUE(Pump([&] { return !Visible<B>(B::PanelName); })) << "the confirmation is gone";
        EXPECT_TRUE(Answers(0).empty()) << "nothing to refuse once the status has gone";
        Record(pb::E_MARRY_HUSBAND, 0);
    }
}

TEST_F(MarryDivorcePanelTest, BothPartnersAgreeOnTwoClients) {
    // The bride has to be connected before the request goes out, because the test later waits for
    // the server's notice to her.
    ConnectBride();
    Record(pb::E_MARRY_HUSBAND, 0);
    B* panel = AskForDivorce();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(bride.WaitFor(pb::ID_S2C_BREAK_MARRY_NOTIFY));
    EXPECT_EQ(panel->buttonLabel()->text(), "agree (20)");
    Click(panel->gameObject(), B::AgreeButtonPath);
    ASSERT_TRUE(Pump([&] { return panel->buttonLabel()->text() == "waiting"; }));
    // The player is the husband here, so his own mark is the one on head 0.
    EXPECT_TRUE(panel->head(0)->agreedMark()->activeSelf());
    pb::PBMsgC2SBreakMarryAffirmRequest agree;
    agree.set_affirm(pb::Marry_Agree);
    ASSERT_TRUE(bride.Send(pb::ID_C2S_BREAK_MARRY_AFFIRM_REQUEST, agree.SerializeAsString()));
    ASSERT_TRUE(Pump([&] { return Marry()->IsAllReady(); }));
    ASSERT_TRUE(Pump([&] { return !Visible<B>(B::PanelName); })) << "the closing tween ends it";
    const auto answers = Answers(1);
    ASSERT_EQ(answers.size(), 1u) << "an agreed partner's panel closes without a message";
    EXPECT_EQ(answers[0].affirm(), pb::Marry_Agree);
}

TEST_F(MarryDivorcePanelTest, ClosingBeforeAgreeingRefuses) {
    Record(pb::E_MARRY_HUSBAND, 0);
    B* panel = AskForDivorce();
    ASSERT_NE(panel, nullptr);
    Click(panel->gameObject(), B::ClosePath);
    const auto answers = Answers(1);
    // Closing an unanswered panel counts as an answer: exactly one message goes out and it carries
    // the refusal.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].affirm(), pb::Marry_Refuse);
}

TEST_F(MarryDivorcePanelTest, TheForcedDivorceShowsTheHusbandFirstAndSendsOnConfirm) {
    struct Case {
        pb::PBMarryType own;
        const char* head0;
        const char* head1;
    };
    // The player is called groom in both cases. As a wife the player moves to head 1 and the
    // partner, bride, takes head 0, so the swapped names are intended.
    for (const Case& c : {Case{pb::E_MARRY_HUSBAND, "groom", "bride"}, Case{pb::E_MARRY_WIFE, "bride", "groom"}}) {
        SCOPED_TRACE(c.head1);
        Record(c.own, 0);
        Raise(MarryManager::ForceBreakEvent);
        ASSERT_TRUE(Pump([&] { return Visible<F>(F::PanelName) && Visible<F>(F::PanelName)->IsInit(); }));
        F* panel = Visible<F>(F::PanelName);
        EXPECT_EQ(panel->head(0)->nameLabel()->text(), c.head0);
        EXPECT_EQ(panel->head(1)->nameLabel()->text(), c.head1);
        EXPECT_EQ(panel->tipLabel()->text(), "lose 500 points");
        EXPECT_EQ(panel->buttonLabel()->text(), "agree (20)");
        Click(panel->gameObject(), F::ClosePath);
        ASSERT_TRUE(Pump([&] { return !Visible<F>(F::PanelName); }));
        EXPECT_EQ(Marry()->get_MarryStatus(), MarryManager::StatusForceBreak) << "closing leaves the status";
        // Closing left StatusForceBreak in place, so the state is cleared before the second case
        // raises the event again.
        Marry()->Clear();
    }
    // Messages still on their way must reach the server first, otherwise an empty list would prove
    // nothing.
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_C2S_FORCE_BREAK_MARRY_REQUEST).empty()) << "closing sends nothing";

    Record(pb::E_MARRY_HUSBAND, 0);
    Raise(MarryManager::ForceBreakEvent);
    ASSERT_TRUE(Pump([&] { return Visible<F>(F::PanelName) && Visible<F>(F::PanelName)->IsInit(); }));
    // Confirming differs from closing in one point: a single request goes out before the panel
    // disappears.
    Click(Visible<F>(F::PanelName)->gameObject(), F::AgreeButtonPath);
    EXPECT_EQ(Sent<pb::PBMsgC2SForceBreakMarryRequest>(pb::ID_C2S_FORCE_BREAK_MARRY_REQUEST, 1).size(), 1u);
    ASSERT_TRUE(Pump([&] { return !Visible<F>(F::PanelName); }));
}

TEST_F(MarryDivorcePanelTest, TheForcedDivorceClosesWhenItsTimeRunsOut) {
    Record(pb::E_MARRY_HUSBAND, 0);
    // Brings the client's clock up to date first, so that the 20 seconds are counted from the
    // opening of the panel.
    Singleton<ClientTime>::GetInstance()->OnUpdateTime();
    Raise(MarryManager::ForceBreakEvent);
    ASSERT_TRUE(PumpHeld([&] { return Visible<F>(F::PanelName) && Visible<F>(F::PanelName)->IsInit(); }));
    // After 18 of the 20 seconds the panel must still stand. Another 4 make 22, which is past the
    // end, and the panel closes without having sent the request.
    Run(18.0f);
    EXPECT_NE(Visible<F>(F::PanelName), nullptr);
    Run(4.0f);
    EXPECT_EQ(Visible<F>(F::PanelName), nullptr);
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_C2S_FORCE_BREAK_MARRY_REQUEST).empty());
}

}  // namespace
}  // namespace zt
