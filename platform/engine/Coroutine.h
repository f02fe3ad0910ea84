#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

class MonoBehaviour;
class IEnumerator;

// Wait for this many seconds of scaled game time.
struct WaitForSeconds {
    float seconds = 0.0f;
};
// Wait for this many seconds of the real-time clock.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
// Resume after the frame's late updates, before destruction takes effect.
struct WaitForEndOfFrame {};

// A wait that asks every frame whether it is still waiting.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() const = 0;
};

class WaitUntil : public CustomYieldInstruction {
public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool keepWaiting() const override { return !predicate_(); }

private:
    std::function<bool()> predicate_;
};

class WaitWhile : public CustomYieldInstruction {
public:
    explicit WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool keepWaiting() const override { return predicate_(); }

private:
    std::function<bool()> predicate_;
};

// An operation that finishes later (scene loads, downloads); a coroutine can wait for it.
class AsyncOperation : public CustomYieldInstruction {
public:
    bool isDone() const { return isDone_; }
    float progress() const { return progress_; }
    void SetProgress(float progress) { progress_ = progress; }
    void Complete() {
        progress_ = 1.0f;
        isDone_ = true;
    }
    bool keepWaiting() const override { return !isDone_; }

private:
    bool isDone_ = false;
    float progress_ = 0.0f;
};

namespace detail {
struct CoroutineState;
}

// A started coroutine, as StartCoroutine returns it; yielding it waits for its end.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<detail::CoroutineState> state) : state_(std::move(state)) {}
    bool IsValid() const { return state_ != nullptr; }
    bool IsFinished() const;
    const std::shared_ptr<detail::CoroutineState>& state() const { return state_; }
    bool operator==(const Coroutine& other) const { return state_ == other.state_; }

private:
    std::shared_ptr<detail::CoroutineState> state_;
};

// What a coroutine step hands back to the engine: nothing (wait one frame), a
// timed wait, the end of the frame, a custom wait, a started coroutine to wait
// for, or a nested enumerator that runs to its end first.
using YieldValue = std::variant<std::monostate, WaitForSeconds, WaitForSecondsRealtime, WaitForEndOfFrame,
                                std::shared_ptr<CustomYieldInstruction>, Coroutine, std::shared_ptr<IEnumerator>>;

// A resumable sequence of steps written as a C++20 coroutine:
//   engine::IEnumerator Blink() { co_yield engine::WaitForSeconds{0.5f}; ... co_return; }
// `co_await` accepts the same values as `co_yield`. MoveNext runs to the next
// step and rethrows what the body threw.
class IEnumerator {
public:
    struct promise_type {
        YieldValue current;
        std::exception_ptr exception;

        IEnumerator get_return_object() {
            return IEnumerator(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) {
            current = std::monostate{};
            return {};
        }
        std::suspend_always yield_value(IEnumerator&& nested);
        template <class U>
        std::suspend_always yield_value(U&& value) {
            current = Wrap(std::forward<U>(value));
            return {};
        }
        std::suspend_always await_transform(std::nullptr_t) { return yield_value(nullptr); }
        std::suspend_always await_transform(IEnumerator&& nested) { return yield_value(std::move(nested)); }
        template <class U>
        std::suspend_always await_transform(U&& value) {
            return yield_value(std::forward<U>(value));
        }

    private:
        template <class U>
        static YieldValue Wrap(U&& value) {
            using D = std::decay_t<U>;
            if constexpr (std::is_base_of_v<CustomYieldInstruction, D>) {
                return std::shared_ptr<CustomYieldInstruction>(std::make_shared<D>(std::forward<U>(value)));
            } else if constexpr (std::is_convertible_v<D, std::shared_ptr<CustomYieldInstruction>>) {
                return std::shared_ptr<CustomYieldInstruction>(std::forward<U>(value));
            } else {
                return YieldValue(std::forward<U>(value));
            }
        }
    };

    IEnumerator() = default;
    IEnumerator(IEnumerator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    IEnumerator& operator=(IEnumerator&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    IEnumerator(const IEnumerator&) = delete;
    IEnumerator& operator=(const IEnumerator&) = delete;
    ~IEnumerator() { Release(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    // Runs to the next step; false once the body has ended. Rethrows an
    // exception raised by the body (the enumerator has ended then).
    bool MoveNext();
    // The value of the last step.
    YieldValue& Current() { return handle_.promise().current; }
    // Moves the value of the last step out, leaving "next frame" behind.
    YieldValue TakeCurrent() { return std::exchange(handle_.promise().current, std::monostate{}); }

private:
    explicit IEnumerator(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void Release() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    std::coroutine_handle<promise_type> handle_;
};

inline std::suspend_always IEnumerator::promise_type::yield_value(IEnumerator&& nested) {
    current = std::make_shared<IEnumerator>(std::move(nested));
    return {};
}

inline bool IEnumerator::MoveNext() {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    if (handle_.promise().exception) {
        auto exception = std::exchange(handle_.promise().exception, nullptr);
        std::rethrow_exception(exception);
    }
    return !handle_.done();
}

}  // namespace engine
