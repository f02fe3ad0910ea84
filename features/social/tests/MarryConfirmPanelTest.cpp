/*
 * Runs the confirmation with two connected clients: the groom, whose panel is examined, and the
 * bride, who answers over her own connection. Propose starts every case, and the answers the groom
 * sent are counted at the end. Agreeing sends one answer and leaves the panel waiting for the
 * partner, while closing it earlier or letting the countdown end sends a refusal. When the
 * confirmation ends from elsewhere, the panel must close without sending anything.
 */
#include "features/social/CMarryHeadInfo.h"
#include "features/social/UImarry_affirm_panel.h"
#include "features/social/tests/MarryTestSupport.h"
#include "platform/widgets/TweenScale.h"
#include "testing/MarryPanelBuilder.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"

// The marriage confirmation panel on both partners' clients: the heads, the
// countdown, agreeing, refusing by closing and running out of time.
namespace zt {
namespace {

using namespace marrytest;
using P = UImarry_affirm_panel;

class MarryConfirmPanelTest : public MarryPanelTest {
protected:
    // The bride connects here because each test proposes right away and the proposal needs both
    // partners.
    void SetUp() override {
        MarryPanelTest::SetUp();
        panels.Panel(P::PanelName, 2);
        panels.Prefab(P::PanelName, *testing::MarryAffirmPanelPrefab());
        panels.InitManager();
        ConnectBride();
    }
    P* Panel() { return Visible<P>(P::PanelName); }
    // The server proposes and the panel opens with its first countdown text.
    P* Propose() {
        MarryMsgHandler::SendMarryRequest();
        if (!PumpHeld([&] { return Panel() && Panel()->IsInit(); })) return nullptr;
        return Panel();
    }
    // Passing 0 lets a test look for answers without requiring one, which the checks for silence
    // need.
    std::vector<pb::PBMsgC2SMarryAffirmRequest> Answers(std::size_t atLeast) {
        return Sent<pb::PBMsgC2SMarryAffirmRequest>(pb::ID_C2S_MARRY_AFFIRM_REQUEST, atLeast);
    }
};

TEST_F(MarryConfirmPanelTest, BothAgreeThenTheTweenClosesItAndTheMainPanelOpens) {
    P* panel = Propose();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->head(0)->nameLabel()->text(), "groom") << "the husband's block, from the own entity";
    EXPECT_EQ(panel->head(1)->nameLabel()->text(), "") << "the bride is neither in the team nor in view";
    EXPECT_FALSE(panel->head(0)->agreedMark()->activeSelf());
    EXPECT_FALSE(panel->costGroup()->activeSelf()) << "not the team's captain";
    EXPECT_EQ(panel->agreeLabel()->text(), "agree (20)");
    // Three seconds are well over one step of the countdown, so the label must have changed
    // whatever the moment the panel opened.
    Run(3.0f);
    EXPECT_NE(panel->agreeLabel()->text(), "agree (20)") << "the countdown steps once a second";

    Click(panel->gameObject(), P::AgreeButtonPath);
    // The countdown text gives way to "waiting" once the own answer is given, and the panel stays
    // open for the bride's.
    ASSERT_TRUE(PumpHeld([&] { return panel->agreeLabel()->text() == "waiting"; }));
    EXPECT_TRUE(panel->head(0)->agreedMark()->activeSelf());
    Click(panel->gameObject(), P::AgreeButtonPath);
    EXPECT_EQ(Answers(1).size(), 1u) << "a second tap sends nothing";

