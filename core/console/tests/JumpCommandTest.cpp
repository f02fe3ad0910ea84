/*
 * Runs the console against two command classes declared here, one with static methods and one a
 * component with instance methods. Each fixture initialises the console and registers both
 * classes; a test then executes lines and looks at the recorded calls, the component's fields, the
 * log or the exception text. Parsing, history and completion are checked in every build, while
 * tests of what a line does need the developer tools. The console's state is static and outlives a
 * fixture, so tests that depend on an exact history clean it first.
 */
#include "core/console/JumpCommand.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/DeveloperTools.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"

namespace zt::testing {

// Command classes of the tests, declared as the client declares its own.
struct ConsoleProbe {
    inline static std::vector<std::string> calls;
    static void One(int a) { calls.push_back("one " + std::to_string(a)); }
    static void Two(int a, int b) { calls.push_back("two " + std::to_string(a + b)); }
    // Records no call, so its result can be seen only through the print option and the log.
    static int Sum(int a, int b) { return a + b; }
    static void Greet(std::string who, int times) { calls.push_back(who + " x" + std::to_string(times)); }
    // Adds up the components so that one number tells the constructors apart: 1,2,3 gives 6, and
    // 1,2 gives 3 because z adds nothing.
    static void Move(engine::Vector3 to) { calls.push_back("move " + std::to_string(to.x + to.y + to.z)); }
    static void Ids(std::vector<int> ids) { calls.push_back("ids " + std::to_string(ids.size())); }
    static void Strict(int a) { calls.push_back("strict " + std::to_string(a)); }
    static void Loose(std::string a) { calls.push_back("loose " + a); }
};

// The aimedSet flag separates a call that passed a null component from no call at all, since aimed
// is null in both cases.
class ConsoleTarget : public engine::MonoBehaviour {
public:
    int hits = 0;
    void Hit(int amount) { hits += amount; }
    void Aim(ConsoleTarget* other) { aimed = other; aimedSet = true; }
    ConsoleTarget* aimed = nullptr;
    bool aimedSet = false;
};

// Overloads of one name are tried in the order they are registered here, so swapping the two lines
// of "pair" or of "either" would change what the tests expect.
ZT_COMMANDS(ConsoleProbe) {
    c.Static({"pair", "", ""}, &ConsoleProbe::One, "One");
    c.Static({"pair", "", ""}, &ConsoleProbe::Two, "Two");
    c.Static({"sum", "adds", ""}, &ConsoleProbe::Sum, "Sum");
    // The trailing 1 is the default of the last parameter, times; who has none and must be given.
    c.Static({"greet", "", ""}, &ConsoleProbe::Greet, "Greet", {1});
    c.Static({"move", "", ""}, &ConsoleProbe::Move, "Move");
    c.Static({"ids", "", ""}, &ConsoleProbe::Ids, "Ids");
    c.Static({"either", "", ""}, &ConsoleProbe::Strict, "Strict");
    c.Static({"either", "", ""}, &ConsoleProbe::Loose, "Loose");
}

ZT_COMMANDS(ConsoleTarget) {
    c.Instance({"hit", "", ""}, &ConsoleTarget::Hit, "Hit");
    // Calls the same method as "hit" but names its object by path, so it needs no callee.
    c.Instance({"hitfixed", "", "Fixed/Target"}, &ConsoleTarget::Hit, "Hit");
    c.Instance({"aim", "", ""}, &ConsoleTarget::Aim, "Aim");
}

std::vector<console::CommandClass> TestCommandClasses() {
    std::vector<console::CommandClass> classes;
    ZT_USE_COMMANDS(classes, ConsoleProbe);
    ZT_USE_COMMANDS(classes, ConsoleTarget);
    return classes;
}

namespace {

// The console runs lines only in builds with the developer tools; the tests
// of what a line does skip elsewhere.
constexpr const char* NotBuilt = "the console runs only in builds made with ZT_DEVELOPER_TOOLS";

class JumpCommandTest : public DataRootTest {
protected:
    void SetUp() override {
        ConsoleProbe::calls.clear();
        JumpCommand::Init();
        JumpCommand::RegisterAllCommandObjects(TestCommandClasses());
    }
    // Catches the console's own exception only; another type escapes and fails the test, which is
    // why the blank line below is checked with EXPECT_THROW instead.
    std::string ErrorOf(const std::string& line) {
        try {
            JumpCommand::Execute(line);
        } catch (const JumpCommandException& error) {
            return error.Message();
        }
        return "no error";
    }
    LogRecorder log;
};

TEST(JumpCommandParseTest, QuotesGroupWordsAndAnyWhiteSpaceSplits) {
    // The literal with the ideographic space is split in two because a hex escape takes every hex
    // digit that follows, and the b would otherwise be read as part of it.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"give \"long sword\" 2", {"give", "long sword", "2"}},
        {"  a\t\tb  ", {"a", "b"}},
        {"a\xE3\x80\x80" "b", {"a", "b"}},  // an ideographic space
        {"\"\"\"x\"\"\" y", {"x", "y"}},
        {"\"one\ntwo\"", {"one", "two"}},  // a newline splits even in quotes
        {"   ", {}},
    };
    for (const auto& [line, expected] : cases) EXPECT_EQ(JumpCommand::ParseArguments(line), expected) << line;
    EXPECT_EQ(JumpCommandObject::ParseParameterString("1,\"a,b\",,3"), (std::vector<std::string>{"1", "a,b", "3"}));
}

TEST_F(JumpCommandTest, OverloadsRunInOrderWithDefaultsSurplusAndConstructorFallBack) {
    if (!DeveloperToolsEnabled()) GTEST_SKIP() << NotBuilt;
    // One needs a single argument and Two needs both, yet One runs: the console takes the first
    // overload that succeeds, not the closest fit.
    JumpCommand::Execute("pair 1 2");  // the first overload takes it; the surplus is ignored
    JumpCommand::Execute("greet \"big bear\"");
    JumpCommand::Execute("move 1,2,3");
    JumpCommand::Execute("move 1,2");  // the second constructor
    JumpCommand::Execute("ids 4,5,6");
    // Strict throws because x is no int, so the next overload gets the same words.
    JumpCommand::Execute("either x");  // the first overload cannot convert: the second runs
    EXPECT_EQ(ConsoleProbe::calls,
              (std::vector<std::string>{"one 1", "big bear x1", "move 6.000000", "move 3.000000", "ids 3", "loose x"}));
    JumpCommand::Execute("sum -p 2 3");
    EXPECT_EQ(log.Count(engine::LogType::Log, "5"), 1);
    // A void method yields no result, and the print option then logs the null text. The missing
    // count is filled from the default, so the call itself succeeds.
    JumpCommand::Execute("greet -p someone");
    EXPECT_EQ(log.Count(engine::LogType::Log, JumpCommandObject::NullResultText), 1);
}

TEST_F(JumpCommandTest, ErrorsNameTheirCauseAndTheLastOverloadFailureWins) {
    if (!DeveloperToolsEnabled()) GTEST_SKIP() << NotBuilt;
    EXPECT_EQ(ErrorOf("nothing"), "unknown command: nothing");
    // Arguments are numbered from zero, so argument 1 is the second one, b.
    EXPECT_EQ(ErrorOf("sum 1"), "argument 1 of Sum is missing");
    EXPECT_EQ(ErrorOf("move a,b"), "no constructor of Vector3 accepts \"a,b\"");
    // One fails first with its own "argument 0" message, then Two fails as well, and only the
    // later error is reported.
    EXPECT_EQ(ErrorOf("pair"), "argument 0 of Two is missing");
    EXPECT_EQ(ErrorOf("hit 1"), "no target object was found");
    EXPECT_THROW(JumpCommand::Execute("   "), runtime::ArgumentOutOfRangeException);
    EXPECT_TRUE(ConsoleProbe::calls.empty());
    EXPECT_EQ(JumpCommand::GetHistory(0), "   ");  // a failed line is still recorded
}

TEST_F(JumpCommandTest, InstanceCommandsReachTheirTargets) {
    if (!DeveloperToolsEnabled()) GTEST_SKIP() << NotBuilt;
    auto* fixed = engine::GameObject::Create("Fixed");
    auto* child = engine::GameObject::Create("Target");
    child->transform()->SetParent(fixed->transform());
    auto* fixedTarget = child->AddComponent<ConsoleTarget>();
    auto* callee = engine::GameObject::Create("Callee")->AddComponent<ConsoleTarget>();

    JumpCommand::Execute("hitfixed 2");
    EXPECT_EQ(fixedTarget->hits, 2);
    // The callee is set as a game object, and the command finds the ConsoleTarget component on it.
    JumpCommand::SetCallee(callee->gameObject());
    JumpCommand::Execute("hit 5");
    EXPECT_EQ(callee->hits, 5);
    // The all-objects option reaches every live ConsoleTarget and not just the callee: the fixed
    // one goes from 2 to 3, the callee from 5 to 6.
    JumpCommand::Execute("hit -a 1");
    EXPECT_EQ(fixedTarget->hits, 3);
    EXPECT_EQ(callee->hits, 6);
    // A path that finds nothing is passed on as a null component instead of failing the line.
    JumpCommand::Execute("aim Nowhere");
    EXPECT_TRUE(callee->aimedSet);
    EXPECT_EQ(callee->aimed, nullptr);
    JumpCommand::Execute("aim Fixed/Target");
    EXPECT_EQ(callee->aimed, fixedTarget);

    // With no live component the all-objects form calls nothing and succeeds.
    engine::Object::DestroyImmediate(fixed);
    engine::Object::DestroyImmediate(callee->gameObject());
    EXPECT_NO_THROW(JumpCommand::Execute("hit -pa 1"));
}

TEST_F(JumpCommandTest, HistoryKeepsTheLastHundredLinesOldestFirstInItsFile) {
    // Init in SetUp may have loaded lines from a history file, and they would disturb the counts.
    JumpCommand::CleanHistory();
    for (int i = 0; i < 101; ++i) JumpCommand::AddHistory("line " + std::to_string(i));
    EXPECT_EQ(JumpCommand::HistoryNum(), 100);
    EXPECT_EQ(JumpCommand::GetHistory(0), "line 100");
    EXPECT_EQ(JumpCommand::GetHistory(99), "line 1");
    // Deinit writes the file, so it has to run before the file is opened here.
    JumpCommand::Deinit();
    std::ifstream file(JumpCommand::historyFilePath());
    std::string first;
    std::getline(file, first);
    EXPECT_EQ(first, "line 1");
    EXPECT_EQ(std::filesystem::path(JumpCommand::historyFilePath()).parent_path().string(),
              engine::Application::temporaryCachePath());

    // Emptied first, so the lines found after Init can only have come from the file.
    JumpCommand::CleanHistory();
    JumpCommand::Init();  // reads the file back
    EXPECT_EQ(JumpCommand::HistoryNum(), 100);
    EXPECT_EQ(JumpCommand::GetHistory(0), "line 100");
    EXPECT_EQ(JumpCommand::GetHistory(99), "line 1");
}

TEST_F(JumpCommandTest, CompletionCyclesThroughSortedMatchesAndHelpListsThem) {
    // The prefix ignores case. With "hit" and "hitfixed" as matches, each call returns the one
    // after the current text and wraps at the end; a current text that is no match, such as "sum",
    // starts again at the first.
    EXPECT_EQ(JumpCommand::GetAutoCompletionCommand("HI", ""), "hit");
    EXPECT_EQ(JumpCommand::GetAutoCompletionCommand("hi", "hit"), "hitfixed");
    EXPECT_EQ(JumpCommand::GetAutoCompletionCommand("hi", "hitfixed"), "hit");
    EXPECT_EQ(JumpCommand::GetAutoCompletionCommand("hi", "sum"), "hit");
    EXPECT_EQ(JumpCommand::GetAutoCompletionCommand("zz", ""), std::nullopt);

    // The skip comes this late because completion works in every build, and only running "help"
    // needs the developer tools.
    if (!DeveloperToolsEnabled()) GTEST_SKIP() << NotBuilt;
    JumpCommand::RegisterAllCommandObjects();  // the client's own: only "help"
    JumpCommand::Execute("help");
    ASSERT_EQ(log.Count(engine::LogType::Log, "help"), 1);
    // The list form returns the full description with parameter types and help text, unlike the
    // single completion above, which returns the bare name.
    EXPECT_EQ(JumpCommand::GetAutoCompletionCommands("HE"),
              std::vector<std::string>{"help (string) -- list all the command --"});
}

TEST_F(JumpCommandTest, WithoutTheDeveloperToolsNoLineIsRunOrKept) {
    if (DeveloperToolsEnabled()) GTEST_SKIP() << "this build has the developer tools";
    JumpCommand::CleanHistory();
    // A refused line is reported in the log and not thrown, so each of the three adds one error
    // and nothing else.
    for (const char* line : {"pair 1 2", "greet someone", "sum -p 2 3"}) EXPECT_NO_THROW(JumpCommand::Execute(line)) << line;
    EXPECT_TRUE(ConsoleProbe::calls.empty());
    EXPECT_EQ(JumpCommand::HistoryNum(), 0);
    EXPECT_EQ(log.Errors("the console is not part of this build"), 3);
}

}  // namespace
}  // namespace zt::testing
