#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfCutscene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace zt {

class CameraPathBezierAnimator;
class Cutscene;

// One step of a cutscene. The manager calls Preload when it builds the
// sequence (camera and timeline steps), Play at the step's turn and Stop when
// the cutscene is stopped; a step calls `onFinished` once when it has ended by
// itself. Steps are shared so that a timer, panel or kit event reaching a
// step holds it weakly and finds nothing once the cutscene dropped it.
class CinemaBaseAction : public std::enable_shared_from_this<CinemaBaseAction> {
public:
    using OnCinemaActionFinished = std::function<void()>;

    CinemaBaseAction(std::int32_t startEntityShow, std::int32_t endEntityShow, OnCinemaActionFinished finished)
        : startEntityShow(startEntityShow), endEntityShow(endEntityShow), onFinished(std::move(finished)) {}
    virtual ~CinemaBaseAction() = default;

    virtual void Preload() {}
    virtual void Play() {}
    virtual void Stop() {}
    // For the log.
    virtual const char* Name() const = 0;

    std::int32_t startEntityShow = 0;
    std::int32_t endEntityShow = 0;
    OnCinemaActionFinished onFinished;

protected:
    // Every entity in view gets show state `state` (1 and 3 show a model).
    static void ShowEntities(std::int32_t state);
    void Finished() {
        if (onFinished) onFinished();
    }
    // A callback that reaches this step only while it lives.
    template <class Step, class... Args>
    std::function<void(Args...)> Weak(void (Step::*method)(Args...)) {
        std::weak_ptr<CinemaBaseAction> weak = weak_from_this();
        return [weak, method](Args... args) {
            if (auto step = weak.lock()) (static_cast<Step*>(step.get())->*method)(args...);
        };
    }
    // Closes the cinema title, plot, black and aside panels that are visible.
    static void CloseCinemaPanels();
};

// Flies a camera along a Bezier path.
class CinemaCameraAction : public CinemaBaseAction {
public:
    const char* Name() const override { return "camera"; }
    static constexpr const char* CameraName = "CinemaCamera";
    static constexpr const char* CameraTag = "MainCamera";

    CinemaCameraAction(const ConfCameraItem* item, std::int32_t startShow, std::int32_t endShow, OnCinemaActionFinished finished);
    void Preload() override;
    void Play() override;
    void Stop() override;
    static std::string GetPath(const std::string& name);

    void OnLoadAssetComplete(class BaseResource* resource);
    void OnCameraActionFinished();

    std::optional<ConfCameraItem> cameraItem;
    bool loaded = false;
    bool playRequested = false;
    engine::Ref<engine::GameObject> pathObject;
    engine::Ref<engine::GameObject> cameraObject;
    engine::Ref<CameraPathBezierAnimator> pathAnimator;

private:
    void OnCreateCameraAnimator();
    void CreateShadow();
    void PlayInternal();
    void Clear(bool closePanels = true);
    // The step's end without its own flight: reported once.
    void EndAtOnce(const std::string& why);
    std::shared_ptr<class LoadingTask> task_;
    bool ended_ = false;
};

// A plot dialogue.
class CinemaDialogAction : public CinemaBaseAction {
public:
    const char* Name() const override { return "dialogue"; }
    CinemaDialogAction(const ConfDialogItem* item, bool skipable, std::int32_t startShow, std::int32_t endShow,
                       OnCinemaActionFinished finished);
    void Play() override;
    void Stop() override;
    void OnDialogFinished(int result);

    std::int32_t dialogId = 0;
    bool skipable = true;
};

// A timeline of the cutscene kit with the player and NPCs cast into it.
class CinemaCutsceneAction : public CinemaBaseAction {
public:
    const char* Name() const override { return "timeline"; }
    CinemaCutsceneAction(const ConfCinemaItem* item, std::int32_t startShow, std::int32_t endShow,
                         OnCinemaActionFinished finished);
    void Preload() override;
    void Play() override;
    void Stop() override;
    static std::string GetPath(const std::string& name);

    void OnCinemaObjComplete(engine::GameObject* object);
    void OnReplaceActorFinished();
    void OnCutsceneActionFinished();

    std::string resName;
    std::vector<ConfCinemaFakeItem> fakeItems;
    bool loaded = false;
    bool playRequested = false;
    engine::Ref<engine::GameObject> cinemaObject;
    engine::Ref<Cutscene> cutscene;

private:
    void OnCreateCutscene();
    void PlayInternal();
    void Clear(bool closePanels = true);
    void EndAtOnce(const std::string& why);
    bool ended_ = false;
};

// A title card for 3 seconds.
class CinemaTitleAction : public CinemaBaseAction {
public:
    const char* Name() const override { return "title"; }
    static constexpr float ShowSeconds = 3.0f;
    CinemaTitleAction(const ConfTitleItem* item, std::int32_t startShow, std::int32_t endShow, OnCinemaActionFinished finished);
    void Play() override;
    void Stop() override;
    void OnTimer();

    std::string titleId;

private:
    bool stopped_ = false;
};

// A plot text, ended by its panel.
class CinemaPlotAction : public CinemaBaseAction {
public:
    const char* Name() const override { return "plot"; }
    CinemaPlotAction(const ConfPlotItem* item, std::int32_t startShow, std::int32_t endShow, OnCinemaActionFinished finished);
    void Play() override;
    void Stop() override;
    void OnPanelFinished();

    std::int32_t plotId = 0;
};

// A black fade, ended by its panel (a ping-pong fade after one tween length).
class CinemaBlackAction : public CinemaBaseAction {
public:
    const char* Name() const override { return "black"; }
    CinemaBlackAction(const ConfBlackItem* item, std::int32_t startShow, std::int32_t endShow, OnCinemaActionFinished finished);
    void Play() override;
    void Stop() override;
    void OnPanelFinished();

    std::int32_t gradientType = 1;

private:
    bool ended_ = false;
};

// A chapter card, ended by its panel.
class CinemaChapterAction : public CinemaBaseAction {
public:
    const char* Name() const override { return "chapter"; }
    CinemaChapterAction(std::int32_t chapterId, std::int32_t startShow, std::int32_t endShow, OnCinemaActionFinished finished);
    void Play() override;
    void Stop() override;
    void OnPanelFinished();

    std::int32_t chapterId = 0;
};

}  // namespace zt
