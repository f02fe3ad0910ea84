/*
 * Checks ConfTianMingEx's lookups by branch type and star id, and its parsing of comma-separated
 * neighbour ids. For the lookups the fixture packs a hand-built row into a container, writes it to
 * the hotfix path and re-runs XmlConfigManager's Init, so the data goes through the same loading
 * the program uses. The parsing test needs no data and works on bare star messages.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "config/XmlConfigManager.h"
#include "features/growth/tianming/ConfTianMingEx.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TempDataRoot.h"

namespace zt {
namespace {

using testing::ObjectContainerBuilder;
using testing::RowMessage;

// Field 12 is read back below as dialog_icon(), so the icon text tells apart two stars that share
// an id.
RowMessage Star(std::int32_t id, const char* skillIcon) {
    return std::move(RowMessage().Int32(1, id).String(12, skillIcon));
}

class ConfTianMingExTest : public testing::DataRootTest {
protected:
    void Write(const RowMessage& entity) {
        ObjectContainerBuilder b(BinaryFileConfigManager::FileName);
        b.Add(ConfTianMingEx::EntityName, "ConfTianMing", entity.bytes());
        b.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        // Init() has to follow the write, since it loads what lies at the path.
        XmlConfigManager::GetInstance()->Init();
        ASSERT_TRUE(XmlConfigManager::GetInstance()->isOpen());
    }
};

TEST_F(ConfTianMingExTest, FirstBranchOfATypeAndFirstStarOfAnIdWin) {
    // Branches of type 1 twice (the first wins), type 2 with no stars.
    RowMessage schedule;
    // In a branch, field 1 is the type, 2 the sprite name and 3 a star. Star 10 occurs twice in
    // the first branch, with "a" before "c".
    schedule.Message(1, RowMessage().Int32(1, 1).String(2, "first")
                            .Message(3, Star(10, "a")).Message(3, Star(11, "b")).Message(3, Star(10, "c")))
        .Message(1, RowMessage().Int32(1, 1).String(2, "second").Message(3, Star(12, "d")))
        .Message(1, RowMessage().Int32(1, 2).String(2, "empty"));
    Write(std::move(RowMessage().String(1, ConfTianMingEx::EntityName).Message(11, schedule)));

    struct Case {
        // Star 12 exists only in the second branch of type 1, so finding nothing for it proves the
        // search does not go on to a later branch of the same type.
        std::int32_t type, id;
        const char* icon;  // null: no star
    } cases[] = {{1, 10, "a"}, {1, 11, "b"}, {1, 12, nullptr}, {2, 10, nullptr}, {3, 10, nullptr}};
    for (const auto& c : cases) {
        const auto* star = ConfTianMingEx::GetConfTianMingStar(c.type, c.id);
        if (!c.icon) {
            EXPECT_FALSE(star) << c.type << "/" << c.id;
            continue;
        }
        ASSERT_TRUE(star) << c.type << "/" << c.id;
        EXPECT_EQ(star->dialog_icon(), c.icon);
    }
    ASSERT_TRUE(ConfTianMingEx::GetConfTianMingBranch(1));
    EXPECT_EQ(ConfTianMingEx::GetConfTianMingBranch(1)->sprite_name(), "first");
    ASSERT_TRUE(ConfTianMingEx::GetConfTianMingBranch(2));
    EXPECT_FALSE(ConfTianMingEx::GetConfTianMingBranch(0));
}

TEST_F(ConfTianMingExTest, MissingEntityOrScheduleFindsNothing) {
    EXPECT_FALSE(ConfTianMingEx::GetConfTianMing());
    EXPECT_FALSE(ConfTianMingEx::GetConfTianMingBranch(1));
    EXPECT_FALSE(ConfTianMingEx::GetConfTianMingStar(1, 1));
    EXPECT_FALSE(ConfTianMingEx::FindBranch(ConfTianMing(), 0));

    Write(std::move(RowMessage().String(1, ConfTianMingEx::EntityName).Message(11, RowMessage())));
    ASSERT_TRUE(ConfTianMingEx::GetConfTianMing());
    // Type 0 is what an unset number reads as, so it must not match when the schedule has no
    // branches.
    EXPECT_FALSE(ConfTianMingEx::GetConfTianMingBranch(0));
}

TEST(ConfTianMingExNeighbours, IntegerPartsInTextOrderOthersSkipped) {
    struct Case {
        const char* text;
        std::vector<std::int32_t> ids;
    } cases[] = {
        {"3,5", {3, 5}},          {"", {}},           {"7", {7}},          {"1,,2", {1, 2}},
        {"a,4,b", {4}},           {" 6 , 8", {6, 8}}, {"-2,+3", {-2, 3}},   {"1.5,2", {2}},
        {"9999999999,1", {1}},    {",", {}},          {"5,5", {5, 5}},     {"4x,-", {}},
    };
    // A part counts only if the whole of it is an int32: "1.5,2" gives 2 alone, and 9999999999 is
    // dropped rather than wrapped. Duplicates stay.
    for (const auto& c : cases) {
        ConfTianMingStar star;
        star.set_pre_star(c.text);
        star.set_latter_star(c.text);
        EXPECT_EQ(ConfTianMingEx::GetPreStarId(star), c.ids) << '"' << c.text << '"';
        // The list starts filled to show that old contents are replaced, not appended to.
        std::vector<std::int32_t> kept{42, 43};
        EXPECT_EQ(&ConfTianMingEx::GetLatterStarId(star, kept), &kept);
        EXPECT_EQ(kept, c.ids) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace zt
