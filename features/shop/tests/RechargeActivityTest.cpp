/*
 * Checks RechargeManager in two ways: its ordering and reward rules on hand-built items, and whole
 * round trips in which an answer is queued, an event makes the manager send its request, and
 * frames are pumped until the result appears as an event or a notice. RechargeTest::Receive is the
 * path by which lists reach the manager in the fixture tests. Answers merge into what earlier ones
 * left behind, so the steps inside a test depend on their order. The recorder in the fixture
 * serves both the waiting and the assertions, so tests clear it or compare with an earlier count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/ConfExpAdd.h"
#include "features/shop/RechargeManager.h"
#include "features/shop/RechargeMsgHandler.h"
#include "features/shop/tests/RechargeTestSupport.h"
#include "features/shop/tests/ShopTestSupport.h"
#include "protocol/ids/reward_shop_rank.pb.h"
#include "protocol/messages/charge_activity.pb.h"
#include "testing/ConfigContainerWriter.h"
#include "world/entities/UserEntity.h"

// The recharge activities over the loopback server: the lists asked for when
// the own entity is built, merged by kind and kept sorted, the claims, the
// red points and the HUD caption.
namespace zt {
namespace {

using namespace shoptest;
using Item = pb::PBChargeActiveInfo;
using R = RechargeManager;
// AddConfig gives this code the text "refused", so a notice with that text shows that the return
// code of an answer was looked up and reported.
constexpr int Refused = -48;

// Reduces a list to its ids so that content and order are compared in one step. A null list gives
// an empty vector, so a missing list and an empty one look alike here.
std::vector<std::int32_t> Ids(const R::ItemList* list) {
    std::vector<std::int32_t> ids;
    if (list)
        for (const Item& item : *list) ids.push_back(item.active_id());
    return ids;
}

R* Recharge() { return Singleton<R>::GetInstance(); }

// The claim state is compared before the target. Item a is unclaimed with target 100, b claimed
// with 50 and c unclaimed with 60, so the order is c, a, b, although b has the lowest target.
TEST(RechargeOrderTest, UnclaimedFirstThenByTargetAndMissingItemsLast) {
    const Item a = MakeItem({.id = 1, .target = 100, .got = 0});
    const Item b = MakeItem({.id = 2, .target = 50, .got = 1});
    const Item c = MakeItem({.id = 3, .target = 60, .got = 0});
    const Item noTarget = MakeItem({.id = 4, .got = 0, .progress = false});
    EXPECT_LT(R::CompareTo(&c, &a), 0);
    EXPECT_LT(R::CompareTo(&a, &b), 0) << "claimed after unclaimed, whatever the target";
    EXPECT_GT(R::CompareTo(&b, &c), 0);
    // A strict order: nothing before itself, missing items after every present one.
    for (const Item* item : {&a, &b, &c, &noTarget}) {
        EXPECT_EQ(R::CompareTo(item, item), 0);
        EXPECT_LT(R::CompareTo(item, nullptr), 0);
        EXPECT_GT(R::CompareTo(nullptr, item), 0);
    }
    EXPECT_EQ(R::CompareTo(nullptr, nullptr), 0);
    // Both items are unclaimed, so the targets decide: 0 against 60.
    EXPECT_LT(R::CompareTo(&noTarget, &c), 0) << "no condition compares as target 0";

    // Progress can be missing at three depths: no check list, a list without entries, and an entry
    // without a condition. Each one is built from the one before and must give no value.
    EXPECT_EQ(R::GetCurrentAndTargetRechargeValue(&noTarget), std::nullopt);
    Item emptyChecks = noTarget;
    // The mutable accessor creates the submessage, so the list is now present but empty, which
    // protobuf keeps apart from an absent one.
    emptyChecks.mutable_cond_check_list();
    EXPECT_EQ(R::GetCurrentAndTargetRechargeValue(&emptyChecks), std::nullopt);
    Item noCond = emptyChecks;
    // Sets the current value and leaves the condition unset. The pair is then withheld as a whole,
    // not returned as 5 and 0.
    noCond.mutable_cond_check_list()->add_cond_check()->set_check_value(5);
    EXPECT_EQ(R::GetCurrentAndTargetRechargeValue(&noCond), std::nullopt);
    EXPECT_EQ(R::GetCurrentAndTargetRechargeValue(&a), (std::array<std::int32_t, 2>{0, 100}));

    // Claimed means that the times taken have reached the times allowed: b has 1 of 1, a has 0 of
    // 1. A null item counts as claimed.
    EXPECT_TRUE(R::CurrentItemAwardIsGet(nullptr));
    EXPECT_TRUE(R::CurrentItemAwardIsGet(&b));
    EXPECT_FALSE(R::CurrentItemAwardIsGet(&a));
    // Item a was built without awards, so its award message was never created and the result is
    // null, not an empty message.
    EXPECT_EQ(R::GetRechargeItemAwardByActiveId(&a), nullptr);
}

// The first item that has reached its target decides alone. In the third case 70 of 60 is reached
// but claimed, so the answer is false, although the second item at 100 of 100 could still be
// claimed.
TEST(RechargeOrderTest, ANewRewardIsAnsweredByTheFirstReachedItemInOrder) {
    struct Case {
        const char* name;
        std::vector<ItemSpec> items;
        bool expected;
    };
    // The lists are passed as written, without sorting, so a claimed item can stand in front of an
    // unclaimed one. An item without progress is passed over and does not end the search, and 5 of
    // 5 counts as reached.
    const std::vector<Case> cases = {
        {"none reached", {{.current = 0, .target = 60}, {.current = 10, .target = 100}}, false},
        {"the second reached", {{.current = 0, .target = 60}, {.current = 100, .target = 100}}, true},
        {"first reached is claimed", {{.current = 70, .target = 60, .got = 1}, {.current = 100, .target = 100}}, false},
        {"unreached without progress", {{.progress = false}, {.current = 5, .target = 5}}, true},
        {"empty", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        R::ItemList list;
        for (const ItemSpec& spec : c.items) list.push_back(MakeItem(spec));
        EXPECT_EQ(Recharge()->CheckNewReward(&list), c.expected);
    }
    EXPECT_FALSE(Recharge()->CheckNewReward(nullptr));
}

class RechargeTest : public ShopTest {
protected:
    // Writes the configuration as numbered fields: each tag goes into field 11 with its index,
    // caption and page name, and its item descriptions into the repeated field 5. Id 11 has
    // different texts under tags 1 and 3, so a test can tell which tag a description was taken
    // from.
    void AddConfig(testing::ItemFixtureBuilder& items) override {
        // Stands before the early return, so the refusal text is registered with or without the
        // recharge configuration.
        items.MsgCode(Refused, "refused");
        if (!withConfig) return;
        testing::RowMessage config;
        for (int index : {1, 2, 3}) {
            testing::RowMessage tag;
            tag.Int32(1, index).String(2, "tab " + std::to_string(index)).String(3, "page" + std::to_string(index));
            if (index == 1) {
                tag.Message(5, testing::RowMessage().Int32(1, 11).String(2, "first a").String(3, "first b"));
                tag.Message(5, testing::RowMessage().Int32(1, 12).String(2, "first only"));
            }
            if (index == 3) tag.Message(5, testing::RowMessage().Int32(1, 11).String(2, "award of 11"));
            config.Message(11, tag);
        }
        items.Object(R::ConfigName, "ConfRecharge", config.bytes());
    }
    void SetUp() override {
        ShopTest::SetUp();
        Singleton<StaticStringMgr>::GetInstance()->AddStaticString(0, R::NotRechargedKey, "first recharge");
        Singleton<StaticStringMgr>::GetInstance()->AddStaticString(0, R::RechargedKey, "recharged");
        // The result is dropped; the call makes sure that the manager exists before a test pushes
        // the event it has to react to.
        Recharge();
    }

    // The lists as the server answers the next 12289, once they are applied.
    void Receive(const pb::PBMsgChargeActiveResponse& answer) {
        // The answer has to be queued first, because the event pushed below is what makes the
        // manager send its request.
        server.AnswerRequest(pb::ID_MODULE_ACTIVE_LIST_REQUEST, pb::ID_MODULE_ACTIVE_LIST_RESPONSE,
                             answer.SerializeAsString());
        // Both counts are taken before the push, so events and notices left from earlier answers
        // do not end the wait. An accepted answer is recognised by the last of its page events, a
        // refused one by its notice.
        const int before = events.Count(R::RechargeAwardPageEvent);
        const size_t notices = events.Notices().size();
        Events()->PushEvent(UserEntity::EventUserBuilt, true, 0.0f);
        ASSERT_TRUE(PumpUntil([&] {
            return events.Count(R::RechargeAwardPageEvent) > before || events.Notices().size() > notices;
        }));
    }
    // Keeps the order in which the manager holds the kinds, so a kind replaced in place can be
    // told from one removed and appended.
    std::vector<std::int32_t> Kinds() const {
        std::vector<std::int32_t> kinds;
        for (const auto& active : Recharge()->GetAllActivity()) kinds.push_back(active.charge_active_type());
        return kinds;
    }

    // Read in AddConfig during the set-up, so a derived fixture has to change it in its
    // constructor.
    bool withConfig = true;
    // The event that Receive pushes is not among these ids, so it does not show up in the
    // sequences the tests compare.
    EventRecorder events{{R::RedPointEvent, R::WindowEvent, R::FirstRechargePageEvent, R::EverydayPageEvent,
                          R::RechargeAwardPageEvent, 107}};
};

// Three answers follow one another: all kinds, kind 3 alone, and a refusal. Each is checked
// against the lists left by the one before it.
TEST_F(RechargeTest, TheOwnEntityBuiltAsksForTheThreeKindsAndAnswersMergeByKind) {
    Receive(Answer({Kind(1, {{.id = 11, .target = 100}, {.id = 12, .target = 60, .got = 1}, {.id = 13, .target = 60}}),
                    Kind(2, {{.id = 21}}), Kind(3, {{.id = 31, .target = 5}})}));
    const auto requests = server.ReceivedAs<pb::PBMsgChargeActiveRequest>(pb::ID_MODULE_ACTIVE_LIST_REQUEST);
    // One message carries all three kinds in its repeated field; there is no request per kind.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(std::vector<std::int32_t>(requests[0].charge_active_type().begin(), requests[0].charge_active_type().end()),
              (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(Kinds(), (std::vector<std::int32_t>{1, 2, 3}));
    // Items 12 and 13 share target 60, but 12 is claimed and so falls behind 11 with its target of
    // 100.
    EXPECT_EQ(Ids(Recharge()->SortedFirstRechargeItemInfo()), (std::vector<std::int32_t>{13, 11, 12}));
    // The pages refresh in one order, after any red-point refresh.
    const std::vector<int> tail(events.ids.end() - 4, events.ids.end());
    // Receive has already waited for the last of these four events, so the tail is complete at
    // this point.
    EXPECT_EQ(tail, (std::vector<int>{R::WindowEvent, R::FirstRechargePageEvent, R::EverydayPageEvent,
                                      R::RechargeAwardPageEvent}));

    // Only kind 3: kinds 1 and 2 stay, kind 3 is replaced in its place.
    events.clear();
    Receive(Answer({Kind(3, {{.id = 32, .target = 9}, {.id = 33, .target = 8}})}));
    EXPECT_EQ(Kinds(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(Ids(Recharge()->SortedRechargeAwardItemInfo()), (std::vector<std::int32_t>{33, 32}));
    EXPECT_EQ(Ids(Recharge()->SortedEverydayRechargeInfo()), (std::vector<std::int32_t>{21}));
    // The recorder was cleared, so the whole sequence is compared, which also shows that this
    // answer raised no red-point event.
    EXPECT_EQ(events.ids, (std::vector<int>{R::WindowEvent, R::FirstRechargePageEvent, R::EverydayPageEvent,
                                            R::RechargeAwardPageEvent}));

    // A refused answer shows its code and changes nothing.
    events.clear();
    // The refused answer still carries a list with item 34; its absence below shows that a refusal
    // keeps the lists from being merged.
    Receive(Answer({Kind(3, {{.id = 34}})}, Refused));
    EXPECT_EQ(events.Notices(), (std::vector<std::string>{"refused"}));
    EXPECT_EQ(Ids(Recharge()->SortedRechargeAwardItemInfo()), (std::vector<std::int32_t>{33, 32}));
    EXPECT_EQ(events.Count(R::WindowEvent), 0);
}

TEST_F(RechargeTest, AClaimSendsTheKindAndItemAndChangesNothingUntilTheNextList) {
    Receive(Answer({Kind(3, {{.id = 31, .current = 5, .target = 5}})}));
    events.clear();
    // The lambda is called on the spot, so the server is handed the finished bytes of the reply
    // and not a callback.
    server.AnswerRequest(pb::ID_MODULE_ACTIVE_AWARD_GET_REQUEST, pb::ID_MODULE_ACTIVE_AWARD_GET_RESPONSE,
                         [] {
                             pb::PBMsgChargeActiveAwardGetResponse answer;
                             answer.set_return_code(Refused);
                             return answer.SerializeAsString();
                         }());
    Recharge()->SendToGetActiveAwardGetRequest(3, 31);
    const auto claims = Await<pb::PBMsgChargeActiveAwardGetRequest>(pb::ID_MODULE_ACTIVE_AWARD_GET_REQUEST);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].charge_active_type(), 3);
    EXPECT_EQ(claims[0].active_id(), 31);
    // The request having reached the server does not mean that its reply is back, so the notice
    // needs a wait of its own.
    ASSERT_TRUE(PumpUntil([&] { return !events.Notices().empty(); }));
    EXPECT_EQ(events.Notices(), (std::vector<std::string>{"refused"}));
    // Item 31 is still held at 5 of 5 and unclaimed, so the reward continues to count as new.
    EXPECT_TRUE(Recharge()->rechargeAwardHasNewReward());
}

// The red point has two separate sources, the unseen tip and a claimable award. The tip is lowered
// first so that the later checks depend on the awards alone.
TEST_F(RechargeTest, TheRedPointFollowsTheTipAndClaimableAwards) {
    EXPECT_TRUE(Recharge()->CheckRedPoint()) << "the first-recharge tip is unseen";
    EXPECT_TRUE(Recharge()->RechargeAllAwardGet(nullptr));
    EXPECT_TRUE(Recharge()->RechargeAllAwardGet(Recharge()->SortedFirstRechargeItemInfo())) << "no items at all";
    Recharge()->SetFirstRechargeFirstTipState(false);
    EXPECT_EQ(events.Count(R::RedPointEvent), 1);
    Recharge()->SetFirstRechargeFirstTipState(false);
    EXPECT_EQ(events.Count(R::RedPointEvent), 1) << "the same value does nothing";
    // Raising the tip through the setter is ignored; Clear is what brings it back, as a later test
    // shows.
    Recharge()->SetFirstRechargeFirstTipState(true);
    EXPECT_FALSE(Recharge()->firstRechargeFirstTipState()) << "only ever lowered";
    EXPECT_FALSE(Recharge()->CheckRedPoint());

    // Kind 1 holds an item at 0 of 60 and one at 100 of 100, and the second is enough for a red
    // point. Kind 2 is past its target at 9 of 1 and still gives none by index.
    Receive(Answer({Kind(1, {{.id = 11, .current = 0, .target = 60}, {.id = 12, .current = 100, .target = 100}}),
                    Kind(2, {{.id = 21, .current = 9, .target = 1}})}));
    EXPECT_TRUE(Recharge()->GetIsShowRedPointByIndex(1));
    EXPECT_FALSE(Recharge()->GetIsShowRedPointByIndex(2));
    EXPECT_TRUE(Recharge()->CheckRedPoint());
    EXPECT_TRUE(Recharge()->IsShowLeftTag(1));
    EXPECT_FALSE(Recharge()->IsShowLeftTag(2)) << "the everyday tab is never listed";
    EXPECT_FALSE(Recharge()->IsShowLeftTag(3)) << "not received";

    // Holding a kind 3 list is enough to show its tab, while the red point needs a reached target:
    // 1 of 5 does not give it, 5 of 5 in the next answer does.
    Receive(Answer({Kind(3, {{.id = 31, .current = 1, .target = 5}})}));
    EXPECT_TRUE(Recharge()->IsShowLeftTag(3));
    EXPECT_FALSE(Recharge()->GetIsShowRedPointByIndex(3));
    Receive(Answer({Kind(3, {{.id = 31, .current = 5, .target = 5}})}));
    EXPECT_TRUE(Recharge()->GetIsShowRedPointByIndex(3));
}

TEST_F(RechargeTest, EveryFirstRechargeAwardClaimedLowersTheTipOnceAndHidesTheTab) {
    Receive(Answer({Kind(1, {{.id = 11, .current = 60, .target = 60, .got = 1},
                             {.id = 12, .current = 100, .target = 100, .got = 1}})}));
    // The test never calls the setter, so it is the arrival of a fully claimed list that lowers
    // the tip.
    EXPECT_FALSE(Recharge()->firstRechargeFirstTipState());
    EXPECT_EQ(events.Count(R::RedPointEvent), 1);
    EXPECT_FALSE(Recharge()->IsShowLeftTag(1));
    // Counted again because IsShowLeftTag ran in between: asking about the tab must not send a
    // second event.
    EXPECT_EQ(events.Count(R::RedPointEvent), 1);
    EXPECT_FALSE(Recharge()->CheckRedPoint());

    // Back at login the lists go and the tip shows again.
    Recharge()->Clear();
    EXPECT_TRUE(Recharge()->GetAllActivity().empty());
    // With no lists held, the red point can only come from the tip, so this shows that Clear has
    // raised it again.
    EXPECT_TRUE(Recharge()->CheckRedPoint());
}

// The caption depends on the current value of the first item and not on its target: 0 of 60 gives
// one text, 30 of 60 already the other. Without a list, an item or progress there is no caption.
TEST_F(RechargeTest, TheHudCaptionSaysWhetherTheFirstItemHasBeenRecharged) {
    EXPECT_EQ(Recharge()->ShowRechargeHudButtonName(), std::nullopt) << "no list";
    Receive(Answer({Kind(1, {{.id = 11, .current = 0, .target = 60}})}));
    EXPECT_EQ(Recharge()->ShowRechargeHudButtonName(), "first recharge");
    Receive(Answer({Kind(1, {{.id = 11, .current = 30, .target = 60}})}));
    EXPECT_EQ(Recharge()->ShowRechargeHudButtonName(), "recharged");
    Receive(Answer({Kind(1, {{.id = 11, .progress = false}})}));
    EXPECT_EQ(Recharge()->ShowRechargeHudButtonName(), std::nullopt);
    Receive(Answer({Kind(1, {})}));
    EXPECT_EQ(Recharge()->ShowRechargeHudButtonName(), std::nullopt);
}

// A null item gives no value at all, while a valid item with no tab selected gives an empty
// vector.
TEST_F(RechargeTest, ItemDescriptionsComeFromTheSelectedTab) {
    const Item eleven = MakeItem({.id = 11});
    EXPECT_EQ(Recharge()->GetItemDes(&eleven), std::vector<std::string>{}) << "no tab selected";
    EXPECT_EQ(Recharge()->GetItemDes(nullptr), std::nullopt);
    const auto& tags = Recharge()->GetConfRecharge()->panel_tag();
    // The selection is a plain pointer to an entry inside the configuration, so it is valid only
    // as long as that configuration is.
    Recharge()->selectedTag = &tags[0];
    EXPECT_EQ(Recharge()->GetItemDes(&eleven), (std::vector<std::string>{"first a", "first b"}));
    const Item twelve = MakeItem({.id = 12});
    EXPECT_EQ(Recharge()->GetItemDes(&twelve), (std::vector<std::string>{"first only"}));
    Recharge()->selectedTag = &tags[2];
    EXPECT_EQ(Recharge()->GetItemDes(&eleven), (std::vector<std::string>{"award of 11"}));
}

class RechargeWithoutConfigTest : public RechargeTest {
protected:
    // A derived constructor cannot initialise a base member in its initialiser list, so the flag
    // is assigned in the body, still ahead of SetUp.
    RechargeWithoutConfigTest() { withConfig = false; }
};

// The tip is unseen here as well, yet without configuration it raises no red point. The
// descriptions give no value, unlike the empty vector returned when only the tab is missing.
TEST_F(RechargeWithoutConfigTest, NoConfigurationShowsNoRedPointAndNoTexts) {
    EXPECT_FALSE(Recharge()->CheckRedPoint());
    const Item eleven = MakeItem({.id = 11});
    EXPECT_EQ(Recharge()->GetItemDes(&eleven), std::nullopt);
}

}  // namespace
}  // namespace zt
