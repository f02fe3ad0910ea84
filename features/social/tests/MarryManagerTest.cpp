/*
 * Tests the marriage manager and its configuration, partly over a loopback server and partly by
 * handing messages straight to the manager. In the server tests an event or a send goes out, the
 * script decides the reply, and the manager's state changes when that reply has been pumped in. A
 * second raw client plays the bride where both partners must answer or be notified. Server time is
 * set by hand so that days, gifts and marches have exact expected values. Two further fixtures
 * install a different configuration before the user and the connection are made.
 */
#include "features/items/CurrencyDataMgr.h"
#include "features/social/FriendMgr.h"
#include "features/social/tests/MarryTestSupport.h"
#include "protocol/messages/friend.pb.h"
#include "testing/LoopbackGameClient.h"
#include "ui/DialogBoxManager.h"

// The marriage state: the two-person confirmation over the loopback server,
// the record, days and gifts, the march and candy, divorce, and the queries
// other features make.
namespace zt {
namespace {

using namespace marrytest;

constexpr int Day = 24 * 3600;
// 2026-03-15 12:00 UTC.
constexpr int Noon = 1773576000;

// A wait that found no message gives an empty optional. The result is then a default record, so
// the test fails on the field checks that follow instead of reading a missing body.
template <class T>
T Parse(const std::optional<std::string>& body) {
    T record;
    if (body) record.ParseFromString(*body);
    return record;
}

// Sets the silver balance that the cost of a march is compared with when the player confirms it.
void HaveSilver(std::int64_t silver) {
    pb::PBPlayerNumericalData data;
    data.set_silver(silver);
    Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&data, true, 0);
}

// The relationship set here is the number of points that the intimacy gifts are measured against.
void HavePartnerAsFriend(int relationship) {
    pb::PBMsgS2CFriendListResponse answer;
    pb::PBFriend* partner = answer.add_friend_list();
    *partner->mutable_role_info() = testing::Player(Bride, "bride");
    partner->set_relationship(relationship);
    Singleton<FriendMgr>::GetInstance()->OnFriendListResponse(&answer);
}

TEST_F(MarryTest, TwoPlayersAgreeWithinTheWindowAndBecomeACouple) {
    // The script's wedding time lies three days before the server's present, which is where the 3
    // elapsed days further down come from.
    script.marryTime = Noon - 3 * Day;
    ServerNow(Noon);
    testing::LoopbackGameClient bride;
    ASSERT_TRUE(bride.Connect(server.host(), server.port()));
    // Both connections must be open on the server before the proposal, since the bride has to
    // receive her notice too.
    ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 2; }));
    // Counting starts before the proposal, so the totals below cover the whole exchange: two
    // answers and one record.
    Events events({MarryManager::MarryAnswerEvent, MarryManager::MarryDataEvent});

    // The matchmaker's option proposes; the server names the couple to both.
    Raise(MarryManager::ProposeEvent);
    ASSERT_EQ(Sent<pb::PBMsgC2SMarryRequest>(pb::ID_C2S_MARRY_REQUEST, 1).size(), 1u);
    ASSERT_TRUE(PumpHeld([&] { return Marry()->get_MarryStatus() == MarryManager::StatusMarry; }));
    EXPECT_EQ(Marry()->GetRoleId(0), Groom);
    EXPECT_EQ(Marry()->GetRoleId(1), Bride);
    EXPECT_TRUE(Shown(MarryManager::AffirmPanelName));
    const auto proposal = Parse<pb::PBMsgS2CMarryNotify>(bride.WaitFor(pb::ID_S2C_MARRY_NOTIFY));
    EXPECT_EQ(proposal.husband_role_id(), Groom);
    EXPECT_EQ(proposal.wife_role_id(), Bride);

    // The configured 20 s count down on the client's tick.
    Singleton<ClientTime>::GetInstance()->OnUpdateTime();
    // The remaining time is read once and the later check is made against it. Measuring from a
    // fixed 20 would mix in the frames already spent on the notice.
    const float left = Marry()->LeftTime();
    EXPECT_NEAR(left, 20.0f, 1.0f) << "less the frames that carried the notice";
    Wait(5.0f);
    EXPECT_NEAR(Marry()->LeftTime(), left - 5.0f, 0.1f);

    // Each answer is only recorded when the server's notice comes back.
    MarryMsgHandler::SendMarryAffirmRequest(pb::Marry_Agree);
    // Sending alone must not set the flag. A change here would mean that the client trusts its own
    // click before the server has confirmed it.
    EXPECT_FALSE(Marry()->IsUserReady());
    ASSERT_TRUE(PumpHeld([&] { return Marry()->IsUserReady(); }));
    EXPECT_EQ(events.Count(MarryManager::MarryAnswerEvent), 1);
    EXPECT_FALSE(Marry()->IsAllReady());
    // The bride is a bare connection without a manager or panels, so her answer is built and
    // serialised by hand.
    pb::PBMsgC2SMarryAffirmRequest agree;
    agree.set_affirm(pb::Marry_Agree);
    ASSERT_TRUE(bride.Send(pb::ID_C2S_MARRY_AFFIRM_REQUEST, agree.SerializeAsString()));
    // The second agreement completes the couple and the server sends the record. The answers are
    // still marked as given at that point, which the next line relies on.
    ASSERT_TRUE(PumpHeld([&] { return Marry()->IsMarried(); }));
    EXPECT_TRUE(Marry()->IsAllReady());
    EXPECT_EQ(events.Count(MarryManager::MarryAnswerEvent), 2);
    EXPECT_EQ(events.Count(MarryManager::MarryDataEvent), 1);

    EXPECT_TRUE(Marry()->IsHusband());
    EXPECT_EQ(Marry()->GetMarryDate(), ClientTime::GetDateTime(script.marryTime));
    EXPECT_EQ(Marry()->GetElapsedDays(true), 3);
    const pb::PBRoleMarryBase* copied = Singleton<EntityManager>::GetInstance()->get_userEntity()->GetMarryBase();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->partner_name(), "bride") << "the user entity copies the record on 10223";

    // The bride saw both answers and her own record.
    for (int role : {Groom, Bride}) {
        // Each wait takes the next notice of this kind, so the loop also checks the order: the
        // groom's answer came first, the bride's second.
        const auto answer = Parse<pb::PBMsgS2CMarryAffirmNotify>(bride.WaitFor(pb::ID_S2C_MARRY_AFFIRM_NOTIFY));
        EXPECT_EQ(answer.role_id(), role);
        EXPECT_EQ(answer.affirm(), pb::Marry_Agree);
    }
    const auto record = Parse<pb::PBMarryInfoNotice>(bride.WaitFor(pb::ID_S2C_MARRY_INFO_NOTIFY));
    // Each partner gets a record from their own side: hers says wife and names the groom, while
    // the player's says husband and names the bride.
    EXPECT_EQ(record.marry_data().marry_base().marry_type(), pb::E_MARRY_WIFE);
    EXPECT_EQ(record.marry_data().marry_base().partner_name(), "groom");
}

