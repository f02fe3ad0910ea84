/*
 * Checks how "${...}" references in texts are expanded, at three levels. The first fixture drives
 * a bare enricher with small functions of its own, covering syntax, argument conversion, nesting
 * and runaway growth. The manager tests then go through the shared instance with the game's
 * functions and a player's name, and the library tests run those functions over a small
 * configuration. The manager is shared by the process, so what one test installs there can be seen
 * by the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/guild/GuildController.h"
#include "features/pets/Pet.h"
#include "features/pets/UserPetMgr.h"
#include "features/pvp/BattlefiledManager.h"
#include "features/pvp/TangledFightManager.h"
#include "protocol/records/entity.pb.h"
#include "protocol/records/guild.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "richtext/strings/StringEnricher.h"
#include "richtext/strings/StringEnricherMgr.h"
#include "richtext/strings/StringEnricherUtils.h"
#include "shell/GameServices.h"
#include "testing/ChatFixture.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/GuildFixture.h"
#include "testing/ItemFixture.h"
#include "testing/LogRecorder.h"
#include "testing/RecordingEntityManager.h"
#include "testing/TangledFightFixture.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {
namespace {

// Knows a single variable. The empty optional for other names is what lets the enricher fall back
// to showing the name itself.
std::optional<std::string> Vars(const std::string& name) {
    if (name == "v") return std::string("V");
    return std::nullopt;
}

// The bar shows where one argument ends and the next begins, which commas inside quoted arguments
// would hide. An empty first part gets no bar after it.
std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : "|") + part;
    return out;
}

// Gives each test a fresh enricher, so a function or getter registered in one test cannot reach
// another. The functions differ mainly in their parameter types, because these decide how the
// argument texts are converted.
class StringEnricherTest : public ::testing::Test {
protected:
    void SetUp() override {
        e.RegisterStringGetter(&Vars);
        e.RegisterFunction("f0", [] { return std::string("F0"); });
        e.RegisterFunction("echo", [](std::vector<std::string> parts) { return Join(parts); });
        e.RegisterFunction("pair", [](std::string s, std::int32_t n) { return s + "#" + std::to_string(n); });
        e.RegisterFunction("ints", [](std::int32_t a, std::int32_t b) { return std::to_string(a) + "," + std::to_string(b); });
        // Two functions share this name, one with a single number and one with a list. One
        // argument goes to the first, while none or two go to the second, so "${g(5, 6)}" gives
        // "variadic 2".
        e.RegisterFunction("g", [](std::int32_t v) { return "fixed " + std::to_string(v); });
        e.RegisterFunction("g", [](std::vector<std::int32_t> v) { return "variadic " + std::to_string(v.size()); });
        e.RegisterFunction("id", [](std::string s) { return s; });
        // Returns the first half of another function's name: "${${name()}_text()}" turns into
        // "${inner_text()}", which then gives "done".
        e.RegisterFunction("name", [] { return std::string("inner"); });
        e.RegisterFunction("inner_text", [] { return std::string("done"); });
        e.RegisterFunction("outer", [](std::string s) { return "[" + s + "]"; });
        // The value is the very reference that was expanded, so expanding it again makes no
        // progress.
        e.RegisterFunction("self", [] { return std::string("${self()}"); });
        // Each expansion leaves two references where there was one, so the text grows for as long
        // as expansion goes on.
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
    // Both names end up as harmless output, the variable's name or nothing, so the log is the only
    // place where the failure shows. One error for each is expected.
    EXPECT_EQ(log.Count(engine::LogType::Error, "nobody"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "missing(1)"), 1);
}

// The bounds are tested on both sides of each kind. A fraction is cut towards zero before it
// counts, so 2147483647.9 still fits Int32 and -0.5 fits UInt32 as 0. In the last row
// 18446744073709549568 is 2^64 - 2048, the largest double below 2^64, and therefore the largest
// value that converts.
TEST_F(StringEnricherTest, IntegerArgumentsOutsideTheirKindConvertToNothing) {
    struct Case {
        const char* text;
        eParaType kind;
        bool converts;
    } cases[] = {
        {"2147483647.9", eParaType::Int32, true},   {"2147483648", eParaType::Int32, false},
        {"-2147483648", eParaType::Int32, true},    {"-2147483649", eParaType::Int32, false},
        {"4294967295", eParaType::UInt32, true},    {"4294967296", eParaType::UInt32, false},
        {"-0.5", eParaType::UInt32, true},          {"-1", eParaType::UInt32, false},
        // The largest values round up to 2^63 and 2^64 as doubles.
        {"9223372036854775807", eParaType::Int64, false}, {"-9223372036854775808", eParaType::Int64, true},
        {"18446744073709551615", eParaType::UInt64, false}, {"18446744073709549568", eParaType::UInt64, true},
    };
    for (const Case& c : cases) {
        std::any value;
        EXPECT_EQ(e.TryParseValue(c.text, c.kind, value), c.converts) << c.text;
    }
}

// Positions count from the first character after "${". In "f(1, )" the ')' is the sixth character,
// hence position 5; the blank before it does not make an argument.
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
            // Without this line a text that raises nothing would pass unnoticed, as the comparison
            // sits in the handler.
            ADD_FAILURE() << c.text << " raised nothing";
        } catch (const StringEnricherSyntaxError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.text << ": " << error.what();
        }
    }
}

TEST_F(StringEnricherTest, ArgumentsNestAtMostSixtyFourDeep) {
    // Builds calls inside calls: nested(2) is "id(id(x))". As id returns its argument, a depth
    // that is allowed comes out as "x".
    auto nested = [](int calls) {
        std::string body;
        for (int i = 0; i < calls; ++i) body += "id(";
        body += "x";
        body.append(static_cast<std::size_t>(calls), ')');
        return body;
    };
    // Exactly the limit is still accepted; the loop below starts one level above it.
    EXPECT_EQ(e.GetString(nested(StringEnricher::MaxNesting)), "x");
    // Refused where the argument one level too deep starts (three bytes a level),
    // however deep the text goes on; the enricher is usable afterwards.
    const std::string where = "nested deeper than 64 at position " + std::to_string(3 * (StringEnricher::MaxNesting + 1));
    // The second body is about 400,000 bytes long and must fail at the same position as the first,
    // which shows that the depth is checked on the way down and not after the whole text was
    // followed.
    for (const std::string& body : {nested(StringEnricher::MaxNesting + 1), nested(100000)}) {
        try {
            e.GetString(body);
            ADD_FAILURE() << body.size() << " bytes raised nothing";
        } catch (const StringEnricherSyntaxError& error) {
            EXPECT_NE(std::string(error.what()).find(where), std::string::npos) << error.what();
        }
    }
    // The limit also has to hold on the way through EnrichString, where the body is first cut out
    // of its braces.
    EXPECT_THROW(e.EnrichString("${" + nested(15000) + "}"), StringEnricherSyntaxError);
    // The inner reference gives "a" and the outer call then wraps it, so an ordinary expansion
    // still works after the refusals.
    EXPECT_EQ(e.EnrichString("${outer(${id(a)})}"), "[a]");
}

TEST_F(StringEnricherTest, AValueThatKeepsReproducingItsReferenceEnds) {
    EXPECT_EQ(e.EnrichString("a ${self()} b"), "a ${self()} b");
    // Where the growth stops is not fixed here; the size check only sets an upper bound tied to
    // MaxLength.
    const std::string grown = e.EnrichString("${twice()}");
    EXPECT_LE(grown.size(), 2 * StringEnricher::MaxLength + 16);
    // One error for each of the two texts above that still held references when expansion ended.
    EXPECT_EQ(log.Count(engine::LogType::Error, "unexpanded"), 2);
}

TEST_F(StringEnricherTest, RegistrationKeepsTheFirstOfAKeyAndGettersOnce) {
    // A repeated key is not reported by the result, which is true here as well; only the kept
    // first function and the logged error tell.
    EXPECT_TRUE(e.RegisterFunction("f0", [] { return std::string("second"); }));
    EXPECT_EQ(e.EnrichString("${f0()}"), "F0");
    EXPECT_EQ(log.Count(engine::LogType::Error, "registered already"), 1);
    EXPECT_FALSE(e.RegisterStringGetter(&Vars));
    EXPECT_FALSE(e.RegisterStringGetter(nullptr));
    EXPECT_TRUE(e.UnregisterStringGetter(&Vars));
    EXPECT_FALSE(e.UnregisterStringGetter(&Vars));
    // With its getter gone the variable is unknown, so its name "v" appears instead of the value
    // "V".
    EXPECT_EQ(e.EnrichString("${$v}"), "v");
}

TEST(StringEnricherMgrTest, TheGamesFunctionsAndARoleNameThatCannotAddReferences) {
    // Has to stay ahead of Init, as it checks the answer of a manager that is not yet set up.
    EXPECT_EQ(StringEnricherMgr::EnrichString("${get_RoleName()}"), "${get_RoleName()}") << "unchanged before Init";
    StringEnricherMgr::GetInstance()->Init();
    EXPECT_EQ(StringEnricherMgr::EnrichString(""), "");
    EXPECT_EQ(StringEnricherMgr::EnrichString("${ParseValToStr(9999)}"), "9999");
    // The second of the three coordinates is left out and the others are rounded, halves to the
    // even number: 1.5 and 2.5 both give 2.
    EXPECT_EQ(StringEnricherMgr::EnrichString("${GetPosition2(1.5, 7, 2.5)}"), "2,2");
    // Here all three coordinates are kept and none is rounded.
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
    // A name that holds a reference of its own. Its markers are removed, so TestFun(1) stays plain
    // text and is not called, whether the name comes in through the variable or through the
    // function.
    user->entityName = "Eve${TestFun(1)}";
    EXPECT_EQ(StringEnricherMgr::EnrichString("Hi ${$RoleName}!"), "Hi EveTestFun(1)!");
    EXPECT_EQ(StringEnricherMgr::EnrichString("${get_RoleName()}"), "EveTestFun(1)");
}

TEST(StringEnricherMgrTest, WithoutTheGamesFunctionsTheirNamesAreUnknownAndRichtextsOwnStillWork) {
    // Set before Init and kept beyond this test, which is why the last line installs the game's
    // services again.
    StringEnricherMgr::SetGameFunctions(nullptr);
    StringEnricherMgr::GetInstance()->Init();
    // Compared with a name that nobody registers, so the check does not depend on what an unknown
    // function expands to.
    EXPECT_EQ(StringEnricherMgr::EnrichString("<${GetSceneName(1)}>"), StringEnricherMgr::EnrichString("<${NoSuchFunction(1)}>"));
    EXPECT_EQ(StringEnricherMgr::EnrichString("<${get_RoleName()}>"), StringEnricherMgr::EnrichString("<${NoSuchFunction()}>"));
    // An unknown variable shows its own name, as the role name now does.
    EXPECT_EQ(StringEnricherMgr::EnrichString("<${$NoSuchVariable}>"), "<NoSuchVariable>");
    EXPECT_EQ(StringEnricherMgr::EnrichString("<${$RoleName}>"), "<RoleName>");
    EXPECT_EQ(StringEnricherMgr::EnrichString("${ParseValToStr(9999)} ${$testVar}"),
              "9999 " + std::string(StringEnricherUtils::TestText));
    // Later tests call the game's functions again. The checks above are EXPECTs, which do not
    // leave the test when they fail, so a failure does not skip this line.
    InstallGameServices();
}

// One pass is not enough: taking "${" out of "$${{x" leaves "${x", and taking '}' out of "$}{x"
// does the same. Stripping has to go on until nothing is left to remove. A '$' or '{' standing
// alone is kept, as "a$b{c" shows.
TEST(StringEnricherMgrTest, MarkersThatTheStripItselfJoinsAreStrippedToo) {
    const std::pair<const char*, const char*> cases[] = {
        {"$${{x", "x"}, {"$$${{{x", "x"}, {"$}{x", "x"}, {"${}", ""}, {"}${", ""},
        {"a$b{c", "a$b{c"}, {"{$x$", "{$x$"}, {"$$}}{{", ""}, {"${${$RoleName}}", "$RoleName"},
    };
    for (const auto& [name, stripped] : cases) {
        const std::string out = StringEnricherMgr::StripReferenceMarkers(name);
        EXPECT_EQ(out, stripped) << name;
        // The rule behind the single results: no output may hold an opening, whatever the table
        // expects for it.
        EXPECT_EQ(out.find(StringEnricherMgr::ReferenceOpening), std::string::npos) << name;
    }

    // A role name shaped to close into a call once one marker is gone stays text
    // inside the reference around it.
    StringEnricherMgr::GetInstance()->Init();
    Singleton<EntityManager>::Install(std::make_unique<testing::RecordingEntityManager>());
    pb::PBEntity record;
    record.set_entity_id(1);
    record.mutable_position()->set_x(0);
    record.mutable_player_main_data()->set_name("Hero");
    EntityManager::GetInstance()->AddEntity(0, 0, record);
    UserEntity* user = EntityManager::GetInstance()->get_userEntity();
    ASSERT_NE(user, nullptr);
    // After a single pass this name would read "${GetSceneName(1)", and the closing brace of the
    // surrounding "${Dear ...}" would complete it into a call.
    user->entityName = "$${{GetSceneName(1)";
    EXPECT_EQ(StringEnricherMgr::EnrichString("${Dear ${$RoleName}}"), "Dear GetSceneName(1)");
    // The same through the function instead of the variable, with an opening that only forms once
    // the '}' between its two characters is gone.
    user->entityName = "$}{TestFun(7)";
    EXPECT_EQ(StringEnricherMgr::EnrichString("${Dear ${get_RoleName()}}"), "Dear TestFun(7)");
}

// The names templates ask the game for, over a small configuration: an item of
// quality 1, a character, a mount, a pet skin, a pet with stage 2, the guild's
// donation liveness (limit 3) and the static strings of camps and slots.
class StringEnricherLibraryTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        using testing::RowMessage;
        testing::ItemFixtureBuilder config;
        // Several rows are incomplete on purpose. Character 602 lacks the part that holds the
        // name, so a record without a name can be told from a missing record, id 404. Pet 901 has
        // a record for stage 2 only, which makes stage 5 the missing one.
        config.Item({.id = 501, .itemClass = 1, .name = "Sword"})
            .SheetRow(601, "ConfCharacterSheet",
                      RowMessage().Int32(1, 601).Message(102, RowMessage().String(1, "Elder")).bytes(), "ConfCharacterSheet")
            .SheetRow(602, "ConfCharacterSheet", RowMessage().Int32(1, 602).bytes(), "ConfCharacterSheet")
            .SheetRow(701, "ConfMountSheet",
                      RowMessage().Int32(1, 701).Message(102, RowMessage().String(1, "Crane")).bytes(), "ConfMountSheet")
            .SheetRow(801, "ConfPetSkin", RowMessage().Int32(1, 801).String(12, "Snow").bytes(), "ConfPetSkin")
            .SheetRow(901, "ConfPet",
                      RowMessage().Int32(1, 901).Message(15, RowMessage().Int32(1, 2).String(2, "Adept").Int32(7, 3)).bytes(),
                      "ConfPet");
        // The item's class 1 picks the second colour, counted from 0, hence "[00ff00]Sword[-]"
        // below.
        testing::AddObject(config, testing::ItemClassObject({"ffffff", "00ff00"}));
        testing::AddObject(config, testing::GuildConfigObject());
        testing::AddObject(config, testing::TangledFightConfigObject({.skills = {{.id = 3, .name = "Thunder"}}}));
        config.Install();
        auto* strings = StaticStringMgr::GetInstance();
        strings->AddStaticString(static_cast<int>(EStaticStringType::Social), BattlefiledManager::RedCampKey, "Red");
        strings->AddStaticString(static_cast<int>(EStaticStringType::Social), BattlefiledManager::BlueCampKey, "Blue");
        strings->AddStaticString(static_cast<int>(EStaticStringType::EquipSlot), "EQUIP_WEAPON", "Weapon");
        // The pattern for large numbers: the count of whole ten-thousands replaces {0}, so 129999
        // gives "12w", cut and not rounded up.
        strings->AddStaticString(static_cast<int>(EStaticStringType::Common), StringEnricherUtils::TenThousandsKey, "{0}w");
        StringEnricherMgr::GetInstance()->Init();
    }
    static std::string Enrich(const std::string& text) { return StringEnricherMgr::EnrichString(text); }
};

// The table runs while the player has no pet and no liveness, so it has to stay ahead of the two
// blocks that supply them. Camp 0 gives "Blue" like camp 2: only 1 stands for the red side.
TEST_F(StringEnricherLibraryTest, FunctionsNameWhatTheirOwnersHoldAndNothingForWhatIsMissing) {
    const std::pair<const char*, const char*> cases[] = {
        {"${GetBattlefieldCamp(1)}|${GetBattlefieldCamp(2)}|${GetBattlefieldCamp(0)}", "Red|Blue|Blue"},
        {"${GetItemName(501)}", "[00ff00]Sword[-]"},
        {"<${GetItemName(404)}>", "<>"},
        {"${GetCharacterName(601)}", "Elder"},
        {"<${GetCharacterName(602)}><${GetCharacterName(404)}>", "<><>"},
        {"${GetGiftName(3)}<${GetGiftName(4)}>", "Thunder<>"},
        {"${GetMountName(701)}<${GetMountName(404)}>", "Crane<>"},
        {"${GetPetSkinName(801)}<${GetPetSkinName(404)}>", "Snow<>"},
        {"<${GetPetJieName(2)}>", "<>"},  // no pet of the player's
        {"${GetEquipType(1)}", "Weapon"},
        // A slot without a text gives its key: the member's name, or the number outside the enumeration.
        {"${GetEquipType(2)}|${GetEquipType(99)}", "EQUIP_HELMET|99"},
        {"${GetGuildLiveness(3)}", "0/3"},
        // Ten-thousands past 2^31 of them too.
        {"${ParseValToStr(9999)}|${ParseValToStr(129999)}|${ParseValToStr(99999999999999)}", "9999|12w|9999999999w"},
    };
    for (const auto& [text, expanded] : cases) EXPECT_EQ(Enrich(text), expanded) << text;

    auto pet = std::make_unique<Pet>();
    pet->set_templateId(901);
    // Taken before the pet is moved into the manager, which owns it from then on; the pointer
    // stays valid while the manager keeps that pet.
    Pet* own = pet.get();
    UserPetMgr::GetInstance()->set_userPet(std::move(pet));
    const std::optional<std::string> stage = own->GetColoredJieName(2);
    ASSERT_TRUE(stage.has_value());
    EXPECT_NE(stage->find("Adept"), std::string::npos);
    // Compared with the pet's own answer, so the colour markup around "Adept" need not be spelled
    // out here.
    EXPECT_EQ(Enrich("${GetPetJieName(2)}"), *stage);
    EXPECT_EQ(Enrich("<${GetPetJieName(5)}>"), "<>") << "a stage without its record";

    auto liveness = std::make_shared<pb::PBGuildLivenessInfo>();
    // Equals the configured limit of 3, so the text changes from "0/3" in the table above to the
    // finished form.
    liveness->set_donate(3);
    GuildController::GetInstance()->UpdateLivenessInfo(liveness);
    EXPECT_EQ(Enrich("${GetGuildLiveness(3)}"), "3/3 done") << "the finished pattern once the total is reached";
}

}  // namespace
}  // namespace zt
