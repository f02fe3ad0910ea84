/*
 * Runs the single steps of a cutscene: camera flights, dialogues, timelines, title cards, plot
 * texts, black fades and chapter cards. Play applies the step's starting entity show state and
 * then opens a panel, starts a dialogue or starts a loaded object; a step that ends by itself
 * applies its ending state and then reports through Finished. Camera and timeline steps load ahead
 * in Preload and start once both the load and Play have happened, in either order, tracked by
 * loaded and playRequested. Stop applies the ending state and cleans up without calling Finished
 * itself. Callbacks handed to loaders, timers, panels and animators go through Weak.
 */
#include <exception>

#include "combat/effects/ShadowRender.h"
#include "core/CommonDelegate.h"
#include "features/cutscene/CCutsceneInfoList.h"
#include "features/cutscene/CinemaBaseAction.h"
#include "features/cutscene/CinemaManager.h"
#include "features/cutscene/CutsceneResMgr.h"
#include "features/cutscene/DialogMgr.h"
#include "platform/cutscene/CameraPathBezierAnimator.h"
#include "platform/cutscene/Cutscene.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/timer/vp_Timer.h"
#include "resources/loading/BaseResource.h"
#include "resources/loading/ResourceExplorer.h"
#include "ui/manager/ZtUIManager.h"
#include "world/camera/TPCamera.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {

constexpr int CinemaResourceKind = 4;

ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }
void Open(const char* panel, runtime::BoxArray args) { Ui()->ShowPanel(panel, true, {}, args); }
void Close(const char* panel) { Ui()->ShowPanel(panel, false, {}, {}); }

// Without a TPCamera instance this does nothing, so steps can call it in any state.
void EnableGameCamera(bool enable) {
    if (TPCamera* camera = TPCamera::get_instance()) camera->set_EnableCamera(enable);
}

// The finished callback a panel gets: a void delegate reaching the step weakly.
CommonDelegate::VoidDelegate PanelCallback(std::function<void()> call) { return CommonDelegate::VoidDelegate(std::move(call)); }

}  // namespace

void CinemaBaseAction::ShowEntities(std::int32_t state) { Singleton<EntityManager>::GetInstance()->ShowAllEntity(state); }

// Only visible panels are asked to close. The chapter panel is not in the list; its own step
// closes it.
void CinemaBaseAction::CloseCinemaPanels() {
    for (const char* panel : {CinemaManager::TitlePanelName, CinemaManager::PlotPanelName, CinemaManager::BlackPanelName,
                              CinemaManager::AsidePanelName})
        if (Ui()->IsPanelVisible(panel)) Close(panel);
}

// --- camera ---------------------------------------------------------------------------

CinemaCameraAction::CinemaCameraAction(const ConfCameraItem* item, std::int32_t startShow, std::int32_t endShow,
                                       OnCinemaActionFinished finished)
    : CinemaBaseAction(startShow, endShow, std::move(finished)) {
    // The item is copied, so the step does not depend on the config staying alive. A null item
    // leaves cameraItem empty, which Preload treats as a missing path.
    if (item) cameraItem = *item;
}

std::string CinemaCameraAction::GetPath(const std::string& name) {
    return ResourceExplorer::GetInstance()->GetPath(name, CinemaResourceKind);
}

// Finds the path resource and starts loading it. A missing item or an empty name skips the lookup
// and ends the step before its turn: EndAtOnce then only marks it, and the later Play reports the
// end.
void CinemaCameraAction::Preload() {
    const std::string name = cameraItem ? cameraItem->res_name() : std::string();
    const std::string path = name.empty() ? std::string() : GetPath(name);
    if (path.empty()) {
        EndAtOnce("it names no camera path");
        return;
    }
    // Reset before the request: if the load completed inside ApplyResource, a reset after it would
    // wipe the flag that OnLoadAssetComplete had set.
    loaded = false;
    auto done = Weak<CinemaCameraAction, BaseResource*>(&CinemaCameraAction::OnLoadAssetComplete);
    // The task is kept so that Clear can dispose of it, whether the step ends normally, fails or
    // is stopped.
    task_ = ResourceExplorer::GetInstance()->ApplyResource(path, path, ResourceLoadedNotify(done), 0, 0, false,
                                                           runtime::MakeBoxArray(name));
}

