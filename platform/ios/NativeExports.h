#pragma once

// The functions the game calls on the native side, and the one the native
// side answers with. Texts are UTF-8 and zero-terminated; a null pointer reads
// as the empty text. Each call forwards to the installed NativeFacade.

extern "C" {

void uxsdkSetMessageObjName(const char* objectName);
void uxsdkInit(const char* params);
void uxsdkLogin(const char* ext);
void uxsdkEnterGame(const char* params);
void uxsdkUserCenter(const char* params);
void uxsdkEnterBBS(const char* params);
void uxsdkLogout();
void uxsdkPayWithAmount(const char* amount, const char* customInfo, const char* productName,
                        const char* productId, const char* ext);
void uxsdkLeavePlatformUI();
void uxsdkBindAcount();
void openWWWURL(const char* url);
void RvTrackEvent(const char* eventType, const char* eventValue);
void QCloudInit(const char* objectName);
void StartUploadHeadImage(int useCamera, const char* fileId);
void DeleteHeadImage(const char* fileId);
bool IsLowDeviceByFlag(const char* flag);
void setUserData(double seconds);
void registerUserNotification();
void cancelAllLocalNotifications();
void createDisposableLocalNotification(const char* id, const char* message, double seconds);
void createRepeatLocalNotification(const char* id, const char* message, int day, int week, int hour, int minute,
                                   int repeatUnit);
void removeLocalNotifications(const char* id);

// Voice messages: recording with dictation, upload, download and playback.
void speexSdkInit(const char* objectName, const char* uploadUrl, const char* downloadUrl);
void startRecord(const char* name);
void stopRecord();
void cancelRecord();
void startVoicePlay(const char* name);
void stopVoicePlay();
void _forceToSpeaker();
bool _headsetConnected();

// The native side's answer: `method` of the active game object named
// `objectName` receives `message`. Callable from any thread; the texts are
// copied during the call and delivered on the main thread at the start of the
// next frame.
void UnitySendMessage(const char* objectName, const char* method, const char* message);

}  // extern "C"
