#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/Exceptions.h"

namespace runtime {

// A (target, member function) pair with the text of the expression that named
// it, so a delegate built from it can say which method it calls in a log line.
template <class T, class Method>
struct BoundMethod {
    T* target;
    Method method;
    const char* name;
};

template <class T, class Method>
BoundMethod<T, Method> MakeBoundMethod(T* target, Method method, const char* name = nullptr) {
    return BoundMethod<T, Method>{target, method, name};
}

// `event += ZT_DELEGATE(this, &Panel::OnClose);`
#define ZT_DELEGATE(target, method) ::runtime::MakeBoundMethod((target), (method), #method)

namespace detail {

inline std::uint64_t NextDelegateId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// Every entry of a multicast call sees the same argument values, so by-value
// arguments are handed on as lvalues (never moved from) and only rvalue
// reference parameters are forwarded as such.
template <class A>
using DelegateArg = std::conditional_t<std::is_rvalue_reference_v<A>, A, A&>;

}  // namespace detail

template <class Signature>
class Delegate;

// A multicast callable with the managed language's delegate semantics:
// value-like, entries compared by (target, method), `-=` removes the last
// occurrence, and a call runs over the entry list as it was when it started.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    using ResultType = R;

    // Printed by diagnostics for entries made without a method name.
    static constexpr std::string_view kUnnamedMethod = "<unnamed>";

    Delegate() noexcept = default;
    Delegate(std::nullptr_t) noexcept {}

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method> &&
                 std::is_invocable_r_v<R, Method, T*, detail::DelegateArg<Args>...>
    Delegate(T* target, Method method, const char* methodName = nullptr) {
        static_assert(sizeof(Method) <= kKeySize, "member function pointer larger than the entry key");
        if (target == nullptr) {
            throw ArgumentException("Delegate to an instance method cannot have null 'this'.");
        }
        single_.kind = Kind::Member;
        single_.target = target;
        std::memcpy(single_.key, &method, sizeof(Method));
        single_.invoke = &InvokeMember<T, Method>;
        single_.name = methodName;
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method> &&
                 std::is_invocable_r_v<R, Method, T*, detail::DelegateArg<Args>...>
    Delegate(const BoundMethod<T, Method>& bound) : Delegate(bound.target, bound.method, bound.name) {}

    template <class F>
        requires std::is_function_v<F> && std::is_invocable_r_v<R, F*, detail::DelegateArg<Args>...>
    Delegate(F* function, const char* methodName = nullptr) {
        if (function == nullptr) return;
        single_.kind = Kind::Free;
        std::memcpy(single_.key, &function, sizeof(function));
        single_.invoke = &InvokeFree<F>;
        single_.name = methodName;
    }

    // Any other callable (lambdas): equal only to copies of this entry, and
    // copies share the closure, as managed closures are shared.
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate>) &&
                (!std::is_pointer_v<std::decay_t<F>>) && (!std::is_member_pointer_v<std::decay_t<F>>) &&
                (!std::is_null_pointer_v<std::decay_t<F>>) &&
                std::is_invocable_r_v<R, std::decay_t<F>&, detail::DelegateArg<Args>...>
    Delegate(F&& callable, const char* methodName = nullptr) {
        using Fn = std::decay_t<F>;
        auto closure = std::make_shared<Fn>(std::forward<F>(callable));
        single_.kind = Kind::Callable;
        single_.target = closure.get();
        const std::uint64_t id = detail::NextDelegateId();
        std::memcpy(single_.key, &id, sizeof(id));
        single_.closure = std::move(closure);
        single_.invoke = &InvokeCallable<Fn>;
        single_.name = methodName;
    }

    bool IsEmpty() const noexcept { return !many_ && single_.invoke == nullptr; }
    explicit operator bool() const noexcept { return !IsEmpty(); }
    std::size_t Count() const noexcept { return Entries().size(); }