    // The bride's answer is sent as a plain message, so the groom's client learns of it only
    // through the server.
    pb::PBMsgC2SMarryAffirmRequest agree;
    agree.set_affirm(pb::Marry_Agree);
    ASSERT_TRUE(bride.Send(pb::ID_C2S_MARRY_AFFIRM_REQUEST, agree.SerializeAsString()));
    ASSERT_TRUE(PumpHeld([&] { return Marry()->IsAllReady(); }));
    EXPECT_TRUE(panel->head(1)->agreedMark()->activeSelf());
    EXPECT_TRUE(panel->closingTween()->enabled()) << "the closing tween plays";
    // The record comes in a message of its own: the tween, on game time, must
    // not end before it has arrived.
    ASSERT_TRUE(PumpHeld([&] { return Marry()->IsMarried(); }));
    // From here the closing tween has to play to its end, so the wait is no longer a held one.
    ASSERT_TRUE(Pump([&] { return !Panel(); }));
    EXPECT_TRUE(Shown(MarryManager::MainPanelName));
    const auto answers = Answers(1);
    ASSERT_EQ(answers.size(), 1u) << "an agreed player's panel closes without a message";
    EXPECT_EQ(answers[0].affirm(), pb::Marry_Agree);
}

TEST_F(MarryConfirmPanelTest, ClosingWithoutAgreeingRefuses) {
    P* panel = Propose();
    ASSERT_NE(panel, nullptr);
    // Listening starts only after the proposal, so the list holds nothing but notices caused by
    // the closing.
    Events events({MsgCodeManager::NoticeEvent});
    Click(panel->gameObject(), P::ClosePath);
    const auto answers = Answers(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].affirm(), pb::Marry_Refuse);
    // Waits until the refusal has taken effect, so that a notice coming along with it would
    // already be in the list.
    ASSERT_TRUE(Pump([&] { return Marry()->get_MarryStatus() == MarryManager::StatusNone; }));
    EXPECT_TRUE(events.notices.empty()) << "no time-out notice";
}

TEST_F(MarryConfirmPanelTest, RunningOutOfTimeRefusesAndSaysSo) {
    P* panel = Propose();
    ASSERT_NE(panel, nullptr);
    Events events({MsgCodeManager::NoticeEvent});
    // One second before the countdown of 20 ends, the panel is still open and nothing has been
    // sent. The next three seconds bring it to 22, past the end.
    Run(19.0f);
    EXPECT_NE(Panel(), nullptr);
    EXPECT_TRUE(Answers(0).empty());
    Run(3.0f);
    EXPECT_EQ(Panel(), nullptr);
    const auto answers = Answers(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].affirm(), pb::Marry_Refuse);
    // The notice is what sets running out of time apart from closing by hand; the answer sent is
    // the same refusal.
    EXPECT_EQ(events.notices, std::vector<std::string>{"code 52420"});
}

// The login level loads before the manager's clear: the way back's removal
// of every entity (1403) closes the confirmation without an answer, so its
// countdown refuses nothing meanwhile.
TEST_F(MarryConfirmPanelTest, TheWayBackToLoginClosesItWithoutAnAnswer) {
    ASSERT_NE(Propose(), nullptr);
    // Lets the countdown get under way first. With the 20 seconds after the event that makes 23,
    // beyond the point where a countdown still running would have refused.
    Run(3.0f);
    ClientEventManager::GetInstance()->PushEvent(EntityManager::EventAllRemoved, true, 0.0f);
    EXPECT_TRUE(Pump([&] { return !Panel(); }));
    Run(20.0f);
    EXPECT_TRUE(Answers(0).empty()) << "past the count-down: an answer of it would have gone by now";
}

TEST_F(MarryConfirmPanelTest, TheOtherPartnersRefusalClosesIt) {
    ASSERT_NE(Propose(), nullptr);
    pb::PBMsgC2SMarryAffirmRequest refuse;
    refuse.set_affirm(pb::Marry_Refuse);
    ASSERT_TRUE(bride.Send(pb::ID_C2S_MARRY_AFFIRM_REQUEST, refuse.SerializeAsString()));
    // Only the bride answered. The groom's panel closes while he hasn't agreed, which would
    // otherwise count as a refusal, so the ended confirmation has to be recognised on closing.
    ASSERT_TRUE(PumpHeld([&] { return !Panel(); }));
    EXPECT_TRUE(Answers(0).empty()) << "the confirmation had already ended";
}

}  // namespace
}  // namespace zt
