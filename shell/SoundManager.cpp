/*
 * Starts, replaces, repeats and silences sounds through a pool of SoundPlayers that are reused
 * once free. playSound picks a player, binds a new SoundData to it and starts loading; DoUpdate
 * later starts the sound when its delay is over, repeats it or stops it. The handle given out is
 * the SoundData's instance id. Switches, volumes and pauses act by category, where 0 is music and
 * 1 to 4 are the other sounds.
 */
#include "shell/SoundManager.h"

#include <memory>

#include "config/ConfAnimationFxSet.h"
#include "config/ConfAudio.h"
#include "config/XmlSheetConfigManager.h"
#include "platform/engine/GameObject.h"
#include "shell/SoundData.h"
#include "shell/SoundPlayer.h"

namespace zt {

namespace {
// The same range that SoundData::TypeOf maps to category 0; the two have to change together.
bool IsMusicType(std::int32_t audioType) { return audioType >= 100 && audioType <= 199; }
}  // namespace

void SoundManager::Init() { SetInited(true); }

// Made on first use and kept across scene loads, so the players parented to it survive a scene
// change.
engine::Transform* SoundManager::get_root() {
    if (!root) {
        auto* go = engine::GameObject::Create(RootName);
        engine::Object::DontDestroyOnLoad(go);
        root = go;
    }
    return root->transform();
}

std::vector<SoundPlayer*> SoundManager::playerList() const {
    std::vector<SoundPlayer*> out;
    for (const auto& p : players)
        if (p) out.push_back(p.get());
    return out;
}

// stop drops a player's data, so the handle of a stopped sound finds nothing, even after its
// player is reused.
SoundPlayer* SoundManager::FindPlayer(std::int64_t handle) const {
    for (const auto& p : players)
        if (p && p->soundData() && p->soundData()->instanceId == handle) return p.get();
    return nullptr;
}

// The data is bound before init, because a finished load reaches the source through the player.
// The player stays Waiting until DoUpdate calls play, so the volume set after init is in place
// before the sound starts.
std::int64_t SoundManager::playSound(std::int32_t audioId) {
    if (audioId <= 0) return -1;
    const ConfAudio* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfAudio>(audioId, SoundData::AudioSheetName, true);
    if (!row || row->audio_name().empty()) return -1;
    SoundPlayer* player = _GetFreePlayer(row->audio_type(), row->id());
    if (!player) return 0;
    auto data = std::make_shared<SoundData>(audioId, player);
    player->BindSoundData(data);
    player->set_state(SoundPlayer::Waiting);
    data->init();
    if (data->getType() == 0)
        data->volume = enable_music ? music_volume : 0.0f;
    else
        data->volume = enable_sound ? sound_volume : 0.0f;
    return data->instanceId;
}

// Compares the exact audio type, not the category: types 310 and 320 can sound together, two of
// 310 cannot. Another sound of the same type is cut and its player may be taken over at once.
// Music fades out on its old player instead, so the new music needs a different one. Null means
// this very music is already on and not fading out.
SoundPlayer* SoundManager::_GetFreePlayer(std::int32_t audioType, std::int32_t audioId) {
    SoundPlayer* candidate = nullptr;
    bool waitForMusic = false;
    for (auto& ref : players) {
        SoundPlayer* p = ref.get();
        const std::int32_t type = p ? p->PlayingAudioType() : -1;
        if (type == audioType) {
            if (!p) {
                candidate = nullptr;
            } else if (p->state() == SoundPlayer::FadingOut) {
                candidate = nullptr;
            } else if (IsMusicType(type)) {
                if (p->AudioConfId() == audioId) return nullptr;
                p->smoothStop();
                candidate = nullptr;
                waitForMusic = true;
            } else {
                p->stop();
                candidate = p;
            }
        } else if (p && p->state() == SoundPlayer::Free) {
            // A free player has no data, so its type is -1 and it arrives here. The last one found
            // wins.
            candidate = p;
        }
    }
    if (!candidate) {
        candidate = SoundPlayer::create();
        players.emplace_back(candidate);
        candidate->transform()->SetParent(get_root(), false);
    }
    // Set on each pick, so a reused player does not keep the flag from an earlier music. It delays
    // the new music's fade-in while the old one fades.
    candidate->needWaitingMusicStop = waitForMusic;
    return candidate;
}

void SoundManager::stopSound(std::int64_t handle) {
    if (handle <= 0) return;
    if (SoundPlayer* p = FindPlayer(handle)) p->stop();
}

// One entry per audio id, in the row's order, including the -1 and 0 results of playSound.
// stopSound ignores those, so the list can be passed back entry by entry.
std::vector<std::int64_t> SoundManager::PlayAudioByAnimationID(std::int32_t animationId) {
    std::vector<std::int64_t> handles;
    const ConfAnimationFxSet* row =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfAnimationFxSet>(animationId, AnimationFxSheetName, true);
    if (!row) return handles;
    for (std::int32_t id : row->audioid_list()) handles.push_back(playSound(id));
    return handles;
}

void SoundManager::set_enable_music(bool value) {
    if (enable_music == value) return;
    enable_music = value;
    changVolumeByType(0, value ? music_volume : 0.0f);
}

// Applies the volume without storing the switch; enable_music keeps its value, and the next
// playSound follows that.
void SoundManager::Enable_Music(bool value) { changVolumeByType(0, value ? music_volume : 0.0f); }

void SoundManager::set_music_volume(float value) {
    if (music_volume == value) return;
    music_volume = value;
    changVolumeByType(0, enable_music ? value : 0.0f);
}

void SoundManager::ChangeMusicVolume() { changVolumeByType(0, enable_music ? music_volume : 0.0f); }

void SoundManager::set_enable_sound(bool value) {
    if (enable_sound == value) return;
    enable_sound = value;
    Enable_Sound(value);
}

void SoundManager::Enable_Sound(bool value) {
    for (std::int32_t c = 1; c <= 4; ++c) changVolumeByType(c, value ? sound_volume : 0.0f);
}

void SoundManager::set_sound_volume(float value) {
    if (sound_volume == value) return;
    sound_volume = value;
    ChangeSoundVolume();
}

void SoundManager::ChangeSoundVolume() {
    for (std::int32_t c = 1; c <= 4; ++c) changVolumeByType(c, enable_sound ? sound_volume : 0.0f);
}

// Returns a separate list, so callers can stop or pause players while walking it.
std::vector<SoundPlayer*> SoundManager::PlayersOf(std::int32_t category) const {
    std::vector<SoundPlayer*> out;
    for (const auto& ref : players) {
        SoundPlayer* p = ref.get();
        if (p && p->state() != SoundPlayer::Free && p->soundData() && p->soundData()->getType() == category)
            out.push_back(p);
    }
    return out;
}

// Storing the volume also moves the target of a fade-in, so music that is still fading in heads
// for the new value.
void SoundManager::changVolumeByType(std::int32_t category, float volume) {
    for (SoundPlayer* p : PlayersOf(category)) p->setVolume(true, volume);
}

void SoundManager::PauseAllSound() {
    paused_ = true;
    for (std::int32_t c : {0, 1, 4, 2, 3}) PauseMusic(c);
}

void SoundManager::PauseMusic(std::int32_t category) {
    for (SoundPlayer* p : PlayersOf(category)) p->pause();
}

void SoundManager::ContinuPlayAllSound() {
    paused_ = false;
    for (std::int32_t c = 0; c <= 4; ++c) ContinuPlayMusic(c);
}

void SoundManager::ContinuPlayMusic(std::int32_t category) {
    for (SoundPlayer* p : PlayersOf(category)) p->play();
}

void SoundManager::DoUpdate(float) {
    const std::int64_t now = SoundData::Now();
    // Players may be added while the pass runs (a stop can lead nowhere
    // new), so walk by index over a stable list.
    for (size_t i = 0; i < players.size(); ++i) {
        SoundPlayer* p = players[i].get();
        if (!p || p->state() == SoundPlayer::Free || !p->soundData()) continue;
        SoundData* data = p->soundData();
        // Stops a sound whose clips failed or are still missing after LoadTimeoutMs: loading begun
        // at 2000 ms is given up at the first update past 12000.
        if ((data->Status() == 0 && now > data->loadDeadline) || data->Status() == -1) {
            p->stop();
            return;
        }
        const bool music = data->getType() == 0;
        if (p->state() == SoundPlayer::Waiting) {
            // Counted in milliseconds from the creation of the data, so loading and delay run side
            // by side. With startTime 5000 and a delay of 300, play comes from 5300 on.
            const float delay = data->conf ? data->conf->audio_delay() : 0.0f;
            if (static_cast<float>(now - data->startTime) < delay) continue;
            // During a global pause waiting music keeps its place, while other sounds are dropped
            // rather than played late.
            if (paused_) {
                if (!music) p->stop();
                return;
            }
            p->play();
            continue;
        }
        if (!p->isPlayEnd()) continue;
        // play lowers a positive count each time it starts. A value of 3 goes to 2, 1 and 0 over
        // three plays, and the 0 found after the third ends the sound. -1 is not lowered and
        // repeats without end.
        const std::int32_t times = data->playTimes;
        if (times == 0 || times <= -2) {
            p->stop();
        } else if (times == -1) {
            if (p->state() == SoundPlayer::Playing) {
                // startTime now marks the start of the pause between repeats. The source stays
                // silent with its clip set, so isPlayEnd remains true and later passes reach the
                // Interval check.
                data->startTime = now;
                p->set_state(SoundPlayer::Interval);
            } else if (p->state() == SoundPlayer::Interval) {
                if (now - data->startTime >= data->interval) p->play();
            }
        } else {
            if (!paused_) {
                p->play();
            } else {
                if (!music) p->stop();
                return;
            }
        }
    }
}

}  // namespace zt
