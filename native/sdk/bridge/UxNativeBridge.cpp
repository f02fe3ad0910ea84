/*
 * Receives the calls the game makes into native code and hands them to the module that does the
 * work: the SDK facade, tracking, device checks, portrait upload or local notifications. It keeps
 * no state of its own. Install puts the voice facade, built around this bridge, in front, and the
 * SDK's answers travel back separately through UxGame and SendMessage2Unity. The game has to name
 * its receiving object before it starts the SDK, since messages without a receiver are dropped.
 */
#include "native/sdk/bridge/UxNativeBridge.h"

#include <memory>

#include "native/sdk/bridge/UxGame.h"
#include "native/sdk/bridge/UxGameAppController.h"
#include "native/sdk/bridge/UxSDK.h"
#include "native/sdk/common/RvDeviceInfo.h"
#include "native/sdk/common/TextValues.h"
#include "native/sdk/notifications/LocalNotification.h"
#include "native/sdk/portrait/ImageHelper.h"
#include "native/sdk/tracking/RvTrack.h"
#include "native/voice/VoiceNativeFacade.h"
#include "platform/engine/Debug.h"

namespace zt {

void UxNativeBridge::Install() {
    // Function statics live until the process ends, so the pointer given to NativeFacade stays
    // valid; bridge comes first because voice is built from it and is destroyed before it.
    static UxNativeBridge bridge;
    // The voice calls go to the voice module, everything else to the bridge.
    static VoiceNativeFacade voice(bridge);
    UxGameAppController::load();
    iOS::NativeFacade::Install(&voice);
}

void UxNativeBridge::uxsdkSetMessageObjName(const std::string& objectName) {
    UxGameObject::set(objectName);
    engine::Debug::Log("game object name is : " + objectName);
}

void UxNativeBridge::uxsdkInit(const std::string& params) {
    // Each call makes a new UxGame, which replaces the delegate stored by an earlier init.
    UxSDK::defaultSDK().UxSDKInitWithParams_withDelegate(params, std::make_shared<UxGame>());
}

void UxNativeBridge::uxsdkLogin(const std::string& ext) { UxSDK::defaultSDK().UxSDKLoginWithExt(ext); }

void UxNativeBridge::uxsdkEnterGame(const std::string& params) { UxSDK::defaultSDK().UxSDKEnterGameWithParams(params); }

void UxNativeBridge::uxsdkUserCenter(const std::string& params) {
    UxSDK::defaultSDK().UxSDKUserCenterWithParams(params);
}

void UxNativeBridge::uxsdkEnterBBS(const std::string& params) { UxSDK::defaultSDK().UxSDKEnterBBSWithParams(params); }

void UxNativeBridge::uxsdkLogout() { UxSDK::defaultSDK().UxSDKLogout(); }

void UxNativeBridge::uxsdkPayWithAmount(const std::string& amount, const std::string& customInfo,
                                        const std::string& productName, const std::string& productId,
                                        const std::string& ext) {
    // Plain strings become filled optionals here, so an empty text counts as present in the
    // facade's missing-parameter check; on this path only the server and user ids can be absent
    // there.
    UxSDK::defaultSDK().UxSDKPayWithAmount_AndCustomInfo_AndProductName_AndProductId_AndExt(amount, customInfo,
                                                                                          productName, productId, ext);
}

// Sends the message straight to the game with an empty argument, without going through the SDK
// facade.
void UxNativeBridge::uxsdkLeavePlatformUI() { SendMessage2Unity("onLeavePlatform", ""); }

void UxNativeBridge::RvTrackEvent(const std::string& eventType, const std::string& eventValue) {
    RvTrack::shareInstance().eventTrackWithEventType_andEventValue(eventType, eventValue);
}

bool UxNativeBridge::IsLowDeviceByFlag(const std::string& flag) {
    // The flag comes as text and is turned into a number before the device check.
    return RvDeviceInfo::isLowDeviceByFlag(TextValues::integerValue(flag));
}

void UxNativeBridge::QCloudInit(const std::string& receiver) { QCloudFunctions::QCloudInit(receiver); }
void UxNativeBridge::StartUploadHeadImage(int useCamera, const std::string& fileId) {
    QCloudFunctions::StartUploadHeadImage(useCamera, fileId);
}
void UxNativeBridge::DeleteHeadImage(const std::string& fileId) { QCloudFunctions::DeleteHeadImage(fileId); }

void UxNativeBridge::setUserData(double seconds) { LocalNotification::setUserData(seconds); }
void UxNativeBridge::registerUserNotification() { LocalNotification::registerUserNotification(); }
void UxNativeBridge::cancelAllLocalNotifications() { LocalNotification::cancelAllLocalNotifications(); }
void UxNativeBridge::createDisposableLocalNotification(const std::string& key, const std::string& message,
                                                       double seconds) {
    LocalNotification::createDisposableLocalNotification(key, message, seconds);
}
void UxNativeBridge::createRepeatLocalNotification(const std::string& key, const std::string& message, int day,
                                                   int weekday, int hour, int minute, int unit) {
    LocalNotification::createRepeatLocalNotification(key, message, day, weekday, hour, minute, unit);
}
void UxNativeBridge::removeLocalNotifications(const std::string& key) { LocalNotification::removeLocalNotifications(key); }

}  // namespace zt
