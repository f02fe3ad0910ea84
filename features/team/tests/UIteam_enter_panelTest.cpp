/*
 * Drives the entry check from the server's side: a team and the start message are delivered, the
 * panel opens, and the tests then run game time, click buttons or deliver further results. What
 * the panel shows is compared with the replies that reach the loopback server. Time matters
 * throughout, since the panel sets a deadline ten seconds after opening, and a member who has not
 * answered by then refuses automatically, while a captain does not.
 */
#include <gtest/gtest.h>

#include <vector>

#include "features/team/UIteam_enter_panel.h"
#include "features/team/tests/TeamTestSupport.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIEventListener.h"
#include "protocol/messages/team_match.pb.h"
#include "testing/TeamPanelBuilder.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

// The entry check's panel, opened by the server's start of the check: the
// heads with their check marks, the buttons by role, the countdown and the
// automatic refusal at the deadline.
namespace zt {
namespace {

using teamtest::OwnRole;
using Panel = UIteam_enter_panel;

class UIteam_enter_panelTest : public teamtest::TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        testing::TeamPanelBuilder::Install(panels);
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        // The two texts mark the number differently, #time# here and {0} in the next, and the
        // first test expects both to be filled in.
        texts->AddStaticString(11, Panel::RefuseCountdownKey, "refuse (#time#)");
        texts->AddStaticString(11, Panel::WaitingCountdownKey, "waiting {0}");
        MakePlayer(OwnRole, true);
    }
    static ZtUIManager* ui() { return SingleBase<ZtUIManager>::GetInstance(); }
    // Deliver returns once the message has been handled; the two frames after it let the panel
    // come up. The result is null if the panel is missing or of another type, so callers assert it
    // before use.
    Panel* StartCheck() {
        Deliver(pb::ID_S2C_TEAM_AFFIRM_START_NOTIFY, pb::PBMsgS2CTeamAffirmStartNotify());
        frames.Step();
        frames.Step();
        return dynamic_cast<Panel*>(ui()->GetPanel(TeamManager::EnterPanelName));
    }
    // Hidden slots are skipped, so the length of the result is the number of heads shown.
    std::vector<bool> Checks(Panel* panel) const {
        std::vector<bool> checks;
        for (const auto& slot : panel->Slots())
            if (slot->gameObject()->activeSelf()) checks.push_back(slot->checkMark->activeSelf());
        return checks;
    }
    // Counts every reply, agreeing ones included. With 0 as the minimum it does not wait for a
    // reply to appear, but Sent still settles earlier sends, so a result of zero is meaningful.
    std::size_t Refusals() { return Sent<pb::PBMsgC2SReplyStartTeamAimRequest>(pb::ID_C2S_REPLY_START_TEAM_AIM_REQUEST, 0).size(); }
};

TEST_F(UIteam_enter_panelTest, AMemberWhoDoesNothingRefusesOnceAtTheDeadlineAndThePanelCloses) {
    Team(30, {30, OwnRole, 10});
    // The panel opens somewhere within the frames StartCheck runs, so its deadline is bounded from
    // both sides by this time and the current one.
    const float before = engine::Time::time();
    Panel* panel = StartCheck();
    ASSERT_NE(panel, nullptr);
    EXPECT_GE(panel->get_deadline(), before + 10.0f) << "now plus the team's reminder time";
    EXPECT_LE(panel->get_deadline(), engine::Time::time() + 10.0f);
    EXPECT_FALSE(panel->captainGroup->activeSelf());
    EXPECT_TRUE(panel->memberGroup->activeSelf());
    EXPECT_FALSE(panel->waitingGroup->activeSelf());
    // Heads stand in ascending role id, 10, 20, 30, and not in the order the team was sent, which
    // puts the captain last.
    EXPECT_EQ(Checks(panel), (std::vector<bool>{false, false, true})) << "three heads, the captain's checked";
    EXPECT_FALSE(panel->Slots()[3]->gameObject()->activeSelf());

    // Stops one second short of the deadline, where both countdowns read 1. The waiting text is
    // kept up to date even though its group is hidden.
    frames.Run(panel->get_deadline() - engine::Time::time() - 1.0f);
    EXPECT_TRUE(ui()->IsPanelVisible(TeamManager::EnterPanelName));
    EXPECT_EQ(panel->refuseCountdown->text(), "refuse (1)");
    EXPECT_EQ(panel->waitingCountdown->text(), "waiting 1");
    EXPECT_EQ(Refusals(), 0u);
    // Ends half a second past the deadline. The further second below would expose a refusal
    // repeated on later frames.
    frames.Run(1.5f);
    auto sent = Sent<pb::PBMsgC2SReplyStartTeamAimRequest>(pb::ID_C2S_REPLY_START_TEAM_AIM_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].agree());
    EXPECT_FALSE(ui()->IsPanelVisible(TeamManager::EnterPanelName));
    frames.Run(1.0f);
    EXPECT_EQ(Refusals(), 1u) << "once";
}

