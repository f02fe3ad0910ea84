#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "world/ActorAssembleMgr.h"
#include "world/avatar/ActorAssemble.h"
#include "world/avatar/ActorResData.h"

namespace zt {
namespace {

class ActorAssembleMgrTest : public ::testing::Test {
protected:
    ActorAssembleMgr* assembler() { return SingleBase<ActorAssembleMgr>::GetInstance(); }
    // Starts the assembly for a new owner; its hand-over writes `name` down.
    void Start(ActorAssemble* assemble, const std::string& name) {
        assemble->Create(SimpleActorElementData("npc_" + name), engine::GameObject::Create(name),
                         InstanceLoadedCallBack([this, name] { handedOver.push_back(name); }));
    }

    std::vector<std::string> handedOver;
};

TEST_F(ActorAssembleMgrTest, TheHandOverKeepsTheQueueOrderAndSkipsWhatWasDroppedBeforeOrDuringIt) {
    ActorAssemble* a = assembler()->GetIncRes(2);
    ActorAssemble* b = assembler()->GetIncRes(2);
    ActorAssemble* c = assembler()->GetIncRes(2);
    ActorAssemble* d = assembler()->GetIncRes(1);
    ActorAssemble* late = nullptr;
    Start(d, "d");
    Start(b, "b");
    Start(a, "a");
    Start(c, "c");
    Start(a, "a again");  // queued once
    EXPECT_EQ(assembler()->QueuedCount(), 4u);
    assembler()->RemoveActorCreator(b);
    EXPECT_EQ(assembler()->QueuedCount(), 3u);

    // d's owner drops c, still waiting in this hand-over, and starts a new one.
    d->Create(SimpleActorElementData("npc_d"), engine::GameObject::Create("d"), InstanceLoadedCallBack([&] {
                  handedOver.push_back("d");
                  assembler()->RemoveActorCreator(c);
                  late = assembler()->GetIncRes(2);
                  Start(late, "late");
              }));
    assembler()->DoUpdate(0);
    EXPECT_EQ(handedOver, (std::vector<std::string>{"d", "a again"}));
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(late->IsWaitLoading()) << "started during the hand-over: handed over at the next";
    EXPECT_EQ(assembler()->QueuedCount(), 1u);

    assembler()->DoUpdate(0);
    EXPECT_EQ(handedOver, (std::vector<std::string>{"d", "a again", "late"}));
    EXPECT_EQ(assembler()->QueuedCount(), 0u);
    assembler()->DoUpdate(0);
    EXPECT_EQ(handedOver.size(), 3u) << "each hand-over once";

    // A finished assembly started again is queued again.
    Start(a, "a third");
    assembler()->DoUpdate(0);
    EXPECT_EQ(handedOver.back(), "a third");
}

// Dropped assemblies are given out again: one must come back as new, with
// nothing of its last owner's.
TEST_F(ActorAssembleMgrTest, AnAssemblyGivenOutAfterOthersWereDroppedStartsAsNew) {
    std::vector<ActorAssemble*> dropped;
    for (int i = 0; i < 3; ++i) {
        ActorAssemble* assemble = assembler()->GetIncRes(2);
        Start(assemble, "old" + std::to_string(i));
        if (i == 0) assembler()->DoUpdate(0);  // one finished, two still waiting
        dropped.push_back(assemble);
    }
    for (ActorAssemble* assemble : dropped) assembler()->RemoveActorCreator(assemble);
    handedOver.clear();
    EXPECT_EQ(assembler()->QueuedCount(), 0u);

    for (int i = 0; i < 4; ++i) {
        ActorAssemble* fresh = assembler()->GetIncRes(1);
        EXPECT_EQ(fresh->get_kind(), 1) << i;
        EXPECT_EQ(fresh->modelName(), "") << i;
        EXPECT_FALSE(fresh->IsWaitLoading()) << i;
        EXPECT_EQ(fresh->Generate(nullptr), nullptr) << i << ": no model before it is started";
        fresh->Finish();
        assembler()->DoUpdate(0);
        EXPECT_EQ(handedOver, std::vector<std::string>{}) << i << ": no callback kept";
        EXPECT_EQ(assembler()->QueuedCount(), 0u) << i << ": no place in the queue kept";

        Start(fresh, "new" + std::to_string(i));
        EXPECT_EQ(assembler()->QueuedCount(), 1u) << i;
        assembler()->DoUpdate(0);
        EXPECT_EQ(handedOver, std::vector<std::string>{"new" + std::to_string(i)}) << i;
        handedOver.clear();
    }
}

}  // namespace
}  // namespace zt
