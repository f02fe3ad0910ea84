#pragma once

// The engine's own bookkeeping of objects, frames, coroutines and scenes.
// Internal to platform/engine; game code uses the public classes.

#include <functional>
#include <map>
#include <memory>
#include <memory_resource>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace engine::detail {

struct CoroutineState {
    MonoBehaviour* owner = nullptr;
    std::vector<std::shared_ptr<IEnumerator>> stack;
    YieldValue wait;
    double resumeAt = 0.0;
    int notBeforeFrame = 0;
    bool waitingEndOfFrame = false;
    bool finished = false;
    bool stopped = false;
    bool running = false;
};

class World {
public:
    static World& Get();

    // objects
    // Room is made for `components` components (the transform included).
    GameObject* CreateGameObject(std::string name, std::size_t components = 1);
    Component* AddComponent(GameObject* go, const Type& type, std::unique_ptr<Component> component);
    void SetActive(GameObject* go, bool active);
    void ApplyActiveState(GameObject* go, bool parentActive);
    void SetEnabled(Behaviour* behaviour, bool enabled);
    void Destroy(Object* object, float delay);
    void DestroyImmediate(Object* object);
    bool DestroysPending() const { return !pendingDestroy_.empty(); }
    void DontDestroyOnLoad(Object* object);
    // The clone's root is named `name` when given, else after the original with "(Clone)".
    GameObject* Instantiate(const GameObject* original, Transform* parent, std::string* name = nullptr);
    GameObject* Find(std::string_view name) const;
    std::vector<GameObject*> AllGameObjects() const;
    int SceneOf(const GameObject* go) const;
    void Reparent(Transform* child, Transform* parent);
    int NextInstanceId() { return nextInstanceId_++; }

