/*
 * Pins the edge behaviour of the CommonUtils helpers: splitting, indexed formatting, bit masks,
 * size texts, hierarchy paths and appending to lists. The helpers are called directly on literal
 * input and whole results are compared, so a change in order, count or rounding shows up. The
 * format test also listens to the engine's log event, because a bad format is reported there and
 * not to the caller.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CommonUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"

namespace {

using zt::CommonUtils;

TEST(CommonUtilsTest, SplitHelpersKeepEmptyPieces) {
    using Strings = std::vector<std::string>;
    EXPECT_EQ(CommonUtils::GetStrArr("", '|'), Strings{});
    EXPECT_EQ(CommonUtils::GetStrArr("a", '|'), Strings{"a"});
    // Four separators give five pieces, with an empty one at both ends and one between the doubled
    // bars. The empty text is the exception: it gives no pieces, not one empty piece.
    EXPECT_EQ(CommonUtils::GetStrArr("|a||b|", '|'), (Strings{"", "a", "", "b", ""}));

    EXPECT_EQ(CommonUtils::GetFloatArr(""), std::vector<float>{});
    // A piece that is empty or not a number keeps its place as 0, so later values stay at their
    // index.
    EXPECT_EQ(CommonUtils::GetFloatArr("1.5:x::-2:1e2"), (std::vector<float>{1.5f, 0.0f, 0.0f, -2.0f, 100.0f}));
}

TEST(CommonUtilsTest, SuperStringFormatFallsBackToTheFormat) {
    std::vector<std::string> errors;
    engine::Application::logMessageReceived += [&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Error) errors.push_back(m);
    };

    EXPECT_EQ(CommonUtils::SuperStringFormat("{1} of {0}", "10,3"), "3 of 10");
    // The trailing comma makes a second, empty argument, so {1} is filled with nothing and does
    // not count as missing.
    EXPECT_EQ(CommonUtils::SuperStringFormat("{0}/{1}", "a,"), "a/");
    // An empty argument text means no arguments: the format comes back untouched and no error is
    // logged.
    EXPECT_EQ(CommonUtils::SuperStringFormat("{0} left", ""), "{0} left");
    EXPECT_TRUE(errors.empty());

    // With two arguments, {2} is out of range and "{0 " never closes. Either way the caller gets
    // the raw format back and one error is logged.
    for (const char* bad : {"{2} missing", "{0 unclosed"}) {
        errors.clear();
        EXPECT_EQ(CommonUtils::SuperStringFormat(bad, "a,b"), bad);
        ASSERT_EQ(errors.size(), 1u) << bad;
        EXPECT_EQ(errors[0].rfind(std::string(CommonUtils::kFormatErrorText), 0), 0u) << errors[0];
    }
}

TEST(CommonUtilsTest, GetMaskReadsBitsFromTheEnd) {
    struct Case {
        std::string bits;
        int32_t mask;
    };
    // The last character is bit 0, so "0110" gives 4 + 2 = 6. Positions count characters, not
    // bytes: a "1" before one three-byte character is at position 1 and gives 2, where counting
    // bytes would give 8.
    const Case cases[] = {
        {"", 0},
        {"101", 5},
        {"0110", 6},
        {"1x1", 5},  // only '1' sets a bit
        {"2", 0},
        {"1" + std::string(31, '0'), INT32_MIN},
        {std::string(32, '1'), -1},
        {"1" + std::string(32, '0'), 1},  // position 32 wraps to bit 0
        {"\xE6\x98\xAF" "1", 1},          // a non-ASCII character is one position
        {"1\xE6\x98\xAF", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(CommonUtils::GetMask(c.bits), c.mask) << c.bits;
}

TEST(CommonUtilsTest, SizeConvertToStringPicksTheUnit) {
    struct Case {
        uint32_t bytes;
        const char* text;
    };
    // The unit is picked before rounding. 0xFFFFF is one byte short of a megabyte, so it stays in
    // KB although 1023.999 is then printed as 1024.00.
    const Case cases[] = {
        {0, "0B"},
        {1023, "1023B"},
        {1024, "1.00KB"},
        {1536, "1.50KB"},
        {0xFFFFF, "1024.00KB"},
        {0x100000, "1.00MB"},
        {0x280000, "2.50MB"},
        {UINT32_MAX, "4096.00MB"},
    };
    for (const Case& c : cases) EXPECT_EQ(CommonUtils::SizeConvertToString(c.bytes), c.text) << c.bytes;
}

TEST(CommonUtilsTest, GetFullPathNamesTheHierarchyFromTheRoot) {
    EXPECT_EQ(CommonUtils::GetFullPath(nullptr), "");
    engine::GameObject* root = engine::GameObject::Create("UIRoot");
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    engine::GameObject* button = engine::GameObject::Create("Button");
    panel->transform()->SetParent(root->transform());
    button->transform()->SetParent(panel->transform());
    EXPECT_EQ(CommonUtils::GetFullPath(button), "UIRoot/Panel/Button");
    EXPECT_EQ(CommonUtils::GetFullPath(root), "UIRoot");
}

TEST(CommonUtilsTest, CopyFromAppendsInOrderOptionallySkippingHeldElements) {
    std::vector<int> destination{3, 1};
    const std::vector<int> source{1, 2, 2, 4};
    CommonUtils::CopyFrom(&destination, &source, false);
    EXPECT_EQ(destination, (std::vector<int>{3, 1, 1, 2, 2, 4}));

    destination = {3, 1};
    CommonUtils::CopyFrom(&destination, &source, true);
    // The 1 is already held, the first 2 is appended, the second 2 is then held too, and 4 is
    // appended.
    EXPECT_EQ(destination, (std::vector<int>{3, 1, 2, 4})) << "a repeat in the source is held by then";

    // The element type must be spelled out because it cannot be deduced from nullptr. A null list
    // on either side leaves the destination as it was.
    CommonUtils::CopyFrom<int>(nullptr, &source, false);
    CommonUtils::CopyFrom<int>(&destination, nullptr, false);
    EXPECT_EQ(destination, (std::vector<int>{3, 1, 2, 4}));

    // Source and destination are the same vector, so the append must stop at the original four
    // elements even though the list grows while it is read.
    CommonUtils::CopyFrom(&destination, &destination, false);
    EXPECT_EQ(destination, (std::vector<int>{3, 1, 2, 4, 3, 1, 2, 4})) << "a list onto itself doubles once";

    std::vector<engine::Vector3> points{{1, 0, 0}};
    const std::vector<engine::Vector3> more{{1, 0, 0}, {0, 2, 0}};
    CommonUtils::CopyFrom(&points, &more, true);
    EXPECT_EQ(points, (std::vector<engine::Vector3>{{1, 0, 0}, {0, 2, 0}}));

    engine::GameObject* a = engine::GameObject::Create("a");
    engine::GameObject* b = engine::GameObject::Create("b");
    std::vector<engine::GameObject*> objects{a};
    const std::vector<engine::GameObject*> others{b, a, nullptr};
    CommonUtils::CopyFrom(&objects, &others, true);
    // Objects are matched by pointer, and a null pointer is an element like the others: it is
    // appended because none was held.
    EXPECT_EQ(objects, (std::vector<engine::GameObject*>{a, b, nullptr}));
}

}  // namespace
