/*
 * Follows condition texts from parsing to verdict, tip and display line. A text is split into
 * conditions of five fields, a kind and four parameters, and IsReachCondAll judges them in order
 * until one fails. Parsing fills one shared list and judging leaves its reason in one shared text,
 * so a later call overwrites what an earlier one produced. The fixture fills the singletons that
 * judging reads: the player entity, the active pet and the string table.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ClientEventManager.h"
#include "core/ConditionCheckMgr.h"
#include "features/pets/UserPetMgr.h"
#include "platform/runtime/Exceptions.h"
#include "protocol/EnumNames.h"
#include "protocol/records/cond.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "world/entities/EntityManager.h"

namespace {

using zt::Condition;
using zt::ConditionCheckMgr;
namespace pb = zt::pb;

// Builds an expected condition; parameters left out are 0, as they are written in most of the
// texts.
Condition Cond(pb::ECondType type, int32_t p1, int32_t p2 = 0, int32_t p3 = 0, int32_t p4 = 0) {
    return Condition{type, p1, p2, p3, p4};
}

TEST(ConditionParseTest, SeparatorsAndKindSpellingsGiveTheSameConditions) {
    const std::vector<Condition> expected{Cond(pb::ROLE_LV_CHECKER, 30), Cond(pb::ROLE_OCCUP_CHECKER, 2, -1, 0, 7)};
    // The literals are cut after each hex escape because an escape swallows the hex digits that
    // follow it: without the cut, the 30 after \x8C would be read as part of the escape.
    const char* texts[] = {
        "1,30,0,0,0;6,2,-1,0,7",
        ("1\xEF\xBC\x8C" "30\xEF\xBC\x8C" "0\xEF\xBC\x8C" "0\xEF\xBC\x8C" "0\xEF\xBC\x9B"
         "6\xEF\xBC\x8C" "2\xEF\xBC\x8C" "-1\xEF\xBC\x8C" "0\xEF\xBC\x8C" "7"),  // all full-width
        ("1,30\xEF\xBC\x8C" "0,0,0\xEF\xBC\x9B" "6\xEF\xBC\x8C" "2,-1,0,7"),    // mixed
        "ROLE_LV_CHECKER,30,0,0,0;ROLE_OCCUP_CHECKER,2,-1,0,7",
        ("ROLE_LV_CHECKER\xEF\xBC\x8C" "30,0,0,0\xEF\xBC\x9B" "6,2,-1,0,7"),
        "1,30,0,0,0;6,2,-1,0,7;",                          // trailing separator
        ("1,30,0,0,0\xEF\xBC\x9B" "6,2,-1,0,7\xEF\xBC\x9B"),  // trailing full-width separator
        " 1 , 30 ,0, 0,0 ;6,+2,-1,0,7",                    // blanks and signs
        "1,30,0,0;1,30,0,0,0;6,2,-1,0,7;6,2,0,0,0,0",      // four and six fields are skipped
    };
    for (const char* text : texts) {
        // The result must be compared before the next call, since every row is parsed into the
        // same list.
        EXPECT_EQ(ConditionCheckMgr::GetConditionListByCondStr(text), expected) << text;
    }
}

TEST(ConditionParseTest, EmptyOrFieldlessTextsGiveNoConditions) {
    // "1,2,3" has three fields and ",,,,," has six. The field count is checked before the fields
    // are read, so such entries are dropped quietly, whereas an empty field among five throws.
    for (const char* text : {"", ";", "\xEF\xBC\x9B\xEF\xBC\x9B", "1,2,3", ",,,,,"}) {
        EXPECT_TRUE(ConditionCheckMgr::GetConditionListByCondStr(text).empty()) << text;
    }
}

// Only names must be known members. A number is taken as it is, and such a kind later counts as
// reached.
TEST(ConditionParseTest, NumberOutsideTheEnumerationIsKeptAsKind) {
    const auto& list = ConditionCheckMgr::GetConditionListByCondStr("5000,1,2,3,4");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(static_cast<int32_t>(list[0].condType), 5000);
}

TEST(ConditionParseTest, BadFieldThrowsAndKeepsWhatWasReadBefore) {
    struct Case {
        const char* bad;
        const char* why;
    };
    const Case cases[] = {
        {"NO_SUCH_CHECKER,1,0,0,0", "unknown member name"},
        {"role_lv_checker,1,0,0,0", "names are case-sensitive"},
        {" ,1,0,0,0", "blank kind"},
        {"6,x,0,0,0", "parameter not a number"},
        {"6,1.5,0,0,0", "parameter not an integer"},
        {"6,,0,0,0", "empty parameter"},
        {"6,1,0,0,2147483648", "parameter overflows int32"},
        {"2147483648,1,0,0,0", "kind number overflows int32"},
    };
    // Parsing an empty text is used here to get hold of the shared list. The reference stays good
    // through the later Init calls, even those that throw.
    std::vector<Condition>& list = ConditionCheckMgr::GetConditionListByCondStr("");
    const std::vector<Condition> before{Cond(pb::ROLE_LV_CHECKER, 30), Cond(pb::ROLE_GENDER_CHECKER, 1)};
    for (const Case& c : cases) {
        // Two good conditions stand before the bad one and one after it. The list must end up with
        // exactly the first two: nothing is rolled back, and nothing behind the bad entry is read.
        const std::string text = std::string("1,30,0,0,0;7,1,0,0,0;") + c.bad + ";15,3,0,0,0";
        EXPECT_ANY_THROW(ConditionCheckMgr::Init(text)) << c.why;
        EXPECT_EQ(list, before) << c.why;
    }
    // The exception type tells which field was wrong: an unknown kind name, a parameter that is
    // not a number, or one too large for int32.
    EXPECT_THROW(ConditionCheckMgr::Init("X,1,0,0,0"), zt::EnumParseError);
    EXPECT_THROW(ConditionCheckMgr::Init("1,x,0,0,0"), runtime::FormatException);
    EXPECT_THROW(ConditionCheckMgr::Init("1,99999999999,0,0,0"), runtime::OverflowException);
}

// The player (level 30, occupation 2, gender 1, no transformation) with a
// pet (level 10, power 5,000,000,000, aptitude sum 300), and every
// not-reached text in the condition group.
class ConditionCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        zt::pb::PBEntity record;
        record.set_entity_id(1);
        // Calling the mutable accessor is enough to make the position present in the record, with
        // default values.
        record.mutable_position();
        record.mutable_player_main_data()->set_occupation(static_cast<zt::pb::PBOccupationType>(2));
        record.mutable_player_main_data()->set_gender(static_cast<zt::pb::PBGenderType>(1));
        user = dynamic_cast<zt::UserEntity*>(zt::Singleton<zt::EntityManager>::GetInstance()->AddEntity(0, 0, record));
        // The level is set on the entity's attributes, whereas occupation and gender come from the
        // record.
        user->get_Attributes()->set_level(30);

        auto active = std::make_unique<zt::Pet>();
        active->set_level(10);
        // Deliberately above the int32 range, so the largest threshold a condition can hold is
        // still met, but only if the comparison is done in 64 bits.
        active->set_power(5'000'000'000);
        google::protobuf::RepeatedPtrField<zt::pb::PBBasicProperty> zizhi;
        // The three values add up to 100 + 120 + 80 = 300, the boundary used by the aptitude
        // cases.
        for (auto [type, value] : {std::pair{1, 100}, {2, 120}, {3, 80}}) {
            zt::pb::PBBasicProperty* entry = zizhi.Add();
            entry->set_property_type(static_cast<zt::pb::EPropertyType>(type));
            entry->set_property_value(value);
        }
        active->InitZizhi(&zizhi);
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty. Once
        // a test removes the pet, the pointer must not be used.
        pet = active.get();
        zt::Singleton<zt::UserPetMgr>::GetInstance()->set_userPet(std::move(active));

        // Group 12 is where the checker looks up both these texts and the display templates.
        for (auto [key, text] : texts) strings->AddStaticString(12, std::string(key), text);
    }

    void RemovePet() { zt::Singleton<zt::UserPetMgr>::GetInstance()->set_userPet(nullptr); }
    void RemovePlayer() { zt::Singleton<zt::EntityManager>::GetInstance()->RemoveAllEntity(); }

    // Tip texts as delivered; nullopt for a null argument.
    void CaptureTips() {
        // Tips arrive as event 107 with one argument. Null is kept apart from an empty string,
        // because a missing player produces a tip with a null text.
        zt::ClientEventManager::GetInstance()->RegisterEvent(107, zt::EventDelegate([this](const zt::ClientEvent& e) {
            ASSERT_EQ(e.arms().size(), 1u);
            if (e.arms()[0].IsNull())
                tips.push_back(std::nullopt);
            else
                tips.push_back(e.GetParameter<std::string>(0));
        }));
    }

    const std::vector<std::pair<std::string_view, std::string>> texts{
        {ConditionCheckMgr::kNotReachLevelKey, "level too low"},
        {ConditionCheckMgr::kNotReachOccupKey, "wrong occupation"},
        {ConditionCheckMgr::kNotReachGenderKey, "wrong gender"},
        {ConditionCheckMgr::kNotReachPetLevelKey, "pet level too low"},
        {ConditionCheckMgr::kNotReachPetPowerKey, "pet too weak"},
        {ConditionCheckMgr::kNotReachPetZizhiKey, "pet aptitude too low"},
        {ConditionCheckMgr::kNotReachBianshenKey, "transformed"},
    };
    zt::StaticStringMgr* strings = zt::Singleton<zt::StaticStringMgr>::GetInstance();
    zt::UserEntity* user = nullptr;
    zt::Pet* pet = nullptr;
    std::vector<std::optional<std::string>> tips;
};

TEST_F(ConditionCheckTest, EachJudgedKindAtItsBoundary) {
    struct Case {
        const char* condStr;
        bool reached;
        const char* text;  // NotReachConditionStr afterwards
    };
    // Level and the pet values are minimums that include the threshold, so 30 passes at level 30
    // and 31 fails; gender has to be equal. Kinds the client does not judge pass whatever their
    // parameters are.
    const Case cases[] = {
        {"ROLE_LV_CHECKER,30,0,0,0", true, ""},
        {"ROLE_LV_CHECKER,31,0,0,0", false, "level too low"},
        {"ROLE_OCCUP_CHECKER,2,0,0,0", true, ""},
        {"ROLE_OCCUP_CHECKER,3,0,0,0", false, "wrong occupation"},
        {"ROLE_GENDER_CHECKER,1,0,0,0", true, ""},
        {"ROLE_GENDER_CHECKER,0,0,0,0", false, "wrong gender"},
        {"COND_TYPE_PET_MIN_LV,10,0,0,0", true, ""},
        {"COND_TYPE_PET_MIN_LV,11,0,0,0", false, "pet level too low"},
        {"COND_TYPE_PET_COMBAT_POWER,2147483647,0,0,0", true, "" /* compared in 64 bits */},
        {"COND_TYPE_PET_ZIZHI_SUM,300,0,0,0", true, ""},
        {"COND_TYPE_PET_ZIZHI_SUM,301,0,0,0", false, "pet aptitude too low"},
        {"COND_TYPE_NOT_BIANSHEN,0,0,0,0", true, ""},
        {"KILL_MONSTER_CHECKER,999999,0,0,0", true, "" /* the server's to judge */},
        {"5000,1,0,0,0", true, ""},
        {"1,30,0,0,0;6,2,0,0,0;7,1,0,0,0;15,1,0,0,0;109,0,0,0,0", true, ""},
    };
    for (const Case& c : cases) {
        // The old text proves that a passing check empties it and does not merely leave it alone.
        ConditionCheckMgr::set_NotReachConditionStr("stale");
        EXPECT_EQ(ConditionCheckMgr::IsReachCondAll(c.condStr, false), c.reached) << c.condStr;
        EXPECT_EQ(ConditionCheckMgr::get_NotReachConditionStr(), std::optional<std::string>(c.text)) << c.condStr;
    }
}

