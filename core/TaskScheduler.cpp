#include "core/TaskScheduler.h"

#include <algorithm>

namespace zt {

Tasker::Tasker(int32_t eventId, OnTaskFinished onFinished) : eventId_(eventId), onFinished_(std::move(onFinished)) {}

Tasker::~Tasker() {
    // Still registered (dropped without completing): take the listener back.
    if (!handler_.IsEmpty() && MonoBehaviourSingle<ClientEventManager>::HasInstance())
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->UnRegisterEvent(eventId_, handler_);
}

void Tasker::Start() {
    if (!handler_.IsEmpty()) return;
    std::weak_ptr<Tasker> self = weak_from_this();
    handler_ = EventDelegate(
        [self](const ClientEvent& event) {
            if (auto tasker = self.lock()) tasker->OnComplete(event);
        },
        "Tasker::OnComplete");
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(eventId_, handler_);
}

void Tasker::Cancel() {
    if (handler_.IsEmpty()) return;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->UnRegisterEvent(eventId_, handler_);
    handler_ = nullptr;
}

void Tasker::OnComplete(const ClientEvent&) {
    // Cancelled while a delivery that had already listed it goes on.
    if (handler_.IsEmpty()) return;
    // Removing it from the scheduler may drop the last other reference.
    std::shared_ptr<Tasker> keepAlive = shared_from_this();
    Cancel();
    TaskScheduler::GetInstance()->RemoveTasker(this);
    if (!onFinished_.IsEmpty()) onFinished_();
}

std::shared_ptr<Tasker> TaskScheduler::StartNew(int32_t eventId, const OnTaskFinished& callback) {
    auto tasker = std::make_shared<Tasker>(eventId, callback);
    tasker->Start();
    taskers_.push_back(tasker);
    return tasker;
}

bool TaskScheduler::RemoveTasker(const Tasker* tasker) {
    auto it = std::find_if(taskers_.begin(), taskers_.end(),
                           [&](const std::shared_ptr<Tasker>& t) { return t.get() == tasker; });
    if (it == taskers_.end()) return false;
    taskers_.erase(it);
    return true;
}

void TaskScheduler::Clear() {
    // Taken out first: a tasker may be completing right now and remove itself.
    std::vector<std::shared_ptr<Tasker>> dropped;
    dropped.swap(taskers_);
    for (const std::shared_ptr<Tasker>& tasker : dropped) tasker->Cancel();
}

}  // namespace zt
