/*
 * Checks the wire form of equipment, shield and gathering records from both ends: requests are
 * filled and compared with exact bytes, and hand-written bodies are decoded and read through the
 * accessors. The recurring theme is the field default. A field holding its default is left out
 * even when it was set, an absent field reads as that default, and a zero is written wherever the
 * default is something else. The tests also cover numbers that an enumeration lacks and a message
 * id shared by both directions.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "protocol/MessageCatalogue.h"
#include "protocol/RecordCodec.h"
#include "protocol/messages/equip_improve.pb.h"
#include "protocol/messages/player_data.pb.h"

namespace {

namespace pb = zt::pb;
using google::protobuf::Message;
using zt::MessageCatalogue;
using zt::MessageDirection;
using Bytes = std::vector<std::uint8_t>;

Bytes Encode(const Message& record) {
    const std::string text = zt::RecordCodec::EncodeToString(record);
    return Bytes(text.begin(), text.end());
}

bool Decode(Message& record, const Bytes& body) { return zt::RecordCodec::Decode(record, body.data(), body.size()); }

// A pack item names no slot: it sends slot 11, which is the field's default
// and therefore never on the wire.
template <class Request>
void ExpectSlotElevenStaysOffTheWire() {
    // Names the request type in failure output, since the same lines run for several types. A
    // fatal assertion here leaves only this helper, so the caller goes on to the next type.
    SCOPED_TRACE(Request::descriptor()->name());
    Request packItem;
    packItem.set_pack_type(pb::E_PACK_MAIN);
    packItem.set_pos(4);
    packItem.set_equip_pos(pb::EQUIP_POS_COUNT);
    EXPECT_EQ(Encode(packItem), (Bytes{0x08, 0x01, 0x10, 0x04}));

    Request read;
    ASSERT_TRUE(Decode(read, {0x08, 0x01, 0x10, 0x04}));
    EXPECT_EQ(read.equip_pos(), pb::EQUIP_POS_COUNT);
    ASSERT_TRUE(Decode(read, {}));
    EXPECT_EQ(read.equip_pos(), pb::EQUIP_POS_COUNT);

    // A worn item names its slot; slot 0 is a member too, so it is written.
    Request worn;
    worn.set_equip_pos(pb::EQUIP_WEAPON);
    EXPECT_EQ(Encode(worn), (Bytes{0x18, 0x01}));
    worn.set_equip_pos(pb::EQUIP_NONE);
    EXPECT_EQ(Encode(worn), (Bytes{0x18, 0x00}));

    // 12 is one past EQUIP_POS_COUNT and names no slot, so the body is refused.
    Request outOfRange;
    EXPECT_FALSE(Decode(outOfRange, {0x18, 0x0C}));
}

TEST(EquipmentPlayerDataMessageTest, StampAndRefineRequestsLeaveSlotElevenOut) {
    ExpectSlotElevenStaysOffTheWire<pb::PBMsgC2SEquipStampRequest>();
    ExpectSlotElevenStaysOffTheWire<pb::PBMsgC2SStampReplaceRequest>();
    ExpectSlotElevenStaysOffTheWire<pb::PBMsgC2SEquipRefineRequest>();
    ExpectSlotElevenStaysOffTheWire<pb::PBMsgC2SRefineReplaceRequest>();
}

TEST(EquipmentPlayerDataMessageTest, UpStageNamesItsPackAsEquippackAndItsSlotAsAPlainNumber) {
    pb::PBMsgC2SEquipUpStageRequest request;
    request.set_equippack(pb::E_PACK_EQUIP);
    request.set_equip_pos(11);
    request.set_del_equip_pos(0);
    // Here slot 11 is written as 0x0B, since this plain number does not default to 11;
    // del_equip_pos is left out because 0 is its default.
    EXPECT_EQ(Encode(request), (Bytes{0x08, 0x06, 0x10, 0x0B}));

    pb::PBMsgS2CEquipUpStageResponse response;
    // The body has no field 1, so ret_code reads 0. The closing 0x2A 0x00 is field 5 with length
    // zero, an empty nested record that still counts as present.
    ASSERT_TRUE(Decode(response, {0x10, 0x06, 0x18, 0x03, 0x20, 0x02, 0x2A, 0x00}));
    EXPECT_EQ(response.ret_code(), 0);
    EXPECT_EQ(response.equippack(), pb::E_PACK_EQUIP);
    EXPECT_EQ(response.equip_pos(), 3);
    EXPECT_EQ(response.stage(), 2);
    EXPECT_TRUE(response.has_rebuild_data());
}

TEST(EquipmentPlayerDataMessageTest, FuseRequestPacksDefaultToTheBagAndFuseSharesItsIdWithTheDestinyData) {
    pb::PBMsgC2SEquipFuseRequest fuse;
    fuse.set_pack_type(pb::E_PACK_MAIN);
    EXPECT_EQ(Encode(fuse), Bytes{});  // an empty first place carries no positions
    fuse.add_pos(3);
    fuse.add_pos(5);
    // Each position gets its own 0x10 tag when written. Decoding also takes the packed form used
    // below, where 0x12 0x02 announces two bytes holding both positions.
    EXPECT_EQ(Encode(fuse), (Bytes{0x10, 0x03, 0x10, 0x05}));
    fuse.set_pack_type(pb::E_PACK_NULL);
    EXPECT_EQ(Encode(fuse), (Bytes{0x08, 0x00, 0x10, 0x03, 0x10, 0x05}));

    pb::PBMsgC2SEquipFuseRequest read;
    ASSERT_TRUE(Decode(read, {0x12, 0x02, 0x03, 0x05}));
    EXPECT_EQ(read.pack_type(), pb::E_PACK_MAIN);
    ASSERT_EQ(read.pos_size(), 2);
    EXPECT_EQ(read.pos(1), 5);

    // The id alone does not identify a record: 5121 leads to a different one for each direction,
    // so a lookup must pass both.
    const auto* toServer = MessageCatalogue::RecordOf(5121, MessageDirection::C2S);
    const auto* fromServer = MessageCatalogue::RecordOf(5121, MessageDirection::S2C);
    ASSERT_NE(toServer, nullptr);
    ASSERT_NE(fromServer, nullptr);
    EXPECT_EQ(toServer->name(), "PBMsgC2SEquipFuseRequest");
    EXPECT_EQ(fromServer->name(), "PBMsgS2CTianmingInit");
}

TEST(EquipmentPlayerDataMessageTest, ShieldTypeHasNoZeroMemberAndDefaultsToPlayerPk) {
    pb::PBMsgC2SShieldRequest request;
    EXPECT_EQ(request.shield_type(), pb::EShield_PlayerPk);
    request.set_shield_type(pb::EShield_PlayerPk);
    request.set_shield(true);
    EXPECT_EQ(Encode(request), (Bytes{0x10, 0x01}));
    request.set_shield_type(pb::EShield_Jiaohu);
    EXPECT_EQ(Encode(request), (Bytes{0x08, 0x03, 0x10, 0x01}));

    pb::PBMsgS2CShieldResponse response;
    // In the response field 1 is ret_code and the shield type is field 2, so these bytes set only
    // the code and the type falls back to its default. In the request the type itself is field 1.
    ASSERT_TRUE(Decode(response, {0x08, 0x01}));
    EXPECT_EQ(response.ret_code(), 1);
    EXPECT_EQ(response.shield_type(), pb::EShield_PlayerPk);
    EXPECT_FALSE(Decode(response, {0x10, 0x00}));  // 0 names no switch
    pb::PBMsgC2SShieldRequest zero;
    EXPECT_FALSE(Decode(zero, {0x08, 0x00}));
}

TEST(EquipmentPlayerDataMessageTest, GatherEndCarriesItsResultAfterTheEntity) {
    pb::PBMsgS2CGatherEndBroadcast end;
    ASSERT_TRUE(Decode(end, {0x08, 0x0A, 0x10, 0x07}));
    EXPECT_EQ(end.entity_id(), 10);
    EXPECT_EQ(end.ret_code(), 7);
    end.set_ret_code(0);
    // A result of 0 is the default and disappears from the wire, leaving only the entity id.
    EXPECT_EQ(Encode(end), (Bytes{0x08, 0x0A}));
}

}  // namespace
