/*
 * Decodes rows from sheet and object containers and follows the links, defaults and derived values
 * that callers rely on. Some rows come from RowMessage and others are spelled out as hexadecimal
 * bytes, so that encoder and decoder cannot share the same mistake unnoticed. Tests on the fixture
 * write a container first and then look rows up by id or name together with a class. The tests at
 * the end work on records constructed in place, covering constructor values, vector accessors,
 * cached texts and debug output.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfCharacterSheet.h"
#include "config/ConfScene.h"
#include "config/ConfSkill.h"
#include "config/ConfSkillLogic.h"
#include "config/ConfUIInfo.h"
#include "config/MultiLanguageSupport.h"
#include "config/tests/ContainerRecordsTest.h"

// Scene, map, UI, character and skill rows decoded through the configuration
// managers from containers written by the tests.
namespace zt {
namespace {

using testing::ObjectContainerBuilder;
using testing::RowMessage;
using testing::SheetContainerBuilder;

// Row bytes written out by hand from the tag tables (key = tag << 3 | wire type),
// so they do not depend on any encoder of ours.
std::string Hex(std::string_view text) {
    std::string out;
    unsigned value = 0;
    int digits = 0;
    for (char c : text) {
        if (c == ' ') continue;
        // Works for digits and capital letters: 'E' gives 14, so "E9" becomes 14 * 16 + 9 = 233.
        value = value * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : c - 'A' + 10);
        // A byte goes out after two digits. Spaces are skipped before this point and do not count;
        // a single digit left at the end is dropped.
        if (++digits == 2) {
            out.push_back(static_cast<char>(value));
            value = 0;
            digits = 0;
        }
    }
    return out;
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class MainRoadRecordsTest : public testing::ContainerRecordsTest {};

TEST_F(MainRoadRecordsTest, SceneLeadsToItsMapWithWayPointsAndBornPositions) {
    RowMessage client;
    // The row stores the map type as a plain integer, hence the cast.
    client.String(1, "Harbour").Int32(2, static_cast<std::int32_t>(EMapType::City)).Int32(7, 77).PackedFloats(10, {256, 128});
    RowMessage scene;
    // Tag 18 holds the id of a map row, not the map itself; the test follows it with a second
    // lookup.
    scene.Int32(1, 1001).Int32(2, eST_Scene).Message(11, client).String(14, "harbour.obs").Message(18, RowMessage().Int32(1, 2001));
    // The position is three separate elements of tag 4, whereas the size above is packed: both
    // forms end up as a list of floats.
    scene.Message(30, RowMessage().Int32(1, 501).String(2, "Smith").Float(4, 1).Float(4, 2).Float(4, 3));

    RowMessage creatures;
    creatures.Message(1, RowMessage().Int32(1, 9001).Message(2, RowMessage().Float(1, 10).Float(2, 0.5f).Float(3, -4)));
    creatures.Message(1, RowMessage().Int32(1, 9002));  // no born position
    RowMessage waypoint;
    waypoint.Message(1, RowMessage().Float(1, 1).Float(2, 2)).Message(1, RowMessage().Float(1, 3).Float(2, 4));
    RowMessage map;
    map.Int32(1, 2001).Int32(2, eST_ConfMap).Message(11, creatures).Message(12, waypoint);
    map.Message(13, RowMessage().Message(1, RowMessage().Int32(1, 3).Int32(2, 30)));

    SheetContainerBuilder b(BinarySheetConfigManager::FileName);
    // Scene and map share one sheet, so the class stored with each row is what tells them apart.
    b.IdSheet(BinarySheetConfigManager::DefaultSheet).Row(1001, "ConfScene", scene.bytes()).Row(2001, "ConfMap", map.bytes());
    WriteSheets(b);

    const auto* sceneRow = sheets()->GetEntitySheetById<ConfScene>(1001);
    ASSERT_TRUE(sceneRow);
    // A second lookup returns the same object instead of decoding the row into a new one.
    EXPECT_EQ(sheets()->GetEntitySheetById<ConfScene>(1001), sceneRow);
    ASSERT_TRUE(sceneRow->client());
    EXPECT_EQ(sceneRow->client()->name(), "Harbour");
    EXPECT_EQ(sceneRow->client()->type_enum(), EMapType::City);
    EXPECT_EQ(sceneRow->client()->resource_id(), 77);
    EXPECT_EQ(sceneRow->client()->size(), engine::Vector2(256, 128));
    EXPECT_EQ(sceneRow->obs_file(), "harbour.obs");
    ASSERT_EQ(sceneRow->marks().size(), 1u);
    EXPECT_EQ(sceneRow->marks()[0].map_pos(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(sceneRow->marks()[0].icon_id(), 1);  // not stored: the constructor's icon
    ASSERT_TRUE(sceneRow->map());

    // The scene gives the id 2001, and the caller has to fetch that row as a ConfMap itself.
    const auto* mapRow = sheets()->GetEntitySheetById<ConfMap>(sceneRow->map()->map_id());
    ASSERT_TRUE(mapRow);
    ASSERT_TRUE(mapRow->waypoint());
    const auto& points = mapRow->waypoint()->position();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].x(), 1);
    // The second stored number of a way point is z, not y; born positions store three coordinates.
    EXPECT_EQ(points[0].z(), 2);
    EXPECT_EQ(points[1].x(), 3);
    EXPECT_EQ(points[1].z(), 4);
    ASSERT_TRUE(mapRow->creatures());
    const auto& creators = mapRow->creatures()->creator();
    ASSERT_EQ(creators.size(), 2u);
    EXPECT_EQ(creators[0].tpl_id(), 9001);
    ASSERT_TRUE(creators[0].born_position());
    EXPECT_EQ(creators[0].born_position()->x(), 10);
    EXPECT_EQ(creators[0].born_position()->y(), 0.5f);
    EXPECT_EQ(creators[0].born_position()->z(), -4);
    // A creature stored without a position gives null, which a reader can tell apart from a
    // position at the origin.
    EXPECT_EQ(creators[1].born_position(), nullptr);
    ASSERT_TRUE(mapRow->areas());
    ASSERT_EQ(mapRow->areas()->area().size(), 1u);
    EXPECT_EQ(mapRow->areas()->area()[0].area_race_id(), 30);
    // A scene is not a map: the class test keeps the rows apart.
    EXPECT_EQ(sheets()->GetEntitySheetById<ConfMap>(1001), nullptr);
}

TEST_F(MainRoadRecordsTest, HandAssembledRowsDecodeWithTheirDefaults) {
    SheetContainerBuilder b(BinarySheetConfigManager::FileName);
    // In 08 E9 07 the key 08 is tag 1 as a varint and the value is 0x69 + 7 * 128 = 1001. Keys can
    // take two bytes as well: 98 02 is 24 + 2 * 128 = 280, which is tag 35 with wire type 0, and
    // the 00 after it is the stored value.
    b.IdSheet(BinarySheetConfigManager::DefaultSheet)
        .Row(1001, "ConfScene", Hex("08 E9 07"))                    // only its id
        .Row(1002, "ConfScene", Hex("08 EA 07 68 05 98 02 00"))     // unused tag 13, can_revive = 0
        .Row(7, "ConfSkill", Hex("08 07 10 05 58 AC 02"))           // id 7, sheetType 5, skill_id 300 at tag 11
        .Row(8, "ConfSkillUI", Hex("08 08 82 01 01 41 5A 02 23 6B")) // unused tag 16, _skillName "#k"
        // Two animations at tag 104 around level (tag 21), which is -1 in ten bytes.
        .Row(9, "ConfCharacterSheet", Hex("08 09 C2 06 03 0A 01 61 A8 01 FF FF FF FF FF FF FF FF FF 01 C2 06 03 0A 01 62"));
    WriteSheets(b);

    const auto* bare = sheets()->GetEntitySheetById<ConfScene>(1001);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->id(), 1001);
    // The row holds nothing but its id, so this 3 and the true flags below come from the
    // constructor; a decoder that cleared fields first would lose them.
    EXPECT_EQ(bare->map_relation(), 3);
    EXPECT_TRUE(bare->freshman_protect());
    EXPECT_TRUE(bare->can_autofight());
    EXPECT_TRUE(bare->can_revive());
    EXPECT_TRUE(bare->can_usedrug());
    EXPECT_FALSE(bare->need_camp());
    EXPECT_FALSE(bare->can_mount());
    EXPECT_FALSE(bare->attack_mode());
    EXPECT_FALSE(bare->ruqin_dungeon());
    // Parts that are absent read as null, texts as empty and lists as empty, so just the parts
    // need a null check.
    EXPECT_EQ(bare->client(), nullptr);
    EXPECT_EQ(bare->map(), nullptr);
    EXPECT_EQ(bare->obs_file(), "");
    EXPECT_TRUE(bare->marks().empty());
    EXPECT_TRUE(bare->preload_fx_res().empty());
    EXPECT_TRUE(bare->preload_cinema_id().empty());

    const auto* noRevive = sheets()->GetEntitySheetById<ConfScene>(1002);
    ASSERT_TRUE(noRevive);
    // A stored zero overrides the default of true, while the flag on the next line, which the row
    // leaves out, keeps it.
    EXPECT_FALSE(noRevive->can_revive());
    EXPECT_TRUE(noRevive->can_usedrug());

    const auto* skill = sheets()->GetEntitySheetById<ConfSkill>(7);
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->sheettype(), eST_ConfSkill);
    EXPECT_EQ(skill->skill_id(), 300);

    const auto* ui = sheets()->GetEntitySheetById<ConfSkillUI>(8);
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->skillName(), "#k");  // no resolver: the key as stored

    const auto* character = sheets()->GetEntitySheetById<ConfCharacterSheet>(9);
    ASSERT_TRUE(character);
    // The negative number is sign-extended to 64 bits, which takes ten groups of seven bits; cut
    // back to 32 bits it must give -1 again.
    EXPECT_EQ(character->level(), -1);
    // Elements of one list need not stand together: level lies between the two animations, and
    // both are still collected in order.
    ASSERT_EQ(character->animation().size(), 2u);
    EXPECT_EQ(character->animation()[0].name(), "a");
    EXPECT_EQ(character->animation()[1].name(), "b");
}

TEST_F(MainRoadRecordsTest, UiEntityKeepsItsTimesUnlessARowGivesThem) {
    // In the first row A2 01 is the key of tag 20, 05 its length and 2D the key of tag 5 as a
    // four-byte float. AA 01 opens tag 21 with 8 bytes, where a panel entry of 6 bytes wraps the
    // four-letter text Bags.
    ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
    // default_data (tag 20) carrying delete_time (tag 5) = 0.0f; one panel row without it.
    b.Add("UIInfo", "ConfUIInfo", Hex("A2 01 05 2D 00 00 00 00 AA 01 08 0A 06 0A 04 42 61 67 73"))
        .Add("Levels", "ConfLevelConfig", Hex("5A 08 08 01 12 04 74 6F 77 6E"));
    WriteObjects(b);

    const auto* info = objects()->GetEntityXmlByName<ConfUIInfo>("UIInfo");
    ASSERT_TRUE(info);
    // The row stores no name field, so the name comes from the entry in the container.
    EXPECT_EQ(info->name(), "UIInfo");
    EXPECT_EQ(info->inspection_frequency(), 10.0f);
    ASSERT_TRUE(info->default_data());
    // The stored 0.0f must win over the constructor's 10.0f, which the panel further down keeps
    // because its row leaves the time out.
    EXPECT_EQ(info->default_data()->delete_time(), 0.0f);
    ASSERT_TRUE(info->panel_list());
    ASSERT_EQ(info->panel_list()->panel_info().size(), 1u);
    EXPECT_EQ(info->panel_list()->panel_info()[0].name(), "Bags");
    EXPECT_EQ(info->panel_list()->panel_info()[0].delete_time(), 10.0f);
    EXPECT_EQ(info->layer_list(), nullptr);

    const auto* levels = objects()->GetEntityXmlByName<ConfLevelConfig>("Levels");
    ASSERT_TRUE(levels);
    ASSERT_EQ(levels->level().size(), 1u);
    EXPECT_EQ(levels->level()[0].id(), 1);
    EXPECT_EQ(levels->level()[0].scene_res(), "town");
    // The entry exists but holds another class, so the typed lookup gives null.
    EXPECT_EQ(objects()->GetEntityXmlByName<ConfUIInfo>("Levels"), nullptr);
}

TEST(MainRoadRecordDefaultsTest, FreshRecordsCarryTheirConstructorValues) {
    ConfCharacterClientInfo client;
    EXPECT_EQ(client.scale(), 1.0f);
    EXPECT_EQ(client.avatar_id(), 104100101);
    EXPECT_EQ(client.hpuinum(), 1);
    ConfIconInfo icon;
    EXPECT_TRUE(icon.minimap_is_show());
    ConfMarkInfo mark;
    EXPECT_EQ(mark.icon_id(), 1);
    EXPECT_EQ(mark.style(), "{0}");
    EXPECT_EQ(ConfUIPanelInfo().delete_time(), 10.0f);
}

TEST(MainRoadRecordDerivedTest, VectorsNeedTheirExactCount) {
    struct Case {
        std::vector<float> raw;
        engine::Vector3 expected;
    };
    // A list that is too long is treated like one that is too short: {1, 2, 3, 4} gives the
    // default vector, not its first three numbers.
    for (const auto& c : std::vector<Case>{{{1, 2}, {}}, {{1, 2, 3}, {1, 2, 3}}, {{1, 2, 3, 4}, {}}}) {
        ConfCharacterControlInfo control;
        *control.mutable__center() = c.raw;
        EXPECT_EQ(control.center(), c.expected) << c.raw.size();
    }
    // The same rule with two floats: neither one element nor three make a size.
    ConfSceneClient client;
    *client.mutable__size() = {5};
    EXPECT_EQ(client.size(), engine::Vector2());
    *client.mutable__size() = {5, 6, 7};
    EXPECT_EQ(client.size(), engine::Vector2());
    ConfPortal portal;
    // An old element is put in first to show that the setter replaces the list and does not append
    // to it.
    portal.mutable__postion()->push_back(9);
    portal.set_postion({1, 2, 3});
    EXPECT_EQ(portal._postion(), (std::vector<float>{1, 2, 3}));
    client.set_size({4, 5});
    EXPECT_EQ(client._size(), (std::vector<float>{4, 5}));
}

TEST(MainRoadRecordDerivedTest, SceneTextsResolveOnceAndStay) {
    int asked = 0;
    ConfScenePortalInfo info;
    info.set__name("#harbour");
    // With no resolver installed the key itself is returned and not cached, or the later read
    // could not give "Harbour".
    EXPECT_EQ(info.name(), "#harbour");
    MultiLanguageSupport::SetGetString(
        [&asked](const std::string& key, bool& found) {
            ++asked;
            found = key == "#harbour";
            return found ? std::string("Harbour") : key;
        },
        false);
    EXPECT_EQ(info.name(), "Harbour");
    info.set_name("#other");  // the raw key changes, the resolved text stays
    EXPECT_EQ(info.name(), "Harbour");
    EXPECT_EQ(info._name(), "#other");
    // Of the three reads of the name, the one right after the resolver was installed is the one
    // that asked.
    EXPECT_EQ(asked, 1);
}

TEST(MainRoadRecordDerivedTest, DebugTextEmbedsTheBaseAndNamesEnumerations) {
    ConfCharacterSheet sheet;
    sheet.set_id(5);
    sheet.set_sheettype(eST_ConfCharacterSheet);
    sheet.set_creature_type(2);
    sheet.set_attack_type(99);
    sheet.mutable_animation()->emplace_back().set_name("idle");
    const std::string text = sheet.ToString();
    // rfind with start position 0 can match at the very beginning alone, so this is a prefix test:
    // the fields of the base come before those of the class.
    EXPECT_EQ(text.rfind("ConfCharacterSheet{id=5, sheetType=eST_ConfCharacterSheet, type=0", 0), 0u) << text;
    EXPECT_NE(text.find("creature_type=CREATURE_TYPE_MONSTER"), std::string::npos) << text;
    EXPECT_NE(text.find("attack_type=99"), std::string::npos) << text;  // a value without a member keeps its number
    // A part that is not set prints as nothing between the equals sign and the comma.
    EXPECT_NE(text.find("clientInfo=, "), std::string::npos) << text;
    EXPECT_NE(text.find("animation=[ConfPreloadAnimation{name=idle, isLoop=0}]"), std::string::npos) << text;

    ConfSceneClient client;
    client.set_type(42);
    // The enumeration accessor passes an undeclared number through unchanged and does not map it
    // to a fallback member.
    EXPECT_EQ(client.type_enum(), static_cast<EMapType>(42));
    EXPECT_NE(client.ToString().find("type=42"), std::string::npos);
    client.set_type(static_cast<std::int32_t>(EMapType::GuildBattle));
    EXPECT_NE(client.ToString().find("type=GuildBattle"), std::string::npos);
}

}  // namespace
}  // namespace zt
