#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zt::iOS {

struct Notification {
    std::string name;
    // The sender; observers may filter on it. Never dereferenced here.
    const void* object = nullptr;
    std::map<std::string, std::any> userInfo;
};

// Names of the notifications this layer posts itself.
inline constexpr const char* UIKeyboardWillShowNotification = "UIKeyboardWillShowNotification";
inline constexpr const char* UIKeyboardWillHideNotification = "UIKeyboardWillHideNotification";
inline constexpr const char* UITextFieldTextDidChangeNotification = "UITextFieldTextDidChangeNotification";
// userInfo key of the keyboard's end frame (a CGRect).
inline constexpr const char* UIKeyboardFrameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";

// Observers by name, called synchronously on the posting thread in the order
// they were added. An observer removed during a post is not called after.
class NotificationCenter {
public:
    using Observer = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    // `object` null observes every sender. Returns the token for removal.
    int addObserver(std::string name, const void* object, Observer observer);
    void removeObserver(int token);
    void post(const Notification& notification);
    void post(std::string name, const void* object = nullptr, std::map<std::string, std::any> userInfo = {});

    std::size_t observerCount(const std::string& name) const;
    void Reset();

private:
    struct Entry {
        int token;
        std::string name;
        const void* object;
        std::shared_ptr<Observer> observer;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    int nextToken_ = 1;
};

}  // namespace zt::iOS
