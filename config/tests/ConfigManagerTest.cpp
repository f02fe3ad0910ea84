/*
 * Tests the two config managers, one serving objects by name and one serving sheet rows by id or
 * key, against small containers that include duplicate, untyped and damaged rows. A test writes
 * its container, calls Init, and then asks for records, which are decoded on first request and
 * cached. The caches outlive Clear, so many checks compare pointers to tell a cached record from a
 * newly decoded one. The fixture collects error logs, because some failures are logged while
 * others throw or just return null.
 */
#include <gtest/gtest.h>

#include "config/SheetDatabase.h"
#include "config/XmlConfigManager.h"
#include "config/XmlDatabase.h"
#include "config/XmlSheetConfigManager.h"
#include "config/tests/TestRecords.h"
#include "platform/engine/Application.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using testing::ObjectContainerBuilder;
using testing::RowMessage;
using testing::SheetContainerBuilder;
using testrecords::ConfEquip;
using testrecords::ConfItemBase;
using testrecords::ConfSkillRow;
using testrecords::OtherSettings;
using testrecords::TestSettings;

class ConfigManagerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // Containers refer to record classes by a type name in text, so the test classes must be
        // registered before a row is decoded.
        testrecords::RegisterTestRecords();
        engine::Application::logMessageReceived += [this](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(text);
        };
    }

    // One row for each case of the object manager: a stored name that differs from the key, an
    // unrelated class, an unknown type, no stored name, a repeated key and a damaged row.
    void WriteObjects() {
        ObjectContainerBuilder b(std::string("group:") + BinaryFileConfigManager::FileName);
        b.Add("Settings", "TestSettings", RowMessage().String(1, "stored name").Int32(11, 42).bytes())
            .Add("Other", "OtherSettings", RowMessage().String(11, "hello").bytes())
            .Add("Plain", "NoSuchClass", RowMessage().Int32(11, 5).bytes())
            .Add("Unnamed", "TestSettings", RowMessage().Int32(11, 7).bytes())
            .Add("Settings", "OtherSettings", RowMessage().String(11, "duplicate").bytes())
            .Add("Broken", "TestSettings", RowMessage().bytes());
        // The row offsets follow the order of the Add calls, counted from zero with the repeated
        // key included, so 5 is "Broken". A row added before it would shift the index and damage
        // another one.
        auto bytes = b.Build();
        bytes.PutI32(static_cast<std::size_t>(bytes.rowOffsets[5]) + 2, 1 << 20);  // runs past the file
        bytes.WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    }

    // The ids are chosen by where they occur: 1 has two classes in the default sheet, 2 is in both
    // sheets, 3 only in the second, 4 in neither, and 5 is damaged in the default sheet but
    // readable in the second.
    void WriteSheets() {
        SheetContainerBuilder b(BinarySheetConfigManager::FileName);
        b.IdSheet(BinarySheetConfigManager::DefaultSheet)
            .Row(1, "ConfItemBase", RowMessage().Int32(1, 1).Int32(12, 10).bytes())
            .Row(1, "ConfEquip", RowMessage().Int32(1, 1).Int32(12, 11).Int32(30, 3).bytes())
            .Row(2, "ConfItemBase", RowMessage().Int32(1, 2).Int32(12, 20).bytes())
            .Row(5, "ConfItemBase", RowMessage().Int32(1, 5).Int32(12, 50).bytes());
        b.IdSheet(BinarySheetConfigManager::SecondSheet)
            .Row(2, "ConfSkill", RowMessage().Int32(1, 2).Int32(11, 200).bytes())
            .Row(3, "ConfSkill", RowMessage().Int32(1, 3).Int32(11, 300).bytes())
            .Row(5, "ConfSkill", RowMessage().Int32(1, 5).Int32(11, 500).bytes());
        b.KeySheet(BinarySheetConfigManager::KeySheet)
            .Row(std::string("hello"), "PBSEntitySheet", RowMessage().String(1, "hello").Int32(2, 30).bytes());
        // Offset 3 is the fourth row added, id 5 of the default sheet; the rows of the second
        // sheet start at offset 4.
        auto bytes = b.Build();
        bytes.PutI32(static_cast<std::size_t>(bytes.rowOffsets[3]) + 2, 1 << 20);  // id 5 of the default sheet is damaged
        bytes.WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    }

    // Lookups go through the interfaces, as other callers would make them; the cache counts are
    // read from the binary managers instead.
    IFileConfigManager* objects() { return XmlConfigManager::GetInstance(); }
    ISheetConfigManager* sheets() { return XmlSheetConfigManager::GetInstance(); }
    std::vector<std::string> errors;
};

