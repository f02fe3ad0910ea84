/*
 * Checks the view layer without a device: geometry, the view tree, animations, controls,
 * controllers, nibs, tables and web views. Time moves only when a test steps its FrameStepper,
 * which lets the animation and presentation tests look at the state before and after a deadline.
 * User input is simulated by direct calls such as tap, typeText and press. Most results are
 * gathered as ordered lists of events, so a change in callback order fails a test just as a
 * missing callback does. The application, the notification center and the nib registry are shared
 * by the whole process.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ios/NibLoader.h"
#include "platform/ios/NotificationCenter.h"
#include "platform/ios/UIAlertView.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIButton.h"
#include "platform/ios/UIImageView.h"
#include "platform/ios/UILabel.h"
#include "platform/ios/UITableView.h"
#include "platform/ios/UITextField.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWebView.h"
#include "platform/ios/UIWindow.h"
#include "testing/FrameStepper.h"
#include "net/tests/NetLogCapture.h"

namespace {

using namespace zt::iOS;
using zt::testing::FrameStepper;

TEST(ViewGeometry, FrameBoundsCenterScaleAndConversionThroughTheTree) {
    auto root = UIView::Make<UIWindow>(CGRectMake(0, 0, 375, 667));
    auto panel = UIView::Make(CGRectMake(20, 100, 300, 200));
    auto field = UIView::Make(CGRectMake(10, 50, 100, 30));
    root->addSubview(panel);
    panel->addSubview(field);
    EXPECT_EQ(field->window(), root.get());
    // A null target means window coordinates: x is 10 + 20 = 30 and y is 50 + 100 = 150.
    EXPECT_EQ(field->convertRect(field->bounds(), nullptr), CGRectMake(30, 150, 100, 30));
    EXPECT_EQ(root->convertRect(CGRectMake(30, 150, 1, 1), field.get()), CGRectMake(0, 0, 1, 1));
    // The bounds origin is subtracted from the positions of subviews, so the field's y becomes 100
    // + 50 - 40 = 110 while the panel's own frame stays put.
    panel->setBounds(CGRectMake(0, 40, 300, 200));  // scrolled by 40
    EXPECT_EQ(field->convertPoint({0, 0}, root.get()), (CGPoint{30, 110}));

    // Scaling works around the center, which stays at (170, 200). The size halves to 150 by 100,
    // so the origin is 170 - 75 = 95 and 200 - 50 = 150.
    panel->setTransformScale(0.5);
    EXPECT_EQ(panel->frame(), CGRectMake(95, 150, 150, 100));
    EXPECT_EQ(panel->center(), (CGPoint{170, 200}));

    struct Row {
        const char* text;
        // Spaces are optional, but the nested braces are not: four numbers in one pair give the
        // zero rectangle, as does empty text.
        CGRect rect;
    } rows[] = {{"{{1, 2}, {3, 4}}", CGRectMake(1, 2, 3, 4)},
                {"{{-1.5,2},{3,4.25}}", CGRectMake(-1.5, 2, 3, 4.25)},
                {"{1, 2, 3, 4}", CGRectZero},
                {"", CGRectZero}};
    for (const auto& row : rows) EXPECT_EQ(CGRectFromString(row.text), row.rect) << row.text;
}

TEST(ViewTree, MovingRemovingAndTagsKeepTheTreeConsistent) {
    auto a = UIView::Make();
    auto b = UIView::Make();
    auto child = UIView::Make();
    child->setTag(7);
    a->addSubview(child);
    // Adding a view that already has a parent moves it, so it must vanish from the first parent's
    // list.
    b->addSubview(child);
    EXPECT_TRUE(a->subviews().empty());
    EXPECT_EQ(b->viewWithTag(7), child.get());
    // The child sits inside b at this point, so accepting b as its subview would close a loop.
    child->addSubview(b);  // a cycle is refused
    EXPECT_EQ(b->superview(), nullptr);
    auto other = UIView::Make();
    b->addSubview(other);
    // The frontmost view is the last in the list; the child was added before other and has to move
    // behind it in the list.
    b->bringSubviewToFront(child.get());
    EXPECT_EQ(b->subviews().back(), child);
    child->removeFromSuperview();
    EXPECT_EQ(child->superview(), nullptr);
    // The parent dies while the test still holds one of its subviews, whose link to the parent
    // must be cleared rather than left dangling.
    b.reset();
    EXPECT_EQ(other->superview(), nullptr);
}

TEST(ViewAnimation, CompletionRunsOnTheClockAndRemovalReportsNotFinished) {
    FrameStepper frames;
    auto view = UIView::Make(CGRectMake(0, 0, 100, 100));
    std::vector<bool> completions;
    // The two times add up to 0.5 seconds. At 0.4 nothing is reported yet; at 0.6 the completion
    // has run with true.
    UIView::animate(0.3, 0.2, [&] { view->setAlpha(0.0); }, [&](bool finished) { completions.push_back(finished); });
    EXPECT_EQ(view->alpha(), 0.0);  // end values apply at once
    frames.Step(0.4f);
    EXPECT_TRUE(completions.empty());
    frames.Step(0.2f);
    EXPECT_EQ(completions, (std::vector<bool>{true}));

    auto other = UIView::Make();
    UIView::animate(1.0, [&] { other->setCenter({5, 5}); }, [&](bool finished) { completions.push_back(finished); });
    // Removing the animation reports false at once, without a frame. The long step afterwards
    // shows that the completion does not run a second time.
    other->layer().removeAllAnimations();
    EXPECT_EQ(completions, (std::vector<bool>{true, false}));
    frames.Step(2.0f);
    EXPECT_EQ(completions.size(), 2u);
}

// Writes each callback as a prefix and the animType value of the animation. That value must be set
// as a string before the animation is added, since both callbacks read it.
class RecordingDelegate : public CAAnimationDelegate {
public:
    std::vector<std::string> events;
    void animationDidStart(CAAnimation& a) override { events.push_back("start:" + a.valueForKey("animType").get<std::string>()); }
    void animationDidStop(CAAnimation& a, bool finished) override {
        events.push_back(std::string(finished ? "done:" : "stopped:") + a.valueForKey("animType").get<std::string>());
    }
};

TEST(ViewAnimation, LayerGroupsStartStopAndAreReplacedByKey) {
    FrameStepper frames;
    auto view = UIView::Make();
    auto delegate = std::make_shared<RecordingDelegate>();
    // All groups share one delegate, so the animType value is what tells their events apart.
    auto Group = [&](const char* type, double duration) {
        auto fade = CABasicAnimation::animationWithKeyPath("opacity");
        fade->fromValue = 0.0;
        fade->toValue = 1.0;
        auto grow = CABasicAnimation::animationWithKeyPath("transform.scale");
        auto group = CAAnimationGroup::animation();
        group->animations = {fade, grow};
        group->duration = duration;
        group->delegate = delegate;
        group->setValue("animType", type);
        return group;
    };
    view->layer().addAnimation(Group("show", 0.5), "show");
    // The start is reported by the frame step. The groups a, b and c below are removed before any
    // step, so the final list holds no start for them.
    frames.Step(0.1f);
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"start:show"}));
    // The clock is now at 0.6 seconds, past the duration of 0.5, so the group has finished and its
    // key is free again.
    frames.Step(0.5f);
    EXPECT_EQ(delegate->events.back(), "done:show");
    EXPECT_FALSE(view->layer().animationForKey("show"));

    view->layer().addAnimation(Group("a", 1.0), "k");
    // Reusing the key k replaces a and stops it at once, while c runs under a key of its own and
    // disturbs nothing.
    view->layer().addAnimation(Group("b", 1.0), "k");
    view->layer().addAnimation(Group("c", 1.0), "other");
    EXPECT_EQ(delegate->events.back(), "stopped:a");
    view->layer().removeAllAnimations();
    EXPECT_TRUE(view->layer().animationKeys().empty());
    // Nothing is left to run, so even a step past every duration adds no event.
    frames.Step(2.0f);
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"start:show", "done:show", "stopped:a", "stopped:b",
                                                          "stopped:c"}));
}

TEST(Controls, ButtonStatesFallBackAndTapReachesTargetsOnlyWhenTouchable) {
    auto parent = UIView::Make();
    auto button = UIView::Make<UIButton>(CGRectMake(0, 0, 80, 30));
    parent->addSubview(button);
    button->setTitle("Login", UIControlStateNormal);
    button->setTitle("Wait", UIControlStateDisabled);
    button->setImage("btn_sel", UIControlStateSelected);
    // No title was set for the highlighted state, so the normal one is used.
    EXPECT_EQ(button->titleForState(UIControlStateHighlighted), "Login");
    EXPECT_EQ(button->currentTitle(), "Login");
    button->setSelected(true);
    EXPECT_EQ(button->currentImage(), "btn_sel");

    std::vector<std::string> events;
    // Only the address of this variable matters: it identifies the target when a handler is
    // removed.
    int owner = 0;
    button->addTarget(&owner, [&](UIControl&) { events.push_back("down"); }, UIControlEventTouchDown);
    button->addTarget(&owner, [&](UIControl&) { events.push_back("up"); }, UIControlEventTouchUpInside);
    EXPECT_TRUE(button->tap());
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
    button->setEnabled(false);
    EXPECT_EQ(button->currentTitle(), "Wait");
    EXPECT_FALSE(button->tap());
    button->setEnabled(true);
    // The button itself is enabled and visible here; a hidden ancestor is enough to block the tap.
    parent->setHidden(true);
    EXPECT_FALSE(button->tap());
    parent->setHidden(false);
    // Only the touch-down handler goes, so the next tap adds a single event to the two already
    // recorded, which makes 3.
    button->removeTarget(&owner, UIControlEventTouchDown);
    EXPECT_TRUE(button->tap());
    EXPECT_EQ(events.back(), "up");
    EXPECT_EQ(events.size(), 3u);
}

TEST(Controls, TextFieldsPostTheKeyboardAndAskTheirDelegate) {
    std::vector<std::string> heard;
    auto& center = NotificationCenter::defaultCenter();
    for (const char* name : {UIKeyboardWillShowNotification, UIKeyboardWillHideNotification,
                             UITextFieldTextDidChangeNotification})
        center.addObserver(name, nullptr, [&](const Notification& n) {
            std::string line = n.name;
            // Only the keyboard notifications carry a frame, so the text change is recorded as a
            // bare name.
            if (auto it = n.userInfo.find(UIKeyboardFrameEndUserInfoKey); it != n.userInfo.end())
                line.append(" ").append(NSStringFromCGRect(std::any_cast<CGRect>(it->second)));
            heard.push_back(line);
        });
    auto account = UIView::Make<UITextField>();
    auto password = UIView::Make<UITextField>();
    password->secureTextEntry = true;
    int began = 0;
    account->delegate.textFieldDidBeginEditing = [&](UITextField&) { ++began; };
    // Allows at most 5 characters: abc fits, but def would make 3 + 3 = 6 and is refused, leaving
    // the text unchanged and posting no change.
    account->delegate.textField_shouldChangeCharactersInRange_replacementString =
        [](UITextField& f, std::size_t, std::size_t, const std::string& s) { return f.text.size() + s.size() <= 5; };
    account->delegate.textFieldShouldReturn = [](UITextField&) { return false; };

    ASSERT_TRUE(account->becomeFirstResponder());
    EXPECT_EQ(began, 1);
    EXPECT_TRUE(account->typeText("abc"));
    EXPECT_FALSE(account->typeText("def"));
    EXPECT_EQ(account->text, "abc");
    EXPECT_FALSE(account->pressReturn());
    // Focus moves straight from one field to the other, and the list below expects a hide followed
    // by a new show for it.
    ASSERT_TRUE(password->becomeFirstResponder());
    EXPECT_FALSE(account->isFirstResponder());
    // The veto is installed only after the field has gained focus, so it affects the second
    // attempt and not the editing in progress.
    password->delegate.textFieldShouldBeginEditing = [](UITextField&) { return false; };
    auto form = UIView::Make();
    form->addSubview(password);
    // The password field joined the form while it was being edited; the form has to find it among
    // its subviews and take the focus away.
    EXPECT_TRUE(form->endEditing(true));
    EXPECT_FALSE(password->becomeFirstResponder());
    // The shown keyboard is 216 high and starts at 667 - 216 = 451. When hidden it starts at 667,
    // just below the screen. The vetoed attempt at the end adds nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "UIKeyboardWillShowNotification {{0, 451}, {375, 216}}",
                         "UITextFieldTextDidChangeNotification",
                         "UIKeyboardWillHideNotification {{0, 667}, {375, 216}}",
                         "UIKeyboardWillShowNotification {{0, 451}, {375, 216}}",
                         "UIKeyboardWillHideNotification {{0, 667}, {375, 216}}",
                     }));
}

TEST(Controls, AlertIsRegisteredWhileShownAndPressingReachesItsDelegate) {
    // The cancel button takes index 0 and the other titles follow, so OK is index 1 and index 2
    // does not exist.
    auto alert = UIView::Make<UIAlertView>(CGRectZero, "Notice", "Switch account?", "Cancel",
                                           std::vector<std::string>{"OK"});
    std::vector<std::string> calls;
    alert->delegate.clickedButtonAtIndex = [&](UIAlertView&, int i) { calls.push_back("click " + std::to_string(i)); };
    alert->delegate.didDismissWithButtonIndex = [&](UIAlertView&, int i) {
        calls.push_back("dismiss " + std::to_string(i));
    };
    // An alert that is not shown refuses presses and calls no delegate.
    EXPECT_FALSE(alert->press(1));
    alert->show();
    ASSERT_EQ(UIAlertView::topAlert(), alert);
    EXPECT_EQ(alert->cancelButtonIndex(), 0);
    EXPECT_EQ(alert->buttonTitleAtIndex(1), "OK");
    EXPECT_FALSE(alert->press(2));
    EXPECT_TRUE(alert->press(1));
    // The click is reported before the dismissal, and both carry the index of the pressed button.
    EXPECT_EQ(calls, (std::vector<std::string>{"click 1", "dismiss 1"}));
    EXPECT_TRUE(UIAlertView::visibleAlerts().empty());

    auto plain = UIView::Make<UIAlertView>(CGRectZero, "t", "m");
    plain->addButtonWithTitle("Only");
    // A button added later does not become the cancel button, and -1 stands for having none.
    EXPECT_EQ(plain->cancelButtonIndex(), -1);
    plain->show();
    plain->dismissWithClickedButtonIndex(0, false);
    EXPECT_FALSE(plain->isVisible());
}

TEST(Controllers, PresentAndDismissCompleteAfterTheTransition) {
    FrameStepper frames;
    auto window = UIView::Make<UIWindow>(CGRectMake(0, 0, 375, 667));
    auto root = std::make_shared<UIViewController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    EXPECT_EQ(UIApplication::sharedApplication().keyWindow(), window);
    auto login = std::make_shared<UIViewController>();
    std::vector<std::string> done;
    // The links between the controllers and the place in the window are set at once; only the
    // completion waits, and it falls between 0.2 and 0.4 seconds.
    root->presentViewController(login, true, [&] { done.push_back("presented"); });
    EXPECT_EQ(root->presentedViewController(), login);
    EXPECT_EQ(login->presentingViewController(), root);
    EXPECT_EQ(login->view()->superview(), window.get());
    frames.Step(0.2f);
    EXPECT_TRUE(done.empty());
    frames.Step(0.2f);
    EXPECT_EQ(done, (std::vector<std::string>{"presented"}));
    // The presented controller is asked to dismiss itself, and the controller that presented it
    // must drop its link at once.
    login->dismissViewControllerAnimated(false, [&] { done.push_back("dismissed"); });
    EXPECT_FALSE(root->presentedViewController());
    frames.Step();
    EXPECT_EQ(done.back(), "dismissed");
    EXPECT_EQ(login->view()->superview(), nullptr);
}

// The factory has to set log before the nib is awakened, because awakeFromNib writes through it.
// The event text records whether the account field was in place by then.
class LoginPanel : public UIView {
public:
    std::vector<std::string>* log = nullptr;
    std::shared_ptr<UITextField> account;
    void awakeFromNib() override { log->push_back(std::string("awake, outlet ") + (account ? "set" : "missing")); }
};

// Declares by name what a nib may fill in, through strong and weak pointers alike. The action
// captures this, so the owner must stay at its address while a button can fire it.
class LoginOwner : public NibOwner {
public:
    std::shared_ptr<LoginPanel> panel;
    std::shared_ptr<UITextField> account;
    // Being weak, this does not keep the button alive; the panel's tree does.
    std::weak_ptr<UIButton> loginButton;
    int logins = 0;
    LoginOwner() {
        DeclareOutlet("panel", panel);
        DeclareOutlet("account", account);
        DeclareOutlet("loginButton", loginButton);
        DeclareAction("onLogin", [this](UIControl&) { ++logins; });
    }
};

TEST(Controllers, TheResponderChainRunsThroughTheControllerOfEachViewAndWindowsJoinTheApplication) {
    // The application object is shared between tests, so windows from earlier ones must not show
    // up in the list compared below.
    UIApplication::sharedApplication().Reset();
    auto window = UIView::Make<UIWindow>(CGRectMake(0, 0, 375, 667));
    auto root = std::make_shared<UIViewController>();
    window->setRootViewController(root);
    auto button = UIView::Make(CGRectMake(0, 0, 10, 10));
    root->view()->addSubview(button);
    EXPECT_EQ(button->nextResponder(), root->view().get());
    EXPECT_EQ(root->view()->nextResponder(), root.get()) << "a controller's own view answers the controller";
    EXPECT_EQ(root->nextResponder(), window.get());
    EXPECT_EQ(window->nextResponder(), nullptr);

    // A view handed to a controller answers it while it lives, then its superview again.
    UIView* const holder = root->view().get();
    auto other = std::make_shared<UIViewController>();
    // The button stays a subview of the holder while it also becomes the view of a second
    // controller, and the controller takes precedence as next responder.
    other->setView(button);
    EXPECT_EQ(button->nextResponder(), other.get());
    root->setView(UIView::Make());
    EXPECT_EQ(holder->nextResponder(), holder->superview()) << "a view its controller let go of";
    EXPECT_EQ(button->nextResponder(), other.get());
    // With the controller gone the button must fall back to its superview instead of pointing at a
    // dead object.
    other.reset();
    EXPECT_EQ(button->nextResponder(), holder);

    EXPECT_EQ(window->windowLevel(), UIWindowLevelNormal);
    auto alert = UIView::Make<UIWindow>(CGRectMake(0, 0, 375, 667));
    alert->setWindowLevel(UIWindowLevelAlert);
    EXPECT_EQ(UIApplication::sharedApplication().windows(), (std::vector<std::shared_ptr<UIWindow>>{window, alert}));
    // The application lists windows but does not keep them alive, so dropping the last reference
    // removes the window from the list.
    window.reset();
    EXPECT_EQ(UIApplication::sharedApplication().windows(), (std::vector<std::shared_ptr<UIWindow>>{alert}));
}

TEST(Nibs, FactoriesBuildTreesBindByNameRunTheHookThenAwake) {
    zt::testing::NetLogCapture log;
    std::vector<std::string> events;
    // The factory builds the whole tree itself and then hands over names, which the loader matches
    // with those the owner declared.
    NibLoader::registerNib("RvLoginView", [&](NibContext& nib) {
        auto panel = nib.Make<LoginPanel>(CGRectMake(0, 0, 300, 200));
        panel->log = &events;
        auto title = nib.Make<UILabel>(CGRectMake(0, 0, 300, 20));
        auto account = nib.Make<UITextField>(CGRectMake(0, 40, 300, 30));
        auto button = nib.Make<UIButton>(CGRectMake(0, 80, 300, 30));
        auto image = nib.Make<UIImageView>();
        for (auto view : std::vector<std::shared_ptr<UIView>>{title, account, button, image}) panel->addSubview(view);
        panel->account = account;
        nib.Outlet("panel", panel);
        nib.Outlet("account", account);
        nib.Outlet("loginButton", button);
        // The owner declares no such outlet. Loading still succeeds, and the mismatch is logged as
        // one error that contains the name.
        nib.Outlet("typo", title);
        nib.Action("onLogin", button, UIControlEventTouchUpInside);
        return std::vector<std::shared_ptr<UIView>>{panel};
    });
    // Doubling the size makes a repeated run visible: the 34 expected below is 17 doubled exactly
    // once.
    NibLoader::SetLoaderHook([&](UIView& view) {
        if (auto* label = dynamic_cast<UILabel*>(&view)) label->font.pointSize *= 2;
        events.push_back("hook");
    });
    LoginOwner owner;
    auto top = NibLoader::loadNibNamed("RvLoginView", &owner);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(owner.panel, top[0]);
    ASSERT_TRUE(owner.account && owner.loginButton.lock());
    // Five views are built but the hook is expected for three of them, and all of those runs come
    // before the panel awakes.
    EXPECT_EQ(events, (std::vector<std::string>{"hook", "hook", "hook", "awake, outlet set"}));
    EXPECT_EQ(std::dynamic_pointer_cast<UILabel>(owner.panel->subviews()[0])->font.pointSize, 34.0);
    EXPECT_TRUE(owner.loginButton.lock()->tap());
    EXPECT_EQ(owner.logins, 1);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].text.find("typo"), std::string::npos);
    EXPECT_TRUE(NibLoader::loadNibNamed("Missing", &owner).empty());
}

TEST(Lists, TableShowsTheRowsThatFitAndReusesCells) {
    auto table = UIView::Make<UITableView>(CGRectMake(0, 0, 320, 100));
    int made = 0;
    std::vector<int> selected;
    table->dataSource.numberOfRowsInSection = [](UITableView&, int) { return 10; };
    table->dataSource.cellForRowAtIndexPath = [&](UITableView& t, const NSIndexPath& path) {
        auto cell = t.dequeueReusableCellWithIdentifier("account");
        if (!cell) {
            cell = UIView::Make<UITableViewCell>(CGRectZero, "account");
            ++made;
        }
        // A reused cell still carries the text of its former row, so the text is set on each
        // request and not only for a new cell.
        cell->textLabel().text = "player" + std::to_string(path.row);
        return cell;
    };
    table->delegate.heightForRowAtIndexPath = [](UITableView&, const NSIndexPath&) { return 30.0; };
    table->delegate.didSelectRowAtIndexPath = [&](UITableView&, const NSIndexPath& p) { selected.push_back(p.row); };
    table->reloadData();
    EXPECT_EQ(table->indexPathsForVisibleRows().size(), 4u);  // rows 0-3 cover 0..120
    // The visible band is now 60 to 160. Row 2 starts at 60 and row 5 at 150, so rows 2 to 5 show.
    // The cells of rows 0 and 1 serve rows 4 and 5, which keeps the number made at 4.
    table->setContentOffset({0, 60});
    auto visible = table->indexPathsForVisibleRows();
    ASSERT_EQ(visible.size(), 4u);
    EXPECT_EQ(visible.front().row, 2);
    EXPECT_EQ(made, 4);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 3})->textLabel().text, "player3");
    table->selectRow({0, 3});
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 3})->selected);
    EXPECT_EQ(selected, (std::vector<int>{3}));
}

TEST(Pages, WebViewRecordsLoadsAndAsksItsDelegateForLinks) {
    auto web = UIView::Make<UIWebView>();
    std::vector<std::string> events;
    web->delegate.shouldStartLoadWithRequest = [](UIWebView&, const std::string& url, UIWebViewNavigationType) {
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // the prefix.
        return url.rfind("close://", 0) != 0;
    };
    web->delegate.webViewDidFinishLoad = [&](UIWebView&) { events.push_back("finished"); };
    web->delegate.didFailLoadWithError = [&](UIWebView&, int code) { events.push_back(std::to_string(code)); };
    web->loadRequest("http://127.0.0.1/notice");
    EXPECT_TRUE(web->isLoading());
    web->FinishLoad();
    // A link the delegate rejects is not loaded, so it is missing from the recorded addresses.
    EXPECT_FALSE(web->FollowLink("close://now"));
    EXPECT_TRUE(web->FollowLink("http://127.0.0.1/forum"));
    // Fails the load that the accepted link began; the code is passed on to the delegate
    // unchanged.
    web->FailLoad(-1009);
    EXPECT_EQ(web->loadedURLs(), (std::vector<std::string>{"http://127.0.0.1/notice", "http://127.0.0.1/forum"}));
    EXPECT_EQ(events, (std::vector<std::string>{"finished", "-1009"}));
}

}  // namespace
