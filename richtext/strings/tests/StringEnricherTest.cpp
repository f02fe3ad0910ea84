#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/records/entity.pb.h"
#include "richtext/strings/StringEnricher.h"
#include "richtext/strings/StringEnricherMgr.h"
#include "richtext/strings/StringEnricherUtils.h"
#include "testing/LogRecorder.h"
#include "testing/RecordingEntityManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {
namespace {

std::optional<std::string> Vars(const std::string& name) {
    if (name == "v") return std::string("V");
    return std::nullopt;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : "|") + part;
    return out;
}

class StringEnricherTest : public ::testing::Test {
protected:
    void SetUp() override {
        e.RegisterStringGetter(&Vars);
        e.RegisterFunction("f0", [] { return std::string("F0"); });
        e.RegisterFunction("echo", [](std::vector<std::string> parts) { return Join(parts); });
        e.RegisterFunction("pair", [](std::string s, std::int32_t n) { return s + "#" + std::to_string(n); });
        e.RegisterFunction("ints", [](std::int32_t a, std::int32_t b) { return std::to_string(a) + "," + std::to_string(b); });
        e.RegisterFunction("g", [](std::int32_t v) { return "fixed " + std::to_string(v); });
        e.RegisterFunction("g", [](std::vector<std::int32_t> v) { return "variadic " + std::to_string(v.size()); });
        e.RegisterFunction("id", [](std::string s) { return s; });
        e.RegisterFunction("name", [] { return std::string("inner"); });
        e.RegisterFunction("inner_text", [] { return std::string("done"); });
        e.RegisterFunction("outer", [](std::string s) { return "[" + s + "]"; });
        e.RegisterFunction("self", [] { return std::string("${self()}"); });
        e.RegisterFunction("twice", [] { return std::string("${twice()}${twice()}"); });
    }
    StringEnricher e;
    testing::LogRecorder log;
};

TEST_F(StringEnricherTest, ReferencesExpandToVariablesAndCallsWithTheirArguments) {
    struct Case {
        const char* text;
        const char* expanded;
    } cases[] = {
        {"plain text", "plain text"},
        {"a ${word} b", "a word b"},
        {"${$v}", "V"},
        {"${$v and more}", "V and more"},
        {"${$nobody}", "nobody"},
        {"${f0()}${f0( )}", "F0F0"},
        // Quoted commas stay in one argument, quotes included; so do an escaped
        // quote and a ')'. Arguments are not trimmed.
        {R"(${echo("a,b", 2)})", R"("a,b"| 2)"},
        {R"(${echo("x\"),y", 2)})", R"("x\"),y"| 2)"},
        // A call inside an argument is its value; the outer call keeps both arguments.
        {"${pair(id(x), 2)}", "x#2"},
        {"${ints(2.9, -2.9)}", "2,-2"},
        {"${g(5)} ${g(5, 6)} ${g()}", "fixed 5 variadic 2 variadic 0"},
        // The inner reference completes the outer one, and a value may hold references.
        {"${${name()}_text()}", "done"},
        {"${outer(${name()})}", "[inner]"},
        // Failed conversions and unknown functions expand to nothing.
        {"<${ints(x, 1)}>", "<>"},
        {"<${missing(1)}>", "<>"},
    };
    for (const Case& c : cases) EXPECT_EQ(e.EnrichString(c.text), c.expanded) << c.text;
    EXPECT_EQ(log.Count(engine::LogType::Error, "nobody"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "missing(1)"), 1);
}

TEST_F(StringEnricherTest, SyntaxErrorsRaiseNamingTheCharacterAndPosition) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"${(1)}", "'(' at position 0"},
        {"${f(, 1)}", "',' at position 2"},
        {"${f(1, )}", "')' at position 5"},
        {"${f(1}", "Unterminated"},
    };
    for (const Case& c : cases) {
        try {
            e.EnrichString(c.text);
            ADD_FAILURE() << c.text << " raised nothing";
        } catch (const StringEnricherSyntaxError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.text << ": " << error.what();
        }
    }
}

TEST_F(StringEnricherTest, AValueThatKeepsReproducingItsReferenceEnds) {
    EXPECT_EQ(e.EnrichString("a ${self()} b"), "a ${self()} b");
    const std::string grown = e.EnrichString("${twice()}");
    EXPECT_LE(grown.size(), 2 * StringEnricher::MaxLength + 16);
    EXPECT_EQ(log.Count(engine::LogType::Error, "unexpanded"), 2);
}

TEST_F(StringEnricherTest, RegistrationKeepsTheFirstOfAKeyAndGettersOnce) {
    EXPECT_TRUE(e.RegisterFunction("f0", [] { return std::string("second"); }));
    EXPECT_EQ(e.EnrichString("${f0()}"), "F0");
    EXPECT_EQ(log.Count(engine::LogType::Error, "registered already"), 1);
    EXPECT_FALSE(e.RegisterStringGetter(&Vars));
    EXPECT_FALSE(e.RegisterStringGetter(nullptr));
    EXPECT_TRUE(e.UnregisterStringGetter(&Vars));
    EXPECT_FALSE(e.UnregisterStringGetter(&Vars));
    EXPECT_EQ(e.EnrichString("${$v}"), "v");
}

TEST(StringEnricherMgrTest, TheGamesFunctionsAndARoleNameThatCannotAddReferences) {
    EXPECT_EQ(StringEnricherMgr::EnrichString("${get_RoleName()}"), "${get_RoleName()}") << "unchanged before Init";
    StringEnricherMgr::GetInstance()->Init();
    EXPECT_EQ(StringEnricherMgr::EnrichString(""), "");
    EXPECT_EQ(StringEnricherMgr::EnrichString("${ParseValToStr(9999)}"), "9999");
    EXPECT_EQ(StringEnricherMgr::EnrichString("${GetPosition2(1.5, 7, 2.5)}"), "2,2");
    EXPECT_EQ(StringEnricherMgr::EnrichString("${GetPosition3(1.5, 7, -2)}"), "1.5,7,-2");
    EXPECT_EQ(StringEnricherMgr::EnrichString("${GetGuildBattleCamp(1, \"x\")}|${GetGuildBattleCamp(2, y)}"),
              // untrimmed: the blank after each comma stays
              std::string(StringEnricherUtils::OwnSide) + "  \"x\"|" + StringEnricherUtils::OtherSide + "  y");
    EXPECT_EQ(StringEnricherMgr::EnrichString("<${GetSceneName(404)}>"), "<>") << "no such scene";
    EXPECT_EQ(StringEnricherMgr::EnrichString("<${GetTaskProgress(404)}>"), "<>") << "no such task";
    EXPECT_EQ(StringEnricherMgr::EnrichString("${TestFun(3)} ${$testVar}"), "test 3 " + std::string(StringEnricherUtils::TestText));

    Singleton<EntityManager>::Install(std::make_unique<testing::RecordingEntityManager>());
    pb::PBEntity record;
    record.set_entity_id(1);
    record.mutable_position()->set_x(0);
    record.mutable_player_main_data()->set_name("Hero");
    EntityManager::GetInstance()->AddEntity(0, 0, record);
    UserEntity* user = EntityManager::GetInstance()->get_userEntity();
    ASSERT_NE(user, nullptr);
    user->entityName = "Eve${TestFun(1)}";
    EXPECT_EQ(StringEnricherMgr::EnrichString("Hi ${$RoleName}!"), "Hi EveTestFun(1)!");
    EXPECT_EQ(StringEnricherMgr::EnrichString("${get_RoleName()}"), "EveTestFun(1)");
}

}  // namespace
}  // namespace zt
