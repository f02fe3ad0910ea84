/*
 * Checks the client's star-sign state by delivering server messages over a test connection or by
 * calling the manager's handlers directly, then reading its fields, the raised events, the shown
 * notices and the requests sent. Build prepares texts, configuration and two players, and has to
 * run before anything else in a test. The event log grows through a whole test, so event counts
 * are running totals and later steps build on what earlier ones left behind. Where nothing should
 * happen, a test sends something visible afterwards or compares exact counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "config/ConfConstellationConfig.h"
#include "core/ClientEventManager.h"
#include "features/growth/starsign/ConstellationManager.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "platform/engine/Random.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_entity.pb.h"
#include "protocol/messages/star_sign.pb.h"
#include "testing/StarSignFixture.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/UserEntity.h"

// The star-sign state as the server's notices and answers shape it: fate
// slots, lucky signs, the comment lists and the tab red flags, and the local
// checks of the player's actions.
namespace zt {
namespace {

using bagtest::EventLog;
using bagtest::Raised;

// The own sign differs from the other player's 5, so a mix-up of the two records shows in the
// results.
constexpr int OwnSign = 3, OtherPlayer = 2, UserId = 1;
constexpr int CostItem = bagtest::Potion;

// Build is a plain method rather than a SetUp, because each test chooses its own configuration
// before the connection is made.
class ConstellationManagerTest : public bagtest::ConnectedBag {
protected:
    // Installs the configuration (with `spec`), the player with sign 3 and
    // another player with sign 5, and connects.
    void Build(const testing::StarSignConfigSpec& spec = {}, bool withConfig = true) {
        // Texts and configuration are collected in the builder and take effect together at
        // Install. The players are added after that, and the message handlers are registered
        // before Connect.
        testing::ItemFixtureBuilder items = bagtest::StandardItems();
        // Short texts stand for the codes, so a test can tell from the notice alone which code was
        // shown and what was filled in for {0}.
        items.MsgCode(-7, "refused")
            .MsgCode(-50504, "short")
            .MsgCode(ConstellationManager::SameSignCode, "same sign")
            .MsgCode(ConstellationManager::EmptyCommentCode, "empty comment")
            .MsgCode(ConstellationManager::NoCommentsLeftCode, "no comments left")
            .MsgCode(ConstellationManager::FateRaisedCode, "raised by {0}")
            .MsgCode(ConstellationManager::FateAwardCode, "award {0}")
            .MsgCode(ConstellationManager::SignChangedCode, "now {0}");
        testing::AddStarSignStrings(items, {{"Constellation_4", "Cancer"}, {"ConstellationEvent_77", "a windfall"}});
        if (withConfig) testing::AddStarSignConfig(items, spec);
        items.Install();
        pb::PBEntity user;
        user.set_entity_id(UserId);
        user.mutable_position();
        user.set_star_sign(OwnSign);
        // The sign is kept twice, on the entity and in its main data. Both start equal, so the
        // sign change test can see whether both were updated.
        user.mutable_player_main_data()->set_star_sign(OwnSign);
        Entities()->AddEntity(0, 0, user);
        pb::PBEntity other;
        other.set_entity_id(OtherPlayer);
        other.set_entity_type(1);
        other.mutable_position();
        other.set_star_sign(5);
        other.mutable_player_main_data()->set_star_sign(5);
        Entities()->AddEntity(0, 1, other);
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        Connect();
    }
    static EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
    static ConstellationManager* Stars() { return Singleton<ConstellationManager>::GetInstance(); }
    static ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

    // The count is a total since the log began, not since this call. A second send awaiting the
    // same event must pass 2, or the first event would end the wait at once.
    template <class T>
    bool Send(int id, const T& message, int awaitedEvent, std::size_t count = 1) {
        return Deliver(id, message.SerializeAsString(), [&] { return events.Of(awaitedEvent).size() >= count; });
    }
    // Gives the notice texts in the order they were shown; at(0) throws if a notice came without
    // its text.
    std::vector<std::string> Notices() const {
        std::vector<std::string> shown;
        for (const Raised& r : events.Of(MsgCodeManager::NoticeEvent)) shown.push_back(r.args.at(0));
        return shown;
    }
    // An event without arguments adds an empty string, so the result has one element per event and
    // its length can be compared too.
    std::vector<std::string> ArgsOf(int id) const {
        std::vector<std::string> args;
        for (const Raised& r : events.Of(id)) args.push_back(r.args.empty() ? "" : r.args[0]);
        return args;
    }
    // The divinations left are a required argument because they alone can turn the own-sign flag
    // on, whatever the fates are.
    static pb::PBMsgS2CStarSignYunshiNotify FateNotify(std::vector<pb::PBYunshi> fates, int left, int total = 3) {
        pb::PBMsgS2CStarSignYunshiNotify notify;
        for (auto& f : fates) *notify.add_yunshi() = f;
        notify.set_zhanbu_times_left(left);
        notify.set_zhanbu_times_total(total);
        notify.set_refresh_time(86400);
        return notify;
    }
    // Each lucky event number is derived from its sign, 100 + sign, so sign 3 carries 103 and an
    // entry can be matched to its sign.
    static pb::PBMsgS2CLuckyStarSignNotify LuckyNotify(std::vector<int> signs, bool taken, int commentsLeft = 2) {
        pb::PBMsgS2CLuckyStarSignNotify notify;
        notify.set_event_actived(taken);
        for (int s : signs) {
            pb::PBLuckyStarSign* lucky = notify.add_lucky();
            lucky->set_star_sign(s);
            lucky->set_lucky_event(100 + s);
        }
        notify.set_comment_times_left(commentsLeft);
        notify.set_comment_times_total(5);
        return notify;
    }
    // Returns all requests the server received under the id, not just the awaited number, so a
    // size check also catches one sent too many.
    template <class T>
    std::vector<T> Requests(int id, std::size_t atLeast = 1) {
        Sent(id, atLeast);
        return server.ReceivedAs<T>(id);
    }

    // Holds the ids the tests look up. An id that a new test wants to count has to be added to
    // this list.
    EventLog events{{8600, 8601, 8602, 8603, 8604, 8605, 8606, 8607, 8608, 54, 15, MsgCodeManager::NoticeEvent}};
};

// Three notices in a row move the flag from off to on, leave it on, then turn it off. Event 8607
// must therefore come twice, while the fate event comes with each notice.
TEST_F(ConstellationManagerTest, FateNoticeFillsAtMostFourSlotsAndRaisesTheTabFlagOnlyOnAChange) {
    Build();
    ASSERT_TRUE(Send(pb::ID_S2C_STAR_SIGN_YUNSHI_NOTIFY,
                     FateNotify({testing::MakeYunshi(1, 40, 7), testing::MakeYunshi(2, 100, 8)}, 1, 3),
                     ConstellationManager::FateChangedEvent));
    // Bound by reference, so the same name shows the slots as the later notices rewrite them.
    const auto& slots = Stars()->constellationFateInfos();
    ASSERT_TRUE(slots[0] && slots[1]);
    EXPECT_EQ(slots[1]->fateType, 2);
    EXPECT_EQ(slots[1]->fateValue, 100);
    EXPECT_EQ(slots[0]->fateEvent, 7);
    EXPECT_FALSE(slots[2] || slots[3]) << "two entries leave the last two slots empty";
    EXPECT_EQ(Stars()->remainTime, 1);
    EXPECT_EQ(Stars()->totalTime, 3);
    EXPECT_EQ(Stars()->refreshTime, 86400);
    // The argument is the tab index, the same 0 that GetConstellationFuncIndicator takes for the
    // own-sign tab.
    EXPECT_EQ(ArgsOf(8607), (std::vector<std::string>{"0"}));
    EXPECT_EQ(events.Of(54).size(), 1u);
    EXPECT_TRUE(Stars()->showConstellationIndicator);

    // Six entries, still a divination left: the flag stays on and nothing is raised for it.
    std::vector<pb::PBYunshi> six;
    // The values run from 10 to 60, all below the full 100, so in the next two notices only the
    // divinations left decide the flag.
    for (int t = 1; t <= 6; ++t) six.push_back(testing::MakeYunshi(t, 10 * t));
    ASSERT_TRUE(Send(pb::ID_S2C_STAR_SIGN_YUNSHI_NOTIFY, FateNotify(six, 2), ConstellationManager::FateChangedEvent, 2));
    ASSERT_TRUE(slots[3]);
    EXPECT_EQ(slots[3]->fateType, 4) << "entries past the fourth are ignored";
    EXPECT_EQ(events.Of(8607).size(), 1u);
    EXPECT_EQ(events.Of(54).size(), 1u);

    // No divination left and nothing full: the flag goes off, raised once more.
    ASSERT_TRUE(Send(pb::ID_S2C_STAR_SIGN_YUNSHI_NOTIFY, FateNotify(six, 0), ConstellationManager::FateChangedEvent, 3));
    EXPECT_EQ(ArgsOf(8607), (std::vector<std::string>{"0", "0"}));
    EXPECT_FALSE(Stars()->GetConstellationFuncIndicator(0));
    EXPECT_FALSE(Stars()->showConstellationIndicator);
}

// Each answer is sent twice, first refused with -7 and then accepted with 0. The refusal must show
// one notice and the acceptance one event, so a refusal that was applied as well would make the
// event count one too high.
TEST_F(ConstellationManagerTest, EveryAnswerWithACodeIsAppliedOnlyOnSuccess) {
    Build();
    pb::PBMsgS2CStarSignCommentViewResponse view;
    *view.add_comments() = testing::MakeStarSignComment(5);
    // Comment 5 is put in place directly, so the upvote answer further down has something to
    // count. The same message serves again in the second table.
    Stars()->OnStarSignCommentViewResponse(view.comments());
    struct Row {
        int id;
        std::function<std::string(int)> body;
        int event;  // 0: none, the answer changes nothing on the client
    };
    // The lambda keeps its own copy of the message and is mutable because it writes the code into
    // it. Each call overwrites the code, so the -7 of the first call does not reach the second.
    const auto coded = [](auto message) {
        return [message](int code) mutable {
            message.set_ret_code(code);
            return message.SerializeAsString();
        };
    };
    // No fate notice has arrived, so type 1 matches no slot. The raise and the award then refresh
    // the page without a notice of their own, which keeps the count at the single "refused".
    pb::PBMsgS2CStarSignShengyunResponse raise;
    raise.set_yunshi_type(1);
    raise.set_yunshi_value(50);
    pb::PBMsgS2CStarSignActiveYunshiResponse award;
    award.set_yunshi_type(1);
    pb::PBMsgS2CStarSignUpvoteResponse upvote;
    upvote.set_comment_id(5);
    const std::vector<Row> rows = {
        {pb::ID_S2C_STAR_SIGN_CHANGE_RESPONSE, coded(pb::PBMsgS2CStarSignChangeResponse()), 0},
        {pb::ID_S2C_STAR_SIGN_ZHANBU_RESPONSE, coded(pb::PBMsgS2CStarSignZhanbuResponse()), 8608},
        {pb::ID_S2C_STAR_SIGN_SHENGYUN_RESPONSE, coded(raise), 8601},
        {pb::ID_S2C_STAR_SIGN_ACTIVE_YUNSHI_RESPONSE, coded(award), 8601},
        {pb::ID_S2C_STAR_SIGN_ACTIVE_LUCKY_RESPONSE, coded(pb::PBMsgS2CStarSignActiveLuckyResponse()), 8602},
        {pb::ID_S2C_STAR_SIGN_COMMENT_RESPONSE, coded(pb::PBMsgS2CStarSignCommentResponse()), 8605},
        {pb::ID_S2C_STAR_SIGN_UPVOTE_RESPONSE, coded(upvote), 8606},
    };
    // Counts are taken anew for each row, since 8601 belongs to two of them and the log is not
    // cleared.
    for (const Row& r : rows) {
        const std::size_t notices = Notices().size();
        const std::size_t before = r.event ? events.Of(r.event).size() : 0;
        // The refusal is sent without a wait of its own. The wait on the next message covers both:
        // a new notice for the refusal and, where the row names an event, a new event for the
        // acceptance.
        ASSERT_TRUE(server.Send(r.id, r.body(-7)));
        ASSERT_TRUE(Deliver(r.id, r.body(0), [&] {
            return Notices().size() > notices && (!r.event || events.Of(r.event).size() > before);
        })) << r.id;
        EXPECT_EQ(Notices().size(), notices + 1) << r.id;
        EXPECT_EQ(Notices().back(), "refused") << r.id;
        if (r.event) {
            EXPECT_EQ(events.Of(r.event).size(), before + 1) << r.id << ": the refusal applied nothing";
        }
    }
    // The accepted raise and award have not created a fate in the empty first slot.
    EXPECT_EQ(Stars()->constellationFateInfos()[0], std::nullopt);
    // The comment began with no upvotes; applying the refused answer too would have made it 2.
    EXPECT_EQ(Stars()->currentCommentInfoList[0].upvotes, 1) << "counted once";

    // Notices and lists carry no code.
    const std::vector<Row> plain = {
        {pb::ID_S2C_STAR_SIGN_YUNSHI_NOTIFY, [](int) { return FateNotify({}, 0).SerializeAsString(); }, 8601},
        {pb::ID_S2C_STAR_SIGN_LUCKY_NOTIFY, [](int) { return LuckyNotify({1}, false).SerializeAsString(); }, 8602},
        {pb::ID_S2C_STAR_SIGN_COMMENT_VIEW_RESPONSE, [&](int) { return view.SerializeAsString(); }, 8604},
        {pb::ID_S2C_STAR_SIGN_COMMENT_YESTERDAY_RESPONSE,
         [](int) { return pb::PBMsgS2CStarSignCommentYesterdayResponse().SerializeAsString(); }, 8603},
        {pb::ID_S2C_STAR_SIGN_COMMENT_RECENT_RESPONSE,
         [](int) { return pb::PBMsgS2CStarSignCommentRecentResponse().SerializeAsString(); }, 8603},
    };
    for (const Row& r : plain) {
        // 8603 serves two rows, so the wait compares with the count so far instead of a fixed
        // number.
        const std::size_t before = events.Of(r.event).size();
        ASSERT_TRUE(Deliver(r.id, r.body(0), [&] { return events.Of(r.event).size() > before; })) << r.id;
    }
}

// The flag is on when a divination is left or when some fate at 100 is still untaken. The handler
// is called directly, and both ways of asking for the flag must agree.
TEST_F(ConstellationManagerTest, OwnSignFlagFollowsDivinationsAndUntakenFullFates) {
    Build();
    struct Case {
        const char* name;
        int left;
        std::vector<pb::PBYunshi> fates;
        bool flag;
    };
    // The expected flag switches between the first four cases, so a value left over from the case
    // before would fail. In the third, type 1 is full but taken and type 2 is full and untaken,
    // which is enough for true.
    const std::vector<Case> cases = {
        {"a divination left", 1, {testing::MakeYunshi(1, 20)}, true},
        {"every full fate taken", 0, {testing::MakeYunshi(1, 100, 0, true), testing::MakeYunshi(2, 30)}, false},
        {"a full fate not taken", 0, {testing::MakeYunshi(1, 100, 0, true), testing::MakeYunshi(2, 100)}, true},
        {"just below full", 0, {testing::MakeYunshi(1, 99)}, false},
        {"no fates at all", 0, {}, false},
    };
    for (const Case& c : cases) {
        pb::PBMsgS2CStarSignYunshiNotify notify = FateNotify(c.fates, c.left);
        Stars()->OnConstellationFateInfoNotice(notify.yunshi(), c.left, 3, 0);
        EXPECT_EQ(Stars()->CheckSelfConstellationIndicator(), c.flag) << c.name;
        EXPECT_EQ(Stars()->GetConstellationFuncIndicator(0), c.flag) << c.name;
    }
}

// The flag needs the player's sign at index 0 or 1 of the lucky list and an award not yet taken. A
// sign further down is still stored in the list but raises no flag.
TEST_F(ConstellationManagerTest, LuckyFlagLooksAtTheFirstTwoLuckySignsOnly) {
    Build();
    struct Case {
        const char* name;
        std::vector<int> signs;
        bool taken;
        bool flag;
    };
    const std::vector<Case> cases = {
        {"own sign first", {OwnSign, 7, 9}, false, true},
        {"own sign second", {7, OwnSign}, false, true},
        {"own sign third gets no flag", {7, 9, OwnSign}, false, false},
        {"award already taken", {OwnSign}, true, false},
        {"not among them", {1, 2}, false, false},
    };
    for (const Case& c : cases) {
        const pb::PBMsgS2CLuckyStarSignNotify notify = LuckyNotify(c.signs, c.taken);
        Stars()->OnLuckyStarSignNotify(c.taken, notify.lucky(), 2, 5);
        EXPECT_EQ(Stars()->GetConstellationFuncIndicator(1), c.flag) << c.name;
        EXPECT_EQ(Stars()->constellationLuckyInfoList.size(), c.signs.size()) << c.name;
    }
    EXPECT_EQ(Stars()->constellationLuckyInfoList[2].luckyEvent, 100 + OwnSign);
    // One event per notice, with "false" even in the case where the award was already taken, so
    // the argument does not carry the taken state.
    EXPECT_EQ(ArgsOf(8602), std::vector<std::string>(cases.size(), "false"));

    // Taking the award turns the flag off.
    const pb::PBMsgS2CLuckyStarSignNotify lucky = LuckyNotify({OwnSign}, false);
    // The last case left the flag off, so it is first turned on again; otherwise the check after
    // the award would pass without any change.
    Stars()->OnLuckyStarSignNotify(false, lucky.lucky(), 2, 5);
    ASSERT_TRUE(Stars()->GetConstellationFuncIndicator(1));
    Stars()->OnStarSignActiveLuckyResponse();
    EXPECT_TRUE(Stars()->eventActivated);
    EXPECT_FALSE(Stars()->GetConstellationFuncIndicator(1));
}

// Slots are matched by fate type, while the effect event names the slot by index. Type 2 sits in
// slot 1 and type 1 in slot 0.
TEST_F(ConstellationManagerTest, RaisingAndTakingAFateChangeOnlyTheMatchingSlot) {
    Build();
    ASSERT_TRUE(Send(pb::ID_S2C_STAR_SIGN_YUNSHI_NOTIFY,
                     FateNotify({testing::MakeYunshi(1, 40, 77), testing::MakeYunshi(2, 60)}, 0),
                     ConstellationManager::FateChangedEvent));
    pb::PBMsgS2CStarSignShengyunResponse raised;
    raised.set_yunshi_type(2);
    raised.set_yunshi_value(100);
    ASSERT_TRUE(Send(pb::ID_S2C_STAR_SIGN_SHENGYUN_RESPONSE, raised, ConstellationManager::FateChangedEvent, 2));
    EXPECT_EQ(Stars()->constellationFateInfos()[1]->fateValue, 100);
    EXPECT_EQ(ArgsOf(8608), (std::vector<std::string>{"1"}));
    // The notice shows the gain and not the new value: 100 - 60 = 40.
    EXPECT_EQ(Notices(), (std::vector<std::string>{"raised by 40"}));
    // No divination is left here, so the flag can only come from the fate that just reached 100.
    EXPECT_TRUE(Stars()->GetConstellationFuncIndicator(0)) << "a full fate not yet taken";

    pb::PBMsgS2CStarSignActiveYunshiResponse award;
    award.set_yunshi_type(1);
    ASSERT_TRUE(Send(pb::ID_S2C_STAR_SIGN_ACTIVE_YUNSHI_RESPONSE, award, ConstellationManager::FateChangedEvent, 3));
    EXPECT_TRUE(Stars()->constellationFateInfos()[0]->isActivated);
    EXPECT_EQ(ArgsOf(8608), (std::vector<std::string>{"1", "0"}));
    // The text comes from the slot's own event number: 77 leads to the string
    // "ConstellationEvent_77".
    EXPECT_EQ(Notices().back(), "award a windfall");

    // A type in no slot still refreshes the page, and changes no slot.
    raised.set_yunshi_type(9);
    // The page event is the only sign that this answer was handled, so it is awaited before
    // checking that no effect and no notice were added.
    ASSERT_TRUE(Send(pb::ID_S2C_STAR_SIGN_SHENGYUN_RESPONSE, raised, ConstellationManager::FateChangedEvent, 4));
    EXPECT_EQ(events.Of(8608).size(), 2u);
    EXPECT_EQ(Notices().size(), 2u);

    // A divination answer names no slot, so its effect event carries -1.
    ASSERT_TRUE(Send(pb::ID_S2C_STAR_SIGN_ZHANBU_RESPONSE, pb::PBMsgS2CStarSignZhanbuResponse(),
                     ConstellationManager::FateEffectEvent, 3));
    EXPECT_EQ(ArgsOf(8608).back(), "-1");
}

// Comment 5 is placed in all three lists with 2 upvotes, so one upvote answer shows which lists
// are updated. Comment 9 is only in yesterday's list and comment 6 only in the current one.
TEST_F(ConstellationManagerTest, CommentsAndUpvotesReachTheListsThatHoldThem) {
    Build();
    pb::PBMsgS2CStarSignCommentViewResponse view;
    *view.add_comments() = testing::MakeStarSignComment(5, 2);
    *view.add_comments() = testing::MakeStarSignComment(6, 0, true);
    ASSERT_TRUE(Send(pb::ID_S2C_STAR_SIGN_COMMENT_VIEW_RESPONSE, view, ConstellationManager::BubblesRebuiltEvent));
    pb::PBMsgS2CStarSignCommentRecentResponse recent;
    recent.set_cur_tab(1);
    recent.set_max_tab(4);
    *recent.add_comments() = testing::MakeStarSignComment(5, 2);
    ASSERT_TRUE(Send(pb::ID_S2C_STAR_SIGN_COMMENT_RECENT_RESPONSE, recent, ConstellationManager::HistoryChangedEvent));
    pb::PBMsgS2CStarSignCommentYesterdayResponse yesterday;
    *yesterday.add_comments() = testing::MakeStarSignComment(5, 2);
    *yesterday.add_comments() = testing::MakeStarSignComment(9, 1);
    ASSERT_TRUE(
        Send(pb::ID_S2C_STAR_SIGN_COMMENT_YESTERDAY_RESPONSE, yesterday, ConstellationManager::HistoryChangedEvent, 2));
    EXPECT_EQ(Stars()->curTab, 1);
    EXPECT_EQ(Stars()->maxTab(), 4);
    EXPECT_TRUE(Stars()->currentCommentInfoList[0].canUpvote);
    EXPECT_FALSE(Stars()->currentCommentInfoList[1].canUpvote) << "already upvoted";
    EXPECT_FALSE(Stars()->yesterdayCommentInfoList[1].canUpvote) << "yesterday's comments take no upvotes";
    EXPECT_EQ(Stars()->currentCommentInfoList[0].role.role_id(), 1005);

    pb::PBMsgS2CStarSignUpvoteResponse upvote;
    upvote.set_comment_id(5);
    ASSERT_TRUE(Send(pb::ID_S2C_STAR_SIGN_UPVOTE_RESPONSE, upvote, ConstellationManager::UpvotedEvent));
    // Both lists hold their own copy of comment 5, so each must go from 2 to 3 and close for
    // further upvotes.
    for (auto* list : {&Stars()->currentCommentInfoList, &Stars()->recentCommentInfoList}) {
        EXPECT_EQ((*list)[0].upvotes, 3);
        EXPECT_FALSE((*list)[0].canUpvote);
    }
    EXPECT_EQ(Stars()->yesterdayCommentInfoList[0].upvotes, 2) << "the yesterday list is not touched";
    EXPECT_EQ(ArgsOf(8606), (std::vector<std::string>{"5"}));
    // One entry for each event in order: the recent page, yesterday's list, then the upvote, which
    // alone passes "false".
    EXPECT_EQ(ArgsOf(8603), (std::vector<std::string>{"true", "true", "false"}));

    // Only in yesterday's list: neither event. A refused upvote changes nothing.
    upvote.set_comment_id(9);
    // This answer leaves nothing to wait for. The refused one sent after it shows a notice, and
    // once that is seen the checks below cover both.
    ASSERT_TRUE(server.Send(pb::ID_S2C_STAR_SIGN_UPVOTE_RESPONSE, upvote.SerializeAsString()));
    upvote.set_comment_id(6);
    upvote.set_ret_code(-7);
    ASSERT_TRUE(Deliver(pb::ID_S2C_STAR_SIGN_UPVOTE_RESPONSE, upvote.SerializeAsString(),
                        [&] { return !Notices().empty(); }));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"refused"}));
    EXPECT_EQ(events.Of(8606).size(), 1u);
    EXPECT_EQ(events.Of(8603).size(), 3u);
    EXPECT_EQ(Stars()->yesterdayCommentInfoList[1].upvotes, 1);
    EXPECT_EQ(Stars()->currentCommentInfoList[1].upvotes, 0);
}

// Robot comments follow the server's and fill up to the view count of 10. The number of configured
// entries looked at is fixed by the gap, so an absent entry leaves the list one short instead of
// letting a later one move up.
TEST_F(ConstellationManagerTest, RobotCommentsFillTheBubblesUpToTheViewCount) {
    testing::StarSignConfigSpec spec;
    spec.viewCount = 10;
    // The second entry is absent.
    for (const char* text : {"r1", "", "r3", "r4", "r5"})
        spec.robots.push_back(*text ? testing::RobotCommentSpec{40, text, 3, 1700000000} : testing::RobotCommentSpec{});
    Build(spec);
    struct Case {
        int serverComments;
        std::vector<std::string> added;
    };
    // Need = 10 - server comments; the absent entry still uses up its turn.
    const std::vector<Case> cases = {{7, {"r1", "r3"}}, {8, {"r1"}}, {9, {"r1"}}, {10, {}}, {12, {}}};
    for (const Case& c : cases) {
        pb::PBMsgS2CStarSignCommentViewResponse view;
        for (int i = 0; i < c.serverComments; ++i) *view.add_comments() = testing::MakeStarSignComment(i + 1);
        // The log keeps the events of earlier cases, so each case waits for one more than it
        // found.
        const std::size_t before = events.Of(ConstellationManager::BubblesRebuiltEvent).size();
        ASSERT_TRUE(Send(pb::ID_S2C_STAR_SIGN_COMMENT_VIEW_RESPONSE, view, ConstellationManager::BubblesRebuiltEvent,
                         before + 1));
        const auto& list = Stars()->currentCommentInfoList;
        ASSERT_EQ(list.size(), c.serverComments + c.added.size()) << c.serverComments;
        for (std::size_t i = 0; i < c.added.size(); ++i) {
            const ConstellationCommentInfo& robot = list[c.serverComments + i];
            EXPECT_EQ(robot.content, c.added[i]) << c.serverComments;
            // Robots share the id -1, so they cannot be told apart by id.
            EXPECT_EQ(robot.commentId, -1);
            EXPECT_TRUE(robot.isRobot && robot.canUpvote);
            EXPECT_EQ(robot.role.role_face(), 40);
            EXPECT_EQ(robot.upvotes, 3);
            EXPECT_EQ(robot.commentTime, 1700000000);
        }
    }
}

// The sign is compared before anything is sent. The request for sign 7 doubles as proof for the
// first call: exactly one request arrives, and it carries 7.
TEST_F(ConstellationManagerTest, ChangingToTheCurrentSignSendsNothingAndAnEmptyCostSends) {
    Build();
    Stars()->OnClickChangeConstellation(OwnSign);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"same sign"}));
    Stars()->OnClickChangeConstellation(7);
    const auto sent = Requests<pb::PBMsgC2SStarSignChangeRequest>(pb::ID_C2S_STAR_SIGN_CHANGE_REQUEST);
    ASSERT_EQ(sent.size(), 1u) << "the current sign sent nothing";
    EXPECT_EQ(sent[0].star_sign(), 7);
}

TEST_F(ConstellationManagerTest, ChangingTheSignWithoutTheCostShowsTheShortageAndSendsNothing) {
    testing::StarSignConfigSpec spec;
    // A cost is written as item id, comma, amount.
    spec.changeConsume = std::to_string(CostItem) + ",1";
    Build(spec);
    Stars()->OnClickChangeConstellation(7);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"short"}));
    // Nothing is expected, so the minimum passed is 0.
    EXPECT_TRUE(Requests<pb::PBMsgC2SStarSignChangeRequest>(pb::ID_C2S_STAR_SIGN_CHANGE_REQUEST, 0).empty());
}

TEST_F(ConstellationManagerTest, ActionsCheckWhatTheyMustAndSendTheirFields) {
    Build();
    // No comments are left at this point either, yet the empty text is what gets reported, so the
    // text is checked before the count.
    Stars()->OnSendCommentRequest("", true);
    Stars()->OnSendCommentRequest("hi", true);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"empty comment", "no comments left"}));
    // The message only supplies an empty lucky list; the one remaining comment is passed as an
    // argument of its own.
    const pb::PBMsgS2CLuckyStarSignNotify lucky = LuckyNotify({}, false, 1);
    Stars()->OnLuckyStarSignNotify(false, lucky.lucky(), 1, 5);
    Stars()->OnSendCommentRequest("hi", true);
    const auto comments = Requests<pb::PBMsgC2SStarSignCommentRequest>(pb::ID_C2S_STAR_SIGN_COMMENT_REQUEST);
    ASSERT_EQ(comments.size(), 1u);
    EXPECT_EQ(comments[0].content(), "hi");
    EXPECT_TRUE(comments[0].send_to_world());
    // The first answer uses up the single remaining comment, the second finds 0 and must leave it
    // there.
    Stars()->OnStarSignCommentResponse();
    Stars()->OnStarSignCommentResponse();
    EXPECT_EQ(Stars()->commentRemainTime, 0) << "never below 0";

    // The argument is a step from the current page: 2 + 1 asks for page 3. Asking does not move
    // curTab, so the tab click afterwards still asks for page 2.
    Stars()->curTab = 2;
    Stars()->OnSendCommentRecentRequest(1);
    Stars()->OnClickCommentTab(0);
    const auto pages = Requests<pb::PBMsgC2SStarSignCommentRecentRequest>(pb::ID_C2S_STAR_SIGN_COMMENT_RECENT_REQUEST, 2);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].tab(), 3);
    EXPECT_EQ(pages[1].tab(), 2);

    // Yesterday's comments are asked for once, then served from the list.
    Stars()->OnClickCommentTab(1);
    ASSERT_EQ(Sent(pb::ID_C2S_STAR_SIGN_COMMENT_YESTERDAY_REQUEST, 1).size(), 1u);
    pb::PBMsgS2CStarSignCommentYesterdayResponse yesterday;
    *yesterday.add_comments() = testing::MakeStarSignComment(3);
    // Fills the list directly. Having entries is what makes the second click raise the event at
    // once without a request.
    Stars()->OnStarSignCommentYesterdayResponse(yesterday.comments());
    const std::size_t before = events.Of(8603).size();
    Stars()->OnClickCommentTab(1);
    EXPECT_EQ(events.Of(8603).size(), before + 1);
    EXPECT_EQ(Sent(pb::ID_C2S_STAR_SIGN_COMMENT_YESTERDAY_REQUEST, 2).size(), 1u);

    // An empty cost means nothing to pay, so the raise goes out. The same fate with a cost the
    // player cannot pay must not add a second request.
    Stars()->OnClickChangeUpFate(4, "");
    const auto fates = Requests<pb::PBMsgC2SStarSignShengyunRequest>(pb::ID_C2S_STAR_SIGN_SHENGYUN_REQUEST);
    ASSERT_EQ(fates.size(), 1u);
    EXPECT_EQ(fates[0].yunshi_type(), 4);
    Stars()->OnClickChangeUpFate(4, std::to_string(CostItem) + ",1");
    EXPECT_EQ(Sent(pb::ID_C2S_STAR_SIGN_SHENGYUN_REQUEST, 2).size(), 1u) << "an unpaid raise is not sent";
}

// The same change is made for the other player, the player and an unknown id. The first two update
// both stored signs and raise event 15 through the queue; only the player's own also raises 8600
// and a notice.
TEST_F(ConstellationManagerTest, SignChangeNoticeRaisesTheOwnEventsAtOnceAndTheEntityEventAtTheNextUpdate) {
    Build();
    Stars()->OnStarSignChangeNotify(OtherPlayer, 9);
    PlayerEntity* other = Entities()->GetEntity<PlayerEntity>(OtherPlayer);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->get_pbEntity()->star_sign(), 9);
    EXPECT_EQ(other->get_pbEntity()->player_main_data().star_sign(), 9);
    EXPECT_TRUE(events.Of(15).empty()) << "queued for the next update";
    // The direct call bypasses the connection, so the queue has to be run by hand before event 15
    // can be seen.
    Events()->Update();
    EXPECT_EQ(ArgsOf(15), (std::vector<std::string>{std::to_string(OtherPlayer)}));
    EXPECT_TRUE(events.Of(8600).empty());
    EXPECT_TRUE(Notices().empty());

    // The player's own, through the entity handler's 593.
    pb::PBMsgS2CStarSignChangeNotify own;
    own.set_entity_id(UserId);
    own.set_star_sign(4);
    ASSERT_TRUE(Send(pb::ID_SCENE_S2C_STAR_SIGN_CHANGE_NOTIFY, own, ConstellationManager::OwnSignChangedEvent));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"now Cancer"}));
    const pb::PBEntity* record = Entities()->get_userEntity()->get_pbEntity();
    EXPECT_EQ(record->star_sign(), 4);
    EXPECT_EQ(record->player_main_data().star_sign(), 4);
    // The second event 15 is queued as well and may come after the own event, so frames are run
    // until it arrives.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return events.Of(15).size() == 2; }));
    EXPECT_EQ(ArgsOf(15).back(), std::to_string(UserId));

    // An unknown entity changes nothing.
    Stars()->OnStarSignChangeNotify(99, 2);
    // The queue is run first; otherwise an event still waiting in it would go unnoticed.
    Events()->Update();
    EXPECT_EQ(events.Of(15).size(), 2u);
}

// Templates under sign 0 are open to every sign. With sign 3 the choice is any1, any2 and own1 to
// own3, five in all, which a count of 3 cuts by two; "other" belongs to sign 5 and never takes
// part.
TEST_F(ConstellationManagerTest, CommentTemplatesAreTheOwnSignsCutAtRandomOnceForTheRun) {
    testing::StarSignConfigSpec spec;
    spec.commentCount = 3;
    spec.templates = {{0, {"any1", "any2"}}, {OwnSign, {"own1", "own2", "own3"}}, {5, {"other"}}};
    Build(spec);
    // Seeded right before the list is built, since the expected texts depend on the exact draws.
    // Any further draw in between would change them.
    engine::Random::InitState(1);
    const std::vector<std::string>* list = Stars()->GetCommentTempContents();
    ASSERT_TRUE(list);
    // Two of the five the player's sign may use are removed by the seeded draws.
    EXPECT_EQ(*list, (std::vector<std::string>{"any1", "any2", "own2"}));

    // Kept for the run, even when the sign changes.
    Stars()->OnStarSignChangeNotify(UserId, 5);
    // Comparing the pointers shows that it is the same list, not an equal one built again.
    EXPECT_EQ(Stars()->GetCommentTempContents(), list);
    EXPECT_EQ(list->size(), 3u);
}

// Without configuration the look-ups give an empty string or null instead of failing, and a
// comment list holds just what the server sent.
TEST_F(ConstellationManagerTest, NoTemplatesWithoutACountOrWithoutConfiguration) {
    Build({}, false);
    EXPECT_EQ(Stars()->GetCommentTempContents(), nullptr);
    EXPECT_EQ(Stars()->GetConstellationIcon(1), "");
    EXPECT_EQ(Stars()->GetConstellationFateConf(1), nullptr);
    // No robots either.
    pb::PBMsgS2CStarSignCommentViewResponse view;
    *view.add_comments() = testing::MakeStarSignComment(1);
    Stars()->OnStarSignCommentViewResponse(view.comments());
    EXPECT_EQ(Stars()->currentCommentInfoList.size(), 1u);
}

TEST_F(ConstellationManagerTest, LookUpsTakeTheFirstMatch) {
    testing::StarSignConfigSpec spec;
    // Sign 2 is listed twice to show that the later entry is ignored; sign 12 is not listed and
    // gives an empty string.
    spec.signs = {{1, "icon1", "sprite1"}, {2, "icon2", "sprite2"}, {2, "late", "late"}};
    spec.fates = {{3, "2001,1"}};
    spec.templates = {{0, {"any"}}};
    Build(spec);
    EXPECT_EQ(Stars()->GetConstellationIcon(2), "icon2");
    EXPECT_EQ(Stars()->GetConstellationSprite(1), "sprite1");
    EXPECT_EQ(Stars()->GetConstellationIcon(12), "");
    ASSERT_TRUE(Stars()->GetConstellationFateConf(3));
    EXPECT_EQ(Stars()->GetConstellationFateConf(3)->consume(), "2001,1");
    // A template for every sign exists here, so it is the count of 0 that leads to null.
    EXPECT_EQ(Stars()->GetCommentTempContents(), nullptr) << "comment_count 0";
    // Tab 1 is yesterday's list; a tab number without a list gives null, and a flag index without
    // a flag gives false.
    EXPECT_EQ(Stars()->GetCommentInfoList(2), nullptr);
    EXPECT_EQ(Stars()->GetCommentInfoList(1), &Stars()->yesterdayCommentInfoList);
    EXPECT_FALSE(Stars()->GetConstellationFuncIndicator(4));
}

}  // namespace
}  // namespace zt
