/*
 * Exercises four kinds of singleton through small classes that write their calls into one shared
 * list. The first kind is created on first use, initialised and put on the manager list, which the
 * UpdateAll, ReConnectAll and ClearAll walks go through. The others stay off that list, leave
 * initialisation to their owner, are created under a lock, or live as components on game objects.
 * The tests count instances and list entries, so they need both to start empty.
 */
#include <memory>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/MonoBehaviourSingle.h"
#include "core/RootUtility.h"
#include "core/SingleManager.h"
#include "core/Singleton.h"
#include "core/SingletonBase.h"
#include "testing/FrameStepper.h"

namespace {

using zt::MgrBase;

// The managers write here and know nothing of the fixture, so the list is global and SetUp empties
// it before each test.
std::vector<std::string> calls;

// Leaves a trace for each kind of walk and notes whether it could already be reached through
// GetInstance while OnInit ran.
class Counted : public zt::Singleton<Counted> {
public:
    int inits = 0;
    void OnInit() override {
        ++inits;
        // Already the instance while initialising.
        selfDuringInit = GetInstance() == this;
    }
    void OnUpdate(float) override { calls.push_back("Counted.OnUpdate"); }
    void OnReConnect() override { calls.push_back("Counted.OnReConnect"); }
    void Clear() override { calls.push_back("Counted.Clear"); }
    bool selfDuringInit = false;
};

// Stands in for Counted, as a test's recorder stands in for a manager.
class CountedStandIn : public Counted {
public:
    void OnUpdate(float) override { calls.push_back("CountedStandIn.OnUpdate"); }
};

// OnInit throws before the manager is registered; a trace from OnUpdate would show that it got
// onto the list anyway.
class Failing : public zt::Singleton<Failing> {
public:
    void OnInit() override { throw std::runtime_error("cannot start"); }
    void OnUpdate(float) override { calls.push_back("Failing.OnUpdate"); }
};

// Makes the manager list grow while UpdateAll is walking it.
class Spawner : public zt::Singleton<Spawner> {
public:
    void OnUpdate(float) override {
        calls.push_back("Spawner.OnUpdate");
        Counted::GetInstance();  // appended during the walk: reached in the same walk
    }
};

class Owned : public zt::SingleBase<Owned> {
public:
    void Init() override { SetInited(true); }
};

class Locked : public zt::SingletonBase<Locked> {};

class Service : public zt::MonoBehaviourSingle<Service> {
public:
    int inits = 0;
    void OnInit() override { ++inits; }
    void OnUpdate(float) override { calls.push_back("Service.OnUpdate"); }
};

class SingletonTest : public ::testing::Test {
protected:
    // Only the recorded calls are emptied here. The tests also rely on the instances and the
    // manager list being dropped between them.
    void SetUp() override { calls.clear(); }
};

TEST_F(SingletonTest, SingletonIsCreatedInitialisedAndRegisteredOnce) {
    Counted* first = Counted::GetInstance();
    EXPECT_EQ(Counted::GetInstance(), first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_TRUE(first->selfDuringInit);
    EXPECT_EQ(MgrBase::managers().size(), 1u);
    MgrBase::UpdateAll(0.1f);
    MgrBase::ReConnectAll();
    MgrBase::ClearAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"Counted.OnUpdate", "Counted.OnReConnect", "Counted.Clear"}));
    EXPECT_EQ(MgrBase::managers().size(), 1u) << "ClearAll keeps every manager registered";
}

