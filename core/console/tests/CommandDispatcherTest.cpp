/*
 * Checks how CommandDispatcher splits a line, chooses a command by name and argument count,
 * converts the words and reports failures. The functions that the fixture registers write what
 * they received into one shared list, so a test compares that list with the expected text and
 * reads errors from the log recorder. Tests that run lines skip themselves in builds without the
 * developer tools, one test runs only in such builds, and registration and value parsing are
 * checked in both.
 */
#include "core/console/CommandDispatcher.h"

#include <gtest/gtest.h>

#include "core/DeveloperTools.h"
#include "testing/LogRecorder.h"

namespace zt::testing {
namespace {

// Outlives each fixture, so SetUp must clear it; entries left by an earlier test would break the
// equality checks.
std::vector<std::string> calls;

void Tokens(std::vector<std::string> words) {
    std::string text = "tokens";
    for (const auto& word : words) text += " [" + word + "]";
    calls.push_back(text);
}
void F(std::int32_t a) { calls.push_back("f " + std::to_string(a)); }
void FVariadic(std::int32_t a, std::vector<std::string> rest) {
    calls.push_back("f+ " + std::to_string(a) + " " + std::to_string(rest.size()));
}
// An option without a value is written as null: -a becomes a=null, while -n:5 becomes n=5.
void WithOptions(std::vector<CommandOption> options, std::vector<std::string> rest) {
    std::string text = "options";
    for (const auto& option : options)
        text += " " + std::string(1, static_cast<char>(option.option)) + "=" + option.value.value_or("null");
    for (const auto& word : rest) text += " " + word;
    calls.push_back(text);
}
void Plain(std::string word) { calls.push_back("plain " + word); }
// std::to_string writes a double with six decimals, so 2.5 is expected back as 2.500000.
void Typed(std::uint32_t u, double d, bool b) {
    calls.push_back("typed " + std::to_string(u) + " " + std::to_string(d) + " " + (b ? "true" : "false"));
}
// Has its array before another parameter, which registration must refuse; the test never expects
// this body to run.
void ArrayFirst(std::vector<int> ids, int x) { calls.push_back(std::to_string(ids.size() + x)); }
void Unsupported(char c) { calls.push_back(std::string(1, c)); }

// The dispatcher runs lines only in builds with the developer tools; the
// tests of what a line does skip elsewhere.
constexpr const char* NotBuilt = "the command dispatcher runs only in builds made with ZT_DEVELOPER_TOOLS";

class CommandDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        dispatcher.AddCommand("t", &Tokens);
        dispatcher.AddCommand("f", &F);
        // Shares its name with the fixed form above, so a line with one word fits both and shows
        // which is preferred.
        dispatcher.AddCommand("f", &FVariadic);
        dispatcher.AddCommand("o", &WithOptions);
        dispatcher.AddCommand("p", &Plain);
        dispatcher.AddCommand("typed", &Typed);
    }
    LogRecorder log;
    CommandDispatcher dispatcher;
};

TEST_F(CommandDispatcherTest, TheTokenizerSplitsQuotesAndFailsOnMisplacedOnes) {
    if (!DeveloperToolsEnabled()) GTEST_SKIP() << NotBuilt;
    struct Case {
        const char* line;
        const char* call;  // nullptr: nothing is called
        const char* error;
    };
    // An unclosed quote is no error: its token is dropped and the call goes ahead with the words
    // before it. Text that touches a quoted token, or a quote inside a plain one, fails the whole
    // line.
    const Case cases[] = {
        {"t \"two words\" three", "tokens [two words] [three]", nullptr},
        {"t a b   ", "tokens [a] [b]", nullptr},
        {"t \"\" x", "tokens [] [x]", nullptr},
        {"t \"say \\\"hi\\\"\"", "tokens [say \"hi\"]", nullptr},
        {"t a \"unfinished b", "tokens [a]", nullptr},
        {"t \"closed\"x", nullptr, "text follows a closing quote"},
        {"t ab\"c", nullptr, "a quote inside a token"},
        {"t -5", "tokens [-5]", nullptr},  // options are off
    };
    for (const auto& c : cases) {
        calls.clear();
        // The recorder keeps counting through the loop, so each row is measured from here: the
        // first failing row moves the total from 0 to 2, the second from 2 to 4, and the last row
        // must leave it at 4.
        const int errors = log.Errors();
        dispatcher.Execute(c.line);
        if (c.call) {
            EXPECT_EQ(calls, std::vector<std::string>{c.call}) << c.line;
        } else {
            EXPECT_TRUE(calls.empty()) << c.line;
        }
        if (c.error) {
            EXPECT_EQ(log.Errors(c.error), 1) << c.line;
            EXPECT_EQ(log.Errors() - errors, 2) << c.line;  // the cause, then the general failure
        } else {
            EXPECT_EQ(log.Errors(), errors) << c.line;
        }
    }
}

