/*
 * Records, sends and plays chat voices, with one state that keeps recording and playing apart. A
 * recording remembers its channel under its file name; when its result arrives it becomes a
 * pending voice, and the upload's answer sends it as a chat message or drops it. Incoming voices
 * wait in a queue whose front row is the one playing, and the end of a voice removes that row and
 * starts the next. A voice that comes while recording stays queued until the recording ends.
 */
#include <algorithm>

#include "core/ClientEventManager.h"
#include "core/services/Sound.h"
#include "core/services/SystemSettings.h"
#include "features/chat/ChatMsgHandler.h"
#include "features/chat/NewChatManager.h"
#include "features/chat/NewChatPrivateContentController.h"
#include "features/chat/VoiceManager.h"
#include "platform/engine/Debug.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {

// Param 0 of a voice row is its file name and param 1 its play marker. The result points into the
// row's message, so callers copy the name before they change or drop the row.
const std::string* FileNameOf(const NewChatItemPtr& row) {
    if (!row || !row->broadcast || !row->broadcast->has_content() || row->broadcast->content().param_size() == 0)
        return nullptr;
    return &row->broadcast->content().param(0);
}

services::ISound* Sound() { return &services::Sound(); }

void RestoreMusic() {
    // Before the settings are read the player's music is on, as their default says.
    Sound()->set_enable_music(services::SystemSettings().audio_enable_music().value_or(true));
}

}  // namespace

// The guard matters for the start and end lists: a second install would append again and run those
// handlers twice per voice. The lambdas hold a bare this, so the manager must outlive them.
void NewChatManager::InstallVoiceHandlers() {
    if (m_voiceHandlersInstalled) return;
    m_voiceHandlersInstalled = true;
    VoiceManager::recordVoiceHandler = [this](const std::string& name, const std::string& text, int duration) {
        RecordVoiceFinish(name, text, duration);
    };
    VoiceManager::upgradeVoiceHandler = [this](const std::string& name, bool ok) { UpgradeVoiceFinish(name, ok); };
    VoiceManager::voiceErrorHandler = [this] { VoiceError(); };
    VoiceManager::playVoiceStartHandlers.emplace_back([this] { OnPlayVoiceStart(); });
    VoiceManager::playVoiceEndHandlers.emplace_back([this] { OnPlayVoiceEnd(); });
}

void NewChatManager::CloseVoiceInputPanel() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(VoiceInputPanelName, false);
}

void NewChatManager::RecordStart() {
    auto* entities = Singleton<EntityManager>::GetInstance();
    const int entityId = entities->get_userEntityId();
    const UserEntity* user = entities->get_userEntity();
    if (entityId < 1 || !user) return;
    if (m_voiceState == VoiceRecording) return;  // the first press's recording still runs
    if (m_voiceState == VoicePlaying) {
        // The stopped row stays first and plays again once the recording ends.
        VoiceManager::get_instance()->StopVoice();
    }
    // The voice goes where the button was pressed, whatever tab is current
    // when its upload answer comes back.
    const int channel = m_recordChannel != 0 ? m_recordChannel : get_CurChannelType();
    // The preset channel serves one recording; 0 makes the next one use the current tab again.
    m_recordChannel = 0;
    // The module cancels a stopped recording whose result is still out.
    m_recordChannels.clear();
    Sound()->PauseAllSound();
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(VoiceInputPanelName, true);
    VoiceManager* voice = VoiceManager::get_instance();
    voice->StartRecord(static_cast<uint32_t>(entityId), static_cast<uint64_t>(user->get_role_id()));
    // The name is read after StartRecord, so that it belongs to this recording. RecordVoiceFinish
    // looks the channel up by the same name.
    m_recordChannels[voice->recordName] = channel;
    m_recordingChannel = channel;
    m_voiceState = VoiceRecording;
    vp_Timer::Cancel(m_recordTimer);
    vp_Timer::In(RecordTimeLimit, vp_Timer::Callback([this] { OnRecordTimeOut(); }), &m_recordTimer);
}

// Ends a recording on release, on time-out or from DropSessionVoices. A cancelled one forgets its
// channel, so a late result finds no entry; otherwise the entry stays for RecordVoiceFinish.
void NewChatManager::RecordEnd() {
    vp_Timer::Cancel(m_recordTimer);
    if (m_voiceState != VoiceRecording) return;  // a second release, or the time-out already ended it
    VoiceManager* voice = VoiceManager::get_instance();
    if (m_isCancelVoiceInput) {
        m_isCancelVoiceInput = false;
        voice->CancelRecord();
        m_recordChannels.erase(voice->recordName);
        CloseVoiceInputPanel();
    } else {
        voice->StopRecord();
    }
    // The state must leave VoiceRecording before PlayItem below, which returns without playing
    // while a recording runs.
    m_voiceState = VoiceIdle;
    Sound()->ContinuPlayAllSound();
    // A voice queued, tapped or stopped while recording waits for the recording.
    if (!m_voiceQueue.empty()) PlayItem();
    // If PlayItem has just started a voice, the music stays off until OnPlayVoiceEnd gives it
    // back.
    if (!voice->isPlaying) RestoreMusic();
}

