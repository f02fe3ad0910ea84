/*
 * Connects the C functions the game calls to one installed NativeFacade, and carries answers back
 * to game objects. Outgoing calls run at once on the caller's thread, with each C text turned into
 * a std::string first. Without a facade they do nothing, and the bool functions return false.
 * Answers go the other way through the main queue, so they reach their object in a later pump and
 * not inside the sending call. The facade pointer is shared, atomic state, and a reset clears it,
 * so a facade must be installed again afterwards.
 */
#include "platform/ios/NativeExports.h"

#include <atomic>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/ios/MainQueue.h"
#include "platform/ios/NativeFacade.h"
#include "platform/ios/ProcessState.h"

namespace zt::iOS {

namespace {

struct BridgeState {
    std::atomic<NativeFacade*> facade{nullptr};
    // Keeps a game that runs without a facade from logging on each call. Only Reset clears it;
    // installing a facade and removing it again does not bring the warning back.
    std::atomic<bool> missingLogged{false};

    void Reset() {
        facade = nullptr;
        missingLogged = false;
    }
};

BridgeState& Bridge() {
    return ProcessState<BridgeState>();
}

// Constructing a std::string from a null pointer is undefined, hence the test.
std::string Text(const char* text) { return text ? std::string(text) : std::string(); }

// The facade to call, or null after logging (once) that there is none.
NativeFacade* Facade(const char* function) {
    auto& bridge = Bridge();
    NativeFacade* facade = bridge.facade.load();
    // exchange returns the old value, so when several threads arrive together just one sees false
    // and logs. The warning therefore names only the first function called.
    if (!facade && !bridge.missingLogged.exchange(true))
        engine::Debug::LogWarning(std::string("native call ") + function + " with no native facade installed");
    return facade;
}

// The object is looked up by name at delivery, so one created after the send but before the pump
// still gets the message, and one gone by then leads to the warning.
void Deliver(const std::string& objectName, const std::string& method, const std::string& message) {
    engine::GameObject* target = engine::GameObject::Find(objectName);
    if (!target) {
        engine::Debug::LogWarning("UnitySendMessage: no active object \"" + objectName + "\" for \"" + method + "\"");
        return;
    }
    target->SendMessage(method, runtime::Box(message));
}

}  // namespace

void NativeFacade::Install(NativeFacade* facade) {
    Bridge().facade = facade;
    // Answers may come from any thread: the pump must be hooked in from the main thread first.
    MainQueue::Attach();
}

NativeFacade* NativeFacade::installed() { return Bridge().facade.load(); }

// Empty defaults let a facade without voice support leave these out, while the pure virtual
// methods must be implemented.
void NativeFacade::speexSdkInit(const std::string&, const std::string&, const std::string&) {}
void NativeFacade::startRecord(const std::string&) {}
void NativeFacade::stopRecord() {}
void NativeFacade::cancelRecord() {}
void NativeFacade::startVoicePlay(const std::string&) {}
void NativeFacade::stopVoicePlay() {}
void NativeFacade::forceToSpeaker() {}
bool NativeFacade::headsetConnected() { return false; }

}  // namespace zt::iOS

using zt::iOS::Facade;
using zt::iOS::Text;

