#pragma once

#include <cstdint>

#include "core/Singleton.h"
#include "platform/widgets/UIPlaySound.h"

namespace zt {

class ConfAudioConfig;
class ConfUIAudio;

// The interface sounds: which audio id each interface audio type plays.
class AudioConfigManager : public Singleton<AudioConfigManager> {
public:
    static constexpr const char* AudioConfigName = "ConfAudioConfig";

    // Routes the widgets' interface audio types to the sound manager.
    void Init();
    void OnExUISoundPlay(ExAudioType type);
    const ConfUIAudio* GetConfAudioByType(std::int32_t type);
    const ConfAudioConfig* audioConfig();

private:
    const ConfAudioConfig* audioConfig_ = nullptr;
};

}  // namespace zt
