/*
 * Implements the view tree, its geometry, layout passes, the first responder and animation blocks.
 * Parents own their subviews through shared_ptr, while children point back with a raw pointer that
 * insertion, removal and destruction keep in step. Frames are computed from centre, bounds and
 * scale. Visual setters call Animated() first, which ties the change to the animate() block in
 * progress. Views must be owned by a shared_ptr before they are removed from a parent or become
 * first responder.
 */
#include "platform/ios/UIView.h"

#include <algorithm>

#include "platform/ios/MainQueue.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWindow.h"
#include "platform/ios/ProcessState.h"

namespace zt::iOS {

namespace {
// State shared by all views. The responder is held weakly, so a destroyed view drops out by
// itself.
struct ViewState {
    std::weak_ptr<UIView> firstResponder;
    // The animate call whose block is running (main thread only).
    std::shared_ptr<CALayer::Running> current;
};

ViewState& State() {
    return ProcessState<ViewState>();
}
}  // namespace

UIView::~UIView() {
    // A subview may have other owners and outlive this view; its raw back pointer would then
    // dangle.
    for (auto& view : subviews_) view->superview_ = nullptr;
}

UIResponder* UIView::nextResponder() const {
    if (viewController_) return viewController_;
    return superview_;
}

// Centre (50, 50), bounds 100 by 40 and scale 0.5 give a 50 by 20 frame at (25, 40).
CGRect UIView::frame() const {
    double w = bounds_.size.width * scale_;
    double h = bounds_.size.height * scale_;
    return CGRectMake(center_.x - w / 2.0, center_.y - h / 2.0, w, h);
}

void UIView::setFrame(const CGRect& frame) {
    Animated();
    // Inverts frame(): a 50 by 20 frame at scale 0.5 stores bounds of 100 by 40. Scale 0 counts as
    // 1 to avoid dividing by zero. The bounds origin is left alone.
    double scale = scale_ != 0.0 ? scale_ : 1.0;
    bounds_.size = {frame.size.width / scale, frame.size.height / scale};
    center_ = {frame.midX(), frame.midY()};
}

void UIView::setBounds(const CGRect& bounds) {
    Animated();
    bounds_ = bounds;
}

void UIView::setCenter(const CGPoint& center) {
    Animated();
    center_ = center;
}

void UIView::setTransformScale(double scale) {
    Animated();
    scale_ = scale;
}

void UIView::setAlpha(double alpha) {
    Animated();
    alpha_ = std::clamp(alpha, 0.0, 1.0);
}

void UIView::setHidden(bool hidden) {
    Animated();
    hidden_ = hidden;
}

void UIView::setBackgroundColor(const UIColor& color) {
    Animated();
    backgroundColor_ = color;
}

void UIView::addSubview(const std::shared_ptr<UIView>& view) { insertSubview(view, subviews_.size()); }

void UIView::insertSubview(const std::shared_ptr<UIView>& view, std::size_t index) {
    // Refuses null, the view itself and its own ancestors, since a cycle would make the walks up
    // the superviews endless.
    if (!view || view.get() == this || isDescendantOfView(view.get())) return;
    auto keep = view;  // removing it from its old place must not free it
    if (view->superview_) view->removeFromSuperview();
    // Clamped after the removal, which may have shortened this very list: re-adding one of three
    // subviews asks for index 3 and gets 2, the end.
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
    view->superview_ = this;
    view->didMoveToSuperview();
}

void UIView::removeFromSuperview() {
    UIView* parent = superview_;
    if (!parent) return;
    // The parent may hold the last reference, and members are still touched after the erase.
    auto self = shared_from_this();
    // Must come before the unlinking, so that the responder's delegate and observers still find it
    // in the tree.
    if (auto responder = State().firstResponder.lock(); responder && responder->isDescendantOfView(this))
        responder->resignFirstResponder();
    std::erase_if(parent->subviews_, [this](const std::shared_ptr<UIView>& v) { return v.get() == this; });
    superview_ = nullptr;
    didMoveToSuperview();
}

void UIView::bringSubviewToFront(const UIView* view) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [view](const auto& v) { return v.get() == view; });
    // The end of the list is the front. Rotating keeps the others in order: A, B, C with A brought
    // forward becomes B, C, A.
    if (it != subviews_.end()) std::rotate(it, it + 1, subviews_.end());
}

void UIView::sendSubviewToBack(const UIView* view) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [view](const auto& v) { return v.get() == view; });
    if (it != subviews_.end()) std::rotate(subviews_.begin(), it, it + 1);
}

// Searches depth first, starting with this view, so the first match in subview order wins.
UIView* UIView::viewWithTag(int tag) {
    if (tag_ == tag) return this;
    for (auto& view : subviews_)
        if (auto* found = view->viewWithTag(tag)) return found;
    return nullptr;
}