    // The last entry's target and method, as the managed runtime reports them for
    // a multicast delegate. Null target for free functions and empty delegates.
    const void* Target() const noexcept {
        auto entries = Entries();
        return entries.empty() ? nullptr : entries.back().target;
    }
    bool HasMethodName() const noexcept {
        auto entries = Entries();
        return !entries.empty() && entries.back().name != nullptr;
    }
    std::string_view MethodName() const noexcept {
        auto entries = Entries();
        if (entries.empty() || entries.back().name == nullptr) return kUnnamedMethod;
        std::string_view name = entries.back().name;
        while (!name.empty() && (name.front() == '&' || name.front() == ' ')) name.remove_prefix(1);
        return name;
    }

    // One single-entry delegate per entry, in call order.
    std::vector<Delegate> GetInvocationList() const {
        std::vector<Delegate> list;
        for (const Entry& entry : Entries()) {
            Delegate single;
            single.single_ = entry;
            list.push_back(std::move(single));
        }
        return list;
    }

    Delegate& operator+=(const Delegate& other) {
        auto theirs = other.Entries();
        if (theirs.empty()) return *this;
        if (IsEmpty()) return *this = other;
        // Nobody else sees this list (no copy, no call in progress): grow it in place.
        if (many_ && many_.use_count() == 1 && &other != this) {
            many_->insert(many_->end(), theirs.begin(), theirs.end());
            return *this;
        }
        auto mine = Entries();
        std::vector<Entry> list;
        list.reserve(mine.size() + theirs.size());
        list.insert(list.end(), mine.begin(), mine.end());
        list.insert(list.end(), theirs.begin(), theirs.end());
        Assign(std::move(list));
        return *this;
    }

    Delegate& operator-=(const Delegate& other) {
        auto mine = Entries();
        auto theirs = other.Entries();
        if (theirs.empty() || theirs.size() > mine.size()) return *this;
        for (std::size_t start = mine.size() - theirs.size() + 1; start-- > 0;) {
            if (!SameEntries(mine.subspan(start, theirs.size()), theirs)) continue;
            std::vector<Entry> list;
            list.reserve(mine.size() - theirs.size());
            list.insert(list.end(), mine.begin(), mine.begin() + static_cast<std::ptrdiff_t>(start));
            list.insert(list.end(), mine.begin() + static_cast<std::ptrdiff_t>(start + theirs.size()), mine.end());
            Assign(std::move(list));
            return *this;
        }
        return *this;
    }

    static Delegate Combine(Delegate a, const Delegate& b) { return a += b; }
    static Delegate Remove(Delegate a, const Delegate& b) { return a -= b; }
    friend Delegate operator+(Delegate a, const Delegate& b) { return a += b; }
    friend Delegate operator-(Delegate a, const Delegate& b) { return a -= b; }

    friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
        return SameEntries(a.Entries(), b.Entries());
    }
    friend bool operator==(const Delegate& a, std::nullptr_t) noexcept { return a.IsEmpty(); }

    R operator()(Args... args) const {
        if (many_) {
            // Holding the list keeps this call's entries fixed even if a
            // handler changes (or destroys) the delegate it was called through.
            const std::shared_ptr<const std::vector<Entry>> snapshot = many_;
            const std::vector<Entry>& list = *snapshot;
            const std::size_t last = list.size() - 1;
            for (std::size_t i = 0; i < last; ++i) {
                list[i].invoke(list[i], static_cast<detail::DelegateArg<Args>>(args)...);
            }
            return list[last].invoke(list[last], static_cast<detail::DelegateArg<Args>>(args)...);
        }
        if (single_.invoke == nullptr) throw NullReferenceException();
        const Entry entry = single_;
        return entry.invoke(entry, static_cast<detail::DelegateArg<Args>>(args)...);
    }

