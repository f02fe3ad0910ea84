#include "testing/ScopedEnvironment.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace zt::testing {
namespace {

constexpr const char* Name = "ZT_SCOPED_ENVIRONMENT_TEST";

std::string Shown(const char* value) { return value ? '"' + std::string(value) + '"' : "unset"; }
std::string Now() { return Shown(std::getenv(Name)); }

void Put(const char* value) {
    if (value) ::setenv(Name, value, 1);
    else ::unsetenv(Name);
}

// Whatever a scope sets or removes, the variable is as it was once the scope
// ends: one that was unset is unset again, for every later test and program.
TEST(ScopedEnvironmentTest, TheVariableIsAsBeforeOnceTheScopeEnds) {
    struct Case {
        const char* before;  // null: unset
        const char* inside;
    };
    for (const Case& c : {Case{nullptr, "set"}, Case{nullptr, ""}, Case{nullptr, nullptr}, Case{"old", "new"},
                          Case{"old", nullptr}, Case{"", "new"}}) {
        SCOPED_TRACE(Shown(c.before) + " then " + Shown(c.inside));
        Put(c.before);
        {
            const ScopedEnvironment scoped(Name, c.inside);
            EXPECT_EQ(Now(), Shown(c.inside));
        }
        EXPECT_EQ(Now(), Shown(c.before));
    }
    Put(nullptr);
}

}  // namespace
}  // namespace zt::testing
