/*
 * Runs a queue of steps and checks that the code a step reports decides what follows: 1 goes on to
 * the next step, 0 stops the queue without telling the finish delegate.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "shell/InitQueueMgr.h"

namespace {

using zt::DelegateVoidInt;

class Step : public zt::IQueueMember {
public:
    explicit Step(int code, std::vector<int>* ran, int id) : code(code), ran(ran), id(id) {}
    // The step reports from inside Run, so the queue goes through its steps before run returns and
    // the tests can compare results straight after it.
    void Run(const DelegateVoidInt& onDone, const DelegateVoidInt&) override {
        ran->push_back(id);
        onDone(code);
    }
    int code;
    std::vector<int>* ran;
    int id;
};

class Finish {
public:
    void OnFinish(int code) { codes.push_back(code); }
    std::vector<int> codes;
};

TEST(InitQueueMgr, RunsStepsInOrderAndStopsOnAFailedStep) {
    auto* queue = engine::GameObject::Create("queue")->AddComponent<zt::InitQueueMgr>();
    std::vector<int> ran;
    Finish finish;
    queue->init();
    queue->addNode(std::make_shared<Step>(1, &ran, 1));
    queue->addNode(std::make_shared<Step>(1, &ran, 2));
    EXPECT_TRUE(queue->run(ZT_DELEGATE(&finish, &Finish::OnFinish)));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(finish.codes, std::vector<int>{1});

    ran.clear();
    finish.codes.clear();
    // init clears what the first pass left, so only the two steps added next count.
    queue->init();
    queue->addNode(std::make_shared<Step>(0, &ran, 1));
    queue->addNode(std::make_shared<Step>(1, &ran, 2));
    queue->run(ZT_DELEGATE(&finish, &Finish::OnFinish));
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_TRUE(finish.codes.empty()) << "a step ending with another code stops the queue silently";
    // The stopped queue still counts as running, so both addNode and run are refused below.
    EXPECT_TRUE(queue->isRunning);
    EXPECT_FALSE(queue->addNode(std::make_shared<Step>(1, &ran, 3))) << "refused while running";
    EXPECT_FALSE(queue->run(ZT_DELEGATE(&finish, &Finish::OnFinish)));
}

}  // namespace
