/*
 * Checks which configured triggers fire for a game event, first on single rows built in memory and
 * then on rows supplied as config data. The in-memory table passes the event and its arguments
 * straight in, so it sets up neither files nor a player. The entity tests supply their rows first
 * and then query by id, by event or by level. Event queries return a reference to one shared list
 * that the next query refills, so a result has to be compared or copied before asking again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "config/XmlConfigManager.h"
#include "features/tasks/ConfHudTriggerDataEx.h"
#include "resources/update/HotfixManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/HudBuilder.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using testing::ObjectContainerBuilder;
using testing::RowMessage;

// Sets just the type and value; the id and the other fields keep their defaults, which is enough
// for a check that looks at a single row.
ConfHudTriggerInfo Trigger(EHudTriggerType type, std::string value) {
    ConfHudTriggerInfo info;
    info.set_trigger_type(static_cast<std::int32_t>(type));
    info.set_trigger_value(std::move(value));
    return info;
}

TEST(ConfHudTriggerDataExTest, EachFormFiresOnlyOnItsOwnEventAndFieldCount) {
    using T = EHudTriggerType;
    // The row's own type and the raised event are separate columns so that a mismatch can be
    // tested. Task, guide, copy and activity values must equal the arguments, while a level value
    // is a minimum: "30" fires at 30 and 45 but not at 29. Malformed, empty or overflowing text
    // makes the row stay silent instead of being read as zero, which the copy row with argument 0
    // would reveal.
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
        // The type name and raw value are streamed because a failure inside the loop would
        // otherwise not tell which row broke.
        EXPECT_EQ(ConfHudTriggerDataEx::CheckIsTrgger(info, c.event, c.args), c.fires)
            << EHudTriggerTypeName(static_cast<std::int32_t>(c.type)) << " \"" << c.value << "\"";
    }
}

class ConfHudTriggerDataExEntityTest : public testing::DataRootTest {};

TEST_F(ConfHudTriggerDataExEntityTest, LookupByIdTakesTheFirstEntry) {
    EXPECT_EQ(ConfHudTriggerDataEx::GetTriggerInfo(1), nullptr);  // no container yet

    RowMessage data;
    // Field 1 of the container entry holds the entity name and field 11 repeats once per row.
    // Inside a row, field 1 is the id and field 3 the text read back as trigger_ui. Id 1 appears
    // twice on purpose, with another id between, so that taking the last match would show up as
    // "second".
    data.String(1, ConfHudTriggerDataEx::EntityName)
        .Message(11, RowMessage().Int32(1, 1).String(3, "first"))
        .Message(11, RowMessage().Int32(1, 2).String(3, "other"))
        .Message(11, RowMessage().Int32(1, 1).String(3, "second"));
    ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
    b.Add(ConfHudTriggerDataEx::EntityName, "ConfHudTriggerData", data.bytes());
    // The container has to be on disk before Init runs, since the lookups below depend on what
    // Init loads.
    b.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    XmlConfigManager::GetInstance()->Init();

    const auto* first = ConfHudTriggerDataEx::GetTriggerInfo(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->trigger_ui(), "first");
    // The row never wrote this field, so the value is its default: the largest 32-bit integer, a
    // level no ordinary player reaches.
    EXPECT_EQ(first->auto_trigger_level(), 2147483647);
    EXPECT_EQ(ConfHudTriggerDataEx::GetTriggerInfo(3), nullptr);
}

// Keeps the order of the rows, so comparisons against it also check the order in which rows were
// collected.
std::vector<int> Ids(const std::vector<const ConfHudTriggerInfo*>& rows) {
    std::vector<int> ids;
    for (const auto* row : rows) ids.push_back(row->id());
    return ids;
}

// The entity must be added before the level is set, because the user entity is dereferenced
// without a null check. Touching the position, even with zero, makes that submessage present in
// the record.
void Player(int level) {
    pb::PBEntity record;
    record.set_entity_id(1);
    record.mutable_position()->set_x(0);
    Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
    Singleton<EntityManager>::GetInstance()->get_userEntity()->get_Attributes()->set_level(level);
}

TEST_F(ConfHudTriggerDataExEntityTest, EventFillsOneSharedListWithTheRowsItFires) {
    testing::HudDataSet data;
    data.triggers = {{.id = 1, .ui = "a", .type = 2, .value = "1001,3"},
                     {.id = 2, .ui = "b", .type = 2, .value = "1001,3,1"},  // three pieces never fire
                     {.id = 3, .ui = "c", .type = 3, .value = "20"},
                     {.id = 4, .ui = "d", .type = 2, .value = "1001,3"},
                     {.id = 5, .ui = "e", .type = 1},
                     {.id = 6, .ui = "f", .type = 3, .value = "40"},
                     {.id = 7, .ui = "g", .type = 4, .value = "501"}};
    data.Write();
    const std::int32_t task[] = {1001, 3};
    // Bound as a reference on purpose: the later checks read this same variable again to show that
    // its content has changed.
    const auto& first = ConfHudTriggerDataEx::GetConfHudTriggerInfo(2, task);
    EXPECT_EQ(Ids(first), (std::vector<int>{1, 4}));

    // A level event reads the player's level, not the parameter.
    const std::int32_t level[] = {99};
    // The argument 99 would satisfy both level rows, 20 and 40, so an empty result proves that it
    // is not used as a level.
    EXPECT_TRUE(ConfHudTriggerDataEx::GetConfHudTriggerInfo(3, level).empty()) << "no player yet";
    Player(30);
    const auto& second = ConfHudTriggerDataEx::GetConfHudTriggerInfo(3, level);
    EXPECT_EQ(&second, &first) << "one list for every call";
    // With the player at 30, row 3 passes (30 >= 20) and row 6 does not (30 < 40); the argument 99
    // would have let both through.
    EXPECT_EQ(Ids(first), (std::vector<int>{3})) << "holding only the latest call's rows";

    // A type 1 row needs neither a value nor arguments.
    EXPECT_EQ(Ids(ConfHudTriggerDataEx::GetConfHudTriggerInfo(1, {})), (std::vector<int>{5}));
    const std::int32_t copy[] = {501};
    EXPECT_EQ(Ids(ConfHudTriggerDataEx::GetConfHudTriggerInfo(4, copy)), (std::vector<int>{7}));
    const std::int32_t otherTask[] = {1001, 2};
    EXPECT_TRUE(ConfHudTriggerDataEx::GetConfHudTriggerInfo(2, otherTask).empty());

    // The single-row check agrees, resolving the level the same way.
    EXPECT_TRUE(ConfHudTriggerDataEx::CheckIsTrgger(*ConfHudTriggerDataEx::GetConfHudTriggerInfoById(3), level));
    EXPECT_FALSE(ConfHudTriggerDataEx::CheckIsTrgger(*ConfHudTriggerDataEx::GetConfHudTriggerInfoById(6), level));
    EXPECT_TRUE(ConfHudTriggerDataEx::CheckIsTrgger(*ConfHudTriggerDataEx::GetConfHudTriggerInfoById(5), {}));
}

TEST_F(ConfHudTriggerDataExEntityTest, UiShowsForLevelWhenAnyRowOfTheIdAllowsIt) {
    testing::HudDataSet data;
    // Id 9 has two rows, so the lower level decides: at 10 the second row allows it, at 9 neither
    // does. Id 8 sets no level and is refused at 100, and id 7 has no row at all.
    data.triggers = {{.id = 9, .ui = "x", .autoLevel = 30}, {.id = 9, .ui = "y", .autoLevel = 10}, {.id = 8, .ui = "z"}};
    data.Write();
    struct Case {
        int id, level;
        bool shows;
    } cases[] = {{9, 10, true}, {9, 9, false}, {9, 30, true}, {8, 100, false}, {7, 100, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ConfHudTriggerDataEx::IsUIShowForLevel(c.id, c.level), c.shows) << c.id << " at " << c.level;
    // Lookup by id still gives the first row, although the second one decided the level check at
    // 10.
    EXPECT_EQ(ConfHudTriggerDataEx::GetConfHudTriggerInfoById(9)->trigger_ui(), "x");
}

}  // namespace
}  // namespace zt
