/*
 * Keeps a list of observers and calls the matching ones when a notification is posted. The mutex
 * guards the list but is released around each call, so an observer may add, remove or post without
 * deadlock. Posting works on a snapshot: observers added meanwhile wait for the next post.
 */
#include "platform/ios/NotificationCenter.h"

#include <algorithm>

#include "platform/ios/ProcessState.h"

namespace zt::iOS {

NotificationCenter& NotificationCenter::defaultCenter() {
    return ProcessState<NotificationCenter>();
}

int NotificationCenter::addObserver(std::string name, const void* object, Observer observer) {
    std::lock_guard lock(mutex_);
    int token = nextToken_++;
    // The callable is shared with the copies post makes, so an observer that removes itself stays
    // alive until its call ends.
    entries_.push_back({token, std::move(name), object, std::make_shared<Observer>(std::move(observer))});
    return token;
}

void NotificationCenter::removeObserver(int token) {
    std::lock_guard lock(mutex_);
    std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
}

void NotificationCenter::post(const Notification& notification) {
    std::vector<Entry> matching;
    {
        std::lock_guard lock(mutex_);
        // An observer registered for sender A gets posts from A only, not those with a null
        // sender.
        for (const auto& e : entries_)
            if (e.name == notification.name && (!e.object || e.object == notification.object)) matching.push_back(e);
    }
    for (const auto& e : matching) {
        bool stillThere;
        {
            std::lock_guard lock(mutex_);
            stillThere = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.token == e.token; });
        }
        // An empty std::function would throw when called, so it is skipped.
        if (stillThere && *e.observer) (*e.observer)(notification);
    }
}

void NotificationCenter::post(std::string name, const void* object, std::map<std::string, std::any> userInfo) {
    post(Notification{std::move(name), object, std::move(userInfo)});
}

std::size_t NotificationCenter::observerCount(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; }));
}

void NotificationCenter::Reset() {
    std::lock_guard lock(mutex_);
    // Tokens keep counting from where they were, so an old token cannot remove an observer added
    // later.
    entries_.clear();
}

}  // namespace zt::iOS