// The name serves both as the method to call and as the text of the warning, so it must match a
// NativeFacade method. The arguments are evaluated only when a facade exists, and the strings made
// by Text die when the call returns: a facade that needs them later must copy them.
#define ZT_FORWARD(function, ...)                 \
    if (auto* facade = Facade(#function)) facade->function(__VA_ARGS__)

extern "C" {

void uxsdkSetMessageObjName(const char* objectName) { ZT_FORWARD(uxsdkSetMessageObjName, Text(objectName)); }
void uxsdkInit(const char* params) { ZT_FORWARD(uxsdkInit, Text(params)); }
void uxsdkLogin(const char* ext) { ZT_FORWARD(uxsdkLogin, Text(ext)); }
void uxsdkEnterGame(const char* params) { ZT_FORWARD(uxsdkEnterGame, Text(params)); }
void uxsdkUserCenter(const char* params) { ZT_FORWARD(uxsdkUserCenter, Text(params)); }
void uxsdkEnterBBS(const char* params) { ZT_FORWARD(uxsdkEnterBBS, Text(params)); }
void uxsdkLogout() { ZT_FORWARD(uxsdkLogout); }
// The amount travels as text and is not parsed here.
void uxsdkPayWithAmount(const char* amount, const char* customInfo, const char* productName, const char* productId,
                        const char* ext) {
    ZT_FORWARD(uxsdkPayWithAmount, Text(amount), Text(customInfo), Text(productName), Text(productId), Text(ext));
}
void uxsdkLeavePlatformUI() { ZT_FORWARD(uxsdkLeavePlatformUI); }
void uxsdkBindAcount() { ZT_FORWARD(uxsdkBindAcount); }
void openWWWURL(const char* url) { ZT_FORWARD(openWWWURL, Text(url)); }
void RvTrackEvent(const char* eventType, const char* eventValue) {
    ZT_FORWARD(RvTrackEvent, Text(eventType), Text(eventValue));
}
void QCloudInit(const char* objectName) { ZT_FORWARD(QCloudInit, Text(objectName)); }
void StartUploadHeadImage(int useCamera, const char* fileId) { ZT_FORWARD(StartUploadHeadImage, useCamera, Text(fileId)); }
void DeleteHeadImage(const char* fileId) { ZT_FORWARD(DeleteHeadImage, Text(fileId)); }
// Written out because ZT_FORWARD yields no value; no facade reads as false.
bool IsLowDeviceByFlag(const char* flag) {
    auto* facade = Facade("IsLowDeviceByFlag");
    return facade && facade->IsLowDeviceByFlag(Text(flag));
}
void setUserData(double seconds) { ZT_FORWARD(setUserData, seconds); }
void registerUserNotification() { ZT_FORWARD(registerUserNotification); }
void cancelAllLocalNotifications() { ZT_FORWARD(cancelAllLocalNotifications); }
void createDisposableLocalNotification(const char* id, const char* message, double seconds) {
    ZT_FORWARD(createDisposableLocalNotification, Text(id), Text(message), seconds);
}
// The numbers pass through unchecked and in the same order, so a facade has to handle out-of-range
// values itself.
void createRepeatLocalNotification(const char* id, const char* message, int day, int week, int hour, int minute,
                                   int repeatUnit) {
    ZT_FORWARD(createRepeatLocalNotification, Text(id), Text(message), day, week, hour, minute, repeatUnit);
}
void removeLocalNotifications(const char* id) { ZT_FORWARD(removeLocalNotifications, Text(id)); }

void speexSdkInit(const char* objectName, const char* uploadUrl, const char* downloadUrl) {
    ZT_FORWARD(speexSdkInit, Text(objectName), Text(uploadUrl), Text(downloadUrl));
}
void startRecord(const char* name) { ZT_FORWARD(startRecord, Text(name)); }
void stopRecord() { ZT_FORWARD(stopRecord); }
void cancelRecord() { ZT_FORWARD(cancelRecord); }
void startVoicePlay(const char* name) { ZT_FORWARD(startVoicePlay, Text(name)); }
void stopVoicePlay() { ZT_FORWARD(stopVoicePlay); }
// The method has no leading underscore, so the warning for a missing facade shows forceToSpeaker,
// not the exported name.
void _forceToSpeaker() { ZT_FORWARD(forceToSpeaker); }
bool _headsetConnected() {
    auto* facade = Facade("_headsetConnected");
    return facade && facade->headsetConnected();
}

void UnitySendMessage(const char* objectName, const char* method, const char* message) {
    // The captures copy the texts on the sending thread, before the call returns, so the sender
    // may free its buffers at once. Messages sent one after another from a thread arrive in that
    // order; during a process state reset the queue drops them.
    zt::iOS::MainQueue::async(
        [objectName = Text(objectName), method = Text(method), message = Text(message)] {
            zt::iOS::Deliver(objectName, method, message);
        });
}

}  // extern "C"
