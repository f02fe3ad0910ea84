/*
 * Plays a parsed action script on a game object, chaining its nodes through completion callbacks.
 * Play parses the text, puts the tree in a shared PlayState and calls RunNode, which hands
 * sequences and repeats to their step loops, counts down a spawn's children, calls registered
 * functions and starts named executers. Steps that go on running are kept in runningExecuters_,
 * where Pause, Resume and Stop reach them. Node starts are budgeted per frame, and Update takes up
 * those carried over. Ending a play marks its record dead, so completions that arrive later do
 * nothing.
 */
#include "ui/actions/ActionPlayer.h"

#include <climits>
#include <iterator>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"
#include "platform/runtime/MathRound.h"
#include "ui/actions/ActionScriptAnalysis.h"
#include "ui/actions/DefaultActionExecuter.h"

namespace zt {

namespace {

bool& GlobalsMade() {
    static bool made = false;
    return made;
}

// The negated comparison sends NaN to 0 together with zero and negative counts. The upper check
// must precede the cast, because converting a double beyond int's range is undefined. A rounded
// 3.0 gives 3, -2.0 gives 0 and 1e12 gives INT_MAX.
int RepeatCount(double value) {
    const double rounded = runtime::Math::Round(value);
    if (!(rounded > 0.0)) return 0;
    if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(rounded);
}

}  // namespace

// One play of one tree. Closures of its steps may outlive the player (a
// stopped tweener keeps its callbacks), so they reach the player only
// through this record, and only while the play is alive. The tree is let go
// only when no frame of the play is on the stack any more, since an executer
// or a called function may stop the play while it still reads its node.
struct ActionPlayer::PlayState {
    // Not cleared when the player goes away, so test alive before following it.
    ActionPlayer* player = nullptr;
    // The runs below keep raw pointers into this tree.
    std::unique_ptr<ActionDataBase> tree;
    bool alive = true;
    // A tree played to its end goes back to the pools; any other is freed.
    bool toPools = false;
    // How many Busy guards are on the stack. Play holds 1, and a step that completes inside it
    // makes 2; the tree waits until the count is back to 0.
    int busy = 0;
    // Node starts over the frame's budget, for the next frame. They hold the
    // play, so they are dropped when it ends.
    std::vector<std::function<void()>> carried;

    // Leaves the tree alone, since callers further up the stack may still be reading a node.
    void End() {
        alive = false;
        carried.clear();
    }
    // Both branches leave tree null, so a second call has nothing to release.
    void Dispose() {
        if (toPools)
            ActionDataCache::Cache(tree.release());
        else
            tree.reset();
    }
};

namespace {

// Marks a stack frame that works inside a play. The last guard to leave disposes of the tree, but
// only of a dead play: a live one waiting for a tween also has a count of 0. The guard holds a
// reference, so the record must outlive it.
template <class State>
class Busy {
public:
    explicit Busy(State& state) : state_(state) { ++state_.busy; }
    ~Busy() {
        if (--state_.busy == 0 && !state_.alive) state_.Dispose();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    State& state_;
};

}  // namespace

struct ActionPlayer::SequenceRun {
    std::shared_ptr<PlayState> play;
    const ActionDataSequence* node = nullptr;
    // The child to start next, already moved past the one that is running.
    size_t index = 0;
    Completion onComplete;
    // True while the child's RunNode call is on the stack; it tells the completion whether the
    // loop is there to go on by itself.
    bool starting = false;
    bool childDone = false;
};

struct ActionPlayer::RepeatRun {
    std::shared_ptr<PlayState> play;
    const ActionDataRepeat* node = nullptr;
    // Repetitions not yet started; the one in progress is already taken off.
    int remaining = 0;
    Completion onComplete;
    bool starting = false;
    bool childDone = false;
};

// Finds the object's player or adds one. Callers must expect null for a null object or one being
// destroyed.
ActionPlayer* ActionPlayer::Get(engine::GameObject* gameObject) {
    if (!gameObject || gameObject->IsDestroying()) return nullptr;
    if (auto* player = gameObject->GetComponent<ActionPlayer>()) return player;
    return gameObject->AddComponent<ActionPlayer>();
}

ActionPlayer* ActionPlayer::Get(engine::Component* component) {
    return component ? Get(component->gameObject()) : nullptr;
}

// Marks the play dead but stops no handles; their callbacks share the record and find it dead.
ActionPlayer::~ActionPlayer() { EndPlay(); }

void ActionPlayer::OnDestroy() {
    if (isPlaying_) StopHandles();
    isPlaying_ = false;
    paused_ = false;
    EndPlay();
}

// Fills the map with the defaults on first use, and again on the first use after a reset, since
// the hook clears both the map and the flag.
ActionPlayer::ExecuterMap& ActionPlayer::GlobalExecuters() {
    static ExecuterMap executers;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] {
            executers.clear();
            GlobalsMade() = false;
        });
        return true;
    }();
    (void)hooked;
    if (!GlobalsMade()) {
        // Set before the defaults are registered, so a call that comes back here meanwhile does
        // not start the registration again.
        GlobalsMade() = true;
        DefaultActionExecuter::RegisterDefaults(executers);
    }
    return executers;
}

