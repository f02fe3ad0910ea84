/*
 * Decodes typed rows from containers and checks the lookups, name tables and defaults that go with
 * them. Row tests build a container, write it to the path the hotfix manager gives, initialise the
 * manager that reads it, and then fetch rows by id or name together with a class. WriteSheets does
 * the writing and opening for the sheet tests, while the byte-field test goes through the same
 * steps with the object manager. The remaining tests need no file: they work on enumeration
 * functions and on records they construct themselves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "config/ConfCommonTips.h"
#include "config/ConfEquip.h"
#include "config/ConfEquipEngraveData.h"
#include "config/ConfFashion.h"
#include "config/ConfItemBase.h"
#include "config/ConfItemDigit.h"
#include "config/ConfMountSheet.h"
#include "config/ConfPet.h"
#include "config/ConfPetSkill.h"
#include "config/ConfTreasure.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"

// Item, equipment, pet and treasure rows decoded through the sheet manager
// from containers the tests write, and the enumerations they name.
namespace zt {
namespace {

using testing::RowMessage;
using testing::SheetContainerBuilder;

class ItemRecordsTest : public testing::DataRootTest {
protected:
    void WriteSheets(SheetContainerBuilder& b) {
        // The file has to be in place before Init, which opens it; lookups come after both.
        b.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
        sheets()->Init();
        // A failed ASSERT returns from this helper, not from the test that called it, so the
        // callers assert on the rows they fetch as well.
        ASSERT_TRUE(sheets()->isOpen());
    }
    ISheetConfigManager* sheets() { return XmlSheetConfigManager::GetInstance(); }
    IFileConfigManager* objects() { return XmlConfigManager::GetInstance(); }
};

TEST(ItemEnumerationsTest, NamesBothWaysExactly) {
    // Every equipment kind has its member, the low half included.
    EXPECT_EQ(eItemEquipTypeName(0), "SWORD0");
    EXPECT_EQ(eItemEquipTypeName(8), "ARMOUR_MALE");
    EXPECT_EQ(eItemEquipTypeName(17), "RING");
    // One past RING there is no member, and the number itself becomes the text.
    EXPECT_EQ(eItemEquipTypeName(18), "18");

    // fromName is a plain function pointer, so one table can drive the three lookups. value is
    // compared only when found is true.
    struct Case {
        bool (*fromName)(std::string_view, std::int32_t&);
        const char* name;
        bool found;
        std::int32_t value;
    };
    // Matching is exact: different case, a trailing space and an empty name fail. A name that
    // suggests zero need not mean it, as None is 37 here.
    const Case cases[] = {
        {eItemEquipTypeFromName, "SWORD0", true, 0},
        {eItemEquipTypeFromName, "HELMET_FEMALE", true, 7},
        {eItemEquipTypeFromName, "sword0", false, 0},
        {FunctionBtnTypeFromName, "None", true, 37},
        {FunctionBtnTypeFromName, "none", false, 0},
        {FunctionBtnTypeFromName, "panel_award_signin", true, 13},
        {FunctionBtnTypeFromName, "panel_award_gift_exchange", true, 15},
        {FunctionBtnTypeFromName, "", false, 0},
        {DropOutTipsTypeFromName, "JumpUI", true, 0},
        {DropOutTipsTypeFromName, "SendEvent", true, 3},
        {DropOutTipsTypeFromName, "jumpui", false, 0},
        {DropOutTipsTypeFromName, "JumpUI ", false, 0},
    };
    for (const Case& c : cases) {
        // No expected value is -99, so a lookup that reports success without writing its result is
        // caught.
        std::int32_t value = -99;
        EXPECT_EQ(c.fromName(c.name, value), c.found) << c.name;
        if (c.found) {
            EXPECT_EQ(value, c.value) << c.name;
        }
    }
    // No member has 14, so it prints as a number.
    EXPECT_EQ(FunctionBtnTypeName(14), "14");
    EXPECT_EQ(FunctionBtnTypeName(37), "None");
}

TEST_F(ItemRecordsTest, ItemRowsDecodeIntoTheirOwnClassOnly) {
    RowMessage equip;
    equip.Int32(1, 5001).Int32(2, 1);
    // A message of length zero still counts as present, so these parts must come back as objects
    // and not as null.
    equip.Message(11, RowMessage()).Message(12, RowMessage()).Message(13, RowMessage());
    equip.Int32(14, 7);  // no level takes 14: skipped
    equip.Message(15, RowMessage()).Message(16, RowMessage());
    equip.Message(30, RowMessage().Int32(2, 8).Int32(3, 4).Int32(4, 1));
    equip.Message(31, RowMessage()).Message(32, RowMessage().String(1, "hand"));
    equip.Message(33, RowMessage().Int32(1, 1).Int32(2, 3).Message(3, RowMessage().Int32(1, 1)).Message(3, RowMessage().Int32(1, 2)));

    SheetContainerBuilder b(BinarySheetConfigManager::FileName);
    // The class name stored with a row decides what the row is decoded into, so three classes can
    // share the default sheet.
    b.IdSheet(BinarySheetConfigManager::DefaultSheet)
        .Row(5001, "ConfEquip", equip.bytes())
        .Row(5002, "ConfItemDigit", RowMessage().Int32(1, 5002).Int32(30, 9).bytes())
        .Row(5003, "ConfItemBase", RowMessage().Int32(1, 5003).bytes());
    WriteSheets(b);

    const auto* row = sheets()->GetEntitySheetById<ConfEquip>(5001);
    ASSERT_TRUE(row);
    ASSERT_TRUE(row->item_basiscs() && row->item_client() && row->item_function());
    ASSERT_TRUE(row->item_non_events() && row->cangbaotu_ex());
    ASSERT_TRUE(row->equip_basics() && row->equip_3d() && row->equip_client() && row->equip_properties());
    EXPECT_EQ(row->equip_basics()->equip_type(), 8);
    EXPECT_EQ(row->equip_basics()->equipment_slot(), 4);
    EXPECT_TRUE(row->equip_basics()->can_stamp());
    EXPECT_EQ(row->equip_client()->attach_point(), "hand");
    EXPECT_EQ(row->equip_properties()->upper_stage(), 3);
    ASSERT_EQ(row->equip_properties()->equip_stage().size(), 2u);
    EXPECT_EQ(row->equip_properties()->equip_stage()[1].stage(), 2);
    // The stored 8 is printed by its member name, the same pair the enumeration test checks.
    EXPECT_NE(row->ToString().find("ARMOUR_MALE"), std::string::npos) << row->ToString();

    // Asking for the base class finds the same object and not a second decoding of the row: the
    // two pointers are equal.
    const auto* asBase = sheets()->GetEntitySheetById<ConfItemBase>(5001);
    EXPECT_EQ(asBase, row);
    ASSERT_TRUE(asBase);
    // Through the base pointer the object still reports the class it was decoded as.
    EXPECT_TRUE(asBase->IsA(ConfEquip::StaticClass()));
    EXPECT_EQ(asBase->GetClass().name, std::string("ConfEquip"));

    // The row exists but holds another class, so the typed lookup gives null; the next line finds
    // the same id under its own class.
    EXPECT_EQ(sheets()->GetEntitySheetById<ConfEquip>(5002), nullptr);
    EXPECT_NE(sheets()->GetEntitySheetById<ConfItemDigit>(5002), nullptr);
    // A row stored as the plain base class is not handed out as ConfItemGem, although the id
    // matches.
    EXPECT_EQ(sheets()->GetEntitySheetById<ConfItemGem>(5003), nullptr);
    EXPECT_NE(sheets()->GetEntitySheetById<ConfItemBase>(5003), nullptr);
}

// Nothing is decoded here. The values matter for rows too, since a field absent from a row keeps
// what the constructor gave it, as jie_class does in the pet test.
TEST(ItemRecordDefaultsTest, ConstructorDefaultsOtherThanZero) {
    EXPECT_EQ(ConfItemGroupInfo().equipment_slot(), 11);
    EXPECT_EQ(ConfEquipSuitUnit().equip_lv(), -1);
    EXPECT_EQ(ConfEquipSuitUnit().equip_class(), -1);
    EXPECT_EQ(ConfFashionBaseInfo().fashion_color(), 6);
    EXPECT_EQ(ConfMountClientInfo().scale(), 1.0f);
    EXPECT_EQ(ConfMountClientInfo().avatar_id(), 104100101);
    EXPECT_EQ(ConfPetJie().jie_class(), 2);
    EXPECT_EQ(ConfPetInitSkill().skill_type(), 1);
}

// Digits count from the right, the last one being occupation 0. In "110" the ones stand for 1 and
// 2, so 0 and 3 are refused.
TEST(ItemOccupationsTest, BinaryDigitsBoundedToThirtyTwo) {
    struct Case {
        const char* text;
        std::int32_t occupation;
        bool allowed;
        int warnings;
    };
    const std::string longest = "1" + std::string(31, '0');  // bit 31 only
    // With 33 digits the text is one too long and is refused as a whole with a warning, even
    // though its leading 1 stands at position 32.
    const std::string tooLong = "1" + std::string(32, '0');
    // Text with anything but binary digits warns once and allows nobody. An empty text, or an
    // occupation of -1 or 40, is refused without a warning. The c_str() pointers stay valid
    // because both strings live to the end of the test.
    const Case cases[] = {
        {"110", 1, true, 0},  {"110", 2, true, 0},  {"110", 0, false, 0}, {"110", 3, false, 0},
        {"1", 0, true, 0},    {"1", 1, false, 0},   {"", 0, false, 0},    {"110", -1, false, 0},
        {"110", 40, false, 0}, {"12", 1, false, 1}, {" 11", 0, false, 1}, {"-1", 0, false, 1},
        {longest.c_str(), 31, true, 0}, {longest.c_str(), 30, false, 0}, {tooLong.c_str(), 32, false, 1},
    };
    for (const Case& c : cases) {
        ConfItemBase item;
        item.set_id(77);
        // The mutable accessor creates the part when it is missing; a fresh item has none, as the
        // last check of the test shows.
        item.mutable_item_basiscs()->set_occupations(c.text);
        // The recorder is made anew in each pass, so a count covers one call. The text searched
        // for names the class and the id set above.
        testing::LogRecorder log;
        EXPECT_EQ(item.AllowsOccupation(c.occupation), c.allowed) << c.text << "/" << c.occupation;
        EXPECT_EQ(log.Warnings("ConfItemBase 77"), c.warnings) << c.text;
    }
    EXPECT_FALSE(ConfItemBase().AllowsOccupation(0));  // no basics
}

TEST_F(ItemRecordsTest, PetSkinAndTreasureRowsStartAtTwelveAndSkipAStrayEleven) {
    // Each row carries a stray tag 11 before its own fields; the name at 12 is
    // the first field the class has, and the stray text is kept nowhere.
    RowMessage segment;
    segment.Int32(1, 60).Int32(2, 5).Int32(3, 9);
    RowMessage jie;
    // The segment lies three levels below this record: zi_zhi_rand at tag 12, rand_fun at tag 2 of
    // that, and the segment at tag 11.
    jie.Int32(1, 2).Message(12, RowMessage().Int32(1, 3).Message(2, RowMessage().Message(11, segment)));
    RowMessage pet;
    pet.Int32(1, 7001).String(11, "stray").String(12, "pet").Int32(13, 41).Int32(14, 5).Message(15, jie);
    RowMessage skin;
    skin.Int32(1, 7002).String(11, "stray").String(12, "skin").Int32(17, 9).Int32(19, 4);
    RowMessage suit;
    // The two skin ids are written as plain repeated elements of tag 15, not packed.
    suit.Int32(1, 7003).String(11, "stray").String(12, "suit").Int32(15, 7002).Int32(15, 7004);
    RowMessage treasure;
    // Tag 23 is written ahead of tag 22 and both are still found, so the order of different tags
    // in a row does not matter.
    treasure.Int32(1, 7004).String(11, "stray").String(12, "treasure").Int32(13, 10).Int32(23, 880)
        .Message(22, RowMessage().Int32(1, 1).String(3, "1001,2"));

    SheetContainerBuilder b(BinarySheetConfigManager::FileName);
    // Each class has a sheet of its own here, so the lookups below pass the sheet name; the item
    // test reads the default sheet without one.
    b.IdSheet("ConfPet").Row(7001, "ConfPet", pet.bytes());
    b.IdSheet("ConfPetSkin").Row(7002, "ConfPetSkin", skin.bytes());
    b.IdSheet("ConfPetSkinSuit").Row(7003, "ConfPetSkinSuit", suit.bytes());
    b.IdSheet("ConfTreasure").Row(7004, "ConfTreasure", treasure.bytes());
    WriteSheets(b);

    const auto* p = sheets()->GetEntitySheetById<ConfPet>(7001, std::string("ConfPet"));
    const auto* k = sheets()->GetEntitySheetById<ConfPetSkin>(7002, std::string("ConfPetSkin"));
    const auto* s = sheets()->GetEntitySheetById<ConfPetSkinSuit>(7003, std::string("ConfPetSkinSuit"));
    const auto* t = sheets()->GetEntitySheetById<ConfTreasure>(7004, std::string("ConfTreasure"));
    ASSERT_TRUE(p && k && s && t);
    EXPECT_EQ(p->name(), "pet");
    EXPECT_EQ(p->appearance_id(), 41);
    EXPECT_EQ(p->max_jie(), 5);
    EXPECT_EQ(k->name(), "skin");
    EXPECT_EQ(k->suit_id(), 9);
    EXPECT_EQ(k->skin_class(), 4);
    EXPECT_EQ(s->name(), "suit");
    EXPECT_EQ(s->skin_id(), (std::vector<std::int32_t>{7002, 7004}));
    EXPECT_EQ(t->name(), "treasure");
    EXPECT_EQ(t->max_level(), 10);
    EXPECT_EQ(t->skill_id(), 880);
    ASSERT_EQ(t->conf_level().size(), 1u);
    EXPECT_EQ(t->conf_level()[0].upgrade_consume(), "1001,2");
    // A skipped field must leave no trace in the debug text either.
    for (const std::string& text : {p->ToString(), k->ToString(), s->ToString(), t->ToString()})
        EXPECT_EQ(text.find("stray"), std::string::npos) << text;

    // The aptitude curve keeps its one list at tag 11, two levels down.
    ASSERT_EQ(p->jie().size(), 1u);
    const ConfPetJie& level = p->jie()[0];
    EXPECT_EQ(level.jie_class(), 2) << "absent: the default";
    ASSERT_EQ(level.zi_zhi_rand().size(), 1u);
    ASSERT_TRUE(level.zi_zhi_rand()[0].rand_fun());
    const auto& segments = level.zi_zhi_rand()[0].rand_fun()->segment();
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].ratio(), 60);
    EXPECT_EQ(segments[0].min(), 5);
    EXPECT_EQ(segments[0].max(), 9);
}

TEST_F(ItemRecordsTest, ByteFieldsKeepTheirWholeRange) {
    // The suit-effect occupation is a byte carried as a varint: 255 stays 255.
    RowMessage config;
    // Both values have the top bit of the byte set: held in a signed byte they would read as -1
    // and -128.
    config.String(1, "ConfEquipSuitEffectConfig")
        .Message(11, RowMessage().Varint(1, 255))
        .Message(11, RowMessage().Varint(1, 128));
    testing::ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
    b.Add("ConfEquipSuitEffectConfig", "ConfEquipSuitEffectConfig", config.bytes());
    // The order is that of WriteSheets: write the file, initialise, check that it opened. Here the
    // ASSERT stands in the test itself and so ends it.
    b.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    objects()->Init();
    ASSERT_TRUE(objects()->isOpen());

    const auto* c = objects()->GetEntityXmlByName<ConfEquipSuitEffectConfig>("ConfEquipSuitEffectConfig");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->equip_suit_effect().size(), 2u);
    EXPECT_EQ(c->equip_suit_effect()[0].occupation(), 255);
    EXPECT_EQ(c->equip_suit_effect()[1].occupation(), 128);
    // The byte must print as digits; streamed as a character type it would come out as a single
    // character.
    EXPECT_NE(c->ToString().find("255"), std::string::npos) << c->ToString();
}

}  // namespace
}  // namespace zt
