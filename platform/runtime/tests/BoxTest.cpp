/*
 * Checks that a box holds a value together with its exact type and answers a mismatched read with
 * a default instead of converting or throwing. Values go in through the constructors and come back
 * through Is, As and TryGet, while text and null pointers take special forms on the way in.
 * MakeBoxArray applies the same rules to each argument of a list.
 */
#include "platform/runtime/Box.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using runtime::Box;

struct Point {
    int x = 0;
    int y = 0;
};

TEST(BoxTest, TypeTestsAreExact) {
    const Box boxed(5);
    EXPECT_TRUE(boxed.Is<int>());
    EXPECT_FALSE(boxed.Is<long>());
    EXPECT_FALSE(boxed.Is<unsigned>());
    EXPECT_FALSE(boxed.Is<float>());
    EXPECT_FALSE(boxed.Is<double>());
    EXPECT_EQ(boxed.As<int>(), 5);
    EXPECT_EQ(boxed.As<long>(), 0);
    EXPECT_EQ(boxed.As<double>(), 0.0);

    // Starts at 9 so that a failed TryGet that wrote a default of 0 would be noticed.
    long asLong = 9;
    EXPECT_FALSE(boxed.TryGet(asLong));
    EXPECT_EQ(asLong, 9);
    int asInt = 0;
    EXPECT_TRUE(boxed.TryGet(asInt));
    EXPECT_EQ(asInt, 5);

    EXPECT_TRUE(Box(2.5f).Is<float>());
    EXPECT_FALSE(Box(2.5f).Is<double>());
    EXPECT_TRUE(Box(std::int64_t{1}).Is<std::int64_t>());
    EXPECT_FALSE(Box(std::int64_t{1}).Is<int>());
}

TEST(BoxTest, NullBoxesAnswerDefaults) {
    // A null character pointer makes a null box, not a box holding an empty string.
    const Box empties[] = {Box(), Box(nullptr), Box(static_cast<const char*>(nullptr))};
    for (const Box& box : empties) {
        EXPECT_TRUE(box.IsNull());
        EXPECT_FALSE(box.Is<int>());
        EXPECT_EQ(box.As<std::string>(), "");
        EXPECT_EQ(box.As<int>(), 0);
        EXPECT_EQ(box.TypeName(), "null");
    }
}

TEST(BoxTest, TextIsStoredAsAnOwnedString) {
    std::string source = "hello";
    const Box fromView{std::string_view(source)};
    const Box fromLiteral("hi");
    const Box fromPointer(source.c_str());
    // fromPointer was given the address of this string's buffer, so a box that kept the pointer or
    // view would not still read "hello".
    source = "changed";
    EXPECT_TRUE(fromLiteral.Is<std::string>());
    EXPECT_FALSE(fromLiteral.Is<const char*>());
    EXPECT_EQ(fromLiteral.As<std::string>(), "hi");
    EXPECT_EQ(fromView.As<std::string>(), "hello");
    EXPECT_EQ(fromPointer.As<std::string>(), "hello");
}

TEST(BoxTest, TypeNamesUseTheRuntimeNames) {
    EXPECT_EQ(Box(1).TypeName(), "Int32");
    EXPECT_EQ(Box(std::int64_t{1}).TypeName(), "Int64");
    EXPECT_EQ(Box(std::uint8_t{1}).TypeName(), "Byte");
    EXPECT_EQ(Box(1.0f).TypeName(), "Single");
    EXPECT_EQ(Box(1.0).TypeName(), "Double");
    EXPECT_EQ(Box(true).TypeName(), "Boolean");
    EXPECT_EQ(Box("x").TypeName(), "String");
    // Point has no runtime name such as "Int32", so only the presence of its C++ name is checked.
    EXPECT_NE(Box(Point{1, 2}).TypeName().find("Point"), std::string::npos);
    EXPECT_EQ(Box(Point{1, 2}).As<Point>().y, 2);
}

TEST(BoxTest, BoxArrayKeepsEachArgumentsType) {
    const runtime::BoxArray args = runtime::MakeBoxArray(1, "two", 3.0, nullptr, Box(4));
    ASSERT_EQ(args.size(), 5u);
    EXPECT_TRUE(args[0].Is<int>());
    EXPECT_TRUE(args[1].Is<std::string>());
    EXPECT_TRUE(args[2].Is<double>());
    EXPECT_TRUE(args[3].IsNull());
    EXPECT_TRUE(args[4].Is<int>());  // a box is copied, not boxed again
}

}  // namespace