// A view counts as its own descendant; a null argument gives false.
bool UIView::isDescendantOfView(const UIView* view) const {
    for (const UIView* v = this; v; v = v->superview_)
        if (v == view) return true;
    return false;
}

UIWindow* UIView::window() const {
    const UIView* root = this;
    while (root->superview_) root = root->superview_;
    // Null when the topmost view is not a window, as in a tree not yet attached to one.
    return dynamic_cast<UIWindow*>(const_cast<UIView*>(root));
}

// Adds the frame origin and subtracts the bounds origin at each level. With frame origin (10, 20)
// and bounds origin (0, 5), point (1, 1) becomes (11, 16). The root's own frame is not applied.
CGPoint UIView::ToRoot(CGPoint point) const {
    for (const UIView* v = this; v->superview_; v = v->superview_) {
        CGRect f = v->frame();
        point = {f.origin.x + point.x - v->bounds_.origin.x, f.origin.y + point.y - v->bounds_.origin.y};
    }
    return point;
}

CGPoint UIView::FromRoot(CGPoint point) const {
    std::vector<const UIView*> chain;
    for (const UIView* v = this; v->superview_; v = v->superview_) chain.push_back(v);
    // Undoes ToRoot from the outermost level inwards: (11, 16) in the same example goes back to
    // (1, 1).
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        CGRect f = (*it)->frame();
        point = {point.x - f.origin.x + (*it)->bounds_.origin.x, point.y - f.origin.y + (*it)->bounds_.origin.y};
    }
    return point;
}

// Goes through the root, so both views must be in the same tree for the result to have meaning; a
// null view asks for root coordinates.
CGPoint UIView::convertPoint(const CGPoint& point, const UIView* view) const {
    CGPoint root = ToRoot(point);
    return view ? view->FromRoot(root) : root;
}

CGRect UIView::convertRect(const CGRect& rect, const UIView* view) const {
    return {convertPoint(rect.origin, view), rect.size};
}

void UIView::layoutIfNeeded() {
    if (needsLayout_ || laidOutSize_ != bounds_.size) {
        // Both marks are updated before the call, so a resize or a new request made inside
        // layoutSubviews is kept for the next pass.
        needsLayout_ = false;
        laidOutSize_ = bounds_.size;
        layoutSubviews();
    }
    // Children come after their parent, which may just have resized them. The copy lets a child's
    // layout change the subview list.
    for (auto& view : std::vector<std::shared_ptr<UIView>>(subviews_)) view->layoutIfNeeded();
}

bool UIView::isFirstResponder() const { return State().firstResponder.lock().get() == this; }

std::shared_ptr<UIView> UIView::firstResponder() { return State().firstResponder.lock(); }

void UIView::SetFirstResponder(const std::shared_ptr<UIView>& view) { State().firstResponder = view; }

bool UIView::becomeFirstResponder() {
    if (!canBecomeFirstResponder()) return false;
    if (isFirstResponder()) return true;
    // The current responder may refuse, and then keeps its place.
    if (auto current = firstResponder(); current && !current->resignFirstResponder()) return false;
    SetFirstResponder(shared_from_this());
    return true;
}

bool UIView::resignFirstResponder() {
    if (isFirstResponder()) SetFirstResponder(nullptr);
    return true;
}

bool UIView::endEditing(bool force) {
    auto responder = firstResponder();
    if (!responder || !responder->isDescendantOfView(this)) return true;
    bool resigned = responder->resignFirstResponder();
    // With force, a refusal is overridden by emptying the slot directly. A responder outside this
    // view is left alone above.
    if (!resigned && force) SetFirstResponder(nullptr);
    return resigned || force;
}

void UIView::Animated() {
    // Does nothing outside an animate() block. The setters store their value at once either way,
    // so getters return the final value while the animation runs.
    if (auto& current = State().current) layer_.Attach(current);
}

void UIView::animate(double duration, double delay, const std::function<void()>& animations,
                     std::function<void(bool)> completion) {
    auto running = std::make_shared<CALayer::Running>();
    running->completion = std::move(completion);
    auto& state = State();
    // Remembered so that a nested animate() hands later changes back to the enclosing block, also
    // when the inner block throws.
    auto outer = state.current;
    state.current = running;
    try {
        if (animations) animations();
    } catch (...) {
        state.current = outer;
        throw;
    }
    state.current = outer;
    // Negative times count as zero: delay -1 and duration 0.3 finish after 0.3. The lambda shares
    // ownership of the record until then. A block that throws never gets here, so no finish is
    // queued for it.
    MainQueue::asyncAfter(std::max(0.0, delay) + std::max(0.0, duration), [running] { running->Finish(true); });
}

}  // namespace zt::iOS
