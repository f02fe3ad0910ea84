/*
 * Feeds hand-built wire bytes to config records and checks what their accessors return, from
 * inherited fields and nested messages to packed colours and three-part vectors. RowMessage
 * assembles the tags, MergeFromBytes decodes them, and the expectations then read the record.
 * Other tests exercise the class descriptors behind the records: the IsA chain, name look-up
 * through the type registry, and registration with ProtoBufInheritSupport. Those registries are
 * shared by the whole process, so names must be registered before they are looked up, and counts
 * are compared with a starting value.
 */
#include <gtest/gtest.h>

#include "config/ConfCameraRenderProperty.h"
#include "config/GroupMetaInfo.h"
#include "config/MultiLanguageSupport.h"
#include "config/PBGameStateInfo.h"
#include "config/PBLang.h"
#include "config/ProtoBufInheritSupport.h"
#include "config/RecordTypeRegistry.h"
#include "config/tests/TestRecords.h"
#include "testing/ConfigContainerWriter.h"

namespace zt {
namespace {

using testing::RowMessage;
using testrecords::ConfEquip;
using testrecords::ConfItemBase;

TEST(RecordModelTest, EveryLevelOfAClassChainDecodesFromOneFlatMessage) {
    ConfEquip equip;
    // Fields of all three levels interleaved, plus an unknown tag and a
    // known tag sent with the wrong wire type; both are skipped.
    equip.MergeFromBytes(RowMessage()
                             .Int32(30, 9)
                             .Int32(1, -1)
                             .String(13, "a")
                             .Int32(2, eST_ConfBuff)
                             .Int32(99, 5)
                             .String(12, "not a number")
                             .String(11, "sword")
                             .String(13, "b")
                             .bytes());
    EXPECT_EQ(equip.id(), -1);
    EXPECT_EQ(equip.sheettype(), eST_ConfBuff);
    EXPECT_EQ(equip._name(), "sword");
    // Tag 12 arrived as a string, so the integer field keeps its default 0, while the fields after
    // it still decode. This shows that the mismatched payload is skipped by its full length.
    EXPECT_EQ(equip.item_class(), 0);
    EXPECT_EQ(equip._tips(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(equip.equip_type(), 9);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // check: base class fields print first, and the enum prints by name.
    EXPECT_EQ(equip.ToString().rfind("ConfEquip{id=-1, sheetType=eST_ConfBuff", 0), 0u);
}

TEST(RecordModelTest, ClassTestFollowsTheRecordBases) {
    const RecordClass& equip = ConfEquip::StaticClass();
    EXPECT_TRUE(equip.IsA(ConfEquip::StaticClass()));
    EXPECT_TRUE(equip.IsA(ConfItemBase::StaticClass()));
    EXPECT_TRUE(equip.IsA(PBIEntitySheet::StaticClass()));
    EXPECT_FALSE(equip.IsA(PBSEntitySheet::StaticClass()));
    // The relation runs from a class up to its bases only; a base is not an instance of its
    // derived class.
    EXPECT_FALSE(ConfItemBase::StaticClass().IsA(ConfEquip::StaticClass()));
}

TEST(RecordModelTest, TypeTableResolvesOnceAndRetriesMisses) {
    testrecords::RegisterTestRecords();
    GroupMetaInfo group("G");
    group.SetTypes({"ConfEquip", "Later"});
    EXPECT_EQ(group.GetType(0), &ConfEquip::StaticClass());
    EXPECT_EQ(group.GetType(1), nullptr);
    // The registry hands back this object's own address, as the check below shows, so the
    // descriptor is static and outlives the test body.
    static const RecordClass later{"Later", &PBEntityXml::StaticClass(), nullptr, nullptr};
    RecordTypeRegistry::Instance().Register(later);
    EXPECT_EQ(group.GetType(1), &later);  // a miss is not cached
    EXPECT_THROW(group.GetType(2), runtime::IndexOutOfRangeException);
}

TEST(RecordModelTest, AddTypeRegistersEachClassOnceWithItsFieldClasses) {
    // Other tests in the process may already have registered classes, so only the growth from here
    // on is checked.
    std::size_t before = ProtoBufInheritSupport::registeredCount();
    EXPECT_TRUE(ProtoBufInheritSupport::AddType("ConfRuntime.PBGameStateInfo"));
    EXPECT_TRUE(ProtoBufInheritSupport::IsRegistered(&ConfRuntime::PBShowPanel::StaticClass()));
    // Two classes are added: PBGameStateInfo itself and PBShowPanel, the class of one of its
    // fields. Adding either again leaves the count alone.
    EXPECT_EQ(ProtoBufInheritSupport::registeredCount(), before + 2);
    ProtoBufInheritSupport::AddType(&ConfRuntime::PBShowPanel::StaticClass());
    ProtoBufInheritSupport::AddType("ConfRuntime.PBGameStateInfo");
    EXPECT_EQ(ProtoBufInheritSupport::registeredCount(), before + 2);
    EXPECT_FALSE(ProtoBufInheritSupport::AddType("int"));
    EXPECT_FALSE(ProtoBufInheritSupport::HasType("NoSuchRecord"));
    EXPECT_TRUE(ProtoBufInheritSupport::HasType("ConfCameraRenderProperty"));
}

TEST(RecordModelTest, CameraRenderVectorsNeedExactlyThreeValues) {
    ConfCameraRenderProperty row;
    row.MergeFromBytes(RowMessage()
                           .Float(22, 1.0f)
                           .Float(22, 2.0f)                        // head: two values
                           .PackedFloats(25, {4.0f, 5.0f, 6.0f})    // half: packed three
                           .PackedFloats(29, {1, 2, 3, 4})          // full: four
                           .Int32(41, static_cast<std::int32_t>(0xFF8000C0u))
                           .Message(46, RowMessage().Float(49, 0.5f).Float(52, 1.0f))
                           .bytes());
    // A vector accessor yields zero unless its list holds exactly three values: two for head, four
    // for full and none for the model scale all read as zero. Only half, with three, is used.
    EXPECT_EQ(row.headCameraPos(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(row.halfCameraPos(), engine::Vector3(4, 5, 6));
    EXPECT_EQ(row.fullCameraPos(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(row.modelScale(), engine::Vector3(0, 0, 0));
    row.set_headCameraPos({1, 2, 3});
    EXPECT_EQ(row._headcamerapos(), (std::vector<float>{1, 2, 3}));

    // Red sits in the highest byte and alpha in the lowest, so 0xFF8000C0 reads as FF=255, 80=128,
    // 00=0 and C0=192.
    engine::Color32 light = row.lightColor();
    EXPECT_EQ(light.r, 255);
    EXPECT_EQ(light.g, 128);
    EXPECT_EQ(light.b, 0);
    EXPECT_EQ(light.a, 192);
    row.set_lightColor({1, 2, 3, 4});
    EXPECT_EQ(row._lightcolor(), 0x01020304);
    // Red of 128 or more sets the sign bit of the stored int32. 200 packs to 0xC8000080, a
    // negative number, and must still unpack to 200.
    row.set_lightColor({200, 0, 0, 128});
    EXPECT_EQ(row.lightColor().r, 200);
    EXPECT_EQ(row.lightColor().a, 128);

    // A nested message that was not sent reads as null, so callers must test the pointer before
    // using it.
    EXPECT_EQ(row.headcamerarot(), nullptr);
    ASSERT_NE(row.halfcamerarot(), nullptr);
    EXPECT_EQ(row.halfcamerarot()->x(), 0.5f);
    EXPECT_EQ(row.halfcamerarot()->w(), 1.0f);
}

TEST(RecordModelTest, ShowPanelNamesTravelUnderTag21) {
    ConfRuntime::PBGameStateInfo state;
    // The nested panel carries a string under tag 1 as well; only the two under tag 21 become
    // names, in the order sent.
    state.MergeFromBytes(RowMessage()
                             .Int32(1, 4)
                             .String(11, "city")
                             .Message(12, RowMessage().String(1, "lost").String(21, "HudPanel").String(21, "MapPanel"))
                             .bytes());
    EXPECT_EQ(state.scene(), "city");
    ASSERT_EQ(state.showpanel().size(), 1u);
    EXPECT_EQ(state.showpanel()[0].name(), (std::vector<std::string>{"HudPanel", "MapPanel"}));
}

TEST(RecordModelTest, LangTextIsNeverLocalized) {
    int asked = 0;
    // The hook claims to find every key, so a look-up would show up twice: in the counter and as
    // "resolved" in place of the raw text. The leading '#' must therefore survive decoding
    // untouched.
    MultiLanguageSupport::SetGetString(
        [&](const std::string&, bool& found) {
            ++asked;
            found = true;
            return std::string("resolved");
        },
        false);
    ConfRuntime::PBLang lang;
    lang.MergeFromBytes(RowMessage().String(1, "#k").String(11, "#greeting").bytes());
    EXPECT_EQ(lang.id(), "#k");
    EXPECT_EQ(lang.text(), "#greeting");
    EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace zt
