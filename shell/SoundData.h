#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Object.h"

namespace zt {

class ConfAudio;
class SoundPlayer;

// One play of an audio id: its table row, its clips and counters.
class SoundData : public std::enable_shared_from_this<SoundData> {
public:
    static constexpr std::int64_t LoadTimeoutMs = 10000;
    static constexpr const char* AudioSheetName = "ConfAudio";

    SoundData(std::int32_t audioId, SoundPlayer* owner);

    // Milliseconds of the engine's unscaled time: it ignores the time scale,
    // and a changed device clock cannot stall or cut a sound.
    static std::int64_t Now();

    void init();
    bool OnAudioLoaded(const std::string& name, engine::AudioClipPtr clip);
    engine::AudioClipPtr GetRandomClip() const;
    void Dispose();
    // 0 music, 1..4 the other sound categories.
    std::int32_t getType() const { return TypeOf(audioType); }
    static std::int32_t TypeOf(std::int32_t audioType);
    std::int32_t Status() const { return status_; }

    std::int64_t instanceId = 0;
    std::int32_t audioId = 0;
    const ConfAudio* conf = nullptr;
    float volume = 1.0f;
    std::int32_t audioType = 0;
    std::int32_t playTimes = 0;
    std::int32_t interval = 0;
    std::int64_t startTime = 0;
    std::int64_t loadDeadline = 0;
    std::int32_t clipCount = 0;
    std::vector<engine::AudioClipPtr> clips;
    // The names requested, in request order: what Dispose gives back.
    std::vector<std::string> names;
    std::int32_t loadedCount = 0;
    engine::Ref<SoundPlayer> owner;

    static void EnsureResetHook();

private:
    std::int32_t status_ = -1;
    bool released_ = true;
    static std::int64_t nextInstanceId_;
};

}  // namespace zt
