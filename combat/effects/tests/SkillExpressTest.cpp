/*
 * Plays effect sets and projectile flights for real entities and checks what they leave in the
 * managers. Config rows are installed first, then entities are added that use the character row,
 * and the tests start sets or flights by entity id. A set hands its live effect and sound ids back
 * in a data object, which is also what releases them. Flights are read from the flight manager's
 * list, where start times depend on the caster's current cast state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/effects/AttachedFxManager.h"
#include "combat/effects/FlyObjectManager.h"
#include "combat/effects/SkillExpressManager.h"
#include "combat/effects/tests/EffectFixture.h"
#include "config/XmlSheetConfigManager.h"
#include "features/cutscene/CinemaManager.h"
#include "protocol/records/entity.pb.h"
#include "testing/CameraRig.h"
#include "testing/CombatConfigBuilder.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"

namespace zt::effecttest {
namespace {

using engine::Vector3;

// Set 70 attaches effect 33, plays sound 5 and shakes the camera (special 80).
// Flights 62 (a chain) and 65 (the main target only) fly set 50.
class SkillExpressTest : public EffectFixture {
protected:
    // The base fixture starts first and the config rows go in before any entity or set refers to
    // them. The closing frame lets the new camera rig run once before a test asks it to shake.
    void SetUp() override {
        EffectFixture::SetUp();
        Start();
        testing::CombatConfigBuilder config;
        config.Effect({.id = 33, .name = "fx_hand", .repeat = 1})
            .FxSet({.id = 70, .stateType = 12, .audioIds = {5}, .effectIds = {33}, .specialIds = {80}})
            .FxSet({.id = 50, .effectIds = {33}})
            .Special({.id = 80, .effect1 = "shake#1:500:2:0:1"})
            .FlySet({.id = 62, .flyType = 2, .fxSet = 50})
            .FlySet({.id = 65, .flyType = 0, .onlyMainTarget = 1, .fxSet = 50, .speed = 10})
            .Character({.id = 7000, .creatureType = 2});
        config.Install();
        rig = testing::MakeCameraRig({}, {.shake = true});
        Frame();
    }
    // Registers an entity the way a server record would and then moves it to the wanted place. The
    // result can be null when no character was made, so callers that need it assert on it.
    static CharacterEntity* Add(int id, int type, const Vector3& at) {
        pb::PBEntity record;
        record.set_entity_id(id);
        record.set_entity_type(type);
        record.set_template_id(7000);
        // Touching the sub-message marks the position as present in the record; the real position
        // is set afterwards on the entity.
        record.mutable_position()->set_x(0);
        Singleton<EntityManager>::GetInstance()->AddEntity(id, type, record);
        CharacterEntity* entity = Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(id);
        if (entity) entity->SetPosition(at);
        return entity;
    }
    // Looks at runner 1 because the shake text of special 80 ends in axis 1. An empty runner
    // counts as not shaking.
    bool Shaking() const {
        const auto& runner = (*rig->GetCameraShake()->runners)[1];
        return runner && runner->IsShake();
    }
    static SkillExpressManager* Express() { return SkillExpressManager::GetInstance(); }
    static const ConfFlyAnimationFxSet* FlyRow(int id) {
        return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfFlyAnimationFxSet>(id, "ConfFlyAnimationFxSet",
                                                                                               true);
    }
    TPCamera* rig = nullptr;
};

TEST_F(SkillExpressTest, ASetAttachesItsEffectsForEveryoneAndShakesOnlyForTheUserAndNpcs) {
    struct Case {
        // Effects and sound are expected for all three entity types, the shake only for type 2 and
        // for type 0, the user.
        int id, type;
        bool shakes;
    } cases[] = {{2, 1, false}, {3, 2, true}, {1, 0, true}};
    for (const Case& c : cases) {
        ASSERT_NE(Add(c.id, c.type, Vector3(0, 0, 0)), nullptr) << c.type;
        // A shake from the case before could still be running and would make the next check pass
        // or fail for the wrong reason.
        for (auto& runner : *rig->GetCameraShake()->runners)
            if (runner) runner->Reset();
        AnimationFxSetData data;
        Express()->PlayAnimationFxSet(c.id, 70, false, &data, true, 0);
        ASSERT_TRUE(data.fxIds.has_value()) << c.type;
        ASSERT_EQ(data.fxIds->size(), 1u);
        // Copied out before the release, because releasing empties the list while the id is still
        // needed to look the effect up.
        const int id = data.fxIds->front();
        const AbstractActiveEffect* effect = AttachedFxManager::GetInstance()->FindActive(id);
        ASSERT_NE(effect, nullptr) << "live effect ids";
        EXPECT_EQ(effect->get_particle_type(),
                  EntityManager::GetParticleTypeByEntity(Singleton<EntityManager>::GetInstance()->GetEntity(c.id), true))
            << "the skill-cast family";
        ASSERT_TRUE(data.audioIds.has_value());
        EXPECT_EQ(data.audioIds->size(), 1u);
        EXPECT_EQ(Shaking(), c.shakes) << "entity type " << c.type;

        Express()->ReleaseAnimFxSetData(&data, true);
        EXPECT_FALSE(data.fxIds.has_value());
        EXPECT_EQ(AttachedFxManager::GetInstance()->FindActive(id), nullptr);
    }
    EXPECT_EQ(AttachedFxManager::GetInstance()->ActiveCount(), 0) << "released with the data";
}

TEST_F(SkillExpressTest, UnderACutsceneSetsStillAttachButStartNoSound) {
    Add(3, 2, Vector3(0, 0, 0));
    SingleBase<CinemaManager>::GetInstance()->set_isPlaying(true);
    AnimationFxSetData data;
    // The stale sound id must be cleared by the call, not just left unextended, so that a later
    // release does not act on a sound this set never started.
    data.audioIds = std::vector<std::int64_t>{99};
    Express()->PlayAnimationFxSet(3, 70, false, &data, false, 0);
    EXPECT_FALSE(data.audioIds.has_value());
    ASSERT_TRUE(data.fxIds.has_value());
    EXPECT_NE(AttachedFxManager::GetInstance()->FindActive(data.fxIds->front()), nullptr);
}

TEST_F(SkillExpressTest, AnAttachSetOfAnEntityKeepsLiveEffectIdsUntilRemoved) {
    CharacterEntity* npc = Add(3, 2, Vector3(0, 0, 0));
    npc->AddAttachFx(70);
    ASSERT_EQ(npc->attachFxTable.at(70).size(), 1u);
    const int id = npc->attachFxTable.at(70).front();
    // Effect 33 repeats, so three seconds of frames must not end it; only the removal does.
    Run(3.0f);
    EXPECT_NE(AttachedFxManager::GetInstance()->FindActive(id), nullptr) << "a looping effect stays";
    npc->RemoveAttachFx(70);
    EXPECT_EQ(AttachedFxManager::GetInstance()->FindActive(id), nullptr);
}

TEST_F(SkillExpressTest, ProjectilesLeaveWhenTheCastEndsAndChainHopsWaitForThePreviousFlight) {
    // Caster and targets are placed so that each hop is exactly 10 long: to (10, 0, 0), then (10,
    // 0, 10), then (20, 0, 10).
    CharacterEntity* caster = Add(1, 0, Vector3(0, 0, 0));
    Add(102, 2, Vector3(10, 0, 0));
    Add(103, 2, Vector3(10, 0, 10));
    Add(104, 2, Vector3(20, 0, 10));
    const float now = engine::Time::time();
    caster->set_curCastSkillLogicID(900);
    caster->set_curCastStartTime(now);
    caster->set_curSkillCastTime(0.5f);
    caster->set_curFlyAnimSet(FlyRow(62));
    FlyObjectManager* flights = FlyObjectManager::GetInstance();

    // The last argument is the skill the flights belong to. It differs from the caster's current
    // 900, so nothing is launched.
    Express()->PlayFlyAnimationFx(1, std::vector<int>{102, 103, 104}, 901);
    EXPECT_TRUE(flights->get_flyDatas().empty()) << "the caster moved on to another skill";

    Express()->PlayFlyAnimationFx(1, std::vector<int>{102, 103, 104}, 900);
    // A reference to the manager's own list, so the flights added further down appear in it as
    // well.
    const auto& flown = flights->get_flyDatas();
    ASSERT_EQ(flown.size(), 3u);
    const int from[] = {1, 102, 103}, to[] = {102, 103, 104};
    // The first flight leaves when the cast ends at 0.5 s. Each later hop waits for the one
    // before, which takes 10 / 15 = 0.667 s, giving starts of about 0.5, 1.167 and 1.833 s.
    const float start[] = {0.5f, 0.5f + 10.0f / 15.0f, 0.5f + 20.0f / 15.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(flown[i]->get_srcEntityId(), from[i]);
        EXPECT_EQ(flown[i]->get_targetEntityId(), to[i]);
        EXPECT_NEAR(flown[i]->get_startTime() - now, start[i], 1e-4f) << "hop " << i;
    }

    // The main target only; and no target at all: 5 ahead and 1 up.
    caster->set_curFlyAnimSet(FlyRow(65));
    // Row 65 flies to the main target only, which is the first in the list, so two targets add a
    // single flight.
    Express()->PlayFlyAnimationFx(1, std::vector<int>{103, 104}, 900);
    ASSERT_EQ(flown.size(), 4u);
    EXPECT_EQ(flown[3]->get_targetEntityId(), 103);
    caster->set_Forward(Vector3(0, 0, 1));
    Express()->PlayFlyAnimationFx(1, nullptr, 900);
    ASSERT_EQ(flown.size(), 5u);
    // 0.75 s is past the departure at 0.5 s. The distance of about 5.1 takes another half second
    // at speed 10, so the flight is still under way when its target point is read.
    Run(0.75f);
    EXPECT_NEAR((flown.back()->get_targetPos() - Vector3(0, 1, 5)).magnitude(), 0, 1e-4f);
}

}  // namespace
}  // namespace zt::effecttest
