#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/SingleManager.h"
#include "platform/engine/GameObject.h"

namespace zt {

class GameInitController;

// The root of the client's life: the one component the first scene carries.
// It starts the application, walks the start-up steps, then drives every
// frame the shell's single managers, the simple timers, the client event
// queue, the feature managers and the entities.
class ZtGame : public engine::MonoBehaviour {
public:
    // Why start-up cannot go on: the file, a code and what the code means.
    // The game itself stays where it stopped; the program reads this to end the run.
    struct StartFailure {
        std::string file;
        int code = 0;
        std::string meaning;
    };
    static const std::optional<StartFailure>& startFailure() { return startFailure_; }
    // The first report of a run is kept.
    static void ReportStartFailure(StartFailure failure);

    static ZtGame* Instance() { return instance_.get(); }
    // The main game object without its start-up: for tests of what runs on it.
    static void SetInstance(ZtGame* game) { instance_ = game; }
    // The managers the frame loop updates, in order; filled by start-up.
    static std::vector<SingleManager*>& singleManagers();
    // False once the application is quitting; destroy handlers skip their clean-up then.
    static bool running() { return running_; }
    // Quitting as seen by the destroy handlers (tests of that road).
    static void set_running(bool value) { running_ = value; }

    GameInitController* initController();
    bool inited() const { return inited_; }
    void SetInited(bool value) { inited_ = value; }
    bool serviceConfLoaded() const { return serviceConfLoaded_; }

    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focus) override;

    void LoadUpdateConfEnd(int code);
    void OnUpdateEnd();
    void Init();
    void InitEnd();
    void GoLoginState();
    void SetFrameRate();
    void ClearFrameRate();

    // Name of the particle effect loaded out of sight at the end of start-up.
    static constexpr const char* PreloadParticle = "fx_preload_warmup";

private:
    inline static engine::Ref<ZtGame> instance_;
    inline static bool running_ = true;
    inline static std::optional<StartFailure> startFailure_;
    engine::Ref<GameInitController> initController_;
    bool inited_ = false;
    bool serviceConfLoaded_ = false;
};

// Types of the shell that carry no behaviour of their own.
class ZtConst {};
class PkgSetting {};
class GameConfigOption {};
class InitPropertyAttribute {};
class MethodDel {
public:
    MethodDel(int value, const void* target) : value(value), target(target) {}
    int value;
    const void* target;
};

}  // namespace zt