TEST_F(ConditionCheckTest, TransformationAndPetPowerFailures) {
    // Both flags are needed for the condition to fail; clearing the first is enough to make it
    // pass again, even with the second still set.
    user->SetBuffState(true, true);
    EXPECT_FALSE(ConditionCheckMgr::IsReachCondAll("109,0,0,0,0", false));
    EXPECT_EQ(ConditionCheckMgr::get_NotReachConditionStr(), "transformed");
    user->SetBuffState(false, true);  // no buff state: not transformed
    EXPECT_TRUE(ConditionCheckMgr::IsReachCondAll("109,0,0,0,0", false));

    // Thresholds are int32, so the fixture's five billion could never fall short. The power is
    // lowered to let this kind fail at 1001.
    pet->set_power(1000);
    EXPECT_FALSE(ConditionCheckMgr::IsReachCondAll("19,1001,0,0,0", false));
    EXPECT_EQ(ConditionCheckMgr::get_NotReachConditionStr(), "pet too weak");
}

TEST_F(ConditionCheckTest, PetKindsPassWithoutActivePet) {
    RemovePet();
    // These are the pet level, power and aptitude kinds with values the fixture's pet would miss,
    // apart from power. With no pet there is nothing to compare and they pass.
    EXPECT_TRUE(ConditionCheckMgr::IsReachCondAll("15,999,0,0,0;19,2147483647,0,0,0;45,999999,0,0,0", false));
}

