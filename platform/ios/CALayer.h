#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ios/JSONSerialization.h"

namespace zt::iOS {

class CAAnimation;

// Told when an animation starts and stops; finished is false when it was
// removed before its end.
class CAAnimationDelegate {
public:
    virtual ~CAAnimationDelegate() = default;
    virtual void animationDidStart(CAAnimation&) {}
    virtual void animationDidStop(CAAnimation&, bool /*finished*/) {}
};

// An animation is recorded, not drawn: its key path, values, duration and
// curve names are kept, and it ends on the driven clock.
class CAAnimation : public std::enable_shared_from_this<CAAnimation> {
public:
    virtual ~CAAnimation() = default;

    double duration = 0.25;
    double beginTime = 0.0;
    std::string fillMode = "removed";
    bool removedOnCompletion = true;
    std::string timingFunction = "default";
    // Retained, as the platform retains an animation's delegate.
    std::shared_ptr<CAAnimationDelegate> delegate;

    void setValue(const std::string& key, Value value) { values_[key] = std::move(value); }
    Value valueForKey(const std::string& key) const;

private:
    std::map<std::string, Value> values_;
};

class CABasicAnimation : public CAAnimation {
public:
    static std::shared_ptr<CABasicAnimation> animationWithKeyPath(std::string keyPath);
    std::string keyPath;
    double fromValue = 0.0;
    double toValue = 0.0;
};

class CAAnimationGroup : public CAAnimation {
public:
    static std::shared_ptr<CAAnimationGroup> animation() { return std::make_shared<CAAnimationGroup>(); }
    std::vector<std::shared_ptr<CAAnimation>> animations;
};

// A view's layer: its look as state, and the animations attached to it.
// An added animation starts at the next pump and stops after its begin time
// and duration on the clock; removing it stops it at once, not finished.
class CALayer {
public:
    CALayer() = default;
    ~CALayer();
    CALayer(const CALayer&) = delete;
    CALayer& operator=(const CALayer&) = delete;

    double cornerRadius = 0.0;
    bool masksToBounds = false;
    double borderWidth = 0.0;

    // A second animation under the same key replaces (stops) the first.
    void addAnimation(std::shared_ptr<CAAnimation> animation, const std::string& key);
    std::shared_ptr<CAAnimation> animationForKey(const std::string& key) const;
    std::vector<std::string> animationKeys() const;
    void removeAnimationForKey(const std::string& key);
    void removeAllAnimations();

    // View animations (UIView::animate) that touched this layer's view, so
    // that removing all animations ends them as not finished too.
    struct Running;
    void Attach(const std::shared_ptr<Running>& running);

private:
    struct Entry {
        std::string key;
        std::shared_ptr<CAAnimation> animation;
        std::shared_ptr<bool> alive;
    };
    void Stop(Entry entry, bool finished);

    std::vector<Entry> entries_;
    std::vector<std::weak_ptr<Running>> viewAnimations_;
    std::shared_ptr<bool> layerAlive_ = std::make_shared<bool>(true);
};

// One UIView::animate call: its completion runs once, finished or not.
struct CALayer::Running {
    std::function<void(bool)> completion;
    bool done = false;
    void Finish(bool finished) {
        if (done) return;
        done = true;
        auto call = std::move(completion);
        if (call) call(finished);
    }
};

}  // namespace zt::iOS