// Goes through several endings on one connection. Each ending has to bring the status back to
// none, because the next proposal waits for the status to change to StatusMarry again.
TEST_F(MarryTest, ARefusalOrTheServersTimeOutEndsTheConfirmation) {
    testing::LoopbackGameClient bride;
    ASSERT_TRUE(bride.Connect(server.host(), server.port()));
    ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 2; }));
    auto propose = [&] {
        MarryMsgHandler::SendMarryRequest();
        ASSERT_TRUE(PumpHeld([&] { return Marry()->get_MarryStatus() == MarryManager::StatusMarry; }));
    };

    // The bride refuses.
    propose();
    pb::PBMsgC2SMarryAffirmRequest refuse;
    refuse.set_affirm(pb::Marry_Refuse);
    ASSERT_TRUE(bride.Send(pb::ID_C2S_MARRY_AFFIRM_REQUEST, refuse.SerializeAsString()));
    ASSERT_TRUE(PumpHeld([&] { return Marry()->get_MarryStatus() == MarryManager::StatusNone; }));
    // The end of the confirmation also resets the couple's ids and the countdown, so nothing of
    // this proposal is left for the next one.
    EXPECT_EQ(Marry()->GetRoleId(0), 0);
    EXPECT_EQ(Marry()->LeftTime(), 0.0f);

    // The player refuses: the answer on the wire carries 2.
    propose();
    MarryMsgHandler::SendMarryAffirmRequest(pb::Marry_Refuse);
    const auto answers = Sent<pb::PBMsgC2SMarryAffirmRequest>(pb::ID_C2S_MARRY_AFFIRM_REQUEST, 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].affirm(), pb::Marry_Refuse);
    ASSERT_TRUE(PumpHeld([&] { return Marry()->get_MarryStatus() == MarryManager::StatusNone; }));

    // An answer from a third role sets nothing.
    propose();
    // The answer is handed directly to the manager, because role 999 belongs to neither of the two
    // connected players.
    pb::PBMsgS2CMarryAffirmNotify stranger;
    stranger.set_role_id(999);
    stranger.set_affirm(pb::Marry_Agree);
    Marry()->MarryAffirmRequestNotify(&stranger);
    EXPECT_FALSE(Marry()->IsReady(0));
    EXPECT_FALSE(Marry()->IsReady(1));
    // Index 2 lies outside the couple and must read as not ready rather than as an error.
    EXPECT_FALSE(Marry()->IsReady(2));

    // The server's time-out clears the confirmation and opens nothing.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(MarryManager::AffirmPanelName, false);
    // The panel was opened by the proposal and has just been hidden by hand. If it is visible
    // after this notice, the notice itself must have opened it.
    pb::PBMsgS2CMarryNotify timeout;
    timeout.set_husband_role_id(Groom);
    timeout.set_wife_role_id(Bride);
    timeout.set_marry_status(pb::E_STATUS_TIMEOUT);
    // The status is still StatusMarry from the last proposal, so reaching none shows that the
    // notice was handled.
    ASSERT_TRUE(Deliver(pb::ID_S2C_MARRY_NOTIFY, timeout,
                        [&] { return Marry()->get_MarryStatus() == MarryManager::StatusNone; }));
    EXPECT_FALSE(Shown(MarryManager::AffirmPanelName));
    EXPECT_EQ(Marry()->GetRoleId(0), 0);
}