TEST_F(SingletonTest, InstalledStandInIsTheInstanceOnlyBeforeTheFirstOne) {
    Counted* standIn = Counted::Install(std::make_unique<CountedStandIn>());
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(Counted::GetInstance(), standIn);
    EXPECT_EQ(standIn->inits, 1);
    EXPECT_TRUE(standIn->selfDuringInit);
    EXPECT_EQ(MgrBase::managers().size(), 1u);
    MgrBase::UpdateAll(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"CountedStandIn.OnUpdate"}));
    // Too late once there is an instance: it stays, nothing more is registered.
    EXPECT_EQ(Counted::Install(std::make_unique<CountedStandIn>()), nullptr);
    EXPECT_EQ(Counted::GetInstance(), standIn);
    EXPECT_EQ(MgrBase::managers().size(), 1u);
    // Null is refused and does not count as an instance, so a later GetInstance is still free to
    // create one.
    EXPECT_EQ(Failing::Install(nullptr), nullptr);
    EXPECT_FALSE(Failing::HasInstance());
}

TEST_F(SingletonTest, ManagerThatThrowsInOnInitStaysInstanceButUnregistered) {
    EXPECT_THROW(Failing::GetInstance(), std::runtime_error);
    // OnInit would throw again if it were retried, so a plain return shows that the instance was
    // kept and is not initialised a second time.
    EXPECT_NE(Failing::GetInstance(), nullptr);
    MgrBase::UpdateAll(0.1f);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SingletonTest, ManagerCreatedDuringTheWalkIsReachedInTheSameWalk) {
    Spawner::GetInstance();
    // The null lands behind Spawner, and Counted is appended behind the null during the walk.
    // Reaching Counted therefore needs both the skip and a walk that sees new entries.
    MgrBase::managers().push_back(nullptr);  // null entries are skipped
    MgrBase::UpdateAll(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"Spawner.OnUpdate", "Counted.OnUpdate"}));
}

TEST_F(SingletonTest, SingleBaseLeavesInitToItsOwner) {
    Owned* owned = Owned::GetInstance();
    EXPECT_FALSE(owned->inited());
    EXPECT_FALSE(owned->initing());
    // The two flags are plain state that the owner sets; creating the instance touches neither of
    // them.
    owned->SetIniting(true);
    owned->Init();
    EXPECT_TRUE(owned->inited());
    EXPECT_TRUE(MgrBase::managers().empty());
}

TEST_F(SingletonTest, LockedSingletonIsCreatedOnceAcrossThreads) {
    std::vector<Locked*> seen(8);
    std::vector<std::thread> threads;
    // Each thread writes only its own element, so the vector needs no lock. The index is captured
    // by value because the loop goes on changing it.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = Locked::GetInstance(); });
    for (auto& t : threads) t.join();
    for (Locked* p : seen) EXPECT_EQ(p, seen[0]);
}

TEST_F(SingletonTest, ResetGivesEveryTestFreshInstances) {
    // The previous tests left instances behind; a reset dropped them.
    EXPECT_FALSE(Counted::HasInstance());
    EXPECT_TRUE(MgrBase::managers().empty());
}

TEST_F(SingletonTest, MonoBehaviourSingleLivesUnderTheManagerRootAndIsRecreated) {
    zt::testing::FrameStepper frames;
    Service* service = Service::GetInstance();
    EXPECT_EQ(service->inits, 1);
    EXPECT_EQ(service->transform()->parent(), zt::RootUtility::managerRoot());
    EXPECT_EQ(zt::RootUtility::managerRoot(), zt::RootUtility::managerRoot());
    EXPECT_EQ(service->gameObject()->name(), "Service");
    frames.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"Service.OnUpdate"});

    const engine::Ref<Service> old = service;
    // The id is read before the object is destroyed, and ids are compared because a new object
    // could be given the old address.
    const int oldId = service->GetInstanceID();
    engine::Object::Destroy(service->gameObject());
    // The old reference is checked only after a frame, so that the destruction has taken effect by
    // then.
    frames.Step();
    EXPECT_FALSE(old);
    Service* again = Service::GetInstance();
    EXPECT_NE(again->GetInstanceID(), oldId) << "a new object";
    EXPECT_TRUE(engine::Ref<Service>(again));
    EXPECT_EQ(again->inits, 1) << "initialised again";
}

}  // namespace
