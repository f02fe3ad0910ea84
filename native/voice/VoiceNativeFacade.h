/*
 * Splits the native calls in two at a single point: the voice calls are defined in the source file
 * and reach the shared voice helper, while the others are passed on inline with their arguments
 * unchanged. The object keeps no state of its own apart from the reference to the other facade, so
 * it can be put in front of an existing one without changing it. A voice call does not reach the
 * wrapped facade, even when that facade has its own version.
 */
#pragma once

#include <string>

#include "platform/ios/NativeFacade.h"

namespace zt {

// The native facade for voice messages: the eight voice calls go to the voice
// module (IFVoiceHelper), every other call to `rest` (not owned).
//   VoiceNativeFacade facade(scripted);
//   iOS::NativeFacade::Install(&facade);
class VoiceNativeFacade final : public iOS::NativeFacade {
public:
    // Only a reference is kept, so `rest` must outlive this object. It must also not lead back
    // here, or a passed-on call would recurse without end.
    explicit VoiceNativeFacade(iOS::NativeFacade& rest) : rest_(rest) {}

    void speexSdkInit(const std::string& objectName, const std::string& uploadUrl,
                      const std::string& downloadUrl) override;
    void startRecord(const std::string& name) override;
    void stopRecord() override;
    void cancelRecord() override;
    void startVoicePlay(const std::string& name) override;
    void stopVoicePlay() override;
    void forceToSpeaker() override;
    bool headsetConnected() override;

    // A call added to the base class needs a line here too; if the base gives it a body, that body
    // would otherwise run instead of the wrapped facade's.
    void uxsdkSetMessageObjName(const std::string& o) override { rest_.uxsdkSetMessageObjName(o); }
    void uxsdkInit(const std::string& p) override { rest_.uxsdkInit(p); }
    void uxsdkLogin(const std::string& e) override { rest_.uxsdkLogin(e); }
    void uxsdkEnterGame(const std::string& p) override { rest_.uxsdkEnterGame(p); }
    void uxsdkUserCenter(const std::string& p) override { rest_.uxsdkUserCenter(p); }
    void uxsdkEnterBBS(const std::string& p) override { rest_.uxsdkEnterBBS(p); }
    void uxsdkLogout() override { rest_.uxsdkLogout(); }
    void uxsdkPayWithAmount(const std::string& amount, const std::string& customInfo, const std::string& productName,
                            const std::string& productId, const std::string& ext) override {
        rest_.uxsdkPayWithAmount(amount, customInfo, productName, productId, ext);
    }
    void uxsdkLeavePlatformUI() override { rest_.uxsdkLeavePlatformUI(); }
    void uxsdkBindAcount() override { rest_.uxsdkBindAcount(); }
    void openWWWURL(const std::string& url) override { rest_.openWWWURL(url); }
    void RvTrackEvent(const std::string& type, const std::string& value) override { rest_.RvTrackEvent(type, value); }
    void QCloudInit(const std::string& o) override { rest_.QCloudInit(o); }
    void StartUploadHeadImage(int useCamera, const std::string& id) override { rest_.StartUploadHeadImage(useCamera, id); }
    void DeleteHeadImage(const std::string& id) override { rest_.DeleteHeadImage(id); }
    bool IsLowDeviceByFlag(const std::string& flag) override { return rest_.IsLowDeviceByFlag(flag); }
    void setUserData(double seconds) override { rest_.setUserData(seconds); }
    void registerUserNotification() override { rest_.registerUserNotification(); }
    void cancelAllLocalNotifications() override { rest_.cancelAllLocalNotifications(); }
    void createDisposableLocalNotification(const std::string& id, const std::string& message,
                                           double seconds) override {
        rest_.createDisposableLocalNotification(id, message, seconds);
    }
    // The five numbers share one type, so a swapped pair would still compile; keep their order the
    // same in the signature and in the call.
    void createRepeatLocalNotification(const std::string& id, const std::string& message, int day, int week, int hour,
                                       int minute, int repeatUnit) override {
        rest_.createRepeatLocalNotification(id, message, day, week, hour, minute, repeatUnit);
    }
    void removeLocalNotifications(const std::string& id) override { rest_.removeLocalNotifications(id); }

private:
    iOS::NativeFacade& rest_;
};

}  // namespace zt
