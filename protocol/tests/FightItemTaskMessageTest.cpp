/*
 * Checks the wire bodies of skill, rune, item and task records byte by byte, in both directions.
 * Encode turns a filled record into bytes through RecordCodec, and Decode parses bytes into a
 * record and reports whether the codec accepted them. The first test drives a table of cases
 * through ExpectGolden; the others call these helpers directly or look records up by identifier
 * and by name in MessageCatalogue. The tests share no state, so their order does not matter.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "protocol/MessageCatalogue.h"
#include "protocol/RecordCodec.h"
#include "protocol/messages/fight.pb.h"
#include "protocol/messages/item.pb.h"
#include "protocol/messages/task.pb.h"

namespace {

namespace pb = zt::pb;
using google::protobuf::Message;
using zt::MessageCatalogue;
using zt::MessageDirection;
using Bytes = std::vector<std::uint8_t>;

// The codec's string is used as a byte container and may hold zero bytes, so it is copied by
// iterator range and not as a C string.
Bytes Encode(const Message& record) {
    const std::string text = zt::RecordCodec::EncodeToString(record);
    return Bytes(text.begin(), text.end());
}

bool Decode(Message& record, const Bytes& body) { return zt::RecordCodec::Decode(record, body.data(), body.size()); }

// Returns a factory and not a record, so a case stays copyable and each call builds a fresh T. T
// has to be named at the call, because it cannot be deduced from a lambda.
template <class T>
std::function<std::unique_ptr<Message>()> Make(std::function<void(T&)> fill) {
    return [fill] {
        auto record = std::make_unique<T>();
        fill(*record);
        return std::unique_ptr<Message>(std::move(record));
    };
}

struct GoldenCase {
    const char* topic;
    std::function<std::unique_ptr<Message>()> make;
    Bytes body;
};

// Checks the encoder against the known bytes, then feeds those bytes, not the encoder's output, to
// the decoder. Encoding the result again compares the content without knowing the record's fields.
// The ASSERT leaves only this function, so later cases still run after a failed read.
void ExpectGolden(const GoldenCase& c) {
    SCOPED_TRACE(c.topic);
    const auto record = c.make();
    EXPECT_EQ(Encode(*record), c.body);
    // New() gives a blank record of the same concrete type as a raw pointer that the caller owns,
    // hence the unique_ptr.
    std::unique_ptr<Message> back(record->New());
    ASSERT_TRUE(Decode(*back, c.body));
    EXPECT_EQ(Encode(*back), c.body);
}

TEST(FightItemTaskMessageTest, SkillAndRuneRecordsEncodeToTheirKnownBodies) {
    // A key byte is tag * 8 + wire type, so 0x18 is tag 3 as a varint. Varints carry seven bits a
    // byte, low group first: 1001 is 7 * 128 + 105, written 0xE9, 0x07.
    const GoldenCase cases[] = {
        {"a cast without a target leaves the target out",
         Make<pb::PBMsgUseSkillRequest>([](auto& r) {
             r.set_actor_id(7);
             // Zero is the default and is not written, so no 0x10 key shows up in the body even
             // though the setter ran.
             r.set_target_id(0);
             r.set_skill_id(1001);
             r.set_skill_stage(2);
         }),
         {0x08, 0x07, 0x18, 0xE9, 0x07, 0x20, 0x02}},
        {"a cast answer carries its result under tag 1 and the cast after it",
         Make<pb::PBMsgUseSkillResponse>([](auto& r) {
             r.set_ret_code(3);
             r.set_skill_stage(1);
         }),
         {0x08, 0x03, 0x28, 0x01}},
        {"the rune equip answer names skill and rune under tags 2 and 3",
         Make<pb::PBMsgSkillS2CRuneEquipResponse>([](auto& r) {
             r.set_retcode(0);
             r.set_skill_id(1001);
             r.set_rune_id(5);
         }),
         {0x10, 0xE9, 0x07, 0x18, 0x05}},
        {"a preset entry without a rune is still one entry",
         Make<pb::PBMsgSkillC2SRuneQuickEquipRequest>([](auto& r) {
             auto* first = r.add_skill_rune();
             first->set_skill_id(1001);
             // Rune 0 drops out inside the entry, which shrinks to three bytes; the second entry,
             // with rune 5, takes five.
             first->set_rune_id(0);
             auto* second = r.add_skill_rune();
             second->set_skill_id(1002);
             second->set_rune_id(5);
         }),
         {0x0A, 0x03, 0x08, 0xE9, 0x07, 0x0A, 0x05, 0x08, 0xEA, 0x07, 0x10, 0x05}},
        {"a preset with no learned skill is sent with an empty body",
         Make<pb::PBMsgSkillC2SRuneQuickEquipRequest>([](auto&) {}), {}},
        {"the preset answer puts its pairs under tag 2",
         Make<pb::PBMsgSkillS2CRuneQuickEquipResponse>([](auto& r) { r.add_skill_rune()->set_rune_id(4); }),
         {0x12, 0x02, 0x10, 0x04}},
        {"the client never fills the cancelled buff's entity",
         Make<pb::PBMsgC2SCancelBuffRequest>([](auto& r) {
             r.set_buff_guid(12);
             r.set_entity_id(0);
         }),
         {0x08, 0x0C}},
        {"the awakening request has no body",
         Make<pb::PBMsgC2SOpenJianHunSkillRequest>([](auto&) {}), {}},
        {"a sword-soul state with nothing set is still present",
         Make<pb::PBMsgC2SJianHunStatusNotify>([](auto& r) { r.mutable_base_info(); }), {0x0A, 0x00}},
    };
    for (const GoldenCase& c : cases) ExpectGolden(c);
}

TEST(FightItemTaskMessageTest, RecordsKeepTheirNamesAndTravelTheWayTheClientUsesThem) {
    struct Case {
        std::int32_t id;
        MessageDirection direction;
        const char* record;
    };
    // Misspelt record names and a server notice whose name says C2S.
    const Case cases[] = {
        {1095, MessageDirection::S2C, "PBMsgS2CItemUseRespone"},
        {1101, MessageDirection::S2C, "PBMsgS2CItemSellResonse"},
        {794, MessageDirection::S2C, "PBMsgC2SJianHunStatusNotify"},
        {792, MessageDirection::C2S, "PBMsgC2SOpenJianHunSkillRequest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const auto* descriptor = MessageCatalogue::RecordOf(c.id, c.direction);
        // An ASSERT, because the descriptor is dereferenced on the next line.
        ASSERT_NE(descriptor, nullptr);
        EXPECT_EQ(descriptor->name(), c.record);
        EXPECT_EQ(MessageCatalogue::FindRecord(c.record), descriptor);
    }
    // The regular spellings must stay unknown: names are matched exactly, so respelling a record
    // in the schema fails here and in the table above.
    EXPECT_EQ(MessageCatalogue::FindRecord("PBMsgS2CItemUseResponse"), nullptr);
    EXPECT_EQ(MessageCatalogue::FindRecord("PBMsgS2CItemSellResponse"), nullptr);
}

TEST(FightItemTaskMessageTest, PackTypesAreStrictOnlyWhereTheFieldIsAnEnumeration) {
    // The use request declares the pack as an enumeration: 8 is no pack.
    pb::PBMsgC2SItemUseRequest use;
    // The pack position after the bad value is well formed, yet the read as a whole reports
    // failure.
    EXPECT_FALSE(Decode(use, {0x08, 0x08, 0x10, 0x01}));
    // The record is reused after the failed read. This body carries each of the three fields
    // checked below, so their values come from here.
    ASSERT_TRUE(Decode(use, {0x08, 0x02, 0x10, 0x01, 0x18, 0x03}));
    EXPECT_EQ(use.pack_type(), pb::E_PACK_TASK);
    EXPECT_EQ(use.pack_pos(), 1);
    EXPECT_EQ(use.use_num(), 3);

    pb::PBMsgS2CItemUseRespone used;
    EXPECT_FALSE(Decode(used, {0x10, 0x08}));

    // The hand-in carries the same values as a plain int32, so any number passes.
    pb::PBMsgC2SItemHandInRequest handIn;
    ASSERT_TRUE(Decode(handIn, {0x18, 0x08}));
    EXPECT_EQ(handIn.pack_type(), 8);
    // A negative int32 is sign-extended to 64 bits before it is written: nine groups of seven bits
    // and one last bit make ten bytes.
    handIn.set_pack_type(-1);
    EXPECT_EQ(Encode(handIn), (Bytes{0x18, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));

    // The sell list goes one field per cell; a packed list reads the same.
    pb::PBMsgC2SItemSellRequest sell;
    sell.set_pack_type(pb::E_PACK_MAIN);
    sell.add_item_sell_list(3);
    sell.add_item_sell_list(300);
    // The key 0x10 is repeated for each cell, and 300 is 2 * 128 + 44, written 0xAC, 0x02.
    EXPECT_EQ(Encode(sell), (Bytes{0x08, 0x01, 0x10, 0x03, 0x10, 0xAC, 0x02}));
    pb::PBMsgC2SItemSellRequest packed;
    // 0x12 is the same tag 2 but length-delimited: its three bytes hold 3 and 300 back to back.
    ASSERT_TRUE(Decode(packed, {0x08, 0x01, 0x12, 0x03, 0x03, 0xAC, 0x02}));
    EXPECT_EQ(Encode(packed), Encode(sell));
}

TEST(FightItemTaskMessageTest, TaskEntityIdsUseTheirWholeSixtyFourBits) {
    pb::PBMsgC2SAcceptTaskRequest accept;
    accept.set_task_id(1);
    // A value above 32 bits shows up any narrowing, which would leave just 5. On the wire the 5
    // sits in the first group (0x85), three empty groups follow, and bit 32 is bit 4 of the fifth
    // group, 0x10.
    accept.set_entity_id((std::int64_t{1} << 32) + 5);
    const Bytes body{0x08, 0x01, 0x10, 0x85, 0x80, 0x80, 0x80, 0x10};
    EXPECT_EQ(Encode(accept), body);
    pb::PBMsgC2SAcceptTaskRequest back;
    ASSERT_TRUE(Decode(back, body));
    EXPECT_EQ(back.entity_id(), (std::int64_t{1} << 32) + 5);

    pb::PBMsgC2SCommitTaskRequest commit;
    // A negative id has to survive the round trip as signed; here the values are compared and not
    // the bytes.
    commit.set_entity_id(-2);
    commit.set_choose_task_id(9);
    pb::PBMsgC2SCommitTaskRequest commitBack;
    ASSERT_TRUE(Decode(commitBack, Encode(commit)));
    EXPECT_EQ(commitBack.entity_id(), -2);
    EXPECT_EQ(commitBack.choose_task_id(), 9);
}

}  // namespace