TEST_F(ConfigManagerTest, ObjectsByNameWithTheClassTest) {
    WriteObjects();
    objects()->Init();
    EXPECT_TRUE(objects()->isOpen());
    // The names come in file order, with the repeated one listed once. "Broken" is listed as well,
    // since Init does not decode the rows.
    EXPECT_EQ(objects()->GetAllXmls(), (std::vector<std::string>{"Settings", "Other", "Plain", "Unnamed", "Broken"}));
    ASSERT_EQ(errors.size(), 1u);  // the duplicate "Settings"

    const auto* settings = objects()->GetEntityXmlByName<TestSettings>("Settings");
    ASSERT_TRUE(settings);
    // The value 42 belongs to the first "Settings" row; the later duplicate has another class and
    // is dropped.
    EXPECT_EQ(settings->level(), 42);
    EXPECT_EQ(settings->name(), "Settings");  // the asked name wins over the stored one
    // Asking for a base class gives the same object and not a second decoded copy.
    EXPECT_EQ(objects()->GetEntityXmlByName<PBEntityXml>("Settings"), settings);
    EXPECT_EQ(objects()->GetEntityXmlByName<TestSettings>("Unnamed")->name(), "Unnamed");

    // Unrelated class: nothing, but the object is cached and later found as its own class.
    EXPECT_EQ(objects()->GetEntityXmlByName<TestSettings>("Other"), nullptr);
    const auto* other = objects()->GetEntityXmlByName<OtherSettings>("Other");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->title(), "hello");

    // A type that names no class is fetched as the object base: its own fields are lost.
    EXPECT_EQ(objects()->GetEntityXmlByName<TestSettings>("Plain"), nullptr);
    const auto* plain = objects()->GetEntityXmlByName<PBEntityXml>("Plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(&plain->GetClass(), &PBEntityXml::StaticClass());
    EXPECT_EQ(plain->name(), "Plain");

    auto* manager = BinaryFileConfigManager::GetInstance();
    // Taken after the successful lookups, so that the checks below can show that neither a missing
    // name nor a failed decode leaves an entry behind.
    std::size_t cached = manager->cachedCount();
    EXPECT_EQ(objects()->GetEntityXmlByName<PBEntityXml>("Missing"), nullptr);
    EXPECT_EQ(objects()->GetEntityXmlByName<PBEntityXml>(""), nullptr);
    EXPECT_EQ(manager->cachedCount(), cached);
    // A damaged object throws to the caller, unlike a damaged sheet row asked by id, which is
    // logged and returned as null.
    EXPECT_THROW(objects()->GetEntityXmlByName<PBEntityXml>("Broken"), ConfigFormatException);
    EXPECT_EQ(manager->cachedCount(), cached);
}

TEST_F(ConfigManagerTest, ClearKeepsWhatWasHandedOut) {
    WriteObjects();
    WriteSheets();
    objects()->Init();
    sheets()->Init();
    // Only these two records are fetched before Clear. What is not cached by then cannot be read
    // once the files are closed.
    const auto* settings = objects()->GetEntityXmlByName<TestSettings>("Settings");
    const auto* item = sheets()->GetEntitySheetById<ConfItemBase>(2, true);
    ASSERT_TRUE(settings && item);

    objects()->Clear();
    sheets()->Clear();
    EXPECT_FALSE(XmlDatabase::get_Instance()->FindGroup(BinaryFileConfigManager::FileName));
    EXPECT_FALSE(SheetDatabase::get_Instance()->FindGroup(BinarySheetConfigManager::FileName));
    // The same pointers come back after Clear, so callers may keep a record across it.
    EXPECT_EQ(objects()->GetEntityXmlByName<TestSettings>("Settings"), settings);
    EXPECT_EQ(sheets()->GetEntitySheetById<ConfItemBase>(2, true), item);
    // "Other" is in the container but was never asked for, so with the file closed there is
    // nothing to return. It is found again after the second Init.
    EXPECT_EQ(objects()->GetEntityXmlByName<OtherSettings>("Other"), nullptr);
    EXPECT_EQ(sheets()->GetEntitySheetById<ConfSkillRow>(3, BinarySheetConfigManager::SecondSheet, true), nullptr);

    // Init again re-opens the file; the caches carry on.
    objects()->Init();
    EXPECT_EQ(objects()->GetEntityXmlByName<TestSettings>("Settings"), settings);
    EXPECT_TRUE(objects()->GetEntityXmlByName<OtherSettings>("Other"));
}

