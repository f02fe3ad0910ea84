#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ReversePolish.h"
#include "platform/engine/Component.h"
#include "ui/actions/ActionDataBase.h"
#include "ui/actions/ActionExecuterDelegate.h"

namespace engine {
class GameObject;
}

namespace zt {

class ActionPlayer;

using ActionPlayerDelegate = std::function<void(ActionPlayer*)>;
template <class T>
using ActionPlayerDelegateWithParam = std::function<void(ActionPlayer*, T)>;

using CallFuncDelegate = std::function<void()>;
using CallFuncDelegateG = std::function<void(engine::GameObject*)>;
using CallFuncDelegate1 = std::function<void(const std::string&)>;
using CallFuncDelegate2 = std::function<void(const std::string&, const std::string&)>;
using CallFuncDelegate3 = std::function<void(const std::string&, const std::string&, const std::string&)>;
using CallFuncDelegate4 =
    std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)>;
using CallFuncDelegate5 = std::function<void(const std::string&, const std::string&, const std::string&,
                                             const std::string&, const std::string&)>;
using CallFuncDelegate1G = std::function<void(engine::GameObject*, const std::string&)>;
using CallFuncDelegate2G = std::function<void(engine::GameObject*, const std::string&, const std::string&)>;
using CallFuncDelegate3G =
    std::function<void(engine::GameObject*, const std::string&, const std::string&, const std::string&)>;
using CallFuncDelegate4G = std::function<void(engine::GameObject*, const std::string&, const std::string&,
                                              const std::string&, const std::string&)>;
using CallFuncDelegate5G = std::function<void(engine::GameObject*, const std::string&, const std::string&,
                                              const std::string&, const std::string&, const std::string&)>;

// A function a script's call steps reach by name and argument count.
struct CallFuncData {
    bool withGameObject = false;
    std::function<void(engine::GameObject*, const std::vector<std::string>&)> func;
};

// Plays action scripts on the object it sits on. Event-driven: the steps'
// tweens call back when they finish and the next step starts from there;
// steps that finish at once are chained in a loop, so a long run of them
// keeps a flat stack, and a run longer than one frame's budget goes on in
// the next frames.
class ActionPlayer : public engine::MonoBehaviour {
public:
    using ExecuterMap = std::unordered_map<std::string, ActionExecuterDelegate>;
    // The separator of function keys: name + separator + argument count.
    static constexpr const char* FunctionKeySeparator = "#";
    // Steps (nodes) a Play call, and then each frame, starts at most; the
    // ones past it start in the next frame, in the order they came.
    static constexpr int MaxStepsPerFrame = 16384;

    // Null for no object (or one being destroyed); else the object's player,
    // added when it has none.
    static ActionPlayer* Get(engine::GameObject* gameObject);
    static ActionPlayer* Get(engine::Component* component);

    ~ActionPlayer() override;

    // Stops what runs and plays `script`; `onFinish` hears the end of the
    // whole tree. A script that does not parse raises ActionScriptException,
    // and a formula that cannot be evaluated while the first steps start
    // raises the evaluator's error; either leaves the player stopped.
    void Play(const std::string& script, ActionPlayerDelegate onFinish = nullptr);
    void Pause();
    void Resume();
    // Ends the play where it stands: no end values, no onFinish.
    void Stop();
    bool isPlaying() const { return isPlaying_; }
    bool paused() const { return paused_; }

    // False (and nothing changed) for an empty name, no executer or a name
    // already there. This player's executers win over the global ones.
    bool RegisterActionExecuter(const std::string& name, ActionExecuterDelegate executer);
    static bool RegisterGlobalActionExecuter(const std::string& name, ActionExecuterDelegate executer);
    // Made on first use with the default executers.
    static const ExecuterMap& global_action_executer();

    void RegisterFunction(const std::string& name, CallFuncDelegate func);
    void RegisterFunction(const std::string& name, CallFuncDelegateG func);
    void RegisterFunction(const std::string& name, CallFuncDelegate1 func);
    void RegisterFunction(const std::string& name, CallFuncDelegate1G func);
    void RegisterFunction(const std::string& name, CallFuncDelegate2 func);
    void RegisterFunction(const std::string& name, CallFuncDelegate2G func);
    void RegisterFunction(const std::string& name, CallFuncDelegate3 func);
    void RegisterFunction(const std::string& name, CallFuncDelegate3G func);
    void RegisterFunction(const std::string& name, CallFuncDelegate4 func);
    void RegisterFunction(const std::string& name, CallFuncDelegate4G func);
    void RegisterFunction(const std::string& name, CallFuncDelegate5 func);
    void RegisterFunction(const std::string& name, CallFuncDelegate5G func);
    // Arguments go as texts; an unknown name and count is logged.
    void InvokeFunction(const std::string& name, const std::vector<std::string>& arguments);

    // Each pair replaces the variable of its name; later maps win.
    template <class... Maps>
    void SetVariables(const Maps&... maps) {
        (SetVariablesFrom(maps), ...);
    }
    void ClearAllVariables() { variables_.clear(); }
    const ReversePolish::FloatTable& variables() const { return variables_; }
    void set_variableGetterFunction(VariableGetterDelegate getter) { calculator_.variableGetter = std::move(getter); }
    // Evaluates a formula over the variables; evaluator errors are raised.
    double Calculate(const std::string& formula);

    void OnDestroy() override;
    // Starts the steps carried over from an earlier frame (not while paused).
    void Update() override;

private:
    struct PlayState;
    struct SequenceRun;
    struct RepeatRun;
    using Completion = ActionCompletion;

    void SetVariablesFrom(const ReversePolish::FloatTable& map);
    void StoreFunction(const std::string& name, size_t argumentCount, bool withGameObject,
                       std::function<void(engine::GameObject*, const std::vector<std::string>&)> func);
    void ForEachLiveHandle(void (IActionExecuter::*operation)());
    void StopHandles();
    void EndPlay();
    void RunNode(const std::shared_ptr<PlayState>& play, ActionDataBase* node, Completion onComplete);
    void RunGeneric(const std::shared_ptr<PlayState>& play, ActionDataGerenic* node, Completion onComplete);
    // False once this frame's steps are spent.
    bool TakeStep();
    void StopPlay();
    static void StepSequence(const std::shared_ptr<SequenceRun>& run);
    static void StepRepeat(const std::shared_ptr<RepeatRun>& run);
    static ExecuterMap& GlobalExecuters();

    struct Running {
        ExecuterHandle handle;
        // Set for a controller component: the engine may have destroyed it.
        engine::Ref<engine::Component> component;
        bool isComponent = false;
    };

    bool isPlaying_ = false;
    bool paused_ = false;
    ReversePolish calculator_;
    std::unordered_map<std::string, CallFuncData> functions_;
    ExecuterMap executers_;
    std::unordered_map<IActionExecuter*, Running> runningExecuters_;
    ReversePolish::FloatTable variables_;
    std::shared_ptr<PlayState> play_;
    int budgetFrame_ = -1;
    int stepsLeft_ = 0;
};

}  // namespace zt
