/*
 * Looks up shares of a property range through a config table with one library, whose ranges
 * include a duplicate type, an empty range and one as wide as int allows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "config/PropertyLibrary.h"
#include "features/growth/attributes/PropertyLibraryEx.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"

// Where a value lies in a library's range of a property: not clamped, and 0
// for a missing library, a missing type or an empty range.
namespace zt {
namespace {

class PropertyLibraryExTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        auto range = [](int type, int floor, int upper) {
            return testing::RowMessage().Int32(1, type).Int32(2, floor).Int32(3, upper);
        };
        testing::ItemFixtureBuilder items;
        // Type 3 appears twice, and the first range, 100 to 200, is the one that counts. Type 4
        // has equal ends, so its width is zero.
        items.SheetRow(7, "ConfRuntime.PropertyLibrary",
                       testing::RowMessage()
                           .Int32(1, 7)
                           .Message(11, range(3, 100, 200))
                           .Message(11, range(4, 60, 60))
                           .Message(11, range(3, 0, 1))
                           .Message(11, range(5, -2147483647 - 1, 2147483647))
                           .bytes());
        items.Install();
    }
};

TEST_F(PropertyLibraryExTest, ValuesLieBetweenTheFirstRangeOfTheirType) {
    struct Case {
        long long library;
        int type;
        float value, share;
    };
    // The share is (value - floor) / (upper - floor): 150 gives 50 / 100 = 0.5, and 250 gives 1.5.
    // The width of type 5 does not fit in an int, so it needs a wider type. Library 1 << 40 checks
    // that ids are not cut to 32 bits.
    const std::vector<Case> cases = {
        {7, 3, 150, 0.5f}, {7, 3, 100, 0.0f}, {7, 3, 250, 1.5f}, {7, 3, 50, -0.5f},
        {7, 4, 60, 0.0f},  {7, 9, 150, 0.0f}, {8, 3, 150, 0.0f}, {1LL << 40, 3, 150, 0.0f},
        {7, 5, 0, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PropertyLibraryEx::GetPropertyPercent(c.library, c.type, c.value), c.share)
            << c.library << " " << c.type << " " << c.value;
    ASSERT_TRUE(PropertyLibraryEx::GetPropLibInfo(7, 3));
    EXPECT_EQ(PropertyLibraryEx::GetPropLibInfo(7, 3)->property_upper(), 200);
    EXPECT_EQ(PropertyLibraryEx::GetPropertyLibraryById(8), nullptr);
}

}  // namespace
}  // namespace zt
