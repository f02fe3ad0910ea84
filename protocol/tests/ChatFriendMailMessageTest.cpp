/*
 * Pins the wire bytes of the chat, friend, gift and mail records by encoding filled records and
 * decoding hand-written bodies. Both directions pass through two small helpers around RecordCodec,
 * so each expectation is a plain byte list. A leading byte is the field number times eight plus
 * the wire type: 0x10 is field 2 as a varint, 0x42 is field 8 with a length. The tests share no
 * state and can run in any order; one also looks up message numbers in MessageCatalogue.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "protocol/MessageCatalogue.h"
#include "protocol/RecordCodec.h"
#include "protocol/messages/chat.pb.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/messages/mail.pb.h"

namespace {

namespace pb = zt::pb;
using google::protobuf::Message;
using zt::MessageCatalogue;
using zt::MessageDirection;
using Bytes = std::vector<std::uint8_t>;

// Copies the encoded text into unsigned bytes, so that values from 0x80 up compare equal to the
// literals and zero bytes count like others.
Bytes Encode(const Message& record) {
    const std::string text = zt::RecordCodec::EncodeToString(record);
    return Bytes(text.begin(), text.end());
}

// Returns the codec's verdict, since several tests expect a refusal. A braced list passed as the
// body lives until the call is over.
bool Decode(Message& record, const Bytes& body) { return zt::RecordCodec::Decode(record, body.data(), body.size()); }

TEST(ChatFriendMailMessageTest, ChatResultTravelsUnderTagTwoOnly) {
    pb::PBMsgS2CChatResponse response;
    ASSERT_TRUE(Decode(response, {0x10, 0x05}));
    EXPECT_EQ(response.ret_code(), 5);

    // A result under tag 1 is no result: the answer reads as success, and the
    // stray field is kept for a re-encode.
    pb::PBMsgS2CChatResponse stray;
    // 0x08 is field 1, which this record does not declare, so its 5 must not end up in ret_code.
    ASSERT_TRUE(Decode(stray, {0x08, 0x05}));
    EXPECT_EQ(stray.ret_code(), 0);
    EXPECT_EQ(Encode(stray), (Bytes{0x08, 0x05}));

    pb::PBMsgS2CChatResponse sent;
    sent.set_ret_code(-3);
    // A negative 32-bit result is widened to 64 bits before it is written, so -3 takes ten varint
    // bytes after the tag, not five.
    EXPECT_EQ(Encode(sent), (Bytes{0x10, 0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
}

TEST(ChatFriendMailMessageTest, ViewEquipRequestWithoutASlotLeavesItsDefaultSlotOut) {
    pb::PBMsgC2SViewEquipRequest request;
    request.set_role_id(77);
    request.set_pack_type(pb::E_PACK_MAIN);
    request.set_pos(2);
    request.set_equip_pos(pb::EQUIP_POS_COUNT);
    const Bytes body{0x08, 0x4D, 0x10, 0x01, 0x18, 0x02};
    // The 11 of EQUIP_POS_COUNT is the declared default of equip_pos, so setting it adds no field
    // 4; 77 is the 0x4D after the first tag.
    EXPECT_EQ(Encode(request), body);

    pb::PBMsgC2SViewEquipRequest read;
    ASSERT_TRUE(Decode(read, body));
    EXPECT_EQ(read.equip_pos(), pb::EQUIP_POS_COUNT);

    pb::PBMsgC2SViewEquipRequest worn;
    worn.set_role_id(77);
    worn.set_equip_pos(pb::EQUIP_RING);
    // With a real slot, field 4 appears with 10 for the ring, while the unset pack type and
    // position stay out.
    EXPECT_EQ(Encode(worn), (Bytes{0x08, 0x4D, 0x20, 0x0A}));
}

TEST(ChatFriendMailMessageTest, FriendAndGiftRecordsKeepTheirOddLayouts) {
    // The automatic recommendation is the field's zero default: no body at all.
    pb::PBMsgC2SFriendRecommendRequest recommend;
    recommend.set_recommend_type(pb::ERecommendType_auto);
    EXPECT_EQ(Encode(recommend), Bytes{});
    recommend.set_recommend_type(pb::ERecommendType_samecity);
    EXPECT_EQ(Encode(recommend), (Bytes{0x08, 0x01}));
    pb::PBMsgC2SFriendRecommendRequest unknownKind;
    // An enumeration value without a member fails the whole decode, unlike an undeclared field,
    // which is carried along.
    EXPECT_FALSE(Decode(unknownKind, {0x08, 0x02}));

    // The gift answer puts its result last, under tag 4.
    pb::PBMsgS2CPresentGiftsResponse gift;
    ASSERT_TRUE(Decode(gift, {0x08, 0x03, 0x12, 0x00, 0x18, 0x0A, 0x20, 0x09}));
    EXPECT_EQ(gift.gift_id(), 3);
    // The bytes 0x12 0x00 are a nested record of length zero: it has no content but still counts
    // as present.
    EXPECT_TRUE(gift.has_role_recv_data());
    EXPECT_EQ(gift.relationship(), 10);
    EXPECT_EQ(gift.ret_code(), 9);

    // Both gift identifiers are spelt as requests; the second is the server's answer.
    const auto* answer = MessageCatalogue::RecordOf(8449, MessageDirection::S2C);
    // The assertion ends the test on a missing entry, before the null pointer would be
    // dereferenced below.
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->name(), "PBMsgS2CPresentGiftsResponse");
    const auto* request = MessageCatalogue::RecordOf(8448, MessageDirection::C2S);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->name(), "PBMsgC2SPresentGiftsRequest");
}

TEST(ChatFriendMailMessageTest, MailIdsUseAllSixtyFourBits) {
    struct Case {
        std::uint64_t id;
        Bytes varint;
    };
    // Cut to 32 bits, these ids would read 0, 5 and 4294967295. A varint carries seven bits a
    // byte, so bit 32 is bit 4 of the fifth byte, giving 0x10; all 64 bits need nine full bytes
    // and a last 0x01.
    const Case cases[] = {
        {std::uint64_t{1} << 32, {0x80, 0x80, 0x80, 0x80, 0x10}},
        {(std::uint64_t{1} << 32) + 5, {0x85, 0x80, 0x80, 0x80, 0x10}},
        {~std::uint64_t{0}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        pb::PBMsgC2SMailGetAttachRequest attach;
        attach.set_mail_id(c.id);
        attach.set_mail_type(1);
        Bytes body{0x08};
        body.insert(body.end(), c.varint.begin(), c.varint.end());
        body.insert(body.end(), {0x10, 0x01});
        EXPECT_EQ(Encode(attach), body);

        // The delete answer carries the id second, after its result.
        pb::PBMsgS2CMailDeleteResponse deleted;
        // The body starts at field 2 with no result before it, and the re-encode must not add a
        // zero result.
        Bytes answer{0x10};
        answer.insert(answer.end(), c.varint.begin(), c.varint.end());
        ASSERT_TRUE(Decode(deleted, answer));
        EXPECT_EQ(deleted.mail_id(), c.id);
        EXPECT_EQ(Encode(deleted), answer);

        pb::PBMsgS2CMailQueryListResponse list;
        list.add_mail_brief()->set_mail_id(c.id);
        pb::PBMsgS2CMailQueryListResponse listBack;
        // Here the id sits inside a repeated nested record, so a round trip checks the value
        // rather than the bytes.
        ASSERT_TRUE(Decode(listBack, Encode(list)));
        ASSERT_EQ(listBack.mail_brief_size(), 1);
        EXPECT_EQ(listBack.mail_brief(0).mail_id(), c.id);
    }
}

TEST(ChatFriendMailMessageTest, MailItemListKeepsItsExactBytesAndItsPresence) {
    // Whatever the server puts there, even bytes that are no record, comes back as it was.
    const std::string opaque("\x0A\x00\xFF\x00", 4);

    pb::PBMsgMail mail;
    mail.set_mail_id(1);
    // The text was built with an explicit length of 4, so its two zero bytes belong to it and do
    // not end it.
    mail.set_item_list(opaque);
    const Bytes body{0x08, 0x01, 0x42, 0x04, 0x0A, 0x00, 0xFF, 0x00};
    EXPECT_EQ(Encode(mail), body);
    pb::PBMsgMail read;
    ASSERT_TRUE(Decode(read, body));
    ASSERT_TRUE(read.has_item_list());
    EXPECT_EQ(read.item_list(), opaque);

    // Present but empty differs from absent.
    pb::PBMsgS2CMailGetAttachResponse empty;
    empty.set_item_list("");
    // Unlike a number equal to its default, an empty item list that was set is still written: tag,
    // then length 0.
    EXPECT_EQ(Encode(empty), (Bytes{0x32, 0x00}));
    pb::PBMsgS2CMailGetAttachResponse emptyBack;
    ASSERT_TRUE(Decode(emptyBack, {0x32, 0x00}));
    EXPECT_TRUE(emptyBack.has_item_list());
    EXPECT_EQ(Encode(emptyBack), (Bytes{0x32, 0x00}));

    pb::PBMsgS2CMailGetAttachResponse absent;
    ASSERT_TRUE(Decode(absent, {0x18, 0x01}));
    EXPECT_FALSE(absent.has_item_list());
    EXPECT_EQ(Encode(absent), (Bytes{0x18, 0x01}));
}

}  // namespace
