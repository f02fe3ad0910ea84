/*
 * Plays interface sounds by type: Init hooks into the widgets' sound delegate, and each call looks
 * up the type's record and hands its audio id to the sound manager.
 */
#include "shell/AudioConfigManager.h"

#include "config/ConfAudioConfig.h"
#include "config/XmlConfigManager.h"
#include "shell/SoundManager.h"

namespace zt {

void AudioConfigManager::Init() {
    UIPlaySound::EnsureResetHook();
    UIPlaySound::onExUISoundPlay = UIPlaySound::OnExUISoundPlay(ZT_DELEGATE(this, &AudioConfigManager::OnExUISoundPlay));
}

void AudioConfigManager::OnExUISoundPlay(ExAudioType type) {
    const ConfUIAudio* record = GetConfAudioByType(type);
    // A type without a record, or a missing config, plays nothing.
    if (!record) return;
    SingleBase<SoundManager>::GetInstance()->playSound(record->audio_id());
}

const ConfAudioConfig* AudioConfigManager::audioConfig() {
    // Only a found config is kept; after a miss, the next call asks again.
    if (!audioConfig_)
        audioConfig_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfAudioConfig>(AudioConfigName,
                                                                                               "AudioConfigManager");
    return audioConfig_;
}

const ConfUIAudio* AudioConfigManager::GetConfAudioByType(std::int32_t type) {
    const ConfAudioConfig* config = audioConfig();
    if (!config) return nullptr;
    // The first record with a matching value wins.
    for (const ConfUIAudio& record : config->audio())
        if (record.value() == type) return &record;
    return nullptr;
}

}  // namespace zt