// The login level loads before the managers' clear: the way back's removal
// of every entity (1403) closes the check without an answer.
TEST_F(UIteam_enter_panelTest, TheWayBackToLoginClosesTheCheckWithoutARefusal) {
    Team(30, {30, OwnRole, 10});
    Panel* panel = StartCheck();
    ASSERT_NE(panel, nullptr);
    // Kept in a local so that the closed panel need not be read again.
    const float deadline = panel->get_deadline();
    ClientEventManager::GetInstance()->PushEvent(EntityManager::EventAllRemoved, true, 0.0f);
    frames.Step();
    EXPECT_FALSE(ui()->IsPanelShown(TeamManager::EnterPanelName));
    frames.Run(deadline - engine::Time::time() + 2.0f);
    // Past the deadline: a refusal of the count-down would have gone by now.
    EXPECT_TRUE(Sent<pb::PBMsgC2SReplyStartTeamAimRequest>(pb::ID_C2S_REPLY_START_TEAM_AIM_REQUEST, 0).empty());
}

TEST_F(UIteam_enter_panelTest, TheServersConfirmationOfOneselfHidesTheButtonsAndStopsTheCountdown) {
    Team(30, {30, OwnRole, 10});
    Panel* panel = StartCheck();
    ASSERT_NE(panel, nullptr);
    pb::PBMsgS2CTeamAffirmResultNotify confirmed;
    confirmed.set_ret_code(10);
    confirmed.set_role_id(10);
    // Only role 10 is confirmed, so the first head gains its mark and the player's own buttons
    // stay.
    Deliver(pb::ID_S2C_TEAM_AFFIRM_RESULT_NOTIFY, confirmed);
    EXPECT_EQ(Checks(panel), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(panel->acceptBtn->activeSelf()) << "another member confirmed";

    UIEventListener::Get(panel->acceptBtn.get())->onClick(panel->acceptBtn.get());
    auto yes = Sent<pb::PBMsgC2SReplyStartTeamAimRequest>(pb::ID_C2S_REPLY_START_TEAM_AIM_REQUEST, 1);
    ASSERT_EQ(yes.size(), 1u);
    EXPECT_TRUE(yes[0].agree());
    // The same message is reused with the player's own id. It is this result from the server that
    // is checked to hide the buttons and end the countdown.
    confirmed.set_role_id(OwnRole);
    Deliver(pb::ID_S2C_TEAM_AFFIRM_RESULT_NOTIFY, confirmed);
    EXPECT_EQ(Checks(panel), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(panel->acceptBtn->activeSelf());
    EXPECT_FALSE(panel->refuseBtn->activeSelf());
    EXPECT_FALSE(panel->get_open());
    // Longer than the ten seconds of the check, so the deadline has certainly passed.
    frames.Run(12.0f);
    EXPECT_FALSE(ui()->IsPanelVisible(TeamManager::EnterPanelName)) << "closed at the deadline";
    // The one reply counted is the acceptance sent above; an automatic refusal would make it 2.
    EXPECT_EQ(Refusals(), 1u) << "no refusal after answering";
}

TEST_F(UIteam_enter_panelTest, TheTargetIsTheTeamsOwnWhicheverDungeonIsSelected) {
    Singleton<StaticStringMgr>::GetInstance()->AddStaticString(
        11, ETeamStaticStringTypeName(ETeamStaticStringType::TeamTargetWithDungeon), "{0}: {1}");
    Team(30, {30, OwnRole}, 102, 9101, 2);
    team()->OnClickDungeon(102, 9102, 2);
    // Makes sure the selection really differs from the team's dungeon 9101; otherwise the label
    // below would prove nothing.
    ASSERT_EQ(team()->get_SelectDungeonId(), 9102);
    Panel* panel = StartCheck();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->targetLabel->text(), "Towers: Lower");
}

TEST_F(UIteam_enter_panelTest, TheCaptainCancelsForEverybodyAndNeverRefusesByHimself) {
    Team(OwnRole, {OwnRole, 10});
    Panel* panel = StartCheck();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->captainGroup->activeSelf());
    EXPECT_FALSE(panel->memberGroup->activeSelf());
    EXPECT_EQ(Checks(panel), (std::vector<bool>{false, true}));
    // One second past the deadline: the captain's panel closes as a member's does, but no reply of
    // either kind is sent.
    frames.Run(11.0f);
    EXPECT_FALSE(ui()->IsPanelVisible(TeamManager::EnterPanelName));
    EXPECT_EQ(Refusals(), 0u);

    // A new check must open the panel again after it closed by itself, and the pointer is fetched
    // anew rather than reused.
    panel = StartCheck();
    ASSERT_NE(panel, nullptr);
    engine::GameObject* cancel = ObjectCommon::GetChild(panel->gameObject(), Panel::CancelBtnPath);
    UIEventListener::Get(cancel)->onClick(cancel);
    EXPECT_EQ(Sent<pb::PBMsgC2SCaptainCancelTeamAffirmRequest>(pb::ID_C2S_CAPTAIN_CANCEL_TEAMAFFIRM_REQUEST, 1).size(),
              1u);
}

}  // namespace
}  // namespace zt