private:
    enum class Kind : std::uint8_t { Free, Member, Callable };
    static constexpr std::size_t kKeySize = 16;

    struct Entry {
        using Invoker = R (*)(const Entry&, detail::DelegateArg<Args>...);
        Invoker invoke = nullptr;
        const void* target = nullptr;
        std::shared_ptr<void> closure;
        const char* name = nullptr;
        // Member pointer bytes, function pointer or lambda id: the "method".
        unsigned char key[kKeySize] = {};
        Kind kind = Kind::Free;

        bool SameAs(const Entry& other) const noexcept {
            return kind == other.kind && target == other.target && std::memcmp(key, other.key, kKeySize) == 0;
        }
    };

    template <class T, class Method>
    static R InvokeMember(const Entry& entry, detail::DelegateArg<Args>... args) {
        Method method;
        std::memcpy(&method, entry.key, sizeof(Method));
        T* target = static_cast<T*>(const_cast<void*>(entry.target));
        if constexpr (std::is_void_v<R>) {
            std::invoke(method, target, static_cast<detail::DelegateArg<Args>>(args)...);
        } else {
            return std::invoke(method, target, static_cast<detail::DelegateArg<Args>>(args)...);
        }
    }

    template <class F>
    static R InvokeFree(const Entry& entry, detail::DelegateArg<Args>... args) {
        F* function;
        std::memcpy(&function, entry.key, sizeof(function));
        if constexpr (std::is_void_v<R>) {
            function(static_cast<detail::DelegateArg<Args>>(args)...);
        } else {
            return function(static_cast<detail::DelegateArg<Args>>(args)...);
        }
    }

    template <class Fn>
    static R InvokeCallable(const Entry& entry, detail::DelegateArg<Args>... args) {
        Fn& callable = *static_cast<Fn*>(entry.closure.get());
        if constexpr (std::is_void_v<R>) {
            std::invoke(callable, static_cast<detail::DelegateArg<Args>>(args)...);
        } else {
            return std::invoke(callable, static_cast<detail::DelegateArg<Args>>(args)...);
        }
    }

    static bool SameEntries(std::span<const Entry> a, std::span<const Entry> b) noexcept {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!a[i].SameAs(b[i])) return false;
        }
        return true;
    }

    std::span<const Entry> Entries() const noexcept {
        if (many_) return {many_->data(), many_->size()};
        if (single_.invoke != nullptr) return {&single_, 1};
        return {};
    }

    void Assign(std::vector<Entry>&& list) {
        std::shared_ptr<std::vector<Entry>> many;
        Entry single;
        if (list.size() == 1) {
            single = std::move(list.front());
        } else if (list.size() > 1) {
            many = std::make_shared<std::vector<Entry>>(std::move(list));
        }
        single_ = std::move(single);
        many_ = std::move(many);
    }

    // One entry lives inline (no allocation for a bound method); two or more
    // share an immutable-while-shared list, copied on write.
    Entry single_;
    std::shared_ptr<std::vector<Entry>> many_;
};

template <class Signature>
class Event;

// An event field: handlers are bound and unbound by (target, method), and
// raising an event nobody listens to does nothing.
template <class R, class... Args>
class Event<R(Args...)> {
public:
    using DelegateType = Delegate<R(Args...)>;

    void Bind(const DelegateType& handler) { delegate_ += handler; }
    void Unbind(const DelegateType& handler) { delegate_ -= handler; }
    Event& operator+=(const DelegateType& handler) {
        Bind(handler);
        return *this;
    }
    Event& operator-=(const DelegateType& handler) {
        Unbind(handler);
        return *this;
    }
    void Clear() noexcept { delegate_ = nullptr; }
    bool IsEmpty() const noexcept { return delegate_.IsEmpty(); }
    std::size_t Count() const noexcept { return delegate_.Count(); }
    const DelegateType& GetDelegate() const noexcept { return delegate_; }

    // Returns the last handler's result, or a value-initialised R when unbound.
    R Invoke(Args... args) const {
        if (delegate_.IsEmpty()) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                return R{};
            }
        }
        return delegate_(std::forward<Args>(args)...);
    }

private:
    DelegateType delegate_;
};

}  // namespace runtime
