#pragma once

#include <string>

#include "platform/ios/NativeFacade.h"

namespace zt {

// The native side of the exported functions: each call goes on to the SDK
// facade, the tracking entry or the device information, as the game made
// it (null texts already read as ""). Install once at start-up.
class UxNativeBridge : public iOS::NativeFacade {
public:
    // Installs the one bridge of the process (and names the application
    // controller class); a second call changes nothing.
    static void Install();

    void uxsdkSetMessageObjName(const std::string& objectName) override;
    void uxsdkInit(const std::string& params) override;
    void uxsdkLogin(const std::string& ext) override;
    void uxsdkEnterGame(const std::string& params) override;
    void uxsdkUserCenter(const std::string& params) override;
    void uxsdkEnterBBS(const std::string& params) override;
    void uxsdkLogout() override;
    void uxsdkPayWithAmount(const std::string& amount, const std::string& customInfo, const std::string& productName,
                            const std::string& productId, const std::string& ext) override;
    void uxsdkLeavePlatformUI() override;
    void uxsdkBindAcount() override {}
    void openWWWURL(const std::string&) override {}
    void RvTrackEvent(const std::string& eventType, const std::string& eventValue) override;
    bool IsLowDeviceByFlag(const std::string& flag) override;

    // The portrait photo calls go to the portrait storage
    // (native/sdk/portrait), the notification calls to LocalNotification
    // (native/sdk/notifications).
    void QCloudInit(const std::string& receiver) override;
    void StartUploadHeadImage(int useCamera, const std::string& fileId) override;
    void DeleteHeadImage(const std::string& fileId) override;
    void setUserData(double seconds) override;
    void registerUserNotification() override;
    void cancelAllLocalNotifications() override;
    void createDisposableLocalNotification(const std::string& key, const std::string& message,
                                           double seconds) override;
    void createRepeatLocalNotification(const std::string& key, const std::string& message, int day, int weekday,
                                       int hour, int minute, int unit) override;
    void removeLocalNotifications(const std::string& key) override;
};

}  // namespace zt
