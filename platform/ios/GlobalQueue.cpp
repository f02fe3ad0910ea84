/*
 * Runs queued work in order on one lazily started thread, and offers a resettable run-once guard.
 * async() appends under the mutex and wakes Loop(), which runs each item unlocked and signals
 * `idle` when the deque empties. Stop() joins the thread and leaves the worker ready to start
 * again.
 */
#include "platform/ios/GlobalQueue.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <thread>

#include "platform/engine/Debug.h"
#include "platform/ios/ProcessState.h"

namespace zt::iOS {

namespace {

struct Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> work;
    bool running = false;
    bool stopping = false;
    std::thread thread;

    ~Worker() { Stop(); }
    void Reset() { Stop(); }

    void Loop() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !work.empty(); });
            if (stopping) return;
            // The emptied entry stays at the front until its work has finished, so the deque is
            // not empty while an item runs.
            auto next = std::move(work.front());
            running = true;
            // Released so that the work can itself call async() without deadlock.
            lock.unlock();
            // An exception leaving the thread function would terminate the process.
            try {
                next();
            } catch (...) {
                engine::Debug::LogException(std::current_exception());
            }
            lock.lock();
            work.pop_front();
            running = false;
            if (work.empty()) idle.notify_all();
        }
    }

    void Stop() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        // Joined without the mutex, which Loop() needs in order to return. An item already running
        // finishes first; those behind it are then cleared.
        if (thread.joinable()) thread.join();
        std::lock_guard lock(mutex);
        work.clear();
        stopping = false;
        running = false;
        idle.notify_all();
    }
};

Worker& TheWorker() {
    // Its tasks use other owners' state: the worker stops before any of it is reset.
    static const bool stopsFirst = [] {
        engine::StaticState::AddStopHook([] { ProcessState<Worker>().Stop(); });
        return true;
    }();
    (void)stopsFirst;
    return ProcessState<Worker>();
}

}  // namespace

bool GlobalQueue::async(std::function<void()> work) {
    auto& worker = TheWorker();
    if (engine::StaticState::Resetting()) {
        // The stop hook has ended the worker or is about to: a new one would
        // run beside the hooks that reset what the work uses.
        work = nullptr;
        engine::Debug::LogWarning("GlobalQueue: work refused while the process state resets");
        return false;
    }
    {
        std::lock_guard lock(worker.mutex);
        worker.work.push_back(std::move(work));
        // A joined thread is no longer joinable, so the first work after a Stop() starts a fresh
        // one.
        if (!worker.thread.joinable()) worker.thread = std::thread([&worker] { worker.Loop(); });
    }
    worker.wake.notify_one();
    return true;
}

bool GlobalQueue::WaitIdle(double maxSeconds) {
    auto& worker = TheWorker();
    std::unique_lock lock(worker.mutex);
    return worker.idle.wait_for(lock, std::chrono::duration<double>(maxSeconds),
                                [&] { return worker.work.empty() && !worker.running; });
}

void Once::Run(const std::function<void()>& block) {
    std::lock_guard lock(mutex_);
    if (done_) return;
    // The block runs under the mutex, so it must not call back into the same Once. If it throws,
    // done_ stays false and the next Run() tries again.
    block();
    done_ = true;
}

bool Once::done() const {
    std::lock_guard lock(mutex_);
    return done_;
}

void Once::Reset() {
    std::lock_guard lock(mutex_);
    done_ = false;
}

}  // namespace zt::iOS
