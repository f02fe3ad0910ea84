/*
 * Fixes the behaviour of the record codec byte by byte, together with the conversion between
 * PBPosition and the engine's vector. Encoding drops plain fields equal to their default, also
 * inside nested records, but keeps present nested records, list elements and bytes fields;
 * decoding either reads the whole body as declared or fails. Bodies pass through the local Encode
 * and Decode helpers, while DecodeGenerated takes the path that needs a shape built from the
 * descriptor. Enumeration values are checked both on decoding and on encoding.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/Exceptions.h"
#include "protocol/PBPositionExtension.h"
#include "protocol/RecordCodec.h"
#include "protocol/records/item.pb.h"
#include "protocol/records/position.pb.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Encode(const google::protobuf::Message& record) {
    const std::string text = zt::RecordCodec::EncodeToString(record);
    return Bytes(text.begin(), text.end());
}

// An empty body is passed as size 0, where data() of the vector may be null;
// AbsentFieldsReadAsTheirDefaults depends on that being accepted.
template <class T>
bool Decode(T& record, const Bytes& body) {
    return zt::RecordCodec::Decode(record, body.data(), body.size());
}

TEST(RecordCodecTest, WorkedEncodingsLeaveOutDefaultsEvenWhenSetExplicitly) {
    zt::pb::PBPositionData ground;
    ground.set_scene_id(1001);
    ground.set_line_id(2);
    // 1001 is 7 * 128 + 105, so the low group 0x69 with its continuation bit gives 0xE9, then 0x07
    // follows. Tag 0x28 is field 5, the line id.
    EXPECT_EQ(Encode(ground), (Bytes{0x08, 0xE9, 0x07, 0x28, 0x02}));
    ground.set_layer(zt::pb::LAYER_GROUND);
    EXPECT_EQ(Encode(ground), (Bytes{0x08, 0xE9, 0x07, 0x28, 0x02}));
    ground.set_layer(zt::pb::LAYER_LOW_SKY);
    // Fields come out in tag order, not in the order they were set: layer, field 3, lands between
    // scene and line.
    EXPECT_EQ(Encode(ground), (Bytes{0x08, 0xE9, 0x07, 0x18, 0x02, 0x28, 0x02}));

    zt::pb::PBPosition point;
    zt::PBPositionExtension::FromVector3(point, {1.5f, 0.0f, -2.0f});
    EXPECT_TRUE(point.has_y());
    // y was set to 0 and counts as present, yet only x and z are written, as little-endian floats:
    // 1.5 is 0x3FC00000 and -2 is 0xC0000000.
    EXPECT_EQ(Encode(point), (Bytes{0x0D, 0x00, 0x00, 0xC0, 0x3F, 0x1D, 0x00, 0x00, 0x00, 0xC0}));

    zt::pb::PBViewData view;
    view.set_data_type(zt::pb::EVIEW_DATA_CUR_HP);
    view.set_data_value(-1);
    // A negative number is widened to 64 bits before it is written, so -1 takes ten bytes. CUR_HP
    // is the default type and leaves no trace.
    EXPECT_EQ(Encode(view), (Bytes{0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));

    zt::pb::PBShield shield;
    shield.set_shield_type(zt::pb::EShield_Team);
    shield.set_shield(true);
    EXPECT_EQ(Encode(shield), (Bytes{0x08, 0x02, 0x10, 0x01}));

    zt::pb::PBPropsInfo mailKind;
    mailKind.set_tpl_id(zt::pb::MAIL_TYPE_SYS_END);
    EXPECT_EQ(Encode(mailKind), (Bytes{0x08, 0xE8, 0x07}));
}

TEST(RecordCodecTest, RecordsAtTheirDefaultsEncodeToAnEmptyBody) {
    zt::pb::PBShield shield;
    shield.set_shield_type(zt::pb::EShield_PlayerPk);
    shield.set_shield(false);
    zt::pb::PBViewData view;
    view.set_data_type(zt::pb::EVIEW_DATA_CUR_HP);
    view.set_data_value(0);
    zt::pb::PBSpawnArea area;
    area.set_position("");
    // Negative zero has a different bit pattern but compares equal to 0, so it is dropped like a
    // plain zero.
    area.set_radius(-0.0f);
    zt::pb::PBCount count;
    count.set_count_type(zt::pb::COUNTER_NONE);
    const zt::pb::PBPositionData fresh;
    const zt::pb::PBS2CRoleCountNofity noCounters;
    const google::protobuf::Message* records[] = {&shield, &view, &area, &count, &fresh, &noCounters};
    for (const auto* record : records) {
        EXPECT_TRUE(Encode(*record).empty()) << record->GetTypeName();
        // The size has to follow the same omission rule as the bytes, or a buffer sized by it
        // would not match what is written.
        EXPECT_EQ(zt::RecordCodec::EncodedSize(*record), 0u);
    }
}

TEST(RecordCodecTest, PresentNestedRecordsAndOneBlankAreWritten) {
    zt::pb::PBPositionData data;
    // Calling the mutable accessor is enough to mark the nested record present.
    data.mutable_position();
    EXPECT_EQ(Encode(data), (Bytes{0x12, 0x00}));
    zt::pb::PBPositionData back;
    ASSERT_TRUE(Decode(back, Bytes{0x12, 0x00}));
    EXPECT_TRUE(back.has_position());

    // Defaults inside nested records and list elements go too, the records stay.
    data.mutable_position()->set_y(0.0f);
    data.mutable_position()->set_x(1.5f);
    EXPECT_EQ(Encode(data), (Bytes{0x12, 0x05, 0x0D, 0x00, 0x00, 0xC0, 0x3F}));
    zt::pb::PBShieldData list;
    list.add_shield_list()->set_shield_type(zt::pb::EShield_PlayerPk);
    // Dropping the element because it holds only defaults would shorten the list for the receiver.
    EXPECT_EQ(Encode(list), (Bytes{0x0A, 0x00}));

    zt::pb::PBSpawnArea area;
    area.set_position(" ");
    EXPECT_EQ(Encode(area), (Bytes{0x0A, 0x01, 0x20}));
    // Bytes are written when present, like a nested record.
    zt::pb::PBSimServerData sim;
    sim.set_position("");
    EXPECT_EQ(Encode(sim), (Bytes{0x22, 0x00}));
}

TEST(RecordCodecTest, EncodingLeavesTheSendersRecordAsItWas) {
    zt::pb::PBPositionData data;
    data.set_layer(zt::pb::LAYER_GROUND);
    data.mutable_position()->set_z(0.0f);
    // Both z and layer are missing from the bytes, but the has_ checks below show that nothing was
    // cleared in the record to get there.
    EXPECT_EQ(Encode(data), (Bytes{0x12, 0x00}));
    EXPECT_TRUE(data.has_layer());
    EXPECT_TRUE(data.position().has_z());
}

TEST(RecordCodecTest, EncodeRefusesARecordLargerThanItsSpace) {
    zt::pb::PBSpawnArea area;
    area.set_position(std::string(20, 'a'));
    // 20 characters plus a tag and a length byte need 22 bytes: 16 is too few, and 22 must do
    // without any spare.
    std::uint8_t out[16];
    EXPECT_THROW(zt::RecordCodec::Encode(area, out, sizeof out), zt::RecordEncodeError);
    std::uint8_t fits[22];
    EXPECT_EQ(zt::RecordCodec::Encode(area, fits, sizeof fits), 22u);
}

TEST(RecordCodecTest, AbsentFieldsReadAsTheirDefaults) {
    zt::pb::PBPositionData data;
    ASSERT_TRUE(Decode(data, {}));
    EXPECT_EQ(data.layer(), zt::pb::LAYER_GROUND);
    // Equal plain serialisations show that decoding an empty body sets no field, not even
    // explicitly to its default.
    EXPECT_EQ(data.SerializeAsString(), zt::pb::PBPositionData().SerializeAsString());
    zt::pb::PBViewData view;
    ASSERT_TRUE(Decode(view, Bytes{0x10, 0x07}));
    EXPECT_EQ(view.data_type(), zt::pb::EVIEW_DATA_CUR_HP);
    zt::pb::PBShield shield;
    ASSERT_TRUE(Decode(shield, Bytes{0x10, 0x01}));
    EXPECT_EQ(shield.shield_type(), zt::pb::EShield_PlayerPk);

    // A layer sent as 0 is a value of its own, and is written again.
    ASSERT_TRUE(Decode(data, Bytes{0x18, 0x00}));
    EXPECT_EQ(data.layer(), zt::pb::LAYER_UNKNOW);
    EXPECT_EQ(Encode(data), (Bytes{0x18, 0x00}));
}

// Stock protobuf would put an unlisted enumeration value or a field of the wrong wire type among
// the unknown fields and succeed. The codec refuses the whole body instead, also when the field
// sits inside a nested record or a list element.
TEST(RecordCodecTest, BodiesThatCannotBeReadAsDeclaredFailTheWholeRecord) {
    struct Case {
        const char* what;
        google::protobuf::Message* record;
        Bytes body;
    };
    zt::pb::PBPositionData data;
    zt::pb::PBShield shield;
    zt::pb::PBViewData view;
    zt::pb::PBCount count;
    zt::pb::PBShieldData shields;
    zt::pb::PBS2CRoleCountNofity counters;
    const Case cases[] = {
        {"layer 3 is no member", &data, {0x08, 0x01, 0x18, 0x03}},
        {"shield type 0 is no member", &shield, {0x08, 0x00}},
        {"view data type 3 is no member", &view, {0x08, 0x03}},
        {"counter type 7 is no member", &count, {0x08, 0x07}},
        {"a non-member inside a list element", &shields, {0x0A, 0x02, 0x08, 0x00}},
        {"a non-member inside a nested list element", &counters, {0x0A, 0x02, 0x08, 0x09}},
        {"scene id sent length-delimited", &data, {0x0A, 0x01, 0x00}},
        {"x sent as a varint inside the position", &data, {0x12, 0x02, 0x08, 0x01}},
        {"truncated varint", &data, {0x08, 0xE9}},
        {"truncated nested record", &data, {0x12, 0x05, 0x0D, 0x00}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(zt::RecordCodec::Decode(*c.record, c.body.data(), c.body.size())) << c.what;
    }
    // Members at the edges decode.
    ASSERT_TRUE(Decode(count, Bytes{0x08, 0x06}));
    EXPECT_EQ(count.count_type(), zt::pb::COUNTER_CHUANGONG_BE);
    ASSERT_TRUE(Decode(data, Bytes{0x18, 0x04}));
    EXPECT_EQ(data.layer(), zt::pb::LAYER_HIGH_SKY);
}

template <class T>
bool DecodeGenerated(T& record, const Bytes& body) {
    // The shape comes from the static type T, so the record must be passed as its own generated
    // type and not as a Message reference.
    return zt::RecordCodec::DecodeGenerated(record, zt::RecordCodec::ShapeOf(T::descriptor()), body.data(),
                                            body.size());
}

// The receive path decodes into generated records it reuses: a nested record
// kept from an earlier body must be checked as well as a fresh one.
TEST(RecordCodecTest, AReusedGeneratedRecordFailsOnEveryMisreadNestedField) {
    const Bytes xAsVarint{0x12, 0x02, 0x08, 0x01};
    const Bytes position{0x12, 0x05, 0x0D, 0x00, 0x00, 0x80, 0x3F};
    const Bytes sceneOnly{0x08, 0x01};
    zt::pb::PBPositionData data;
    EXPECT_FALSE(DecodeGenerated(data, xAsVarint)) << "fresh record";
    ASSERT_TRUE(DecodeGenerated(data, position));
    EXPECT_EQ(data.position().x(), 1.0f);
    EXPECT_FALSE(DecodeGenerated(data, xAsVarint)) << "after a valid position";
    // Clearing a generated message can keep its nested object allocated, so an earlier position
    // must neither show as present nor let a later misread x pass.
    ASSERT_TRUE(DecodeGenerated(data, sceneOnly)) << "the cleared position holds nothing misread";
    EXPECT_FALSE(data.has_position());
    EXPECT_FALSE(DecodeGenerated(data, xAsVarint)) << "after a body without position";

    zt::pb::PBS2CRoleCountNofity counters;
    EXPECT_FALSE(DecodeGenerated(counters, Bytes{0x0A, 0x02, 0x08, 0x09})) << "inside a list element";
    EXPECT_TRUE(DecodeGenerated(counters, Bytes{0x0A, 0x02, 0x08, 0x06}));
}

TEST(RecordCodecTest, UnknownFieldsAreKeptAndWrittenBackAfterTheKnownOnes) {
    zt::pb::PBSimServerData sim;
    // Field 9 (unknown) first, then the known templateId and a position payload.
    const Bytes body{0x48, 0x07, 0x22, 0x02, 0xAB, 0xCD, 0x08, 0x05};
    ASSERT_TRUE(Decode(sim, body));
    EXPECT_EQ(sim.templateid(), 5);
    EXPECT_EQ(sim.position(), "\xAB\xCD");
    // 0x48 is field 9 with a varint. It arrived first but goes out last, after fields 1 and 4 in
    // tag order.
    EXPECT_EQ(Encode(sim), (Bytes{0x08, 0x05, 0x22, 0x02, 0xAB, 0xCD, 0x48, 0x07}));
}

TEST(RecordCodecTest, ListsKeepTheirOrderAndAcceptThePackedForm) {
    zt::pb::PBSearchAuctionData packed;
    ASSERT_TRUE(Decode(packed, Bytes{0x0A, 0x03, 0x03, 0x01, 0x02}));
    ASSERT_EQ(packed.search_list_size(), 3);
    // One packed block of three numbers is read, but writing gives each element its own tag 0x08.
    EXPECT_EQ(Encode(packed), (Bytes{0x08, 0x03, 0x08, 0x01, 0x08, 0x02}));

    zt::pb::PBPropsList props;
    for (int id : {30, 10, 20}) props.add_props_list()->set_tpl_id(id);
    zt::pb::PBPropsList back;
    ASSERT_TRUE(Decode(back, Encode(props)));
    ASSERT_EQ(back.props_list_size(), 3);
    EXPECT_EQ(back.props_list(0).tpl_id(), 30);
    EXPECT_EQ(back.props_list(1).tpl_id(), 10);
    EXPECT_EQ(back.props_list(2).tpl_id(), 20);
}

TEST(RecordCodecTest, InstanceIdsPassAsSixtyFourBitValues) {
    // One value needs more than 32 bits, one is negative, and 2147483648 sits one past the largest
    // signed 32-bit number.
    for (std::int64_t id : {std::int64_t{1} << 40, std::int64_t{-5}, std::int64_t{2147483648}}) {
        zt::pb::PBPositionData data;
        data.set_instance_id(id);
        zt::pb::PBPositionData back;
        ASSERT_TRUE(Decode(back, Encode(data)));
        EXPECT_EQ(back.instance_id(), id);
    }
}

TEST(PBPositionExtensionTest, ConvertsAxisForAxisAndRefusesAnAbsentRecord) {
    zt::pb::PBPosition point;
    EXPECT_TRUE(zt::PBPositionExtension::ToVector3(point).Equals(engine::Vector3(0.0f, 0.0f, 0.0f)));
    zt::PBPositionExtension::FromVector3(point, {1.5f, 0.0f, -2.0f});
    EXPECT_TRUE(zt::PBPositionExtension::ToVector3(point).Equals(engine::Vector3(1.5f, 0.0f, -2.0f)));
    const zt::pb::PBPosition* absent = nullptr;
    EXPECT_THROW(zt::PBPositionExtension::ToVector3(absent), runtime::NullReferenceException);
    // The cast gives the null a pointer type; the call must throw rather than write through it.
    EXPECT_THROW(zt::PBPositionExtension::FromVector3(static_cast<zt::pb::PBPosition*>(nullptr), {}),
                 runtime::NullReferenceException);
}

}  // namespace

namespace {

TEST(RecordCodecEnumerations, ValueOutsideItsEnumerationFailsTheEncode) {
    zt::pb::PBPositionData data;
    const auto* field = data.GetDescriptor()->FindFieldByName("layer");
    ASSERT_NE(field, nullptr);
    // Reflection is the one way such a value gets into a record.
    data.GetReflection()->SetEnumValue(&data, field, 12345);
    EXPECT_THROW(zt::RecordCodec::EncodeToString(data), zt::RecordEncodeError);
    // 64 bytes are plenty for a tag and the two-byte varint of 12345, so the refusal comes from
    // the value and not from lack of space.
    uint8_t buffer[64];
    EXPECT_THROW(zt::RecordCodec::Encode(data, buffer, sizeof buffer), zt::RecordEncodeError);
}

}  // namespace