void NewChatManager::OnRecordTimeOut() {
    // Gone back to login while recording (the managers' Clear comes once the
    // login level has loaded): the time-out must not send it.
    if (!Singleton<EntityManager>::GetInstance()->get_userEntity()) m_isCancelVoiceInput = true;
    RecordEnd();
}

// Raising the flag first makes RecordEnd cancel instead of send. With no recording running
// RecordEnd returns early and leaves the flag up, so it is lowered here; otherwise the next
// recording would be cancelled too.
void NewChatManager::DropSessionVoices() {
    m_isCancelVoiceInput = true;
    RecordEnd();
    m_isCancelVoiceInput = false;
    m_recordChannels.clear();
    m_pendingVoices.clear();
}

void NewChatManager::RecordVoiceFinish(const std::string& name, const std::string& text, int duration) {
    CloseVoiceInputPanel();
    const auto channel = m_recordChannels.find(name);
    // A name without an entry belongs to a recording that was cancelled or replaced by a newer
    // one, and its result is dropped.
    if (m_isCancelVoiceInput || channel == m_recordChannels.end()) {
        m_isCancelVoiceInput = false;
        if (channel != m_recordChannels.end()) m_recordChannels.erase(channel);
        return;
    }
    // The voice waits here for its upload answer. The channel is copied out before the entry is
    // erased, because the iterator dies with it.
    m_pendingVoices.push_back(VoiceContant{name, text, duration, channel->second});
    m_recordChannels.erase(channel);
}

void NewChatManager::UpgradeVoiceFinish(const std::string& name, bool success) {
    const auto it = std::find_if(m_pendingVoices.begin(), m_pendingVoices.end(),
                                 [&](const VoiceContant& v) { return v.name == name; });
    if (it == m_pendingVoices.end()) return;
    // Copied because the erase below destroys the element. A failed upload also leaves the pending
    // list, so it is not sent later.
    const VoiceContant voice = *it;
    m_pendingVoices.erase(it);
    if (!success) return;
    m_voiceParams = {voice.name};
    SendChatMessage(voice.channel, voice.text, pb::CONTENT_VOICEl, voice.duration, &m_voiceParams);
}

void NewChatManager::VoiceError() {
    vp_Timer::Cancel(m_recordTimer);
    CloseVoiceInputPanel();
}

// The pointer leads into m_pendingVoices: do not keep it across a change of that list.
const VoiceContant* NewChatManager::GetVoiceContant(const std::string& name) const {
    for (const VoiceContant& v : m_pendingVoices)
        if (v.name == name) return &v;
    return nullptr;
}

bool NewChatManager::AddVoiceItem(const NewChatItemPtr& row) {
    m_voiceQueue.push_back(row);
    // Size 1 means the queue was empty, so nobody else would start this row. Later rows are
    // started by OnPlayVoiceEnd, or by RecordEnd after a recording.
    if (m_voiceQueue.size() == 1) PlayItem();
    return true;
}

void NewChatManager::PlayItem() {
    // A row without a file name can never play: it leaves the queue so that
    // it does not hold back every later voice.
    while (!m_voiceQueue.empty() && !FileNameOf(m_voiceQueue.front())) {
        engine::Debug::LogError("voice queue: a row without a voice file is skipped");
        m_voiceQueue.pop_front();
    }
    if (m_voiceQueue.empty()) {
        engine::Debug::LogError("voice queue: nothing to play");
        return;
    }
    // The front row stays queued, and RecordEnd calls this again when the recording is over.
    if (m_voiceState == VoiceRecording) return;
    const std::string name = *FileNameOf(m_voiceQueue.front());
    VoiceManager::get_instance()->PlayVoice(name);
    m_voiceState = VoicePlaying;
    ChangePBVoicePlayState(0, true);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(VoicePlayStateEvent, true, 0.0f, name, true);
}

// Plays the given row at once and forgets the rest of the queue. While recording, the row just
// waits as the only one queued.
void NewChatManager::PlayItem(const NewChatItemPtr& row) {
    if (!m_voiceQueue.empty()) {
        if (m_voiceState == VoicePlaying) VoiceManager::get_instance()->StopVoice();
        // Removing the front row before the clear resets its marker to "0" and tells listeners
        // that it stopped; the clear alone would leave it shown as playing.
        RemoveItem(0);
    }
    m_voiceQueue.clear();
    m_voiceQueue.push_back(row);
    PlayItem();
}

