/*
 * Exercises the guild passing by calling the controller or delivering server messages, then checks
 * the requests sent, the dialog or bar shown and the player's own entity record. AddConfiguration
 * supplies the levels and times the expected values rest on, and Members puts the guild, its two
 * members and the use counters into a known state. State carries over inside a test: an invitation
 * sent early decides what a later report contains, and lists of sent messages keep growing.
 * Windows open and close over frames, so tests wait with Until before they rely on one being there
 * or gone.
 */
#include <limits>

#include "config/ConfGuildActivity.h"
#include "features/activities/CountController.h"
#include "features/guild/GuildChuanGongMsgHandler.h"
#include "features/guild/panels/GuildActivityPanel.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/messages/guild_chuangong.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ObjectTree.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/widgets/UILabel.h"

namespace zt::guildtest {
namespace {

constexpr int Member = 601;
constexpr int OpenLevel = 40;
// The gap counts downward from the player: at level 60 he may pass to a member of level 50 (gap
// 10) but not to one of level 51 (gap 9). The levels in the tests are literals, so changing this
// constant means changing them too.
constexpr int DiffLevel = 10;
constexpr int InviteTimeout = 15;
constexpr int PassingTime = 20;

// Open from level 40, ten levels above the member, invitations answered
// within 15 s, a passing of 20 s.
class ChuanGongTest : public GuildTest {
public:
    void AddConfiguration(testing::ItemFixtureBuilder& items) override {
        panels.Prefab(GuildController::GuildPanelName, "UIPanelBase");
        // The four limits sit in a nested message under field 11, as fields 2, 3, 6 and 7. A wrong
        // field number would leave the limit at its default and upset the expected reasons and
        // countdowns.
        testing::AddObject(items, {GuildController::ChuanGongConfigName, "ConfGuildChuangongConfig",
                                   testing::RowMessage()
                                       .Message(11, testing::RowMessage()
                                                        .Int32(2, OpenLevel)
                                                        .Int32(3, DiffLevel)
                                                        .Int32(6, InviteTimeout)
                                                        .Int32(7, PassingTime))
                                       .bytes()});
    }

    // The player at `ownLevel` in his guild with one other member; `given`
    // of two passings used today and one receipt allowed per member.
    void Members(int ownLevel, int memberLevel, bool online = true, int given = 0, int received = 0,
                 bool counters = true) {
        // The old guild is cleared first because the eligibility table calls this once per row;
        // members left from an earlier row would otherwise still count.
        guilds()->ClearGuild();
        const pb::PBGuildInfo info = script.Info();
        guilds()->InitGuild(&info);
        // The player's level goes both into his entity record and into his member row below, so
        // the two agree whichever one a rule reads.
        user()->get_pbEntity()->mutable_player_main_data()->set_role_level(ownLevel);
        guilds()->GuildMemberAdd(
            std::make_shared<pb::PBGuildMember>(testing::GuildMember({.roleId = OwnRole, .level = ownLevel})));
        auto other = std::make_shared<pb::PBGuildMember>(
            testing::GuildMember({.roleId = Member, .name = "Elder", .level = memberLevel, .online = online}));
        // The other member's receipts travel in his member record, while the player's own passings
        // are kept in the counters set further down.
        other->set_be_chuangong_cnt(received);
        guilds()->GuildMemberAdd(other);
        auto* counts = Singleton<CountController>::GetInstance();
        // Loading an empty notice drops the counters of an earlier row, so that leaving early with
        // `counters` false really means there are none.
        counts->InitCountData(pb::PBS2CRoleCountNofity());
        if (!counters) return;
        pb::PBCount own, be;
        own.set_count_type(pb::COUNTER_CHUANGONG);
        // With a maximum of 2, `given` 2 leaves nothing and gives reason 52353 in the table below.
        own.set_max_time(2);
        own.set_times(given);
        be.set_count_type(pb::COUNTER_CHUANGONG_BE);
        // Only the maximum matters here: it is compared with the receipts in the member's record,
        // so `received` 1 already uses it up.
        be.set_max_time(1);
        counts->SetCount(own);
        counts->SetCount(be);
    }

