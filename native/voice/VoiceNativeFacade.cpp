/*
 * Hands each voice call to the one shared IFVoiceHelper, which is built by the first call that
 * asks for it. The two calls about the speaker and the headset are static there and do not build
 * it.
 */
#include "native/voice/VoiceNativeFacade.h"

#include "native/voice/IFVoiceHelper.h"

namespace zt {

// Should come before startRecord: until then a recording call is answered with onRecordError.
void VoiceNativeFacade::speexSdkInit(const std::string& objectName, const std::string& uploadUrl,
                                     const std::string& downloadUrl) {
    IFVoiceHelper::shareInstance()._InitListener_uploadUrl_downloadUrl(objectName, uploadUrl, downloadUrl);
}
void VoiceNativeFacade::startRecord(const std::string& name) { IFVoiceHelper::shareInstance()._StartListener(name); }
void VoiceNativeFacade::stopRecord() { IFVoiceHelper::shareInstance()._EndListener(); }
void VoiceNativeFacade::cancelRecord() { IFVoiceHelper::shareInstance()._CancelListener(); }
void VoiceNativeFacade::startVoicePlay(const std::string& name) { IFVoiceHelper::shareInstance()._PlayVoice(name); }
void VoiceNativeFacade::stopVoicePlay() { IFVoiceHelper::shareInstance()._StopVoice(); }
void VoiceNativeFacade::forceToSpeaker() { IFVoiceHelper::forceToSpeaker(); }
bool VoiceNativeFacade::headsetConnected() { return IFVoiceHelper::headsetConnected(); }

}  // namespace zt