    // coroutines
    Coroutine StartCoroutine(MonoBehaviour* owner, IEnumerator routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines(const MonoBehaviour* owner);
    // Started and neither finished nor stopped; pending invokes that are not
    // cancelled. What a session leaves running is measured by them.
    int CoroutineCount() const;
    int InvokeCount() const;

    // invokes by method name
    // A repeat rate above 0 makes the call come back every so many seconds.
    void AddInvoke(MonoBehaviour* owner, std::string method, float seconds, float repeatRate = 0.0f);
    void CancelInvoke(const MonoBehaviour* owner, std::string_view method);
    bool IsInvoking(const MonoBehaviour* owner, std::string_view method) const;

    // frames
    void Step();
    void Quit();
    void BroadcastFocus(bool focus);
    void BroadcastPause(bool pause);
    int AddPoller(std::function<void()> poller);
    void RemovePoller(int id);
    int AddDestroyObserver(std::function<void(const Component*)> observer);
    void RemoveDestroyObserver(int id);

    // scenes
    void RegisterScene(std::string name, SceneManager::Builder builder);
    bool HasScene(std::string_view name) const;
    std::shared_ptr<AsyncOperation> RequestSceneLoad(std::string_view name);
    int sceneLoadFrames = 1;
    SceneManager::Finder bundleSceneFinder = nullptr;  // kept across resets: it is code, not state
    Scene activeScene() const { return activeScene_; }
    int ddolHandle() const { return ddolHandle_; }

    // time
    std::shared_ptr<Clock> clock;
    double startupReal = 0.0;
    double lastFrameReal = 0.0;
    // Real time spent paused by FrameDriver::SetPause: the pauses that ended,
    // and the clock's reading when the one under way began.
    double pausedReal = 0.0;
    bool paused = false;
    double pausedSinceReal = 0.0;
    bool firstFrame = true;
    double time = 0.0;
    double unscaledTime = 0.0;
    double levelLoadTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int captureFramerate = 0;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    int frameCount = 0;

    void Reset();

private:
    World();
    void Awaken(Component* component);
    void EnableBehaviour(MonoBehaviour* behaviour);
    // Switches the tree of go in tree order up to the first object with a
    // script: false when one was met, with it and every object after it in
    // tree order (that hangs below go) pushed on walkHandles_, each with its
    // parent, in the order they are due.
    bool ApplyActiveStateWithoutScripts(GameObject* go, bool parentActive);
    // The same for the children of go, one after another.
    bool ApplyActiveStateOfChildrenWithoutScripts(GameObject* go);
    // Out of line, so the walk over a model's bones keeps few registers.
    [[gnu::noinline]] void TellEngineComponents(GameObject* go, bool now);
    // Switches what the two above listed from walkHandles_[from] on.
    void ApplyActiveStateOfListed(size_t from);
    struct HandleStackTop;
    // Constructs a T in a block of its list (see Blocks.h); the block goes back if that throws.
    template <class T, class... Args>
    static T* MakeInBlock(Args&&... args);
    void DisableBehaviour(MonoBehaviour* behaviour);
    void Unlist(MonoBehaviour* behaviour);
    void DestroyNow(Object* object);
    void DestroyGameObjectNow(GameObject* go);
    void DestroyComponentNow(Component* component);
    void DeleteSubtree(GameObject* go);
    void CollectSubtree(GameObject* go, std::vector<std::shared_ptr<ObjectHandle>>& out) const;
    void ProcessDestroys();
    void ProcessSceneLoad();
    void RunStarts();
    void RunUpdates(std::vector<MonoBehaviour*>& list, bool late);
    // The fixed steps that game time has reached since the last frame.
    void RunFixedUpdates();
    void RunCoroutines(bool endOfFrame);
    void RunInvokes();
    void Advance(const std::shared_ptr<CoroutineState>& state);
    bool IsReady(const CoroutineState& state) const;
    void Compact();
    void BroadcastToActiveScripts(const std::function<void(MonoBehaviour&)>& call);

public:
    // Originals with their copies, in the order made.
    struct CloneMap {
        explicit CloneMap(std::pmr::memory_resource* memory) : objects(memory), fresh(memory) {}
        std::pmr::vector<std::pair<const Object*, Object*>> objects;
        bool sorted = false;
        // Components made fresh (not copy-constructed), with their originals.
        std::pmr::vector<std::pair<const Component*, Component*>> fresh;
        Object* CopyOf(const Object* original) const;
    };

private:
    // The root is named rootName when given, else after the original with "(Clone)".
    GameObject* CloneTree(const GameObject* original, Transform* parent, bool isRoot, std::string* rootName,
                          CloneMap& copies);
    // Where child stands among parent's children, or their end.
    std::vector<Transform*>::iterator SiblingSlot(Transform* parent, Transform* child);

    // Game objects are made in blocks of the engine's (see Blocks.h) and go back to them.
    struct GameObjectDeleter {
        void operator()(GameObject* go) const;
    };
    std::vector<std::unique_ptr<GameObject, GameObjectDeleter>> gameObjects_;
    // The instance id of each slot above, kept when the slot is emptied.
    std::vector<int> slotIds_;
    std::vector<MonoBehaviour*> updateList_;
    std::vector<MonoBehaviour*> lateUpdateList_;
    // Few classes step on fixed time, so their slots are found by a map
    // rather than a field in every script.
    std::vector<MonoBehaviour*> fixedUpdateList_;
    std::unordered_map<const MonoBehaviour*, size_t> fixedUpdateSlots_;
    // Set where a slot of the lists above is emptied, so a frame without a
    // removal does not walk every script again to compact them.
    bool listsHaveHoles_ = false;
    // What the activation walk stands on while callbacks run (see ApplyActiveState).
    std::vector<std::shared_ptr<ObjectHandle>> walkHandles_;
    // The slot the last child to leave a parent had: only a guess, checked
    // before use (the parent may be gone and its address reused).
    struct LastLeft {
        const Transform* parent = nullptr;
        size_t index = 0;
    } lastLeft_;
    std::vector<std::shared_ptr<ObjectHandle>> startQueue_;
    std::vector<std::shared_ptr<ObjectHandle>> pendingDestroy_;
    // Emptied storage of the list above, kept for the next frame.
    std::vector<std::shared_ptr<ObjectHandle>> destroySpare_;
    struct DelayedDestroy {
        std::shared_ptr<ObjectHandle> handle;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::shared_ptr<CoroutineState>> coroutines_;
    struct PendingInvoke {
        std::shared_ptr<ObjectHandle> owner;
        std::string method;
        double at;
        double repeat = 0.0;
        bool cancelled = false;
    };
    std::vector<PendingInvoke> invokes_;
    std::vector<std::pair<int, std::function<void()>>> pollers_;
    int nextPollerId_ = 1;
    std::vector<std::pair<int, std::function<void(const Component*)>>> destroyObservers_;
    void NotifyDestroyed(const Component* component);
    bool inEndOfFrame_ = false;
    int nextInstanceId_ = 1;

    std::map<std::string, SceneManager::Builder, std::less<>> builders_;
    Scene activeScene_;
    int nextSceneHandle_ = 1;
    int ddolHandle_ = -1;
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        SceneManager::Builder builder;
        int elapsed = 0;
    };
    std::vector<PendingLoad> pendingLoads_;
};

}  // namespace engine::detail