// Turns the loaded resource into a path object and hands it to OnCreateCameraAnimator. Each
// failure goes to EndAtOnce, so a broken path cannot leave the cutscene waiting on this step.
void CinemaCameraAction::OnLoadAssetComplete(BaseResource* resource) {
    if (!resource || !resource->IsLoaded()) {
        EndAtOnce("its camera path did not load");
        return;
    }
    loaded = true;
    pathObject = resource->Instantiate<engine::GameObject>();
    if (!pathObject) {
        EndAtOnce("its camera path is no object");
        return;
    }
    // The path stays inactive while its animator is given a target, a camera and a finish handler;
    // PlayInternal activates it.
    pathObject->SetActive(false);
    OnCreateCameraAnimator();
}

// Wires the path's animator to a camera made for this step. The order matters: the camera must
// exist before CreateShadow and animationObject use it, and the finish handler is attached before
// PlayInternal can start the flight.
void CinemaCameraAction::OnCreateCameraAnimator() {
    pathAnimator = pathObject->GetComponent<CameraPathBezierAnimator>();
    CameraPathBezierAnimator* animator = pathAnimator.get();
    if (!animator) {
        EndAtOnce("its camera path has no animator");
        return;
    }
    // An item of type 2 keeps the camera oriented to an NPC. If that NPC is not found, or the type
    // is another one, the animator keeps the target it was loaded with.
    if (cameraItem && cameraItem->type() == 2) {
        if (auto* npc = Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(cameraItem->npc_id()))
            animator->orientationTarget = npc->get_tran();
    }
    if (!cameraObject) {
        engine::GameObject* camera = engine::GameObject::Create(CameraName);
        camera->SetTag(CameraTag);
        camera->AddComponent<engine::Camera>();
        cameraObject = camera;
    }
    CreateShadow();
    animator->animationObject = cameraObject->transform();
    auto finished = Weak<CinemaCameraAction>(&CinemaCameraAction::OnCameraActionFinished);
    animator->AnimationFinished += runtime::Delegate<void()>(finished);
    // Every EndAtOnce call of this step comes before this point, so a step that fails to load has
    // not switched the game camera off.
    EnableGameCamera(false);
    PlayInternal();
}

// Gives the cinema camera the game camera's shadow settings. It does nothing while
// ShowRuntimeShadow is above 0 or when the game camera has no ShadowRender to copy from. The
// game's ShadowRender is also centred on the cinema camera, before the copy is made.
void CinemaCameraAction::CreateShadow() {
    if (!cameraObject || Singleton<EntityManager>::GetInstance()->get_ShowRuntimeShadow() > 0) return;
    TPCamera* game = TPCamera::get_instance();
    ShadowRender* gameShadow = game ? game->GetShadowRender() : nullptr;
    gameShadow = gameShadow ? gameShadow->get_instance() : nullptr;
    if (!gameShadow) return;
    ShadowRender* own = cameraObject->GetComponent<ShadowRender>();
    if (!own) own = cameraObject->AddComponent<ShadowRender>();
    gameShadow->set_centerTarget(cameraObject->transform());
    own->CopySettings(*gameShadow);
}

// Reached from both the load and Play. When the load comes first, playRequested is still false and
// the animator waits; Play then calls this again and starts it.
void CinemaCameraAction::PlayInternal() {
    if (engine::GameObject* path = pathObject.get()) path->SetActive(true);
    if (playRequested)
        if (CameraPathBezierAnimator* animator = pathAnimator.get()) animator->Play();
}

void CinemaCameraAction::Play() {
    ShowEntities(startEntityShow);
    // Set before the checks below, so that a load still running finds the request and starts the
    // flight when it arrives.
    playRequested = true;
    // Preload may already have failed. Both show states are still applied, start and then end, so
    // the entities are left as after a flight that ran.
    if (ended_) {
        ShowEntities(endEntityShow);
        Finished();
        return;
    }
    if (loaded) PlayInternal();
}

// The ended_ check keeps a repeated animator event from reporting twice. Clear runs before
// Finished because it closes the cinema panels, and would otherwise close one that the finished
// callback had just opened.
void CinemaCameraAction::OnCameraActionFinished() {
    if (ended_) return;
    ended_ = true;
    Clear();
    ShowEntities(endEntityShow);
    Finished();
}

