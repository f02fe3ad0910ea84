#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/runtime/Box.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// Delayed and repeating callbacks on the engine's unscaled clock, so they
// keep their pace whatever the game's time scale. The component lives on a
// persistent object of its own, made by the first scheduling; each frame it
// visits at most 500 events, walking from the last to the first and going on
// where it stopped in the next frame.
class vp_Timer_UnScaleTime : public engine::MonoBehaviour {
public:
    using Callback = runtime::Delegate<void()>;
    using ArgCallback = runtime::Delegate<void(const runtime::Box&)>;

    static constexpr int MaxEventsPerFrame = 500;
    static constexpr const char* MainObjectName = "Timers (unscaled)";

    class Event {
    public:
        int id = 0;
        Callback callback;
        ArgCallback argCallback;
        runtime::Box argument;
        int iterationsLeft = 1;
        float interval = -1.0f;
        float dueTime = 0.0f;
        float startTime = 0.0f;
        float lifeTime = 0.0f;
        bool paused = false;

        void Execute();
        void Recycle();
        void Destroy();
        void Error(const std::string& message);
        std::string MethodName() const;
        std::string MethodInfo() const;
    };

    class Handle {
    public:
        bool Active() const;
        bool Paused() const;
        void SetPaused(bool paused);
        float TimeOfInitiation() const;
        float TimeOfFirstIteration() const;
        float TimeOfNextIteration() const;
        float TimeUntilNextIteration() const;
        float DurationLeft() const;
        float TimeOfLastIteration() const;
        float Delay() const;
        float Interval() const;
        float DurationTotal() const;
        float Duration() const;
        int IterationsTotal() const { return startIterations_; }
        int IterationsLeft() const;
        int Id() const { return id_; }
        void SetId(int id);
        std::string MethodName() const;
        std::string MethodInfo() const;
        void Cancel();
        void Execute();

    private:
        std::shared_ptr<Event> event_;
        int id_ = 0;
        int startIterations_ = 1;
        float firstDueTime_ = 0.0f;
    };

    struct Stats {
        int created = 0;
        int inactive = 0;
        int active = 0;
    };

    static void In(float delay, const Callback& callback, Handle* handle = nullptr);
    static void In(float delay, const Callback& callback, int iterations, Handle* handle = nullptr);
    static void In(float delay, const Callback& callback, int iterations, float interval, Handle* handle = nullptr);
    static void In(float delay, const ArgCallback& callback, const runtime::Box& argument, Handle* handle = nullptr);
    static void In(float delay, const ArgCallback& callback, const runtime::Box& argument, int iterations,
                   Handle* handle = nullptr);
    static void In(float delay, const ArgCallback& callback, const runtime::Box& argument, int iterations,
                   float interval, Handle* handle = nullptr);
    // A ten-year stopwatch whose times can be read through the handle.
    static void Start(Handle* handle);
    static void Cancel(Handle* handle);
    static void CancelAll();
    static void CancelAll(const std::string& methodName);
    static void DestroyAll();
    static Stats EditorGetStats();
    static int EditorGetMethodId(int index);
    static std::string EditorGetMethodInfo(int index);

    bool WasAddedCorrectly() const;
    void Awake() override;
    void Update() override;

private:
    static void Schedule(float delay, const Callback& callback, const ArgCallback& argCallback,
                         const runtime::Box& argument, Handle* handle, int iterations, float interval);
};

}  // namespace zt
