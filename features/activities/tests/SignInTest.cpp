/*
 * Tests the sign-in manager without a page: server answers go in over the loopback connection, and
 * its public fields, raised events and outgoing requests are compared. Each delivery waits for an
 * event the answer is known to raise, because the fields can be read reliably only after it has
 * been handled. The month and milestone lists appear only with InitData, so several checks differ
 * before and after that call. Clear takes the manager back to the state of a role it knows nothing
 * about.
 */
#include <gtest/gtest.h>

#include "core/TimeManager.h"
#include "features/activities/AwardMgr.h"
#include "features/activities/SignInManager.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/NetHandlerRegister.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "testing/AwardFixture.h"

// The monthly sign-in as the server counts it, over the loopback server.
namespace zt {
namespace {

using bagtest::EventLog;

// Refused is a return code with a text installed for it, so a refusal can be followed by the
// notice event it raises.
constexpr int Refused = -3, Silver = 9202;

// The arguments are positional and mostly integers: signs, claimed milestones, make-ups done,
// accumulated sign-ins, signed today, make-ups left. Mixing up `made` and `left` would still
// compile.
pb::PBSigninInfo Info(int signs, std::vector<int> claimed, int made, int accumulated, bool today, int left) {
    pb::PBSigninInfo info;
    info.set_signin_times(signs);
    for (int c : claimed) info.add_obtained_accumulate_signin_awards(c);
    info.set_replenish_times(made);
    info.set_accumulate_signin_times(accumulated);
    info.set_today_is_signed(today);
    info.set_retroactive_replenish_times(left);
    return info;
}

class SignInTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        auto items = bagtest::StandardItems();
        items.Item({.id = Silver, .family = 2, .type = 202, .name = "silver"}).MsgCode(Refused, "refused");
        testing::SignInConfigSpec config;
        config.prices = {std::to_string(Silver) + ",10", std::to_string(Silver) + ",20"};
        // Titles carry the month number, so the test can tell that the current month was chosen on
        // whatever date it runs.
        for (int month = 1; month <= 12; ++month)
            config.months.push_back({.month = month, .title = "month " + std::to_string(month),
                                     .days = {{"2001,1"}, {"2002,2"}, {"2001,3"}}});
        // Three milestones, at 3, 7 and 15 sign-ins. Tests address them by index 0 to 2, while the
        // server sees the counts.
        config.milestones = {{3, "2001,5"}, {7, "2002,1"}, {15, "2001,9"}};
        items.Object(SignInManager::ConfigName, "ConfSignins", testing::ConfSigninsBytes(config));
        items.Install();
        signIn = Singleton<SignInManager>::GetInstance();
        NetHandlerRegister::RegisterAllHandler();
        Connect();
    }
    template <class T>
    bool Deliver(int id, const T& message, int untilEvent) {
        // Counted before sending, so the wait asks for a new event and ignores those already in
        // the log.
        const std::size_t before = events.Of(untilEvent).size();
        // The base method is named in full because the template of the same name hides it.
        return ConnectedBag::Deliver(id, message.SerializeAsString(),
                                     [&] { return events.Of(untilEvent).size() > before; });
    }
    // A snapshot of the manager's state that compares as a whole, so a field changed by mistake
    // shows up too. `claimed` is optional because an unknown list (nullopt, after Clear) differs
    // from a known empty one.
    struct Fields {
        int signs, accumulated, left, made;
        bool today;
        std::optional<std::vector<std::int32_t>> claimed;
        bool operator==(const Fields&) const = default;
    };
    Fields Now() const {
        return {signIn->SignTimes, signIn->AccumulateSignNum, signIn->ReplenishSignNum, signIn->replenishTimes(),
                signIn->TodayIsSign, signIn->AccumulateSignInDays};
    }
    // Keeps the order of the events and their arguments. Event 107, which the refusal check waits
    // for, is left out because it is not part of what an accepted answer should raise.
    std::vector<std::pair<int, std::vector<std::string>>> Raised() const {
        std::vector<std::pair<int, std::vector<std::string>>> raised;
        for (const auto& r : events.log)
            if (r.id != 107) raised.emplace_back(r.id, r.args);
        return raised;
    }

    SignInManager* signIn = nullptr;
    EventLog events{{SignInManager::RedrawEvent, AwardMgr::AwardViewEvent, 107}};
};

