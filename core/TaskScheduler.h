#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/ClientEventManager.h"
#include "core/SingletonBase.h"
#include "platform/runtime/Delegate.h"

namespace zt {

using OnTaskFinished = runtime::Delegate<void()>;

// Waits for one delivery of a client event, then runs its callback once.
class Tasker : public std::enable_shared_from_this<Tasker> {
public:
    Tasker(int32_t eventId, OnTaskFinished onFinished);
    virtual ~Tasker();
    Tasker(const Tasker&) = delete;
    Tasker& operator=(const Tasker&) = delete;

    virtual void Start();
    virtual void Cancel();
    void OnComplete(const ClientEvent& event);

    int32_t eventId() const { return eventId_; }
    const OnTaskFinished& onFinished() const { return onFinished_; }

private:
    int32_t eventId_;
    OnTaskFinished onFinished_;
    // The listener as registered, kept to unregister that same entry. It
    // holds the tasker weakly: a tasker nobody keeps cannot fire.
    EventDelegate handler_;
};

// Runs callbacks once on the next delivery of a client event; features use
// it to act after a scene has loaded (event 37).
//   TaskScheduler::GetInstance()->StartNew(37, ZT_DELEGATE(this, &Panel::OnSceneReady));
class TaskScheduler : public SingletonBase<TaskScheduler> {
public:
    std::shared_ptr<Tasker> StartNew(int32_t eventId, const OnTaskFinished& callback);
    bool RemoveTasker(const Tasker* tasker);
    // Cancels and drops every waiting tasker: the way back to login ends
    // what the session waited for (the login level raises no scene event,
    // so they would run at the next session's first scene).
    void Clear();

    const std::vector<std::shared_ptr<Tasker>>& taskers() const { return taskers_; }

private:
    std::vector<std::shared_ptr<Tasker>> taskers_;
};

}  // namespace zt