TEST_F(ConditionCheckTest, PlayerMainDataMissingReadsOccupationAndGenderZero) {
    // Without the sub-record both values read as 0, so a condition asking for 0 is met and one
    // asking for occupation 2 is not.
    user->get_pbEntity()->clear_player_main_data();
    EXPECT_TRUE(ConditionCheckMgr::IsReachCondAll("6,0,0,0,0;7,0,0,0,0", false));
    EXPECT_FALSE(ConditionCheckMgr::IsReachCondAll("6,2,0,0,0", false));
}

TEST_F(ConditionCheckTest, FirstFailureStopsTheCheckAndTipsItsText) {
    CaptureTips();
    // The second condition would pass and clear the text were it judged.
    EXPECT_FALSE(ConditionCheckMgr::IsReachCondAll("1,31,0,0,0;6,2,0,0,0", true));
    EXPECT_EQ(tips, (std::vector<std::optional<std::string>>{"level too low"}));
    EXPECT_EQ(ConditionCheckMgr::get_NotReachConditionStr(), "level too low");

    // The first condition passes, gender 1 is not 0, and the level condition is never reached.
    // Were it judged, the text would be about the level.
    EXPECT_FALSE(ConditionCheckMgr::IsReachCondAll("6,2,0,0,0;7,0,0,0,0;1,31,0,0,0", false));
    EXPECT_EQ(tips.size(), 1u) << "no tip without showTip";
    EXPECT_EQ(ConditionCheckMgr::get_NotReachConditionStr(), "wrong gender");

    // Asking for tips changes nothing when the check passes, nor when there is no condition at
    // all.
    EXPECT_TRUE(ConditionCheckMgr::IsReachCondAll("1,1,0,0,0", true));
    EXPECT_TRUE(ConditionCheckMgr::IsReachCondAll("", true));
    EXPECT_EQ(tips.size(), 1u);
}