// Installs the configuration without its base record. It repeats the steps of a normal setup
// instead of calling the parent's, because the options have to be chosen at Install, before the
// user and the connection exist.
class MarryWithoutBaseTest : public MarryTest {
protected:
    void SetUp() override {
        Install({.withBase = false});
        MakeUser();
        Connect();
    }
};

TEST_F(MarryWithoutBaseTest, TheWindowIsThirtySecondsAndNeverNegative) {
    pb::PBMsgS2CMarryNotify notice;
    notice.set_husband_role_id(Groom);
    notice.set_wife_role_id(Bride);
    // The clock is brought up to date just before the notice, so the window starts at this moment
    // and its length can be compared exactly.
    Singleton<ClientTime>::GetInstance()->OnUpdateTime();
    Marry()->MarryRequestNotify(&notice);
    EXPECT_FLOAT_EQ(Marry()->LeftTime(), 30.0f);
    Wait(29.0f);
    EXPECT_NEAR(Marry()->LeftTime(), 1.0f, 0.05f);
    // 29 and 2 seconds make 31, one more than the window, and the result has to stop at 0 instead
    // of becoming -1.
    Wait(2.0f);
    EXPECT_EQ(Marry()->LeftTime(), 0.0f);
    // Without the base record the opening level falls back to 0, while the normal configuration
    // gives 30.
    EXPECT_EQ(MarryConfig::get_instance()->GetOpenLv(), 0);
}

TEST_F(MarryTest, StagesAndGiftStepsFollowDaysAndPoints) {
    const MarryConfig* config = MarryConfig::get_instance();
    struct Stage {
        int days;
        const char* icon;
    };
    // The values sit on both sides of the step: 29 days still belong to the first stage, 30 to the
    // second, and the last stage has no upper end.
    for (const Stage& s : {Stage{0, "a1"}, Stage{29, "a1"}, Stage{30, "b1"}, Stage{10000, "b1"}}) {
        const auto* type = config->GetMarryType(s.days);
        ASSERT_NE(type, nullptr) << s.days;
        EXPECT_EQ(type->icon1(), s.icon) << s.days;
    }
    // A negative number of days is before the first stage and matches none, so callers have to
    // expect null.
    EXPECT_EQ(config->GetMarryType(-1), nullptr);
    EXPECT_EQ(config->GetMarryTypeDes(31), "old couple");

    struct Step {
        int value;
        bool lastIfNone;
        int expected;  // -1: none
    };
    // The search looks for the first gift strictly after the given day: 6 gives 7, but 7 already
    // gives 30. On day 30 nothing follows and the result is null, unless the caller asks for the
    // last gift instead, as the case with 31 does.
    for (const Step& s : {Step{0, false, 7}, Step{6, false, 7}, Step{7, false, 30}, Step{30, false, -1},
                          Step{31, true, 30}}) {
        const auto* gift = config->GetKeyDayGiftAnim(s.value, s.lastIfNone);
        EXPECT_EQ(gift ? gift->key_time() : -1, s.expected) << s.value;
    }
    // Point gifts are searched in the same strict way, so 100 leads to 500. Past the end they
    // differ from the day gifts: 600 gives the last gift, 500, without being asked to.
    for (const Step& s : {Step{99, false, 100}, Step{100, false, 500}, Step{600, false, 500}}) {
        const auto* gift = config->GetPointGiftAnim(s.value);
        EXPECT_EQ(gift ? gift->point() : -1, s.expected) << s.value;
    }
    ASSERT_NE(config->GetMarryCandy(2), nullptr);
    EXPECT_EQ(config->GetMarryCandy(2)->name(), "fine candy");
    // A candy type that is not configured gives null, not a default entry.
    EXPECT_EQ(config->GetMarryCandy(3), nullptr);
    EXPECT_EQ(config->GetOpenLv(), 30);
    EXPECT_EQ(config->GetRuleId(), 12);
    ASSERT_NE(config->get_npc_award(), nullptr);
    EXPECT_EQ(config->get_npc_award()->npc_id(), 32);
}

