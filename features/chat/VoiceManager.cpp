/*
 * Turns the chat's voice requests into calls of the native voice module, and the module's answers
 * into calls of the static handler slots. Answers come back as messages by name, which Awake binds
 * to the receiving methods; several carry texts split at ':'. Init tells the native module which
 * object to answer, so it belongs before the first recording or playback. isPlaying and
 * playingName decide whether a player answer still concerns the current voice. recordDuration is
 * measured when recording stops and handed out later with the finished recording.
 */
#include "features/chat/VoiceManager.h"

#include <chrono>
#include <cmath>
#include <exception>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/ios/NativeExports.h"

namespace zt {
namespace {

// Empty pieces are kept, so "a::b" gives "a", "" and "b", and an empty text gives one empty piece.
// The callers' check for fewer than two parts therefore means that no separator was there.
std::vector<std::string> SplitAll(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (;;) {
        const std::size_t next = text.find(separator, at);
        parts.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) return parts;
        at = next + 1;
    }
}

// The handler slots belong to the run: a process reset empties them.
const bool slotsReset = [] {
    engine::StaticState::AddResetHook([] {
        VoiceManager::recordVoiceHandler = nullptr;
        VoiceManager::upgradeVoiceHandler = nullptr;
        VoiceManager::playVoiceStartHandlers.clear();
        VoiceManager::playVoiceEndHandlers.clear();
        VoiceManager::voiceErrorHandler = nullptr;
    });
    return true;
}();

}  // namespace

void VoiceState::VoiceInit(const std::string& objName, const std::string& uploadUrl, const std::string& downloadUrl) {
    speexSdkInit(objName.c_str(), uploadUrl.c_str(), downloadUrl.c_str());
}
void VoiceState::VoiceStartRecord(const std::string& name) { startRecord(name.c_str()); }
void VoiceState::VoiceStopRecord() { stopRecord(); }
void VoiceState::VoiceCancelRecord() { cancelRecord(); }
void VoiceState::VoiceStartPlay(const std::string& name) { startVoicePlay(name.c_str()); }
void VoiceState::VoiceStopPlay() { stopVoicePlay(); }

void iPhoneSpeaker::ForceToSpeaker() {
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) _forceToSpeaker();
}

// Created on first use under kBridgeName, the same name that Init gives the native module as its
// address for answers; the two must stay equal.
VoiceManager* VoiceManager::get_instance() {
    if (instance_) return instance_.get();
    auto* go = engine::GameObject::Create(kBridgeName);
    engine::Object::DontDestroyOnLoad(go);
    instance_ = go->AddComponent<VoiceManager>();
    return instance_.get();
}

void VoiceManager::Awake() {
    RegisterMessage("onRecordFinish", [this](const runtime::Box& a) { onRecordFinish(a.As<std::string>()); });
    RegisterMessage("onUploadFinish", [this](const runtime::Box& a) { onUploadFinish(a.As<std::string>()); });
    RegisterMessage("onPlayerStart", [this](const runtime::Box& a) { onPlayerStart(a.As<std::string>()); });
    RegisterMessage("onPlayerFinish", [this](const runtime::Box& a) { onPlayerFinish(a.As<std::string>()); });
    RegisterMessage("onRecordError", [this](const runtime::Box& a) { onRecordError(a.As<std::string>()); });
    RegisterMessage("onPlayerStatus", [this](const runtime::Box& a) { onPlayerStatus(a.As<std::string>()); });
    RegisterMessage("onRecordStart", [this](const runtime::Box& a) { onRecordStart(a.As<std::string>()); });
    RegisterMessage("onRecordStop", [this](const runtime::Box& a) { onRecordStop(a.As<std::string>()); });
    RegisterMessage("onPlayVoice", [this](const runtime::Box& a) { onPlayVoice(a.As<std::string>()); });
}

void VoiceManager::Init() {
    inited_ = true;
    voiceState_.VoiceInit(kBridgeName, "", "");
}

// The 1e-6 taken off first keeps a tiny excess from costing a whole second: 2.0000005 gives 2,
// while 2.3 gives 3. Zero or negative time gives 0.
int VoiceManager::DurationOf(float heldSeconds) {
    return heldSeconds <= 0.0f ? 0 : static_cast<int>(std::ceil(heldSeconds - 1e-6f));
}

// Role entity 7, role 42, second 1700000000 and counter 3 give "7_42_1700000000_3". No ':' occurs
// in it, which matters because the answers are split there.
std::string VoiceManager::RecordNameFor(uint32_t roleEntityId, uint64_t roleId, int64_t unixSeconds,
                                        uint32_t counter) {
    return std::to_string(roleEntityId) + "_" + std::to_string(roleId) + "_" + std::to_string(unixSeconds) + "_" +
           std::to_string(counter);
}