TEST_F(ConfigManagerTest, MissingContainerFailsInit) {
    // Nothing was written to the data root, so opening must fail. The manager then stays closed
    // and lists no names without throwing again.
    EXPECT_ANY_THROW(objects()->Init());
    EXPECT_FALSE(objects()->isOpen());
    EXPECT_ANY_THROW(sheets()->Init());
    EXPECT_TRUE(objects()->GetAllXmls().empty());
}

TEST_F(ConfigManagerTest, SheetRowsByIdByIdAndSheetAndByKey) {
    WriteSheets();
    sheets()->Init();
    // Several classes under one id: the first of the asked class in sheet order.
    const auto* base = sheets()->GetEntitySheetById<ConfItemBase>(1);
    ASSERT_TRUE(base);
    // Class number 10 is the ConfItemBase row; the ConfEquip row under the same id has 11, so
    // sheet order decides which one is returned.
    EXPECT_EQ(base->item_class(), 10);
    const auto* equip = sheets()->GetEntitySheetById<ConfEquip>(1);
    ASSERT_TRUE(equip);
    EXPECT_EQ(equip->equip_type(), 3);
    // A lookup without a sheet name searches the default sheet only, and no row of id 1 there is a
    // skill.
    EXPECT_EQ(sheets()->GetEntitySheetById<ConfSkillRow>(1), nullptr);

    // Ids missing from the default sheet are found in the named one.
    const auto* skill = sheets()->GetEntitySheetById<ConfSkillRow>(3, BinarySheetConfigManager::SecondSheet, true);
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->cd(), 300);
    EXPECT_EQ(sheets()->GetEntitySheetById<PBIEntitySheet>(3), skill);  // the id cache knows id 3 now
    EXPECT_EQ(sheets()->GetEntitySheetById<PBIEntitySheet>(4), nullptr);
    // The id is already cached, so the unknown sheet name does not matter and the first row of id
    // 1 is returned.
    EXPECT_EQ(sheets()->GetEntitySheetById<PBIEntitySheet>(1, "NoSuchSheet", true), base);

    const auto* key = sheets()->GetEntitySheetById<PBSEntitySheet>(std::string("hello"), true);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->sheettype(), eST_ConfLang);
    EXPECT_EQ(sheets()->GetEntitySheetById<PBSEntitySheet>(std::string("absent"), true), nullptr);
    // Only "hello" is counted: the key that was not found leaves no entry.
    EXPECT_EQ(BinarySheetConfigManager::GetInstance()->cachedKeyCount(), 1u);
}

// The id cache is keyed by id alone: whichever sheet is asked first decides
// for the types its rows hold; a type they lack is still found in the sheet
// asked for it, so an id two sheets share reads in both.
TEST_F(ConfigManagerTest, FirstSheetAskedDecidesAnIdForTheTypesItHolds) {
    WriteSheets();
    sheets()->Init();
    // Named without the flag, as most callers write it.
    const auto* fromSecond = sheets()->GetEntitySheetById<PBIEntitySheet>(2, BinarySheetConfigManager::SecondSheet);
    ASSERT_TRUE(fromSecond);
    // The type name "ConfSkill" in the container leads to the class ConfSkillRow.
    EXPECT_EQ(&fromSecond->GetClass(), &ConfSkillRow::StaticClass());
    EXPECT_EQ(sheets()->GetEntitySheetById<PBIEntitySheet>(2), fromSecond);
    // Id 2 is cached with the skill row alone, which is no ConfItemBase, so the default sheet is
    // searched and its row, with class number 20, joins the cached ones.
    const auto* item = sheets()->GetEntitySheetById<ConfItemBase>(2);
    ASSERT_TRUE(item) << "the default sheet's own row of id 2";
    EXPECT_EQ(item->item_class(), 20);
    EXPECT_EQ(sheets()->GetEntitySheetById<ConfItemBase>(2), item);
    EXPECT_EQ(sheets()->GetEntitySheetById<ConfEquip>(2), nullptr) << "no sheet has one";
    // The row added later does not take first place: a request for the common base still returns
    // the skill row that was cached first.
    EXPECT_EQ(sheets()->GetEntitySheetById<PBIEntitySheet>(2), fromSecond);
}

