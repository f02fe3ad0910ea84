/*
 * Drives one bottom bar, built from a test prefab, and reads back what it shows and which requests
 * it sends. A test first brings the shared team manager into a state with the Team helper, a
 * delivered server message or a direct manager call. Where the drawing matters it then calls
 * OnShow on the bar and compares labels, active flags and button order with the expected ones.
 * Requests read through Sent accumulate within a test, so the second one of a kind is found at
 * index 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/team/CTeamBottomPanel.h"
#include "features/team/tests/TeamTestSupport.h"
#include "platform/engine/Collider.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIToggle.h"
#include "testing/TeamPanelBuilder.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/hud/HudButton.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

// The team window's bottom bar on its own prefab: the configured buttons,
// the layout and hint by situation, the right and automatic-matching
// buttons and the two toggles.
namespace zt {
namespace {

using teamtest::OwnRole;
using Bar = CTeamBottomPanel;

class CTeamBottomPanelTest : public teamtest::TeamTest {
protected:
    // A row gives the label, the check name, the click name and optionally the red-point name. Row
    // order matters, because the tests address buttons by position: a matching captain gets Apply,
    // Exit, Cancel at 0, 1, 2. Match and Cancel share one click name and differ in their check, so
    // the expected cases show at most one of them. The rows using CheckRefresh appear in no
    // expected list.
    testing::ConfigObject HudList() const override {
        // No HUD entries: the start-up check counts the bar's rows alone.
        return testing::WithTeamPanelButtons(testing::TeamHudFuncListObject(teamtest::HudListName, {}),
                                             {
                                                 {"Invite", "CheckInviteTeam", "ClickInviteTeam"},
                                                 {"Apply", "CheckTeamApply", "ClickTeamApply", "ShowTeamApplyRedPoint"},
                                                 {"Exit", "CheckExitTarget", "ClickExitTarget"},
                                                 {"Match", "CheckStartMatchInfo", "ClickStartMatch"},
                                                 {"Cancel", "CheckCancelMatchInfo", "ClickStartMatch"},
                                                 {"Never", "CheckRefresh", "ClickRefresh"},
                                                 {"Unknown check", "NoSuchCheck", "ClickRefresh"},
                                                 {"Empty check", "", "ClickRefresh"},
                                                 {"Dead", "CheckInviteTeam", "NoSuchClick"},
                                                 {"Bad red point", "CheckRefresh", "ClickRefresh", "NoSuchRed"},
                                             });
    }
    void SetUp() override {
        TeamTest::SetUp();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        // Each key is stored as its own text, so an expectation can compare a label directly with
        // the key constant.
        for (const char* key : {Bar::CreateKey, Bar::EnterKey, Bar::SetTargetKey, Bar::MatchingKey,
                                Bar::NotMatchingKey, Bar::NoTargetKey})
            texts->AddStaticString(11, key, key);
        // Stored as "text 18" and "text 22", which the matching label shows when idle and when
        // matching.
        for (int n : {18, 22})
            texts->AddStaticString(11, ETeamStaticStringTypeName(static_cast<ETeamStaticStringType>(n)),
                                   "text " + std::to_string(n));
        MakePlayer(OwnRole, true);
        // The texts and the own player must exist before the bar is made. The frame step lets its
        // Start run, which the toggle test relies on when it finds auto-follow already on.
        bar = engine::Instantiate(testing::TeamPanelBuilder::BottomBarPrefab()->Make())->GetComponent<Bar>();
        frames.Step();
    }
    // Matching has two sources: a team's setting and the lone player's own search, each with its
    // own server message. The flag has to agree with the current team state, so callers build the
    // team first.
    void Matching(bool inTeam) {
        if (inTeam) {
            pb::PBMsgS2CTeamSetMatchResponse on;
            on.set_auto_match(true);
            Deliver(pb::ID_S2C_TEAM_SET_MATCH_RESPONSE, on);
        } else {
            pb::PBMsgS2CAutoMatchTeamResponse on;
            on.set_auto_match(true);
            Deliver(pb::ID_S2C_TEAM_AUTO_MATCH_RESPONSE, on);
        }
    }
    // Skips empty and inactive entries and keeps the bar's order, so the result can be compared
    // with the configured row order.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& button : bar->Buttons())
            if (button && button->gameObject()->activeSelf()) labels.push_back(button->nameLabel->text());
        return labels;
    }
    // Gives the index of the first active hint among the four, or -1 when none is active.
    int ShownHint() const {
        for (int i = 0; i < 4; ++i)
            if (bar->hints[i]->activeSelf()) return i;
        return -1;
    }

    Bar* bar = nullptr;
};

// One bar passes through all seven cases in a row, so a case also proves that the previous drawing
// was undone. From "captain matching" to "captain on another target", for example, the buttons
// must shrink from three to one.
TEST_F(CTeamBottomPanelTest, TheSituationChoosesLayoutHintTextsTogglesAndConfiguredButtons) {
    enum Situation { NoTeam, Captain, CaptainOtherTarget, Member };
    struct Case {
        const char* what;
        Situation situation;
        bool matching;
        bool leader;
        // The x shared by the four hints: 342 where the leader group is shown, 510 for a member,
        // who does not see that group.
        float hintX;
        int hint;
        std::string right;
        bool autoAccept, autoFollow;
        std::vector<std::string> buttons;
    };
    const std::vector<Case> cases = {
        {"no team", NoTeam, false, true, 342.0f, 0, Bar::CreateKey, false, false, {"Invite", "Dead"}},
        {"no team, matching", NoTeam, true, true, 342.0f, 0, Bar::CreateKey, false, false, {"Invite", "Dead"}},
        {"captain on the team's target", Captain, false, true, 342.0f, 1, Bar::EnterKey, true, false,
         {"Apply", "Exit", "Match"}},
        {"captain matching", Captain, true, true, 342.0f, 1, Bar::EnterKey, true, false, {"Apply", "Exit", "Cancel"}},
        {"captain on another target", CaptainOtherTarget, false, true, 342.0f, 3, Bar::SetTargetKey, false, false,
         {"Apply"}},
        {"member on the team's target", Member, false, false, 510.0f, 2, Bar::EnterKey, false, true, {}},
        {"member matching", Member, true, false, 510.0f, 2, Bar::EnterKey, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts the case from no team, since a matching case can be followed by one that expects
        // no matching.
        team()->Clear();
        // The first argument is the captain, so role 30 leads in the member cases. The last three
        // are the team's target, in the form OnClickDungeon takes.
        if (c.situation != NoTeam) Team(c.situation == Member ? 30 : OwnRole, {30, OwnRole}, 102, 0, 1);
        // Has to follow Team: the selection 101, 9001, 2 now differs from the team's target 102,
        // 0, 1, which gives hint 3 and the set-target text.
        if (c.situation == CaptainOtherTarget) team()->OnClickDungeon(101, 9001, 2);
        if (c.matching) Matching(c.situation != NoTeam);
        bar->OnShow();
        EXPECT_EQ(bar->leaderGroup->activeSelf(), c.leader);
        // Hidden hints are checked too, so the layout has to move the four together and not just
        // the visible one.
        for (const auto& hint : bar->hints) {
            EXPECT_EQ(hint->transform()->localPosition().x, c.hintX);
            EXPECT_EQ(hint->transform()->localPosition().y, 20.0f) << "only x moves";
        }
        EXPECT_EQ(ShownHint(), c.hint);
        EXPECT_EQ(bar->rightLabel->text(), c.right);
        EXPECT_EQ(bar->autoAcceptToggle->gameObject()->activeSelf(), c.autoAccept);
        EXPECT_EQ(bar->autoFollowToggle->gameObject()->activeSelf(), c.autoFollow);
        EXPECT_EQ(bar->matchingLabel->text(), c.matching ? "text 22" : "text 18");
        for (const auto& label : bar->matchingTexts)
            EXPECT_EQ(label->text(), c.matching ? Bar::MatchingKey : Bar::NotMatchingKey);
        EXPECT_EQ(Labels(), c.buttons);
        // Labels leaves out hidden buttons, so the raw count is compared as well; a surplus button
        // that was merely hidden would fail here.
        EXPECT_EQ(bar->Buttons().size(), c.buttons.size()) << "surplus buttons are destroyed from the end";
    }
}

TEST_F(CTeamBottomPanelTest, ConfiguredButtonsRunTheirNamedActionAndShowTheApplicationRedPoint) {
    Team(OwnRole, {30, OwnRole}, 102, 0, 1);
    Matching(true);
    pb::PBMsgS2CTeamApplyNotify apply;
    *apply.add_team_apply() = testing::TeamMember({40, "p40", 30});
    Deliver(pb::ID_S2C_TEAM_APPLY_NOTIFY, apply);
    bar->OnShow();
    ASSERT_EQ(Labels(), (std::vector<std::string>{"Apply", "Exit", "Cancel"}));
    EXPECT_TRUE(bar->Buttons()[0]->redPoint->activeSelf()) << "an application arrived";
    EXPECT_FALSE(bar->Buttons()[1]->redPoint->activeSelf()) << "no red-point check";

    // Index 2 is Cancel. It runs the same action as Match, and the action picks the direction from
    // the current state: matching is on, so the request carries false.
    bar->Buttons()[2]->button->OnClick();
    auto match = Sent<pb::PBMsgC2STeamSetMatchRequest>(pb::ID_C2S_TEAM_SET_MATCH_REQUEST, 1);
    ASSERT_EQ(match.size(), 1u);
    EXPECT_FALSE(match[0].auto_match()) << "the start-match action cancels while matching";

    team()->Clear();
    bar->OnShow();
    ASSERT_EQ(Labels(), (std::vector<std::string>{"Invite", "Dead"}));
    // Clicks Dead, whose click name resolves to nothing, before Invite, so the tips state read
    // afterwards has to come from the working button.
    bar->Buttons()[1]->button->OnClick();
    bar->Buttons()[0]->button->OnClick();
    EXPECT_EQ(team()->get_TeamTipsShowType(), 1) << "the invitation opens the tips on friends";
}

// OnShow is not called between the steps, so the handlers have to go by the manager's state at the
// time of the click.
TEST_F(CTeamBottomPanelTest, TheRightAndMatchingButtonsFollowTheSituation) {
    // Calls the registered handler directly with the object itself as argument; no input or
    // raycast is involved.
    auto click = [](engine::GameObject* go) { UIEventListener::Get(go)->onClick(go); };
    engine::GameObject* right = ObjectCommon::GetChild(bar->gameObject(), Bar::RightBtnPath);
    engine::GameObject* autoMatch = ObjectCommon::GetChild(bar->gameObject(), Bar::AutoMatchBtnPath);
    teamtest::EventLog events;
    click(autoMatch);
    ASSERT_EQ(events.log.size(), 1u) << "no team and no target: a notice instead of matching";
    EXPECT_EQ(events.log[0].first, Bar::EventNotice);
    EXPECT_TRUE(Sent<pb::PBMsgC2SAutoMatchTeamRequest>(pb::ID_C2S_TEAM_AUTO_MATCH_REQUEST, 0).empty());
    // Turns on the player's own search, as there is no team yet. The next click therefore sends
    // one auto-match request where the earlier one sent none.
    Matching(false);
    click(autoMatch);
    auto stop = Sent<pb::PBMsgC2SAutoMatchTeamRequest>(pb::ID_C2S_TEAM_AUTO_MATCH_REQUEST, 1);
    ASSERT_EQ(stop.size(), 1u) << "matching without a team stops";
    click(right);
    EXPECT_EQ(Sent<pb::PBMsgC2SCreateTeamRequest>(pb::ID_C2S_TEAM_CREATE_REQUEST, 1).size(), 1u);

    // The own player is now an ordinary member under captain 30, and the same button switches from
    // the auto-match request to the team's set-match request.
    Team(30, {30, OwnRole}, 102, 0, 1);
    click(autoMatch);
    auto cancel = Sent<pb::PBMsgC2STeamSetMatchRequest>(pb::ID_C2S_TEAM_SET_MATCH_REQUEST, 1);
    ASSERT_EQ(cancel.size(), 1u) << "in a team the button cancels the team's matching";
    EXPECT_FALSE(cancel[0].auto_match());
}

TEST_F(CTeamBottomPanelTest, TheStartUpCheckCountsTheBarsNamesThatResolveToNothing) {
    // The three are NoSuchCheck, NoSuchClick and NoSuchRed. The row with an empty check name never
    // shows, but it is not counted as unresolved.
    EXPECT_EQ(LogUnresolvedTeamOperationNames(), 3) << "an unknown check, click and red-point name";
}

TEST_F(CTeamBottomPanelTest, TogglesAreNotSetFromTheManagerOnRedrawAndAutoFollowChangesOnlyForAMember) {
    EXPECT_TRUE(bar->autoFollowToggle->value()) << "Start turns auto-follow on";
    Team(30, {30, OwnRole}, 102, 0, 1);
    // Needs the team from the line above, because auto-follow changes only for a member. It sends
    // request number one and leaves the toggle on while the manager's flag is off, the
    // disagreement the redraw must not repair.
    team()->OnAutoFollowChange(false);
    team()->OnToggleChange(false);
    ASSERT_EQ(Sent<pb::PBMsgC2SAutoFollowTeamRequest>(pb::ID_C2S_TEAM_AUTO_FOLLOW_REQUEST, 1).size(), 1u);
    bar->autoAcceptToggle->set_value(true);
    bar->OnShow();
    EXPECT_TRUE(bar->autoFollowToggle->value()) << "kept as it was, though the manager's flag is off";
    EXPECT_TRUE(bar->autoAcceptToggle->value());

    bar->autoFollowToggle->set_value(false);
    EXPECT_TRUE(Sent<pb::PBMsgC2SAutoFollowTeamRequest>(pb::ID_C2S_TEAM_AUTO_FOLLOW_REQUEST, 1).size() == 1u)
        << "the toggle now agrees with the manager: nothing to send";
    // The toggle now differs from the manager's false, so a second request goes out and is read at
    // index 1.
    bar->autoFollowToggle->set_value(true);
    auto follow = Sent<pb::PBMsgC2SAutoFollowTeamRequest>(pb::ID_C2S_TEAM_AUTO_FOLLOW_REQUEST, 2);
    ASSERT_EQ(follow.size(), 2u);
    EXPECT_TRUE(follow[1].auto_follow());
    EXPECT_TRUE(team()->get_AutoFollow());

    // The collider acts as the toggle's gate: the widget still goes to false, but the manager
    // keeps true.
    bar->autoFollowToggle->gameObject()->GetComponent<engine::Collider>()->SetEnabled(false);
    bar->autoFollowToggle->set_value(false);
    EXPECT_TRUE(team()->get_AutoFollow()) << "a disabled collider ignores the change";
}

TEST_F(CTeamBottomPanelTest, TheCaptainsAutoAcceptToggleSendsTheTeamSettingsOnlyWhileShown) {
    Team(OwnRole, {30, OwnRole}, 102, 0, 1);
    bar->OnShow();
    ASSERT_TRUE(bar->autoAcceptToggle->gameObject()->activeSelf());
    // Two changes give two requests in the same order, true and then false, which leaves auto-join
    // off for the hidden-toggle check below.
    bar->autoAcceptToggle->set_value(true);
    bar->autoAcceptToggle->set_value(false);
    auto set = Sent<pb::PBMsgC2STeamSetRequest>(pb::ID_C2S_TEAM_SET_REQUEST, 2);
    ASSERT_EQ(set.size(), 2u);
    EXPECT_TRUE(set[0].auto_join());
    EXPECT_FALSE(set[1].auto_join());

    // Selecting 101 while the team's target is 102 hides the toggle at the next OnShow, though the
    // own player is still captain.
    team()->OnClickDungeon(101, 0, 1);
    bar->OnShow();
    ASSERT_FALSE(bar->autoAcceptToggle->gameObject()->activeSelf()) << "another target is selected";
    bar->autoAcceptToggle->set_value(true);
    EXPECT_FALSE(team()->get_AutoJoinTeam()) << "a hidden toggle changes nothing";
}

}  // namespace
}  // namespace zt