TEST_F(SignInTest, EachAnswerStoresItsFieldsAndRaisesItsEventsInOrder) {
    using Events = std::vector<std::pair<int, std::vector<std::string>>>;
    // Info and Fields order their numbers differently: this state reads back as 4 signs, 9
    // accumulated, 2 left and 1 made.
    const pb::PBSigninInfo base = Info(4, {3}, 1, 9, false, 2);
    // Every answer below carries this info; each stores only its own fields.
    const pb::PBSigninInfo next = Info(5, {3, 7}, 2, 10, true, 1);

    pb::PBMsgS2CSigninInfoRes information;
    *information.mutable_signin_info() = base;
    ASSERT_TRUE(Deliver(pb::ID_S2C_SIGNIN_INFO_RES, information, AwardMgr::AwardViewEvent));
    EXPECT_EQ(Now(), (Fields{4, 9, 2, 1, false, std::vector<std::int32_t>{3}}));
    EXPECT_EQ(Raised(), (Events{{1801, {"true"}}, {1802, {"0"}}}));

    struct Case {
        const char* name;
        int id;
        std::string body;
        Fields after;
        Events raised;
        int lastEvent;
    };
    // Takes any of the answer messages by value, fills in the same `next` info and returns the
    // bytes, so the cases differ in message type alone.
    auto body = [&](auto message) {
        *message.mutable_signin_info() = next;
        return message.SerializeAsString();
    };
    const std::vector<Case> cases = {
        {"sign-in", pb::ID_S2C_SIGNIN_RES, body(pb::PBMsgS2CSigninRes()),
         Fields{5, 10, 2, 1, true, std::vector<std::int32_t>{3, 7}}, Events{{1801, {}}, {1802, {"0"}}}, 1802},
        {"make-up", pb::ID_S2C_REPLENISH_SIGNIN_RES, body(pb::PBMsgS2SReplenishSigninRes()),
         Fields{5, 10, 1, 2, false, std::vector<std::int32_t>{3, 7}}, Events{{1801, {"false"}}}, 1801},
        {"milestone", pb::ID_S2C_OBTAIN_ACCUMULATE_SIGNIN_AWARD_RES, body(pb::PBMsgS2CObtainAccumulateSigninAwardRes()),
         Fields{5, 9, 2, 1, false, std::vector<std::int32_t>{3, 7}}, Events{{1801, {"false"}}, {1802, {"0"}}}, 1802},
    };
    // Expected values that still match `base` are the fields an answer must not touch. The sign-in
    // answer keeps 2 left and 1 made, the make-up answer keeps today unsigned, and the milestone
    // answer keeps 9 accumulated, although `next` carries other values for them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the base state, then the answer.
        ASSERT_TRUE(Deliver(pb::ID_S2C_SIGNIN_INFO_RES, information, AwardMgr::AwardViewEvent));
        // Drops the events of the reset, which would otherwise end the next wait early and appear
        // in the comparison.
        events.log.clear();
        // Waits for the last event the case expects, so the earlier ones are in the log by then.
        ASSERT_TRUE(ConnectedBag::Deliver(c.id, c.body, [&] { return !events.Of(c.lastEvent).empty(); }));
        EXPECT_EQ(Now(), c.after);
        EXPECT_EQ(Raised(), c.raised);

        // A refusal shows its text and changes nothing.
        ASSERT_TRUE(Deliver(pb::ID_S2C_SIGNIN_INFO_RES, information, AwardMgr::AwardViewEvent));
        events.log.clear();
        // One message type serves all three cases: the body is read as a sign-in answer just to
        // set the return code. This relies on the three messages using the same field numbers for
        // the code and the info.
        pb::PBMsgS2CSigninRes refusedShape;
        refusedShape.ParseFromString(c.body);
        refusedShape.set_ret_code(Refused);
        ASSERT_TRUE(ConnectedBag::Deliver(c.id, refusedShape.SerializeAsString(), [&] { return !events.Of(107).empty(); }));
        EXPECT_EQ(Now(), (Fields{4, 9, 2, 1, false, std::vector<std::int32_t>{3}}));
        EXPECT_TRUE(Raised().empty());
    }
}

TEST_F(SignInTest, RequestsCarryWhatTheServerNeeds) {
    SignInManager::SigninInfoRequest();
    SignInManager::SignIn();
    SignInManager::ReplenishSignin();
    EXPECT_EQ(Sent(pb::ID_C2S_SIGNIN_INFO_REQ, 1).size(), 1u);
    EXPECT_EQ(Sent(pb::ID_C2S_SIGNIN_REQ, 1).size(), 1u);
    EXPECT_EQ(Sent(pb::ID_C2S_REPLENISH_SIGNIN_REQ, 1).size(), 1u);

    // Before InitData there is no milestone list to take a count from, so the call sends nothing.
    signIn->ObtainAccumulateSigninAward();
    EXPECT_TRUE(Sent(pb::ID_C2S_OBTAIN_ACCUMULATE_SIGNIN_AWARD_REQ, 0).empty()) << "no milestone list before drawing";
    signIn->InitData();
    signIn->SetAccumulateSignInDaysIndex(1);
    signIn->ObtainAccumulateSigninAward();
    auto claims = Sent(pb::ID_C2S_OBTAIN_ACCUMULATE_SIGNIN_AWARD_REQ, 1);
    ASSERT_EQ(claims.size(), 1u);
    pb::PBMsgC2SObtainAccumulateSigninAwardReq claim;
    ASSERT_TRUE(claim.ParseFromString(claims[0].body));
    // Index 1 is the second milestone, and the request carries its count, 7.
    EXPECT_EQ(claim.times(), 7);
}

