/*
 * Runs a cutscene from its configuration row to its end. PlayCutscene copies the row's settings,
 * builds all steps up front, holds the game logic and starts the first step; each step's finish
 * notice then leads through OnCinemaActionFinished to PlayNext, until the stack is empty and
 * StopCutsceneInternal gives the logic back. The state field decides which calls are obeyed, and
 * serial tells one cutscene's notices from another's. StopCutscene and EndSession cut a run short,
 * with and without the usual end notices. Apart from that, static functions hooked to the timeline
 * events open and close the title, plot and aside panels.
 */
#include "features/cutscene/CinemaManager.h"

#include <algorithm>

#include "combat/effects/SkillExpressManager.h"
#include "combat/skills/TargetManager.h"
#include "config/ConfCutscene.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/services/Sound.h"
#include "features/cutscene/CinemaBaseAction.h"
#include "features/cutscene/CinemaEvents.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "ui/manager/ZtUIManager.h"
#include "world/CustomManager.h"
#include "world/camera/TPCamera.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

namespace {

ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }
UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

void Open(const char* panel, runtime::BoxArray args = {}) { Ui()->ShowPanel(panel, true, {}, args); }
void Close(const char* panel) { Ui()->ShowPanel(panel, false, {}, {}); }

// Returns a pointer into the list itself, so it is valid only as long as the configuration is.
// With duplicate ids the first entry wins; an unknown id gives null.
template <class T, class List, class Key>
const T* FirstWithId(const List& list, const Key& id) {
    for (const T& entry : list)
        if (entry.id() == id) return &entry;
    return nullptr;
}

}  // namespace

void CinemaManager::Init() {
    Register();
    // The handler looks the manager up when the event arrives instead of capturing it, so an event
    // after the manager is gone does nothing.
    Events()->RegisterEvent(SceneLoadedEvent, EventDelegate([](const ClientEvent& e) {
                                if (HasInstance()) GetInstance()->OnSceneLoadFinished(e);
                            }));
    SetInited(true);
}

// Replaces the list rather than adding to it, so ids from an earlier role do not carry over.
void CinemaManager::InitCinema(std::vector<int> dramaIds) {
    playedIds = std::move(dramaIds);
    engine::Debug::Log(std::string("CinemaManager: ") + std::to_string(playedIds.size()) + " cutscenes already seen");
}

// The checks run in order: a missing or empty row reports NoCutsceneCode, a running cutscene
// refuses the new one, and an already seen one may end the call silently. None of these early
// returns touches the running cutscene's fields or keeps onFinished.
void CinemaManager::PlayCutscene(int id, std::function<void()> onFinished) {
    const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCutscene>(id, true);
    if (!row || row->actions().empty()) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NoCutsceneCode, id);
        return;
    }
    // Taken on, it would push its steps over the running ones and keep the
    // running cutscene's music volume as the player's.
    if (state == StatePreparing || state == StatePlaying) {
        engine::Debug::LogWarning(std::string("CinemaManager: cutscene ") + std::to_string(id) + " refused while cutscene " +
                                  std::to_string(cutsceneId) + " plays");
        return;
    }
    const bool seen = std::find(playedIds.begin(), playedIds.end(), id) != playedIds.end();
    // A trigger_count of 0 or 1 means one showing; with 2 or more a seen cutscene plays again.
    if (seen && row->trigger_count() <= 1) return;
    // Marked as seen at the start, so a cutscene that is skipped halfway still counts.
    if (!seen) playedIds.push_back(id);

    finishCallback = std::move(onFinished);
    cutsceneId = id;
    startMusicId = row->start_music_id();
    endMusicId = row->end_music_id();
    musicVolume = row->music_volume();
    // A volume of -1 in the row means the player's music volume is left as it is.
    hasMusicVolume = row->music_volume() != -1.0f;
    skipable = row->skipable();
    modifyFog = row->modify_fog();
    fogStart = row->fog().x;
    fogEnd = row->fog().y;
    triggerEvent = row->trigger_event();
    state = StatePreparing;
    // Must be raised before InitAction, because MakeAction copies the serial into each step's
    // finish notice.
    ++serial;
    engine::Debug::Log(std::string("CinemaManager: cutscene ") + std::to_string(id) + " starts with " +
                       std::to_string(row->actions().size()) + " steps");
    if (UserEntity* user = User())
        if (const auto& ai = user->get_AIController()) ai->OnPlayCutscene();
    InitAction(row->actions());
    // Set before PlayNext because a step may finish inside its own Play, and
    // OnCinemaActionFinished ignores notices in any other state. A notice raised while the steps
    // are still being built is dropped for the same reason.
    state = StatePlaying;
    PauseLogicAction();
    PlayNext();
}

