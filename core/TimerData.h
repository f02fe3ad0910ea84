#pragma once

#include <any>
#include <cstdint>
#include <tuple>

#include "platform/runtime/Delegate.h"
#include "platform/runtime/Exceptions.h"

namespace zt {

// One timer of the timer heaps: its id, repeat interval (0 or less: one
// shot) and due time in milliseconds of the heap's clock.
class AbsTimerData {
public:
    virtual ~AbsTimerData() = default;

    // The action as a general delegate; a record keeps only an action of
    // its own signature and otherwise holds none.
    virtual std::any GetAction() const = 0;
    virtual void SetAction(const std::any& action) = 0;
    virtual void DoAction() = 0;
    virtual void Reset() {
        NTimerId = 0;
        NInterval = 0;
        UnNextTick = 0;
        SetAction(std::any());
    }

    std::uint32_t NTimerId = 0;
    std::int32_t NInterval = 0;
    std::uint64_t UnNextTick = 0;
};

// A timer whose action takes the stored arguments; TimerData<> has none.
template <class... Args>
class TimerData : public AbsTimerData {
public:
    using Action = runtime::Delegate<void(Args...)>;

    std::any GetAction() const override { return action_.IsEmpty() ? std::any() : std::any(action_); }
    void SetAction(const std::any& action) override {
        const Action* typed = std::any_cast<Action>(&action);
        action_ = typed ? *typed : Action();
    }
    void SetAction(const Action& action) { action_ = action; }

    void DoAction() override {
        if (action_.IsEmpty()) throw runtime::NullReferenceException();
        std::apply([this](Args&... args) { action_(args...); }, arguments);
    }

    void Reset() override {
        AbsTimerData::Reset();
        arguments = {};
    }

    std::tuple<Args...> arguments;

private:
    Action action_;
};

}  // namespace zt
