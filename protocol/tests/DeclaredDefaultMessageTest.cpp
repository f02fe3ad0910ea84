/*
 * Checks fields whose default is a declared value, such as a count of one or a particular member,
 * using the Encode and Decode helpers of the shared test support. Each test looks at an untouched
 * or partly filled record and then at its bytes: the default is omitted, while another value is
 * written even when it is zero. Dropping a zero here would make the receiver read the default
 * instead.
 */
#include <gtest/gtest.h>

#include "protocol/messages/auction.pb.h"
#include "protocol/messages/jianmen.pb.h"
#include "protocol/messages/ladder.pb.h"
#include "protocol/messages/marry.pb.h"
#include "protocol/messages/tianming.pb.h"
#include "protocol/tests/MessageBodyTestSupport.h"

namespace {

namespace pb = zt::pb;
using namespace zt::testing::messagebody;

// Declared defaults that are neither zero nor the first member: the default
// is what is left off the wire, and what an absent field reads as.
TEST(DeclaredDefaultMessageTest, AuctionCountsDefaultToOne) {
    pb::PBMsgC2SAuctionSaleRequest sale;
    EXPECT_EQ(sale.sale_count(), 1);
    sale.set_sale_pos(3);
    sale.set_sale_count(1);
    sale.set_sale_price(100);
    // The count of 1 leaves no trace: field 1 holds position 3 and field 3 holds price 100 (0x64).
    EXPECT_EQ(Encode(sale), (Bytes{0x08, 0x03, 0x18, 0x64}));
    sale.set_sale_count(0);
    // A count of 0 has to travel as 0x10 0x00, because leaving it out would be read as 1.
    EXPECT_EQ(Encode(sale), (Bytes{0x08, 0x03, 0x10, 0x00, 0x18, 0x64}));

    pb::PBMsgC2SAuctionBuyRequest buy;
    buy.set_auction_id(9);
    buy.set_buy_count(1);
    EXPECT_EQ(Encode(buy), (Bytes{0x08, 0x09}));
    buy.set_buy_count(2);
    EXPECT_EQ(Encode(buy), (Bytes{0x08, 0x09, 0x10, 0x02}));

    pb::PBMsgS2CAuctionSaleResponse sold;
    // The answer numbers its fields differently from the request: position is field 2 and count is
    // field 3.
    ASSERT_TRUE(Decode(sold, {0x10, 0x04}));
    EXPECT_EQ(sold.sale_pos(), 4);
    EXPECT_EQ(sold.sale_count(), 1);
    ASSERT_TRUE(Decode(sold, {0x10, 0x04, 0x18, 0x00}));
    EXPECT_EQ(sold.sale_count(), 0);
}

TEST(DeclaredDefaultMessageTest, MarriageAnswerDefaultsToRefusalNotToTheFirstMember) {
    pb::PBMsgC2SMarryAffirmRequest affirm;
    EXPECT_EQ(affirm.affirm(), pb::Marry_Refuse);
    EXPECT_EQ(Encode(affirm), Bytes{});
    affirm.set_affirm(pb::Marry_Refuse);
    EXPECT_EQ(Encode(affirm), Bytes{});
    affirm.set_affirm(pb::Marry_Agree);
    EXPECT_EQ(Encode(affirm), (Bytes{0x08, 0x01}));

    pb::PBMsgS2CMarryAffirmNotify notify;
    ASSERT_TRUE(Decode(notify, {0x08, 0x05}));
    EXPECT_EQ(notify.role_id(), 5);
    EXPECT_EQ(notify.affirm(), pb::Marry_Refuse);
    // Zero names no member of this enumeration, so it is refused rather than replaced by the
    // default refusal.
    EXPECT_FALSE(Decode(notify, {0x08, 0x05, 0x10, 0x00}));
}

TEST(DeclaredDefaultMessageTest, TianmingTypeDefaultsToTheFirstStarAlthoughZeroIsAMember) {
    pb::PBMsgC2STianmingActivateRequest activate;
    EXPECT_EQ(activate.tianming_type(), pb::TIANMING_JINLONG);
    activate.set_tianming_type(pb::TIANMING_JINLONG);
    EXPECT_EQ(Encode(activate), Bytes{});
    activate.set_tianming_type(pb::TIANMING_NULL);
    // TIANMING_NULL is zero but not the default, so it is written out explicitly.
    EXPECT_EQ(Encode(activate), (Bytes{0x08, 0x00}));

    pb::PBMsgS2CTianmingRentResponse rent;
    // In this answer field 1 is not the type, which is field 2; the zero here leaves the type
    // absent, and it reads as its default.
    ASSERT_TRUE(Decode(rent, {0x08, 0x00}));
    EXPECT_EQ(rent.tianming_type(), pb::TIANMING_JINLONG);
    ASSERT_TRUE(Decode(rent, {0x10, 0x00}));
    EXPECT_EQ(rent.tianming_type(), pb::TIANMING_NULL);
    EXPECT_FALSE(Decode(rent, {0x10, 0x05}));
}

TEST(DeclaredDefaultMessageTest, EnumerationsWithoutZeroDefaultToTheirFirstMember) {
    pb::PBMsgC2SAuctionListItemRequest list;
    EXPECT_EQ(list.order_rule(), pb::en_price_order);
    list.set_order_rule(pb::en_price_order);
    list.set_get_num(20);
    EXPECT_EQ(Encode(list), (Bytes{0x20, 0x14}));
    pb::PBMsgS2CAuctionListItemResponse listed;
    // Without a zero member, an explicit 0 in field 7 fails the decode, although an absent order
    // rule is fine.
    EXPECT_FALSE(Decode(listed, {0x38, 0x00}));

    pb::PBMsgC2SLXJJChallegeRequest challenge;
    EXPECT_EQ(challenge.type(), pb::ELIXIANJINGJI_ROLE);
    challenge.set_type(pb::ELIXIANJINGJI_NPC);
    challenge.set_npc_id(12);
    // ELIXIANJINGJI_NPC is not the default, so it is written as 2 in field 1, ahead of npc_id 12
    // in field 3.
    EXPECT_EQ(Encode(challenge), (Bytes{0x08, 0x02, 0x18, 0x0C}));
    pb::PBMsgLXJJData data;
    EXPECT_FALSE(Decode(data, {0x08, 0x00}));

    pb::PBMsgS2CCangbaotuUseResponse used;
    // Only the item id is in the body, so the event type must come from its default.
    ASSERT_TRUE(Decode(used, {0x18, 0x07}));
    EXPECT_EQ(used.event_type(), pb::CANGBAOTU_LOOT);
    EXPECT_EQ(used.item_id(), 7);
}

}  // namespace