// Pushes the actions in reverse so that PlayNext can take the next one off the back: actions A, B,
// C are stored as C, B, A and A plays first.
void CinemaManager::InitAction(const std::vector<ConfCutsceneAction>& actions) {
    actionStack.clear();
    for (std::size_t i = actions.size(); i-- > 0;) actionStack.push_back(MakeAction(actions[i]));
}

// Builds one step from its action row. An unknown action type, or a chapter action without chapter
// data, gives null, which PlayNext treats as the end of the cutscene.
std::shared_ptr<CinemaBaseAction> CinemaManager::MakeAction(const ConfCutsceneAction& action) {
    const std::uint64_t owner = serial;
    // The notice holds only the serial, not the manager or the step. If a step of cutscene 5
    // reports while 6 plays, the numbers differ and the notice is ignored.
    CinemaBaseAction::OnCinemaActionFinished finished = [owner] {
        if (HasInstance()) GetInstance()->OnCinemaActionFinished(owner);
    };
    const int start = action.start_entity_show(), end = action.end_entity_show();
    std::shared_ptr<CinemaBaseAction> step;
    bool preload = false;
    switch (action.action_type()) {
        case 1:
            step = std::make_shared<CinemaCameraAction>(action.camera(), start, end, finished);
            preload = true;
            break;
        case 2: step = std::make_shared<CinemaDialogAction>(action.dialog(), skipable, start, end, finished); break;
        case 3:
            step = std::make_shared<CinemaCutsceneAction>(action.cinema(), start, end, finished);
            preload = true;
            break;
        case 4: step = std::make_shared<CinemaTitleAction>(action.title(), start, end, finished); break;
        case 5: step = std::make_shared<CinemaPlotAction>(action.plot(), start, end, finished); break;
        case 6: step = std::make_shared<CinemaBlackAction>(action.black(), start, end, finished); break;
        case 7:
            if (action.chapter())
                step = std::make_shared<CinemaChapterAction>(action.chapter()->chapter_id(), start, end, finished);
            break;
        default: break;
    }
    // Camera and cinema steps preload as the stack is built, before the first step plays, not when
    // their turn comes.
    if (step && preload) step->Preload();
    return step;
}

void CinemaManager::PlayNext() {
    currentAction = nullptr;
    if (actionStack.empty()) {
        StopCutsceneInternal();
        return;
    }
    // The local pointer keeps the step alive through Play. If the step finishes at once, the
    // nested PlayNext replaces currentAction while this Play is still on the call stack.
    std::shared_ptr<CinemaBaseAction> next = std::move(actionStack.back());
    actionStack.pop_back();
    // A null step ends the whole cutscene here, even when further steps are waiting on the stack.
    if (!next) {
        StopCutsceneInternal();
        return;
    }
    currentAction = next;
    engine::Debug::Log(std::string("CinemaManager: cutscene ") + std::to_string(cutsceneId) + " step " + next->Name());
    next->Play();
}

void CinemaManager::OnCinemaActionFinished(std::uint64_t stepSerial) {
    if (state != StatePlaying || stepSerial != serial) return;
    PlayNext();
}

void CinemaManager::StopCutscene() {
    if (state != StatePlaying) return;
    // Leaving StatePlaying before Stop means a finish notice raised by the stopped step cannot
    // start the next one. The second of two nested stops also returns at the check above.
    state = StateStopping;
    if (std::shared_ptr<CinemaBaseAction> current = currentAction) current->Stop();
    actionStack.clear();
    StopCutsceneInternal();
}

// Reached both from PlayNext, when the steps run out, and from StopCutscene. The idle check keeps
// a cutscene from ending twice.
void CinemaManager::StopCutsceneInternal() {
    if (state == StateIdle) return;
    if (triggerEvent) {
        EntityMsgHandler::SendVedioPlayEndRequest(cutsceneId);
        engine::Debug::Log(std::string("CinemaManager: cutscene ") + std::to_string(cutsceneId) +
                           " tracked: its end goes to the server (524)");
    }
    RecoverLogicAction(true);
    // The manager is idle before the callback runs, so the callback can start another cutscene
    // without being refused.
    state = StateIdle;
    actionStack.clear();
    currentAction = nullptr;
    // The callback may start the next cutscene: the end notice keeps this one's id.
    const int endedId = cutsceneId;
    // Moved out and cleared before the call: a cutscene started inside it stores its own
    // finishCallback, which clearing afterwards would wipe out.
    std::function<void()> done = std::move(finishCallback);
    finishCallback = nullptr;
    if (done) done();
    engine::Debug::Log(std::string("CinemaManager: cutscene ") + std::to_string(endedId) + " ended");
    Events()->PushEvent(CutsceneEndEvent, true, 0.0f, endedId);
}