const ActionPlayer::ExecuterMap& ActionPlayer::global_action_executer() { return GlobalExecuters(); }

// The first registration of a name wins: emplace leaves an existing entry alone and false is
// returned. The defaults are already in the map by then, so their names are taken.
bool ActionPlayer::RegisterGlobalActionExecuter(const std::string& name, ActionExecuterDelegate executer) {
    if (name.empty() || !executer) return false;
    return GlobalExecuters().emplace(name, std::move(executer)).second;
}

// A name may repeat a global one. RunGeneric looks here first, so this player then uses its own
// executer.
bool ActionPlayer::RegisterActionExecuter(const std::string& name, ActionExecuterDelegate executer) {
    if (name.empty() || !executer) return false;
    return executers_.emplace(name, std::move(executer)).second;
}

// The argument count is part of the key, so one name can have a function for each count.
// Registering the same name and count again replaces the earlier function, even when only one of
// the two takes the game object.
void ActionPlayer::StoreFunction(const std::string& name, size_t argumentCount, bool withGameObject,
                                 std::function<void(engine::GameObject*, const std::vector<std::string>&)> func) {
    std::string key = name;
    key += FunctionKeySeparator;
    key += std::to_string(argumentCount);
    functions_[std::move(key)] = CallFuncData{withGameObject, std::move(func)};
}

void ActionPlayer::RegisterFunction(const std::string& name, CallFuncDelegate func) {
    StoreFunction(name, 0, false, [func](engine::GameObject*, const std::vector<std::string>&) { func(); });
}
void ActionPlayer::RegisterFunction(const std::string& name, CallFuncDelegateG func) {
    StoreFunction(name, 0, true, [func](engine::GameObject* go, const std::vector<std::string>&) { func(go); });
}
void ActionPlayer::RegisterFunction(const std::string& name, CallFuncDelegate1 func) {
    // Indexing without a size check holds here and in the forms below, because InvokeFunction
    // builds its key from the number of arguments it passes on.
    StoreFunction(name, 1, false, [func](engine::GameObject*, const std::vector<std::string>& a) { func(a[0]); });
}
void ActionPlayer::RegisterFunction(const std::string& name, CallFuncDelegate1G func) {
    StoreFunction(name, 1, true, [func](engine::GameObject* go, const std::vector<std::string>& a) { func(go, a[0]); });
}
void ActionPlayer::RegisterFunction(const std::string& name, CallFuncDelegate2 func) {
    StoreFunction(name, 2, false,
                  [func](engine::GameObject*, const std::vector<std::string>& a) { func(a[0], a[1]); });
}
void ActionPlayer::RegisterFunction(const std::string& name, CallFuncDelegate2G func) {
    StoreFunction(name, 2, true,
                  [func](engine::GameObject* go, const std::vector<std::string>& a) { func(go, a[0], a[1]); });
}
void ActionPlayer::RegisterFunction(const std::string& name, CallFuncDelegate3 func) {
    StoreFunction(name, 3, false,
                  [func](engine::GameObject*, const std::vector<std::string>& a) { func(a[0], a[1], a[2]); });
}
void ActionPlayer::RegisterFunction(const std::string& name, CallFuncDelegate3G func) {
    StoreFunction(name, 3, true,
                  [func](engine::GameObject* go, const std::vector<std::string>& a) { func(go, a[0], a[1], a[2]); });
}
void ActionPlayer::RegisterFunction(const std::string& name, CallFuncDelegate4 func) {
    StoreFunction(name, 4, false, [func](engine::GameObject*, const std::vector<std::string>& a) {
        func(a[0], a[1], a[2], a[3]);
    });
}
void ActionPlayer::RegisterFunction(const std::string& name, CallFuncDelegate4G func) {
    StoreFunction(name, 4, true, [func](engine::GameObject* go, const std::vector<std::string>& a) {
        func(go, a[0], a[1], a[2], a[3]);
    });
}
void ActionPlayer::RegisterFunction(const std::string& name, CallFuncDelegate5 func) {
    StoreFunction(name, 5, false, [func](engine::GameObject*, const std::vector<std::string>& a) {
        func(a[0], a[1], a[2], a[3], a[4]);
    });
}
void ActionPlayer::RegisterFunction(const std::string& name, CallFuncDelegate5G func) {
    StoreFunction(name, 5, true, [func](engine::GameObject* go, const std::vector<std::string>& a) {
        func(go, a[0], a[1], a[2], a[3], a[4]);
    });
}