TEST_F(ConditionCheckTest, AptitudeFailureTipsItsOwnText) {
    CaptureTips();
    // The level condition passes first and the sum of 300 misses 301, so the tip must come from
    // the second condition.
    EXPECT_FALSE(ConditionCheckMgr::IsReachCondAll("1,1,0,0,0;45,301,0,0,0", true));
    EXPECT_EQ(tips, (std::vector<std::optional<std::string>>{"pet aptitude too low"}));
}

TEST_F(ConditionCheckTest, WithoutPlayerEntityNothingIsReachedAndTextIsKept) {
    RemovePlayer();
    CaptureTips();
    // This kind passes whenever a player exists, so the failure can only come from the missing
    // entity.
    EXPECT_FALSE(ConditionCheckMgr::IsReachCondAll("KILL_MONSTER_CHECKER,1,0,0,0", true));
    // Nothing in this test has written the text so far; it must still be null, because a check
    // without a player does not touch it.
    EXPECT_EQ(ConditionCheckMgr::get_NotReachConditionStr(), std::nullopt);
    EXPECT_EQ(tips, (std::vector<std::optional<std::string>>{std::nullopt})) << "the tip carries the null text";

    ConditionCheckMgr::set_NotReachConditionStr("earlier");
    pb::PBMsgCond msg;
    msg.set_type(pb::ROLE_LV_CHECKER);
    EXPECT_FALSE(ConditionCheckMgr::CheckCondtion(&msg));
    EXPECT_EQ(ConditionCheckMgr::get_NotReachConditionStr(), "earlier");

    EXPECT_TRUE(ConditionCheckMgr::IsReachCondAll("", true)) << "no condition: nothing to judge";
    // Null here means there was no player to judge; with a player, an empty text gives an empty
    // list instead.
    EXPECT_EQ(ConditionCheckMgr::GetAllCondtionOutputStr("1,1,0,0,0"), std::nullopt);
    EXPECT_EQ(ConditionCheckMgr::GetAllCondtionOutputStr(""), std::nullopt);
}