// The anniversary gifts lie on days 0, 7 and 30, and the claimed list holds their indexes, not
// their days. A gift can be claimed once its day is reached and its index is not in the list. The
// text counts down to the next gift day: on day 6 it says 7 - 6 = 1, on day 7 it says 30 - 7 = 23.
TEST_F(MarryTest, ElapsedDaysDecideTheClaimableAnniversaryGifts) {
    struct Case {
        const char* name;
        int days;
        std::vector<int> claimed;
        bool claimable;
        std::string text;
    };
    const Case cases[] = {
        {"the wedding day is day 0", 0, {}, true, "newly wed in 7 days"},
        {"day 0 claimed, day 7 one day away", 6, {0}, false, "newly wed in 1 days"},
        {"day 7 reached", 7, {0}, true, "old couple in 23 days"},
        {"all claimed far beyond", 400, {0, 1, 2}, false, "no anniversary ahead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The elapsed days survive Clear, so a number left over from the previous case would show
        // up in the checks below.
        Marry()->Clear();
        // The largest case, 400 days, adds 34560000 seconds and gives 1808136000, which still fits
        // into a 32-bit int.
        ServerNow(Noon + c.days * Day);
        Record(pb::E_MARRY_HUSBAND, Noon, c.claimed);
        EXPECT_EQ(Marry()->InvokeCheckFunc("CheckJiNianRiRedPoint"), c.claimable);
        EXPECT_EQ(Marry()->GetElapsedDays(false), c.days);
        EXPECT_EQ(MarryManager::InvokeGetStringFunc("GetJiNianRiDesFunc"), c.text);
    }

    // A single player's dots stay off whatever the configuration offers.
    Marry()->Clear();
    Record(pb::E_MARRY_SINGLE, 0);
    // So many points would reach both intimacy gifts, so the dot can stay off only because the
    // player is single.
    HavePartnerAsFriend(10000);
    EXPECT_FALSE(Marry()->HasRedPoint());
    EXPECT_FALSE(Marry()->InvokeCheckFunc("CheckJiNianRiRedPoint"));
    EXPECT_EQ(Marry()->GetElapsedDays(true), 0);
    EXPECT_EQ(MarryManager::InvokeGetStringFunc("GetJiNianRiDesFunc"), "no anniversary ahead");
}

// A gift is open when the last one was taken on an earlier calendar day, however many hours ago
// that was. The second half follows one refused and one granted claim and makes sure that the
// client answers the other clicks without the server.
TEST_F(MarryTest, TheFreeGiftOpensOncePerLocalDay) {
    struct Case {
        const char* name;
        int last;
        bool open;
    };
    ServerNow(Noon);
    // Four hours before noon is 08:00 on the same day, so the gift is closed. Thirteen hours
    // before is 23:00 on the day before, so it is open although less than 24 hours have passed.
    // The last value is 28 days earlier, 15 February, so comparing the day of the month alone
    // would wrongly find it closed.
    for (const Case& c : {Case{"never taken", 0, true}, Case{"earlier today", Noon - 4 * 3600, false},
                          Case{"yesterday evening", Noon - 13 * 3600, true},
                          Case{"same day last month", 1771156800, true}}) {
        EXPECT_EQ(MarryManager::IsHasFreeGift(c.last), c.open) << c.name;
    }

    Events events({MsgCodeManager::NoticeEvent, MarryManager::FreeGiftDotEvent});
    MarryManager::InvokeDoFunc("OnClickRoseLove");
    EXPECT_EQ(events.notices, std::vector<std::string>{"code 52302"}) << "not married";

    // A refused claim still hides the dot and keeps the last time.
    Record(pb::E_MARRY_WIFE, Noon - Day, {}, {}, Noon - 2 * Day);
    // The last gift was taken two days ago, so a new one is open and the dot is on before the
    // click.
    EXPECT_TRUE(Marry()->HasRedPoint());
    events.clear();
    script.freeGiftCode = -7;
    MarryManager::InvokeDoFunc("OnClickRoseLove");
    ASSERT_TRUE(PumpHeld([&] { return events.Count(MarryManager::FreeGiftDotEvent) == 1; }));
    EXPECT_EQ(events.notices, std::vector<std::string>{"code -7"});
    EXPECT_FALSE(Marry()->FreeGiftRedPoint().HasRedPoint());
    EXPECT_EQ(Marry()->GetMarryData()->last_free_gift(), Noon - 2 * Day);

    // A granted one stores its time; asking again the same day is answered locally.
    script.freeGiftCode = 0;
    // The stored time comes from the server's reply, so the script sets it to the present day.
    // That is what makes the next click count as a second one on the same day.
    script.freeGiftTime = Noon;
    MarryManager::InvokeDoFunc("OnClickRoseLove");
    ASSERT_TRUE(PumpHeld([&] { return Marry()->GetMarryData()->last_free_gift() == Noon; }));
    events.clear();
    MarryManager::InvokeDoFunc("OnClickRoseLove");
    EXPECT_EQ(events.notices, std::vector<std::string>{"code 52303"});
    ASSERT_TRUE(testing::SettleSends(server));
    // Two requests in all, the refused and the granted one. The click while unmarried and the
    // repeated click on the same day never reached the server.
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_GET_FREE_GIFT_REQUEST).size(), 2u);
}

