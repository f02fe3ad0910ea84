#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SingleManager.h"
#include "platform/engine/Vector3.h"

namespace zt {

class CinemaBaseAction;
class ClientEvent;
class ConfCinemaAside;
class ConfCinemaChapter;
class ConfCinemaConfig;
class ConfCinemaPlot;
class ConfCinemaTitle;
class ConfCutsceneAction;

// Plays the game's cutscenes: a ConfCutscene row's actions become steps
// played one after another while the game's own logic (player AI and skills,
// target picking, joystick, main interface, fog, music) is held; the end gives
// it back, tells the server for tracked cutscenes (524) and raises event 17.
// A request while one prepares or plays is refused, and each step's finish
// notice carries its cutscene's serial, so a stale one is ignored.
class CinemaManager : public SingleBase<CinemaManager> {
public:
    static constexpr int CutsceneEndEvent = 17;
    static constexpr int SceneLoadedEvent = 37;
    static constexpr int AsideShownEvent = 45;
    static constexpr int NoCutsceneCode = -50102;
    static constexpr const char* CinemaConfigName = "ConfCinemaConfig";
    static constexpr const char* TitlePanelName = "UICinemaTitlePanel";
    static constexpr const char* PlotPanelName = "UIcinema_plot_panel";
    static constexpr const char* AsidePanelName = "UIcinema_aside_panel";
    static constexpr const char* BlackPanelName = "UIcinema_black_panel";
    static constexpr const char* ChapterPanelName = "UIcinema_chapter_panel";
    static constexpr const char* SkipPanelName = "CCinemaSkipPanel";

    enum State { StateIdle = 0, StatePreparing = 1, StatePlaying = 2, StateStopping = 3 };

    void Init() override;
    // The cutscenes the role has already seen (the enter-game response).
    void InitCinema(std::vector<int> dramaIds);
    bool IsPlaying() const { return state == StatePreparing || state == StatePlaying || logicPaused_; }
    // The game logic is held (sounds that a cutscene would cover are limited).
    bool get_isPlaying() const { return logicPaused_; }
    // Holds the game logic as a playing cutscene does, for callers' tests.
    void set_isPlaying(bool playing) { logicPaused_ = playing; }

    void PlayCutscene(int id) { PlayCutscene(id, nullptr); }
    // Starts cutscene `id`; `onFinished` runs once at its end. One that may
    // play once and was seen already does not play, and onFinished does not run.
    void PlayCutscene(int id, std::function<void()> onFinished);
    // Stops a playing cutscene (the skip button, a scene load).
    void StopCutscene();
    // The end: 524 when tracked, the game logic back, the callback, event 17.
    void StopCutsceneInternal();
    // The way back to login: a running cutscene stops without 524, its
    // callback or event 17, which would carry the old session on, and gives
    // back the logic it held but the main interface and the end music.
    void EndSession();

    const ConfCinemaConfig* cinemaConfig();
    const ConfCinemaPlot* GetCinemaPlot(int id);
    const ConfCinemaChapter* GetCinemaChapter(int id);
    const ConfCinemaAside* GetCinemaAside(int id);
    const ConfCinemaTitle* GetCinemaTitle(const std::string& id);

    // The timeline events' hooks for the cinema panels.
    static void Register();
    static void UnRegister();
    static void PlayTitle(const std::string& titleId, const engine::Vector3& position);
    static void HideTitle();
    static void PlayPlot(std::int32_t plotId);
    static void StopPlot();
    static void PlayAside(std::int32_t asideId);
    static void StopAside();

    // A step of cutscene `serial` has ended by itself.
    void OnCinemaActionFinished(std::uint64_t serial);
    void OnSceneLoadFinished(const ClientEvent& e);

    std::function<void()> finishCallback;
    int cutsceneId = 0;
    bool skipable = true;
    int startMusicId = 0;
    int endMusicId = 0;
    bool hasMusicVolume = false;
    float musicVolume = 0.0f;
    bool modifyFog = false;
    float fogStart = 0.0f, fogEnd = 0.0f;
    bool triggerEvent = false;
    int state = StateIdle;
    std::shared_ptr<CinemaBaseAction> currentAction;
    std::vector<int> playedIds;
    // The steps still to run, the next one last.
    std::vector<std::shared_ptr<CinemaBaseAction>> actionStack;
    // Which cutscene the steps built now belong to.
    std::uint64_t serial = 0;

private:
    void InitAction(const std::vector<ConfCutsceneAction>& actions);
    std::shared_ptr<CinemaBaseAction> MakeAction(const ConfCutsceneAction& action);
    void PlayNext();
    void PauseLogicAction();
    // `inPlay`: the session goes on, so the main interface and the end music come back too.
    void RecoverLogicAction(bool inPlay);

    const ConfCinemaConfig* cinemaConfig_ = nullptr;
    bool cinemaConfigRead_ = false;
    bool logicPaused_ = false;
};

}  // namespace zt