// Ids spread over the whole int range, asked in a different order than
// cached, across several growths of the id index.
TEST_F(ConfigManagerTest, ManyIdsStayFoundAsTheIdIndexGrows) {
    SheetContainerBuilder b(BinarySheetConfigManager::FileName);
    b.IdSheet(BinarySheetConfigManager::DefaultSheet);
    std::vector<std::int32_t> ids;
    // Even steps give 0, 8198, 16396 and so on, odd ones -65537, -196611 and so on. The two groups
    // differ in sign and never repeat, which the count check below needs, and the largest product,
    // 699 * 65537 = 45810363, fits in 32 bits.
    for (std::int32_t i = 0; i < 700; ++i) ids.push_back(i % 2 == 0 ? i * 4099 : -i * 65537);
    ids.push_back(INT32_MAX);
    ids.push_back(INT32_MIN);
    // The remainder keeps the sign of the id, so -65537 stores -537; the check below uses the same
    // expression.
    for (std::int32_t id : ids) b.Row(id, "ConfItemBase", RowMessage().Int32(1, id).Int32(12, id % 1000).bytes());
    b.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    sheets()->Init();
    for (std::int32_t id : ids) ASSERT_TRUE(sheets()->GetEntitySheetById<ConfItemBase>(id)) << id;
    // 700 generated ids and the two limits make 702 entries, so no id was lost or cached twice
    // while the index grew.
    EXPECT_EQ(BinarySheetConfigManager::GetInstance()->cachedIdCount(), ids.size());
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        const auto* row = sheets()->GetEntitySheetById<ConfItemBase>(*it);
        ASSERT_TRUE(row) << *it;
        EXPECT_EQ(row->item_class(), *it % 1000);
        EXPECT_EQ(sheets()->GetEntitySheetById<PBIEntitySheet>(*it), row);  // a base class of the first row
        EXPECT_EQ(sheets()->GetEntitySheetById<ConfEquip>(*it), nullptr);
    }
    // Id 1 is not among the generated ids, so a search in the full index must also end when
    // nothing matches.
    EXPECT_EQ(sheets()->GetEntitySheetById<ConfItemBase>(1), nullptr);
}

TEST_F(ConfigManagerTest, UnreadableRowsByIdAreLoggedAndNotCached) {
    WriteSheets();
    sheets()->Init();
    // The damaged row counts as not found for the caller; the log entry that names the id is the
    // only trace of the failure.
    EXPECT_EQ(sheets()->GetEntitySheetById<PBIEntitySheet>(5), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("id 5"), std::string::npos);
    EXPECT_EQ(BinarySheetConfigManager::GetInstance()->cachedIdCount(), 0u);
    // Nothing was cached, so the second sheet can still answer for id 5.
    EXPECT_TRUE(sheets()->GetEntitySheetById<ConfSkillRow>(5, BinarySheetConfigManager::SecondSheet, true));
}

// Smallest record that GetXmlByStringText can fill: it receives the root node and returns false to
// reject a document.
struct XmlNotice {
    std::string title;
    bool ReadXml(const pugi::xml_node& root) {
        if (std::string(root.name()) != "XmlNotice") return false;
        // A missing title attribute reads as an empty string in pugixml, so only the root name
        // decides whether the text is accepted.
        title = root.attribute("title").as_string();
        return true;
    }
};

TEST_F(ConfigManagerTest, XmlTextsGiveARecordOrNothing) {
    auto notice = objects()->GetXmlByStringText<XmlNotice>("<XmlNotice title=\"hi\"/>");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->title, "hi");
    // Empty text, text cut off inside a tag and a root of another name all give an empty result,
    // and the last check shows that none of them logs an error.
    EXPECT_FALSE(objects()->GetXmlByStringText<XmlNotice>(""));
    EXPECT_FALSE(objects()->GetXmlByStringText<XmlNotice>("<XmlNotice title="));
    EXPECT_FALSE(objects()->GetXmlByStringText<XmlNotice>("<Other/>"));
    // An entity from a DOCTYPE is never expanded.
    auto entity = objects()->GetXmlByStringText<XmlNotice>(
        "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><XmlNotice title=\"&e;\"/>");
    // Either outcome is accepted: the text may be refused, or read with the entity left as it
    // stands. Only file content in the title, recognised by the word "root", fails the test.
    if (entity) {
        EXPECT_EQ(entity->title.find("root"), std::string::npos);
    }
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace zt