void CinemaCameraAction::Stop() {
    ShowEntities(endEntityShow);
    // The animator is stopped while its object still exists; Clear destroys that object right
    // after.
    if (CameraPathBezierAnimator* animator = pathAnimator.get()) animator->Stop();
    Clear();
}

// Handles a failed load both before and during the step's turn. Before it, ended_ is set and Play
// reports later; during it, the end is reported here, as Play has already returned.
void CinemaCameraAction::EndAtOnce(const std::string& why) {
    // Logged first, because Clear drops cameraItem and with it the name.
    engine::Debug::LogWarning(std::string("CinemaCameraAction: ") + (cameraItem ? cameraItem->res_name() : std::string()) + " ends at once: " + why);
    ended_ = true;
    // Before its turn the step ends as soon as it is played; the panels
    // shown meanwhile are the earlier steps'.
    const bool playing = playRequested;
    Clear(playing);
    if (playing) {
        ShowEntities(endEntityShow);
        Finished();
    }
}

// Destroys the path and camera, drops the load task and resets the flags. A second call finds
// nothing left to destroy. Since cameraItem goes too, a cleared step cannot be preloaded again:
// Preload would find no name. Callers that need playRequested must read it beforehand, as
// EndAtOnce does.
void CinemaCameraAction::Clear(bool closePanels) {
    if (closePanels) CloseCinemaPanels();
    if (engine::GameObject* path = pathObject.get()) engine::Object::DestroyImmediate(path);
    if (engine::GameObject* camera = cameraObject.get()) engine::Object::DestroyImmediate(camera);
    pathObject = nullptr;
    cameraObject = nullptr;
    loaded = playRequested = false;
    pathAnimator = nullptr;
    cameraItem.reset();
    if (task_) {
        task_->Dispose(true, true);
        task_ = nullptr;
    }
}

// --- dialogue -------------------------------------------------------------------------

CinemaDialogAction::CinemaDialogAction(const ConfDialogItem* item, bool skipable, std::int32_t startShow,
                                       std::int32_t endShow, OnCinemaActionFinished finished)
    : CinemaBaseAction(startShow, endShow, std::move(finished)), dialogId(item ? item->id() : 0), skipable(skipable) {}

void CinemaDialogAction::Play() {
    ShowEntities(startEntityShow);
    // The dialogue's own skip button shows only in a cutscene without the skip panel.
    SingleBase<DialogMgr>::GetInstance()->PlayDialog(dialogId, CinemaManager::SkipPanelName,
                                                    Weak<CinemaDialogAction, int>(&CinemaDialogAction::OnDialogFinished),
                                                    true, !skipable);
}

void CinemaDialogAction::Stop() {
    ShowEntities(endEntityShow);
    // Ended through the manager: a panel asked for and not arrived yet would
    // otherwise never show, and keep every later dialogue waiting behind it.
    DialogMgr* dialogs = SingleBase<DialogMgr>::GetInstance();
    if (dialogs->lastDialogId == dialogId)
        dialogs->EndDialog(0);
    else
        Close(DialogMgr::PanelName);
}

void CinemaDialogAction::OnDialogFinished(int) {
    ShowEntities(endEntityShow);
    Finished();
}

// --- timeline -------------------------------------------------------------------------

CinemaCutsceneAction::CinemaCutsceneAction(const ConfCinemaItem* item, std::int32_t startShow, std::int32_t endShow,
                                           OnCinemaActionFinished finished)
    : CinemaBaseAction(startShow, endShow, std::move(finished)) {
    // With no item resName stays empty, and Preload ends the step at once.
    if (!item) return;
    resName = item->res_name();
    fakeItems = item->fake_item();
}

std::string CinemaCutsceneAction::GetPath(const std::string& name) { return CutsceneResMgr::GetPath(name); }

void CinemaCutsceneAction::Preload() {
    if (resName.empty() || GetPath(resName).empty()) {
        EndAtOnce("it names no timeline");
        return;
    }
    CutsceneResMgr::GetInstance()->LoadCutScene(
        resName, Weak<CinemaCutsceneAction, engine::GameObject*>(&CinemaCutsceneAction::OnCinemaObjComplete));
}

