/*
 * Drives the attached effect manager through a stepped frame loop and checks where, when and for
 * how long its particles appear. The fixture installs a table of effect rows. A test then asks the
 * manager for an effect by row, set, actor or entity id, keeps the runtime id it gets back and
 * steps at least one frame before looking at the particle, because particles are built in a later
 * frame than the request. Several tests compare literal ids, so they need the manager's counter to
 * begin afresh in each test. The last test stands apart and checks hiding by scale on a bare
 * object.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "combat/effects/AttachedFxManager.h"
#include "combat/effects/tests/EffectFixture.h"
#include "platform/engine/Camera.h"
#include "testing/CombatConfigBuilder.h"
#include "testing/LogRecorder.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/ActorResData.h"
#include "world/avatar/CharacterInstance.h"

namespace zt::effecttest {
namespace {

using engine::Vector3;

// Effect rows: 11 plain (1 s particle), 12 played 500 ms after it is live,
// 13 looping, 14 looping lingering 300 ms, 15 world at (1, 2, 3), 16 camera
// 0.5 ahead; 20 to 26 one per stick mode on bone 19 (23 on bone 34).
// Sets: 40 = [11, missing, 12].
class AttachedFxTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        Effect({.name = "fx_aura", .duration = 1.0f});
        Start();
        testing::CombatConfigBuilder config;
        // Row 17 has a type for which the manager makes nothing. Row 18 is placed under an
        // interface anchor, where its offset (4, 5, 0) is the local position.
        config.Effect({.id = 11, .name = "fx_aura"})
            .Effect({.id = 12, .name = "fx_aura", .playDelay = 500})
            .Effect({.id = 13, .name = "fx_aura", .repeat = 1})
            .Effect({.id = 14, .name = "fx_aura", .repeat = 1, .deleteDelay = 300})
            .Effect({.id = 15, .name = "fx_aura", .type = 1, .offset = {1, 2, 3}})
            .Effect({.id = 16, .name = "fx_aura", .type = 3, .offset = {0, 0, 0.5f}})
            .Effect({.id = 17, .name = "fx_aura", .type = 7})
            .Effect({.id = 18, .name = "fx_aura", .type = 2, .stickBone = 3, .offset = {4, 5, 0}});
        // Index i becomes row 20 + i. Mode 3 stands twice because its result depends on the bone:
        // row 23 keeps bone 19, and row 24 (i == 4) gets bone 34.
        const int modes[] = {0, 1, 2, 3, 3, 4, 5};
        for (int i = 0; i < 7; ++i)
            config.Effect({.id = 20 + i, .name = "fx_aura", .stickMode = modes[i], .stickBone = i == 4 ? 34 : 19,
                           .offset = {0, 1, 0}});
        config.FxSet({.id = 40, .effectIds = {11, 99, 12}});
        config.Install();
    }
    // Gives a loaded actor at the given place. Tests read bone positions straight away, so it
    // steps frames until the bone info has arrived.
    ActorInstance* Actor(const Vector3& at) {
        CharacterInstance* actor =
            Singleton<ActorManager>::GetInstance()->GetCharacterInstance(SimpleActorElementData("npc_wolf"), false);
        // Stops after five frames, so a model that fails to load ends in a failed check and not in
        // an endless loop.
        for (int i = 0; i < 5 && !actor->get_boneInfo(); ++i) Frame();
        // ASSERT_ macros return without a value and do not compile in a function that returns one,
        // hence the non-fatal check.
        EXPECT_NE(actor->get_boneInfo(), nullptr);
        actor->transform()->SetPosition(at);
        return actor;
    }
    static AttachedFxManager* Fx() { return AttachedFxManager::GetInstance(); }
    // Null has two meanings here: no active effect has this id, or the effect is active and its
    // particle is not built yet. To tell whether an effect has ended, tests ask FindActive
    // instead.
    static ParticleInstance* ParticleOf(int id) {
        const AbstractActiveEffect* effect = Fx()->FindActive(id);
        return effect ? effect->get_particle() : nullptr;
    }
};

TEST_F(AttachedFxTest, IdsStartAtTwoAndEffectsGoLiveAfterTheirDelayAndPlayAfterTheirPlayDelay) {
    ActorInstance* actor = Actor(Vector3(0, 0, 0));
    const int first = Fx()->AddFxByEffectID4Actor(11, actor, 1, 0);
    const int delayed = Fx()->AddFxByEffectID4Actor(12, actor, 1, 0);
    // The last argument is a start delay in seconds, while the playDelay of a row is in
    // milliseconds.
    const int later = Fx()->AddFxByEffectID4Actor(11, actor, 1, 0.25f);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(delayed, 3);
    EXPECT_EQ(Fx()->AddFxByEffectID4Actor(98, actor, 1, 0), 0) << "no row, no effect";
    EXPECT_EQ(ParticleOf(first), nullptr) << "built in a later frame";

    Frame();
    EXPECT_NE(ParticleOf(first), nullptr);
    EXPECT_TRUE(Fx()->FindActive(first)->get_started());
    EXPECT_FALSE(Fx()->FindActive(delayed)->get_started()) << "live, but its particle waits 500 ms";
    EXPECT_FALSE(Fx()->FindActive(later)->get_started());
    // 0.4375 s is past the 0.25 s start delay but short of the 500 ms play delay. The 0.125 s that
    // follow bring the sum to 0.5625 s, past both.
    Run(0.4375f);
    EXPECT_FALSE(Fx()->FindActive(delayed)->get_started());
    EXPECT_TRUE(Fx()->FindActive(later)->get_started());
    Run(0.125f);
    EXPECT_TRUE(Fx()->FindActive(delayed)->get_started());

    // The 1 s particle ends its effect; the object goes back to the pool.
    ASSERT_TRUE(FrameUntil([&] { return Fx()->FindActive(first) == nullptr; }, 60));
    // The other two effects started about 0.25 s and 0.5 s later, so at this point one object
    // alone has come back.
    EXPECT_EQ(Fx()->IdleCount(), 1);
    // Ids 2, 3 and 4 are taken, and the failed request for row 98 used none up, so the next is 5.
    EXPECT_EQ(Fx()->AddFxByEffectID4Actor(11, actor, 1, 0), 5) << "ids are never handed out twice";
    EXPECT_EQ(Fx()->IdleCount(), 0) << "the pooled object is reused";
}

TEST_F(AttachedFxTest, ASetGivesOneIdPerEffectWithZeroForAMissingRowAndNothingForNoSet) {
    ActorInstance* actor = Actor(Vector3(0, 0, 0));
    // The missing row 99 keeps its place as a 0, so the result lines up with the set's effectIds.
    // It takes no id, which is why 12 gets 3 and not 4.
    EXPECT_EQ(Fx()->AddFxByAnimationID4Actor(40, actor, 1, -1, 0), (std::vector<int>{2, 0, 3}));
    EXPECT_EQ(Fx()->AddFxByAnimationID4Actor(0, actor, 1, -1, 0), std::nullopt);
    EXPECT_EQ(Fx()->AddFxByAnimationID4Actor(41, actor, 1, -1, 0), std::nullopt);
    // An unknown entity gives no list at all for a set, but a plain 0 for a single effect.
    EXPECT_EQ(Fx()->AddFxByAnimationID4Entity(40, 777, false, 0), std::nullopt) << "no such entity";
    EXPECT_EQ(Fx()->AddFxByEffectID4Entity(11, 777, false, 0), 0);
    // The two come from the first call. No frame has run, so effects still waiting to be built are
    // counted too.
    EXPECT_EQ(Fx()->ActiveCount(), 2);
}

TEST_F(AttachedFxTest, EachStickModePlacesTheParticleOnTheActor) {
    ActorInstance* actor = Actor(Vector3(10, 0, 10));
    // Has to exist before the frame that builds the particles, or the bone warning would go
    // unrecorded.
    testing::LogRecorder log;
    // A copy taken before the actor walks. It later serves as the place where the mode 4 particle
    // must have stayed.
    const Vector3 head = actor->GetBoneByIndex(19)->position();
    const Vector3 up(0, 1, 0);
    struct Case {
        int effect;
        Vector3 expected;
        bool onBone;  // hung on the bone, so it moves with it
    } cases[] = {
        {20, Vector3(10, 1, 10), false},                               // root plus offset
        {21, head + up, true},                                         // hung on the bone
        {22, head + up, false},                                        // beside the bone
        {23, Vector3(0, 0, 0), false},                                 // mode 3 on bone 19: nothing
        {24, actor->GetBoneByIndex(34)->position() + up, true},        // mode 3 on bone 34
        {25, head + up, false},                                        // mode 4 as mode 2
        {26, head + up, false},                                        // mode 5 follows the bone position
    };
    std::vector<int> ids;
    for (const Case& c : cases) ids.push_back(Fx()->AddFxByEffectID4Actor(c.effect, actor, 1, 0));
    Frame();
    // Six of the seven rows use bone 19, but row 23 alone combines it with mode 3, hence a single
    // warning. Its particle is still made and sits at the origin.
    EXPECT_EQ(log.Warnings("bone 19"), 1) << "mode 3 off its bones";
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ParticleInstance* particle = ParticleOf(ids[i]);
        ASSERT_NE(particle, nullptr) << cases[i].effect;
        const Vector3 at = particle->transform()->position();
        EXPECT_NEAR((at - cases[i].expected).magnitude(), 0, 1e-4f) << cases[i].effect;
        // Particles that hang on no bone have the manager's active root as parent, so any other
        // parent here means the bone.
        EXPECT_EQ(particle->transform()->parent() != ParticleManager::GetInstance()->get_activeRootTran(),
                  cases[i].onBone)
            << cases[i].effect;
    }
    // The actor walks: modes 2 and 5 follow the bone each frame, mode 4 stays.
    actor->transform()->SetPosition(Vector3(20, 0, 10));
    // Following happens in the frame update, so without this step the particles of modes 2 and 5
    // would still be at the old place.
    Frame();
    // Read from the bone again after the walk, while head still holds the old position.
    const Vector3 moved = actor->GetBoneByIndex(19)->position() + up;
    EXPECT_NEAR((ParticleOf(ids[2])->transform()->position() - moved).magnitude(), 0, 1e-4f);
    EXPECT_NEAR((ParticleOf(ids[6])->transform()->position() - moved).magnitude(), 0, 1e-4f);
    EXPECT_NEAR((ParticleOf(ids[5])->transform()->position() - (head + up)).magnitude(), 0, 1e-4f);
    EXPECT_NEAR((ParticleOf(ids[1])->transform()->position() - moved).magnitude(), 0, 1e-4f) << "hung on it";
}

TEST_F(AttachedFxTest, WorldAndCameraEffectsTakeTheirOwnPlaceAndAnUnknownKindMakesNothing) {
    // Row 16 is expected to hang on this camera, so it is created and tagged before the frame that
    // builds the particle.
    engine::Camera* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->SetTag("MainCamera");
    camera->transform()->SetPosition(Vector3(0, 10, 0));
    // World, camera and interface effects take their place from the row and the scene, so a null
    // actor is accepted for them.
    const int world = Fx()->AddFxByEffectID4Actor(15, nullptr, 1, 0);
    const int onCamera = Fx()->AddFxByEffectID4Actor(16, nullptr, 1, 0);
    EXPECT_EQ(Fx()->AddFxByEffectID4Actor(17, nullptr, 1, 0), 0);
    // The 3 at the end of the name matches stickBone 3 of row 18.
    engine::GameObject* anchor = engine::GameObject::Create("UIEffectPos3");
    const int inUi = Fx()->AddFxByEffectID4Actor(18, nullptr, 1, 0);
    Frame();
    EXPECT_EQ(ParticleOf(inUi)->transform()->parent(), anchor->transform()) << "under the interface anchor";
    EXPECT_EQ(ParticleOf(inUi)->transform()->localPosition(), Vector3(4, 5, 0));
    EXPECT_EQ(ParticleOf(inUi)->get_particleType(), 6);
    EXPECT_EQ(ParticleOf(world)->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(ParticleOf(world)->get_particleType(), 7);
    EXPECT_EQ(ParticleOf(onCamera)->transform()->parent(), camera->transform());
    // The offset is relative to the camera, so the camera's own height of 10 does not show in the
    // local position.
    EXPECT_EQ(ParticleOf(onCamera)->transform()->localPosition(), Vector3(0, 0, 0.5f));
    EXPECT_EQ(ParticleOf(onCamera)->get_particleType(), 0);
}

TEST_F(AttachedFxTest, LoopingEffectsLiveUntilDestroyedAndThenLingerForTheirDelay) {
    ActorInstance* actor = Actor(Vector3(0, 0, 0));
    const int plain = Fx()->AddFxByEffectID4Actor(13, actor, 1, 0);
    const int lingering = Fx()->AddFxByEffectID4Actor(14, actor, 1, 0);
    const int held = Fx()->AddFxByEffectID4Actor(13, actor, 1, 0);
    Run(10.0f, 0.25f);
    ASSERT_NE(Fx()->FindActive(plain), nullptr) << "a looping particle never ends by itself";
    // These references are taken now because FindActive no longer returns an effect once it is
    // destroyed, even while its particle lingers.
    engine::Ref<ParticleInstance> lingerParticle = ParticleOf(lingering);
    engine::Ref<ParticleInstance> heldParticle = ParticleOf(held);
    // Later counts are compared with this one, dropping by one as each of the three particles
    // goes.
    const int before = ParticleManager::GetInstance()->GetParticleCount(1, 3);

    Fx()->DestoryAttachedFxEx(plain, false);     // delete delay 0: back at once
    Fx()->DestoryAttachedFxEx(lingering, false); // its row's 300 ms
    Fx()->DestoryAttachedFx(held, 1000);         // detached, visible for a second
    EXPECT_EQ(Fx()->FindActive(plain), nullptr);
    EXPECT_EQ(heldParticle->transform()->parent(), nullptr) << "detached, staying where it is";
    // The running sums stand on both sides of each limit: 0.25 and 0.375 s around the 300 ms
    // delay, 0.9375 and 1.0625 s around the full second. Each step is a multiple of 1/16 s, which
    // a float holds exactly, so no rounding blurs the limits.
    Run(0.0625f);  // 0.0625 s
    EXPECT_EQ(ParticleManager::GetInstance()->GetParticleCount(1, 3), before - 1);
    Run(0.1875f);  // 0.25 s
    EXPECT_EQ(lingerParticle->get_particleName(), "fx_aura") << "still lingering";
    Run(0.125f);  // 0.375 s
    EXPECT_EQ(ParticleManager::GetInstance()->GetParticleCount(1, 3), before - 2);
    EXPECT_TRUE(heldParticle->gameObject()->activeInHierarchy()) << "still visible";
    Run(0.5625f);  // 0.9375 s
    EXPECT_EQ(ParticleManager::GetInstance()->GetParticleCount(1, 3), before - 2);
    Run(0.125f);  // 1.0625 s
    EXPECT_EQ(ParticleManager::GetInstance()->GetParticleCount(1, 3), before - 3) << "after one second";

    // The effect left the active list at its first destroy, although its particle stayed visible
    // for another second. A second destroy, like one for an id never given out, changes nothing.
    Fx()->DestoryAttachedFx(held);  // no longer running: nothing
    Fx()->DestoryAttachedFx(12345);
    EXPECT_EQ(Fx()->ActiveCount(), 0);
}

TEST_F(AttachedFxTest, ReleasingAnActorTakesDownItsEffectsOnly) {
    ActorInstance* released = Actor(Vector3(0, 0, 0));
    ActorInstance* kept = Actor(Vector3(5, 0, 0));
    Fx()->AddFxByEffectID4Actor(13, released, 1, 0);
    const int keptId = Fx()->AddFxByEffectID4Actor(13, kept, 1, 0);
    // With its 0.5 s start delay this one is still waiting when the actor goes, so the test covers
    // waiting effects as well as live ones.
    Fx()->AddFxByEffectID4Actor(12, released, 1, 0.5f);  // not live yet
    Frame();
    EXPECT_TRUE(Singleton<ActorManager>::GetInstance()->RemoveInstance(released));
    // No effect was destroyed by hand; removing the actor alone took both of its effects off the
    // list.
    EXPECT_EQ(Fx()->ActiveCount(), 1);
    EXPECT_NE(Fx()->FindActive(keptId), nullptr);
}

TEST_F(AttachedFxTest, RuntimeIdsWrapFromTheTopBackToTwoPassingLiveOnesAndStayDestroyable) {
    ActorInstance* actor = Actor(Vector3(0, 0, 0));
    const int two = Fx()->AddFxByEffectID4Actor(13, actor, 1, 0);
    ASSERT_EQ(two, 2);
    // The serial is the last id handed out. Set to 2147483646, it makes the next id 2147483647,
    // the largest positive int. The one after goes back to 2, finds it in use and becomes 3.
    Fx()->set_serialId(static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()) - 1);
    const int top = Fx()->AddFxByEffectID4Actor(13, actor, 1, 0);
    const int wrapped = Fx()->AddFxByEffectID4Actor(13, actor, 1, 0);
    EXPECT_EQ(top, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(wrapped, 3) << "2 is still running";
    // Looks each id up in two ways, since an index that went wrong at the wrap would leave a
    // looping effect running for ever.
    for (int id : {two, top, wrapped}) {
        EXPECT_EQ(Fx()->FindActive(id), Fx()->FindByWalk(id)) << "the index agrees with the walk";
        Fx()->DestoryAttachedFx(id);
    }
    EXPECT_EQ(Fx()->ActiveCount(), 0) << "a looping effect made after the wrap can still be destroyed";
}

TEST(AttachBaseTest, HidingScalesToZeroAndShowingRestoresTheScaleOfTheFirstCall) {
    engine::GameObject* object = engine::GameObject::Create("head");
    object->transform()->SetLocalScale(Vector3(2, 2, 2));
    AttachBase* attach = object->AddComponent<AttachBase>();
    attach->SetActive(false);
    EXPECT_EQ(object->transform()->localScale(), Vector3(0, 0, 0));
    // Changed while hidden. Showing must ignore this 5 and bring back the 2 that was stored at the
    // first call.
    object->transform()->SetLocalScale(Vector3(5, 5, 5));
    attach->SetActive(true);
    EXPECT_EQ(object->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(object->activeSelf()) << "never deactivated";
}

}  // namespace
}  // namespace zt::effecttest
