// The demo's message steps: a voice message held on the guild tab, sent,
// relayed and played back.
#include <filesystem>
#include <string>

#include "app/ztclient/Autoplay.h"
#include "core/ClientEventManager.h"
#include "features/chat/NewChatManager.h"
#include "features/chat/VoiceManager.h"
#include "features/guild/GuildController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/ios/AudioSystem.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/SpeechKit.h"
#include "shell/GameStateManager.h"
#include "shell/SoundManager.h"
#include "world/entities/EntityManager.h"

namespace zt::app {

namespace {

NewChatManager* Chat() { return Singleton<NewChatManager>::GetInstance(); }

bool InTheWorld() {
    return SingleBase<GameStateManager>::HasInstance() &&
           SingleBase<GameStateManager>::GetInstance()->GetCurrentStateId() == 6 &&
           Singleton<EntityManager>::GetInstance()->get_userEntity() != nullptr;
}

// What the microphone hears and what the recogniser makes of it.
constexpr double DemoToneHz = 1000.0;
constexpr const char* DemoTranscript = "Meet at the guild hall";
// How long the record key is held, in game seconds.
constexpr float DemoHoldSeconds = 2.3f;

struct VoiceRun {
    std::string name;
    float pressedAt = 0.0f;
    bool started = false, ended = false;
};
VoiceRun voiceRun;

std::uintmax_t RecordedBytes() {
    std::error_code error;
    const auto size = std::filesystem::file_size(iOS::FileManager::cachesDirectory() / "record.pcm", error);
    return error ? 0 : size;
}

// Event 1217 as it comes: a voice starting or ending in the chat.
void LogVoicePlayState() {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        NewChatManager::VoicePlayStateEvent, EventDelegate([](const ClientEvent& e) {
            std::string name;
            bool playing = false;
            e.GetParameter(0, name);
            e.GetParameter(1, playing);
            engine::Debug::Log("autoplay: event " + std::to_string(NewChatManager::VoicePlayStateEvent) + " [" + name +
                               ", " + (playing ? "true" : "false") + "]");
            if (name == voiceRun.name) (playing ? voiceRun.started : voiceRun.ended) = true;
        }));
}

bool VoiceSent() {
    const auto& sent = Chat()->m_lastSendContent;
    return sent && sent->content_type() == pb::CONTENT_VOICEl && sent->param_size() > 0 &&
           sent->param(0) == voiceRun.name;
}

bool VoicePlayedBack() {
    if (!voiceRun.started || !voiceRun.ended) return false;
    const auto played = iOS::AVAudioPlayer::PlayedLog();
    return !played.empty() && played.back().finished;
}

}  // namespace

void Autoplay::AddVoiceSteps(std::vector<Step>& steps) {
    steps.push_back({"hold the guild tab's record key",
                     [] { return InTheWorld() && Singleton<GuildController>::GetInstance()->get_IsInGuild(); },
                     [] {
                         iOS::Microphone::UseTone(DemoToneHz);
                         iOS::IFlySpeechRecognizer::Script said;
                         said.text = DemoTranscript;
                         said.parts = 2;
                         said.latencyFrames = 2;
                         iOS::IFlySpeechRecognizer::Queue(said);
                         LogVoicePlayState();
                         Chat()->OnSelectTab(NewChatManager::TabGuild);
                         Chat()->RecordStart();
                         voiceRun.name = VoiceManager::get_instance()->recordName;
                         voiceRun.pressedAt = engine::Time::time();
                         engine::Debug::Log("autoplay: recording " + voiceRun.name + " on the guild tab from a " +
                                            std::to_string(static_cast<int>(DemoToneHz)) + " Hz tone");
                     },
                     10.0f});
    steps.push_back({"release the record key",
                     [] { return engine::Time::time() - voiceRun.pressedAt >= DemoHoldSeconds; },
                     [] {
                         engine::Debug::Log("autoplay: released after " + std::to_string(DemoHoldSeconds).substr(0, 3) +
                                            " s; record.pcm holds " + std::to_string(RecordedBytes()) + " bytes");
                         Chat()->RecordEnd();
                     },
                     5.0f});
    steps.push_back({"the voice is uploaded and sent on the guild channel", [] { return VoiceSent(); },
                     [] {
                         const auto& sent = *Chat()->m_lastSendContent;
                         engine::Debug::Log("autoplay: 1794 sent on channel " + std::to_string(Chat()->m_lastSendChannel) +
                                            ": voice " + sent.param(0) + ", " + std::to_string(sent.voice_duration()) +
                                            " s, \"" + sent.content() + "\"");
                     },
                     15.0f});
    steps.push_back({"the relayed voice line is downloaded and played back", [] { return VoicePlayedBack(); },
                     [] {
                         const auto played = iOS::AVAudioPlayer::PlayedLog().back();
                         engine::Debug::Log("autoplay: voice " + voiceRun.name + " played " +
                                            std::to_string(played.dataBytes) + " bytes of 8 kHz audio; music " +
                                            (SingleBase<SoundManager>::GetInstance()->get_enable_music() ? "on" : "off") +
                                            " again");
                     },
                     15.0f});
}

}  // namespace zt::app
