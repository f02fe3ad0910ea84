#pragma once

#include <memory>
#include <string>

namespace zt {

namespace iOS {
class UIView;
class UIViewController;
}

// The engine's application controller: the launcher makes the class named
// by `AppControllerClassName` the application's delegate. Its own handling
// of each event is the base of the overrides.
class UnityAppController {
public:
    virtual ~UnityAppController() = default;
    static std::string& AppControllerClassName();

    virtual bool application_didFinishLaunchingWithOptions() { return true; }
    virtual bool application_openURL_sourceApplication_annotation() { return true; }
    virtual bool application_openURL_options() { return true; }
    virtual void applicationWillResignActive() {}
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    virtual void applicationDidBecomeActive() {}
    virtual void applicationWillTerminate() {}
};

// The application controller of the game: after the engine's handling,
// launch, open-URL, background, active and terminate go on to tracking.
class UxGameAppController : public UnityAppController {
public:
    // Names this class as the launcher's controller.
    static void load();

    bool application_didFinishLaunchingWithOptions() override;
    bool application_openURL_sourceApplication_annotation() override;
    void applicationDidEnterBackground() override;
    void applicationDidBecomeActive() override;
    void applicationWillTerminate() override;

    // An alert with an empty title, the message and the one button "确定".
    void showAlertView(const std::string& message);
    static std::shared_ptr<iOS::UIView> GetView();
    static std::shared_ptr<iOS::UIViewController> GetViewController();
};

}  // namespace zt