TEST_F(CommandDispatcherTest, OptionsAreReadOnlyBehindTheNameWhenEnabled) {
    if (!DeveloperToolsEnabled()) GTEST_SKIP() << NotBuilt;
    dispatcher.enableOptions = true;
    // Letters behind one dash are separate options, so -ab gives a and b without values. A value
    // needs an option of a single letter, which is why -ab:5 fails below.
    dispatcher.Execute("o -ab -n:5 x");
    dispatcher.Execute("o");
    EXPECT_EQ(calls, (std::vector<std::string>{"options a=null b=null n=5 x", "options"}));
    dispatcher.Execute("o x -a");
    EXPECT_EQ(log.Errors("an option is misplaced"), 1);
    dispatcher.Execute("o -ab:5");
    EXPECT_EQ(log.Errors("must be one letter"), 1);
    dispatcher.Execute("p -a x");
    EXPECT_EQ(log.Errors("p takes no options"), 1);
    // Still the two calls from the start: none of the three faulty lines reached its function.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(CommandDispatcherTest, FixedArityBeatsVariadicAndArgumentsAreTyped) {
    if (!DeveloperToolsEnabled()) GTEST_SKIP() << NotBuilt;
    dispatcher.Execute("f 1");
    dispatcher.Execute("f 1 a b");
    // The variadic form could take this line with an empty rest and would record "f+ 2 0"; the
    // expected "f 2" proves that the fixed form wins.
    dispatcher.Execute("f 2");
    dispatcher.Execute("typed 7 2.5 TRUE");
    EXPECT_EQ(calls, (std::vector<std::string>{"f 1", "f+ 1 2", "f 2", "typed 7 2.500000 true"}));
    calls.clear();
    dispatcher.Execute("typed -1 2.5 true");
    EXPECT_EQ(log.Errors("\"-1\" is not of type 2"), 1);
    // Two words rule out the fixed form, so it is the variadic one whose first parameter cannot
    // read x.
    dispatcher.Execute("f x y");
    EXPECT_EQ(log.Errors("\"x\" is not of type 1"), 1);
    dispatcher.Execute("nothing 1");
    EXPECT_EQ(log.Errors("no command for \"nothing 1\""), 1);
    EXPECT_TRUE(calls.empty());

    CommandDispatcher lone;
    lone.AddCommand("t", &Tokens);
    // No words at all must still match a command whose only parameter is an array, which then
    // arrives empty.
    lone.Execute("t");
    EXPECT_EQ(calls, std::vector<std::string>{"tokens"});
}

// Does not skip, because registration works the same in builds that run no lines.
TEST_F(CommandDispatcherTest, RegistrationRefusesWhatItCannotCall) {
    dispatcher.AddCommand("a", &ArrayFirst);
    dispatcher.AddCommand("u", &Unsupported);
    // SetUp has already registered f with one parameter. Commands are keyed by name and parameter
    // count, so this second f/1 collides, while the variadic f did not.
    dispatcher.AddCommand("f", &F);
    EXPECT_EQ(log.Errors("an array parameter must be the last one"), 1);
    EXPECT_EQ(log.Errors("is not supported"), 1);
    EXPECT_EQ(log.Errors("f/1 is registered already"), 1);
    EXPECT_EQ(dispatcher.commands().count("a/2"), 0u);
}

TEST_F(CommandDispatcherTest, WithoutTheDeveloperToolsNoLineIsRun) {
    if (DeveloperToolsEnabled()) GTEST_SKIP() << "this build has the developer tools";
    for (const char* line : {"t a b", "f 1", "p x"}) {
        dispatcher.Execute(line);
        EXPECT_TRUE(calls.empty()) << line;
    }
    EXPECT_EQ(log.Errors("the dispatcher is not part of this build"), 3);
}

TEST(CommandDispatcherValueTest, EachTypeParsesAsItsStandardParse) {
    struct Case {
        const char* text;
        eParaType type;
        bool ok;
    };
    // Several rows sit at a type's limit: 2147483648 is one above the largest 32-bit signed value,
    // 4294967295 is the largest unsigned one, and 1e400 exceeds the range of a double.
    const Case cases[] = {
        {"42", eParaType::Int, true},          {"2147483648", eParaType::Int, false},
        {"-3", eParaType::UInt, false},        {"4294967295", eParaType::UInt, true},
        {"-9000000000", eParaType::Long, true}, {"18446744073709551615", eParaType::ULong, true},
        {"1.5", eParaType::Float, true},       {"1e400", eParaType::Double, false},
        {"fAlSe", eParaType::Bool, true},      {"yes", eParaType::Bool, false},
        {"any text", eParaType::String, true}, {"1", eParaType::None, false},
        {"", eParaType::Int, false},
    };
    for (const auto& c : cases) {
        std::any value;
        EXPECT_EQ(CommandDispatcher::TryParseValue(c.text, c.type, value), c.ok) << c.text;
        // A failed parse must leave the value empty, so that a caller cannot pick up a half-made
        // result.
        EXPECT_EQ(value.has_value(), c.ok) << c.text;
    }
    std::any value;
    ASSERT_TRUE(CommandDispatcher::TryParseValue("-7", eParaType::Long, value));
    // any_cast demands the exact stored type, so this also fixes that Long is held as
    // std::int64_t.
    EXPECT_EQ(std::any_cast<std::int64_t>(value), -7);
    std::any array;
    EXPECT_TRUE(CommandDispatcher::TryGetTypeArray(eParaType::Double, 3, array));
    EXPECT_EQ(std::any_cast<std::vector<double>>(array).size(), 3u);
    EXPECT_FALSE(CommandDispatcher::TryGetTypeArray(eParaType::None, 3, array));
    EXPECT_EQ(CommandDispatcher::GetParaType<float>(), eParaType::Float);
    EXPECT_EQ(CommandDispatcher::GetParaType<char>(), eParaType::None);
}

}  // namespace
}  // namespace zt::testing
