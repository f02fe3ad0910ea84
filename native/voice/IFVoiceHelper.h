#pragma once

#include <memory>
#include <string>
#include <vector>
#include <map>

#include "native/voice/DownLoading.h"
#include "native/voice/RecordAudio.h"
#include "platform/ios/SpeechKit.h"

namespace zt {

// Dictation results in the kit's JSON to plain text.
class IFVoiceJsonHelper {
public:
    // The "w" of every "cw" element of every "ws" element, in order; "" when
    // the text does not parse.
    static std::string getResultFromJson(const std::string& json);
    // As above, each "w" followed by " 置信度:<sc>" and a line break.
    static std::string getResultFromABNFJson(const std::string& json);
    // Line-based grammar results.
    static std::string getResultFormAsr(const std::string& text);
};

// The device side of voice messages: dictation into <caches>/record.pcm, the
// upload of the finished recording (on a worker thread), the download and
// playback of voices. Answers go to the bridge object through
// UnitySendMessage: onRecordFinish, onUploadFinish, onRecordError,
// onPlayerStart, onPlayerFinish. A finish carries its voice's name after the
// code ("0:<name>", "-1:<name>"), so a stopped voice's finish is told from
// the end of the voice asked for next.
class IFVoiceHelper {
public:
    // Settings of native_settings.cfg.
    static constexpr const char* kAppIdSetting = "voice.speech.appId";
    static constexpr const char* kServiceUrlSetting = "voice.service.url";

    static IFVoiceHelper& shareInstance();

    void _InitListener_uploadUrl_downloadUrl(const std::string& objectName, const std::string& uploadUrl,
                                            const std::string& downloadUrl);
    void _StartListener(const std::string& name);
    void _EndListener();
    void _CancelListener();
    void _PlayVoice(const std::string& name);
    void _StopVoice();
    static void forceToSpeaker();
    static bool headsetConnected();

    bool isInited() const { return isInited_; }
    bool isCanceled() const { return isCanceled_; }
    const std::string& uploadUrl() const { return m_uploadUrl; }
    const std::string& downloadUrl() const { return m_downloadUrl; }
    const std::string& objectName() const { return m_objName; }
    const std::string& resultString() const { return m_resultString; }

    IFVoiceHelper();

private:
    void onResults(const std::vector<std::map<std::string, std::string>>& results, bool isLast);
    void onError(const iOS::IFlySpeechError& error);
    void Upload();
    void downLoadingSuccess(const std::string& body, const std::string& name);
    void downLoadingFail(const std::string& code, const std::string& name);
    void RecordStatus(int status);
    void Answer(const std::string& method, const std::string& payload) const;

    bool isInited_ = false;
    bool isCanceled_ = false;
    // Stopped, its last result not in yet.
    bool pending_ = false;
    std::string m_resultString;
    RecordAudio m_recordAudio;
    std::string m_uploadUrl;
    std::string m_downloadUrl;
    std::string m_uploadName;
    DownLoading m_downloadOperation;
    std::string m_objName;
    // The voice last asked for (empty once stopped) and the one in the player.
    std::string m_playName;
    std::string m_playerName;
    iOS::IFlySpeechRecognizerDelegate delegate_;
    iOS::IFlySpeechRecognizer* iFlySpeechRecognizer = nullptr;
};

}  // namespace zt
