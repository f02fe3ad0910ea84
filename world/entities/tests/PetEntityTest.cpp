/*
 * Checks how a PetEntity follows the skin in its record: the skin id serves as the character sheet
 * id, whose row supplies the prefab and the state machine. InstallSkins writes those rows before
 * each test, PetRecord builds the server record and Add passes it to the entity manager, which is
 * shared by the tests. A body's model appears only once CharacterFrames has handed it over, so
 * checks on the model name come after HandOver. Further tests cover the owner's influence on the
 * logic type, bodies returning to the pool, and hiding at the show limit.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfAnimationSpeed.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/TempDataRoot.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PetEntity.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/tests/CharacterFixtures.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {
namespace {

using testing::EntityRecord;
using testing::RowMessage;
using testing::UserRecord;

// Skins 801 (prefab "pet_cat", state machine 9801) and 802 ("pet_dog");
// skin 803 has no sheet row.
constexpr int Cat = 801, Dog = 802, Missing = 803;

// Each skin row names its prefab and its state machine in the same nested message, so changing the
// skin changes both. The state machine ids need rows of their own, and skin 803 is deliberately
// given none.
void InstallSkins() {
    auto skin = [](int id, const char* prefab, int fsm) {
        return RowMessage().Int32(1, id).Int32(24, 0).Bool(31, true).Message(102, RowMessage().String(23, prefab).Int32(101, fsm));
    };
    testing::CompanionConfigBuilder()
        .Row("ConfCharacterSheet", Cat, "ConfCharacterSheet", skin(Cat, "pet_cat", 9801))
        .Row("ConfCharacterSheet", Dog, "ConfCharacterSheet", skin(Dog, "pet_dog", 9802))
        .Row("ConfFSMInfo", 9801, "ConfFSMInfo", RowMessage().Int32(1, 9801))
        .Row("ConfFSMInfo", 9802, "ConfFSMInfo", RowMessage().Int32(1, 9802))
        .Install();
}

EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }

// The skin travels in the pet main data; no sheet id is passed to EntityRecord. An owner id of 0
// is used for a pet without an owner.
pb::PBEntity PetRecord(int id, int ownerId, int skinId, const std::string& name = "Tom") {
    pb::PBEntity record = EntityRecord(id, 3);
    record.set_owner_id(ownerId);
    record.mutable_pet_main_data()->set_skin_id(skinId);
    record.mutable_pet_main_data()->set_name(name);
    return record;
}

// Id and type are read from the record itself, so the arguments cannot disagree with it. The
// result is null when the manager creates nothing or an entity of another class.
template <class T>
T* Add(const pb::PBEntity& record) {
    return dynamic_cast<T*>(Entities()->AddEntity(record.entity_id(), record.entity_type(), record));
}

// Returns the name of the loaded model object, or an empty string while there is no body or its
// model has not arrived. That makes it a check on the prefab as well as on loading.
std::string Model(const PetEntity* pet) {
    ActorInstance* body = pet->get_Display()->get_ActorInstance();
    return body && body->GetActorObj() ? body->GetActorObj()->name() : "";
}

class PetEntityTest : public testing::DataRootTest {
protected:
    void SetUp() override { InstallSkins(); }
    testing::CharacterFrames frames;
};

TEST_F(PetEntityTest, APetIsNamedAndBuiltAfterItsSkin) {
    auto* pet = Add<PetEntity>(PetRecord(4004, 0, Cat));
    ASSERT_NE(pet, nullptr);
    frames.HandOver();
    EXPECT_EQ(pet->entityName, "Tom");
    EXPECT_EQ(pet->GetConfCharacterSheetID(), Cat);
    EXPECT_EQ(Model(pet), "pet_cat");
    // The state machine id comes from the row of skin 801, which shows that the skin row was
    // followed and not just its prefab.
    EXPECT_EQ(pet->get_StatesCommand()->get_StateInfo()->id(), 9801);
    EXPECT_EQ(pet->GetAttackTargetId(), -1);

    pet->ModifyName("");
    EXPECT_EQ(pet->entityName, "Tom") << "an empty name is ignored";
    pet->ModifyName("Felix");
    EXPECT_EQ(pet->entityName, "Felix");
}

TEST_F(PetEntityTest, TheLogicTypeFollowsTheRelationAndTheOwnersFightMode) {
    struct Case {
        const char* what;
        // Edits the owner's record before the owner is added, so the pet meets an owner that
        // already has its fight mode and red name.
        std::function<void(pb::PBEntity& owner)> arrange;
        // When false, the owner's record is built but not added. The pet then knows an owner id
        // that leads to no entity, and its logic type falls back to friend.
        bool ownerInView;
        int logicType;
    };
    const Case cases[] = {
        {"a friendly owner's pet", [](pb::PBEntity&) {}, true, PetEntity::LogicFriend},
        {"the pet of an owner in kill mode", [](pb::PBEntity& o) { o.set_fight_mode(pb::FIGHT_MODE_KILL); }, true,
         PetEntity::LogicSlaughter},
        {"the pet of a hostile red name in peace",
         [](pb::PBEntity& o) {
             o.set_fight_mode(pb::FIGHT_MODE_PEACE);
             o.mutable_player_main_data()->set_red_name(true);
         },
         true, PetEntity::LogicEnemy},
        {"a pet whose owner is not in view", [](pb::PBEntity&) {}, false, PetEntity::LogicFriend},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases reuse entity ids 1, 30 and 31, so those of the previous case have to go first.
        Entities()->RemoveAllEntity();
        // Scene state is shared with other tests and affects how players relate, so it is set
        // before any entity is added.
        Singleton<ZtSceneManager>::GetInstance()->set_MapRelation(3);
        Singleton<ZtSceneManager>::GetInstance()->set_freshman_protec(false);
        Add<PlayerEntity>(UserRecord(1, 500));
        pb::PBEntity owner = EntityRecord(30, 1);
        owner.mutable_player_main_data()->set_role_id(300);
        c.arrange(owner);
        if (c.ownerInView) {
            ASSERT_NE(Add<PlayerEntity>(owner), nullptr);
        }
        // Added after its owner, so that the owner can already be found through id 30.
        auto* pet = Add<PetEntity>(PetRecord(31, 30, Cat));
        ASSERT_NE(pet, nullptr);
        EXPECT_EQ(pet->get_PetOwner() != nullptr, c.ownerInView);
        EXPECT_EQ(pet->get_EntityLogicType(), c.logicType);
    }
}

TEST_F(PetEntityTest, ANewSkinRebuildsTheBodyAndASkinWithoutARowLeavesNone) {
    auto* pet = Add<PetEntity>(PetRecord(4004, 0, Cat));
    frames.HandOver();
    ActorInstance* cat = pet->get_Display()->get_ActorInstance();
    ASSERT_NE(cat, nullptr);

    pb::PBPetMainData dog;
    dog.set_skin_id(Dog);
    dog.set_name("Rex");
    pet->ChangeAppearance(&dog);
    // The new body is requested by ChangeAppearance but its model arrives only with the frames, so
    // "pet_dog" could not be seen before this.
    frames.HandOver();
    EXPECT_EQ(pet->get_PetData()->skin_id(), Dog);
    EXPECT_EQ(pet->GetConfCharacterSheetID(), Dog);
    EXPECT_EQ(Model(pet), "pet_dog");
    EXPECT_EQ(pet->get_StatesCommand()->get_StateInfo()->id(), 9802);
    // The rebuilt body must carry the pet's entity id again, since it is a different request from
    // the one made at creation.
    EXPECT_EQ(pet->get_Display()->get_ActorInstance()->get_entityId(), 4004);

    pb::PBEntity other = PetRecord(4005, 0, Cat);
    pb::PBPetMainData missing;
    missing.set_skin_id(Missing);
    // The pet takes over the new data even though the skin has no row: the sheet id becomes 803
    // while the body is given up and not replaced.
    pet->ChangeAppearance(&missing);
    EXPECT_EQ(pet->get_Display()->get_ActorInstance(), nullptr) << "the old body went back to the pool";
    EXPECT_EQ(pet->GetConfCharacterSheetID(), Missing);
    // Null is ignored, so the data keeps skin 803.
    pet->ChangeAppearance(nullptr);
    EXPECT_EQ(pet->get_PetData()->skin_id(), Missing);

    // The body given back is handed to the next pet; the first pet's leaving
    // must not give it back a second time from under it.
    auto* next = Add<PetEntity>(other);
    ActorInstance* nextBody = next->get_Display()->get_ActorInstance();
    ASSERT_NE(nextBody, nullptr);
    // The first pet has no body left to give back. Had it returned the old one again, the pool
    // could hand that body to the third pet while the second still wears it, which the pointer and
    // entity id checks below would reveal.
    Entities()->RemoveEntity(4004);
    auto* third = Add<PetEntity>(PetRecord(4006, 0, Cat));
    EXPECT_NE(third->get_Display()->get_ActorInstance(), nextBody);
    EXPECT_EQ(next->get_Display()->get_ActorInstance(), nextBody);
    EXPECT_EQ(nextBody->get_entityId(), 4005);
}

TEST_F(PetEntityTest, AfterClearingTheSheetIdIsReadFromTheRecordAgain) {
    auto* pet = Add<PetEntity>(PetRecord(4004, 0, Cat));
    // Sets the sheet directly and leaves the record at skin 801, so the two disagree until Clear
    // drops both.
    pet->UpdateModle(Dog);
    frames.HandOver();
    EXPECT_EQ(pet->GetConfCharacterSheetID(), Dog);
    EXPECT_EQ(Model(pet), "pet_dog") << "the row of the new sheet, not the one read before";
    pet->Clear();
    EXPECT_EQ(pet->GetConfCharacterSheetID(), 0) << "no record";
    // A new record makes the pet usable again, and its skin is read afresh: 801, not the 802 set
    // through UpdateModle.
    pet->CreateEntity(std::make_shared<pb::PBEntity>(PetRecord(4004, 0, Cat)));
    EXPECT_EQ(pet->GetConfCharacterSheetID(), Cat) << "the skin of the record, not the sheet set before";
}

TEST_F(PetEntityTest, AtThePetShowLimitAPetIsHiddenWithoutAShadowUntilShown) {
    // Set before the pet is added; with a limit of 0 even the first pet is over it.
    Entities()->set_maxPetCount(0);
    auto* pet = Add<PetEntity>(PetRecord(4004, 0, Cat));
    ASSERT_NE(pet, nullptr);
    EXPECT_TRUE(pet->useFake);
    EXPECT_EQ(pet->get_shadowExt(), nullptr);
    // The argument means hidden, not shown: false reveals the body and creates the shadow, true
    // hides the body and removes the shadow again.
    pet->OnShowStateChange(false);
    EXPECT_FALSE(pet->get_Display()->get_ActorInstance()->get_hidden());
    EXPECT_NE(pet->get_shadowExt(), nullptr);
    pet->OnShowStateChange(true);
    EXPECT_TRUE(pet->get_Display()->get_ActorInstance()->get_hidden());
    EXPECT_EQ(pet->get_shadowExt(), nullptr);
}

}  // namespace
}  // namespace zt
