/*
 * Runs start-up steps in the order they were added, each one started when its predecessor reports
 * code 1 to onOneDone(). Steps have to be added before run(), since a running queue refuses them.
 */
#include "shell/InitQueueMgr.h"

#include "platform/engine/Debug.h"
#include "platform/engine/TypeInfo.h"

namespace zt {

void InitQueueMgr::init() {
    queue_.clear();
    isRunning = false;
}

bool InitQueueMgr::addNode(std::shared_ptr<IQueueMember> member) {
    if (isRunning) return false;
    queue_.push_back(std::move(member));
    return true;
}

bool InitQueueMgr::run(DelegateVoidInt onFinish) {
    if (isRunning) return false;
    onFinish_ = std::move(onFinish);
    isRunning = true;
    runOneTask();
    return true;
}

void InitQueueMgr::runOneTask() {
    if (queue_.empty()) {
        // Cleared before the callback, so that onFinish_ already finds the queue idle.
        isRunning = false;
        if (onFinish_) onFinish_(1);
        return;
    }
    // Keeps the step alive after it leaves the deque, as its end may be reported later.
    current_ = queue_.front();
    queue_.pop_front();
    if (!current_) {
        runOneTask();
        return;
    }
    const IQueueMember& member = *current_;
    engine::Debug::Log(engine::detail::SimpleName(engine::detail::Demangle(typeid(member).name())) + " starts");
    current_->Run(ZT_DELEGATE(this, &InitQueueMgr::onOneDone), DelegateVoidInt());
}

void InitQueueMgr::onOneDone(int code) {
    if (code == 1) runOneTask();
}

}  // namespace zt