TEST_F(MarryTest, IntimacyGiftsAreClaimedByIndexAndARefusalKeepsTheList) {
    Record(pb::E_MARRY_HUSBAND, Noon);
    // With 150 points the first gift at 100 is reached and the second at 500 is not, so exactly
    // one claim is possible.
    HavePartnerAsFriend(150);
    EXPECT_TRUE(Marry()->InvokeCheckFunc("CheckFriedPointRedPoint"));
    EXPECT_EQ(Marry()->GetRelationship(false), 150);
    Events events({MsgCodeManager::NoticeEvent, MarryManager::PointGiftEvent});

    MarryMsgHandler::SendGetPointGiftRequest(0);
    // The event comes with the server's reply, so the claimed mark is read after it and not right
    // after the send.
    ASSERT_TRUE(PumpHeld([&] { return events.Count(MarryManager::PointGiftEvent) == 1; }));
    EXPECT_TRUE(Marry()->HasGetPointGift(0));
    EXPECT_FALSE(Marry()->InvokeCheckFunc("CheckFriedPointRedPoint")) << "500 is not reached";
    EXPECT_EQ(Sent<pb::PBMsgC2SGetPointGiftRequest>(pb::ID_C2S_GET_POINT_GIFT_REQUEST, 1)[0].index(), 0);

    script.pointGiftCode = -7;
    // The client sends this claim although 500 points are not reached. The refusal comes from the
    // scripted reply.
    MarryMsgHandler::SendGetPointGiftRequest(1);
    ASSERT_TRUE(PumpHeld([&] { return !events.notices.empty(); }));
    // One more frame gives a wrongly raised gift event the chance to arrive before the events are
    // counted.
    frames.Step();
    EXPECT_EQ(events.notices, std::vector<std::string>{"code -7"});
    EXPECT_FALSE(Marry()->HasGetPointGift(1));
    EXPECT_EQ(events.Count(MarryManager::PointGiftEvent), 1);
}

TEST_F(MarryTest, TheMarchRunsOnServerSecondsAndHandsOutCandy) {
    ServerNow(Noon);
    script.marchBegin = Noon;
    script.marchSeconds = 600;
    // Each pair is a candy type and the pieces left. Type 1 has none, so the search must pass over
    // it and stop at type 2 with its two pieces.
    script.candies = {{1, 0}, {2, 2}};
    // The balance of 100 covers the 50 silver of the normal march, so confirming the question
    // leads to a request.
    HaveSilver(100);
    testing::LoopbackGameClient bride;
    ASSERT_TRUE(bride.Connect(server.host(), server.port()));
    ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 2; }));

    // The normal march costs 50 silver, asked first.
    DialogBoxManager* dialogs = Singleton<DialogBoxManager>::GetInstance();
    Raise(MarryManager::NormalMarchEvent);
    // The call finds the text only at position 0, so this is a test for the beginning of the
    // message. The rest of the wording is left open.
    EXPECT_EQ(dialogs->strMessageInfo().rfind("a walk for ", 0), 0u) << dialogs->strMessageInfo();
    // The event only asks. The request must wait until the right button of the dialog is
    // triggered.
    EXPECT_TRUE(Sent<pb::PBMsgC2SMarchRequest>(pb::ID_C2S_MARCH_REQUEST, 0).empty());
    dialogs->TriggerFun(DialogBoxManager::Right);
    const auto starts = Sent<pb::PBMsgC2SMarchRequest>(pb::ID_C2S_MARCH_REQUEST, 1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].march_type(), pb::E_MARCH_NORMAL);
    ASSERT_TRUE(PumpHeld([&] { return Marry()->IsInMarryMarch(); }));
    // The march begins at noon and lasts 600 seconds, and the server's time is still noon, so the
    // full length is left.
    EXPECT_EQ(Marry()->GetMarchLeftTime(), 600);
    EXPECT_TRUE(Shown(MarryManager::MarchPanelName));
    ASSERT_TRUE(bride.WaitFor(pb::ID_S2C_MARCH_DATA_NOTIFY)) << "both see the march";

    // The first kind with pieces left is handed out, one piece at a time.
    ASSERT_NE(Marry()->GetCurCandyData(), nullptr);
    EXPECT_EQ(Marry()->GetCurCandyData()->xitang_type(), 2);
    Events events({MsgCodeManager::NoticeEvent});
    Marry()->SendXiTang();
    const auto handed = Sent<pb::PBMsgC2SMarchCandyRequest>(pb::ID_C2S_MARCH_CANDY_REQUEST, 1);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].xitang_type(), 2);
    EXPECT_EQ(handed[0].count(), 1);
    // The count falls from 2 to 1 when the server's reply arrives. The pointer is tested first in
    // each round because there may be no current candy.
    ASSERT_TRUE(PumpHeld([&] { return Marry()->GetCurCandyData() && Marry()->GetCurCandyData()->count() == 1; }));
    EXPECT_EQ(events.notices, std::vector<std::string>{"code 52421"});

    // The time runs out on the server's clock.
    Singleton<ClientTime>::GetInstance()->OnUpdateTime();
    const int left = Marry()->GetMarchLeftTime();
    // The next wait is one second shorter than the time left, so that time must be clearly above 1
    // for the wait to be a real one.
    ASSERT_GT(left, 2) << "the frames that carried the messages took far less than the march";
    // This stops about one second before the end, with the march still running. The 1.5 seconds
    // after it pass the end, after which the time left reads 0 and not a negative number.
    Wait(static_cast<float>(left) - 1.0f);
    EXPECT_TRUE(Marry()->IsInMarryMarch());
    Wait(1.5f);
    EXPECT_FALSE(Marry()->IsInMarryMarch());
    EXPECT_EQ(Marry()->GetMarchLeftTime(), 0);

    // A notice with status 0 ends it at once; with no time left nothing opens.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(MarryManager::MarchPanelName, false);
    // By its times alone this march would still run for almost 600 seconds: it begins at noon +
    // 600, about the present moment. Status 0 therefore has to be the reason that it counts as
    // over.
    pb::PBMsgS2CMarchDataNotify ended;
    ended.set_begin_time(Noon + 600);
    ended.set_exist_time(600);
    ended.set_march_status(0);
    ASSERT_TRUE(Deliver(pb::ID_S2C_MARCH_DATA_NOTIFY, ended, [&] { return !Marry()->GetMarchNotify(); }));
    EXPECT_FALSE(Marry()->IsInMarryMarch());
    EXPECT_FALSE(Shown(MarryManager::MarchPanelName));
    Marry()->SendXiTang();
    // The one message is the piece handed out earlier, so the call without a march added nothing.
    EXPECT_TRUE(Sent<pb::PBMsgC2SMarchCandyRequest>(pb::ID_C2S_MARCH_CANDY_REQUEST, 1).size() == 1u)
        << "no candy without a march";
}