    static DialogBoxManager* dialogs() { return Singleton<DialogBoxManager>::GetInstance(); }
    bool DialogShown() const { return Shown(DialogBoxManager::DialogPanelName); }
};

// Where a row breaks several rules, the reason shows which rule is asked first. In the last row
// the gap is 5, both own passings are spent and the member's receipt is used, yet the reason is
// 52352, the one for the gap. Reordering the checks changes which reason the player sees.
TEST_F(ChuanGongTest, EligibilityFollowsTheRulesInOrderWithTheirReasons) {
    struct Case {
        const char* name;
        bool inGuild;
        int roleId, ownLevel, memberLevel;
        bool online;
        int given, received;
        bool counters;
        bool allowed;
        int reason;
        // This answer does not depend on `roleId`: asking about oneself or about role 999 is
        // refused, but member 601 at level 50 still qualifies, so the value is true in those rows.
        bool anyone;  // some member of the list may be invited
    };
    const Case cases[] = {
        {"no guild", false, Member, 60, 50, true, 0, 0, true, false, 52351, false},
        {"oneself", true, OwnRole, 60, 50, true, 0, 0, true, false, 6, true},
        {"not a member", true, 999, 60, 50, true, 0, 0, true, false, 0, true},
        {"offline", true, Member, 60, 50, false, 0, 0, true, false, 7, false},
        {"below the opening level", true, Member, OpenLevel - 1, 20, true, 0, 0, true, false, 52355, false},
        {"a gap of 9", true, Member, 60, 51, true, 0, 0, true, false, 52352, false},
        {"a gap of 10", true, Member, 60, 50, true, 0, 0, true, true, 0, true},
        {"no counters", true, Member, 60, 50, true, 0, 0, false, false, 0, false},
        {"own passings used", true, Member, 60, 50, true, 2, 0, true, false, 52353, false},
        {"the member's receipts used", true, Member, 60, 50, true, 0, 1, true, false, 52354, false},
        {"own count used ranks after the gap", true, Member, 60, 55, true, 2, 1, true, false, 52352, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Members(c.ownLevel, c.memberLevel, c.online, c.given, c.received, c.counters);
        // Members has just made a guild, so the row without one takes it away again afterwards.
        if (!c.inGuild) guilds()->ClearGuild();
        // Starting at -1 shows that the call writes the reason itself, also where it refuses with
        // reason 0, as for a role that is not a member.
        int reason = -1;
        EXPECT_EQ(guilds()->GetMemberChuanGongState(c.roleId, reason), c.allowed);
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(guilds()->GetGuildChuanGongState(), c.anyone);
    }
}

TEST_F(ChuanGongTest, TheInviterWaitsOnACountdownForTheAnswer) {
    Members(60, 50);
    guilds()->InviteChuanGong(Member);
    const auto sent = Sent<pb::PBMsgC2SGuildChuangongInviteRequest>(pb::ID_C2S_GUILD_CHUANGONG_INVITE_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].invitee_id(), Member);
    EXPECT_EQ(guilds()->get_TargetId(), Member);
    // InviteeId holds the inviter's id on both sides: the player's own role here, and 777 in the
    // next test, where he is the one invited.
    EXPECT_EQ(guilds()->get_InviteeId(), OwnRole);

    pb::PBMsgS2CGuildChuangongInviteResponse refused;
    // The refusal comes before the success because a dialog already open would make the check for
    // no dialog meaningless.
    refused.set_ret_code(Refused);
    Deliver(pb::ID_S2C_GUILD_CHUANGONG_INVITE_RESPONSE, refused);
    EXPECT_FALSE(DialogShown()) << "a refusal shows its code only";

    // A response left at its defaults has return code 0, which counts as success.
    Deliver(pb::ID_S2C_GUILD_CHUANGONG_INVITE_RESPONSE, pb::PBMsgS2CGuildChuangongInviteResponse());
    Until([&] { return DialogShown(); });
    EXPECT_EQ(dialogs()->currentType(), DialogBoxManager::CountDownProgress);
    EXPECT_FLOAT_EQ(dialogs()->floatCountDownTime(), static_cast<float>(InviteTimeout));
}

TEST_F(ChuanGongTest, AnUnansweredInvitationIsRefusedWhenItsCountdownRunsOut) {
    // Level 30 is below the opening level of 40, and the dialog is still expected: the invited
    // side does not repeat the inviter's eligibility check.
    Members(30, 20);
    pb::PBMsgS2CGuildChuangongInviteNotice notice;
    notice.mutable_inviter()->set_role_id(777);
    notice.mutable_inviter()->set_name("Master");
    Deliver(pb::ID_S2C_GUILD_CHUANGONG_INVITE_NOTICE, notice);
    Until([&] { return DialogShown(); });
    EXPECT_EQ(dialogs()->currentType(), DialogBoxManager::DoubleButton);
    EXPECT_EQ(guilds()->get_InviteeId(), 777) << "the invited side keeps the inviter";
    // After 14 s nothing may have been sent; 1.5 s more bring the wait to at least 15.5 s, past
    // the limit of 15. The first stretch has to stay short of the limit, since the dialog was
    // already open when it began.
    frames.Run(InviteTimeout - 1.0f);
    EXPECT_EQ(SentCount(pb::ID_C2S_GUILD_CHUANGONG_INVITE_ANSWER_REQUEST), 0u);
    frames.Run(1.5f);
    const auto answers =
        Sent<pb::PBMsgC2SGuildChuangongInviteAnswerRequest>(pb::ID_C2S_GUILD_CHUANGONG_INVITE_ANSWER_REQUEST, 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].agree());
    EXPECT_EQ(answers[0].inviter_id(), 777);

