#include "native/sdk/tracking/TrackingQueue.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/ios/ProcessState.h"

namespace zt {

namespace {

struct Worker {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> work;
    std::thread thread;
    std::thread::id id;
    bool stopping = false;
    bool busy = false;

    ~Worker() { Reset(); }

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopping || !work.empty(); });
            if (stopping) return;
            auto next = std::move(work.front());
            work.pop_front();
            busy = true;
            lock.unlock();
            next();
            lock.lock();
            busy = false;
            changed.notify_all();
        }
    }

    void Post(std::function<void()> item) {
        if (engine::StaticState::Resetting()) {
            // Stopped by its stop hook: work started now would run beside the
            // hooks that reset the tracking side's state.
            item = nullptr;
            engine::Debug::LogWarning("TrackingQueue: work refused while the process state resets");
            return;
        }
        std::lock_guard lock(mutex);
        work.push_back(std::move(item));
        if (!thread.joinable()) {
            thread = std::thread([this] { Run(); });
            id = thread.get_id();
        }
        changed.notify_all();
    }

    void Reset() {
        std::thread running;
        {
            std::lock_guard lock(mutex);
            stopping = true;
            work.clear();
            running = std::move(thread);
        }
        changed.notify_all();
        if (running.joinable() && running.get_id() != std::this_thread::get_id()) running.join();
        std::lock_guard lock(mutex);
        stopping = false;
        busy = false;
        work.clear();
        id = {};
    }
};

Worker& TheWorker() {
    // Its work calls into the tracking side's state: the worker ends before any of it is reset.
    static const bool stopsFirst = [] {
        engine::StaticState::AddStopHook([] { iOS::ProcessState<Worker>().Reset(); });
        return true;
    }();
    (void)stopsFirst;
    return iOS::ProcessState<Worker>();
}

}  // namespace

void TrackingQueue::async(std::function<void()> work) { TheWorker().Post(std::move(work)); }

bool TrackingQueue::WaitIdle(double maxSeconds) {
    auto& worker = TheWorker();
    std::unique_lock lock(worker.mutex);
    return worker.changed.wait_for(lock, std::chrono::duration<double>(maxSeconds),
                                   [&] { return worker.work.empty() && !worker.busy; });
}

bool TrackingQueue::isCurrent() {
    auto& worker = TheWorker();
    std::lock_guard lock(worker.mutex);
    return worker.id == std::this_thread::get_id();
}

}  // namespace zt
