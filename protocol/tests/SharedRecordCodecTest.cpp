/*
 * Pins down the exact bytes that zt::RecordCodec writes for shared records and what it accepts
 * when reading them. Most tests run a table of cases: a case builds or names a record, and the
 * loop passes it through the Encode() and Decode() helpers and compares bytes or field values.
 * Together they cover omitted defaults, exact encodings, defaults of absent fields, empty nested
 * records, unknown fields, refused bodies and lists. Bodies are written as raw protobuf wire
 * bytes, where a key is the field number times 8 plus the wire type. Some cases take their records
 * from zt::RecordRules, which fixes the results of those builders as well.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/RecordCodec.h"
#include "protocol/RecordRules.h"
#include "protocol/records/equipment.pb.h"
#include "protocol/records/fashion.pb.h"
#include "protocol/records/fight.pb.h"
#include "protocol/records/rank_title.pb.h"
#include "protocol/records/team.pb.h"

namespace {

namespace pb = zt::pb;
using Bytes = std::vector<std::uint8_t>;
using google::protobuf::Message;

// Copies the text into unsigned bytes, so that a char holding 0xFF compares equal to the literal
// 0xFF even where char is signed.
Bytes Encode(const Message& record) {
    const std::string text = zt::RecordCodec::EncodeToString(record);
    return Bytes(text.begin(), text.end());
}

// For an empty body the size is 0 and data() may be null, so the codec has to cope with that pair.
// AbsentFieldsReadAsTheirDefaults depends on it.
bool Decode(Message& record, const Bytes& body) { return zt::RecordCodec::Decode(record, body.data(), body.size()); }

// Joins a key with a longer constant: {0x18} and kMinusOne give the eleven bytes of field 3
// holding -1.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A negative 32-bit integer is sign-extended to 64 bits before it is written as a varint. Nine
// bytes carry 7 set bits each, which makes 63, and the last byte 0x01 carries the 64th.
const Bytes kMinusOne{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};

TEST(SharedRecordCodecTest, FieldsSetToTheirDefaultsAreNotWritten) {
    // Each builder sets fields and then points the reference at its record. The records are
    // declared outside the table and captured by reference, so they outlive the builders and stay
    // valid while the loop encodes them.
    struct Case {
        const char* what;
        std::function<void(Message*&)> build;
    };
    pb::PBEntity entity;
    pb::PBPlayerMainData mainData;
    pb::PBPlayerNumericalData numbers;
    pb::PBNumerical numerical;
    pb::PBItemPack pack;
    pb::PBTianmingBranch branch;
    pb::PBTeamPlayerData member;
    pb::PBTeamMemberDynamicData dynamic;
    pb::PBAddition addition;
    pb::PBChargeActiveInfo charge;
    pb::PBChatContent content;
    pb::PBChatSpeaker speaker;
    pb::PBCandyData candy;
    pb::PBRoleMarryBase marriage;
    pb::PBMountEquipItem mountEquip;
    pb::PBTeamC2SCaptainAutoFightReport report;
    pb::PBRuneCaseSingleView runeCase;
    pb::PBRankRole rankRow;
    pb::PBSlotEngrave engrave;
    pb::PBBasicProperty property;
    pb::PBGuildBattleRoleData fighter;
    const Case cases[] = {
        {"entity at peace on the unknown layer",
         [&](Message*& r) {
             // The setters mark these fields as present, so an encoder going by presence alone
             // would write them. The expected empty body means that the value is compared with the
             // default.
             entity.set_fight_mode(pb::FIGHT_MODE_PEACE);
             entity.set_layer(pb::LAYER_UNKNOW);
             entity.set_angle(0.0f);
             r = &entity;
         }},
        {"main data of occupation 2, gender 1",
         [&](Message*& r) {
             mainData.set_occupation(pb::OCCUPATION_WUSHENG);
             mainData.set_gender(pb::GENDER_MALE);
             mainData.set_name("");
             r = &mainData;
         }},
        {"numbers 1 to 10 at -1, 11 and above at 0",
         [&](Message*& r) {
             // The defaults differ inside this one record: the first four fields here default to
             // -1 and the last two to 0. Setting any of them to the other number would produce
             // bytes.
             numbers.set_cur_exp(-1);
             numbers.set_silver(-1);
             numbers.set_yuanbao(-1);
             numbers.set_fashion_quality(-1);
             numbers.set_blood_pool(0);
             numbers.set_cur_sent_flower(0);
             r = &numbers;
         }},
        {"a kill-point change of 0",
         [&](Message*& r) {
             numerical.set_num_type(pb::KILL_POINT);
             numerical.set_change_num(0);
             r = &numerical;
         }},
        {"an empty main pack",
         [&](Message*& r) {
             pack.set_pack_type(pb::E_PACK_MAIN);
             pack.set_pack_capacity(0);
             r = &pack;
         }},
        {"the JINLONG branch",
         [&](Message*& r) {
             branch.set_tianming_type(pb::TIANMING_JINLONG);
             r = &branch;
         }},
        {"an online team member",
         [&](Message*& r) {
             member.set_member_status(pb::EMember_Online);
             r = &member;
         }},
        {"an online member's changes",
         [&](Message*& r) {
             dynamic.set_member_status(pb::EMember_Online);
             r = &dynamic;
         }},
        {"a full-team bonus of 0",
         [&](Message*& r) {
             addition.set_add_type(pb::EExp_TeamFull);
             addition.set_addition(0);
             r = &addition;
         }},
        {"a single-recharge entry",
         [&](Message*& r) {
             charge.set_charge_type(pb::CHARGE_YB);
             r = &charge;
         }},
        {"a text message",
         [&](Message*& r) {
             content.set_content_type(pb::CONTENT_TEXT);
             r = &content;
         }},
        {"a role speaker",
         [&](Message*& r) {
             speaker.set_speaker_type(pb::SPEAKER_ROLE);
             r = &speaker;
         }},
        {"candies of the first kind",
         [&](Message*& r) {
             candy.set_xitang_type(pb::EXiTang_SanZhunag);
             r = &candy;
         }},
        {"a single role",
         [&](Message*& r) {
             marriage.set_marry_type(pb::E_MARRY_SINGLE);
             // Text follows the same rule as numbers: an empty string that was set explicitly is
             // still left out.
             marriage.set_partner_name("");
             r = &marriage;
         }},
        {"mount equipment of no slot",
         [&](Message*& r) {
             mountEquip.set_equip_id(pb::EMount_NONE);
             r = &mountEquip;
         }},
        {"automatic fighting switched off",
         [&](Message*& r) {
             report.set_is_auto_fight(false);
             r = &report;
         }},
        {"a rune case without a name",
         [&](Message*& r) {
             runeCase.set_runecasename("");
             runeCase.set_runecaseindex(0);
             r = &runeCase;
         }},
        {"a rank row without a fake name",
         [&](Message*& r) {
             rankRow.set_fake_name("");
             r = &rankRow;
         }},
        {"an engraving with nothing pending",
         [&](Message*& r) {
             engrave.set_power_cache(0);
             r = &engrave;
         }},
        {"the first attribute at 0",
         [&](Message*& r) {
             property.set_property_type(pb::PROPERTY_VITALITY_FIXED);
             property.set_property_value(0);
             r = &property;
         }},
        {"a fighter scoring 0",
         [&](Message*& r) {
             fighter.set_score(0.0);
             r = &fighter;
         }},
    };
    for (const auto& c : cases) {
        // Starts as null so that a builder that forgets to set the pointer fails the assertion
        // below instead of encoding the record of the previous case.
        Message* record = nullptr;
        c.build(record);
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(Encode(*record).empty()) << c.what;
    }
}

TEST(SharedRecordCodecTest, ValuesThatDifferFromTheirDefaultsEncodeExactly) {
    struct Case {
        const char* what;
        // The lambdas spell out their reference return type. Without it they would return a copy,
        // and the reference handed on by std::function would refer to a temporary that is already
        // gone.
        std::function<const Message&()> build;
        Bytes body;
    };
    pb::PBGuildChallengeLetter letter;
    pb::PBGuildSet guildSet;
    pb::PBPlayerNumericalData numbers;
    pb::PBGuildBattleRoleData fighter;
    pb::PBCounterInfo counter;
    pb::PBMarchData march;
    pb::PBC2SAuctionShowRequest show;
    pb::PBC2SAuctionShowRequest negativeShow;
    pb::PBEntity entity;
    pb::PBChatChannel privateChannel;
    pb::PBChatChannel worldChannel;
    pb::PBLbsInfo lbs;
    pb::PBEntityPropInfo prop;
    pb::PBTianmingBranch nullBranch;
    // The candy case below casts the bare number 2 to this enumeration. If 2 were no member, the
    // case would break the rule that fields hold declared members, so this is settled first.
    ASSERT_TRUE(pb::EXiTangTYPE_IsValid(2));
    const Case cases[] = {
        {"a letter's time sits in field 7",
         [&]() -> const Message& {
             // The key is 7 * 8 + 0 = 56, or 0x38. The value 1000 is 7 * 128 + 104, and the low
             // part comes first with its continuation bit set: 104 + 128 = 0xE8, then 0x07.
             letter.set_competition_time(1000);
             return letter;
         },
         {0x38, 0xE8, 0x07}},
        {"a minimum level of -1 takes ten bytes",
         [&]() -> const Message& {
             guildSet.set_min_level(-1);
             return guildSet;
         },
         Concat({{0x18}, kMinusOne})},
        {"0 is no default of the piecemeal numbers",
         [&]() -> const Message& {
             // With -1 as the default, 0 is real information and must be sent. The body holds
             // fields 1 and 5 with value 0, while the -1 set on yuanbao leaves no trace.
             numbers.set_cur_exp(0);
             numbers.set_silver(0);
             numbers.set_yuanbao(-1);
             return numbers;
         },
         {0x08, 0x00, 0x28, 0x00}},
        {"a score of 0.5 is a fixed 64-bit value",
         [&]() -> const Message& {
             // The key 0x31 is 6 * 8 + 1, and wire type 1 announces eight bytes. The double 0.5
             // has the bit pattern 0x3FE0000000000000, written with its lowest byte first.
             fighter.set_score(0.5);
             return fighter;
         },
         {0x31, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F}},
        {"a counter id of 2^63 is a ten-byte varint",
         [&]() -> const Message& {
             // Bit 63 is the only one set, so nine groups of 7 bits are zero and appear as 0x80,
             // and the tenth byte carries the bit. The id has to be handled as unsigned 64-bit for
             // this to survive.
             counter.set_counter_id(std::uint64_t{1} << 63);
             return counter;
         },
         {0x08, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}},
        {"candies are field-3 elements",
         [&]() -> const Message& {
             // Each element gets its own key 0x1A and length 2. Defaults are dropped inside
             // elements as well: the first writes only its count in field 2, the second only its
             // type in field 1.
             march.add_candy_list()->set_count(3);
             march.add_candy_list()->set_xitang_type(static_cast<pb::EXiTangTYPE>(2));
             return march;
         },
         {0x1A, 0x02, 0x10, 0x03, 0x1A, 0x02, 0x08, 0x02}},
        {"an advertisement carries its ids as decimal text",
         [&]() -> const Message& {
             // Fields 1 and 2 are length-delimited text, so 120 becomes length 3 and the
             // characters 1, 2, 0. The two channels are combined with a bitwise or, which gives
             // the 5 in field 3.
             show = zt::RecordRules::MakeAuctionShowRequest(120, 30001, pb::EnShow_World | pb::EnShow_Guild);
             return show;
         },
         {0x0A, 0x03, '1', '2', '0', 0x12, 0x05, '3', '0', '0', '0', '1', 0x18, 0x05}},
        {"a negative id keeps its sign",
         [&]() -> const Message& {
             // The second id is 0, yet it is written: its text is the one character 0, which is
             // not the empty string.
             negativeShow = zt::RecordRules::MakeAuctionShowRequest(-7, 0, 1);
             return negativeShow;
         },
         {0x0A, 0x02, '-', '7', 0x12, 0x01, '0', 0x18, 0x01}},
        {"a killing entity writes field 17",
         [&]() -> const Message& {
             // From field 16 on a key no longer fits into one byte. Here 17 * 8 = 136 is split
             // into 0x88 and 0x01, and the final 0x01 is the value.
             entity.set_fight_mode(pb::FIGHT_MODE_KILL);
             return entity;
         },
         {0x88, 0x01, 0x01}},
        {"a private message names its addressee",
         [&]() -> const Message& {
             // The addressee 1234 is 9 * 128 + 82, which gives 0xD2 and 0x09 after the key of
             // field 2.
             privateChannel = zt::RecordRules::MakeChatChannel(pb::CHANNEL_PRIVATE, 1234);
             return privateChannel;
         },
         {0x08, 0x03, 0x10, 0xD2, 0x09}},
        {"a world message names nobody",
         [&]() -> const Message& {
             // The same addressee is passed as in the private case, but the builder must leave it
             // out for this channel, so only the channel itself is written.
             worldChannel = zt::RecordRules::MakeChatChannel(pb::CHANNEL_WORLD, 1234);
             return worldChannel;
         },
         {0x08, 0x01}},
        {"a longitude is a fixed 32-bit value",
         [&]() -> const Message& {
             // The key 0x1D is 3 * 8 + 5, and wire type 5 announces four bytes. The float 1.5 is
             // 0x3FC00000, again with its lowest byte first.
             lbs.set_lng(1.5f);
             return lbs;
         },
         {0x1D, 0x00, 0x00, 0xC0, 0x3F}},
        {"a property value of -1",
         [&]() -> const Message& {
             // The type set here is the field's default and so is missing from the body, which
             // starts with the key of field 2.
             prop.set_type(pb::PROPERTY_VITALITY);
             prop.set_state(-1);
             return prop;
         },
         Concat({{0x10}, kMinusOne})},
        {"the null branch is not the default one",
         [&]() -> const Message& {
             // This member has the number 0, but the field defaults to TIANMING_JINLONG, so the
             // zero must go out. Left out, it would be read back as JINLONG.
             nullBranch.set_tianming_type(pb::TIANMING_NULL);
             return nullBranch;
         },
         {0x08, 0x00}},
    };
    for (const auto& c : cases) {
        // The record is built only now, when its case runs, and the reference stays valid because
        // it refers to a local of the test.
        const Message& record = c.build();
        EXPECT_EQ(Encode(record), c.body) << c.what;
        // And the body reads back to a record that writes it again.
        std::unique_ptr<Message> back(record.New());
        ASSERT_TRUE(Decode(*back, c.body)) << c.what;
        EXPECT_EQ(Encode(*back), c.body) << c.what;
    }
}

TEST(SharedRecordCodecTest, AbsentFieldsReadAsTheirDefaults) {
    struct Case {
        const char* what;
        std::unique_ptr<Message> record;
        std::function<bool(const Message&)> holds;
    };
    // Takes ownership of a newly allocated record and hides its concrete type, so that records of
    // different types fit into one table.
    auto as = [](auto* typed) { return std::unique_ptr<Message>(typed); };
    // Filled with push_back because the unique_ptr makes Case movable but not copyable, and a
    // vector's initialiser list would have to copy its elements.
    std::vector<Case> cases;
    cases.push_back({"an entity is at peace on the unknown layer", as(new pb::PBEntity), [](const Message& m) {
                         // The downcast is unchecked. It is correct only because the record
                         // created in the same entry has this type, so the two have to be changed
                         // together.
                         const auto& e = static_cast<const pb::PBEntity&>(m);
                         return e.fight_mode() == pb::FIGHT_MODE_PEACE && e.layer() == pb::LAYER_UNKNOW &&
                                !e.has_player_main_data() && e.view_data_size() == 0;
                     }});
    cases.push_back({"main data reads occupation 2, gender 1", as(new pb::PBPlayerMainData), [](const Message& m) {
                         const auto& d = static_cast<const pb::PBPlayerMainData&>(m);
                         return d.occupation() == pb::OCCUPATION_WUSHENG && d.gender() == pb::GENDER_MALE;
                     }});
    cases.push_back({"piecemeal numbers read -1, the others 0", as(new pb::PBPlayerNumericalData),
                     [](const Message& m) {
                         const auto& n = static_cast<const pb::PBPlayerNumericalData&>(m);
                         return n.cur_exp() == -1 && n.max_exp() == -1 && n.silver_bind() == -1 &&
                                n.power() == -1 && n.blood_pool() == 0 && n.kill_point() == 0;
                     }});
    cases.push_back({"a pack is the main pack", as(new pb::PBItemPack), [](const Message& m) {
                         return static_cast<const pb::PBItemPack&>(m).pack_type() == pb::E_PACK_MAIN;
                     }});
    cases.push_back({"a branch is JINLONG", as(new pb::PBTianmingBranch), [](const Message& m) {
                         return static_cast<const pb::PBTianmingBranch&>(m).tianming_type() == pb::TIANMING_JINLONG;
                     }});
    cases.push_back({"a member is online", as(new pb::PBTeamPlayerData), [](const Message& m) {
                         return static_cast<const pb::PBTeamPlayerData&>(m).member_status() == pb::EMember_Online;
                     }});
    cases.push_back({"a speaker is a role", as(new pb::PBChatSpeaker), [](const Message& m) {
                         return static_cast<const pb::PBChatSpeaker&>(m).speaker_type() == pb::SPEAKER_ROLE;
                     }});
    cases.push_back({"a sale has no status", as(new pb::PBAuctionItemInfo), [](const Message& m) {
                         return static_cast<const pb::PBAuctionItemInfo&>(m).item_status() == pb::EStatus_None;
                     }});
    cases.push_back({"an attribute is fixed vitality", as(new pb::PBBasicProperty), [](const Message& m) {
                         return static_cast<const pb::PBBasicProperty&>(m).property_type() ==
                                pb::PROPERTY_VITALITY_FIXED;
                     }});
    cases.push_back({"a colour solution has no state", as(new pb::PBColorSolution), [](const Message& m) {
                         return static_cast<const pb::PBColorSolution&>(m).state() == pb::EFASHION_SLN_NONE;
                     }});
    cases.push_back({"a day's award is not claimed", as(new pb::DayAwardList), [](const Message& m) {
                         return !static_cast<const pb::DayAwardList&>(m).draw_flag();
                     }});
    cases.push_back({"a charge entry counts single recharges", as(new pb::PBChargeActiveInfo), [](const Message& m) {
                         return static_cast<const pb::PBChargeActiveInfo&>(m).charge_type() == pb::CHARGE_YB;
                     }});
    for (auto& c : cases) {
        // An empty body is a valid record with nothing set, so decoding must succeed and every
        // getter falls back to its default. This is what lets the encoder leave defaults out
        // without losing information.
        ASSERT_TRUE(Decode(*c.record, {})) << c.what;
        EXPECT_TRUE(c.holds(*c.record)) << c.what;
    }
}

// For nested records presence itself is information, unlike for plain values. The parent writes
// the key and a length of 0 even if nothing inside the nested record differs from its defaults.
TEST(SharedRecordCodecTest, PresentEmptyNestedRecordsAreWrittenAsKeyAndZeroLength) {
    struct Case {
        const char* what;
        std::function<Message*()> build;
        Bytes body;
        std::function<bool(const Message&)> present;
    };
    pb::PBTeamBaseData team;
    pb::PBEntity entity;
    pb::PBItem item;
    pb::PBClientData clientData;
    pb::PBChargeActiveInfo charge;
    pb::PBEquipSlot slot;
    const Case cases[] = {
        {"a team aim of nothing",
         [&]() -> Message* {
             // Asking for the mutable aim marks it as present. The three defaults inside are
             // dropped, which leaves the key of field 7, 7 * 8 + 2 = 0x3A, and the length 0.
             auto* aim = team.mutable_team_aim();
             aim->set_aim_type(pb::TEAM_AIM_NONE);
             aim->set_aim_id(0);
             aim->set_dun_id(0);
             return &team;
         },
         {0x3A, 0x00},
         [](const Message& m) { return static_cast<const pb::PBTeamBaseData&>(m).has_team_aim(); }},
        {"an empty buff list",
         [&]() -> Message* {
             // The call is made for its side effect: it creates the list, although nothing is put
             // in. Field 24 needs a two-byte key, as 24 * 8 + 2 = 194 becomes 0xC2 and 0x01.
             entity.mutable_buff_list();
             return &entity;
         },
         {0xC2, 0x01, 0x00},
         [](const Message& m) { return static_cast<const pb::PBEntity&>(m).has_buff_list(); }},
        {"an item base of nothing",
         [&]() -> Message* {
             item.mutable_item_base()->set_item_num(0);
             return &item;
         },
         {0x1A, 0x00},
         [](const Message& m) { return static_cast<const pb::PBItem&>(m).has_item_base(); }},
        {"the advertisement channel given to client data that came without",
         [&]() -> Message* {
             // The client data starts without a channel, and the rule has to create one that is
             // present but empty.
             zt::RecordRules::EnsureAuctionChannel(clientData);
             return &clientData;
         },
         {0x4A, 0x00},
         [](const Message& m) { return static_cast<const pb::PBClientData&>(m).has_auction_channel(); }},
        {"an empty condition list",
         [&]() -> Message* {
             charge.mutable_cond_check_list();
             return &charge;
         },
         {0x52, 0x00},
         [](const Message& m) { return static_cast<const pb::PBChargeActiveInfo&>(m).has_cond_check_list(); }},
        {"untouched slot data",
         [&]() -> Message* {
             slot.mutable_slot_data();
             return &slot;
         },
         {0x12, 0x00},
         [](const Message& m) { return static_cast<const pb::PBEquipSlot&>(m).has_slot_data(); }},
    };
    for (const auto& c : cases) {
        Message* record = c.build();
        EXPECT_EQ(Encode(*record), c.body) << c.what;
        std::unique_ptr<Message> back(record->New());
        ASSERT_TRUE(Decode(*back, c.body)) << c.what;
        // Looks at the decoded copy, not at the record that was built, so it proves that presence
        // survives the trip over the wire.
        EXPECT_TRUE(c.present(*back)) << c.what;
    }
}

// Fields the schema does not know must survive a read and a rewrite. They move behind the known
// ones, so the rewritten body may differ in order from the one received.
TEST(SharedRecordCodecTest, UnknownFieldsAreWrittenBackAfterTheKnownOnes) {
    struct Case {
        const char* what;
        std::unique_ptr<Message> record;
        Bytes received;
        Bytes written;
    };
    auto as = [](auto* typed) { return std::unique_ptr<Message>(typed); };
    std::vector<Case> cases;
    // Field 3, the bytes 0x18 and 0x07, arrives in the middle and is written last, while the known
    // fields 1, 2 and 4 keep their ascending order.
    cases.push_back({"field 3 of a title list", as(new pb::PBS2CRoleTitleList),
                     {0x0A, 0x02, 0x08, 0x05, 0x18, 0x07, 0x10, 0x02, 0x20, 0x04},
                     {0x0A, 0x02, 0x08, 0x05, 0x10, 0x02, 0x20, 0x04, 0x18, 0x07}});
    // The position depends on whether a field is known, not on its number: the unknown field 1
    // ends up behind the known field 2.
    cases.push_back({"field 1 of the sign-in state", as(new pb::PBSigninInfo), {0x08, 0x09, 0x10, 0x03},
                     {0x10, 0x03, 0x08, 0x09}});
    cases.push_back({"a low number of a letter numbered from 7", as(new pb::PBGuildChallengeLetter),
                     {0x10, 0x01, 0x38, 0xE8, 0x07}, {0x38, 0xE8, 0x07, 0x10, 0x01}});
    // The known field 1 holds 0, which is written because its default is -1. The unknown field 14
    // follows it.
    cases.push_back({"field 14 of the numbers", as(new pb::PBPlayerNumericalData), {0x70, 0x05, 0x08, 0x00},
                     {0x08, 0x00, 0x70, 0x05}});
    // The stored client data goes back element for element, unknown fields
    // inside the elements included.
    cases.push_back({"the server's own client data", as(new pb::PBClientData),
                     {0x0A, 0x04, 0x08, 0x01, 0x50, 0x02, 0x0A, 0x02, 0x10, 0x07, 0x7A, 0x01, 0x41},
                     {0x0A, 0x04, 0x08, 0x01, 0x50, 0x02, 0x0A, 0x02, 0x10, 0x07, 0x7A, 0x01, 0x41}});
    for (auto& c : cases) {
        ASSERT_TRUE(Decode(*c.record, c.received)) << c.what;
        EXPECT_EQ(Encode(*c.record), c.written) << c.what;
    }
    pb::PBClientData clientData;
    // Uses the last entry of the table, so the client data case has to stay last. Its body has two
    // elements in field 1, and an unknown field 15 comes after them.
    ASSERT_TRUE(Decode(clientData, cases.back().received));
    ASSERT_EQ(clientData.simseverdata_size(), 2);
    EXPECT_EQ(clientData.simseverdata(0).templateid(), 1);
    EXPECT_EQ(clientData.simseverdata(1).mapid(), 7);
}

// Decoding has to be strict. A stock proto2 parse would set an undeclared enumeration number aside
// as an unknown field, whereas here the whole body must be refused.
TEST(SharedRecordCodecTest, BodiesThatCannotBeReadAsDeclaredFail) {
    struct Case {
        const char* what;
        std::unique_ptr<Message> record;
        Bytes body;
    };
    // Confirms that the numbers used below really are undeclared. If one of them became a member
    // later, the test would stop here and point at the outdated assumption.
    ASSERT_FALSE(pb::ETeamMemberStatus_IsValid(0));
    ASSERT_FALSE(pb::EFightMode_IsValid(0));
    ASSERT_FALSE(pb::EItemChildType_IsValid(0));
    ASSERT_FALSE(pb::ESpeakerType_IsValid(0));
    ASSERT_FALSE(pb::PBOccupationType_IsValid(99));
    ASSERT_FALSE(pb::EFightAction_IsValid(9999));
    ASSERT_FALSE(pb::EGuildBattleGroup_IsValid(4));
    ASSERT_FALSE(pb::EPackType_IsValid(99));
    auto as = [](auto* typed) { return std::unique_ptr<Message>(typed); };
    std::vector<Case> cases;
    cases.push_back({"a member status of 0", as(new pb::PBTeamPlayerData), {0x38, 0x00}});
    cases.push_back({"a dynamic member status of 0", as(new pb::PBTeamMemberDynamicData), {0x30, 0x00}});
    // Layer 3 is a gap between declared members, so checking against the lowest and highest number
    // would let it through.
    cases.push_back({"an entity layer of 3", as(new pb::PBEntity), {0x40, 0x03}});
    cases.push_back({"a fight mode of 0", as(new pb::PBEntity), {0x88, 0x01, 0x00}});
    cases.push_back({"a numerical type of 0", as(new pb::PBNumerical), {0x08, 0x00}});
    cases.push_back({"a speaker type of 0", as(new pb::PBChatSpeaker), {0x08, 0x00}});
    cases.push_back({"a pack type of 99", as(new pb::PBItemPack), {0x08, 0x63}});
    cases.push_back({"a group of 4", as(new pb::PBGuildBattleMyRank), {0x08, 0x04}});
    // The bad value sits one level down: field 19 opens a nested record of 2 bytes, in which field
    // 5 holds 0x63, or 99. The failure has to reach the outer record.
    cases.push_back({"occupation 99 in an entity's main data", as(new pb::PBEntity), {0x9A, 0x01, 0x02, 0x28, 0x63}});
    // The two bytes 0x8F and 0x4E stand for 15 + 78 * 128 = 9999, inside an element of field 1.
    cases.push_back({"an unknown action in a fight report", as(new pb::PBFightReport), {0x0A, 0x03, 0x08, 0x8F, 0x4E}});
    // Key 0x1A is field 3 with wire type 2, but the level is declared as a varint with key 0x18. A
    // known field number with the wrong wire type is refused, not kept as unknown.
    cases.push_back({"a minimum level sent length-delimited", as(new pb::PBGuildSet), {0x1A, 0x01, 0x00}});
    cases.push_back({"a score sent as a varint", as(new pb::PBGuildBattleRoleData), {0x30, 0x01}});
    // Both value bytes have the continuation bit set, so the number is still unfinished when the
    // body ends.
    cases.push_back({"a truncated counter id", as(new pb::PBCounterInfo), {0x08, 0x80, 0x80}});
    for (auto& c : cases) {
        EXPECT_FALSE(Decode(*c.record, c.body)) << c.what;
    }
}

TEST(SharedRecordCodecTest, ListsKeepTheirOrderAndAcceptThePackedForm) {
    pb::PBRolePlayedDramaList packed;
    // Packed form: one key for field 1, the length 3, then the three values without keys of their
    // own. The ids are deliberately out of numeric order, so sorting them would be noticed.
    ASSERT_TRUE(Decode(packed, {0x0A, 0x03, 0x07, 0x05, 0x06}));
    pb::PBRolePlayedDramaList unpacked;
    ASSERT_TRUE(Decode(unpacked, {0x08, 0x07, 0x08, 0x05, 0x08, 0x06}));
    ASSERT_EQ(packed.drama_id_size(), 3);
    EXPECT_EQ(std::vector<int>(packed.drama_id().begin(), packed.drama_id().end()), (std::vector<int>{7, 5, 6}));
    EXPECT_EQ(Encode(packed), Encode(unpacked));
    // Whichever form came in, the list goes out with one key per element. The parentheses keep the
    // preprocessor from splitting the macro arguments at the commas inside the braces.
    EXPECT_EQ(Encode(packed), (Bytes{0x08, 0x07, 0x08, 0x05, 0x08, 0x06}));

    pb::PBColourGroup colours;
    for (int id : {9, 3, 6}) colours.add_colour_id(id);
    pb::PBColourGroup back;
    // Decodes what the codec itself has just written, so order is checked here across a full round
    // trip and not against fixed bytes.
    ASSERT_TRUE(Decode(back, Encode(colours)));
    EXPECT_EQ(std::vector<int>(back.colour_id().begin(), back.colour_id().end()), (std::vector<int>{9, 3, 6}));
}

}  // namespace
