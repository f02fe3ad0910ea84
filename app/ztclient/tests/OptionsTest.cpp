/*
 * Checks that ParseOptions, given the arguments without the program name, yields either filled
 * options or a non-empty error text.
 */
#include <gtest/gtest.h>

#include "app/ztclient/Options.h"

namespace {

using zt::app::ParseOptions;

TEST(Options, AcceptsEveryOptionInBothSpellings) {
    // Two options take their value from the next argument, two after an equals sign.
    auto result = ParseOptions({"--data-root", "/tmp/x", "--service-config=http://127.0.0.1:8080/conf", "--log-level",
                                "warning", "--run-time=2.5"});
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->dataRoot, "/tmp/x");
    EXPECT_EQ(result.options->serviceConfig, "http://127.0.0.1:8080/conf");
    EXPECT_EQ(result.options->logLevel, engine::LogType::Warning);
    EXPECT_DOUBLE_EQ(result.options->runSeconds, 2.5);
}

TEST(Options, RejectsWhatItDoesNotKnow) {
    // Covers an unknown option, a missing value, a bad level, negative and non-numeric times, and
    // a stray word.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--data-root"}, {"--log-level", "loud"}, {"--run-time", "-1"}, {"--run-time", "soon"},
        {"positional"},
    };
    for (const auto& arguments : bad) {
        auto result = ParseOptions(arguments);
        EXPECT_FALSE(result.options) << arguments[0];
        EXPECT_FALSE(result.error.empty());
    }
}

}  // namespace