void VoiceManager::StartRecord(uint32_t roleEntityId, uint64_t roleId) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto seconds = std::llround(std::chrono::duration<double>(now).count());
    // Entity ids repeat across log-ins and a second holds several recordings.
    recordName = RecordNameFor(roleEntityId, roleId, seconds, ++recordCounter_);
    voiceState_.VoiceStartRecord(recordName);
    recordStartTime = engine::Time::time();
}

void VoiceManager::StopRecord() {
    // Measured before the native stop, so that the value is ready when onRecordFinish passes it
    // on.
    recordDuration = DurationOf(engine::Time::time() - recordStartTime);
    voiceState_.VoiceStopRecord();
    engine::Debug::LogError("voice record duration " + std::to_string(recordDuration));
}

void VoiceManager::CancelRecord() { voiceState_.VoiceCancelRecord(); }

void VoiceManager::PlayVoice(const std::string& name) {
    try {
        // Both fields are set ahead of the native call, so an answer is already compared with the
        // new name.
        isPlaying = true;
        playingName = name;
        voiceState_.VoiceStartPlay(name);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("PlayVoice: ") + e.what());
    }
}

void VoiceManager::StopVoice() {
    isPlaying = false;
    voiceState_.VoiceStopPlay();
}

// The payload is "name:text", cut at the first ':' only, so the text may hold more of them:
// "7_1:see: you" gives the text "see: you". A payload without a name is not passed on.
void VoiceManager::onRecordFinish(const std::string& payload) {
    if (payload.empty()) return;
    engine::Debug::LogError("onRecordFinish " + payload);
    iPhoneSpeaker::ForceToSpeaker();
    const std::size_t colon = payload.find(':');
    if (colon == std::string::npos || colon == 0) return;
    if (recordVoiceHandler) recordVoiceHandler(payload.substr(0, colon), payload.substr(colon + 1), recordDuration);
}

void VoiceManager::onUploadFinish(const std::string& payload) {
    if (payload.empty()) return;
    engine::Debug::LogError("onUploadFinish " + payload);
    const auto parts = SplitAll(payload, ':');
    if (parts.size() < 2) return;
    if (upgradeVoiceHandler) upgradeVoiceHandler(parts[0], parts[1] == "0");
}

// While "b" plays, an answer for "a" is stale; after StopVoice every named answer is. An empty
// name cannot be compared and passes as current.
bool VoiceManager::IsStaleAnswer(const std::string& name) const {
    // A voice stopped or replaced: its answers come in after the request
    // that ended it and must not end the voice asked for since.
    return !name.empty() && (!isPlaying || name != playingName);
}

void VoiceManager::onPlayerStart(const std::string& name) {
    engine::Debug::LogError("onPlayerStart " + name);
    if (IsStaleAnswer(name)) return;
    // Runs over a copy, since a handler that adds or removes handlers would invalidate the
    // iteration over the live list.
    for (const auto handlers = playVoiceStartHandlers; const auto& handler : handlers)
        if (handler) handler();
}

// Here the name stands behind the ':', unlike in onUploadFinish. Without a ':' the name is empty
// and the answer ends the current voice.
void VoiceManager::onPlayerFinish(const std::string& payload) {
    engine::Debug::LogError("onPlayerFinish " + payload);
    const std::size_t colon = payload.find(':');
    if (IsStaleAnswer(colon == std::string::npos ? std::string() : payload.substr(colon + 1))) return;
    // Cleared before the handlers run, so a handler that starts the next voice keeps its flag.
    isPlaying = false;
    for (const auto handlers = playVoiceEndHandlers; const auto& handler : handlers)
        if (handler) handler();
}

void VoiceManager::onRecordError(const std::string& description) {
    if (voiceErrorHandler) voiceErrorHandler();
    engine::Debug::LogError("onRecordError " + description);
}

void VoiceManager::onPlayerStatus(const std::string& payload) {
    const auto parts = SplitAll(payload, ':');
    if (parts.size() < 2) return;
    if (parts[1] != "0") {
        engine::Debug::LogError("onPlayerStatus " + payload);
        return;
    }
    isPlaying = true;
    playingName = parts[0];
}

void VoiceManager::onRecordStart(const std::string&) {
    isRecording = true;
    // Restarts the clock that StartRecord set, so the delay between request and reported start is
    // not counted as recording time.
    recordStartTime = engine::Time::time();
}

void VoiceManager::onRecordStop(const std::string&) {
    isRecording = false;
    StopRecord();
}

void VoiceManager::onPlayVoice(const std::string&) { PlayVoice(""); }

}  // namespace zt