void CinemaCutsceneAction::OnCinemaObjComplete(engine::GameObject* object) {
    // A timeline that arrives after the step has ended is ignored, so it is neither stored nor
    // started.
    if (ended_) return;
    if (!object) {
        EndAtOnce("its timeline did not load");
        return;
    }
    cinemaObject = object;
    OnCreateCutscene();
}

// Finds the timeline, listens for its end and has its actors replaced if the object carries a
// CCutsceneInfoList. Without that list there is nobody to cast, so the step counts as loaded
// immediately.
void CinemaCutsceneAction::OnCreateCutscene() {
    cutscene = cinemaObject->GetComponentInChildren<Cutscene>(true);
    Cutscene* timeline = cutscene.get();
    if (!timeline) {
        EndAtOnce("its timeline has no cutscene");
        return;
    }
    timeline->CutsceneFinished += runtime::Delegate<void()>(Weak<CinemaCutsceneAction>(&CinemaCutsceneAction::OnCutsceneActionFinished));
    CCutsceneInfoList* list = cinemaObject->GetComponent<CCutsceneInfoList>();
    if (!list) {
        loaded = true;
        PlayInternal();
        return;
    }
    // The ids and titles must be set before ReplaceActor, which works from what the list holds.
    // Loaded stays false until its callback, so Play cannot start a timeline with actors still
    // missing.
    for (const ConfCinemaFakeItem& fake : fakeItems) {
        list->SetFakeId(fake.fake_id(), fake.npc_id());
        list->SetFakeTitle(fake.fake_id(), fake.title_id());
    }
    list->ReplaceActor(Weak<CinemaCutsceneAction>(&CinemaCutsceneAction::OnReplaceActorFinished));
}

void CinemaCutsceneAction::OnReplaceActorFinished() {
    loaded = true;
    PlayInternal();
}

// Does nothing until Play has asked for it, so a timeline that loads early leaves the game camera
// on during the earlier steps.
void CinemaCutsceneAction::PlayInternal() {
    if (!playRequested) return;
    if (engine::GameObject* object = cinemaObject.get()) object->SetActive(true);
    EnableGameCamera(false);
    if (Cutscene* timeline = cutscene.get()) timeline->Play();
}

void CinemaCutsceneAction::Play() {
    playRequested = true;
    ShowEntities(startEntityShow);
    if (ended_) {
        ShowEntities(endEntityShow);
        Finished();
        return;
    }
    if (loaded) PlayInternal();
}

// Cleans up first, then restores entities and the game camera, and reports last, so that whatever
// the finished callback starts comes after this step's own restoring.
void CinemaCutsceneAction::OnCutsceneActionFinished() {
    if (ended_) return;
    ended_ = true;
    Clear();
    ShowEntities(endEntityShow);
    EnableGameCamera(true);
    Finished();
}

void CinemaCutsceneAction::Stop() {
    ShowEntities(endEntityShow);
    EnableGameCamera(true);
    Clear();
}

// Works like the camera step's method of this name. The game camera needs no switching back, since
// each failure comes before PlayInternal could turn it off.
void CinemaCutsceneAction::EndAtOnce(const std::string& why) {
    engine::Debug::LogWarning(std::string("CinemaCutsceneAction: ") + resName + " ends at once: " + why);
    ended_ = true;
    const bool playing = playRequested;
    Clear(playing);
    if (playing) {
        ShowEntities(endEntityShow);
        Finished();
    }
}

void CinemaCutsceneAction::Clear(bool closePanels) {
    if (closePanels) CloseCinemaPanels();
    if (engine::GameObject* object = cinemaObject.get()) engine::Object::DestroyImmediate(object);
    cinemaObject = nullptr;
    // Remove needs the name, so it runs before resName is cleared; the cleared name in turn keeps
    // a second Clear from removing the resource again. HasInstance avoids asking for a manager
    // that is already gone.
    if (!resName.empty() && CutsceneResMgr::HasInstance()) CutsceneResMgr::GetInstance()->Remove(resName);
    cutscene = nullptr;
    resName.clear();
    loaded = false;
    playRequested = false;
}

// --- title, plot, black, chapter --------------------------------------------------------

