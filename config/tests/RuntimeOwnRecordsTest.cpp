/*
 * Decodes small hand-written rows into the ConfRuntime records and checks defaults, fallbacks and
 * the look-up helpers that sit on top of them. Most tests go straight from RowMessage bytes to a
 * record through Decode. The two container tests take the longer path: they write a config
 * container to disk, initialise the manager that reads it, then fetch the record by sheet or by
 * name. That path needs the record classes registered first and the file written before Init. Much
 * of the checking concerns edge cases, such as duplicate ids, open-ended ranges, missing nested
 * records and null receivers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/ConfRuntimeRecordRegistration.h"
#include "config/ConfRuntimeScene.h"
#include "config/ConfScene.h"
#include "config/PBCampConfig.h"
#include "config/PBCreatePlayerConfig.h"
#include "config/PBFightSettingConfig.h"
#include "config/PBMarryConfig.h"
#include "config/PropertyLibrary.h"
#include "config/RecordTypeRegistry.h"
#include "config/SheetDatabase.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "features/social/MarryManager.h"
#include "platform/engine/Application.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TempDataRoot.h"

// The runtime's own scene, fight, marriage, role-creation, camp and property
// library records: defaults, derived accessors and the look-ups their readers use.
namespace zt {
namespace {

using namespace ConfRuntime;
using testing::ObjectContainerBuilder;
using testing::RowMessage;
using testing::SheetContainerBuilder;

// Merges into a freshly constructed record, so a field missing from the message keeps its
// constructor default. An empty RowMessage therefore shows a record's defaults.
template <class R>
R Decode(const RowMessage& m) {
    R r;
    r.MergeFromBytes(m.bytes());
    return r;
}

TEST(RuntimeSceneRecordsTest, NestedRecordsStayAbsentUntilStored) {
    // Only tags 12 and 16 are sent. The nested records that were not sent must report absent and
    // read as null, not as empty objects.
    auto expand = Decode<ConfSceneExpand>(RowMessage().Int32(12, 3).Message(16, RowMessage().Int32(2, 60)));
    EXPECT_EQ(expand.enter_default_point(), 3);
    EXPECT_FALSE(expand.has_player_action());
    EXPECT_EQ(expand.player_action(), nullptr);
    EXPECT_FALSE(expand.has_enter_condition());
    ASSERT_TRUE(expand.invite());
    EXPECT_EQ(expand.invite()->over_time(), 60);

    // Tags 1 and 3 are sent and neither belongs to the trump record, so trump() must stay empty
    // beside a stored pet. A zero inside a nested message does not make that message absent.
    RowMessage other;
    other.Message(1, RowMessage().Int32(1, 1).Int32(2, 0)).Message(3, RowMessage().Int32(1, 1).Int32(2, 0));
    auto full = Decode<ConfSceneExpand>(RowMessage().Message(14, RowMessage().Message(5, other).Message(
        6, RowMessage().Message(1, RowMessage().Int32(1, 2).Int32(5, 9)))));
    ASSERT_TRUE(full.player_action());
    ASSERT_TRUE(full.player_action()->other_entity());
    EXPECT_TRUE(full.player_action()->other_entity()->pet());
    EXPECT_FALSE(full.player_action()->other_entity()->trump());
    ASSERT_TRUE(full.player_action()->revive());
    ASSERT_EQ(full.player_action()->revive()->revive_type().size(), 1u);
    EXPECT_EQ(full.player_action()->revive()->revive_type()[0].param4(), 9);
}

TEST(RuntimeSceneRecordsTest, SummonRecordsShareShapeButStayDistinctTypes) {
    // The same bytes decode to equal values in both types, yet the class descriptors stay
    // unrelated, so a type test can still tell a pet from a mount.
    RowMessage bytes;
    bytes.Int32(1, 4).Int32(2, 7);
    auto pet = Decode<ConfPetEntity>(bytes);
    auto mount = Decode<ConfMountEntity>(bytes);
    EXPECT_EQ(pet.summon(), mount.summon());
    EXPECT_EQ(pet.default_summon(), 7);
    EXPECT_FALSE(ConfPetEntity::StaticClass().IsA(ConfMountEntity::StaticClass()));
    EXPECT_FALSE(ConfTrumpEntity::StaticClass().IsA(ConfPetEntity::StaticClass()));
}

TEST(RuntimeSceneRecordsTest, RegistryNamesDoNotClashWithTheSceneSubsystemRecord) {
    auto& registry = RecordTypeRegistry::Instance();
    RegisterConfRuntimeRecords(registry);
    // Two C++ classes are called ConfScene. The registry keeps them apart by the "ConfRuntime."
    // prefix; the bare name belongs to the one in zt.
    EXPECT_EQ(registry.Find("ConfRuntime.ConfScene"), &ConfRuntime::ConfScene::StaticClass());
    EXPECT_EQ(registry.Find("ConfScene"), &zt::ConfScene::StaticClass());
    EXPECT_EQ(registry.Find("ConfRuntime.PBMarryConfig"), &PBMarryConfig::StaticClass());
    EXPECT_NE(registry.Find("ConfRuntime.PBFightSettingConfig"), nullptr);
}

// Runs the base fixture's set-up first, then registers the runtime records, because the containers
// written below name the class of each entry by string.
class RuntimeRecordsContainerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::DataRootTest::SetUp();
        RegisterConfRuntimeRecords(RecordTypeRegistry::Instance());
    }
};

TEST_F(RuntimeRecordsContainerTest, BothSceneRowsWithOneIdLiveInTheirOwnSheets) {
    SheetContainerBuilder b(BinarySheetConfigManager::FileName);
    b.IdSheet(BinarySheetConfigManager::DefaultSheet)
        .Row(7, "ConfScene", RowMessage().Int32(1, 7).String(14, "plain.obs").bytes());
    b.IdSheet("ConfRuntimeScene")
        .Row(7, "ConfRuntime.ConfScene",
             RowMessage().Int32(1, 7).String(11, "Harbour").Message(14, RowMessage().Int32(1, 5).String(4, "harbour")).bytes());
    // The container has to be at the config path before Init, which is what opens it.
    b.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    auto* sheets = XmlSheetConfigManager::GetInstance();
    sheets->Init();
    ASSERT_TRUE(sheets->isOpen());

    // Read from the sheet index itself: the manager's by-id cache is keyed by id alone.
    auto runtimeRows = SheetDatabase::get_Instance()->GetSheetItems<PBIEntitySheet>("ConfRuntimeScene", 7);
    auto plainRows = SheetDatabase::get_Instance()->GetSheetItems<PBIEntitySheet>(BinarySheetConfigManager::DefaultSheet, 7);
    ASSERT_EQ(runtimeRows.size(), 1u);
    ASSERT_EQ(plainRows.size(), 1u);
    // Both rows have id 7, so the casts prove that each sheet built its own class; a mix-up would
    // give null here.
    const auto* runtimeScene = dynamic_cast<const ConfRuntime::ConfScene*>(runtimeRows[0].get());
    const auto* plainScene = dynamic_cast<const zt::ConfScene*>(plainRows[0].get());
    ASSERT_TRUE(runtimeScene);
    ASSERT_TRUE(plainScene);
    EXPECT_EQ(runtimeScene->scene_name(), "Harbour");
    ASSERT_TRUE(runtimeScene->scene_info());
    EXPECT_EQ(runtimeScene->scene_info()->lua_name(), "harbour");
    EXPECT_EQ(plainScene->obs_file(), "plain.obs");
}

TEST_F(RuntimeRecordsContainerTest, ObjectsDecodeThroughTheObjectGetter) {
    ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
    b.Add("PBRaceRelationList", "ConfRuntime.PBRaceRelationList",
          RowMessage().Message(11, RowMessage().Int32(1, 1).Int32(2, 2).Int32(3, 2))
              .Message(11, RowMessage().Int32(1, 2).Int32(2, 1).Int32(3, 0)).bytes());
    b.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    auto* objects = XmlConfigManager::GetInstance();
    objects->Init();
    const auto* list = objects->GetEntityXmlByName<PBRaceRelationList>("PBRaceRelationList");
    ASSERT_TRUE(list);
    // A relation is directional: (1, 2) gives 2 while (2, 1) gives 0. An unlisted pair and a null
    // list both fall back to 3, so callers may pass the look-up result on unchecked.
    EXPECT_EQ(PBRaceRelationList::Relation(list, 1, 2), 2);
    EXPECT_EQ(PBRaceRelationList::Relation(list, 2, 1), 0);
    EXPECT_EQ(PBRaceRelationList::Relation(list, 3, 1), 3);
    EXPECT_EQ(PBRaceRelationList::Relation(nullptr, 1, 2), 3);
}

TEST(FightSettingRecordsTest, NameColoursUnpackFromTheHighByteDown) {
    // -16776961 is 0xFF0000FF as a signed int32, hence red 255, green 0, blue 0, alpha 255. A
    // stored 0 is fully transparent black, not a fallback colour.
    auto w = Decode<PBWarning>(RowMessage().Int32(13, -16776961).Int32(14, 0));
    EXPECT_EQ(w.teammate_name_color(), engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(w.slaughter_color(), engine::Color32(0, 0, 0, 0));
    w.set_enemy_name_color(engine::Color32(255, 128, 0, 192));
    // The packed value is negative as an int32, so it is cast to unsigned before being compared
    // with the hex literal.
    EXPECT_EQ(static_cast<std::uint32_t>(w._enemy_name_color()), 0xFF8000C0u);
    EXPECT_EQ(w.enemy_name_color(), engine::Color32(255, 128, 0, 192));
}

TEST(FightSettingRecordsTest, UnsetRadiiFallBackAndFirstTacticsWin) {
    // Zero and negative radii both count as unset: 0 gives the fallback 20 and -1 gives 6. Any
    // fallback applies on reading, so setting 12 takes effect at once.
    auto w = Decode<PBWarning>(RowMessage().Float(1, 0).Float(2, -1));
    EXPECT_FLOAT_EQ(w.WarningRadius(), 20);
    EXPECT_FLOAT_EQ(w.ChangeTargetRadius(), 6);
    w.set_radius(12);
    EXPECT_FLOAT_EQ(w.WarningRadius(), 12);

    RowMessage cfg;
    // Both entries use tactics id 100 and info id 5, and differ in type: 2 in the first, 1 in the
    // second. Reading type 2 below proves that the first entry wins.
    cfg.Message(13, RowMessage().Int32(1, 100).Message(2, RowMessage().Int32(1, 5).Int32(2, 2).Float(3, 0.3f)))
        .Message(13, RowMessage().Int32(1, 100).Message(2, RowMessage().Int32(1, 5).Int32(2, 1)));
    auto fight = Decode<PBFightSettingConfig>(cfg);
    EXPECT_FALSE(fight.has_warninginfo());
    const auto* tactics = fight.FindTactics(100);
    ASSERT_TRUE(tactics);
    // The look-up returns a pointer into the record's own list, not a copy, so the result is valid
    // only while the record lives and the list is unchanged.
    EXPECT_EQ(tactics, &fight.tactics()[0]);
    ASSERT_TRUE(tactics->FindInfo(5));
    EXPECT_EQ(tactics->FindInfo(5)->type(), 2);
    EXPECT_FLOAT_EQ(tactics->FindInfo(5)->param1(), 0.3f);
    EXPECT_EQ(tactics->FindInfo(6), nullptr);
    EXPECT_EQ(fight.FindTactics(101), nullptr);
}

TEST(MarriageRecordsTest, EmptyBaseConfigReadsItsNonZeroDefaults) {
    auto base = Decode<PBMarryBaseConfig>(RowMessage());
    EXPECT_TRUE(base.man_man());
    EXPECT_EQ(base.limit_lv(), 30);
    EXPECT_EQ(base.friend_point(), 1000);
    EXPECT_EQ(base.affirm_time_out(), 30);
    EXPECT_EQ(base.ring_consume(), "");
    // Explicit zero and false are kept: the level limit reads 0 here, not its default 30. Defaults
    // stand in for missing fields only.
    auto stored = Decode<PBMarryBaseConfig>(RowMessage().Bool(1, false).Int32(2, 0).Int32(6, 10));
    EXPECT_FALSE(stored.man_man());
    EXPECT_EQ(stored.limit_lv(), 0);
    EXPECT_EQ(stored.affirm_time_out(), 10);
    // With no base record stored at all, the outer config still answers with the same 30.
    EXPECT_EQ(Decode<PBMarryConfig>(RowMessage()).AffirmTimeOut(), 30);
}

TEST(MarriageRecordsTest, StagesScanFromTheEnd) {
    RowMessage list;
    // Each stage holds a start and an end, and an end of 0 means no upper limit. These two cover 0
    // to 30 and 30 onwards, so 45 lands in the second and -1 in neither.
    list.Message(1, RowMessage().Int32(1, 0).Int32(2, 30)).Message(1, RowMessage().Int32(1, 30).Int32(2, 0));
    auto stages = Decode<PBMarryClientTypeList>(list);
    ASSERT_TRUE(stages.FindStage(45));
    EXPECT_EQ(stages.FindStage(45), &stages.marry_type()[1]);
    EXPECT_EQ(stages.FindStage(10), &stages.marry_type()[0]);
    EXPECT_EQ(stages.FindStage(-1), nullptr);
    // The new stage, 40 to 50, overlaps the open-ended one. Scanning from the end finds it first
    // for 45; 55 lies outside it, so the scan goes on to the stage starting at 30.
    list.Message(1, RowMessage().Int32(1, 40).Int32(2, 50));
    auto later = Decode<PBMarryClientTypeList>(list);
    EXPECT_EQ(later.FindStage(45), &later.marry_type()[2]);
    EXPECT_EQ(later.FindStage(55), &later.marry_type()[1]);
}

TEST(MarriageRecordsTest, NextAnniversaryAndGiftLookUps) {
    RowMessage days;
    for (int d : {30, 100, 365}) days.Message(1, RowMessage().Int32(1, d));
    auto keydays = Decode<PBMarryKeyDayGiftList>(days);
    // Next means strictly later: day 100 gives 365, and 365 itself has no successor. The OrLast
    // variant then returns the last entry, and null only when the list is empty.
    ASSERT_TRUE(keydays.NextKeyDay(100));
    EXPECT_EQ(keydays.NextKeyDay(100)->key_time(), 365);
    EXPECT_EQ(keydays.NextKeyDay(365), nullptr);
    EXPECT_EQ(keydays.NextKeyDayOrLast(400)->key_time(), 365);
    EXPECT_EQ(Decode<PBMarryKeyDayGiftList>(RowMessage()).NextKeyDayOrLast(1), nullptr);

    RowMessage points;
    for (int p : {100, 500}) points.Message(1, RowMessage().Int32(1, p));
    auto gifts = Decode<PBMarryPointGiftList>(points);
    // The gift look-up also wants a strictly higher value, so 99 gives 100 and 100 gives 500.
    // Unlike NextKeyDay it falls back to the last entry, as 900 shows.
    EXPECT_EQ(gifts.NextGift(99)->point(), 100);
    EXPECT_EQ(gifts.NextGift(100)->point(), 500);
    EXPECT_EQ(gifts.NextGift(900)->point(), 500);

    RowMessage march;
    // Two marches share id 2 with different costs; the first one stored must be returned. Candies
    // live in a separate list under tag 1.
    march.Message(2, RowMessage().Int32(1, 2).String(2, "1:100")).Message(2, RowMessage().Int32(1, 2).String(2, "1:200"));
    march.Message(1, RowMessage().Int32(1, 3).String(3, "candy3"));
    auto m = Decode<PBMarryMarch>(march);
    EXPECT_EQ(m.FindMarch(2)->cost_list(), "1:100");
    EXPECT_EQ(m.FindMarch(1), nullptr);
    EXPECT_EQ(m.FindCandy(3)->icon(), "candy3");
}

TEST(MarriageRecordsTest, ActivityOperationsResolveOnlyThroughTheFixedTable) {
    std::vector<std::string> errors;
    // Only Error messages are collected, so other log output cannot disturb the counts checked
    // below.
    engine::Application::logMessageReceived += [&errors](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(text);
    };
    auto activity = Decode<PBMarryActivity>(RowMessage().String(5, "system").String(6, "OnClickMission").String(7, ""));
    EXPECT_EQ(activity.des(), "");
    // A text name missing from the table gives an empty string and logs one error that quotes the
    // name, so bad config data can be traced.
    EXPECT_EQ(MarryManager::InvokeGetStringFunc(activity.des_func()), "");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"system\""), std::string::npos);

    // OnClickMission resolves as an action here but not as a check further down: a name is valid
    // only for its own kind of operation.
    EXPECT_NE(MarryManager::FindDoOperation(activity.do_func()), nullptr);
    EXPECT_NE(MarryManager::FindCheckOperation("CheckRoseLoveRedPoint"), nullptr);
    EXPECT_NE(MarryManager::FindTextOperation("GetJiNianRiDesFunc"), nullptr);
    // Only names of the right kind resolve.
    EXPECT_EQ(MarryManager::FindCheckOperation("OnClickMission"), nullptr);
    EXPECT_FALSE(MarryManager::GetInstance()->InvokeCheckFunc(activity.red_check_func()));
    MarryManager::InvokeDoFunc("DeleteAllFiles");
    EXPECT_EQ(errors.size(), 3u);  // the wrong-kind name and the unknown action; the empty name is silent
}

TEST(RoleCreationRecordsTest, VectorsNeedExactlyThreeValues) {
    // Four values are rejected as a whole, not cut to three, so pos reads as zero while euler,
    // with three, is used. The setter then replaces all four stored values.
    auto info = Decode<PBCreatePlayerBaseInfo>(RowMessage().PackedFloats(1, {1, 2, 3, 4}).PackedFloats(2, {5, 6, 7}));
    EXPECT_EQ(info.pos(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(info.euler(), engine::Vector3(5, 6, 7));
    info.set_pos(engine::Vector3(8, 9, 10));
    EXPECT_EQ(info._pos(), (std::vector<float>{8, 9, 10}));
    EXPECT_EQ(Decode<PBSceneParamer>(RowMessage().PackedFloats(4, {1, 2})).camera_pos(), engine::Vector3(0, 0, 0));
}

TEST(RoleCreationRecordsTest, FirstCameraEntryOfAnOccupationWins) {
    RowMessage cfg;
    // Both entries are for occupation 2, and the earlier one supplies the name. An occupation
    // without an entry gives an empty string.
    cfg.Message(13, RowMessage().Int32(1, 2).String(2, "first")).Message(13, RowMessage().Int32(1, 2).String(2, "second"));
    auto c = Decode<PBCreatePlayerConfig>(cfg);
    EXPECT_EQ(c.CameraAnimName(2), "first");
    EXPECT_EQ(c.CameraAnimName(3), "");
    EXPECT_FALSE(c.has_select_info());
}

TEST(CampAndDuelRecordsTest, DuelTimesAndNewcomers) {
    // A timeout of 0 means the invitation never runs out, even after a million seconds.
    auto noExpiry = Decode<PBPlayerPKConfig>(RowMessage().Float(12, 0));
    EXPECT_FALSE(noExpiry.InvitationExpired(10, 1e6f));
    auto expiring = Decode<PBPlayerPKConfig>(RowMessage().Float(12, 15));
    // Sent at 10 with a timeout of 15, the invitation ends at 25. The limit is inclusive: 24.5 is
    // still valid, 25 is expired.
    EXPECT_FALSE(expiring.InvitationExpired(10, 24.5f));
    EXPECT_TRUE(expiring.InvitationExpired(10, 25));
    // No duel length was sent, so the fallback 180 applies. The result time can be asked for even
    // without a config and then gives 2.
    EXPECT_FLOAT_EQ(expiring.DuelLength(), 180);
    EXPECT_FLOAT_EQ(PBPlayerPKConfig::ResultShowTime(nullptr), 2);

    auto mode = Decode<PBPlayerModeTpl>(RowMessage().Message(11, RowMessage().Int32(1, 30)));
    // The limit is exclusive: with 30 stored, 29 is a newcomer and 30 is not. Without the nested
    // record nobody counts as one.
    EXPECT_TRUE(mode.IsNewcomer(29));
    EXPECT_FALSE(mode.IsNewcomer(30));
    EXPECT_FALSE(Decode<PBPlayerModeTpl>(RowMessage()).IsNewcomer(1));

    auto camp = Decode<PBCampConfig>(RowMessage().Message(11, RowMessage().Int32(1, 40)));
    ASSERT_TRUE(camp.change_camp());
    EXPECT_EQ(camp.change_camp()->change_level_limit(), 40);
    EXPECT_FALSE(camp.has_camplist());
}

TEST(PropertyLibraryRecordsTest, ShareOfAValueInItsRange) {
    RowMessage row;
    // Each entry is an id with a minimum and a maximum. For id 3 the value 150 gives (150 - 100) /
    // (200 - 100) = 0.5; the later entry for id 3, with range 0 to 1, is ignored.
    row.Message(11, RowMessage().Int32(1, 3).Int32(2, 100).Int32(3, 200))
        .Message(11, RowMessage().Int32(1, 4).Int32(2, 100).Int32(3, 100))
        .Message(11, RowMessage().Int32(1, 3).Int32(2, 0).Int32(3, 1));
    auto lib = Decode<PropertyLibrary>(row);
    EXPECT_FLOAT_EQ(PropertyLibrary::Share(&lib, 3, 150), 0.5f);
    // Minimum and maximum are equal here, so a plain division would be by zero; the share is 0
    // instead, as it is for an unknown id or a null library.
    EXPECT_FLOAT_EQ(PropertyLibrary::Share(&lib, 4, 150), 0.0f);
    EXPECT_FLOAT_EQ(PropertyLibrary::Share(&lib, 5, 150), 0.0f);
    EXPECT_FLOAT_EQ(PropertyLibrary::Share(nullptr, 3, 150), 0.0f);
}

}  // namespace
}  // namespace zt
