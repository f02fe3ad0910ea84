/*
 * Joins a root and a relative name case by case and checks three things together: the joined path,
 * the verdict on the name alone, and whether a refusal was logged.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/SafePath.h"
#include "testing/LogRecorder.h"

namespace zt {
namespace {

struct JoinCase {
    const char* what;
    std::string root;
    std::string name;
    std::string expected;  // empty: refused
};

TEST(SafePathTest, JoinsPlainNamesAndRefusesWaysOut) {
    // The NUL row gives its length of 3 because a plain literal would end after the a and look
    // harmless.
    const JoinCase cases[] = {
        {"plain name", "/data/bundles", "ui/loginpanel.bundle", "/data/bundles/ui/loginpanel.bundle"},
        {"root with a trailing slash", "/data/bundles/", "a.bundle", "/data/bundles/a.bundle"},
        {"dots inside a segment", "/data", "a..b/c.d", "/data/a..b/c.d"},
        {"empty name", "/data", "", ""},
        {"absolute name", "/data", "/etc/passwd", ""},
        {"parent segment", "/data", "ui/../../etc", ""},
        {"parent alone", "/data", "..", ""},
        {"current folder alone", "/data", ".", ""},
        {"backslash", "/data", "ui\\a.bundle", ""},
        {"drive letter", "/data", "C:/a.bundle", ""},
        {"NUL", "/data", std::string("a\0b", 3), ""},
    };
    for (const auto& c : cases) {
        // A new recorder for each case keeps the refusal of one row from counting for the next.
        testing::LogRecorder log;
        EXPECT_EQ(SafePath::Join(c.root, c.name), c.expected) << c.what;
        // The single dot is the exception: it passes as a name, yet Join refuses it.
        EXPECT_EQ(SafePath::IsSafeName(c.name), !c.expected.empty() || c.name == ".") << c.what;
        EXPECT_EQ(log.Errors("refused") > 0, c.expected.empty()) << c.what;
    }
}

}  // namespace
}  // namespace zt
