#pragma once

#include <deque>
#include <memory>

#include "core/CommonDelegate.h"
#include "platform/engine/GameObject.h"

namespace zt {

// A start-up step that reports its end through a callback (1: go on).
class IQueueMember {
public:
    virtual ~IQueueMember() = default;
    virtual void Run(const DelegateVoidInt& onDone, const DelegateVoidInt& onError) = 0;
};

// Runs queued start-up steps one after another; a step that ends with a
// code other than 1 stops the queue.
class InitQueueMgr : public engine::MonoBehaviour {
public:
    void init();
    bool addNode(std::shared_ptr<IQueueMember> member);
    bool run(DelegateVoidInt onFinish);
    void runOneTask();
    void onOneDone(int code);

    bool isRunning = false;

private:
    std::deque<std::shared_ptr<IQueueMember>> queue_;
    std::shared_ptr<IQueueMember> current_;
    DelegateVoidInt onFinish_;
};

}  // namespace zt
