#pragma once

#include <string>

namespace zt::iOS {

// The native side of every exported function of NativeExports.h, one virtual
// method each. The exports turn a null text into the empty one before calling.
// The facade runs on the caller's thread (the game calls from the main thread)
// and answers later through UnitySendMessage.
class NativeFacade {
public:
    virtual ~NativeFacade() = default;

    virtual void uxsdkSetMessageObjName(const std::string& objectName) = 0;
    virtual void uxsdkInit(const std::string& params) = 0;
    virtual void uxsdkLogin(const std::string& ext) = 0;
    virtual void uxsdkEnterGame(const std::string& params) = 0;
    virtual void uxsdkUserCenter(const std::string& params) = 0;
    virtual void uxsdkEnterBBS(const std::string& params) = 0;
    virtual void uxsdkLogout() = 0;
    virtual void uxsdkPayWithAmount(const std::string& amount, const std::string& customInfo,
                                    const std::string& productName, const std::string& productId,
                                    const std::string& ext) = 0;
    virtual void uxsdkLeavePlatformUI() = 0;
    virtual void uxsdkBindAcount() = 0;
    virtual void openWWWURL(const std::string& url) = 0;
    virtual void RvTrackEvent(const std::string& eventType, const std::string& eventValue) = 0;
    virtual void QCloudInit(const std::string& objectName) = 0;
    virtual void StartUploadHeadImage(int useCamera, const std::string& fileId) = 0;
    virtual void DeleteHeadImage(const std::string& fileId) = 0;
    virtual bool IsLowDeviceByFlag(const std::string& flag) = 0;
    virtual void setUserData(double seconds) = 0;
    virtual void registerUserNotification() = 0;
    virtual void cancelAllLocalNotifications() = 0;
    virtual void createDisposableLocalNotification(const std::string& id, const std::string& message,
                                                   double seconds) = 0;
    virtual void createRepeatLocalNotification(const std::string& id, const std::string& message, int day,
                                               int week, int hour, int minute, int repeatUnit) = 0;
    virtual void removeLocalNotifications(const std::string& id) = 0;

    // Voice messages. A facade without a voice module answers nothing
    // (and no headset).
    virtual void speexSdkInit(const std::string& objectName, const std::string& uploadUrl,
                              const std::string& downloadUrl);
    virtual void startRecord(const std::string& name);
    virtual void stopRecord();
    virtual void cancelRecord();
    virtual void startVoicePlay(const std::string& name);
    virtual void stopVoicePlay();
    virtual void forceToSpeaker();
    virtual bool headsetConnected();

    // The one facade the exports forward to; not owned. Null uninstalls.
    // Install from the main thread, before the game calls.
    static void Install(NativeFacade* facade);
    static NativeFacade* installed();
};

}  // namespace zt::iOS