TEST_F(MarryTest, AMarchThePlayerCannotPayForIsNotRequested) {
    HaveSilver(60);
    // The grand march costs 80 silver. The question is asked and confirmed even with 60 owned, and
    // it is the confirmation that stops the request.
    Raise(MarryManager::HighClassMarchEvent);
    Singleton<DialogBoxManager>::GetInstance()->TriggerFun(DialogBoxManager::Right);
    EXPECT_TRUE(Sent<pb::PBMsgC2SMarchRequest>(pb::ID_C2S_MARCH_REQUEST, 0).empty()) << "80 silver, 60 owned";
    Raise(MarryManager::NormalMarchEvent);
    Singleton<DialogBoxManager>::GetInstance()->TriggerFun(DialogBoxManager::Right);
    // The total of exactly one also covers the first attempt: had the grand march been requested
    // late, two messages would be counted here.
    EXPECT_EQ(Sent<pb::PBMsgC2SMarchRequest>(pb::ID_C2S_MARCH_REQUEST, 1).size(), 1u) << "50 silver is paid";
}

// Differs from the normal setup in the march cost alone. The cost is an option of Install, so the
// steps are repeated here instead of calling the parent's SetUp.
class MarryFreeMarchTest : public MarryTest {
protected:
    void SetUp() override {
        Install({.marchCost = ""});
        MakeUser();
        Connect();
    }
};

TEST_F(MarryFreeMarchTest, AMarchWithoutCostStartsWithoutAsking) {
    // No dialog button is triggered in this test, so the request below must have come straight
    // from the event.
    Raise(MarryManager::NormalMarchEvent);
    const auto starts = Sent<pb::PBMsgC2SMarchRequest>(pb::ID_C2S_MARCH_REQUEST, 1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].march_type(), pb::E_MARCH_NORMAL);
    EXPECT_FALSE(Marry()->get_marchCost());
}

