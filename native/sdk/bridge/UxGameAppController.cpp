/*
 * Extends the engine's application controller so that five life-cycle events also reach the
 * tracking object, and offers an alert and view lookups. load puts this class's name in the shared
 * class-name string; the launcher picks the delegate by that string, so load has to run first.
 */
#include "native/sdk/bridge/UxGameAppController.h"

#include "native/sdk/tracking/RvTrack.h"
#include "platform/ios/UIAlertView.h"
#include "platform/ios/UIApplication.h"
#include "platform/ios/UIViewController.h"
#include "platform/ios/UIWindow.h"

namespace zt {

std::string& UnityAppController::AppControllerClassName() {
    // Built on first use and handed out by reference, so load can overwrite it in place, even
    // during static initialisation.
    static std::string name = "UnityAppController";
    return name;
}

void UxGameAppController::load() { AppControllerClassName() = "UxGameAppController"; }

bool UxGameAppController::application_didFinishLaunchingWithOptions() {
    // The engine handles the launch first, and its answer is the one returned; tracking has no say
    // in it.
    bool result = UnityAppController::application_didFinishLaunchingWithOptions();
    RvTrack::shareInstance().application_didFinishLaunchingWithOptions();
    return result;
}

bool UxGameAppController::application_openURL_sourceApplication_annotation() {
    bool result = UnityAppController::application_openURL_sourceApplication_annotation();
    RvTrack::shareInstance().application_openURL_sourceApplication_annotation();
    return result;
}

void UxGameAppController::applicationDidEnterBackground() {
    UnityAppController::applicationDidEnterBackground();
    RvTrack::shareInstance().applicationDidEnterBackground();
}

void UxGameAppController::applicationDidBecomeActive() {
    UnityAppController::applicationDidBecomeActive();
    RvTrack::shareInstance().applicationDidBecomeActive();
}

void UxGameAppController::applicationWillTerminate() {
    UnityAppController::applicationWillTerminate();
    RvTrack::shareInstance().applicationWillTerminate();
}

void UxGameAppController::showAlertView(const std::string& message) {
    auto alert = iOS::UIView::Make<iOS::UIAlertView>(iOS::CGRectZero, "", message, "确定");
    alert->show();
}

std::shared_ptr<iOS::UIView> UxGameAppController::GetView() {
    // Null when there is no key window or it has no root controller; callers have to test for it.
    auto controller = GetViewController();
    return controller ? controller->view() : nullptr;
}

std::shared_ptr<iOS::UIViewController> UxGameAppController::GetViewController() {
    auto window = iOS::UIApplication::sharedApplication().keyWindow();
    return window ? window->rootViewController() : nullptr;
}

}  // namespace zt
