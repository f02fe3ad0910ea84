/*
 * Pins the exact bytes of log-in, world-entry and scene records and the rules for reading what a
 * peer sends. The first test encodes each record, compares it with a known body and reads that
 * body back. The second feeds bodies in other legal forms and checks the values they give; the
 * third feeds broken bodies and expects Decode to refuse them. Encode and Decode both go through
 * RecordCodec, so its own checks are covered along with the protobuf parser's.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "protocol/RecordCodec.h"
#include "protocol/messages/core_messages.pb.h"
#include "protocol/messages/scene_entity.pb.h"
#include "protocol/messages/scene_world.pb.h"

namespace {

namespace pb = zt::pb;
using google::protobuf::Message;
using Bytes = std::vector<std::uint8_t>;

Bytes Encode(const Message& record) {
    const std::string text = zt::RecordCodec::EncodeToString(record);
    return Bytes(text.begin(), text.end());
}

// Forwards the codec's verdict unchanged; an empty body arrives as length 0, where data() may be
// null.
bool Decode(Message& record, const Bytes& body) { return zt::RecordCodec::Decode(record, body.data(), body.size()); }

// Wraps a typed fill function in a factory for the base type, which lets one table hold cases for
// many record types.
template <class T>
std::function<std::unique_ptr<Message>()> Make(std::function<void(T&)> fill) {
    return [fill] {
        auto record = std::make_unique<T>();
        fill(*record);
        return std::unique_ptr<Message>(std::move(record));
    };
}

// Records of the log-in, world-entry and scene messages with the exact bodies
// a peer writes for them. Each body also reads back into the same record.
TEST(MessageGoldenTest, WorldEntryRecordsEncodeToTheirKnownBodies) {
    struct Case {
        const char* topic;
        std::function<std::unique_ptr<Message>()> make;
        Bytes body;
    };
    // Keys are tag * 8 + wire type; wire type 0 is a varint, 2 a length-prefixed body and 5 four
    // raw bytes. Floats are stored low byte first: 1.0f is 0x3F800000, written 00 00 80 3F.
    const Case cases[] = {
        {"a negative int32 takes ten bytes",
         Make<pb::PBMsgS2CEntityMountUpdate>([](auto& r) { r.set_entity_id(5); r.set_mount_id(-1); }),
         {0x08, 0x05, 0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"fight mode peace is the default and entity 0 too",
         Make<pb::PBMsgS2CFightModeBroadcast>([](auto& r) { r.set_entity_id(0); r.set_fight_mode(pb::FIGHT_MODE_PEACE); }),
         {}},
        {"another fight mode is written",
         Make<pb::PBMsgS2CFightModeBroadcast>([](auto& r) { r.set_entity_id(9); r.set_fight_mode(pb::FIGHT_MODE_KILL); }),
         {0x08, 0x09, 0x10, 0x01}},
        {"move report: position without its zero height, no zero speed, float angle",
         Make<pb::PBMSGC2SMoveRequest>([](auto& r) {
             // Height 0 is set but left out, so the position holds x under 0x0D and z under 0x1D.
             // Two keys with four bytes each give the length 0x0A.
             r.mutable_position()->set_x(1.0f);
             r.mutable_position()->set_y(0.0f);
             r.mutable_position()->set_z(2.5f);
             r.set_speed(0.0f);
             r.set_angle(1.5f);
             r.set_entity_id(300);
         }),
         {0x0A, 0x0A, 0x0D, 0x00, 0x00, 0x80, 0x3F, 0x1D, 0x00, 0x00, 0x20, 0x40,  // position
          0x1D, 0x00, 0x00, 0xC0, 0x3F,                                            // angle
          0x20, 0xAC, 0x02}},                                                      // entity 300
        {"move report with a blank position still carries it",
         Make<pb::PBMSGC2SMoveRequest>([](auto& r) { r.mutable_position(); }), {0x0A, 0x00}},
        {"entities out of view: one field per id",
         Make<pb::PBMsgS2CEntityOutVision>([](auto& r) { r.add_entity_id(1); r.add_entity_id(2); }),
         {0x10, 0x01, 0x10, 0x02}},
        {"layer high sky",
         Make<pb::PBMsgS2CEntityLayerUpdate>([](auto& r) { r.set_entity_id(1); r.set_layer(pb::LAYER_HIGH_SKY); }),
         {0x08, 0x01, 0x10, 0x04}},
        {"opaque bytes are written even when empty",
         Make<pb::PBMsgS2CMoveResponse>([](auto& r) { r.set_retcode(0); r.set_request_position(""); }),
         {0x1A, 0x00}},
        {"a role name is counted in UTF-8 bytes",
         Make<pb::PBMsgC2SCreateRoleRequest>([](auto& r) { r.set_role_name("\xE5\x90\x8D\xE5\xAD\x97"); r.set_gender(1); }),
         {0x0A, 0x06, 0xE5, 0x90, 0x8D, 0xE5, 0xAD, 0x97, 0x10, 0x01}},
        {"a token login sends no password and no time",
         Make<pb::PBMsgC2SLoginInfoRequest>([](auto& r) {
             // Tag 15 is the last whose key fits one byte: 15 * 8 + 2 is 0x7A. From tag 16 on the
             // key is itself a longer varint, as in the next case, where tag 21 gives 170, written
             // 0xAA, 0x01.
             r.set_user_name("u1");
             r.set_passwd("");
             r.set_game_id(3);
             r.set_client_type(1);
             r.set_token("tk");
             r.set_unix_time(0);
             r.set_uid("u1");
         }),
         {0x0A, 0x02, 'u', '1', 0x18, 0x03, 0x50, 0x01, 0x5A, 0x02, 't', 'k', 0x7A, 0x02, 'u', '1'}},
        {"the last login field sits at tag 21",
         Make<pb::PBMsgC2SLoginInfoRequest>([](auto& r) { r.set_palt_code("p"); }), {0xAA, 0x01, 0x01, 'p'}},
        {"enter-game answer skips its unused tags",
         Make<pb::PBMsgS2CEnterGameResponse>([](auto& r) {
             // The keys are 0x10 for tag 2, 0x58 for tag 11 and 0xB0, 0x01 for tag 22, since 22 *
             // 8 is 176.
             r.set_role_id(2);
             r.set_server_time(1);
             r.set_luxury_donate_count(3);
         }),
         {0x10, 0x02, 0x58, 0x01, 0xB0, 0x01, 0x03}},
        {"a scene change with an own position",
         Make<pb::PBMsgS2CChangeScene>([](auto& r) {
             r.set_scene_id(1001);
             // With x alone the nested body is five bytes, one key and one float; -1.0f differs
             // from 1.0f in the sign bit, which makes the last byte 0xBF.
             r.mutable_position()->set_x(-1.0f);
             r.set_line_id(2);
         }),
         {0x08, 0xE9, 0x07, 0x12, 0x05, 0x0D, 0x00, 0x00, 0x80, 0xBF, 0x38, 0x02}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        const auto record = c.make();
        EXPECT_EQ(Encode(*record), c.body);
        std::unique_ptr<Message> back(record->New());
        // This ASSERT sits in the test body itself, so a body that does not read ends the whole
        // test and the remaining cases are not run.
        ASSERT_TRUE(Decode(*back, c.body));
        EXPECT_EQ(Encode(*back), c.body);
    }
}

TEST(MessageGoldenTest, WhatAPeerMayWriteReadsAsTheSameRecord) {
    // Descending tags.
    pb::PBMsgS2CEntityCampUpdate camp;
    // Readers must take fields in whatever order they come. Writing the record again gives
    // ascending tags, so the peer's byte order is not kept.
    ASSERT_TRUE(Decode(camp, {0x10, 0x05, 0x08, 0x07}));
    EXPECT_EQ(camp.entity_id(), 7);
    EXPECT_EQ(camp.camp_id(), 5);
    EXPECT_EQ(Encode(camp), (Bytes{0x08, 0x07, 0x10, 0x05}));

    // A packed id list.
    pb::PBMsgS2CEntityOutVision out;
    // 0x12 is tag 2 with two ids in one length-prefixed run; encoding writes them back with one
    // key per id.
    ASSERT_TRUE(Decode(out, {0x12, 0x02, 0x01, 0x02}));
    ASSERT_EQ(out.entity_id_size(), 2);
    EXPECT_EQ(Encode(out), (Bytes{0x10, 0x01, 0x10, 0x02}));

    // A nested record sent twice is merged field by field.
    pb::PBMsgS2CEntityPositionUpdate moved;
    // The first copy carries only x and the second only z. If the second replaced the first, x
    // would read 0 and not 1.
    ASSERT_TRUE(Decode(moved, {0x12, 0x05, 0x0D, 0x00, 0x00, 0x80, 0x3F, 0x12, 0x05, 0x1D, 0x00, 0x00, 0x00, 0x40}));
    EXPECT_EQ(moved.position().x(), 1.0f);
    EXPECT_EQ(moved.position().z(), 2.0f);

    // The fight mode left off the wire is peace, not the first member.
    pb::PBMsgS2CFightModeBroadcast mode;
    ASSERT_TRUE(Decode(mode, {0x08, 0x03}));
    EXPECT_EQ(mode.fight_mode(), pb::FIGHT_MODE_PEACE);
    // An empty body must be accepted too, and it also reads as peace.
    ASSERT_TRUE(Decode(mode, {}));
    EXPECT_EQ(mode.fight_mode(), pb::FIGHT_MODE_PEACE);

    // -1 reads back from its ten bytes.
    pb::PBMsgS2CEntityMountUpdate mount;
    ASSERT_TRUE(Decode(mount, {0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
    EXPECT_EQ(mount.mount_id(), -1);

    // Settings the server stores for the role come back with fields this
    // client does not know, after the ones it changed.
    pb::PBMsgC2SClientDataNotify settings;
    // The nested body F8 06 01 is tag 111 holding 1, because the key is 6 * 128 + 120, or 888, and
    // 888 / 8 is 111. After it the outer record has tag 2 holding 4.
    ASSERT_TRUE(Decode(settings, {0x0A, 0x03, 0xF8, 0x06, 0x01, 0x10, 0x04}));
    EXPECT_TRUE(settings.has_client_data());
    const std::string kept = zt::RecordCodec::EncodeToString(settings);
    // Compares just the last two bytes, so the check does not depend on how the nested settings
    // before them are written.
    EXPECT_EQ(kept.substr(kept.size() - 2), std::string("\x10\x04", 2));
}

// The refusals for unknown enumeration members and for wrong wire types have to come from
// RecordCodec: a plain protobuf parse would keep such values or set them aside as unknown fields
// and still succeed.
TEST(MessageGoldenTest, BodiesThatBreakTheRecordsFailWhole) {
    struct Case {
        const char* topic;
        std::unique_ptr<Message> record;
        Bytes body;
    };
    // The last three bodies are truncated: 0x12, 0x05 promises five bytes and two follow, 0xFF
    // announces another varint byte that does not come, and 0x12, 0x09 promises nine characters
    // and has two.
    Case cases[] = {
        {"fight mode 9 is no member", std::make_unique<pb::PBMsgS2CFightModeBroadcast>(), {0x08, 0x01, 0x10, 0x09}},
        {"view data type 3 is no member", std::make_unique<pb::PBMsgS2CViewDataBroadcast>(), {0x08, 0x01, 0x12, 0x02, 0x08, 0x03}},
        {"layer 3 is no member", std::make_unique<pb::PBMsgS2CEntityLayerUpdate>(), {0x10, 0x03}},
        {"layer 3 inside an entity coming into view", std::make_unique<pb::PBMsgS2CEntityInVision>(), {0x0A, 0x02, 0x40, 0x03}},
        {"a result code sent length-delimited", std::make_unique<pb::PBMsgS2CMoveResponse>(), {0x0A, 0x01, 0x00}},
        {"a position sent as a varint", std::make_unique<pb::PBMsgS2CMoveResponse>(), {0x10, 0x01}},
        {"a float sent as a varint", std::make_unique<pb::PBMsgS2CEntityPositionUpdate>(), {0x18, 0x01}},
        {"a length past the end", std::make_unique<pb::PBMsgS2CMoveResponse>(), {0x12, 0x05, 0x0D, 0x00}},
        {"a varint cut short", std::make_unique<pb::PBMsgS2CLoginInfoResponse>(), {0x10, 0xFF}},
        {"a string length past the end", std::make_unique<pb::PBMsgS2CJoinGameResponse>(), {0x12, 0x09, '1', '2'}},
    };
    // An EXPECT with the topic attached lets the remaining cases run after a failure and still
    // tells which one it was.
    for (Case& c : cases) EXPECT_FALSE(Decode(*c.record, c.body)) << c.topic;
}

}  // namespace