void ActionPlayer::InvokeFunction(const std::string& name, const std::vector<std::string>& arguments) {
    std::string key = name;
    key += FunctionKeySeparator;
    key += std::to_string(arguments.size());
    auto it = functions_.find(key);
    // A missing function is logged and skipped; RunNode then completes the step as usual, so the
    // script goes on.
    if (it == functions_.end()) {
        std::string message = "Action function ";
        message += name;
        message += " with ";
        message += std::to_string(arguments.size());
        message += " arguments is not registered";
        engine::Debug::LogError(message);
        return;
    }
    if (arguments.size() > 5 || !it->second.func) return;
    // A copy: the function may register itself again.
    const auto func = it->second.func;
    func(gameObject(), arguments);
}

// Overwrites variables of the same name and keeps the rest. Formulas evaluated after this call see
// the new values, even in a play already under way.
void ActionPlayer::SetVariablesFrom(const ReversePolish::FloatTable& map) {
    for (const auto& [name, value] : map) variables_[name] = value;
}

double ActionPlayer::Calculate(const std::string& formula) {
    calculator_.SetStatement(formula);
    return calculator_.Calculate(variables_);
}

void ActionPlayer::ForEachLiveHandle(void (IActionExecuter::*operation)()) {
    // A copy: a handle's operation may end a step, which changes the set.
    std::vector<Running> handles;
    handles.reserve(runningExecuters_.size());
    for (auto& entry : runningExecuters_) handles.push_back(entry.second);
    // Component handles are skipped once their reference no longer holds.
    for (const Running& running : handles)
        if (!running.isComponent || running.component) (running.handle.get()->*operation)();
}

void ActionPlayer::StopHandles() {
    ForEachLiveHandle(&IActionExecuter::Stop);
    runningExecuters_.clear();
}

void ActionPlayer::EndPlay() {
    if (!play_) return;
    // Taken out of the member first, so a nested call finds no play. The local pointer keeps the
    // record alive through the disposal.
    std::shared_ptr<PlayState> play = std::move(play_);
    play->End();
    if (play->busy == 0) play->Dispose();
}

void ActionPlayer::StopPlay() {
    StopHandles();
    isPlaying_ = false;
    paused_ = false;
    EndPlay();
}

// Spends one node start from the frame's budget, refilled when the frame number changes. A
// sequence of three immediate steps costs four: one for itself and one for each child. This keeps
// a huge repeat of immediate steps from blocking a frame.
bool ActionPlayer::TakeStep() {
    const int frame = engine::Time::frameCount();
    if (frame != budgetFrame_) {
        budgetFrame_ = frame;
        stepsLeft_ = MaxStepsPerFrame;
    }
    if (stepsLeft_ == 0) return false;
    --stepsLeft_;
    return true;
}

void ActionPlayer::Update() {
    if (!play_ || paused_ || play_->carried.empty()) return;
    const std::shared_ptr<PlayState> play = play_;
    // Moved to a local list because a start run below may run out of budget and append to
    // play->carried. Those wait for a later Update.
    std::vector<std::function<void()>> carried = std::move(play->carried);
    play->carried.clear();
    Busy busy(*play);
    try {
        for (std::size_t i = 0; i < carried.size() && play->alive; ++i) {
            // If A of A, B, C pauses the player after D was carried again, the list becomes D, B,
            // C.
            if (paused_) {
                // Held behind what was carried again before the pause, in order.
                play->carried.insert(play->carried.end(), std::make_move_iterator(carried.begin() + static_cast<std::ptrdiff_t>(i)),
                                     std::make_move_iterator(carried.end()));
                return;
            }
            carried[i]();
        }
    } catch (...) {
        // The rest of a Play's first steps: its error stops the play as it would have there.
        if (play_ == play) StopPlay();
        throw;
    }
}