TEST_F(SignInTest, MilestonesPricesAndTheRedPoint) {
    EXPECT_TRUE(signIn->IsShowRedPoint()) << "not signed today";
    // With today signed, the red point depends on the milestones alone for the rest of this test.
    signIn->TodayIsSign = true;
    // Makes the list known but empty, a different state from the unset one.
    signIn->AccumulateSignInDays.emplace();
    EXPECT_TRUE(signIn->IsHaveAccumulateAward()) << "kept: until the page draws, a milestone counts as waiting";
    EXPECT_TRUE(signIn->IsShowRedPoint());

    signIn->InitData();
    ASSERT_NE(signIn->get_ConfMonth(), nullptr);
    EXPECT_EQ(signIn->get_ConfMonth()->title(), "month " + std::to_string(TimeManager::get_CurrenTime().Month()));

    // The index is that of the first milestone not yet claimed, and the red point asks whether it
    // is reached: with 3 claimed, 8 sign-ins reach milestone 7 and 5 do not.
    struct Case {
        std::vector<std::int32_t> claimed;
        int accumulated;
        int index;
        bool redPoint;
    };
    // An empty claimed list selects milestone 0 even when it is not reached;
    // with all claimed the last one shows.
    for (const Case& c : std::vector<Case>{{{}, 0, 0, false}, {{}, 3, 0, true}, {{3}, 8, 1, true},
                                           {{3}, 5, 1, false}, {{3, 7, 15}, 20, 2, false}}) {
        SCOPED_TRACE(c.accumulated);
        signIn->AccumulateSignInDays = c.claimed;
        signIn->AccumulateSignNum = c.accumulated;
        EXPECT_EQ(signIn->GetGetAccumulateAwardIndex(), c.index);
        EXPECT_EQ(signIn->IsShowRedPoint(), c.redPoint);
    }
    // Still the state of the last case, with 3, 7 and 15 claimed, so index 2 counts as taken. An
    // index past the list gives an empty title.
    EXPECT_EQ(signIn->IsAccumulateAwardGet(2), true);
    EXPECT_EQ(signIn->GetAccumulateTitle(9), std::string());

    // Stepping stays inside the list.
    for (auto [asked, stored] : std::vector<std::pair<int, int>>{{-1, 0}, {1, 1}, {3, 2}}) {
        signIn->SetAccumulateSignInDaysIndex(asked);
        EXPECT_EQ(signIn->AccumulateSignInDaysIndex, stored);
    }
    // A negative index falls back to the first milestone, whose "2001,5" is one award of count 5.
    const auto first = signIn->GetAccumulateAward(-4);
    ASSERT_TRUE(first && first->size() == 1u);
    EXPECT_EQ(first->front().count, 5);

    // The make-up price is the entry at the count of make-ups done; beyond the list it is empty.
    pb::PBMsgS2CSigninInfoRes information;
    *information.mutable_signin_info() = Info(1, {}, 1, 1, true, 3);
    // One make-up done selects price index 1, the second entry, which is 20 silver.
    ASSERT_TRUE(Deliver(pb::ID_S2C_SIGNIN_INFO_RES, information, AwardMgr::AwardViewEvent));
    EXPECT_NE(signIn->GetReplenishSigninCost().find("20"), std::string::npos) << signIn->GetReplenishSigninCost();
    *information.mutable_signin_info() = Info(1, {}, 2, 1, true, 3);
    ASSERT_TRUE(Deliver(pb::ID_S2C_SIGNIN_INFO_RES, information, AwardMgr::AwardViewEvent));
    // Two make-ups done point past the two configured prices.
    EXPECT_EQ(signIn->GetReplenishSigninCost(), "");
}

TEST_F(SignInTest, AReturnToLoginForgetsTheRolesSignIn) {
    pb::PBMsgS2CSigninInfoRes information;
    *information.mutable_signin_info() = Info(6, {3}, 1, 6, true, 2);
    ASSERT_TRUE(Deliver(pb::ID_S2C_SIGNIN_INFO_RES, information, AwardMgr::AwardViewEvent));
    signIn->InitData();
    // Establishes a quiet state first: today is signed and 6 sign-ins do not reach milestone 7.
    // The red point seen after Clear can then come only from Clear.
    ASSERT_FALSE(signIn->IsShowRedPoint());

    signIn->Clear();
    // The claimed list goes back to unset, not to empty, along with the zeroed counts.
    EXPECT_EQ(Now(), (Fields{0, 0, 0, 0, false, std::nullopt}));
    // The month's configuration is dropped as well, so InitData has to run again before it can be
    // read.
    EXPECT_EQ(signIn->get_ConfMonth(), nullptr);
    EXPECT_TRUE(signIn->IsShowRedPoint()) << "the next role has not signed as far as anyone knows";
}

}  // namespace
}  // namespace zt
