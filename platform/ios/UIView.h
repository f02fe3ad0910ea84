#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ios/CALayer.h"
#include "platform/ios/CGGeometry.h"
#include "platform/ios/UIKitTypes.h"
#include "platform/ios/UIResponder.h"

namespace zt::iOS {

class UIViewController;
class UIWindow;

// A view as state: geometry, look, the view tree and its layer. A superview
// holds its subviews; the way up is weak. Views are made with Make so that
// they can hand out shared pointers to themselves. The transform is a uniform
// scale about the centre (what the screens use); coordinate conversion
// ignores it.
class UIView : public UIResponder, public std::enable_shared_from_this<UIView> {
public:
    template <class T = UIView, class... Args>
    static std::shared_ptr<T> Make(CGRect frame = CGRectZero, Args&&... args) {
        auto view = std::make_shared<T>(std::forward<Args>(args)...);
        view->setFrame(frame);
        static_cast<UIView&>(*view).DidMake();
        return view;
    }

    UIView() = default;
    virtual ~UIView();
    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;

    CGRect frame() const;
    void setFrame(const CGRect& frame);
    CGRect bounds() const { return bounds_; }
    void setBounds(const CGRect& bounds);
    CGPoint center() const { return center_; }
    void setCenter(const CGPoint& center);
    double transformScale() const { return scale_; }
    void setTransformScale(double scale);

    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    UIColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const UIColor& color);
    bool clipsToBounds() const { return layer_.masksToBounds; }
    void setClipsToBounds(bool clips) { layer_.masksToBounds = clips; }
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    CALayer& layer() { return layer_; }

    UIView* superview() const { return superview_; }
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    // Moves the view here from wherever it was.
    void addSubview(const std::shared_ptr<UIView>& view);
    void insertSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    void removeFromSuperview();
    void bringSubviewToFront(const UIView* view);
    void sendSubviewToBack(const UIView* view);
    // This view or the first in its subtree (depth first) with the tag.
    UIView* viewWithTag(int tag);
    bool isDescendantOfView(const UIView* view) const;
    // The window at the root of the tree, if the root is one.
    UIWindow* window() const;

    // Between this view's and `view`'s coordinates (null: the root's).
    CGRect convertRect(const CGRect& rect, const UIView* view) const;
    CGPoint convertPoint(const CGPoint& point, const UIView* view) const;

    void setNeedsLayout() { needsLayout_ = true; }
    // Runs layoutSubviews when asked for or when the size changed.
    void layoutIfNeeded();
    virtual void layoutSubviews() {}
    virtual void awakeFromNib() {}
    virtual void didMoveToSuperview() {}

    // The responder chain: the controller whose view this is, else the superview.
    UIResponder* nextResponder() const override;
    // Set by the controller that takes this view as its own.
    void SetViewController(UIViewController* controller) { viewController_ = controller; }
    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;
    static std::shared_ptr<UIView> firstResponder();
    // Resigns the first responder if it is in this subtree.
    bool endEditing(bool force);

    // Runs `animations` now (the end values apply at once) and calls
    // `completion(true)` after delay and duration on the driven clock; a
    // removeAllAnimations on a view it changed calls `completion(false)` at once.
    static void animate(double duration, double delay, const std::function<void()>& animations,
                        std::function<void(bool)> completion = {});
    static void animate(double duration, const std::function<void()>& animations,
                        std::function<void(bool)> completion = {}) {
        animate(duration, 0.0, animations, std::move(completion));
    }

protected:
    // Runs once Make holds the new view in a shared pointer.
    virtual void DidMake() {}
    // Setters of animatable values call this, so that a running animate
    // block knows which layers it touched.
    void Animated();
    static void SetFirstResponder(const std::shared_ptr<UIView>& view);

private:
    CGPoint ToRoot(CGPoint point) const;
    CGPoint FromRoot(CGPoint point) const;

    CGPoint center_;
    CGRect bounds_;
    double scale_ = 1.0;
    double alpha_ = 1.0;
    bool hidden_ = false;
    int tag_ = 0;
    UIColor backgroundColor_ = UIColor::clearColor();
    bool userInteractionEnabled_ = true;
    bool needsLayout_ = true;
    CGSize laidOutSize_{-1.0, -1.0};
    CALayer layer_;
    UIView* superview_ = nullptr;
    UIViewController* viewController_ = nullptr;
    std::vector<std::shared_ptr<UIView>> subviews_;
};

}  // namespace zt::iOS