    // Accepting the next one answers at once with agree.
    Deliver(pb::ID_S2C_GUILD_CHUANGONG_INVITE_NOTICE, notice);
    // The right button is the one that agrees. No frames are run for the countdown here, so the
    // answer comes from the press alone.
    dialogs()->TriggerFun(DialogBoxManager::Right);
    // The list still holds the refusal sent by the countdown, so the new answer is the second
    // entry and the expected total is 2.
    const auto both =
        Sent<pb::PBMsgC2SGuildChuangongInviteAnswerRequest>(pb::ID_C2S_GUILD_CHUANGONG_INVITE_ANSWER_REQUEST, 2);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_TRUE(both[1].agree());
    EXPECT_EQ(both[1].inviter_id(), 777);
}

TEST_F(ChuanGongTest, TheLoadingReportGoesAtOnceInTheManorElseAfterTheNextSceneLoad) {
    Members(60, 50);
    // The ready notices delivered below are empty, so the inviter id in the report can only come
    // from this invitation.
    guilds()->InviteChuanGong(Member);
    // Sent reports add up over the whole test, so the sizes checked are totals: 0 outside the
    // manor, 1 after the scene load, still 1 after another load, and 2 after the second notice.
    auto reports = [&](std::size_t atLeast) {
        return Sent<pb::PBMsgC2SGuildChuangongLoadingEndReport>(pb::ID_C2S_GUILD_CHUANGONG_LOADING_END_REPORT,
                                                                atLeast);
    };
    scenes()->set_scene_type(GuildController::SceneCity);
    Deliver(pb::ID_S2C_GUILD_CHUANGONG_LOADING_READY_NOTICE, pb::PBMsgS2CGuildChuangongLoadingReadyNotice());
    EXPECT_TRUE(guilds()->get_Dirty());
    EXPECT_TRUE(reports(0).empty()) << "outside the manor the report waits for the scene";
    // The guild window is opened and awaited so that its closing can be observed; without this,
    // the later check that it is gone would hold from the start.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(GuildController::GuildPanelName, true);
    Until([&] { return SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(GuildController::GuildPanelName); });
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    // The scene type is switched before the event is pushed, so that the handler already finds the
    // player in the manor when the load is announced.
    scenes()->set_scene_type(GuildController::SceneManor);
    events->PushEvent(ZtSceneManager::EventSceneReady, true, 0.0f, 3001);
    auto sent = reports(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].inviter_id(), OwnRole);
    EXPECT_FALSE(guilds()->get_Dirty());
    Until([&] { return !Shown(GuildController::GuildPanelName); });  // the report closes the guild window
    // Dirty was cleared with the first report, so another scene load has nothing left to send.
    events->PushEvent(ZtSceneManager::EventSceneReady, true, 0.0f, 3001);
    EXPECT_EQ(reports(1).size(), 1u) << "one report per ready notice";

    // Already in the manor: the report goes with the notice, and the dialog closes.
    dialogs()->ShowCountDownProgressDialog(0, "waiting", "", nullptr, runtime::Box(), 15.0f);
    // The dialog must be up before the notice arrives, or its closing would prove nothing.
    Until([&] { return DialogShown(); });
    Deliver(pb::ID_S2C_GUILD_CHUANGONG_LOADING_READY_NOTICE, pb::PBMsgS2CGuildChuangongLoadingReadyNotice());
    EXPECT_EQ(reports(2).size(), 2u);
    EXPECT_FALSE(guilds()->get_Dirty());
    Until([&] { return !DialogShown(); });
}

