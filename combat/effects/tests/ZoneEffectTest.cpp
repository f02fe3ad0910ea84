/*
 * Drives an entity's zone effect manager through land, water, state, mount and scene changes, and
 * checks which effect set shows and which footstep sounds play. The fixture writes a small config
 * by hand, and the tests add entities to the shared EntityManager, so the ids in the config rows,
 * the helpers and the expectations have to agree. Control enters either through the entity
 * (DoEnterStateNotify, ChangeZoneType) or directly on its manager (ChangeFsmState, ChangeZone).
 * Results are read back from currentFxSetId, fxIds, audioIds and eventSoundSerial, then looked up
 * in the effect and sound managers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "combat/effects/AttachedFxManager.h"
#include "combat/effects/EntityZoneEffectMgr.h"
#include "combat/effects/ParticleInstance.h"
#include "combat/effects/tests/EffectFixture.h"
#include "core/ClientEventManager.h"
#include "core/MonoBehaviourSingle.h"
#include "features/pets/MountAbility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "shell/SoundManager.h"
#include "shell/SoundPlayer.h"
#include "testing/AvatarPartBuilder.h"
#include "testing/ClipFixture.h"
#include "testing/CompanionConfigBuilder.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/CharacterInstance.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerInfoManager.h"
#include "world/entities/tests/EntityFixtures.h"

namespace zt::effecttest {
namespace {

using testing::RowMessage;

// State numbers shared by the config entries and the state changes in the tests; an entry matches
// when its state field equals the state the entity has entered.
constexpr int Running = 5, Idle = 1;

// Zone rows: 40 (monsters of sheet 7000) runs with water set 401 (footsteps
// from frame 15 every 30 frames, land sounds 51 to 53, water sound 61) and
// idles with 402; 41 (occupation 3, gender 1) runs with 411; 42 (mount 101)
// runs with 421. Set 401 also plays sound 71. Sheet 7001 has no client info.
// Mount 106 is an animated stag whose zone row 43 steps at frame 15 of its
// "gallop" clip with land sound 51.
class ZoneEffectTest : public EffectFixture {
protected:
    // The base fixture comes up first, then the splash prefab that the effect rows name is
    // registered. The config rows gather in the builder and are installed together at the end.
    void SetUp() override {
        EffectFixture::SetUp();
        Effect({.name = "fx_splash", .loop = true});
        Start();
        testing::CompanionConfigBuilder config;
        // Builds one state entry of a zone row. Start and interval are in frames, and a zero start
        // and interval with no sounds makes an entry without footsteps, as for "idle". Fields 6
        // and 7 repeat, one value per land or water sound.
        auto entry = [](const char* name, int state, int water, int start = 0, int interval = 0,
                        std::vector<int> land = {}, std::vector<int> wet = {}) {
            RowMessage e;
            e.String(1, name).Int32(2, state).Int32(3, water).Int32(4, start).Int32(5, interval);
            for (int id : land) e.Int32(6, id);
            for (int id : wet) e.Int32(7, id);
            return e;
        };
        config.Row("ConfZoneStateEffect", 40, "ConfZoneStateEffect",
                   RowMessage()
                       .Int32(1, 40)
                       .Message(11, entry("run", Running, 401, 15, 30, {51, 52, 53}, {61}))
                       .Message(11, entry("idle", Idle, 402)));
        config.Row("ConfZoneStateEffect", 41, "ConfZoneStateEffect",
                   RowMessage().Int32(1, 41).Message(11, entry("run", Running, 411)));
        config.Row("ConfZoneStateEffect", 42, "ConfZoneStateEffect",
                   RowMessage().Int32(1, 42).Message(11, entry("gallop", Running, 421)));
        // Each water set points at one effect whose id is ten times its own, so 401 leads to 4010.
        // The effects share one prefab, which is why the tests tell the sets apart by
        // currentFxSetId and not by what is on screen.
        for (int set : {401, 402, 411, 421}) {
            RowMessage row;
            row.Int32(1, set).Int32(14, set * 10);
            if (set == 401) row.Int32(15, 71);
            config.Row("ConfAnimationFxSet", set, "ConfAnimationFxSet", row);
            config.Row("ConfEffect", set * 10, "ConfEffect",
                       RowMessage().Int32(1, set * 10).String(11, "fx_splash").Int32(12, 1).Int32(15, 0));
        }
        // The sounds share one clip name as well, so a test can identify the one playing only by
        // its config id, through AudioOf.
        for (int audio : {51, 52, 53, 61, 71})
            config.Row("ConfAudio", audio, "ConfAudio",
                       RowMessage().Int32(1, audio).String(11, "step").Int32(13, 1).Int32(16, 3));
        // Message 102 is the sheet's client info and its field 18 the zone row, here 40. Sheet
        // 7001 below leaves the message out, which gives the case of a body with no zone row.
        config.Row("ConfCharacterSheet", 7000, "ConfCharacterSheet",
                   RowMessage().Int32(1, 7000).Int32(24, 2).Message(102, RowMessage().Int32(18, 40)));
        config.Row("ConfCharacterSheet", 7001, "ConfCharacterSheet", RowMessage().Int32(1, 7001).Int32(24, 2));
        // Nested as occupation 3, then gender 1, then zone row 41. Player and User set the same
        // two values, so both end at set 411.
        config.Object(PlayerInfoManager::TempleteListName, "ConfPlayerTempleteList",
                      RowMessage().Message(11, RowMessage().Varint(1, 3).Message(
                                                   11, RowMessage().Varint(1, 1).Int32(4, 41))));
        // Water set 0 and interval 0: this row shows nothing in water and has a start frame but no
        // repeat distance. Its single land sound makes the expected id certain without seeding.
        config.Row("ConfZoneStateEffect", 43, "ConfZoneStateEffect",
                   RowMessage().Int32(1, 43).Message(11, entry("gallop", Running, 0, 15, 0, {51})));
        config.MountSheet({.id = 101, .prefab = "mount_horse", .mountBone = "Saddle", .riderBone = "Hips",
                           .zoneEffectId = 42});
        testing::RegisterModelBones("mount_horse", {"Root/Saddle"});
        config.MountSheet({.id = 106, .prefab = "mount_stag", .mountBone = "Saddle", .riderBone = "Hips",
                           .zoneEffectId = 43, .animations = {"gallop"}});
        // The stag needs a skeleton, a controller and a clip because its test plays "gallop" and
        // waits for the step event, while the horse above is only ridden and gets by with a
        // registered bone path.
        testing::SkeletonBuilder stag("mount_stag");
        stag.Bone("Saddle");
        testing::AvatarParts::Register(4, stag);
        testing::WriteActorBaseController();
        testing::HoldClip("mount_stag", {"gallop", 1.0f, true});
        config.Install();
    }

    // The second argument and the record's type are both 2 for a monster; Player uses 1 and User
    // 0. A null from AddEntity passes through the static_cast unchanged.
    static CharacterEntity* Monster(int id, int sheet) {
        return static_cast<CharacterEntity*>(Singleton<EntityManager>::GetInstance()->AddEntity(
            id, 2, testing::EntityRecord(id, 2, 0, 0, sheet)));
    }
    static CharacterEntity* Player(int id) {
        pb::PBEntity record = testing::EntityRecord(id, 1);
        record.mutable_player_main_data()->set_occupation(static_cast<pb::PBOccupationType>(3));
        record.mutable_player_main_data()->set_gender(static_cast<pb::PBGenderType>(1));
        record.mutable_player_main_data()->set_role_id(id * 10);
        return static_cast<CharacterEntity*>(Singleton<EntityManager>::GetInstance()->AddEntity(id, 1, record));
    }
    // The user gets the same occupation and gender as Player, and a role id of ten times the
    // entity id, so user 1 has role 10.
    static CharacterEntity* User(int id) {
        pb::PBEntity record = testing::UserRecord(id, id * 10);
        record.mutable_player_main_data()->set_occupation(static_cast<pb::PBOccupationType>(3));
        record.mutable_player_main_data()->set_gender(static_cast<pb::PBGenderType>(1));
        return static_cast<CharacterEntity*>(Singleton<EntityManager>::GetInstance()->AddEntity(id, 0, record));
    }
    static AttachedFxManager* Fx() { return AttachedFxManager::GetInstance(); }
    // A serial with no player and a player that is back in the Free state both count as silent, so
    // callers need not know whether a stopped sound is still listed.
    static bool Sounding(std::int64_t serial) {
        SoundPlayer* p = SingleBase<SoundManager>::GetInstance()->FindPlayer(serial);
        return p && p->state() != SoundPlayer::Free;
    }
    // Returns 0 when no player has the serial; no audio row uses 0, so this cannot be mistaken for
    // a real sound.
    static int AudioOf(std::int64_t serial) {
        SoundPlayer* p = SingleBase<SoundManager>::GetInstance()->FindPlayer(serial);
        return p ? p->AudioConfId() : 0;
    }
};

// Records the footstep events asked of it.
class StepActor : public ActorInstance {
public:
    // Replaces the base registration and does not call it, so the test sees the exact arguments
    // and no animation clip is needed.
    void RegisterAniEvent(const std::string& clip, float start, float interval) override {
        events.emplace_back(clip, start, interval);
    }
    std::vector<std::tuple<std::string, float, float>> events;
};

// Every case enters Running on land first, so the later change to zone 1 is the one thing that can
// bring the set up, and the change back to 0 must take it down.
TEST_F(ZoneEffectTest, TheWaterSetFollowsTheBodyAndTheStateAndLandShowsNothing) {
    struct Case {
        const char* what;
        CharacterEntity* (*make)();
        int waterSet;
    } cases[] = {
        {"monster: the sheet's client info", [] { return Monster(2, 7000); }, 401},
        {"another player: the gender's row", [] { return Player(3); }, 411},
        {"a sheet without client info", [] { return Monster(4, 7001); }, 0},
        {"riding: the mount's row", [] {
             // The rider's own sheet 7000 would give set 401 through row 40. Expecting 421 shows
             // that the mount's row 42 takes its place while riding.
             CharacterEntity* rider = Monster(5, 7000);
             rider->get_Mount()->SetRiding1(101);
             return rider;
         }, 421},
    };
    // Entities of earlier cases stay in the manager while later ones run, so the cases use
    // different ids, 2 to 5. The make functions are called here and not when the table is built.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterEntity* entity = c.make();
        ASSERT_NE(entity, nullptr);
        EntityZoneEffectMgr* zone = entity->get_zoneEffectMgr();
        ASSERT_NE(zone, nullptr);
        entity->DoEnterStateNotify(Running);
        EXPECT_EQ(zone->currentFxSetId, 0) << "on land";
        EXPECT_FALSE(zone->fxIds.has_value());
        entity->ChangeZoneType(1);
        EXPECT_EQ(zone->currentFxSetId, c.waterSet);
        // With no water set the optional has to stay empty, not hold an empty list; the size check
        // alone would not tell the two apart, but the currentFxSetId check above covers the set
        // itself.
        EXPECT_EQ(zone->fxIds.has_value() ? zone->fxIds->size() : 0u, c.waterSet ? 1u : 0u);
        // The set number picks out the riding case, where the effect must hang on the mount's
        // actor and not on the rider.
        if (c.waterSet == 421) {
            ASSERT_TRUE(entity->get_Mount()->get_riding());
            const AbstractActiveEffect* shown = Fx()->FindActive(zone->fxIds->front());
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->get_actor(), entity->get_Mount()->get_MountInstance()) << "on the mount";
        }
        entity->ChangeZoneType(0);
        EXPECT_EQ(zone->currentFxSetId, 0);
        EXPECT_FALSE(zone->fxIds.has_value());
    }
}

// Only the event is sent and ChangeZoneType(0) is not called, so zoneType can return to 0 through
// the manager's own reaction to event 6800 alone.
TEST_F(ZoneEffectTest, ASceneChangeTakesThePlayersWaterSetDown) {
    CharacterEntity* user = User(1);
    ASSERT_NE(user, nullptr);
    EntityZoneEffectMgr* zone = user->get_zoneEffectMgr();
    zone->ChangeFsmState(Running);
    user->ChangeZoneType(1);
    ASSERT_EQ(zone->currentFxSetId, 411);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(6800, true, 0.0f);
    EXPECT_EQ(zone->zoneType, 0) << "no trigger exit follows a scene change";
    EXPECT_EQ(zone->currentFxSetId, 0);
    EXPECT_FALSE(zone->fxIds.has_value());
}

// Follows one monster from set 401 to 402 and then to none. Sound and active effect must end in
// the same call as the change, while the particle object outlives them by about a second.
TEST_F(ZoneEffectTest, ATakenDownSetLingersOneSecondAndTheSameSetIsNeverRestarted) {
    CharacterEntity* npc = Monster(2, 7000);
    EntityZoneEffectMgr* zone = npc->get_zoneEffectMgr();
    zone->ChangeFsmState(Running);
    zone->ChangeZone(1);
    ASSERT_TRUE(zone->fxIds.has_value());
    const int runningFx = zone->fxIds->front();
    ASSERT_TRUE(zone->audioIds.has_value());
    const std::int64_t splash = zone->audioIds->front();
    EXPECT_EQ(AudioOf(splash), 71);
    ASSERT_NE(Fx()->FindActive(runningFx), nullptr);

    // Repeats the state, the zone and the set number in turn. The effect id must stay the same
    // after all three, since a restart would hand out a new one and make the splashes jump.
    zone->ChangeFsmState(Running);
    zone->ChangeZone(1);
    zone->AddEffect(401);
    EXPECT_EQ(zone->fxIds, std::vector<int>{runningFx}) << "not restarted";
    zone->ResetZoneEffectInfo();
    EXPECT_EQ(zone->currentFxSetId, 401) << "a body change keeps the shown set";

    // One frame has to pass before the active effect is asked for its particle instance.
    Frame();
    ASSERT_NE(Fx()->FindActive(runningFx)->get_particle(), nullptr);
    // Kept now because FindActive returns null once the set is taken down, and the particle could
    // then no longer be reached.
    const engine::Ref<ParticleInstance> splashes = Fx()->FindActive(runningFx)->get_particle();

    zone->ChangeFsmState(Idle);
    EXPECT_EQ(zone->currentFxSetId, 402);
    EXPECT_FALSE(Sounding(splash)) << "the sounds stop at once";
    EXPECT_EQ(Fx()->FindActive(runningFx), nullptr) << "taken down at once";
    // The steps add up to 0.25 * 3 + 0.125 = 0.875 s, just under the one second of lingering. The
    // next 0.25 s makes 1.125 s and crosses it.
    Frame(0.25f);
    Frame(0.25f);
    Frame(0.25f);
    Frame(0.125f);
    ASSERT_TRUE(splashes);
    EXPECT_TRUE(splashes->gameObject()->activeInHierarchy()) << "0.875 s: its splashes linger";
    EXPECT_EQ(splashes->transform()->parent(), nullptr) << "left behind where they were";
    Frame(0.25f);
    // Passes both when the object has been destroyed, which empties the reference, and when it is
    // merely inactive in its pool.
    EXPECT_FALSE(splashes && splashes->gameObject()->activeInHierarchy()) << "1.125 s: back in the pool";

    const int idling = zone->fxIds->front();
    zone->AddEffect(0);
    EXPECT_EQ(zone->currentFxSetId, 0);
    EXPECT_FALSE(zone->fxIds.has_value());
    EXPECT_EQ(Fx()->FindActive(idling), nullptr) << "0 only takes the shown set down";
}

// Checks the registration first with a recording actor, then sends the step events by hand, so the
// sound choice is tested without any clip playing.
TEST_F(ZoneEffectTest, FootstepsAreRegisteredInSecondsAndPlayASeededSoundOfTheZone) {
    CharacterEntity* npc = Monster(2, 7000);
    EntityZoneEffectMgr* zone = npc->get_zoneEffectMgr();
    auto* actor = engine::GameObject::Create("Body")->AddComponent<StepActor>();
    zone->RegisterAniEvent(actor);
    ASSERT_EQ(actor->events.size(), 1u) << "the idle entry has no events";
    EXPECT_EQ(std::get<0>(actor->events[0]), "run");
    // Frame 15 becomes 0.5 s and the interval of 30 frames becomes 1.0 s, which means 30 frames to
    // the second.
    EXPECT_FLOAT_EQ(std::get<1>(actor->events[0]), 0.5f);
    EXPECT_FLOAT_EQ(std::get<2>(actor->events[0]), 1.0f);
    // A null actor must be accepted quietly; the check is that the call returns.
    zone->RegisterAniEvent(nullptr);

    // Reseeds with the same value at the start of each run, so two runs of twelve steps must pick
    // the same sounds. The first step of a run has no previous serial to compare, which is what
    // the test for 0 allows.
    auto steps = [&] {
        engine::Random::InitState(11);
        std::vector<int> picked;
        std::int64_t previous = 0;
        for (int i = 0; i < 12; ++i) {
            zone->DoAnimationEventNotify("run");
            picked.push_back(AudioOf(zone->eventSoundSerial));
            EXPECT_TRUE(previous == 0 || !Sounding(previous)) << "the previous step stops";
            previous = zone->eventSoundSerial;
        }
        return picked;
    };
    const std::vector<int> first = steps();
    EXPECT_EQ(steps(), first) << "the engine's generator decides";
    // Collects the distinct ids. More than one among twelve steps shows that the sound is really
    // drawn from the list of three and not fixed to its first entry.
    std::vector<int> kinds;
    for (int id : first) {
        EXPECT_TRUE(id == 51 || id == 52 || id == 53) << id;
        if (std::find(kinds.begin(), kinds.end(), id) == kinds.end()) kinds.push_back(id);
    }
    EXPECT_GT(kinds.size(), 1u);

    // The water list holds 61 alone, so the expected sound needs no seed. Each call names its
    // entry directly; this test enters no state itself.
    zone->ChangeZone(1);
    zone->DoAnimationEventNotify("run");
    EXPECT_EQ(AudioOf(zone->eventSoundSerial), 61) << "in water";
    const std::int64_t wet = zone->eventSoundSerial;
    // An empty name and an unknown one differ: the first leaves the playing step and its serial
    // alone, the second stops the step and sets the serial to 0.
    zone->DoAnimationEventNotify("");
    EXPECT_EQ(zone->eventSoundSerial, wet) << "an empty name changes nothing";
    zone->DoAnimationEventNotify("jump");
    EXPECT_EQ(zone->eventSoundSerial, 0);
    EXPECT_FALSE(Sounding(wet)) << "no entry: the last step stops and none plays";
}

// A step event bound to a pooled model must not survive into its next use. The test first proves
// that the event reaches the user, so that silence later on means something.
TEST_F(ZoneEffectTest, AMountModelLeftByAGoneUserStepsNoMoreForIt) {
    CharacterEntity* user = User(1);
    ASSERT_NE(user, nullptr);
    user->get_Mount()->SetRiding1(106);
    auto* stag = dynamic_cast<CharacterInstance*>(user->get_Mount()->get_MountInstance());
    ASSERT_NE(stag, nullptr);
    // The model does not have to be there right after mounting, so frames are run until the actor
    // object exists.
    ASSERT_TRUE(FrameUntil([&] { return stag->GetActorObj() != nullptr; }));
    // Holds the object itself, so that it can be compared with the next rider's model after the
    // user is gone.
    const engine::Ref<engine::GameObject> model = stag->GetActorObj();
    EntityZoneEffectMgr* zone = user->get_zoneEffectMgr();
    ASSERT_TRUE(stag->PlayAnim("gallop", false, 1.0f, 0.0f));
    ASSERT_TRUE(FrameUntil([&] { return zone->eventSoundSerial != 0; }, 20)) << "the rider hears its mount step";
    EXPECT_EQ(AudioOf(zone->eventSoundSerial), 51);

    // The user leaves; its stag model goes back to the part cache and a
    // monster rides it next, which binds nothing to it.
    Singleton<EntityManager>::GetInstance()->RemoveEntity(1);
    CharacterEntity* rider = Monster(2, 7001);
    rider->get_Mount()->SetRiding1(106);
    auto* next = dynamic_cast<CharacterInstance*>(rider->get_Mount()->get_MountInstance());
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(FrameUntil([&] { return next->GetActorObj() != nullptr; }));
    // Without the same object coming back from the cache, the silence checked below would prove
    // nothing about leftover events.
    ASSERT_EQ(next->GetActorObj(), model.get()) << "the same model, reused";
    ASSERT_TRUE(next->PlayAnim("gallop", false, 1.0f, 0.0f));
    // Two seconds are well past the 0.5 s at which the row's step falls, so an event still bound
    // to the model would have had time to fire.
    Run(2.0f);
    EXPECT_EQ(rider->get_zoneEffectMgr()->eventSoundSerial, 0);
}

}  // namespace
}  // namespace zt::effecttest
