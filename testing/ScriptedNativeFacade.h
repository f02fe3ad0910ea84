#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ios/NativeFacade.h"

namespace zt::testing {

// One call the game made on the native side.
struct NativeCall {
    std::string function;
    // Every argument as text, in order (numbers in their shortest decimal form).
    std::vector<std::string> arguments;
    // The engine's frame count at the call.
    int frame = 0;
};

// A native facade for tests and the demo: records every call and answers from
// a script through UnitySendMessage, as the native side would. Installs itself
// on construction and uninstalls on destruction.
//
//   facade.On("uxsdkLogin").Answer("onLoginFinish", ScriptedNativeFacade::LoginSuccess("u1", "t1"));
class ScriptedNativeFacade final : public iOS::NativeFacade {
public:
    using TextOf = std::function<std::string(const NativeCall&)>;

    class Rule {
    public:
        // Sends `method` with the text to the receiver object.
        Rule& Answer(std::string method, std::string text);
        Rule& Answer(std::string method, TextOf text);
        // The last answer arrives at the start of the `frames`-th frame after
        // the call (1, the default, is the next frame, as a direct answer does).
        Rule& AfterFrames(int frames);
        // The last answer goes to this object instead of the receiver.
        Rule& To(std::string objectName);
        // What IsLowDeviceByFlag returns.
        Rule& Returns(bool result);
        // Runs on every matching call, after the answers are posted.
        Rule& Do(std::function<void(const NativeCall&)> action);

    private:
        friend class ScriptedNativeFacade;
        struct Reply {
            std::string method;
            TextOf text;
            int frames = 1;
            std::string objectName;
        };
        std::vector<Reply> replies_;
        bool result_ = false;
        std::vector<std::function<void(const NativeCall&)>> actions_;
    };

    ScriptedNativeFacade();
    ~ScriptedNativeFacade() override;
    ScriptedNativeFacade(const ScriptedNativeFacade&) = delete;
    ScriptedNativeFacade& operator=(const ScriptedNativeFacade&) = delete;

    // The script for one function; a second On for it starts a new script.
    Rule& On(const std::string& function);

    // The native side's own answers: init, logout and leaving the platform
    // screens, plus a login answered with `loginAnswer`.
    ScriptedNativeFacade& UsePreset(std::string loginAnswer = LoginSuccess("u1", "t1"));
    // The demo's native side: init answered with DemoInitAnswer, logout, and
    // leaving the platform screens; the demo signs in with the game's own accounts.
    ScriptedNativeFacade& UseDemoPreset();
    static std::string DemoInitAnswer();
    static std::string InitAnswer();
    static std::string LoginSuccess(const std::string& userId, const std::string& token);
    static std::string LoginFailure(const std::string& message);
    static std::string LoginLeft();
    static std::string LogoutAnswer();

    // Writes every call to the engine log (secrets masked), for the demo's log.
    void LogCalls(bool on) { logCalls_ = on; }

    std::vector<NativeCall> calls() const;
    std::vector<NativeCall> CallsTo(const std::string& function) const;
    void ClearCalls();
    // The object named by the last uxsdkSetMessageObjName: answers go there,
    // except those to the portrait calls, which go to the object named by the
    // last QCloudInit, as on the native side.
    std::string receiver() const;
    std::string portraitReceiver() const;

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
    void uxsdkBindAcount() override;
    void openWWWURL(const std::string& url) override;
    void RvTrackEvent(const std::string& eventType, const std::string& eventValue) override;
    void QCloudInit(const std::string& objectName) override;
    void StartUploadHeadImage(int useCamera, const std::string& fileId) override;
    void DeleteHeadImage(const std::string& fileId) override;
    bool IsLowDeviceByFlag(const std::string& flag) override;
    void setUserData(double seconds) override;
    void registerUserNotification() override;
    void cancelAllLocalNotifications() override;
    void createDisposableLocalNotification(const std::string& id, const std::string& message,
                                           double seconds) override;
    void createRepeatLocalNotification(const std::string& id, const std::string& message, int day, int week,
                                       int hour, int minute, int repeatUnit) override;
    void removeLocalNotifications(const std::string& id) override;
    // The voice calls are recorded and answered like the others (no voice module).
    void speexSdkInit(const std::string& objectName, const std::string& uploadUrl,
                      const std::string& downloadUrl) override;
    void startRecord(const std::string& name) override;
    void stopRecord() override;
    void cancelRecord() override;
    void startVoicePlay(const std::string& name) override;
    void stopVoicePlay() override;
    void forceToSpeaker() override;

private:
    // Records the call and runs its script; returns the script's result.
    bool Called(std::string function, std::vector<std::string> arguments);

    mutable std::mutex mutex_;
    std::vector<NativeCall> calls_;
    std::map<std::string, Rule> rules_;
    std::string receiver_;
    std::string portraitReceiver_;
    std::atomic<bool> logCalls_{false};
};

}  // namespace zt::testing