CinemaTitleAction::CinemaTitleAction(const ConfTitleItem* item, std::int32_t startShow, std::int32_t endShow,
                                     OnCinemaActionFinished finished)
    : CinemaBaseAction(startShow, endShow, std::move(finished)), titleId(item ? item->title_id() : std::string()) {}

void CinemaTitleAction::Play() {
    ShowEntities(startEntityShow);
    Open(CinemaManager::TitlePanelName, runtime::MakeBoxArray(titleId));
    // No handle to the timer is kept, so Stop cannot cancel it; stopped_ makes the late call
    // harmless instead.
    vp_Timer::In(ShowSeconds, vp_Timer::Callback(Weak<CinemaTitleAction>(&CinemaTitleAction::OnTimer)));
}

void CinemaTitleAction::Stop() {
    stopped_ = true;
    ShowEntities(endEntityShow);
    Close(CinemaManager::TitlePanelName);
}

void CinemaTitleAction::OnTimer() {
    // A stopped step's panel may be another showing's by now.
    if (stopped_) return;
    ShowEntities(endEntityShow);
    Close(CinemaManager::TitlePanelName);
    Finished();
}

CinemaPlotAction::CinemaPlotAction(const ConfPlotItem* item, std::int32_t startShow, std::int32_t endShow,
                                   OnCinemaActionFinished finished)
    : CinemaBaseAction(startShow, endShow, std::move(finished)), plotId(item ? item->plot_id() : 0) {}

// The panel decides when the text is over: its callback is passed with the plot id and leads to
// OnPanelFinished.
void CinemaPlotAction::Play() {
    ShowEntities(startEntityShow);
    Open(CinemaManager::PlotPanelName,
         runtime::MakeBoxArray(plotId, PanelCallback(Weak<CinemaPlotAction>(&CinemaPlotAction::OnPanelFinished))));
}

void CinemaPlotAction::Stop() {
    ShowEntities(endEntityShow);
    Close(CinemaManager::PlotPanelName);
}

void CinemaPlotAction::OnPanelFinished() {
    ShowEntities(endEntityShow);
    Finished();
}

CinemaBlackAction::CinemaBlackAction(const ConfBlackItem* item, std::int32_t startShow, std::int32_t endShow,
                                     OnCinemaActionFinished finished)
    : CinemaBaseAction(startShow, endShow, std::move(finished)), gradientType(item ? item->gradient_type() : 1) {}

// The gradient type is passed as the enum rather than the stored integer, because the boxed
// arguments carry their type. Without an item the type is 1.
void CinemaBlackAction::Play() {
    ShowEntities(startEntityShow);
    Open(CinemaManager::BlackPanelName,
         runtime::MakeBoxArray(static_cast<EGradientType>(gradientType),
                               PanelCallback(Weak<CinemaBlackAction>(&CinemaBlackAction::OnPanelFinished))));
}

void CinemaBlackAction::Stop() {
    Close(CinemaManager::BlackPanelName);
    ShowEntities(endEntityShow);
}

void CinemaBlackAction::OnPanelFinished() {
    // The panel may call back more than once; only the first call restores the entities and
    // reports.
    if (ended_) return;
    ended_ = true;
    ShowEntities(endEntityShow);
    Finished();
}

CinemaChapterAction::CinemaChapterAction(std::int32_t chapterId, std::int32_t startShow, std::int32_t endShow,
                                         OnCinemaActionFinished finished)
    : CinemaBaseAction(startShow, endShow, std::move(finished)), chapterId(chapterId) {}

void CinemaChapterAction::Play() {
    ShowEntities(startEntityShow);
    Open(CinemaManager::ChapterPanelName,
         runtime::MakeBoxArray(chapterId, PanelCallback(Weak<CinemaChapterAction>(&CinemaChapterAction::OnPanelFinished))));
}

void CinemaChapterAction::Stop() {
    ShowEntities(endEntityShow);
    Close(CinemaManager::ChapterPanelName);
}

// Unlike the plot and black steps, this one closes its panel itself, and does so before reporting,
// so that a chapter card opened by the finished callback would stay up.
void CinemaChapterAction::OnPanelFinished() {
    ShowEntities(endEntityShow);
    Close(CinemaManager::ChapterPanelName);
    Finished();
}

}  // namespace zt
