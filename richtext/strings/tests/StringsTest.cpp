/*
 * Checks the text look-ups against small config containers written to a temporary data root, along
 * with time formatting, the live system text table and the dynamic text hook. The fixture writes
 * the containers first and initialises the config managers afterwards, so the look-ups run on
 * known rows. Much of what is pinned down is the answer to a miss, which differs by class: some
 * return the key, some an empty text and some no value. The formatting and StrText tests need no
 * config and run without the fixture.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Exceptions.h"
#include "resources/update/HotfixManager.h"
#include "richtext/strings/LangManager.h"
#include "richtext/strings/StaticStringMgr.h"
#include "richtext/strings/StrText.h"
#include "richtext/strings/SystemLangMrg.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TempDataRoot.h"
#include "ui/framework/NGUIExTools.h"

namespace zt {
namespace {

using testing::ObjectContainerBuilder;
using testing::RowMessage;
using testing::SheetContainerBuilder;

// Builds one key/value entry, with the key in field 1 and the text in field 2, ready to nest in a
// string list.
RowMessage Entry(const std::string& key, const std::string& value) { return RowMessage().String(1, key).String(2, value); }

class StringsTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        RowMessage common;
        // The list repeats field 11 once per entry. The doubled "twice" gives the first-wins rule
        // something to choose between.
        common.Message(11, Entry("", "empty key's text"))
            .Message(11, Entry("ok", "OK"))
            .Message(11, Entry("twice", "first"))
            .Message(11, Entry("twice", "second"));
        ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        objects.Add("Common", "ConfStaticString", common.bytes());
        // An empty message makes an entity that exists but has no entries, which is a different
        // miss from a group with no entity.
        objects.Add("Bag", "ConfStaticString", RowMessage().bytes());
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
        // Rows are found by their string key. Field 1 repeats that key and field 11 holds the text
        // the look-ups return.
        sheets.KeySheet(BinarySheetConfigManager::KeySheet)
            .Row(std::string("Cancel"), "ConfRuntime.PBLang", RowMessage().String(1, "Cancel").String(11, "Not now").bytes())
            .Row(std::string("greet"), "ConfRuntime.PBLang", RowMessage().String(1, "greet").String(11, "Hi {0}, {1}").bytes());
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
        // Both containers are on disk before either manager initialises, so nothing can be read
        // from a data root that is still empty.
        XmlConfigManager::GetInstance()->Init();
        XmlSheetConfigManager::GetInstance()->Init();
    }
};

TEST_F(StringsTest, StaticAndLanguageLookUpsAnswerMissesAsTheirPartsSay) {
    auto* texts = StaticStringMgr::GetInstance();
    struct Case {
        int group;
        const char* key;
        const char* expected;
    } cases[] = {
        {0, "ok", "OK"},
        {0, "twice", "first"},           // the first entry of a key wins
        {0, "", ""},                     // empty key, even with an entry keyed ""
        {0, "absent", "absent"},         // a missing key shows as the key
        {2, "ok", ""},                   // a group without a list
        {7, "ok", ""},                   // a group without an entity
        {4711, "ok", ""},                // not a group at all
    };
    for (const auto& c : cases) EXPECT_EQ(texts->GetStaticString(c.group, c.key), c.expected) << c.group << "/" << c.key;
    // The enum overload must reach the same list as group number 0.
    EXPECT_EQ(texts->GetStaticString(EStaticStringType::Common, "ok"), "OK");

    // Texts added at run time come after the configured ones.
    texts->AddStaticString(0, "ok", "later");
    // "ok" is already configured, so its added text stays hidden, while "extra" has no configured
    // entry and the added text answers.
    texts->AddStaticString(0, "extra", "added");
    EXPECT_EQ(texts->GetStaticString(0, "ok"), "OK");
    EXPECT_EQ(texts->GetStaticString(0, "extra"), "added");

    // The two classes treat a miss differently: GetLangString falls back to the key, GetLangValue
    // gives an empty text. Callers that swap one for the other change what the player sees.
    EXPECT_EQ(StaticStringMgr::GetLangString(EStaticStringKey::Cancel), "Not now");
    EXPECT_EQ(StaticStringMgr::GetLangString("no_row"), "no_row");
    EXPECT_EQ(LangManager::GetInstance()->GetLangValue("no_row"), "");
    EXPECT_EQ(LangManager::GetInstance()->GetLangValue(""), "");
    // The arguments fill {0} and {1} by position. With only "Ann" there is nothing for {1}, and
    // the call throws instead of leaving the placeholder in the text.
    EXPECT_EQ(LangManager::GetLangValue("greet", runtime::MakeBoxArray("Ann", 3)), "Hi Ann, 3");
    EXPECT_THROW(LangManager::GetLangValue("greet", runtime::MakeBoxArray("Ann")), runtime::FormatException);
}

// The largest unit in the format takes everything above it: 3725 s is 1 h 2 min 5 s with hours,
// but 62 min 5 s when the format starts at minutes. Doubled tokens pad to two digits and "ff"
// counts hundredths, so 500 ms reads 50. A negative duration or an empty format gives no value.
TEST(FormatTimeTest, DurationsAndDates) {
    struct Case {
        int value;
        const char* format;
        bool milliseconds;
        std::optional<std::string> expected;
    } cases[] = {
        {3725, "HH:mm:ss", false, "01:02:05"},
        {3725, "mm:ss", false, "62:05"},
        {49 * 3600, "H", false, "49"},                 // no day token: hours take the whole
        {90061500, "d H m s ff", true, "1 1 1 1 50"},  // 1 d 1 h 1 min 1.5 s in milliseconds
        {5, "ss.ff", false, "05.00"},
        {-1, "ss", false, std::nullopt},
        {5, "", false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LangManager::FormatTime(c.value, c.format, c.milliseconds), c.expected) << c.value << " " << c.format;

    // Single-digit parts show the padding: month 3 is "03" for MM and "3" for M, and yy keeps the
    // last two digits of the year.
    const runtime::DateTime time(2026, 3, 7, 9, 5, 4);
    EXPECT_EQ(LangManager::FormatTime(time, "yyyy-MM-dd HH:mm:ss"), "2026-03-07 09:05:04");
    EXPECT_EQ(LangManager::FormatTime(time, "yy/M/d H:m:s"), "26/3/7 9:5:4");
    EXPECT_EQ(LangManager::FormatTime(time, ""), std::nullopt);
}

TEST_F(StringsTest, SystemTextsComeFromTheLiveTableOrAreTheirKeys) {
    // No component exists yet, so the key itself comes back.
    EXPECT_EQ(SystemLangMrg::GetSystemLang(SystemLangType::LoadingData), "LoadingData");
    auto* object = engine::GameObject::Create(SystemLangMrg::ObjectName);
    // The object is inactive while the component is added, which lets the text be assigned before
    // activation. The table must then be ready as soon as SetActive(true) returns.
    object->SetActive(false);
    auto* lang = object->AddComponent<SystemLangMrg>();
    lang->langText = std::make_shared<engine::TextAsset>("lang", R"({"LoadingData":"Loading...","b":"B"})");
    object->SetActive(true);
    EXPECT_EQ(SystemLangMrg::GetSystemLang(SystemLangType::LoadingData), "Loading...");
    EXPECT_EQ(SystemLangMrg::GetSystemLang("missing"), "missing");

    // A broken text keeps the table it had.
    lang->langText = std::make_shared<engine::TextAsset>("lang", "{broken");
    // The object is already active, so the new text is parsed by calling the initialiser directly.
    lang->InitSystemLang();
    EXPECT_EQ(SystemLangMrg::GetSystemLang("b"), "B");

    // Destroying the object takes its table out of use at once: "b" answered "B" just before and
    // is its own key again after.
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(SystemLangMrg::GetSystemLang("b"), "b");
}

// Setting an id raises the update flag only when the id changes, so repeating 5 after the flag was
// lowered leaves it down. Id 0 asks for no update and has no dynamic text.
TEST(StrTextTest, IdsAskForUpdatesOnceAndTheHookMayReplaceTheText) {
    StrText text;
    text.SetId(5);
    EXPECT_TRUE(text.NeedUpdate());
    text.SetNeedUpdate(false);
    text.SetId(5);
    EXPECT_FALSE(text.NeedUpdate());
    text.Clear();
    text.SetId(0);
    EXPECT_FALSE(text.NeedUpdate());
    EXPECT_EQ(text.GetDynString(), std::nullopt);

    // The hook receives the id, writes the text through its reference and returns true to have it
    // used. For id 9 it produces "text 9", which SText then also holds.
    NGUIExTools::getDynString() = [](std::uint32_t id, std::string& value) {
        value = "text " + std::to_string(id);
        return true;
    };
    text.SetId(9);
    EXPECT_EQ(text.GetDynString(), "text 9");
    EXPECT_EQ(text.SText(), "text 9");
    // The hook is shared static state, so it is cleared to keep it from answering in later tests.
    NGUIExTools::getDynString() = nullptr;
}

}  // namespace
}  // namespace zt