// Fills the manager with a record, caches, selections, a confirmation and a march, and then
// reconnects. The checks after that are in two groups: what must be gone, and what must still be
// there.
TEST_F(MarryTest, ClearForgetsTheRecordAndConfirmationButKeepsDateCachesAndSelections) {
    ServerNow(Noon + 7 * Day);
    Record(pb::E_MARRY_HUSBAND, Noon);
    HavePartnerAsFriend(150);
    // Passing true works the number out and stores it. The checks after the reconnect pass false
    // and read the stored one, which is the only source left once the record is gone.
    ASSERT_EQ(Marry()->GetElapsedDays(true), 7);
    ASSERT_EQ(Marry()->GetRelationship(true), 150);
    Marry()->set_awardType(2);
    Marry()->selectedCandyType = 2;
    Marry()->selectedCandyRow = 1;
    // The question about the march is not answered and there is no silver either, so the event
    // leaves its type and cost behind without starting anything.
    HaveSilver(0);
    Raise(MarryManager::HighClassMarchEvent);  // keeps the grand march's cost for the prompt
    pb::PBMsgS2CMarryNotify notice;
    notice.set_husband_role_id(Groom);
    notice.set_wife_role_id(Bride);
    // The confirmation and the march are given to the manager directly. This test is about the
    // state they leave, not about the way they arrive.
    Marry()->MarryRequestNotify(&notice);
    pb::PBMsgS2CMarchDataNotify march;
    march.set_begin_time(Noon + 7 * Day);
    march.set_exist_time(600);
    march.set_march_status(1);
    Marry()->SetMarchDataNotify(&march);
    // The dot has to be on before the reconnect, otherwise finding it off afterwards would show
    // nothing.
    ASSERT_TRUE(Marry()->InvokeCheckFunc("CheckRoseLoveRedPoint"));

    Marry()->OnReConnect();
    EXPECT_FALSE(Marry()->IsMarried());
    EXPECT_FALSE(Marry()->IsHusband());
    EXPECT_EQ(Marry()->GetMarryData(), nullptr);
    EXPECT_EQ(Marry()->GetMarryBase().partner_name(), "");
    EXPECT_EQ(Marry()->get_MarryStatus(), MarryManager::StatusNone);
    EXPECT_EQ(Marry()->GetRoleId(0), 0);
    EXPECT_FALSE(Marry()->IsInMarryMarch());
    EXPECT_FALSE(Marry()->FreeGiftRedPoint().HasRedPoint());

    // From here on come the values that outlive the reconnect. The wedding date, the days and the
    // relationship answer from their stored copies although the record is null.
    EXPECT_EQ(Marry()->GetMarryDate(), ClientTime::GetDateTime(Noon));
    EXPECT_EQ(Marry()->GetElapsedDays(false), 7);
    EXPECT_EQ(Marry()->GetRelationship(false), 150);
    EXPECT_EQ(Marry()->get_awardType(), 2);
    EXPECT_EQ(Marry()->selectedCandyType, 2);
    EXPECT_EQ(Marry()->selectedCandyRow, 1);
    // The march type and its cost of 80 come from the unanswered question above.
    EXPECT_EQ(Marry()->get_marchType(), pb::E_MARCH_HIGHCLASS);
    ASSERT_TRUE(Marry()->get_marchCost());
    EXPECT_EQ(Marry()->get_marchCost()->count, 80);

    // An unmarried record later leaves the date as it was.
    Record(pb::E_MARRY_SINGLE, Noon + 50 * Day);
    // The single record carries a date 50 days later. A date is taken over only from a married
    // record, so the old one still stands.
    EXPECT_EQ(Marry()->GetMarryDate(), ClientTime::GetDateTime(Noon));
}

