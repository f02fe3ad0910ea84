/*
 * Keeps a layer's animations as entries and reports their start and stop through the main queue.
 * The queued blocks and the list share one alive flag per entry, which Stop clears so that an
 * animation stops at most once. A second flag, held weakly by the queued stop, tells whether the
 * layer still exists.
 */
#include "platform/ios/CALayer.h"

#include <algorithm>

#include "platform/ios/MainQueue.h"

namespace zt::iOS {

Value CAAnimation::valueForKey(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() ? it->second : Value();
}

std::shared_ptr<CABasicAnimation> CABasicAnimation::animationWithKeyPath(std::string keyPath) {
    auto animation = std::make_shared<CABasicAnimation>();
    animation->keyPath = std::move(keyPath);
    return animation;
}

CALayer::~CALayer() { *layerAlive_ = false; }

void CALayer::addAnimation(std::shared_ptr<CAAnimation> animation, const std::string& key) {
    if (!animation) return;
    removeAnimationForKey(key);
    Entry entry{key, animation, std::make_shared<bool>(true)};
    entries_.push_back(entry);
    std::weak_ptr<bool> layerAlive = layerAlive_;
    // An animation removed before this block runs gets its stop call but no start call.
    MainQueue::async([animation, alive = entry.alive] {
        if (*alive && animation->delegate) animation->delegate->animationDidStart(*animation);
    });
    MainQueue::asyncAfter(animation->beginTime + animation->duration, [this, layerAlive, entry] {
        // The layer is checked first, as Stop needs a valid this. With the default times this runs
        // after 0.0 + 0.25 seconds.
        if (layerAlive.expired() || !*entry.alive) return;
        Stop(entry, true);
    });
}

// The entry is taken by value because the erase below may destroy the caller's original. The
// flag's address identifies it, as a newer entry may use the same key.
void CALayer::Stop(Entry entry, bool finished) {
    *entry.alive = false;
    bool removed = !finished || entry.animation->removedOnCompletion;
    if (removed)
        std::erase_if(entries_, [&](const Entry& e) { return e.alive == entry.alive; });
    if (entry.animation->delegate) entry.animation->delegate->animationDidStop(*entry.animation, finished);
}

std::shared_ptr<CAAnimation> CALayer::animationForKey(const std::string& key) const {
    for (const auto& e : entries_)
        if (e.key == key) return e.animation;
    return nullptr;
}

std::vector<std::string> CALayer::animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& e : entries_) keys.push_back(e.key);
    return keys;
}

void CALayer::removeAnimationForKey(const std::string& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
    if (it == entries_.end()) return;
    Entry entry = *it;
    entries_.erase(it);
    // A finished animation kept by removedOnCompletion = false is already stopped, so it leaves
    // without a second call.
    if (*entry.alive) Stop(entry, false);
}

void CALayer::removeAllAnimations() {
    // The list is moved out first, so a delegate may add animations while this loop runs.
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& entry : entries)
        if (*entry.alive) Stop(entry, false);
    auto running = std::move(viewAnimations_);
    viewAnimations_.clear();
    for (auto& weak : running)
        if (auto r = weak.lock()) r->Finish(false);
}

void CALayer::Attach(const std::shared_ptr<Running>& running) {
    std::erase_if(viewAnimations_, [](const std::weak_ptr<Running>& w) { return w.expired(); });
    for (const auto& w : viewAnimations_)
        if (w.lock() == running) return;
    viewAnimations_.push_back(running);
}

}  // namespace zt::iOS
