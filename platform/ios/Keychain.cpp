/*
 * Keeps password items in one JSON file that is read whole for an operation and, after a change,
 * written whole again. The four item calls run through Locked, which holds the mutex, answers an
 * injected status if one is waiting, and otherwise loads the list and hands it to the caller's
 * lambda. FindItem locates an entry in that list, and add, update and remove finish with Store. No
 * item list is kept between calls.
 */
#include "platform/ios/Keychain.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/ios/Base64.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/FileStore.h"
#include "platform/ios/JSONSerialization.h"
#include "platform/ios/ProcessState.h"

namespace zt::iOS {

// errSecIO: the store could not be read or written.
constexpr OSStatus errSecIO = -36;

namespace {

struct KeychainState {
    std::mutex mutex;
    std::optional<OSStatus> injected;

    // Clears only the pending injected status; the file keeps its items.
    void Reset() {
        std::lock_guard lock(mutex);
        injected.reset();
    }
};

KeychainState& State() {
    return ProcessState<KeychainState>();
}

// The whole store is read for every call: it is small, and a reinstall or a
// second process sees the file as it is.
std::optional<std::vector<Keychain::Item>> Load() {
    std::vector<Keychain::Item> items;
    auto path = Keychain::FilePath();
    // No file yet means an empty store, so a lookup answers errSecItemNotFound; a file that cannot
    // be read or parsed gives null, and so errSecIO.
    if (!FileManager::fileExistsAtPath(path)) return items;
    auto bytes = FileStore::Read(path, Keychain::MaxFileBytes);
    auto parsed = bytes ? JSONSerialization::Parse(*bytes, Keychain::MaxFileBytes, 8) : std::nullopt;
    if (!parsed || !parsed->is_array()) {
        engine::Debug::LogError("keychain file " + path.string() + " is unreadable");
        return std::nullopt;
    }
    for (const auto& entry : *parsed) {
        // Entries skipped here are not in the list, so the next successful Store writes the file
        // without them. A missing or non-text field reads as an empty string.
        if (!entry.is_object()) continue;
        auto text = [&](const char* key) {
            auto it = entry.find(key);
            return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        auto data = Base64::Decode(text("data"));
        if (!data) continue;
        items.push_back({text("service"), text("account"), *data, text("accessible")});
    }
    return items;
}

// Data goes through Base64 because it may hold any bytes, and the JSON writer replaces invalid
// UTF-8. The other fields are written as plain text and do undergo that replacement.
bool Store(const std::vector<Keychain::Item>& items) {
    Value list = Value::array();
    for (const auto& item : items)
        list.push_back({{"service", item.service},
                        {"account", item.account},
                        {"data", Base64::Encode(item.data)},
                        {"accessible", item.accessible}});
    return FileStore::WriteAtomically(Keychain::FilePath(), JSONSerialization::WritePretty(list));
}

std::vector<Keychain::Item>::iterator FindItem(std::vector<Keychain::Item>& items, const std::string& service,
                                               const std::string& account) {
    return std::find_if(items.begin(), items.end(),
                        [&](const Keychain::Item& i) { return i.service == service && i.account == account; });
}

template <class F>
OSStatus Locked(F&& operation) {
    // The lock spans load, change and store, so two threads cannot overwrite each other's update.
    // The mutex is not recursive: an operation must not call another Keychain method.
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.injected) {
        OSStatus status = *state.injected;
        state.injected.reset();
        return status;
    }
    auto items = Load();
    if (!items) return errSecIO;
    return operation(*items);
}

}  // namespace

std::filesystem::path Keychain::FilePath() { return FileManager::homeDirectory() / "Keychain" / "keychain.json"; }

void Keychain::FailNextCall(OSStatus status) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.injected = status;
}

OSStatus Keychain::add(const Item& item) {
    return Locked([&](std::vector<Item>& items) {
        // This check keeps each (service, account) pair single among added items; FindItem returns
        // the first match only.
        if (FindItem(items, item.service, item.account) != items.end()) return errSecDuplicateItem;
        items.push_back(item);
        return Store(items) ? errSecSuccess : errSecIO;
    });
}

OSStatus Keychain::copyMatching(const std::string& service, const std::string& account, Item* result) {
    return Locked([&](std::vector<Item>& items) {
        auto it = FindItem(items, service, account);
        if (it == items.end()) return errSecItemNotFound;
        // A null result makes this a pure existence check; on other statuses result is left
        // untouched.
        if (result) *result = *it;
        return errSecSuccess;
    });
}

OSStatus Keychain::update(const std::string& service, const std::string& account, const std::string& data) {
    return Locked([&](std::vector<Item>& items) {
        auto it = FindItem(items, service, account);
        if (it == items.end()) return errSecItemNotFound;
        // Only the data changes; accessible keeps the value it was added with.
        it->data = data;
        return Store(items) ? errSecSuccess : errSecIO;
    });
}

OSStatus Keychain::remove(const std::string& service, const std::string& account) {
    return Locked([&](std::vector<Item>& items) {
        auto it = FindItem(items, service, account);
        if (it == items.end()) return errSecItemNotFound;
        items.erase(it);
        return Store(items) ? errSecSuccess : errSecIO;
    });
}

}  // namespace zt::iOS