TEST_F(ConditionCheckTest, NullConditionIsNotReached) {
    ConditionCheckMgr::set_NotReachConditionStr("earlier");
    // The casts choose between the two overloads, which a bare nullptr would leave ambiguous.
    EXPECT_FALSE(ConditionCheckMgr::CheckCondtion(static_cast<const Condition*>(nullptr)));
    EXPECT_FALSE(ConditionCheckMgr::CheckCondtion(static_cast<const pb::PBMsgCond*>(nullptr)));
    EXPECT_EQ(ConditionCheckMgr::get_NotReachConditionStr(), "earlier");
    EXPECT_EQ(ConditionCheckMgr::GetConditionOuputStr(nullptr), "");
}

TEST_F(ConditionCheckTest, ProtocolConditionReadsValueAndSkipsAptitude) {
    struct Case {
        pb::ECondType type;
        int32_t value;
        bool reached;
    };
    // The threshold is the value field. Aptitude is not judged for protocol conditions, so 999999
    // passes here although the same kind fails at 301 in a condition text.
    const Case cases[] = {
        {pb::ROLE_LV_CHECKER, 30, true},          {pb::ROLE_LV_CHECKER, 31, false},
        {pb::ROLE_OCCUP_CHECKER, 2, true},        {pb::ROLE_GENDER_CHECKER, 2, false},
        {pb::COND_TYPE_PET_MIN_LV, 11, false},    {pb::COND_TYPE_PET_ZIZHI_SUM, 999999, true},
        {pb::KILL_MONSTER_CHECKER, 999999, true},
    };
    for (const Case& c : cases) {
        pb::PBMsgCond msg;
        msg.set_type(c.type);
        msg.set_value(c.value);
        // If param1 were read by mistake, the level 31 row would compare against -1000 and pass.
        msg.set_param1(-1000);  // param1 of the record is not the threshold
        EXPECT_EQ(ConditionCheckMgr::CheckCondtion(&msg), c.reached)
            << zt::EnumNames::NameOf(c.type) << " " << c.value;
    }
}

TEST_F(ConditionCheckTest, LaterParseRefillsTheReturnedList) {
    // The returned reference is the shared list itself. Code that needs the conditions after
    // another parse, check or display call must copy them first.
    std::vector<Condition>& list = ConditionCheckMgr::GetConditionListByCondStr("1,30,0,0,0;6,2,0,0,0");
    ASSERT_EQ(list.size(), 2u);
    ConditionCheckMgr::IsReachCondAll("7,1,0,0,0", false);
    EXPECT_EQ(list, std::vector<Condition>{Cond(pb::ROLE_GENDER_CHECKER, 1)});
    ConditionCheckMgr::GetAllCondtionOutputStr("");
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(&ConditionCheckMgr::GetConditionListByCondStr("1,1,0,0,0"), &list);
}

TEST_F(ConditionCheckTest, DisplayLinesUseTheKindTemplate) {
    // {0} receives the reached or not-reached prefix and {1} the first parameter.
    strings->AddStaticString(12, "ROLE_LV_CHECKER", "{0} level {1}");
    strings->AddStaticString(12, "COND_TYPE_PET_MIN_LV", "{0} pet level {1}");
    strings->AddStaticString(12, "KILL_MONSTER_CHECKER", "");
    const std::string met(ConditionCheckMgr::kReachedPrefix);
    const std::string notMet(ConditionCheckMgr::kNotReachedPrefix);

    // At level 30 the first condition is met and the second is not; the pet's level 10 misses 12.
    // The five conditions give four lines, so line indexes do not match condition indexes.
    auto lines = ConditionCheckMgr::GetAllCondtionOutputStr(
        "1,30,0,0,0;1,31,0,0,0;KILL_MONSTER_CHECKER,5,0,0,0;15,12,0,0,0;7,1,0,0,0");
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (std::vector<std::string>{
                          met + " level 30",
                          notMet + " level 31",
                          // an empty template gives no line
                          notMet + " pet level 12",
                          "ROLE_GENDER_CHECKER",  // no template: the key comes back and is the line
                      }));

    EXPECT_EQ(ConditionCheckMgr::GetAllCondtionOutputStr(""), std::vector<std::string>{});

    // A missing group gives an empty text, unlike a missing key within an existing group, which
    // comes back as the key.
    strings->RemoveGroup(12);
    const Condition level = Cond(pb::ROLE_LV_CHECKER, 1);
    EXPECT_EQ(ConditionCheckMgr::GetConditionOuputStr(&level), "") << "no group: no template";
}

}  // namespace
