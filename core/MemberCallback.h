#pragma once

#include <functional>

namespace zt {

// A member of `owner` handed to a longer-lived holder as a std::function.
// The owner takes it back when it goes, with ReleaseMemberCallback, but only
// while the holder still has this owner's: a newer owner may have set its own.
template <class Owner, class... Args>
struct MemberCallback {
    Owner* owner;
    void (Owner::*method)(Args...);
    void operator()(Args... args) const { (owner->*method)(args...); }
};

template <class Owner, class... Args>
MemberCallback<Owner, Args...> BindMember(Owner* owner, void (Owner::*method)(Args...)) {
    return {owner, method};
}

template <class Owner, class... Args>
void ReleaseMemberCallback(std::function<void(Args...)>& held, const Owner* owner) {
    const auto* mine = held.template target<MemberCallback<Owner, Args...>>();
    if (mine && mine->owner == owner) held = nullptr;
}

}  // namespace zt
