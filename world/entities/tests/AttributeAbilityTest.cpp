/*
 * Feeds server messages and direct calls into a character's attribute code and checks what comes
 * out: stored values, raised events, delegate calls and gain prompts. Most tests first create the
 * local player through the entity manager singleton, then start an event log, so events raised
 * while the player is built are not counted. Messages then go to the player or its attribute
 * ability, which write into a property store and into other managers such as those for titles and
 * treasure. Many tests add a second character to show which effects belong to the local player
 * alone.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/ClientEventManager.h"
#include "core/MonoBehaviourSingle.h"
#include "features/fashion/TitleManager.h"
#include "features/growth/treasure/TreasureController.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/TitleFixture.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PetEntity.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/tests/CharacterFixtures.h"
#include "world/entities/tests/EntityFixtures.h"

namespace zt {
namespace {

using testing::EntityRecord;
using testing::EventLog;
using testing::UserRecord;

class AttributeAbilityTest : public testing::DataRootTest {
protected:
    void SetUp() override { testing::WriteCharacterConfig(); }

    static EntityManager* entities() { return Singleton<EntityManager>::GetInstance(); }
    // Adds entity 1 as the local player and returns what the manager then holds as its user
    // entity. The view data entry sets max hp to 1000, the base from which the hp tests below
    // count. Attack type 0 stands for physical and 1 for magic in the prompt test.
    static UserEntity* User(int attackType = 0) {
        pb::PBEntity record = UserRecord(1, 500);
        auto* view = record.add_view_data();
        view->set_data_type(pb::EVIEW_DATA_MAX_HP);
        view->set_data_value(1000);
        entities()->AddEntity(1, 0, record);
        UserEntity* user = entities()->get_userEntity();
        user->set_AttackType(attackType);
        return user;
    }
    // Packs the pairs into one message in the order given. An empty list gives a message without
    // properties, which still counts as a character's first update.
    static pb::PBS2CMsgEntityPropertyUpdate Update(std::vector<std::pair<pb::PBEntityProp, int>> values) {
        pb::PBS2CMsgEntityPropertyUpdate message;
        for (auto [type, value] : values) {
            auto* info = message.add_property();
            info->set_type(type);
            info->set_state(value);
        }
        return message;
    }
    // The gain prompts raised, as their texts.
    std::vector<std::string> prompts;
    // Call this after the player has been created. The handler writes into the fixture's own list,
    // which outlives the test body.
    void ListenPrompts() {
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            Property::GainPromptEvent, EventDelegate([this](const ClientEvent& event) {
                EXPECT_EQ(event.GetParameter<int>(0), Property::GainPromptKind);
                prompts.push_back(event.GetParameter<std::string>(1));
            }));
    }
};

TEST_F(AttributeAbilityTest, GainsArePromptedToTheLocalPlayerFromTheSecondUpdateOn) {
    UserEntity* user = User();
    ListenPrompts();
    EventLog events({AttributeAbility::EventHpChanged});
    // The record already put max hp at 1000, so this message changes nothing; its job is to use up
    // the first update, which does not prompt.
    user->UpdateProperty(Update({{pb::PROPERTY_MAX_HP, 1000}}));
    EXPECT_TRUE(prompts.empty()) << "no prompt on the first message";
    EXPECT_EQ(events.Count(AttributeAbility::EventHpChanged), 0) << "max hp unchanged";

    // The prompt carries the gain, not the new total: 1200 - 1000 = 200 is the text searched for
    // below.
    user->UpdateProperty(Update({{pb::PROPERTY_MAX_HP, 1200}}));
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_NE(prompts[0].find("200"), std::string::npos) << prompts[0];
    // The one logged argument is 1, the id under which the local player was added.
    EXPECT_EQ(events.Args(AttributeAbility::EventHpChanged), std::vector<int>{1});
    EXPECT_EQ(user->get_Attributes()->get_maxHp(), 1200);

    user->UpdateProperty(Update({{pb::PROPERTY_MAX_HP, 1100}}));
    EXPECT_EQ(prompts.size(), 1u) << "a loss is not prompted";

    // Another player's gains are never prompted.
    auto* other = static_cast<PlayerEntity*>(entities()->AddEntity(2, 1, EntityRecord(2, 1)));
    // The empty message spends the other player's first update. Without it, the missing prompt on
    // the next line could come from the first-update rule and would prove nothing about whose gain
    // it is.
    other->UpdateProperty(Update({}));
    other->UpdateProperty(Update({{pb::PROPERTY_MAX_HP, 5000}}));
    EXPECT_EQ(prompts.size(), 1u);
}

TEST_F(AttributeAbilityTest, PromptRuleByTypeAndAttackType) {
    struct Case {
        int type;
        bool physical;
        bool magic;
    };
    // The rows sit on both sides of the points where the rule changes: 4 is silent and 5 prompts
    // for both attack types, 9 prompts for physical only, 11 for magic only, and 38 prompts while
    // 39 does not.
    const Case cases[] = {
        {0, false, false},  {4, false, false},  {5, true, true},    {9, true, false},  {10, true, false},
        {11, false, true},  {12, false, true},  {15, true, false},  {16, false, true}, {17, true, false},
        {18, false, true},  {38, true, true},   {39, false, false}, {45, false, false}, {70, false, false},
        {71, true, false},  {72, true, true},   {73, false, true},  {76, true, true},  {77, false, false},
        {80, false, false},
    };
    // Must run before the player is added. Type 5 prompts for both attack types once a local
    // player exists, so a false here can come from nothing but the missing player.
    Property none(static_cast<pb::PBEntityProp>(5));
    EXPECT_FALSE(none.IfShowChangePrompt()) << "no local player";
    UserEntity* user = User();
    for (const Case& c : cases) {
        Property property(static_cast<pb::PBEntityProp>(c.type));
        // The same property object answers for both attack types, because the rule reads the
        // player's attack type at the time of the call and not when the property is made.
        user->set_AttackType(0);
        EXPECT_EQ(property.IfShowChangePrompt(), c.physical) << "physical, type " << c.type;
        user->set_AttackType(1);
        EXPECT_EQ(property.IfShowChangePrompt(), c.magic) << "magic, type " << c.type;
    }
}

TEST_F(AttributeAbilityTest, PropertyReadsByTypeAndName) {
    PropertyManager store;
    EXPECT_EQ(store.GetProperty(5), nullptr) << "empty until Init";
    EXPECT_EQ(store.GetPropertyValue(5), 0);
    store.Init();
    // A slot's index and its property's type must agree, since lookups go by type number.
    for (int type = 0; type < Property::PropertyEnd; ++type) {
        ASSERT_NE(store.GetProperty(type), nullptr) << type;
        EXPECT_EQ(store.GetProperty(type)->get_Type(), type);
        EXPECT_EQ(store.GetPropertyValue(type), 0) << type;
    }
    // The pointer leads into the store itself, so a value written through it is what the lookup by
    // name finds. The max hp setter likewise shares its slot with the name PROPERTY_MAX_HP.
    store.GetProperty(pb::PROPERTY_RUN_SPEED)->UpdateValue(4500);
    store.set_maxHp(900);
    EXPECT_EQ(store.GetPropertyValue("PROPERTY_RUN_SPEED"), 4500);
    EXPECT_EQ(store.GetPropertyValue("PROPERTY_MAX_HP"), 900);
    EXPECT_EQ(store.GetPropertyValue("NO_SUCH_PROPERTY"), 0);
    // 80 is a valid type and 81 is past the end. Numbers out of range on either side, like unknown
    // names, read as 0, while asking for the property itself gives null.
    EXPECT_EQ(store.GetPropertyValue(81), 0);
    EXPECT_EQ(store.GetPropertyValue(-1), 0);
    EXPECT_EQ(store.GetProperty(81), nullptr);
    EXPECT_EQ(store.GetProperty(80)->get_Type(), 80);
    store.Init();
    EXPECT_EQ(store.get_maxHp(), 0) << "Init replaces every slot";
}

TEST_F(AttributeAbilityTest, HpArithmeticAndItsEvents) {
    UserEntity* user = User();
    AttributeAbility* attributes = user->get_Attributes();
    EventLog events({AttributeAbility::EventHpChanged, AttributeAbility::EventUserHpLost});
    struct Step {
        const char* what;
        int amount;
        int hp;
        int lostEvents;
    };
    // This call raises the first hp event, which is why the counter below starts at 1. Its flag
    // also records 900 as the confirmed hp, and the later steps must leave that number alone.
    attributes->SetCurrentHp(900, true);
    // Starting from 900 with a maximum of 1000: 900 + 500 stops at 1000, 1000 - 300 = 700, 700 -
    // 2000 stops at 0, and 0 + 50 = 50. The loss count rises on the two reductions and stays put
    // on the additions.
    const Step steps[] = {{"add", 500, 1000, 0}, {"reduce", 300, 700, 1}, {"reduce", 2000, 0, 2}, {"add", 50, 50, 2}};
    int hpEvents = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.what) + " " + std::to_string(step.amount));
        if (std::string(step.what) == "add")
            attributes->AddHp(step.amount);
        else
            attributes->ReduceHp(step.amount);
        EXPECT_EQ(attributes->get_currentHp(), step.hp);
        // One hp event per step, also where the result was cut off at 0 or at the maximum.
        EXPECT_EQ(events.Count(AttributeAbility::EventHpChanged), ++hpEvents);
        EXPECT_EQ(events.Count(AttributeAbility::EventUserHpLost), step.lostEvents);
    }
    EXPECT_EQ(attributes->get_PropertyMgr()->get_curActualHp(), 900) << "only SetCurrentHp with the flag confirms";
    EXPECT_FLOAT_EQ(attributes->get_hpPercent(), 0.05f);
    EXPECT_EQ(attributes->get_hpPercentStr(), "50/1000");

    // Another player losing hp raises no local-player event.
    auto* other = static_cast<PlayerEntity*>(entities()->AddEntity(2, 1, EntityRecord(2, 1)));
    other->get_Attributes()->ReduceHp(10);
    EXPECT_EQ(events.Count(AttributeAbility::EventUserHpLost), 2);
    // With a maximum of 0 the share is reported as 0 instead of being divided out.
    other->get_Attributes()->set_maxHp(0);
    EXPECT_EQ(other->get_Attributes()->get_hpPercent(), 0.0f);
}

TEST_F(AttributeAbilityTest, TheShownHpEndsOnTheConfirmedHpWhenTheLastPendingActionIsPlayed) {
    AttributeAbility* attributes = User()->get_Attributes();
    attributes->SetCurrentHp(1000, true);
    // Each of these two calls stores a newly confirmed hp and counts one more pending action. The
    // first revert lowers the count from 2 to 1 and leaves the shown 1000 - 100 = 900; the second
    // reaches 0 and copies the latest confirmed value, 600, into the shown hp.
    attributes->SetCurActualHp(800);
    attributes->SetCurActualHp(600);
    attributes->ReduceHp(100);
    attributes->RevertCurActualHp();
    EXPECT_EQ(attributes->get_currentHp(), 900) << "one action still pending";
    attributes->RevertCurActualHp();
    EXPECT_EQ(attributes->get_currentHp(), 600);
    attributes->RevertCurActualHp();
    EXPECT_EQ(attributes->get_PropertyMgr()->get_curActualHpRef(), 0) << "never below zero";
}

TEST_F(AttributeAbilityTest, NumericalDataTreatsNegativeNumbersAsUnchanged) {
    UserEntity* user = User();
    AttributeAbility* attributes = user->get_Attributes();
    EventLog events({AttributeAbility::EventUserPowerChanged, AttributeAbility::EventSkillPower,
                     AttributeAbility::EventEnergy});
    std::vector<std::pair<float, float>> mp, exp;
    std::vector<int> power;
    // The delegates capture the local lists by reference, so the player must not raise these
    // events after the test body has ended.
    attributes->add_OnMPChangeEvent(OnMpChangeDelegate([&](float c, float m) { mp.emplace_back(c, m); }));
    attributes->add_OnExpChangeEvent(OnExpChangeDelegate([&](float c, float m) { exp.emplace_back(c, m); }));
    attributes->add_OnPowerChangeEvent(OnPowerChangeDelegate([&](int p) { power.push_back(p); }));

    // Fields left unset, such as max_exp, arrive as -1 and count as unchanged. cur_ap is the
    // exception: a negative number is stored as 0 energy and raises events, while 0 itself leaves
    // the energy as it is.
    pb::PBPlayerNumericalData data;
    data.set_cur_mp(40);
    data.set_cur_exp(500);
    data.set_power(3000);
    data.set_skill_power(-1);
    data.set_blood_pool(-1);
    data.set_cur_ap(-5);
    data.set_skill_exp(12);
    attributes->UpdatePlayerNumericalData(data);
    EXPECT_EQ(attributes->get_currentMP(), 40);
    EXPECT_EQ(mp.size(), 1u);
    EXPECT_EQ(attributes->get_currentExp(), 500);
    EXPECT_EQ(attributes->get_maxExp(), 0) << "max_exp -1 leaves it";
    EXPECT_EQ(exp, (std::vector<std::pair<float, float>>{{500.0f, 0.0f}}));
    EXPECT_EQ(power, std::vector<int>{3000});
    EXPECT_EQ(events.Count(AttributeAbility::EventUserPowerChanged), 1);
    EXPECT_EQ(events.Count(AttributeAbility::EventSkillPower), 0);
    EXPECT_EQ(SingleBase<TreasureController>::GetInstance()->get_curEnergy(), 0) << "negative energy is 0";
    EXPECT_EQ(events.Count(AttributeAbility::EventEnergy), 2) << "the treasure controller's and this one's";
    EXPECT_EQ(attributes->get_skillExp(), 12);

    pb::PBPlayerNumericalData again;  // every field unchanged but power, equal to the last one
    again.set_power(3000);
    again.set_cur_ap(0);
    attributes->UpdatePlayerNumericalData(again);
    EXPECT_EQ(events.Count(AttributeAbility::EventUserPowerChanged), 1) << "no event for the same power";
    EXPECT_EQ(events.Count(AttributeAbility::EventEnergy), 2) << "cur_ap 0 leaves the energy";
    EXPECT_EQ(mp.size(), 1u);
    EXPECT_EQ(exp.size(), 1u);
    EXPECT_EQ(attributes->get_skillExp(), 12) << "an unchanged skill experience is kept";
}

TEST_F(AttributeAbilityTest, LevelsOnlyRiseAndViewDataSetsHpAndLevel) {
    UserEntity* user = User();
    EventLog events({AttributeAbility::EventUserLevelUp, AttributeAbility::EventHpChanged});
    std::vector<int> levels;
    user->get_Attributes()->add_OnLevelChangeEvent(OnLevelChangeDelegate([&](int l) { levels.push_back(l); }));
    // Setting the level directly raises no level event. The two updates that follow offer 10,
    // which is lower, and 12, which is equal, so both are ignored; the 13 sent later is the first
    // real rise.
    user->get_Attributes()->set_level(12);
    user->get_Attributes()->UpdateLevel1(10);
    user->get_Attributes()->UpdateLevel1(12);
    EXPECT_TRUE(levels.empty());
    pb::PBMsgS2CViewDataBroadcast view;
    auto add = [&](pb::EViewDataType type, int value) {
        auto* data = view.add_view_data();
        data->set_data_type(type);
        data->set_data_value(value);
    };
    // View data carries hp as confirmed: 640 must show up both as the current hp and as the
    // confirmed one. The maximum goes from 1000 to 2000 in the same message.
    add(pb::EVIEW_DATA_CUR_HP, 640);
    add(pb::EVIEW_DATA_MAX_HP, 2000);
    add(pb::EVIEW_DATA_CUR_LEVEL, 13);
    user->get_Attributes()->UpdateRuntimeInfo(view);
    EXPECT_EQ(user->get_Attributes()->get_currentHp(), 640);
    EXPECT_EQ(user->get_Attributes()->get_PropertyMgr()->get_curActualHp(), 640);
    EXPECT_EQ(user->get_Attributes()->get_maxHp(), 2000);
    EXPECT_EQ(levels, std::vector<int>{13});
    EXPECT_EQ(events.Args(AttributeAbility::EventUserLevelUp), std::vector<int>{13});
    EXPECT_EQ(user->get_Level(), 13) << "the record's main data follows";
}

TEST_F(AttributeAbilityTest, TheLocalPlayersPetKeepsItsOwnersPace) {
    UserEntity* user = User();
    auto setSpeeds = [](CharacterEntity* c, int walk, int run) {
        c->get_Attributes()->get_PropertyMgr()->GetProperty(pb::PROPERTY_WALK_SPEED)->UpdateValue(walk);
        c->get_Attributes()->get_PropertyMgr()->GetProperty(pb::PROPERTY_RUN_SPEED)->UpdateValue(run);
    };
    setSpeeds(user, 2000, 5000);
    // Type 9 is the pet that follows the local player's pace. Its own speeds differ from the
    // owner's in both gaits, so a result of 1 or 9 would show that the wrong store was read.
    auto* pet = static_cast<CharacterEntity*>(entities()->AddEntity(3, 9, EntityRecord(3, 9)));
    ASSERT_NE(pet, nullptr);
    setSpeeds(pet, 1000, 9000);
    // Only the owner's moving state is set. State 1 picks the walk speed and 2 the run speed, and
    // stored speeds are thousandths: 2000 becomes 2.0 and 5000 becomes 5.0.
    user->get_MoveAbility()->MovingState = 1;
    EXPECT_FLOAT_EQ(pet->get_Attributes()->get_MovingSpeed(), 2.0f);
    user->get_MoveAbility()->MovingState = 2;
    EXPECT_FLOAT_EQ(pet->get_Attributes()->get_MovingSpeed(), 5.0f);
    // A type 3 pet uses its own moving state and speed, so 1000 gives 1.0 although the owner is
    // still running.
    auto* otherPet = static_cast<CharacterEntity*>(entities()->AddEntity(4, 3, EntityRecord(4, 3)));
    setSpeeds(otherPet, 1000, 9000);
    otherPet->get_MoveAbility()->MovingState = 1;
    EXPECT_FLOAT_EQ(otherPet->get_Attributes()->get_MovingSpeed(), 1.0f);
}

TEST_F(AttributeAbilityTest, TitleListsMarkAndUnmarkTheirTitles) {
    // Title 40 under two types (two entries), 41 under one.
    testing::ItemFixtureBuilder items;
    testing::AddTitles(items, {{.type = 1, .titles = {40, 41}}, {.type = 2, .titles = {40}}},
                       {{.id = 40, .nodes = {{4001, "Brave"}}}, {.id = 41, .nodes = {{4101, "Sage"}}}});
    items.Install();
    TitleManager* titles = Singleton<TitleManager>::GetInstance();
    AttributeAbility* attributes = User()->get_Attributes();

    pb::PBS2CRoleTitleList list;
    // The messages name title nodes, while the manager answers with titles: node 4001 belongs to
    // title 40, so 40 is what it reports as worn.
    list.set_wear_title(4001);
    list.set_choose_title(1);
    auto* node = list.add_role_title_list();
    node->set_title_id(4001);
    node->set_title_time(77);
    attributes->UpdateRoleTitleInfo(list);
    EXPECT_EQ(titles->get_WearTitleId(), 40);
    EXPECT_EQ(titles->get_ChooseTitleId(), 40);
    // Title 40 is listed under two types, and both entries must carry the mark, the time and the
    // node.
    for (const TitleInfo& info : titles->get_TitleDict()[40]) {
        EXPECT_TRUE(info.get_HasGot());
        EXPECT_EQ(info.get_GotTime(), 77);
        EXPECT_EQ(info.get_NodeId(), 4001);
    }
    pb::PBS2CAddNewTitleNotify added;
    added.mutable_new_title()->set_title_id(4101);
    attributes->AddRoleTitleInfo(added);
    EXPECT_TRUE(titles->get_TitleDict()[41][0].get_HasGot());

    // Removing the node of the worn title also clears the worn and chosen ids. The entry under the
    // second type is checked as well, and title 41 must keep its mark.
    pb::PBS2CDelTitleListNotify removed;
    removed.add_title_id_list(4001);
    attributes->DeleteRoleTitleInfo(removed);
    EXPECT_EQ(titles->get_WearTitleId(), 0);
    EXPECT_EQ(titles->get_ChooseTitleId(), 0);
    EXPECT_FALSE(titles->get_TitleDict()[40][1].get_HasGot());
    EXPECT_TRUE(titles->get_TitleDict()[41][0].get_HasGot());
}

}  // namespace
}  // namespace zt