void CinemaManager::EndSession() {
    if (state != StatePlaying) return;
    state = StateStopping;
    // Dropped before the step is stopped, so nothing that Stop sets off can run the old session's
    // callback.
    finishCallback = nullptr;
    if (std::shared_ptr<CinemaBaseAction> current = currentAction) current->Stop();
    actionStack.clear();
    currentAction = nullptr;
    RecoverLogicAction(false);
    state = StateIdle;
    engine::Debug::Log(std::string("CinemaManager: cutscene ") + std::to_string(cutsceneId) +
                       " dropped with the session");
}

// Each hold taken here has its counterpart in RecoverLogicAction; a new one needs its release
// added there.
void CinemaManager::PauseLogicAction() {
    logicPaused_ = true;
    services::ISound* sound = &services::Sound();
    if (hasMusicVolume) {
        // musicVolume changes meaning here: until now the cutscene's volume, it holds the player's
        // from this point. With a player's volume of 0.8 and a row of 0.3, the sound is set to 0.3
        // and 0.8 is kept for the end. Running this twice without a recovery would keep 0.3 as the
        // player's.
        const float players = sound->get_music_volume();
        sound->set_music_volume(musicVolume);
        musicVolume = players;
    }
    if (startMusicId != 0) sound->playSound(startMusicId);
    Singleton<TargetManager>::GetInstance()->TurnCanPickTargetOff();
    ZtUIManager::showMain(false);
    if (skipable) Open(SkipPanelName);
    SingleBase<CustomManager>::GetInstance()->SetActiveState(1);
    if (modifyFog) Singleton<ZtSceneManager>::GetInstance()->ChangeFogSetting(fogStart, fogEnd);
    // There may be no user entity; the rest of the hold applies without one.
    if (UserEntity* user = User()) {
        if (const auto& ai = user->get_AIController()) ai->Pause();
        Singleton<SkillExpressManager>::GetInstance()->StopSkill(user->get_entityId());
    }
}

// The user is looked up again instead of being kept from the pause, because the entity can be gone
// or replaced by the time the cutscene ends.
void CinemaManager::RecoverLogicAction(bool inPlay) {
    UserEntity* user = User();
    if (user) {
        if (BaseStateCommand* command = user->get_StatesCommand()) command->SetState(0, true, 4, false, 0.0f);
        if (const auto& ai = user->get_AIController()) ai->Resume();
    }
    if (modifyFog) {
        // Fog is recovered only if this cutscene changed it, and clearing the flag keeps a second
        // recovery from touching it.
        Singleton<ZtSceneManager>::GetInstance()->RecoverFogSetting();
        modifyFog = false;
    }
    SingleBase<CustomManager>::GetInstance()->SetActiveState(0);
    Singleton<TargetManager>::GetInstance()->TurnCanPickTargetOn();
    services::ISound* sound = &services::Sound();
    if (hasMusicVolume) sound->set_music_volume(musicVolume);
    if (inPlay && endMusicId > 0) sound->playSound(endMusicId);
    // The camera is given its settings before it is enabled again; one that is still enabled is
    // left alone.
    if (TPCamera* camera = TPCamera::get_instance(); camera && !camera->get_EnableCamera()) {
        camera->SetCameraInfo();
        camera->set_EnableCamera(true);
    }
    if (user) user->InitShadow();
    if (inPlay) ZtUIManager::showMain(true);
    // Closed whether or not the cutscene was skipable and had opened it.
    Close(SkipPanelName);
    // Cleared last, so IsPlaying and get_isPlaying report the logic as held until all of it is
    // back.
    logicPaused_ = false;
}

void CinemaManager::OnSceneLoadFinished(const ClientEvent&) {
    // The old cutscene has to stop first, or PlayCutscene would refuse the scene's own. A cinema
    // id of 0 means the scene has none.
    StopCutscene();
    const int sceneCutscene = Singleton<ZtSceneManager>::GetInstance()->get_cinema_id();
    if (sceneCutscene != 0) PlayCutscene(sceneCutscene);
}

// The lookup is made once and its result kept even when it is null, so a missing configuration is
// not asked for again on each card.
const ConfCinemaConfig* CinemaManager::cinemaConfig() {
    if (!cinemaConfigRead_) {
        cinemaConfig_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfCinemaConfig>(CinemaConfigName, "CinemaManager");
        cinemaConfigRead_ = true;
    }
    return cinemaConfig_;
}