// Replaces whatever is playing, whose onFinish is then not called. The old play is stopped before
// the new text is parsed, so a script that fails to parse still ends it.
void ActionPlayer::Play(const std::string& script, ActionPlayerDelegate onFinish) {
    if (isPlaying_) StopHandles();
    EndPlay();
    isPlaying_ = true;
    paused_ = false;
    std::unique_ptr<ActionDataBase> tree;
    try {
        int position = 0;
        tree.reset(ActionScriptAnalysis::Instance().get(script, position));
    } catch (...) {
        // Nothing runs or ever will: the player must not read as playing.
        isPlaying_ = false;
        paused_ = false;
        throw;
    }
    auto play = std::make_shared<PlayState>();
    play->player = this;
    play->tree = std::move(tree);
    play_ = play;
    // A new play starts with a full budget, even if an earlier one used up this frame's.
    budgetFrame_ = engine::Time::frameCount();
    stepsLeft_ = MaxStepsPerFrame;
    // Declared before the try block, so the tree outlasts a StopPlay in the handler and is
    // released when this guard goes.
    Busy busy(*play);
    try {
        RunNode(play, play->tree.get(), [play, onFinish] {
            if (!play->alive) return;
            ActionPlayer* self = play->player;
            // The play is over, and the flags and play_ are reset, before onFinish runs, so
            // onFinish may call Play on the same player. The finished tree goes to the pools
            // later, when the last Busy guard leaves.
            play->End();
            play->toPools = true;
            self->isPlaying_ = false;
            if (self->play_ == play) self->play_.reset();
            if (onFinish) onFinish(self);
        });
    } catch (...) {
        // A step whose formula failed never completes: nothing would end the play.
        if (play_ == play) StopPlay();
        throw;
    }
}

// Handles pause themselves; the flag makes Update hold back the carried starts.
void ActionPlayer::Pause() {
    if (!isPlaying_ || paused_) return;
    ForEachLiveHandle(&IActionExecuter::Pause);
    paused_ = true;
}

void ActionPlayer::Resume() {
    if (!isPlaying_ || !paused_) return;
    ForEachLiveHandle(&IActionExecuter::Resume);
    paused_ = false;
}

// Ends the play without calling onFinish.
void ActionPlayer::Stop() {
    if (!isPlaying_) return;
    StopPlay();
}

void ActionPlayer::RunNode(const std::shared_ptr<PlayState>& play, ActionDataBase* node, Completion onComplete) {
    // Checked before the null test, so even a repeat with no child spends budget and is spread
    // over frames instead of spinning through its whole count in one.
    if (!TakeStep()) {
        play->carried.push_back([this, play, node, onComplete = std::move(onComplete)]() mutable {
            RunNode(play, node, std::move(onComplete));
        });
        return;
    }
    if (!node) {
        onComplete();
        return;
    }
    switch (node->actionType()) {
        case eActionType::Sequence: {
            auto run = std::make_shared<SequenceRun>();
            run->play = play;
            run->node = static_cast<const ActionDataSequence*>(node);
            run->onComplete = std::move(onComplete);
            StepSequence(run);
            return;
        }
        case eActionType::Spawn: {
            const auto& children = static_cast<const ActionDataSpawn*>(node)->actions();
            if (children.empty()) {
                onComplete();
                return;
            }
            struct SpawnRun {
                size_t pending;
                Completion onComplete;
            };
            // The full count is set before any child starts, so a first child that completes at
            // once cannot finish the spawn early. With three children it goes 3, 2, 1, 0, and only
            // the last completion passes on.
            auto run = std::make_shared<SpawnRun>(SpawnRun{children.size(), std::move(onComplete)});
            for (ActionDataBase* child : children) {
                RunNode(play, child, [run] {
                    if (--run->pending != 0) return;
                    const Completion done = std::move(run->onComplete);
                    done();
                });
                // A child may have ended the play, and then its siblings must not start.
                if (!play->alive) return;
            }
            return;
        }
        case eActionType::Repeat: {
            auto* repeat = static_cast<const ActionDataRepeat*>(node);
            auto run = std::make_shared<RepeatRun>();
            run->play = play;
            run->node = repeat;
            // Evaluated once, when the repeat starts; later variable changes do not alter the
            // count.
            run->remaining = RepeatCount(Calculate(repeat->times()));
            run->onComplete = std::move(onComplete);
            StepRepeat(run);
            return;
        }
        case eActionType::CallFunc: {
            auto* call = static_cast<const ActionDataCallFunc*>(node);
            InvokeFunction(call->funcName(), call->parameters());
            // The function may have stopped this play or started another one.
            if (play->alive) onComplete();
            return;
        }
        case eActionType::Generic:
            RunGeneric(play, static_cast<ActionDataGerenic*>(node), std::move(onComplete));
            return;
    }
}

