#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "world/ActorAssembleMgr.h"
#include "world/avatar/ActorAssemble.h"
#include "world/avatar/ActorResData.h"
#include "world/avatar/ItemAssemble.h"

namespace zt::testing {
namespace {

// Assemblies of one-prefab bodies whose parts the stock maker gives at
// once; a part named "pending:<x>" is added by hand and stays out until the
// test counts it in.
class ActorAssembleMgrTest : public ::testing::Test {
protected:
    static ActorAssembleMgr* assembler() { return SingleBase<ActorAssembleMgr>::GetInstance(); }
    ActorAssemble* Start(int kind, const std::string& name, bool pending = false) {
        ActorAssemble* assemble = assembler()->GetIncRes(kind);
        engine::GameObject* owner = engine::GameObject::Create(name);
        const InstanceLoadedCallBack told([this, name] { handedOver.push_back(name); });
        if (kind == 1) {
            ActorResData data;
            data.SetActorBone("skel_" + name);
            assemble->Create(data, owner, told);
        } else if (kind == 3) {
            static_cast<ItemAssemble*>(assemble)->Create(ActorElementData("item_" + name), owner, told);
        } else {
            assemble->Create(SimpleActorElementData("npc_" + name), owner, told);
        }
        if (pending) assemble->AddResData("pending:" + name, 2);
        return assemble;
    }
    // One frame of `seconds`, then the manager's update.
    void Frame(float seconds) {
        frames.Step(seconds);
        assembler()->DoUpdate(engine::Time::deltaTime());
    }

    FrameStepper frames;
    std::vector<std::string> handedOver;
};

TEST_F(ActorAssembleMgrTest, OneAssemblyIsHandedOverPerIntervalWhateverTheFrameLength) {
    for (const char* name : {"a", "b", "c", "d"}) Start(2, name);
    EXPECT_TRUE(handedOver.empty()) << "finished inside Create, but handed over only by the update";

    // 0.02 s frames: the timer reaches 0 on the third frame of each interval.
    std::vector<int> handOverFrames;
    for (int frame = 1; frame <= 6; ++frame) {
        const std::size_t before = handedOver.size();
        Frame(0.02f);
        if (handedOver.size() != before) handOverFrames.push_back(frame);
    }
    EXPECT_EQ(handOverFrames, (std::vector<int>{3, 6}));

    // A long frame still hands over one; the time beyond is not carried.
    Frame(0.2f);
    EXPECT_EQ(handedOver.size(), 3u);
    Frame(0.02f);
    EXPECT_EQ(handedOver.size(), 3u);
    Frame(0.04f);
    EXPECT_EQ(handedOver, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(ActorAssembleMgrTest, FullCharactersGoFirstTheLatestRequestFirstAndUnfinishedOnesAreSkipped) {
    Start(2, "simple");
    ActorAssemble* slow = Start(1, "slow", true);
    Start(1, "early");
    Start(3, "item");
    Start(1, "late");
    for (int i = 0; i < 4; ++i) Frame(0.05f);
    EXPECT_EQ(handedOver, (std::vector<std::string>{"late", "early", "simple", "item"}));

    // Re-queueing what already waits keeps its place.
    assembler()->AddActorCreator(1, slow);
    EXPECT_EQ(assembler()->get_creators(), (std::vector<ActorAssemble*>{slow}));
    Frame(0.05f);
    EXPECT_EQ(handedOver.size(), 4u);
    slow->OnActorLoaded("pending:slow");
    Frame(0.05f);
    EXPECT_EQ(handedOver.back(), "slow");
    EXPECT_FALSE(slow->IsWaitLoading());

    for (int kind : {0, 4, -1}) {
        EXPECT_EQ(assembler()->GetIncRes(kind), nullptr) << kind;
        EXPECT_TRUE(assembler()->get_creators().empty()) << kind;
    }
}

TEST_F(ActorAssembleMgrTest, ElementsOfOneNameAreCountedInOneCompletionEach) {
    ActorAssemble* assemble = Start(2, "twins", true);
    assemble->AddResData("pending:twins", 2);
    EXPECT_FALSE(assemble->AddResData("", 2));
    assemble->OnActorLoaded("pending:twins");
    EXPECT_FALSE(assemble->isDone());
    assemble->OnActorLoaded("pending:twins");
    EXPECT_TRUE(assemble->isDone());
}

// The owner's callback may drop other waiting assemblies, its own, and ask
// for new ones; none of that may touch a freed assembly (the sanitizer
// build checks) or hand one over twice.
TEST_F(ActorAssembleMgrTest, ACallbackThatDropsAndRequestsAssembliesIsSafe) {
    ActorAssemble* other = Start(2, "other");
    ActorAssemble* self = assembler()->GetIncRes(1);
    ActorAssemble* late = nullptr;
    ActorResData data;
    data.SetActorBone("skel_self");
    self->Create(data, engine::GameObject::Create("self"), InstanceLoadedCallBack([&] {
                     handedOver.push_back("self");
                     EXPECT_TRUE(assembler()->RemoveActorCreator(other));
                     EXPECT_TRUE(assembler()->RemoveActorCreator(self));
                     late = Start(2, "late");
                 }));
    Frame(0.05f);
    EXPECT_EQ(handedOver, (std::vector<std::string>{"self"}));
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(assembler()->get_creators(), (std::vector<ActorAssemble*>{late}));
    Frame(0.05f);
    Frame(0.05f);
    EXPECT_EQ(handedOver, (std::vector<std::string>{"self", "late"}));
    EXPECT_FALSE(assembler()->RemoveActorCreator(nullptr));
}

TEST_F(ActorAssembleMgrTest, AnAssemblyRemovedWhileWaitingIsNeverHandedOver) {
    ActorAssemble* dropped = Start(2, "dropped");
    Start(2, "kept");
    EXPECT_TRUE(assembler()->IsWaitLoading(dropped));
    EXPECT_TRUE(assembler()->RemoveActorCreator(dropped));
    for (int i = 0; i < 3; ++i) Frame(0.05f);
    EXPECT_EQ(handedOver, (std::vector<std::string>{"kept"}));
}

TEST_F(ActorAssembleMgrTest, TheLogNamesEachAvatarAsItIsHandedOver) {
    LogRecorder log;
    Start(2, "wolf");
    Frame(0.05f);
    EXPECT_EQ(log.Count(engine::LogType::Log, "hands over the avatar of wolf (npc_wolf)"), 1);
}

}  // namespace
}  // namespace zt::testing
