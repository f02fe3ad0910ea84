/*
 * Drives the login container and the screen stack through their animations and keyboard moves,
 * judging them by the layer groups they record and by which view hangs under which. The fixture
 * fakes a landscape phone with a key window, and time moves on by stepping frames. The recorded
 * groups last 0.3 seconds, so runs are cut to stop just before or just after that mark. The stack
 * and the views manager are shared instances, reached through defaultManager.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "native/account/views/RvLoginViewCtr.h"
#include "native/account/views/RvView.h"
#include "native/account/views/RvViewsManager.h"
#include "platform/ios/DeviceProfile.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWindow.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "testing/native/AccountFixture.h"

namespace zt {
namespace {

using namespace iOS;

// A landscape configuration ("orientation=1") on a settable screen with a key window.
class Screens : public testing::AccountFixture {
protected:
    testing::BundleBuilder Bundle() override {
        auto builder = AccountFixture::Bundle();
        builder.UxConfigLine("orientation=1");
        return builder;
    }
    // The screen size comes first because the window takes its frame from the main screen's
    // bounds, and Root() needs the root controller set here.
    void SetUp() override {
        Screen(568, 320);
        AccountFixture::SetUp();
        window = UIView::Make<UIWindow>(UIScreen::mainScreen().bounds());
        window->setRootViewController(std::make_shared<UIViewController>());
        window->makeKeyAndVisible();
    }
    static void Screen(double width, double height) {
        DeviceProfile::current().screenWidth = width;
        DeviceProfile::current().screenHeight = height;
    }
    UIView& Root() { return *window->rootViewController()->view(); }
    // The opacity and scale ends of a recorded group.
    struct Ends {
        // Expectations are written in this order: {0, 1, 0.8, 1} is a fade from 0 to 1 while the
        // view grows from 0.8 to full size.
        double opacityFrom, opacityTo, scaleFrom, scaleTo;
        bool operator==(const Ends&) const = default;
    };
    // Gives nothing when the key holds no group of exactly two animations, so a comparison with
    // expected ends fails instead of crashing. Duration, fill mode and key paths are checked here
    // once on behalf of the callers.
    static std::optional<Ends> GroupEnds(UIView& view, const std::string& key) {
        auto group = std::dynamic_pointer_cast<CAAnimationGroup>(view.layer().animationForKey(key));
        if (!group || group->animations.size() != 2) return std::nullopt;
        EXPECT_DOUBLE_EQ(group->duration, 0.3);
        EXPECT_EQ(group->fillMode, "forwards");
        EXPECT_FALSE(group->removedOnCompletion);
        auto opacity = std::static_pointer_cast<CABasicAnimation>(group->animations[0]);
        auto scale = std::static_pointer_cast<CABasicAnimation>(group->animations[1]);
        EXPECT_EQ(opacity->keyPath, "opacity");
        EXPECT_EQ(scale->keyPath, "transform.scale");
        return Ends{opacity->fromValue, opacity->toValue, scale->fromValue, scale->toValue};
    }

    std::shared_ptr<UIWindow> window;
    testing::FrameStepper frames;
};

TEST_F(Screens, TheContainerZoomsInItsFirstScreenFadesInTheNextAndLeavesAfterItsDismissal) {
    auto container = RvLoginViewCtr::initWithFrame(CGRectMake(0, 0, 300, 200));
    Root().addSubview(container);
    auto first = UIView::Make(CGRectMake(0, 0, 300, 200));
    auto second = UIView::Make(CGRectMake(0, 0, 320, 300));
    container->addView(first);
    EXPECT_EQ(GroupEnds(*container, "animationShow"), (Ends{0, 1, 0.3, 1}));
    container->addView(second);
    EXPECT_EQ(container->layer().animationKeys(), std::vector<std::string>{"animationTrans"});
    EXPECT_EQ(GroupEnds(*container, "animationTrans"), (Ends{0, 1, 0.8, 1}));
    EXPECT_FALSE(first->superview());
    EXPECT_EQ(container->topView(), second);
    // Back to the first: the container takes its frame.
    container->removeAndSetTopView(first);
    EXPECT_EQ(container->bounds(), first->frame());
    EXPECT_EQ(container->backgroundImageView->frame(), first->frame());
    EXPECT_FALSE(second->superview());

    container->dismiss();
    // Leaving mirrors the first showing: {0, 1, 0.3, 1} played backwards.
    EXPECT_EQ(GroupEnds(*container, "animationDismiss"), (Ends{1, 0, 1, 0.3}));
    // At 0.25 s the 0.3 s group is still running and the container must stay attached; 0.1 s more
    // makes 0.35 and passes its end.
    frames.Run(0.25f, 0.05f);
    EXPECT_TRUE(container->superview());
    frames.Run(0.1f, 0.05f);
    EXPECT_FALSE(container->superview());
    EXPECT_FALSE(container->topView());
    EXPECT_FALSE(first->superview());

    // A screen added during a dismissal still ends it: the container leaves the window.
    Root().addSubview(container);
    container->addView(first);
    container->dismiss();
    frames.Step(0.1f);
    // The dismissal is about a third done here. No frame runs before the checks, so addView itself
    // has to finish it.
    container->addView(second);
    EXPECT_FALSE(container->superview());
    EXPECT_FALSE(first->superview());
    container->clearViews();
    container->clearViews();
    EXPECT_FALSE(container->topView());
}

TEST_F(Screens, TheContainerIsCentredForTheConfiguredOrientationWhateverTheScreenReports) {
    auto container = RvLoginViewCtr::initWithFrame(CGRectMake(0, 0, 300, 200));
    // The second pair is the same screen with its sides swapped; both must give 568 / 2 and 320 /
    // 2.
    for (auto [width, height] : {std::pair{568.0, 320.0}, std::pair{320.0, 568.0}}) {
        Screen(width, height);
        container->resetCenter();
        EXPECT_EQ(container->center(), (CGPoint{284, 160}));
    }
}

TEST_F(Screens, TheStackShowsOneScreenAtATimeAndRefusesASecondShowWhileAnimating) {
    auto& stack = RvLoginViewsManager::defaultManager();
    auto first = UIView::Make<RvView>(CGRectMake(0, 0, 200, 100));
    auto second = UIView::Make<RvView>(CGRectMake(0, 0, 200, 100));
    auto third = UIView::Make<RvView>(CGRectMake(0, 0, 200, 100));
    int firstShown = 0, secondShown = 0, removed = 0;
    // Without animation the completion runs before the call returns, so the count is read with no
    // frame stepped.
    first->showOnRootViewController_WithAnimation_showCompleteBock(&Root(), false, [&] { ++firstShown; });
    EXPECT_EQ(firstShown, 1);
    EXPECT_TRUE(first->isRootView);
    EXPECT_EQ(first->center(), (CGPoint{284, 160}));
    EXPECT_EQ(stack.backgroundClearView()->frame(), Root().bounds());
    EXPECT_EQ(first->superview(), stack.backgroundClearView().get());

    second->showOnRootViewController_WithAnimation_showCompleteBock(&Root(), true, [&] { ++secondShown; });
    // An animated show has two halves: the old screen fades out first, and the new one is attached
    // and faded in after that.
    EXPECT_EQ(GroupEnds(*first, "animation"), (Ends{1, 0, 1, 0.8}));
    frames.Step(0.01f);
    // Recorded from here on, while the first fade has barely begun, so the count covers this
    // refusal alone.
    testing::LogRecorder log;
    third->showOnRootViewController_WithAnimation_showCompleteBock(&Root(), true, {});
    EXPECT_EQ(log.Count(engine::LogType::Log, "we can't push or pop a new view"), 1);
    EXPECT_EQ(stack.views().size(), 2u);
    // 0.01 + 0.3 s passes the end of the fade-out: the second screen is now attached and fading
    // in, but its completion waits for that second group.
    frames.Run(0.3f, 0.05f);
    EXPECT_FALSE(first->superview());
    EXPECT_EQ(second->superview(), stack.backgroundClearView().get());
    EXPECT_EQ(GroupEnds(*second, "animation"), (Ends{0, 1, 0.8, 1}));
    EXPECT_EQ(secondShown, 0);
    frames.Run(0.35f, 0.05f);
    EXPECT_EQ(secondShown, 1);
    EXPECT_FALSE(stack.isAnimation());

    // Removing the top fades it out and the one below back in.
    second->removeFromSuperViewWithAnimation_removeCompleteBock(true, [&] { ++removed; });
    // Removal takes the same two halves, so after 0.35 s the lower screen is back but the
    // completion is still due.
    frames.Run(0.35f, 0.05f);
    EXPECT_FALSE(second->superview());
    EXPECT_EQ(first->superview(), stack.backgroundClearView().get());
    EXPECT_EQ(removed, 0);
    frames.Run(0.35f, 0.05f);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(stack.topView(), first);

    // Down to a screen not on the stack: the list stays and the screen still fades.
    testing::LogRecorder missing;
    // The third screen was refused above, so the stack does not hold it and the call answers
    // false.
    EXPECT_FALSE(stack.removeViewFromViewstoView(third));
    EXPECT_EQ(stack.views().size(), 1u);
}

TEST_F(Screens, TheKeyboardMovesTheContainerInLandscapeByTheOverlapAndTwenty) {
    auto& views = RvViewsManager::defaultManager();
    views.openAccountContainer();
    auto container = views.rootViewController();
    const CGPoint home = container->center();
    ASSERT_EQ(home, (CGPoint{284, 160}));
    auto screen = UIView::Make<RvView>(CGRectMake(0, 0, 568, 320));
    Root().addSubview(screen);
    auto field = UIView::Make(CGRectZero);
    screen->addSubview(field);
    struct Case {
        UIInterfaceOrientation orientation;
        double fieldBottom;
        CGRect keyboard;
        std::optional<CGPoint> moved;
    };
    // The keyboard leaves 320 - 162 = 158 points. A field ending at 200 is covered by 42, and with
    // 20 more the container rises 62, from 160 to 98. One ending at 150 is clear of the keyboard,
    // so the extra 20 does not count. The second row gives the keyboard with its sides swapped,
    // and the shorter side is taken as its height.
    const Case cases[] = {
        {UIInterfaceOrientationLandscapeLeft, 200, CGRectMake(0, 158, 568, 162), CGPoint{284, 98}},
        {UIInterfaceOrientationLandscapeLeft, 200, CGRectMake(0, 0, 162, 568), CGPoint{284, 98}},
        {UIInterfaceOrientationLandscapeRight, 200, CGRectMake(0, 158, 568, 162), CGPoint{284, 98}},
        {UIInterfaceOrientationLandscapeLeft, 150, CGRectMake(0, 158, 568, 162), std::nullopt},
        {UIInterfaceOrientationPortrait, 200, CGRectMake(0, 158, 568, 162), std::nullopt},
    };
    for (const auto& c : cases) {
        UIApplication::sharedApplication().setStatusBarOrientation(c.orientation);
        field->setFrame(CGRectMake(10, c.fieldBottom - 40, 100, 40));
        EXPECT_DOUBLE_EQ(screen->getKeyBoardHeight(c.keyboard), 162);
        Notification note;
        note.userInfo[UIKeyboardFrameEndUserInfoKey] = c.keyboard;
        screen->moveForKeyboard(note, field.get());
        EXPECT_EQ(container->center(), c.moved.value_or(home)) << c.fieldBottom << " " << c.orientation;
        // Restoring inside the loop brings the container home, so no case starts from the offset
        // of the one before.
        screen->restoreAfterKeyboard(UIInterfaceOrientationLandscapeLeft);
        EXPECT_EQ(container->center(), home);
        EXPECT_EQ(screen->currentTFFrameBeforeKBShow, CGRectZero);
    }
}

}  // namespace
}  // namespace zt
