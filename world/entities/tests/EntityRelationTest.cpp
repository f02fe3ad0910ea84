/*
 * Asks the entity manager how a character relates to the user and checks the answer in cases where
 * several rules could apply. Each case starts from an emptied manager and default map flags, adds
 * a user if it needs one, lets its arrange function build the other character, and then queries
 * the relation. The entities and the scene flags are shared singletons, so the reset has to come
 * first.
 */
#include <functional>

#include <gtest/gtest.h>

#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityRelationManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/UserEntity.h"
#include "world/entities/tests/CharacterFixtures.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/scene/ZtSceneManager.h"

// The relation edges the rule order decides: who counts as whom, the
// newcomer protection of both sides and the one-way race table
// (race 1 to 2 enemy; newcomers below level 10).
namespace zt {
namespace {

using testing::EntityRecord;

class EntityRelationTest : public testing::DataRootTest {
protected:
    void SetUp() override { testing::WriteCharacterConfig(); }
    static EntityManager* entities() { return Singleton<EntityManager>::GetInstance(); }
    // Id and type are taken from the record, so they cannot disagree with it. The result is null
    // if the entity built is not a character.
    static CharacterEntity* Add(const pb::PBEntity& record) {
        return dynamic_cast<CharacterEntity*>(entities()->AddEntity(record.entity_id(), record.entity_type(), record));
    }
    static UserEntity* User() {
        Add(testing::UserRecord(1, 500));
        return entities()->get_userEntity();
    }
};

TEST_F(EntityRelationTest, OwnersNewcomersAndTheOneWayRaceTableDecide) {
    struct Case {
        const char* what;
        bool withUser;
        std::function<CharacterEntity*(UserEntity*)> arrange;
        pb::ERelationType relation;
    };
    // A player of `level` on a protected map, judged by a user in kill mode.
    auto facingAKiller = [](int level) {
        return [level](UserEntity* user) {
            Singleton<ZtSceneManager>::GetInstance()->set_freshman_protec(true);
            user->set_FightMode(pb::FIGHT_MODE_KILL);
            // The user is well above the newcomer limit, so the other side's level alone decides:
            // 9 is protected, 10 is not.
            user->get_Attributes()->set_level(50);
            CharacterEntity* other = Add(EntityRecord(30, 1));
            other->get_Attributes()->set_level(level);
            return other;
        };
    };
    const Case cases[] = {
        {"the user against itself, even in kill mode", true,
         [](UserEntity* user) {
             user->set_FightMode(pb::FIGHT_MODE_KILL);
             return user;
         },
         pb::RELATION_FRIEND},
        {"without a user everyone is a friend", false,
         [](UserEntity*) {
             CharacterEntity* other = Add(EntityRecord(30, 1));
             other->set_FightMode(pb::FIGHT_MODE_KILL);
             return other;
         },
         pb::RELATION_FRIEND},
        {"a race row does not answer the reversed pair", true,
         [](UserEntity* user) {
             // The pair is read as user to other. Here that is 2 to 1, which has no row; the pet
             // case below asks for 1 to 2 and gets an enemy.
             user->set_RaceID(2);
             CharacterEntity* npc = Add(EntityRecord(30, 2, 0, 0, 600));
             npc->set_RaceID(1);
             return npc;
         },
         pb::RELATION_FRIEND},
        {"a newcomer is neutral to a killer on a protected map", true, facingAKiller(9), pb::RELATION_NETURAL},
        {"the newcomer level itself is no longer protected", true, facingAKiller(10), pb::RELATION_ENEMY},
        {"a pet whose owner is out of view is judged as itself", true,
         [](UserEntity* user) {
             user->set_RaceID(1);
             pb::PBEntity record = EntityRecord(31, 3);
             // No entity 99 is added, so the owner cannot be found and the pet's own race is used.
             record.set_owner_id(99);
             CharacterEntity* pet = Add(record);
             pet->set_RaceID(2);
             return pet;
         },
         pb::RELATION_ENEMY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This also removes the previous user, so it has to precede User(). The protection flag
        // set by a killer case would otherwise carry over into the pet case.
        entities()->RemoveAllEntity();
        Singleton<ZtSceneManager>::GetInstance()->set_MapRelation(3);
        Singleton<ZtSceneManager>::GetInstance()->set_freshman_protec(false);
        UserEntity* user = c.withUser ? User() : nullptr;
        CharacterEntity* other = c.arrange(user);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(entities()->GetRelationType(other), c.relation);
    }
}

}  // namespace
}  // namespace zt
