#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SingleManager.h"
#include "platform/engine/Debug.h"

namespace zt {

// Manager of cutscenes; for now it initialises and keeps the ones seen.
class CinemaManager : public SingleBase<CinemaManager> {
public:
    void Init() override { SetInited(true); }
    // The cutscenes the player has already seen.
    void InitCinema(std::vector<int> dramaIds) {
        playedDramas = std::move(dramaIds);
        engine::Debug::Log("CinemaManager: " + std::to_string(playedDramas.size()) + " cutscenes already seen");
    }
    // A cutscene holding the game logic switches target picking off until
    // it lets go.
    void SetGameLogicPaused(bool paused);
    bool get_isPlaying() const { return playing_; }
    bool IsPlaying() const { return playing_ || playingId != 0; }

    static constexpr int CutsceneEndEvent = 17;
    static constexpr int NoCutsceneCode = -50102;
    // Plays a cutscene and runs onFinished at its end. One that may play
    // once and was seen already does not play, and onFinished does not run.
    void PlayCutscene(int id, std::function<void()> onFinished);
    // The playing cutscene ended: event 17 with its id, then its callback.
    void StopCutsceneInternal();
    int playingId = 0;
    void set_isPlaying(bool playing) { playing_ = playing; }

    std::vector<int> playedDramas;

private:
    bool playing_ = false;
    std::function<void()> onFinished_;
};

}  // namespace zt