void NewChatManager::RemoveItem(int index) {
    const int count = static_cast<int>(m_voiceQueue.size());
    // An index outside the queue gives a null row, which FileNameOf turns into null: index 3 of 2
    // rows ends in the log below and nothing is removed.
    const NewChatItemPtr row = index >= 0 && index < count ? m_voiceQueue[static_cast<std::size_t>(index)] : nullptr;
    const std::string* name = FileNameOf(row);
    if (!name) {
        engine::Debug::LogError("voice queue: cannot remove row " + std::to_string(index) + " of " +
                                std::to_string(count));
        return;
    }
    const std::string removed = *name;
    // The marker is set by index, so this has to come before the erase, after which the same index
    // names the next row.
    ChangePBVoicePlayState(index, false);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(VoicePlayStateEvent, true, 0.0f, removed, false);
    m_voiceQueue.erase(m_voiceQueue.begin() + index);
}

bool NewChatManager::ChangePBVoicePlayState(int index, bool playing) {
    if (index < 0 || index >= static_cast<int>(m_voiceQueue.size())) return false;
    const NewChatItemPtr& row = m_voiceQueue[static_cast<std::size_t>(index)];
    if (!row || !row->broadcast || !row->broadcast->has_content()) return false;
    pb::PBChatContent* content = row->broadcast->mutable_content();
    const std::string marker = playing ? "1" : "0";
    // A row with just its file name grows from {file} to {file, "1"}; later changes overwrite
    // param 1. The number of params therefore changes at the first play and not again, which the
    // private chat save relies on.
    if (content->param_size() >= 2)
        content->set_param(1, marker);
    else
        content->add_param(marker);
    return true;
}

bool NewChatManager::PlayNextVoice() {
    if (m_voiceQueue.empty() || !m_voiceQueue.front()) {
        engine::Debug::LogError("voice queue: no next voice");
        return false;
    }
    PlayItem();
    return true;
}

void NewChatManager::OnPlayVoiceStart() { Sound()->set_enable_music(false); }

// The finished row is still at the front, so it goes first and the next one moves up.
void NewChatManager::OnPlayVoiceEnd() {
    RemoveItem(0);
    PlayNextVoice();
    // True when PlayNextVoice started another voice: state and music stay as they are between two
    // queued voices.
    if (VoiceManager::get_instance()->isPlaying) return;
    // A recording may have begun meanwhile; its state is left for RecordEnd to clear.
    if (m_voiceState == VoicePlaying) m_voiceState = VoiceIdle;
    RestoreMusic();
}

void NewChatManager::EndSession() {
    // WriteFile needs the role's id, which goes with the entities.
    if (Singleton<NewChatPrivateContentController>::HasInstance())
        Singleton<NewChatPrivateContentController>::GetInstance()->SaveWaiting();
    // A voice would play on over the login screen with the music off. The
    // native stop's answer is stale once stopped, so no end of it gives the
    // music back, nor leaves the state that the next session's voices read.
    if (m_voiceState != VoicePlaying) return;
    VoiceManager::get_instance()->StopVoice();
    m_voiceState = VoiceIdle;
    RestoreMusic();
}

NewChatItemPtr NewChatManager::GetItemForID(const std::string& name) const {
    // An empty name would otherwise be compared with rows whose param 0 is empty.
    if (name.empty()) return nullptr;
    for (const NewChatItemPtr& row : m_voiceQueue)
        if (const std::string* file = FileNameOf(row); file && *file == name) return row;
    return nullptr;
}

void NewChatManager::SendVoiceContent(int channel, int duration, const std::vector<std::string>& params,
                                      const std::string& text, const pb::PBPlayerMainData& speaker) {
    pb::PBMsgChatBroadcast message;
    pb::PBChatChannel* channelRecord = message.mutable_channel();
    // A number outside the enum leaves the channel type unset, as protobuf does not accept it in
    // the setter.
    if (pb::EChatChannelType_IsValid(channel)) channelRecord->set_channel_type(static_cast<pb::EChatChannelType>(channel));
    // The channel type alone does not say who receives a private message, so the partner's role id
    // goes with it.
    if (channel == pb::CHANNEL_PRIVATE) channelRecord->set_channel_id(m_privateTargetRoleId);
    pb::PBChatContent* content = message.mutable_content();
    content->set_content(text);
    content->set_content_type(pb::CONTENT_VOICEl);
    content->set_voice_duration(duration);
    for (const std::string& p : params) content->add_param(p);
    message.mutable_speaker()->set_speaker_type(pb::SPEAKER_ROLE);
    *message.mutable_speaker()->mutable_speaker_data() = speaker;
    ChatMsgHandler::SendChatRequest(message.channel(), message.content());
}

}  // namespace zt
