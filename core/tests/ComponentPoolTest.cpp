/*
 * Takes pooled components out, hands them back and checks what the pool did to them in between. A
 * component handed back is first pending and can be taken again only after the pool's next
 * DoUpdate, so the tests move on with Frame(). Each run-time type has its own cache, with a hidden
 * template to clone from and a root transform under which template and parked instances hang.
 * Destroyed objects are watched through Ref, which tests false once its object is gone.
 */
#include <gtest/gtest.h>

#include "core/ComponentPool.h"
#include "core/RootUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"

namespace {

using engine::Ref;
using zt::ComponentPool;

class ActorView : public engine::MonoBehaviour {
public:
    // A plain field the pool knows nothing about; it shows whether the state of the component
    // itself outlives a stay in the pool.
    int uses = 0;
};
class Decoration : public engine::MonoBehaviour {};
class Effect : public engine::MonoBehaviour {};

class ComponentPoolTest : public ::testing::Test {
protected:
    // One frame with the pool's per-frame step, as the main game object runs it.
    void Frame() {
        // The engine steps first, so the delta time passed to the pool belongs to the new frame.
        frames.Step();
        pool->DoUpdate(engine::Time::deltaTime());
    }

    ComponentPool* pool = ComponentPool::GetInstance();
    zt::testing::FrameStepper frames;
};

TEST_F(ComponentPoolTest, EmptyCacheGivesAnInactiveParentlessCloneOfAHiddenTemplate) {
    ActorView* actor = pool->GetMonoBehaviour<ActorView>();
    ASSERT_NE(actor, nullptr);
    EXPECT_FALSE(actor->gameObject()->activeSelf());
    EXPECT_EQ(actor->transform()->parent(), nullptr);
    EXPECT_EQ(actor->gameObject()->name(), "ActorView");

    // Nobody created this cache explicitly; the first take of the type did.
    zt::ComponentCache* cache = pool->Find(engine::TypeOf<ActorView>());
    ASSERT_NE(cache, nullptr);
    engine::Component* templete = cache->templete();
    ASSERT_NE(templete, nullptr);
    EXPECT_NE(templete, actor);
    EXPECT_FALSE(templete->gameObject()->activeSelf());
    EXPECT_EQ(templete->transform()->parent(), cache->rootTran());
    EXPECT_EQ(cache->rootTran()->parent(), zt::RootUtility::poolRootTran());

    // The first instance has not been handed back, so the cache is still empty and another clone
    // must come.
    EXPECT_NE(pool->GetMonoBehaviour<ActorView>(), actor);
}

TEST_F(ComponentPoolTest, HandedBackInstanceIsStrippedParkedAndReusableFromTheNextUpdate) {
    // Active state, parent, position, name and an extra component are all changed here, so that
    // each part of the reset on hand-back has something to undo.
    ActorView* actor = pool->GetMonoBehaviour<ActorView>();
    auto* scene = engine::GameObject::Create("scene");
    actor->gameObject()->SetActive(true);
    actor->transform()->SetParent(scene->transform());
    actor->transform()->SetLocalPosition({3, 4, 5});
    actor->gameObject()->SetName("Hero");
    Ref<Decoration> decoration = actor->gameObject()->AddComponent<Decoration>();
    actor->uses = 7;

    pool->AddToCache(actor);
    EXPECT_FALSE(actor->gameObject()->activeSelf());
    EXPECT_EQ(actor->gameObject()->name(), "ActorView");
    EXPECT_EQ(actor->transform()->parent(), pool->Find(engine::TypeOf<ActorView>())->rootTran());
    EXPECT_EQ(actor->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(pool->PendingCount(), 1u);

    // Same frame: not available yet, a clone comes instead.
    ActorView* sameFrame = pool->GetMonoBehaviour<ActorView>();
    EXPECT_NE(sameFrame, actor);

    Frame();
    // The extra component is checked only after a frame, because destruction is not immediate.
    EXPECT_FALSE(decoration);
    EXPECT_EQ(pool->PendingCount(), 0u);
    ActorView* reused = pool->GetMonoBehaviour<ActorView>();
    EXPECT_EQ(reused, actor);
    // The pool resets the game object but not the component's own fields, so whoever takes a
    // reused instance has to set those again.
    EXPECT_EQ(reused->uses, 7);
    EXPECT_EQ(reused->gameObject()->components().size(), 2u);  // transform and the pooled component
}

TEST_F(ComponentPoolTest, InstanceHandedBackTwiceIsCachedOnce) {
    ActorView* actor = pool->GetMonoBehaviour<ActorView>();
    pool->AddToCache(actor);
    pool->AddToCache(actor);
    Frame();
    EXPECT_EQ(pool->Find(engine::TypeOf<ActorView>())->CachedCount(), 1u);
    EXPECT_EQ(pool->GetMonoBehaviour<ActorView>(), actor);
    // If the second hand-back were cached as well, this take would return the same component and
    // two users would share it.
    EXPECT_NE(pool->GetMonoBehaviour<ActorView>(), actor);
}

TEST_F(ComponentPoolTest, InstanceTakenAndHandedBackAgainIsCachedAgain) {
    ActorView* first = pool->GetMonoBehaviour<ActorView>();
    ActorView* second = pool->GetMonoBehaviour<ActorView>();
    pool->AddToCache(first);
    pool->AddToCache(second);
    Frame();
    // The instance cached last comes out first.
    ASSERT_EQ(pool->GetMonoBehaviour<ActorView>(), second);
    pool->AddToCache(second);
    // This one was never taken out again, so it is both cached and handed back. The repeat must
    // add nothing: the count stays 2, and the other instance still lies on top.
    pool->AddToCache(first);
    Frame();
    zt::ComponentCache* cache = pool->Find(engine::TypeOf<ActorView>());
    EXPECT_EQ(cache->CachedCount(), 2u);
    EXPECT_EQ(pool->GetMonoBehaviour<ActorView>(), second);
    EXPECT_EQ(pool->GetMonoBehaviour<ActorView>(), first);
    EXPECT_EQ(cache->CachedCount(), 0u);
}

TEST_F(ComponentPoolTest, CachesAreKeptPerRunTimeType) {
    ActorView* actor = pool->GetMonoBehaviour<ActorView>();
    // Made by hand and not by the pool; handing it back is enough to give its type a cache.
    auto* effect = engine::GameObject::Create("fx")->AddComponent<Effect>();
    pool->AddToCache(effect);
    pool->AddToCache(actor);
    Frame();
    EXPECT_EQ(pool->GetMonoBehaviour<Effect>(), effect);
    EXPECT_EQ(pool->GetMonoBehaviour<ActorView>(), actor);
}

TEST_F(ComponentPoolTest, CreatePoolRefusesNoTypeAndAnExistingCache) {
    EXPECT_EQ(pool->CreatePool(nullptr), nullptr);
    EXPECT_NE(pool->CreatePool(&engine::TypeOf<Effect>()), nullptr);
    // An existing cache is refused with null, not returned; Find is the way to get it.
    EXPECT_EQ(pool->CreatePool(&engine::TypeOf<Effect>()), nullptr);
    pool->AddToCache(nullptr);
    EXPECT_EQ(pool->PendingCount(), 0u);
}

TEST_F(ComponentPoolTest, ClearPoolDestroysRootParkedInstancesTemplateAndPending) {
    // One instance will be parked in the cache and the other still pending when the pool is
    // cleared, so both places are covered. The Refs to template and root are taken now, while the
    // cache can still be asked for them.
    Ref<ActorView> parked = pool->GetMonoBehaviour<ActorView>();
    Ref<ActorView> pending = pool->GetMonoBehaviour<ActorView>();
    zt::ComponentCache* cache = pool->Find(engine::TypeOf<ActorView>());
    Ref<engine::Component> templete = cache->templete();
    Ref<engine::Transform> root = cache->rootTran();
    pool->AddToCache(parked.get());
    Frame();
    pool->AddToCache(pending.get());

    pool->ClearPool<ActorView>();
    // The cache is gone at once, while its objects are checked a frame later, when their
    // destruction has taken effect.
    EXPECT_EQ(pool->Find(engine::TypeOf<ActorView>()), nullptr);
    Frame();
    EXPECT_FALSE(root);
    EXPECT_FALSE(parked);
    EXPECT_FALSE(pending);
    EXPECT_FALSE(templete);
    EXPECT_EQ(pool->PendingCount(), 0u);

    ActorView* fresh = pool->GetMonoBehaviour<ActorView>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(pool->Find(engine::TypeOf<ActorView>())->rootTran(), nullptr);
}

TEST_F(ComponentPoolTest, DestroyedRootIsMadeAgainOnNextUse) {
    ActorView* actor = pool->GetMonoBehaviour<ActorView>();
    zt::ComponentCache* cache = pool->Find(engine::TypeOf<ActorView>());
    // The template hangs under the root and goes with it. The actor has no parent and survives,
    // and the cache object itself stays valid.
    engine::Object::Destroy(cache->rootTran()->gameObject());
    Frame();
    pool->AddToCache(actor);
    Frame();
    ASSERT_NE(cache->rootTran(), nullptr);
    EXPECT_EQ(actor->transform()->parent(), cache->rootTran());
    EXPECT_EQ(pool->GetMonoBehaviour<ActorView>(), actor);
    // The only cached instance was just taken, so this call has to clone and therefore needs a new
    // template.
    ActorView* clone = pool->GetMonoBehaviour<ActorView>();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(cache->templete(), nullptr);
}

}  // namespace