TEST_F(ChuanGongTest, ThePassingRunsABarAndTheSceneNoticesSetAndClearTheHoldState) {
    Members(60, 50);
    Deliver(pb::ID_S2C_GUILD_CHUANGONG_BEGING_NOTICE, pb::PBMsgS2CGuildChuangongBeginNotice());
    Until([&] { return Shown(CommonProgressManager::PanelName); });
    EXPECT_EQ(Singleton<CommonProgressManager>::GetInstance()->curProgressPanelType, 1);

    pb::PBMsgS2CChuangongNotify start;
    // Scene notices name entities, not roles; the player's entity id is his role id plus 1000.
    start.set_entity_id(OwnRole + 1000);
    start.set_other_entity_id(4242);
    Deliver(pb::ID_S2C_SCENE_CHUANGONG_NOTIFY, start);
    // The pointer is taken once and read again after each notice, so the handlers have to change
    // this very record.
    const pb::PBEntity* record = user()->get_pbEntity();
    EXPECT_EQ(record->hold_state(), 5);
    EXPECT_EQ(record->hold_target_id(), 4242);

    pb::PBMsgS2CChuangongStopNotify stop;
    // The stop notice names only the entity, and both the state and the target must go back to 0.
    stop.set_entity_id(OwnRole + 1000);
    Deliver(pb::ID_S2C_SCENE_CHUANGONG_STOP_NOTIFY, stop);
    EXPECT_EQ(record->hold_state(), 0);
    EXPECT_EQ(record->hold_target_id(), 0);

    // The message still carries target 4242 from above. Since the stop notice has just cleared the
    // record, a handler that wrote to it regardless of the entity id would show up as a state
    // other than 0.
    start.set_entity_id(99999);
    Deliver(pb::ID_S2C_SCENE_CHUANGONG_NOTIFY, start);
    EXPECT_EQ(record->hold_state(), 0) << "an entity out of view is ignored";
}

TEST_F(ChuanGongTest, TheFriendDialogAsksForFriendshipOnlyWhenConfirmed) {
    guilds()->ShowBecomeFriendDialog(Member);
    Until([&] { return DialogShown(); });
    EXPECT_EQ(dialogs()->currentType(), DialogBoxManager::DoubleButton);
    // This is checked before the button is pressed, since opening the dialog alone must not send
    // anything.
    EXPECT_EQ(SentCount(pb::ID_FRIEND_INVITE_REQUEST), 0u);
    dialogs()->TriggerFun(DialogBoxManager::Right);
    const auto sent = Sent<pb::PBMsgC2SFriendInviteRequest>(pb::ID_FRIEND_INVITE_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].role_id(), Member);
}

// The passings left on the guild's activity row, counted wide since the
// server's counters may be any ints.
TEST_F(ChuanGongTest, TheActivityRowShowsThePassingsLeftOfExtremeServerCounters) {
    constexpr int Lowest = std::numeric_limits<std::int32_t>::min(), Highest = std::numeric_limits<std::int32_t>::max();
    // The template fixes the order of the arguments: first the passings left, then the maximum.
    Singleton<StaticStringMgr>::GetInstance()->AddStaticString(18, GuildActivityItem::ChuanGongCountKey, "{0} of {1}");
    engine::GameObject* row = engine::GameObject::Create("row");
    // SetState writes its text to the label at StatePath, so the bare row object is given that
    // child by hand.
    testing::EnsureChild(row, GuildActivityItem::StatePath)->AddComponent<UILabel>();
    auto* item = row->AddComponent<GuildActivityItem>();
    ConfGuildActivityDetail detail;
    detail.set_type(static_cast<int>(GuildActivityType::enGuildChuanGong));
    item->Init(&detail);  // no activity of id 0: the row keeps its detail only
    // What is left is the maximum minus the times used, worked out wider than 32 bits. The second
    // row gives 2147483647 - (-1) = 2147483648, one more than an int holds; the third gives
    // -2147483648 - 2147483647 = -4294967295. Negative results are shown as they are, not raised
    // to 0.
    const struct {
        int max, times;
        const char* text;
    } cases[] = {{2, 1, "1 of 2"},
                 {Highest, -1, "2147483648 of 2147483647"},
                 {Lowest, Highest, "-4294967295 of -2147483648"}};
    for (const auto& c : cases) {
        pb::PBCount own;
        own.set_count_type(pb::COUNTER_CHUANGONG);
        own.set_max_time(c.max);
        own.set_times(c.times);
        Singleton<CountController>::GetInstance()->SetCount(own);
        item->SetState();
        EXPECT_EQ(item->label(GuildActivityItem::StatePath)->text(), c.text);
    }
}

}  // namespace
}  // namespace zt::guildtest
