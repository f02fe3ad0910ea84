/*
 * Checks that a runtime exception caught through a base class still reports its own type name and
 * message.
 */
#include "platform/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ExceptionsTest, CaughtThroughABaseTheyStillNameTheirOwnType) {
    try {
        throw runtime::ArgumentOutOfRangeException("index 7");
    } catch (const runtime::ArgumentException& error) {
        EXPECT_STREQ(error.TypeName(), "ArgumentOutOfRangeException");
        EXPECT_EQ(error.Message(), "index 7");
        EXPECT_STREQ(error.what(), "index 7");
    }
    try {
        throw runtime::NullReferenceException();
    } catch (const std::exception& error) {
        // std::exception has no TypeName, so the handler must cast back to the runtime base first.
        // The exception was thrown without arguments, so its text is the default one.
        const auto* managed = dynamic_cast<const runtime::Exception*>(&error);
        ASSERT_NE(managed, nullptr);
        EXPECT_STREQ(managed->TypeName(), "NullReferenceException");
        EXPECT_STREQ(error.what(), "Object reference not set to an instance of an object.");
    }
    EXPECT_STREQ(runtime::OverflowException().TypeName(), "OverflowException");
    EXPECT_STREQ(runtime::Exception("x").TypeName(), "Exception");
}

}  // namespace
