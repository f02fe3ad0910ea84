/*
 * Writes a small item sheet and, where a test needs it, a property-rule entity, loads them through
 * the real configuration managers and checks the lookups on the result. The row helpers build
 * messages by field number, and SetUp writes and loads the sheet before each test. The rules are
 * written by the tests themselves, so that the case without the entity can be checked first. The
 * stage lookups need the items alone, while the percentages combine an item's level and quality
 * with the rules.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "config/ConfEquip.h"
#include "config/ConfItemBase.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "features/equip/ConfBasePropertyEx.h"
#include "features/equip/ConfEquipHelper.h"
#include "features/items/PackItem.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"

// Advancement stages and attribute scaling over a small item sheet and
// property-rule entity written by the test.
namespace zt {
namespace {

using testing::ObjectContainerBuilder;
using testing::RowMessage;
using testing::SheetContainerBuilder;

// The attribute's value is ten times the stage, so stage 1 has the nominal value 10 that later
// tests count on.
RowMessage Stage(std::int32_t stage, std::int32_t attribute) {
    return RowMessage().Int32(1, stage).Message(6, RowMessage().Int32(1, attribute).Int32(2, stage * 10));
}

RowMessage Equip(std::int32_t id, std::int32_t floor, std::int32_t upper, std::initializer_list<RowMessage> stages,
                 std::int32_t level = 0, std::int32_t quality = 0) {
    RowMessage properties;
    properties.Int32(1, floor).Int32(2, upper);
    // Entries are written in the order given and duplicates are kept, which lets a row list the
    // same stage twice.
    for (const RowMessage& s : stages) properties.Message(3, s);
    RowMessage row;
    row.Int32(1, id).Message(11, RowMessage().Int32(9, level).Int32(12, quality)).Message(33, properties);
    return row;
}

// The percentage is in ten-thousandths: 2500 is a share of 0.25 and 10000 is the whole.
RowMessage Rule(std::int32_t floor, std::int32_t upper, std::int32_t quality, std::int32_t percent) {
    return RowMessage().Int32(1, floor).Int32(2, upper).Int32(3, quality).Int32(4, percent);
}

class EquipConfigLookupTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // The base class prepares the data root, so it goes first, before a configuration path is
        // asked for and written to.
        testing::DataRootTest::SetUp();
        SheetContainerBuilder b(BinarySheetConfigManager::FileName);
        b.IdSheet(BinarySheetConfigManager::DefaultSheet)
            // Stage 2 listed twice: the first entry wins.
            .Row(1, "ConfEquip", Equip(1, 1, 3, {Stage(1, 5), Stage(2, 6), Stage(2, 7), Stage(3, 8)}, 30, 2).bytes())
            .Row(2, "ConfEquip", Equip(2, 4, 2, {Stage(4, 5)}).bytes())   // upper below floor
            .Row(3, "ConfEquip", Equip(3, 0, 5, {Stage(1, 5)}).bytes())   // no entry for its floor
            .Row(4, "ConfItemDigit", RowMessage().Int32(1, 4).Message(33, RowMessage().Int32(2, 9)).bytes())
            .Row(5, "ConfEquip", RowMessage().Int32(1, 5).bytes())        // no stages at all
            .Row(6, "ConfEquip", RowMessage().Int32(1, 6).Message(11, RowMessage().Int32(9, 30).Int32(12, 3)).bytes())
            .Row(7, "ConfEquip", RowMessage().Int32(1, 7).Message(11, RowMessage().Int32(9, 50).Int32(12, 2)).bytes());
        b.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
        // Init reads the file, so it has to follow the write.
        XmlSheetConfigManager::GetInstance()->Init();
    }
    void WriteRules(std::initializer_list<RowMessage> rules) {
        RowMessage rule;
        for (const RowMessage& r : rules) rule.Message(1, r);
        ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
        b.Add(ConfBasePropertyEx::BasePropertyName, "ConfBaseProperty",
              RowMessage().String(1, ConfBasePropertyEx::BasePropertyName).Message(11, rule).bytes());
        b.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        XmlConfigManager::GetInstance()->Init();
    }
    static const ConfItemBase* Item(std::int32_t id) {
        return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(id);
    }
};

TEST_F(EquipConfigLookupTest, StagesOfEquipmentOnly) {
    // Names an entry by its first attribute type. The types differ within item 1, so the two
    // entries for stage 2 can be told apart as 6 and 7.
    const auto stageOf = [](const ConfAdvanceProperty* p) { return p ? p->equip_properties()[0].property_type() : -1; };
    struct Case {
        std::int32_t item, stage;
        std::int32_t count, current, next;  // attribute of the entry found, -1 for none
    };
    // The count is upper minus floor and not the number of entries: item 1 runs from 1 to 3 and
    // gives 2, though it lists four. Item 2 would give 2 minus 4 and is held at 0, yet its entry
    // for stage 4 is still found.
    const Case cases[] = {
        {1, 1, 2, 5, 6},   // first of the two stage-2 entries is the next
        {1, 2, 2, 6, 8},
        {1, 3, 2, 8, -1},  // at upper_stage: no next even if listed
        {1, 9, 2, -1, -1},
        {2, 4, 0, 5, -1},  // upper below floor: no stages
        {4, 1, 0, -1, -1}, // another item class gives nothing
        {5, 0, 0, -1, -1},
        {99, 1, 0, -1, -1},
    };
    for (const Case& c : cases) {
        const ConfItemBase* item = Item(c.item);
        EXPECT_EQ(ConfEquipHelper::GetAdvanceStageCount(item), c.count) << c.item;
        EXPECT_EQ(ConfEquipHelper::GetTotalStageCnt(item), c.count) << c.item;
        EXPECT_EQ(stageOf(ConfEquipHelper::GetAdvanceProperty(item, c.stage)), c.current) << c.item << "/" << c.stage;
        EXPECT_EQ(stageOf(ConfEquipHelper::GetNextAdvanceProperty(item, c.stage)), c.next) << c.item << "/" << c.stage;
    }
    // Adding one to this stage would overflow, so the largest value must end in no next entry.
    EXPECT_EQ(ConfEquipHelper::GetNextAdvanceProperty(Item(3), INT32_MAX), nullptr);

    // The start list belongs to the entry whose stage equals the floor. Item 1 finds stage 1 with
    // value 10; item 3 has floor 0 but lists stage 1 alone, so it has none.
    const auto* start = ConfEquipHelper::GetStartAdvancePropertyList(Item(1));
    ASSERT_TRUE(start);
    ASSERT_EQ(start->size(), 1u);
    EXPECT_EQ((*start)[0].property_value(), 10);
    EXPECT_EQ(ConfEquipHelper::GetStartAdvancePropertyList(Item(3)), nullptr);
    EXPECT_EQ(ConfEquipHelper::GetStartAdvancePropertyList(Item(4)), nullptr);
    EXPECT_EQ(ConfEquipHelper::GetStartAdvancePropertyList(nullptr), nullptr);
}

TEST_F(EquipConfigLookupTest, MinPropertyPercentTakesTheFirstMatchingRule) {
    EXPECT_EQ(ConfBasePropertyEx::GetMinPropertyPercent(Item(1)), 0.0f);  // no entity

    WriteRules({Rule(40, 20, 2, 100),     // floor above upper never matches
                Rule(1, 29, 2, 200),      // level 30 is outside
                Rule(30, 40, 2, 2500),    // level 30, quality 2: this one
                Rule(1, 100, 2, 9000),    // later rule covering the same
                Rule(30, 30, 3, 10000)});
    struct Case {
        std::int32_t item;
        float share;
    };
    // Item 1, at level 30 and quality 2, stops at the third rule with 2500, before the wider 9000
    // one. Item 6 has quality 3 and matches just the last rule. Item 7, at level 50, is past 40
    // and falls through to 1 to 100, giving 0.9. Item 4 is not equipment.
    const Case cases[] = {{1, 0.25f}, {6, 1.0f}, {7, 0.9f}, {4, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ConfBasePropertyEx::GetMinPropertyPercent(Item(c.item)), c.share) << c.item;
    EXPECT_EQ(ConfBasePropertyEx::GetMinPropertyPercent(nullptr), 0.0f);
    ASSERT_TRUE(ConfBasePropertyEx::GetBasicProperty());
}

TEST_F(EquipConfigLookupTest, PropertyPercentPlacesAValueBetweenTheLowestRollAndTheNominal) {
    WriteRules({Rule(30, 40, 2, 5000)});  // item 1 rolls from half its nominal value
    const auto item = [](std::int32_t tpl, std::int32_t stage) {
        auto record = std::make_shared<pb::PBItem>(testing::MakeGrid({.pos = 1, .tpl = tpl, .equip = true, .stage = stage}).props());
        return PackItem(std::move(record), pb::E_PACK_MAIN, 1);
    };
    const PackItem stageOne = item(1, 1);  // attribute 5, nominal 10
    struct Case {
        std::int32_t type;
        float value, percent;
    };
    // Half of the nominal 10 makes 5 the lowest roll. A value of 7.5 lies at (7.5 - 5) / (10 - 5)
    // = 0.5, and the two ends give 0 and 1. Type 6 is not an attribute of stage 1, so it gives 0
    // whatever the value.
    const Case cases[] = {{5, 10.0f, 1.0f}, {5, 5.0f, 0.0f}, {5, 7.5f, 0.5f}, {6, 10.0f, 0.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ConfBasePropertyEx::GetPropertyPercent(&stageOne, c.type, c.value), c.percent)
            << c.type << "/" << c.value;
    // Attribute 9 is listed on this item's row, but its class is not equipment, so the share stays
    // 0.
    const PackItem digit = item(4, 0);
    EXPECT_EQ(ConfBasePropertyEx::GetPropertyPercent(&digit, 9, 5.0f), 0.0f) << "not equipment";
    EXPECT_EQ(ConfBasePropertyEx::GetPropertyPercent(nullptr, 5, 5.0f), 0.0f);
}

}  // namespace
}  // namespace zt
