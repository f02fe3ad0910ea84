#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "config/XmlConfigManager.h"
#include "features/tasks/ConfHudTriggerDataEx.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using testing::ObjectContainerBuilder;
using testing::RowMessage;

ConfHudTriggerInfo Trigger(EHudTriggerType type, std::string value) {
    ConfHudTriggerInfo info;
    info.set_trigger_type(static_cast<std::int32_t>(type));
    info.set_trigger_value(std::move(value));
    return info;
}

TEST(ConfHudTriggerDataExTest, EachFormFiresOnlyOnItsOwnEventAndFieldCount) {
    using T = EHudTriggerType;
    struct Case {
        T type;
        const char* value;
        T event;
        std::vector<std::int32_t> args;
        bool fires;
    } cases[] = {
        {T::TaskComplete, "1001,3", T::TaskComplete, {1001, 3}, true},
        {T::TaskComplete, "1001,3", T::TaskComplete, {1001, 2}, false},
        {T::TaskComplete, "1001", T::TaskComplete, {1001, 3}, false},      // one field
        {T::TaskComplete, "1001,3,1", T::TaskComplete, {1001, 3}, false},  // three fields
        {T::TaskComplete, "1001,3", T::Guide, {1001, 3}, false},           // another event
        {T::Guide, "7, 2", T::Guide, {7, 2}, true},
        {T::Guide, "7", T::Guide, {7, 2}, false},
        {T::Guide, "7,2,9", T::Guide, {7, 2}, false},
        {T::Guide, "7,2", T::Guide, {7}, false},  // event short of an argument
        {T::Level, "30", T::Level, {30}, true},
        {T::Level, "30", T::Level, {45}, true},
        {T::Level, "30", T::Level, {29}, false},
        {T::Level, "30,1", T::Level, {45}, false},
        {T::Copy, "501", T::Copy, {501}, true},
        {T::Copy, "501", T::Copy, {502}, false},
        {T::Activity, "12", T::Activity, {12}, true},
        {T::Activity, "12", T::Activity, {}, false},
        {T::Level, "", T::Level, {45}, false},
        {T::Level, "3x", T::Level, {45}, false},
        {T::Copy, "99999999999", T::Copy, {0}, false},  // out of range
        {T::Invalid, "1", T::Invalid, {1}, false},
    };
    for (const auto& c : cases) {
        const auto info = Trigger(c.type, c.value);
        EXPECT_EQ(ConfHudTriggerDataEx::CheckIsTrgger(info, c.event, c.args), c.fires)
            << EHudTriggerTypeName(static_cast<std::int32_t>(c.type)) << " \"" << c.value << "\"";
    }
}

class ConfHudTriggerDataExEntityTest : public testing::DataRootTest {};

TEST_F(ConfHudTriggerDataExEntityTest, LookupByIdTakesTheFirstEntry) {
    EXPECT_EQ(ConfHudTriggerDataEx::GetTriggerInfo(1), nullptr);  // no container yet

    RowMessage data;
    data.String(1, ConfHudTriggerDataEx::EntityName)
        .Message(11, RowMessage().Int32(1, 1).String(3, "first"))
        .Message(11, RowMessage().Int32(1, 2).String(3, "other"))
        .Message(11, RowMessage().Int32(1, 1).String(3, "second"));
    ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
    b.Add(ConfHudTriggerDataEx::EntityName, "ConfHudTriggerData", data.bytes());
    b.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    XmlConfigManager::GetInstance()->Init();

    const auto* first = ConfHudTriggerDataEx::GetTriggerInfo(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->trigger_ui(), "first");
    EXPECT_EQ(first->auto_trigger_level(), 2147483647);
    EXPECT_EQ(ConfHudTriggerDataEx::GetTriggerInfo(3), nullptr);
}

}  // namespace
}  // namespace zt