const ConfCinemaPlot* CinemaManager::GetCinemaPlot(int id) {
    const ConfCinemaConfig* config = cinemaConfig();
    return config ? FirstWithId<ConfCinemaPlot>(config->plot(), id) : nullptr;
}
const ConfCinemaChapter* CinemaManager::GetCinemaChapter(int id) {
    const ConfCinemaConfig* config = cinemaConfig();
    return config ? FirstWithId<ConfCinemaChapter>(config->chapter(), id) : nullptr;
}
const ConfCinemaAside* CinemaManager::GetCinemaAside(int id) {
    const ConfCinemaConfig* config = cinemaConfig();
    return config ? FirstWithId<ConfCinemaAside>(config->aside(), id) : nullptr;
}
const ConfCinemaTitle* CinemaManager::GetCinemaTitle(const std::string& id) {
    const ConfCinemaConfig* config = cinemaConfig();
    return config ? FirstWithId<ConfCinemaTitle>(config->title(), id) : nullptr;
}

void CinemaManager::Register() {
    // The hooks live for the process: a second start-up must not subscribe twice.
    UnRegister();
    PlayTitleEvent::handle += PlayTitleEvent::Handle(&CinemaManager::PlayTitle);
    HideTitleEvent::handle += HideTitleEvent::Handle(&CinemaManager::HideTitle);
    PlayPlotEvent::handle += PlayPlotEvent::Handle(&CinemaManager::PlayPlot);
    HidePlotEvent::handle += HidePlotEvent::Handle(&CinemaManager::StopPlot);
    PlayAsideEvent::handle += PlayAsideEvent::Handle(&CinemaManager::PlayAside);
    HideAsideEvent::handle += HideAsideEvent::Handle(&CinemaManager::StopAside);
}

// Must name the same functions as Register; a hook added there but not here would be subscribed
// once more at each start-up.
void CinemaManager::UnRegister() {
    PlayTitleEvent::handle -= PlayTitleEvent::Handle(&CinemaManager::PlayTitle);
    HideTitleEvent::handle -= HideTitleEvent::Handle(&CinemaManager::HideTitle);
    PlayPlotEvent::handle -= PlayPlotEvent::Handle(&CinemaManager::PlayPlot);
    HidePlotEvent::handle -= HidePlotEvent::Handle(&CinemaManager::StopPlot);
    PlayAsideEvent::handle -= PlayAsideEvent::Handle(&CinemaManager::PlayAside);
    HideAsideEvent::handle -= HideAsideEvent::Handle(&CinemaManager::StopAside);
}

namespace {
// A timeline names its cards by id: one the cinema configuration lacks opens nothing.
bool Known(bool found, const char* what, const std::string& id) {
    if (!found)
        engine::Debug::LogWarning(std::string("CinemaManager: the timeline names the unknown ") + what + " \"" + id +
                                  "\"; the event is skipped");
    return found;
}
}  // namespace

// The position from the timeline is not used; the panel takes its layout from the title's
// configuration.
void CinemaManager::PlayTitle(const std::string& titleId, const engine::Vector3&) {
    if (!Known(GetInstance()->GetCinemaTitle(titleId) != nullptr, "title", titleId)) return;
    Open(TitlePanelName, runtime::MakeBoxArray(titleId));
}
void CinemaManager::HideTitle() { Close(TitlePanelName); }
void CinemaManager::PlayPlot(std::int32_t plotId) {
    if (!Known(GetInstance()->GetCinemaPlot(plotId) != nullptr, "plot", std::to_string(plotId))) return;
    // The null fills the callback slot: the plot panel ignores a showing with fewer than two
    // arguments, and a card from the timeline has no step waiting for it.
    Open(PlotPanelName, runtime::MakeBoxArray(plotId, nullptr));
}
void CinemaManager::StopPlot() { Close(PlotPanelName); }
void CinemaManager::PlayAside(std::int32_t asideId) {
    if (!Known(GetInstance()->GetCinemaAside(asideId) != nullptr, "aside", std::to_string(asideId))) return;
    Open(AsidePanelName, runtime::MakeBoxArray(asideId));
    // The id travels twice, as the panel's argument and in this event, and both routes lead the
    // panel to the same ShowPlot. The event lets a registered aside panel change its text.
    Events()->PushEvent(AsideShownEvent, true, 0.0f, asideId);
}
void CinemaManager::StopAside() { Close(AsidePanelName); }

}  // namespace zt
