/*
 * Checks that a gender's entry in a player template is the first match in list order, and that a
 * null or empty template or an unlisted gender gives none.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "world/entities/ConfPlayerExtend.h"

namespace zt {
namespace {

ConfPlayerGenderInfo Gender(std::uint8_t gender, std::int32_t face) {
    ConfPlayerGenderInfo info;
    info.set_gender(gender);
    info.set_face_id(face);
    return info;
}

TEST(ConfPlayerExtendTest, FirstGenderOfTheTemplateWins) {
    ConfPlayerTemplete templete;
    *templete.mutable_genders() = {Gender(1, 10), Gender(0, 20), Gender(1, 30)};
    // Genders are stored in 8 bits but asked for in 32: cut to a byte, 257 would become 1 and find
    // face 10.
    struct Case {
        std::int32_t gender;
        std::int32_t face;  // 0: none
    } cases[] = {{1, 10}, {0, 20}, {2, 0}, {-1, 0}, {257, 0}};
    for (const auto& c : cases) {
        const auto* info = ConfPlayerExtend::GetConfPlayerGenderInfo(&templete, c.gender);
        if (c.face == 0) {
            EXPECT_FALSE(info) << c.gender;
            continue;
        }
        ASSERT_TRUE(info) << c.gender;
        EXPECT_EQ(info->face_id(), c.face);
    }
    EXPECT_FALSE(ConfPlayerExtend::GetConfPlayerGenderInfo(nullptr, 1));
    const ConfPlayerTemplete empty;
    EXPECT_FALSE(ConfPlayerExtend::GetConfPlayerGenderInfo(&empty, 0));
}

}  // namespace
}  // namespace zt
