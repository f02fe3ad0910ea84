/*
 * Builds a draggable 40-point icon that sticks to a side edge and opens into a strip of item
 * buttons. Dragging moves the whole view, and letting go snaps it to an edge; a tap flips tapState
 * and unfolds or folds. Both of those work out the side from the frame's x, so they depend on the
 * snap having left it at exactly 0 on the left. An item tap flips tapState too, but leaves the
 * folding to the delegate. The strip's pieces join the view on unfolding and leave it once the
 * folding animation has finished.
 */
#include "native/account/views/UFOButton.h"

#include <algorithm>

#include "native/account/views/RvViewsManager.h"
#include "native/sdk/common/BundleHelper.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWindow.h"

namespace zt {

using namespace iOS;

namespace {

// Width of the strip's rounded end piece; the middle picture fills the rest of the background.
constexpr double Cap = 26.0;

std::optional<UIImage> Image(const char* name) { return BundleHelper::rvUserImageForName(name); }

}  // namespace

// Any orientation other than the two landscape ones, unknown included, counts as portrait.
bool UFOButton::isLandscape() {
    auto orientation = UIApplication::sharedApplication().statusBarOrientation();
    return orientation == UIInterfaceOrientationLandscapeLeft || orientation == UIInterfaceOrientationLandscapeRight;
}

void UFOButton::Icon(bool pressed) {
    iconView->image = Image(pressed ? "rvsdk_account_float_icon_pressed.png" : "rvsdk_account_float_icon_enabled.png");
}

std::shared_ptr<UFOButton> UFOButton::initWithNormalArray_andHoverArray(const std::vector<std::string>& normal,
                                                                        const std::vector<std::string>& hover) {
    auto button = UIView::Make<UFOButton>(CGRectMake(0, 100, Size, Size));
    button->setClipsToBounds(true);
    button->iconView = UIView::Make<UIImageView>(CGRectMake(0, 0, Size, Size));
    button->Icon(false);
    button->iconView->setUserInteractionEnabled(true);
    button->addSubview(button->iconView);
    // The callbacks hold a plain pointer because the button owns the items and recognizers that
    // keep them; a shared pointer here would form a cycle and the button would never be freed.
    UFOButton* self = button.get();
    for (std::size_t i = 0; i < normal.size(); ++i) {
        auto item = UIView::Make<UIButton>(CGRectMake(60.0 * i - 20, 0, Size, Size));
        item->setImage(normal[i], UIControlStateNormal);
        // A shorter hover list is allowed: the items past its end get no highlighted picture.
        if (i < hover.size()) item->setImage(hover[i], UIControlStateHighlighted);
        // btnClick subtracts the same 1000 to get the index back.
        item->setTag(1000 + static_cast<int>(i));
        item->addTarget(self, [self](UIControl& sender) { self->btnClick(static_cast<UIButton&>(sender)); },
                        UIControlEventTouchUpInside);
        button->btnArray.push_back(item);
    }
    button->backgroundView = UIView::Make<UIImageView>();
    button->backgroundView->setClipsToBounds(true);
    auto n = static_cast<long long>(normal.size());
    // Items are 40 wide and 60 apart. Three of them give a content width of 160, a background of
    // 216 and an unfolded button of 236, which is the background plus the 20 points by which it
    // starts or ends under the icon.
    button->contentViewW = 60 * n - 20;
    button->backgroundViewW = button->contentViewW + 56;
    button->UFOBtnW = button->contentViewW + 76;
    button->backgroundView->setUserInteractionEnabled(true);
    button->contentView = UIView::Make<UIImageView>();
    button->contentView->setUserInteractionEnabled(true);
    button->panRecognizer = std::make_shared<UIPanGestureRecognizer>();
    button->panRecognizer->view = button->iconView;
    button->panRecognizer->action = [self](UIGestureRecognizer& r) { self->ufoMove(static_cast<UIPanGestureRecognizer&>(r)); };
    button->tapRecognizer = std::make_shared<UITapGestureRecognizer>();
    button->tapRecognizer->view = button->iconView;
    button->tapRecognizer->action = [self](UIGestureRecognizer& r) { self->ufoTap(static_cast<UITapGestureRecognizer&>(r)); };
    auto bounds = UIScreen::mainScreen().bounds();
    // Sorting the two extents first makes the result the same whether or not the bounds turn with
    // the device: 320 by 568 in landscape gives w 568 and h 320.
    double longer = std::max(bounds.size.width, bounds.size.height);
    double shorter = std::min(bounds.size.width, bounds.size.height);
    button->w = isLandscape() ? longer : shorter;
    button->h = isLandscape() ? shorter : longer;
    return button;
}

void UFOButton::flying(bool fly) {
    if (!fly) {
        removeFromSuperview();
        return;
    }
    auto root = RvViewsManager::appRootViewController();
    if (!root) return;
    root->view()->addSubview(shared_from_this());
    root->view()->bringSubviewToFront(this);
}

void UFOButton::ufoMove(UIPanGestureRecognizer& pan) {
    // An unfolded button stays put, since fold reads the side from its position.
    if (tapState) return;
    CGPoint move = pan.translationInView(this);
    CGPoint c = center();
    // The centre stays 20 points from the top and bottom so the icon is fully visible; the inner
    // max keeps the clamp's limits in order when h is below 40.
    setCenter({c.x + move.x, std::clamp(c.y + move.y, 20.0, std::max(20.0, h - 20))});
    // Zeroing the translation makes the next call deliver just the new movement; otherwise earlier
    // movement would be added again.
    pan.setTranslation({0, 0}, this);
    if (pan.state != UIGestureRecognizerStateEnded) return;
    // With w 568, a centre at 284 or beyond goes to 548, which puts the frame's x at 528; a
    // smaller one goes to 20, frame x 0.
    double x = center().x < w / 2 ? 20 : w - 20;
    UIView::animate(Seconds, [&] { setCenter({x, center().y}); });
}

void UFOButton::Unfold() {
    bool left = frame().origin.x == 0;
    auto bgW = static_cast<double>(backgroundViewW);
    auto stripW = static_cast<double>(contentViewW);
    auto middle = UIView::Make<UIImageView>(CGRectMake(left ? 0 : Cap, 0, bgW - Cap, Size));
    middle->image = Image("rvsdk_account_list_bg.png");
    auto cap = UIView::Make<UIImageView>(left ? CGRectMake(bgW - Cap, 0, Cap, Size) : CGRectMake(0, 0, Cap, Size));
    cap->image = Image(left ? "rvsdk_account_float_bg_right.png" : "rvsdk_account_float_bg_left.png");
    // On the right the background starts shifted left, with 20 points behind the icon and the rest
    // clipped by the button, so the animation can slide it out.
    backgroundView->setFrame(left ? CGRectMake(20, 0, bgW, Size) : CGRectMake(20 - bgW, 0, bgW, Size));
    contentView->setFrame(CGRectMake(left ? 50 : 46, 0, stripW, Size));
    contentView->setUserInteractionEnabled(true);
    backgroundView->addSubview(cap);
    backgroundView->addSubview(middle);
    backgroundView->addSubview(contentView);
    addSubview(backgroundView);
    // The background was added last and would otherwise cover the icon.
    bringSubviewToFront(iconView.get());
    for (const auto& item : btnArray) {
        item->setHidden(false);
        contentView->addSubview(item);
    }
    CGRect now = frame();
    auto unfolded = static_cast<double>(UFOBtnW);
    UIView::animate(Seconds, [&] {
        Icon(true);
        if (left) {
            setFrame(CGRectMake(now.origin.x, now.origin.y, unfolded, Size));
        } else {
            // The frame grows leftwards so its right side stays on the screen edge, while the icon
            // moves to the far end of the wider frame to stay in place on screen.
            setFrame(CGRectMake(w - unfolded, now.origin.y, unfolded, Size));
            iconView->setFrame(CGRectMake(unfolded - Size, 0, Size, Size));
            backgroundView->setFrame(CGRectMake(0, 0, bgW, Size));
        }
    });
}

void UFOButton::fold() {
    CGRect now = frame();
    bool right = now.origin.x != 0;
    auto bgW = static_cast<double>(backgroundViewW);
    // Held by the completion block so the button outlives the animation even if its other owners
    // let go.
    auto self = std::static_pointer_cast<UFOButton>(shared_from_this());
    UIView::animate(
        Seconds,
        [&] {
            if (right) {
                setFrame(CGRectMake(w - Size, now.origin.y, Size, Size));
                iconView->setFrame(CGRectMake(0, 0, Size, Size));
                contentView->setFrame(CGRectMake(46, 0, static_cast<double>(contentViewW), Size));
                backgroundView->setFrame(CGRectMake(20 - bgW, 0, bgW, Size));
            } else {
                backgroundView->setFrame(CGRectMake(20, 0, 0, Size));
                setFrame(CGRectMake(now.origin.x, now.origin.y, Size, Size));
                iconView->setFrame(CGRectMake(0, 0, Size, Size));
            }
        },
        [self](bool) {
            // Unfold makes new end and middle pictures each time, so the old ones must go or they
            // would pile up. The loop walks its own copy of the list, which the removals don't
            // disturb.
            for (auto children = self->backgroundView->subviews(); const auto& child : children) child->removeFromSuperview();
            self->backgroundView->removeFromSuperview();
            self->Icon(false);
        });
}

void UFOButton::ufoTap(UITapGestureRecognizer&) {
    if (!tapState) {
        tapState = true;
        Unfold();
    } else {
        tapState = false;
        fold();
    }
}

void UFOButton::btnClick(UIButton& item) {
    tapState = !tapState;
    if (delegate) delegate(item.tag() - 1000, *this);
}

}  // namespace zt