// A child that completes within its own start only marks it; the loop then
// starts the next one, so a run of immediate steps does not nest.
void ActionPlayer::StepSequence(const std::shared_ptr<SequenceRun>& run) {
    for (;;) {
        const auto& children = run->node->actions();
        if (run->index >= children.size()) {
            const Completion done = std::move(run->onComplete);
            done();
            return;
        }
        // Advanced before the start, so a completion that arrives later resumes at the next child.
        // With call, tween, call, the loop passes the first call at once, returns at the tween
        // with index 2, and the tween's completion re-enters here for the last call.
        ActionDataBase* child = children[run->index++];
        run->starting = true;
        run->childDone = false;
        run->play->player->RunNode(run->play, child, [run] {
            if (run->starting)
                run->childDone = true;
            else
                StepSequence(run);
        });
        run->starting = false;
        // Must come before the loop reads the node again. A child still running, or carried to the
        // next frame, leaves childDone false, and its completion calls this method anew.
        if (!run->play->alive || !run->childDone) return;
    }
}

void ActionPlayer::StepRepeat(const std::shared_ptr<RepeatRun>& run) {
    for (;;) {
        // A count of 0 completes the repeat without starting its child.
        if (run->remaining <= 0) {
            const Completion done = std::move(run->onComplete);
            done();
            return;
        }
        // Taken off before the start, so a late completion re-enters with the right count: with 3
        // repeats of a tween, 2 are left while the first runs.
        --run->remaining;
        run->starting = true;
        run->childDone = false;
        run->play->player->RunNode(run->play, run->node->action(), [run] {
            if (run->starting)
                run->childDone = true;
            else
                StepRepeat(run);
        });
        run->starting = false;
        if (!run->play->alive || !run->childDone) return;
    }
}

void ActionPlayer::RunGeneric(const std::shared_ptr<PlayState>& play, ActionDataGerenic* node, Completion onComplete) {
    const ActionExecuterDelegate* found = nullptr;
    if (auto it = executers_.find(node->actionName()); it != executers_.end()) found = &it->second;
    if (!found) {
        const ExecuterMap& globals = GlobalExecuters();
        if (auto it = globals.find(node->actionName()); it != globals.end()) found = &it->second;
    }
    // An unknown name is logged and counts as completed, so the rest of the script still runs.
    if (!found) {
        std::string message = "Unknown action ";
        message += node->actionName();
        engine::Debug::LogError(message);
        onComplete();
        return;
    }
    struct StepRun {
        std::shared_ptr<PlayState> play;
        ExecuterHandle handle;
        Completion onComplete;
        bool running = true;
        bool completed = false;
    };
    auto step = std::make_shared<StepRun>();
    step->play = play;
    step->onComplete = std::move(onComplete);
    const Completion stepDone = [step] {
        // A step completes at most once, so an executer that reports twice cannot advance the
        // script twice.
        if (step->completed) return;
        step->completed = true;
        PlayState& state = *step->play;
        if (!state.alive) return;
        // A tween may complete outside Play and Update, where no other guard would hold the tree
        // while the next nodes are read.
        Busy busy(state);
        // Removed before the script goes on, since the next step may register the same handle
        // pointer. The handle is still null when the step completes inside its own start.
        if (step->handle) state.player->runningExecuters_.erase(step->handle.get());
        const Completion done = std::move(step->onComplete);
        done();
        step->running = false;
    };
    // A copy: an executer may register others and so move the map's entries.
    const ActionExecuterDelegate executer = *found;
    ExecuterHandle handle =
        executer(gameObject(), node->parameters(), node->ease(),
                 [this](const std::string& formula) { return Calculate(formula); }, stepDone);
    step->handle = handle;
    // Only a step still running in a live play is recorded. One that completed inside the executer
    // call has already cleared running, and recording it now would leave an entry that nothing
    // erases when the step completes. A handle already in the map keeps its first entry.
    if (!handle || !step->running || !play->alive || runningExecuters_.count(handle.get())) return;
    Running running;
    running.handle = handle;
    // A handle that is also an engine component gets a reference as well, which ForEachLiveHandle
    // checks before calling it.
    if (auto* component = dynamic_cast<engine::Component*>(handle.get())) {
        running.isComponent = true;
        running.component = engine::Ref<engine::Component>(component);
    }
    runningExecuters_.emplace(handle.get(), std::move(running));
}

}  // namespace zt