TEST_F(MarryTest, DivorceByAgreementAndByForce) {
    Events events({MsgCodeManager::NoticeEvent, MarryManager::BreakAnswerEvent});
    // Without a marriage the event ends in a notice: the status stays none and no panel opens.
    Raise(MarryManager::ForceBreakEvent);
    EXPECT_EQ(events.notices, std::vector<std::string>{"code 52301"});
    EXPECT_EQ(Marry()->get_MarryStatus(), MarryManager::StatusNone);
    EXPECT_FALSE(Shown(MarryManager::ForceBreakPanelName));

    Record(pb::E_MARRY_HUSBAND, Noon);
    Raise(MarryManager::ForceBreakEvent);
    EXPECT_EQ(Marry()->get_MarryStatus(), MarryManager::StatusForceBreak);
    EXPECT_TRUE(Shown(MarryManager::ForceBreakPanelName));
    // The window starts on the client itself, with no server message in between, so the tolerance
    // can be far smaller than for a proposal.
    EXPECT_NEAR(Marry()->LeftTime(), 20.0f, 0.01f);
    events.clear();
    script.forceBreakCode = -7;
    MarryMsgHandler::SendForceBreakMarryRequest();
    ASSERT_EQ(Sent<pb::PBMsgC2SForceBreakMarryRequest>(pb::ID_C2S_FORCE_BREAK_MARRY_REQUEST, 1).size(), 1u);
    // The refusal code travels back from the server and is shown as a notice, so the test waits
    // for the notice instead of reading it right after the send.
    ASSERT_TRUE(PumpHeld([&] { return !events.notices.empty(); }));
    EXPECT_EQ(events.notices, std::vector<std::string>{"code -7"});

    // By agreement: both see the divorce confirmation and each answer.
    testing::LoopbackGameClient bride;
    // The forced divorce needed one client. The agreed one has two, so the bride joins here,
    // before the request that notifies her.
    ASSERT_TRUE(bride.Connect(server.host(), server.port()));
    ASSERT_TRUE(server.WaitUntil([&] { return server.OpenCount() == 2; }));
    Raise(MarryManager::BreakEvent);
    ASSERT_TRUE(PumpHeld([&] { return Marry()->get_MarryStatus() == MarryManager::StatusBreak; }));
    EXPECT_TRUE(Shown(MarryManager::BreakPanelName));
    ASSERT_TRUE(bride.WaitFor(pb::ID_S2C_BREAK_MARRY_NOTIFY));
    pb::PBMsgC2SBreakMarryAffirmRequest agree;
    agree.set_affirm(pb::Marry_Agree);
    ASSERT_TRUE(bride.Send(pb::ID_C2S_BREAK_MARRY_AFFIRM_REQUEST, agree.SerializeAsString()));
    // Index 1 is the wife. Her answer sets her own flag and must leave the player's untouched.
    ASSERT_TRUE(PumpHeld([&] { return Marry()->IsReady(1); }));
    EXPECT_FALSE(Marry()->IsUserReady());
    EXPECT_EQ(events.Count(MarryManager::BreakAnswerEvent), 1);
    MarryMsgHandler::SendBreakMarryAffirmRequest(pb::Marry_Refuse);
    ASSERT_TRUE(PumpHeld([&] { return Marry()->get_MarryStatus() == MarryManager::StatusNone; }));
    // The refusal is announced as an answer too, before or while it ends the confirmation, so the
    // count goes from 1 to 2.
    EXPECT_EQ(events.Count(MarryManager::BreakAnswerEvent), 2);
}

TEST_F(MarryTest, UnlockTitleAndPartnerQueries) {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    Events events({MsgCodeManager::NoticeEvent});
    // The feature opens at level 30. The argument decides whether a closed feature also shows a
    // notice: at level 29, false stays silent and true names the level.
    EXPECT_TRUE(MarryManager::IsFunctionOpen(true));
    user->get_pbEntity()->mutable_player_main_data()->set_role_level(29);
    EXPECT_FALSE(MarryManager::IsFunctionOpen(false));
    EXPECT_TRUE(events.notices.empty());
    EXPECT_FALSE(MarryManager::IsFunctionOpen(true));
    EXPECT_EQ(events.notices, std::vector<std::string>{"from level 30"});

    EXPECT_TRUE(MarryManager::IsMarryTitle(77)) << "the configured title";
    // Title 0 stands for no match here, even though it is asked for like a normal id.
    EXPECT_FALSE(MarryManager::IsMarryTitle(0));
    pb::PBRoleMarryBase base;
    // The user has no marriage record yet, and the text is empty. A null entity further down gives
    // the same result, so callers need no check of their own.
    EXPECT_EQ(MarryManager::GetMarryTitleText(user), "");
    base.set_partner_name("bride");
    base.set_marry_type(pb::E_MARRY_HUSBAND);
    user->SetMarryBase(base);
    EXPECT_EQ(MarryManager::GetMarryTitleText(user), "husband of bride");
    base.set_marry_type(pb::E_MARRY_WIFE);
    user->SetMarryBase(base);
    EXPECT_EQ(MarryManager::GetMarryTitleText(user), "wife of bride");
    EXPECT_EQ(MarryManager::GetMarryTitleText(nullptr), "");

    pb::PBPlayerMainData main;
    // Missing marriage data and a null pointer both lead to the same replacement text, not to an
    // empty name.
    EXPECT_EQ(MarryManager::GetMarryPartnerName(&main), "nobody");
    EXPECT_EQ(MarryManager::GetMarryPartnerName(nullptr), "nobody");
    main.mutable_marry_base()->set_partner_name("bride");
    EXPECT_EQ(MarryManager::GetMarryPartnerName(&main), "bride");

    // The activity rows' actions.
    events.clear();
    MarryManager::InvokeDoFunc("OnClickMission");
    // The mission row has no panel behind it: the click gives a notice, and its dot check further
    // down is false.
    EXPECT_EQ(events.notices, std::vector<std::string>{"code 52305"});
    MarryManager::InvokeDoFunc("OnClickJiNianRi");
    EXPECT_EQ(Marry()->get_awardType(), 1);
    EXPECT_TRUE(Shown(MarryManager::AwardPanelName));
    MarryManager::InvokeDoFunc("OnClickFriendPoint");
    // The two gift rows are told apart by the award type, 1 for anniversaries and 2 for friend
    // points.
    EXPECT_EQ(Marry()->get_awardType(), 2);
    EXPECT_FALSE(Marry()->InvokeCheckFunc("CheckMissionRedPoint"));
}

}  // namespace
}  // namespace zt
