/*
 * Covers setting, clearing and testing single bits, at the highest bit of each width and just past
 * it.
 */
#include "core/BitHelper.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

TEST(BitHelperTest, SetAndResetBitsOfAByte) {
    std::uint8_t value = 0;
    EXPECT_EQ(BitHelper::BitSetN(value, 0), BitHelper::Success);
    EXPECT_EQ(BitHelper::BitSetN(value, 7), BitHelper::Success);
    EXPECT_EQ(value, 0x81);
    EXPECT_EQ(BitHelper::BitResetN(value, 0), BitHelper::Success);
    EXPECT_EQ(value, 0x80);
    for (int bad : {8, -1, 100}) {
        // A bad index must give the error code and leave the byte alone, which the final 0x80
        // confirms.
        EXPECT_EQ(BitHelper::BitSetN(value, bad), BitHelper::BitOutOfRange);
        EXPECT_EQ(BitHelper::BitResetN(value, bad), BitHelper::BitOutOfRange);
    }
    EXPECT_EQ(value, 0x80);
}

TEST(BitHelperTest, BitCheckPerWidth) {
    // The smallest int32 has bit 31 as its only set bit.
    EXPECT_TRUE(BitHelper::BitCheck(std::int32_t{-2147483647 - 1}, 31));
    // All bits of -1 are set, so false can come only from the range check.
    EXPECT_FALSE(BitHelper::BitCheck(std::int32_t{-1}, 32));
    EXPECT_TRUE(BitHelper::BitCheck(std::int64_t{1} << 63, 63));
    EXPECT_FALSE(BitHelper::BitCheck(std::int64_t{-1}, 64));
    EXPECT_TRUE(BitHelper::BitCheck(std::uint8_t{0x80}, 7));
    EXPECT_FALSE(BitHelper::BitCheck(std::uint8_t{0xFF}, 8));
    EXPECT_FALSE(BitHelper::BitCheck(std::int32_t{-1}, -1));
    EXPECT_FALSE(BitHelper::BitCheck(std::int32_t{5}, 1));
}

}  // namespace
}  // namespace zt
