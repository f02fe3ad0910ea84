/*
 * Holds one play of an audio id from its table row to the release of its clips. The constructor
 * copies the row's settings, init splits the clip names and requests each clip, and OnAudioLoaded
 * counts the answers. Status goes from -1 (unusable) to 0 (loading) to 1 (all clips in), and back
 * to -1 on a failed load or on Dispose. The object must be owned by a shared_ptr before init,
 * because the load callbacks hold a weak pointer to it.
 */
#include "shell/SoundData.h"

#include <cmath>

#include "config/ConfAudio.h"
#include "config/XmlSheetConfigManager.h"
#include "core/MathfUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "shell/AudioResManager.h"
#include "shell/SoundPlayer.h"

namespace zt {

// Raised before use, so the first id is 1. That keeps 0 and -1 free for playSound's results
// without a handle.
std::int64_t SoundData::nextInstanceId_ = 0;

// The static local runs its initializer once, so the hook is added a single time although each
// constructor call comes through here.
void SoundData::EnsureResetHook() {
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { nextInstanceId_ = 0; });
        return true;
    }();
    (void)hooked;
}

// Unscaled engine time: a paused game (time scale 0) or slow motion must not
// hold up delays, repeat pauses or the load limit, and tests still step it.
std::int64_t SoundData::Now() {
    return static_cast<std::int64_t>(std::llround(engine::Time::unscaledTimeAsDouble() * 1000.0));
}

// Values outside the listed ranges, including the 0 of a sound without a row, fall into category
// 4. For example, 350 gives 2 and 850 gives 4.
std::int32_t SoundData::TypeOf(std::int32_t t) {
    if (t >= 100 && t <= 199) return 0;
    if (t >= 200 && t <= 299) return 1;
    if (t >= 300 && t <= 699) return 2;
    if (t >= 700 && t <= 799) return 3;
    return 4;
}

SoundData::SoundData(std::int32_t id, SoundPlayer* player) : audioId(id), owner(player) {
    EnsureResetHook();
    conf = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfAudio>(id, AudioSheetName, true);
    if (conf) {
        audioType = conf->audio_type();
        playTimes = conf->audio_playtimes();
        interval = conf->interval();
    }
    startTime = Now();
    loadDeadline = 0;
    status_ = -1;
    instanceId = ++nextInstanceId_;
}

void SoundData::init() {
    if (!conf || conf->audio_name().empty()) {
        status_ = -1;
        return;
    }
    std::vector<std::string> parts;
    const std::string& text = conf->audio_name();
    size_t start = 0;
    // "a,b" gives two names. An empty piece, as in "a,", stays in the list and counts as a clip.
    while (true) {
        size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    clipCount = static_cast<std::int32_t>(parts.size());
    clips.assign(parts.size(), nullptr);
    // Every requested name is kept from the start, so a play released while
    // its clips still load gives each reference back.
    names = parts;
    loadedCount = 0;
    status_ = 0;
    released_ = false;
    loadDeadline = Now() + LoadTimeoutMs;
    std::weak_ptr<SoundData> self = weak_from_this();
    // The loop walks the local copy, so it stays valid even if names is cleared meanwhile.
    for (const std::string& name : parts) {
        AudioResManager::LoadRes(name, AudioComplete([self](const std::string& n, engine::AudioClipPtr clip) {
            if (auto data = self.lock()) return data->OnAudioLoaded(n, std::move(clip));
            return false;
        }));
    }
}

// Clips are stored in order of arrival, not of request. One failure spoils the whole play: status
// stays -1 and later clips are turned away.
bool SoundData::OnAudioLoaded(const std::string& name, engine::AudioClipPtr clip) {
    if (released_) return false;
    if (name.empty() || !clip) {
        status_ = -1;
        if (loadedCount < clipCount) clips[static_cast<size_t>(loadedCount)] = nullptr;
        ++loadedCount;
        engine::Debug::LogError("sound clip failed to load: " + name);
        return false;
    }
    if (status_ == -1) return false;
    if (loadedCount < clipCount) clips[static_cast<size_t>(loadedCount)] = clip;
    ++loadedCount;
    if (loadedCount >= clipCount) {
        status_ = 1;
        if (SoundPlayer* player = owner.get()) player->OnSoundLoadedNotity(clip);
    }
    return false;
}

engine::AudioClipPtr SoundData::GetRandomClip() const {
    if (status_ != 1 || clipCount <= 0) return nullptr;
    int index = MathfUtils::RandomInt(clipCount);
    if (index < 0 || index >= clipCount) index = 0;
    return clips[static_cast<size_t>(index)];
}

// Gives back each non-empty name once per request, even if its clip has not arrived. released_
// starts true and is set again here, so a call before init or a second call gives nothing back,
// and late load answers are ignored.
void SoundData::Dispose() {
    owner = nullptr;
    loadedCount = 0;
    status_ = -1;
    loadDeadline = 0;
    const bool wasLoading = !released_;
    released_ = true;
    if (wasLoading) {
        for (std::int32_t i = 0; i < clipCount; ++i) {
            clips[static_cast<size_t>(i)] = nullptr;
            if (!names[static_cast<size_t>(i)].empty()) AudioResManager::DisposeAudioClipNotify(names[static_cast<size_t>(i)]);
        }
    }
    clipCount = 0;
    clips.clear();
    names.clear();
}

}  // namespace zt
