/*
 * Runs the voice message flow between the speech kit, the voice service and the bridge object. A
 * recording goes from _StartListener to _EndListener, its results arrive piecewise in onResults,
 * and the last one sends the text and starts the upload. For playback, _PlayVoice starts a
 * download whose body goes to RecordAudio, and the statuses come back through RecordStatus.
 * Initialisation has to come first, as it supplies the addresses, the recognizer and the bridge
 * object's name. isCanceled_ silences late kit callbacks, and m_playName screens out stale
 * downloads.
 */
#include "native/voice/IFVoiceHelper.h"

#include <fstream>
#include <iterator>

#include "native/sdk/common/NativeSettings.h"
#include "native/voice/UpLoadOperation.h"
#include "platform/engine/Debug.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/GlobalQueue.h"
#include "platform/ios/JSONSerialization.h"
#include "platform/ios/NativeExports.h"
#include "platform/ios/ProcessState.h"

namespace zt {
namespace {

struct HelperHolder {
    std::unique_ptr<IFVoiceHelper> helper;
    void Reset() { helper.reset(); }
};

// Passes every "cw" candidate with a text "w" to `each`, not just the first one of a word, so
// {"ws":[{"cw":[{"w":"a"},{"w":"b"}]},{"cw":[{"w":"c"}]}]} yields "abc" when `each` appends "w".
// Elements of the wrong shape are skipped without a log line.
template <class Each>
std::string WalkWords(const std::string& json, Each each) {
    const auto value = iOS::JSONSerialization::Parse(json);
    if (!value || !value->is_object()) {
        engine::Debug::Log("IFVoice Parse Json nil");
        return {};
    }
    std::string out;
    const auto ws = value->find("ws");
    if (ws == value->end() || !ws->is_array()) return out;
    for (const auto& word : *ws) {
        if (!word.is_object()) continue;
        const auto cw = word.find("cw");
        if (cw == word.end() || !cw->is_array()) continue;
        for (const auto& choice : *cw)
            if (choice.is_object() && choice.contains("w") && choice["w"].is_string()) each(out, choice);
    }
    return out;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The text after the first `from`, up to the next `to`; with `to` empty or not found it runs to
// the end of the line. Without `from` the result is empty.
std::string Between(const std::string& line, const std::string& from, const std::string& to) {
    const auto a = line.find(from);
    if (a == std::string::npos) return {};
    const auto start = a + from.size();
    const auto b = to.empty() ? std::string::npos : line.find(to, start);
    return line.substr(start, b == std::string::npos ? std::string::npos : b - start);
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string IFVoiceJsonHelper::getResultFromJson(const std::string& json) {
    return WalkWords(json, [](std::string& out, const iOS::Value& choice) { out += choice["w"].get<std::string>(); });
}

std::string IFVoiceJsonHelper::getResultFromABNFJson(const std::string& json) {
    return WalkWords(json, [](std::string& out, const iOS::Value& choice) {
        out += choice["w"].get<std::string>();
        const auto sc = choice.find("sc");
        // A score that is text goes in bare, a number in its JSON form, and a missing one leaves
        // nothing after the colon: "go" with an sc of 87 gives "go 置信度:87".
        out += " 置信度:" + (sc == choice.end() ? std::string() : sc->is_string() ? sc->get<std::string>() : sc->dump());
        out += "\n";
    });
}

// "id=3 name=x confidence=80 grammar=g input=go" becomes "go 置信度80" and a line break. A line
// lacking one of the three markers adds nothing.
std::string IFVoiceJsonHelper::getResultFormAsr(const std::string& text) {
    std::string out;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.find("confidence=") == std::string::npos || line.find(" grammar=") == std::string::npos ||
            line.find("input=") == std::string::npos)
            continue;
        // One "nomatch" drops what earlier lines gave as well. Trim is needed because the cut up
        // to "name=" keeps the blank before it.
        if (line.find("id=") != std::string::npos && Trim(Between(line, "id=", "name=")) == "nomatch") return {};
        out += Between(line, "input=", "") + " 置信度" + Between(line, "confidence=", " grammar=") + "\n";
    }
    return out;
}

IFVoiceHelper& IFVoiceHelper::shareInstance() {
    auto& holder = iOS::ProcessState<HelperHolder>();
    if (!holder.helper) holder.helper = std::make_unique<IFVoiceHelper>();
    return *holder.helper;
}

// The callbacks capture `this`, so the helper must stay at one address while the kit, the player
// or a download can still call it; the holder keeps it on the heap.
IFVoiceHelper::IFVoiceHelper() {
    const std::string caches = iOS::FileManager::cachesDirectory().string();
    iOS::IFlySetting::setLogFile(0);
    iOS::IFlySetting::showLogcat(false);
    iOS::IFlySetting::setLogFilePath(caches);
    const std::string appId = NativeSettings::Require(kAppIdSetting).value_or(std::string());
    iOS::IFlySpeechUtility::createUtility("appid=" + appId + ",timeout=60");
    m_recordAudio.RecordStatus = [this](int status) { RecordStatus(status); };
    m_downloadOperation.downLoadingSuccess = [this](const std::string& body, const std::string& name) {
        downLoadingSuccess(body, name);
    };
    m_downloadOperation.downLoadingFail = [this](const std::string& code, const std::string& name) {
        downLoadingFail(code, name);
    };
    delegate_.onResults = [this](const auto& results, bool isLast) { onResults(results, isLast); };
    delegate_.onError = [this](const iOS::IFlySpeechError& error) { onError(error); };
}

void IFVoiceHelper::Answer(const std::string& method, const std::string& payload) const {
    UnitySendMessage(m_objName.c_str(), method.c_str(), payload.c_str());
}

void IFVoiceHelper::_InitListener_uploadUrl_downloadUrl(const std::string& objectName, const std::string& uploadUrl,
                                                       const std::string& downloadUrl) {
    // The first call wins: later ones change neither the addresses nor the bridge object.
    if (isInited_) return;
    std::string fallback;
    if (uploadUrl.empty() || downloadUrl.empty())
        fallback = NativeSettings::Require(kServiceUrlSetting).value_or(std::string());
    m_uploadUrl = uploadUrl.empty() ? fallback : uploadUrl;
    m_downloadUrl = downloadUrl.empty() ? fallback : downloadUrl;
    auto& recognizer = iOS::IFlySpeechRecognizer::sharedInstance();
    recognizer.setDelegate(&delegate_);
    recognizer.setParameter_forKey("iat", iOS::IFlySpeechConstant::IFLY_DOMAIN);
    recognizer.setParameter_forKey("8000", iOS::IFlySpeechConstant::SAMPLE_RATE);
    // Upload reads this same file name from the caches folder, so both must change together.
    recognizer.setParameter_forKey("record.pcm", iOS::IFlySpeechConstant::ASR_AUDIO_PATH);
    recognizer.setParameter_forKey("0", iOS::IFlySpeechConstant::ASR_SCH);
    recognizer.setParameter_forKey("json", iOS::IFlySpeechConstant::RESULT_TYPE);
    recognizer.setParameter_forKey("1", "audio_source");
    iFlySpeechRecognizer = &recognizer;
    isInited_ = true;
    m_objName = objectName;
    // Building the helper left the session in play-and-record, through RecordAudio's constructor;
    // this puts it in ambient until a recording starts.
    iOS::AVAudioSession::setCategory(iOS::AVAudioSession::CategoryAmbient);
}

void IFVoiceHelper::_StartListener(const std::string& name) {
    iOS::AVAudioSession::setCategory(iOS::AVAudioSession::CategoryPlayAndRecord);
    if (!isInited_) {
        Answer("onRecordError", "");
        return;
    }
    if (iFlySpeechRecognizer->isListening()) return;
    if (pending_) {
        // The stopped recording whose result is still out would otherwise
        // answer under this one's name and with its audio.
        iFlySpeechRecognizer->cancel();
        pending_ = false;
    }
    m_resultString.clear();
    isCanceled_ = false;
    if (!iFlySpeechRecognizer->startListening()) return;
    // Set only once the kit has started, so a refused start keeps the former name.
    m_uploadName = name;
}

void IFVoiceHelper::_EndListener() {
    iOS::AVAudioSession::setCategory(iOS::AVAudioSession::CategoryAmbient);
    if (!isInited_) {
        Answer("onRecordError", "");
        return;
    }
    if (iFlySpeechRecognizer->isListening()) {
        // Set before the stop, because a last result delivered inside that call has to clear it;
        // set afterwards, it would stay true with nothing outstanding.
        pending_ = true;
        iFlySpeechRecognizer->stopListening();
    }
}

void IFVoiceHelper::_CancelListener() {
    iOS::AVAudioSession::setCategory(iOS::AVAudioSession::CategoryAmbient);
    if (!isInited_) {
        Answer("onRecordError", "");
        return;
    }
    // A stopped recording is no longer listening but may still owe a result, so pending_ counts
    // too.
    if (iFlySpeechRecognizer->isListening() || pending_) {
        iFlySpeechRecognizer->cancel();
        m_resultString.clear();
    }
    pending_ = false;
    // Makes onResults and onError ignore what still comes in, until the next start clears it.
    isCanceled_ = true;
}

// The kit's JSON sits in the keys of the first map, not in the values. Each callback's text is
// parsed by itself and appended, so parts "he" and "llo" under the name "7_1" end as "7_1:hello".
void IFVoiceHelper::onResults(const std::vector<std::map<std::string, std::string>>& results, bool isLast) {
    if (isCanceled_) return;
    std::string text;
    if (!results.empty())
        for (const auto& [key, value] : results.front()) text += key;
    m_resultString += IFVoiceJsonHelper::getResultFromJson(text);
    if (!isLast) return;
    pending_ = false;
    Answer("onRecordFinish", m_uploadName + ":" + m_resultString);
    Upload();
}

void IFVoiceHelper::Upload() {
    // The audio is taken now, so a next recording cannot change what goes out;
    // the request runs on a worker so that no frame waits on the network.
    const std::string path = (iOS::FileManager::cachesDirectory() / "record.pcm").string();
    std::string pcm = ReadWholeFile(path);
    m_resultString.clear();
    // The callback holds a copy of the object name instead of the helper, so it does not depend on
    // the helper's lifetime.
    UpLoadOperation::UpLoadInBackground(std::move(pcm), m_uploadUrl, m_uploadName,
                                        [object = m_objName](const std::string& payload) {
                                            UnitySendMessage(object.c_str(), "onUploadFinish", payload.c_str());
                                        });
}

void IFVoiceHelper::onError(const iOS::IFlySpeechError& error) {
    if (isCanceled_) return;
    // Code 0 is no failure here: the flag and the gathered text stay as they are.
    if (error.errorCode == 0) return;
    pending_ = false;
    // Text of a failed dictation must not lead the next one.
    m_resultString.clear();
    Answer("onRecordError", error.errorDesc);
}

void IFVoiceHelper::_PlayVoice(const std::string& name) {
    // Stopping first sends the former voice's finish, under m_playerName, before the new download
    // is asked for.
    m_recordAudio.stopPlay();
    m_playName = name;
    m_downloadOperation.download_voiceid(m_downloadUrl, name);
}

void IFVoiceHelper::_StopVoice() {
    // With no name wanted, a download still under way is dropped on arrival.
    m_playName.clear();
    m_recordAudio.stopPlay();
}

void IFVoiceHelper::downLoadingSuccess(const std::string& body, const std::string& name) {
    // A voice stopped or replaced while it downloaded never plays.
    if (name != m_playName) return;
    // A finished download can hold the reply "error" in place of audio; it counts as a failed
    // playback.
    if (body == "error") {
        Answer("onPlayerFinish", "-1:" + name);
        return;
    }
    // Set before play, which can report a decode error before it returns; that finish takes its
    // name from here.
    m_playerName = name;
    Answer("onPlayerStart", name);
    m_recordAudio.play(body);
}

void IFVoiceHelper::downLoadingFail(const std::string&, const std::string& name) {
    if (name == m_playName) Answer("onPlayerFinish", "-1:" + name);
}

// Status 0 sends nothing, as onPlayerStart went out before the player was started.
void IFVoiceHelper::RecordStatus(int status) {
    if (status == 1) Answer("onPlayerFinish", "0:" + m_playerName);
    if (status == 2) Answer("onPlayerFinish", "-1:" + m_playerName);
}

bool IFVoiceHelper::headsetConnected() { return iOS::AVAudioSession::currentRoute().find("Head") != std::string::npos; }

void IFVoiceHelper::forceToSpeaker() {
    if (headsetConnected()) return;
    const bool ok = iOS::AVAudioSession::overrideToSpeaker();
    engine::Debug::Log(ok ? "force to speaker: ok" : "force to speaker: failed");
}

}  // namespace zt
