/*
 * Sends '#' text keys to one process-wide resolver and lets each record keep the results. Both
 * caches ask GetString on a miss and store only what came back as found, so a resolver installed
 * later still takes effect for the rest.
 */
#include "config/MultiLanguageSupport.h"

#include <mutex>

#include "platform/engine/StaticState.h"

namespace zt {

namespace {

struct ResolverState {
    GetStringDelegate resolver;
    bool locked = false;
};

ResolverState& State() {
    static ResolverState state;
    static std::once_flag hook;
    // Registered once, on first use; a reset drops the resolver and also the lock, so SetGetString
    // works again.
    std::call_once(hook, [] { engine::StaticState::AddResetHook([] { state = ResolverState{}; }); });
    return state;
}

}  // namespace

std::string MultiLanguageSupport::GetString(const std::string& key, bool& found) {
    found = false;
    if (key.empty()) return key;
    auto& state = State();
    if (key.front() == '#' && state.resolver) return state.resolver(key, found);
    return key;
}

bool MultiLanguageSupport::SetGetString(GetStringDelegate resolver, bool lock) {
    auto& state = State();
    if (state.locked) return false;
    state.resolver = std::move(resolver);
    state.locked = lock;
    return true;
}

std::string LocalizedText::Get(const std::string& stored) const {
    // Empty means not resolved, so a text found to be empty is asked again each time.
    if (!cached_.empty()) return cached_;
    bool found = false;
    std::string text = MultiLanguageSupport::GetString(stored, found);
    if (found) cached_ = text;
    return text;
}

std::vector<std::string> LocalizedTextList::Get(const std::vector<std::string>& stored) const {
    if (cached_) return *cached_;
    std::vector<std::string> texts;
    texts.reserve(stored.size());
    // An empty list starts as not found and so is not cached.
    bool allFound = !stored.empty();
    for (const auto& item : stored) {
        bool found = false;
        texts.push_back(MultiLanguageSupport::GetString(item, found));
        allFound = allFound && found;
    }
    if (allFound) cached_ = texts;
    return texts;
}

}  // namespace zt
