/*
 * Tests which effects become real particles and which become fakes, and then how real ones get
 * their objects from the resource cache. The limit tests never start the loading facade or step a
 * frame, so each instance stays in its loading state and the counts depend on the requests alone.
 * The loading tests write three bundles, start the facade and step frames until an instance holds
 * its object or reports a failure. An instance handed back through AddCache returns its object to
 * the cache, where the next request for that name finds it without a new load.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "combat/effects/tests/EffectFixture.h"
#include "combat/render/FxSetting.h"
#include "config/ConfQuality.h"
#include "resources/runtime/SceneResMgr.h"
#include "shell/ZtQualitySetting.h"
#include "testing/CombatConfigBuilder.h"
#include "testing/LogRecorder.h"

namespace zt::effecttest {
namespace {

// Instances handed out without frames stay loading, which counts as active.
using ParticleLimitsTest = EffectFixture;

// One case: the effects already active, the type asked for next, and whether that one should be a
// fake.
struct LimitRow {
    const char* name;
    int others;  // active effects of types 2, 4 and 5 (spread over them)
    int skills;  // active effects of types 10, 12 and 13
    int type;    // the type asked for next
    bool fake;
};

class ParticleLimitRows : public ParticleLimitsTest, public ::testing::WithParamInterface<LimitRow> {};

TEST_P(ParticleLimitRows, TheNextEffectIsAFakeOnlyBeyondItsTypesLimit) {
    const LimitRow& row = GetParam();
    const int otherTypes[] = {2, 4, 5};
    const int skillTypes[] = {10, 12, 13};
    // The first effects pass the same limit check as the one under test. No row asks for more than
    // 50 others or 8 skill effects, so all of them are real and the counts are exact.
    for (int i = 0; i < row.others; ++i) Get("fx_limit", otherTypes[i % 3]);
    for (int i = 0; i < row.skills; ++i) Get("fx_limit", skillTypes[i % 3]);
    const int which = row.fake ? 1 : 0;
    // The type may already be in use: with 49 others spread over three types, type 2 has 17 of
    // them, and a real request must make it 18. Counting per state also catches an instance listed
    // in the wrong one.
    const int before = Particles()->GetParticleCount(row.type, which);
    ParticleInstance* next = Get("fx_limit", row.type);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->get_useFake(), row.fake);
    EXPECT_EQ(Particles()->GetParticleCount(row.type, which), before + 1) << "counted where its state says";
}

// The rows stand on both sides of each limit. With 49 others the fiftieth is real, and with 50 the
// next is a fake. Skill effects below 8 are real even when the others are full; from 8 on, one is
// real only while the others leave room, so 8 with 49 passes and 8 with 50 does not.
INSTANTIATE_TEST_SUITE_P(
    Limits, ParticleLimitRows,
    ::testing::Values(LimitRow{"OthersBelowTheLimitAreReal", 49, 0, 2, false},
                      LimitRow{"TheFiftyFirstOtherIsAFake", 50, 0, 2, true},
                      LimitRow{"AnotherPetsToo", 50, 0, 4, true},
                      LimitRow{"TheOwnEntityIsNotLimited", 50, 0, 1, false},
                      LimitRow{"NorTheOwnPet", 50, 0, 3, false},
                      LimitRow{"NorTheInterface", 50, 8, 6, false},
                      LimitRow{"NorTheWorld", 50, 8, 7, false},
                      LimitRow{"ANinthSkillEffectBorrowsFreeRoom", 49, 8, 10, false},
                      LimitRow{"WithNoRoomLeftItIsAFake", 50, 8, 10, true},
                      LimitRow{"BelowEightSkillEffectsAlwaysReal", 50, 7, 12, false},
                      LimitRow{"ASkillEffectOfTheOwnEntityIsReal", 50, 8, 9, false}),
    [](const ::testing::TestParamInfo<LimitRow>& info) { return std::string(info.param.name); });

TEST_F(ParticleLimitsTest, SwitchingEffectsOffFakesAllButInterfaceSpecialNpcsAndPreloadsAndOnRestoresInListOrder) {
    std::vector<ParticleInstance*> byType;  // one of each type, in type order
    // Pushed in type order, so the index into byType is the type itself.
    for (int type = 0; type < ParticleManager::TypeCount; ++type) byType.push_back(Get("fx_limit", type));
    Particles()->set_disableEffect(true);
    for (int type = 0; type < ParticleManager::TypeCount; ++type) {
        // These three types stay real while effects are off; every other type moves from active to
        // fake.
        const bool kept = type == 6 || type == 14 || type == 16;
        EXPECT_EQ(byType[type]->get_useFake(), !kept) << "type " << type;
        EXPECT_EQ(Counts(type), (kept ? std::vector<int>{1, 0, 0} : std::vector<int>{0, 1, 0})) << "type " << type;
    }
    EXPECT_TRUE(Get("fx_limit", 1)->get_useFake()) << "new effects are fakes while off";

    Particles()->set_disableEffect(false);
    for (int type : {0, 1, 2, 3, 4, 5, 7, 8, 15}) EXPECT_FALSE(byType[type]->get_useFake()) << "type " << type;
    for (int type : {9, 10, 11, 12, 13}) EXPECT_TRUE(byType[type]->get_useFake()) << "skill casts stay fakes";

    // Restoring walks each type's fakes from the last listed and stops at the limit.
    Particles()->set_disableEffect(true);
    // The limit is lowered while effects are off, so it is first felt during the restore. Types 2,
    // 4 and 5 then compete for a single place.
    ParticleManager::set_otherActiveCount(1);
    // Created while effects are off, so it is a fake and stands behind the first type 2 effect in
    // the list.
    ParticleInstance* second = Get("fx_limit", 2);
    Particles()->set_disableEffect(false);
    EXPECT_FALSE(second->get_useFake()) << "the last listed comes back first";
    EXPECT_TRUE(byType[2]->get_useFake()) << "then the limit says fake";
    EXPECT_TRUE(byType[4]->get_useFake() && byType[5]->get_useFake()) << "no room left for the later types";
}

TEST_F(ParticleLimitsTest, PreloadsRaiseTheirKeepKindSurviveClearAllAndLeaveWithUnLoadPreload) {
    // Kinds 0 and 1 are recorded under the name and the higher one wins, whatever the order of the
    // calls. Kind 2 records nothing, and an empty name is ignored.
    Particles()->PreLoad("fx_raised", 0);
    Particles()->PreLoad("fx_raised", 1);
    Particles()->PreLoad("fx_kept", 1);
    Particles()->PreLoad("fx_kept", 0);
    Particles()->PreLoad("fx_run", 0);
    Particles()->PreLoad("fx_warm", 2);
    Particles()->PreLoad("", 1);
    EXPECT_EQ(Particles()->get_preloadInfos().at("fx_raised").preloadType, 1);
    EXPECT_EQ(Particles()->get_preloadInfos().at("fx_kept").preloadType, 1) << "a lower value changes nothing";
    EXPECT_EQ(Particles()->get_preloadInfos().count("fx_warm"), 0u) << "only warms the cache";
    // The three are fx_raised, fx_kept and fx_run; the repeated calls added no second instance.
    EXPECT_EQ(Particles()->GetParticleCount(16, 3), 3);

    // An ordinary effect beside the preloads shows that ClearAll does remove something.
    Get("fx_limit", 2);
    Particles()->ClearAll();
    EXPECT_EQ(Particles()->GetParticleCount(2, 3), 0);
    EXPECT_EQ(Particles()->GetParticleCount(16, 3), 3) << "preloads stay";

    Particles()->UnLoadPreload();
    // The two names of kind 1 leave and fx_run of kind 0 stays. Raising a name from 0 to 1
    // therefore also makes it one that UnLoadPreload drops.
    EXPECT_EQ(Particles()->GetParticleCount(16, 3), 1);
    EXPECT_EQ(Particles()->get_preloadInfos().count("fx_run"), 1u) << "kept for the whole run";
    // An index past the known states gives a count of 0 and a null list instead of an error.
    EXPECT_EQ(Particles()->GetParticleCount(16, 4), 0);
    EXPECT_EQ(Particles()->GetParticleList(16, 4), nullptr);
    // An empty name gives no instance at all, not even a fake, so callers must expect null.
    EXPECT_EQ(Get(""), nullptr);
}

TEST_F(ParticleLimitsTest, AQualityLevelsRecordSetsTheLimitsForTheNextEffects) {
    // Room for two others and one skill effect. Types 2 and 5 fill the first, so type 4 is a fake;
    // type 10 is the one skill effect, and type 13 finds no room in either.
    ConfQualityFxInfo low;
    low.set_fx_level(2);
    low.set_other_active_count(2);
    low.set_skill_active_count(1);
    ZtQualitySetting::SetFxQuality(&low);
    EXPECT_EQ(ParticleManager::get_fxLevel(), 2);
    EXPECT_FALSE(Get("fx_limit", 2)->get_useFake());
    EXPECT_FALSE(Get("fx_limit", 5)->get_useFake());
    EXPECT_TRUE(Get("fx_limit", 4)->get_useFake()) << "the third other";
    EXPECT_FALSE(Get("fx_limit", 10)->get_useFake()) << "below one skill effect";
    EXPECT_TRUE(Get("fx_limit", 13)->get_useFake());
}

TEST_F(ParticleLimitsTest, TheGraphicLevelsEffectSettingsFromTheQualityTableSetTheLimits) {
    testing::CombatConfigBuilder()
        .QualityFx({.graphicLevel = 0, .fxLevel = 0, .otherActiveCount = 50, .skillActiveCount = 8, .enableSceneFx = true})
        .QualityFx({.graphicLevel = 3, .fxLevel = 2, .otherActiveCount = 1, .skillActiveCount = 0})
        .Install();
    ZtQualitySetting::SetGraphicLevel(3);
    EXPECT_EQ(ParticleManager::get_fxLevel(), 2);
    // The level 3 row does not set enableSceneFx, so scene effects are off there, and the level 0
    // row turns them on again.
    EXPECT_FALSE(SceneResMgr::get_enableSceneFx());
    EXPECT_FALSE(Get("fx_limit", 2)->get_useFake());
    EXPECT_TRUE(Get("fx_limit", 5)->get_useFake()) << "the second other at very low";
    // With a skill limit of 0 no skill effect is real by right, and the one place for others is
    // taken by the type 2 effect above.
    EXPECT_TRUE(Get("fx_limit", 10)->get_useFake()) << "no skill effect borrows room";

    ZtQualitySetting::SetGraphicLevel(0);
    EXPECT_EQ(ParticleManager::get_fxLevel(), 0);
    EXPECT_TRUE(SceneResMgr::get_enableSceneFx());
    // The effects made at level 3 still count, but they are few against a limit of 50.
    EXPECT_FALSE(Get("fx_limit", 4)->get_useFake()) << "high leaves room for fifty";
    ZtQualitySetting::SetGraphicLevel(1);  // not configured: the limits stay
    EXPECT_EQ(ParticleManager::get_fxLevel(), 0);
    EXPECT_FALSE(Get("fx_limit", 13)->get_useFake());
}

// --- loading through the resource cache ------------------------------------------

class ParticleLoadTest : public EffectFixture {
protected:
    // The bundles must be added before Start, which writes them out and waits until the facade is
    // ready.
    void SetUp() override {
        EffectFixture::SetUp();
        // One child system besides the main one, so an instance lists two particle systems and one
        // trail.
        Effect({.name = "fx_spark", .duration = 2.0f, .childSystems = 1, .trail = true});
        // Without a main system there is no duration to read, which brings in the default of five
        // seconds.
        Effect({.name = "fx_plain", .mainSystem = false});
        // Each part has a bit mask of the effect levels that show it: the first is for level 0,
        // the second for level 1.
        Effect({.name = "fx_levels", .levelMasks = {0b01, 0b10}});
        Start();
    }
};

TEST_F(ParticleLoadTest, ANewNameIsRequestedOnceAndAPlayBeforeArrivalTakesEffectOnArrival) {
    // Taken before the first request, so the same number also shows later that the warm instance
    // caused no new load.
    const int requests = ResourceExplorer::GetInstance()->applyCount();
    ParticleInstance *first = nullptr, *second = nullptr;
    ASSERT_NO_FATAL_FAILURE(TwoInstancesOfANewName("fx_spark", first, second));
    EXPECT_EQ(first->get_ParticleObj()->transform()->parent(), first->transform());
    ASSERT_EQ(first->ParticleSystems().size(), 2u);
    EXPECT_EQ(first->TrailRender().size(), 1u);
    // Index 1 is the child system, so the early Play reached the children and not just the main
    // system.
    EXPECT_TRUE(first->ParticleSystems()[1]->isPlaying()) << "the early Play";
    EXPECT_FALSE(second->ParticleSystems()[0]->isPlaying());
    EXPECT_FLOAT_EQ(first->Duration(), 2.0f);
    EXPECT_EQ(Cache()->UsingCount("fx_spark"), 2);

    // Warm: the next instance holds its object at once.
    Particles()->AddCache(first);
    EXPECT_EQ(Cache()->CachedCount("fx_spark"), 1);
    // Takes the object that the first instance just gave back, so no frame is needed and the
    // cached count falls to 0.
    ParticleInstance* warm = Get("fx_spark");
    EXPECT_NE(warm->get_ParticleObj(), nullptr);
    EXPECT_EQ(Cache()->CachedCount("fx_spark"), 0);
    EXPECT_EQ(ResourceExplorer::GetInstance()->applyCount(), requests + 1);

    warm->Stop();
    // Stop clears the trail as well as disabling it, so no old ribbon shows when the object is
    // used again.
    EXPECT_TRUE(warm->TrailRender()[0]->clearCount() > 0 && !warm->TrailRender()[0]->enabled());
}

TEST_F(ParticleLoadTest, DurationsAndEndsFollowTheMainSystemASetDurationOrFiveSeconds) {
    ParticleInstance* plain = Get("fx_plain");
    ParticleInstance* looped = Get("fx_plain");
    ASSERT_TRUE(Arrived(plain));
    EXPECT_FLOAT_EQ(plain->Duration(), 5.0f) << "no system on the particle object";
    plain->Play();
    // The first argument makes the effect endless, so its duration of 0 is not used: it never
    // ends, and its time left reads -1.
    looped->SetDuration(true, 0);
    looped->Play();
    // Run takes whole frames of 0.0625 s: 79 of them make 4.9375 s, which leaves 0.0625 s. The
    // tolerance of 0.07 covers that, and the next four frames pass five seconds.
    Run(4.9f);
    EXPECT_FALSE(plain->IsEnd());
    EXPECT_NEAR(plain->GetLeftTime(), 0.1f, 0.07f);
    Run(0.2f);
    EXPECT_TRUE(plain->IsEnd());
    EXPECT_FALSE(looped->IsEnd());
    EXPECT_FLOAT_EQ(looped->GetLeftTime(), -1.0f);
}

TEST_F(ParticleLoadTest, AFailedLoadCountsAsFailedAndLastsFiveSeconds) {
    ParticleInstance* missing = Get("fx_missing", 2);
    EXPECT_EQ(Counts(2), (std::vector<int>{1, 0, 0})) << "loading counts active";
    ASSERT_TRUE(Arrived(missing));
    EXPECT_TRUE(missing->get_loadFailed());
    EXPECT_TRUE(missing->empty());
    EXPECT_EQ(Counts(2), (std::vector<int>{0, 0, 1}));
    // A failed instance can still be played and runs its time without an object, so code waiting
    // for IsEnd does not wait for ever.
    missing->Play();
    Run(4.9f);
    EXPECT_FALSE(missing->IsEnd());
    Run(0.2f);
    EXPECT_TRUE(missing->IsEnd());
    Particles()->AddCache(missing);
    // Handing it back takes a failed instance out of the counts too.
    EXPECT_EQ(Counts(2), (std::vector<int>{0, 0, 0}));
}

TEST_F(ParticleLoadTest, LoadsThatCompleteForAnInstanceNoLongerAskingGiveTheObjectBack) {
    // Made fake before its object arrived.
    ParticleInstance* faked = Get("fx_spark", 2);
    Particles()->set_disableEffect(true);
    // The load goes on although its instance is now a fake. The frames let it finish, and its
    // object has to go to the cache, not to the fake.
    Frame();
    Run(0.5f);
    EXPECT_EQ(faked->get_ParticleObj(), nullptr);
    EXPECT_EQ(Cache()->CachedCount("fx_spark"), 1) << "the object went to the cache";
    EXPECT_EQ(Counts(2), (std::vector<int>{0, 1, 0}));
    Particles()->set_disableEffect(false);
    // No frame is stepped after switching on, so the object can only have come from the cache.
    EXPECT_NE(faked->get_ParticleObj(), nullptr) << "turned real again from the warm cache";

    // Given back while its object is inactive: the load keeps running and warms the cache.
    Particles()->PreLoad("fx_plain", 2);
    // Kind 2 creates no instance, so the object ends up idle in the cache with none in use.
    ASSERT_TRUE(FrameUntil([] { return Cache()->CachedCount("fx_plain") == 1; }));
    EXPECT_EQ(Cache()->UsingCount("fx_plain"), 0);

    // Cleared and reused for the same name before the first load completed.
    // (Inactive while cleared, so the first load is not stopped and races the second.)
    ParticleInstance* reused = Get("fx_levels");
    reused->gameObject()->SetActive(false);
    reused->Clear(true);
    reused->gameObject()->SetActive(true);
    // LoadRes is called on the same instance, so two loads of one name now run for it and only the
    // second may give it an object.
    reused->LoadRes("fx_levels", false, 0);
    ASSERT_TRUE(Arrived(reused));
    // The extra frames let both loads finish, so that the counts below are final.
    Run(0.25f);
    EXPECT_EQ(Cache()->UsingCount("fx_levels"), 1) << "one object taken";
    EXPECT_EQ(Cache()->CachedCount("fx_levels"), 0) << "the stray one went back and served the new load";
    EXPECT_NE(reused->get_ParticleObj(), nullptr);
}

TEST_F(ParticleLoadTest, TemplatesApplyTheEffectLevelAndTheCacheKeepsTwoIdleObjectsPerName) {
    // Set before the name is first requested, so the template is made at level 1. Mask 0b01 has
    // bit 1 clear and hides its part; 0b10 has it set and shows it.
    ParticleManager::set_fxLevel(1);
    ParticleInstance* a = Get("fx_levels");
    ASSERT_TRUE(Arrived(a));
    engine::GameObject* templete = Cache()->GetTemplete("fx_levels");
    ASSERT_NE(templete, nullptr);
    const FxSetting* setting = templete->GetComponent<FxSetting>();
    ASSERT_NE(setting, nullptr);
    EXPECT_FALSE(setting->mFxConfList[0].fxObject->activeSelf()) << "bit 1 clear";
    EXPECT_TRUE(setting->mFxConfList[1].fxObject->activeSelf()) << "bit 1 set";

    ParticleInstance* b = Get("fx_levels");
    ParticleInstance* c = Get("fx_levels");
    // The name is loaded by now, so c has its object without a frame. The Ref is kept because c
    // gives the object up below and its destruction has to be seen.
    engine::Ref<engine::GameObject> third = c->get_ParticleObj();
    ASSERT_TRUE(third);
    Particles()->AddCache(a);
    Particles()->AddCache(b);
    Particles()->AddCache(c);
    // Objects from a and b fill the two idle places, so the one from c is over the limit. It is
    // gone only after a frame.
    Frame();
    EXPECT_EQ(Cache()->CachedCount("fx_levels"), 2);
    EXPECT_FALSE(third) << "the third is destroyed";
    // Useless means that no instance uses the name, although two idle objects are still cached.
    EXPECT_TRUE(Cache()->IsUseless("fx_levels"));

    // An object given back under no name is destroyed.
    engine::Ref<engine::GameObject> stray = engine::GameObject::Create("stray");
    Cache()->AddCache("", stray.get());
    Frame();
    EXPECT_FALSE(stray);
}

TEST_F(ParticleLoadTest, ClearingUselessNamesKeepsThoseStillInUse) {
    ParticleInstance* held = Get("fx_spark");
    ParticleInstance* dropped = Get("fx_plain");
    ASSERT_TRUE(Arrived(held));
    ASSERT_TRUE(Arrived(dropped));
    Particles()->AddCache(dropped);
    // Only fx_plain has nothing in use, so it loses its template, its idle object and its loading
    // task together, while fx_spark keeps its own.
    ParticleResMgr::ClearAllUseless();
    Frame();
    EXPECT_NE(Cache()->GetTemplete("fx_spark"), nullptr);
    EXPECT_TRUE(Cache()->HasLoadingTask("fx_spark"));
    EXPECT_EQ(Cache()->GetTemplete("fx_plain"), nullptr);
    EXPECT_EQ(Cache()->CachedCount("fx_plain"), 0);
    EXPECT_FALSE(Cache()->HasLoadingTask("fx_plain"));

    // Freed names load again on the next request.
    ParticleInstance* again = Get("fx_plain");
    // Having no object at once shows that this is a real load and not a leftover in the cache.
    EXPECT_EQ(again->get_ParticleObj(), nullptr);
    ASSERT_TRUE(Arrived(again));
    EXPECT_NE(again->get_ParticleObj(), nullptr);
}

TEST_F(ParticleLoadTest, AThrowingReceiverIsLoggedAndItsObjectParkedInactiveUnderTheCache) {
    // With the template already loaded, the LoadRes below calls its receiver at once, so handed
    // can be checked without stepping a frame.
    ParticleInstance* warmer = Get("fx_spark");
    ASSERT_TRUE(Arrived(warmer));
    testing::LogRecorder log;
    engine::GameObject* handed = nullptr;
    // The object is noted before the throw, because the caller never gets a return value that says
    // whether it was taken.
    Cache()->LoadRes("fx_spark", [&handed](const std::string&, engine::GameObject* object) -> bool {
        handed = object;
        throw std::runtime_error("receiver broke");
    });
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(log.Errors("receiver broke"), 1);
    // The warmer still holds its own object, so the single cached one is the object whose receiver
    // threw.
    EXPECT_EQ(Cache()->CachedCount("fx_spark"), 1);
    EXPECT_FALSE(handed->activeSelf());
    EXPECT_EQ(handed->transform()->parent(), Cache()->tran());
    EXPECT_EQ(handed->layer(), ParticleResMgr::IdleLayer);
}

}  // namespace
}  // namespace zt::effecttest
