/*
 * Pins the wire form of mount, pet, shop and activity records to literal bytes. Encode and Decode
 * wrap the record codec so that a body can be written as a byte list; the tests set fields and
 * compare the bytes, or decode bytes and read the fields back. The cases centre on defaults that
 * stay off the wire, enumeration values outside their type, 64-bit numbers, presence of empty
 * fields and the tag numbers themselves. The last test also looks up ids in the message catalogue.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "protocol/MessageCatalogue.h"
#include "protocol/RecordCodec.h"
#include "protocol/messages/activity.pb.h"
#include "protocol/messages/mount.pb.h"
#include "protocol/messages/pet.pb.h"
#include "protocol/messages/shop.pb.h"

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

TEST(PetMountShopActivityMessageTest, SkyLayerDefaultsToGroundSoTheUnknownLayerIsWritten) {
    pb::PBMsgC2SMountChangeSkyLayerRequest request;
    EXPECT_EQ(request.layer(), pb::LAYER_GROUND);
    request.set_layer(pb::LAYER_GROUND);
    EXPECT_EQ(Encode(request), Bytes{});
    // UNKNOW is 0 but the default is GROUND, so the 0 has to travel: left out, it would be read
    // back as GROUND.
    request.set_layer(pb::LAYER_UNKNOW);
    EXPECT_EQ(Encode(request), (Bytes{0x08, 0x00}));
    request.set_layer(pb::LAYER_HIGH_SKY);
    EXPECT_EQ(Encode(request), (Bytes{0x08, 0x04}));

    pb::PBMsgS2CMountChangeSkyLayerResponse response;
    ASSERT_TRUE(Decode(response, {0x08, 0x01}));
    EXPECT_EQ(response.ret_code(), 1);
    EXPECT_EQ(response.layer(), pb::LAYER_GROUND);
    ASSERT_TRUE(Decode(response, {0x10, 0x00}));
    EXPECT_EQ(response.layer(), pb::LAYER_UNKNOW);
    pb::PBMsgS2CMountChangeSkyLayerResponse noLayer;
    // 3 is no member of the layer enumeration, so the body is refused instead of falling back to
    // the default.
    EXPECT_FALSE(Decode(noLayer, {0x10, 0x03}));
}

TEST(PetMountShopActivityMessageTest, MountEnumerationsDefaultToTheirZeroMembers) {
    pb::PBMsgS2CMountActivateNotice notice;
    ASSERT_TRUE(Decode(notice, {0x08, 0x07}));
    EXPECT_EQ(notice.activate_mount_id(), 7);
    EXPECT_EQ(notice.status(), pb::MOUNT_STATUS_REST);
    EXPECT_FALSE(Decode(notice, {0x10, 0x04}));

    pb::PBMsgC2SMountEquipTrainRequest train;
    train.set_equip_id(pb::EMount_NONE);
    train.set_use_yuanbao(true);
    // NONE equals the default and vanishes; what is left is the flag in field 2, 0x10 0x01.
    EXPECT_EQ(Encode(train), (Bytes{0x10, 0x01}));
    train.set_equip_id(pb::EMount_GUAJIAN);
    EXPECT_EQ(Encode(train), (Bytes{0x08, 0x06, 0x10, 0x01}));
}

TEST(PetMountShopActivityMessageTest, PetCombatPowersAndShopTimesKeepTheirSixtyFourBits) {
    const std::int64_t big = (std::int64_t{1} << 40) + 7;
    // 2^40 + 7 in groups of seven bits, lowest first: 7 with the continuation bit is 0x87, four
    // empty groups are 0x80, and bit 40 is bit 5 of the sixth group, 0x20.
    const Bytes bigVarint{0x87, 0x80, 0x80, 0x80, 0x80, 0x20};

    pb::PBMsgS2CPetAttrNotify attr;
    attr.set_pet_entity_id(3);
    attr.set_combat_power(big);
    attr.set_trained_combat_power(5000000000);
    Bytes body{0x08, 0x03, 0x10};
    body.insert(body.end(), bigVarint.begin(), bigVarint.end());
    body.insert(body.end(), {0x28, 0x80, 0xE4, 0x97, 0xD0, 0x12});  // tag 5: tag 3 is unused
    EXPECT_EQ(Encode(attr), body);
    pb::PBMsgS2CPetAttrNotify attrBack;
    ASSERT_TRUE(Decode(attrBack, body));
    EXPECT_EQ(attrBack.combat_power(), big);
    EXPECT_EQ(attrBack.skin_combat_power(), 0);
    EXPECT_EQ(attrBack.trained_combat_power(), 5000000000);

    pb::PBMsgS2CShopQueryShopResponse shop;
    // Field 2 holds a nested shop of 9 bytes: two for shop_id 1, one for the tag 0x20 of time_end
    // and six for the varint. If bigVarint changes its length, the 0x09 must change too.
    Bytes shopBody{0x12, 0x09, 0x08, 0x01, 0x20};
    shopBody.insert(shopBody.end(), bigVarint.begin(), bigVarint.end());
    ASSERT_TRUE(Decode(shop, shopBody));
    ASSERT_TRUE(shop.has_shop());
    EXPECT_EQ(shop.shop().shop_id(), 1);
    EXPECT_EQ(shop.shop().show_time_start(), 0);
    EXPECT_EQ(shop.shop().time_end(), big);
    EXPECT_EQ(Encode(shop), shopBody);
}

TEST(PetMountShopActivityMessageTest, RepositoryRecordsKeepTheirOpenFieldsByteForByte) {
    // The explicit length 4 keeps the final zero byte; built from the literal alone, the string
    // would end before it.
    const std::string opaque("\x08\x80\x01\x00", 4);

    pb::PBMsgS2CShopQueryRepoListResponse list;
    const Bytes listBody{0x08, 0x01, 0x12, 0x04, 0x08, 0x80, 0x01, 0x00, 0x1A, 0x04, 0x08, 0x02, 0x12, 0x00};
    ASSERT_TRUE(Decode(list, listBody));
    EXPECT_EQ(list.ret(), 1);
    ASSERT_TRUE(list.has_pack_repo());
    EXPECT_EQ(list.pack_repo(), opaque);
    ASSERT_EQ(list.repo_consume_size(), 1);
    EXPECT_EQ(list.repo_consume(0).pos(), 2);
    EXPECT_TRUE(list.repo_consume(0).has_props_list());
    EXPECT_EQ(list.repo_consume(0).props_list(), "");
    EXPECT_EQ(Encode(list), listBody);

    pb::PBMsgS2CShopBuyRepoResponse bought;
    ASSERT_TRUE(Decode(bought, {0x08, 0x05}));
    EXPECT_FALSE(bought.has_props_grid());
    EXPECT_EQ(Encode(bought), (Bytes{0x08, 0x05}));
    // Setting the field to empty is enough to make it present, and it is then written with length
    // 0, unlike the absent one above.
    bought.set_props_grid("");
    EXPECT_EQ(Encode(bought), (Bytes{0x08, 0x05, 0x12, 0x00}));
}

TEST(PetMountShopActivityMessageTest, GoodsConditionsUseTheSharedConditionRecord) {
    pb::PBMsgShopGoods goods;
    auto* cond = goods.mutable_buy_cond_list()->add_cond();
    cond->set_type(1);
    cond->set_value(30);
    // Tag 6 wraps 6 bytes, the list's tag 1 wraps 4, and inside sit type 1 and value 30 (0x1E).
    EXPECT_EQ(Encode(goods), (Bytes{0x32, 0x06, 0x0A, 0x04, 0x08, 0x01, 0x10, 0x1E}));
    EXPECT_EQ(pb::PBMsgCondList::descriptor()->FindFieldByName("cond")->message_type(),
              MessageCatalogue::FindRecord("PBMsgCond"));

    // A limit of -1 means no limit and must survive as -1.
    goods.set_buy_limit(-1);
    pb::PBMsgShopGoods back;
    ASSERT_TRUE(Decode(back, Encode(goods)));
    EXPECT_EQ(back.buy_limit(), -1);
    ASSERT_EQ(back.buy_cond_list().cond_size(), 1);
    EXPECT_EQ(back.buy_cond_list().cond(0).value(), 30);
}

TEST(PetMountShopActivityMessageTest, ActivityRecordsKeepTheirTagsAndSpelling) {
    // The activity lists start at tag 2; the player's own damage sits at tag 3.
    pb::PBMsgS2CActivityListNotify activities;
    // 0x12 0x00 is one activity with no fields, which still counts as an element; 0x18 0x05 adds a
    // single reward outside any packed block.
    ASSERT_TRUE(Decode(activities, {0x12, 0x00, 0x18, 0x05}));
    EXPECT_EQ(activities.activities_size(), 1);
    ASSERT_EQ(activities.huoyuedu_reward_size(), 1);
    EXPECT_EQ(activities.huoyuedu_reward(0), 5);

    pb::PBMsgS2CWildBossDamageNotify damage;
    ASSERT_TRUE(Decode(damage, {0x0A, 0x00, 0x1A, 0x02, 0x08, 0x01}));
    EXPECT_EQ(damage.damage_list_size(), 1);
    ASSERT_TRUE(damage.has_my_damage());
    EXPECT_EQ(damage.my_damage().rank(), 1);
    pb::PBMsgS2CWildBossDamageNotify noOwnRow;
    ASSERT_TRUE(Decode(noOwnRow, {0x0A, 0x00}));
    EXPECT_FALSE(noOwnRow.has_my_damage());

    struct Case {
        std::int32_t id;
        MessageDirection direction;
        const char* record;
    };
    // Names are compared letter by letter, so Reqeust and Awawd must stay as spelled both here and
    // in the catalogue.
    const Case cases[] = {
        {4142, MessageDirection::C2S, "PBMsgC2SXinmoWipeReqeust"},
        {4145, MessageDirection::S2C, "PBMsgS2CXinmoReceiveAwawdResponse"},
        {1549, MessageDirection::C2S, "PBMsgC2SMountChangeSkyLayerRequest"},
        {3344, MessageDirection::S2C, "PBMsgS2CShopQueryShopResponse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const auto* descriptor = MessageCatalogue::RecordOf(c.id, c.direction);
        ASSERT_NE(descriptor, nullptr);
        EXPECT_EQ(descriptor->name(), c.record);
    }
}

}  // namespace
