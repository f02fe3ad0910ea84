/*
 * Holds the game objects, their scripts and the frame loop behind the public Time, FrameDriver,
 * SceneManager and StaticState calls. World owns each GameObject in a list kept in creation order,
 * and Step drives one frame over it: clock, scene loads, pollers, starts, updates, invokes,
 * coroutines, then destruction. Game code may create, switch or destroy objects from any callback,
 * so walks that call it hold handles, whose `object` is null once the object is gone, or go by
 * index over lists that only get holes. Compact closes those holes at the end of the frame. Hooks
 * and StopOnReset entries let StaticState::ResetAll return everything to its starting state.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <cstddef>
#include <memory_resource>
#include <cxxabi.h>
#include <exception>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Blocks.h"
#include "platform/engine/Debug.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/DateTime.h"
#include "platform/engine/StaticState.h"

namespace engine {

namespace detail {

// Turns a type's mangled name into readable text, "N6engine5WorldE" into "engine::World", and
// gives the input back when it cannot be read. The text comes from malloc, hence the free, which
// accepts null too.
std::string Demangle(const char* mangled) {
    int status = 0;
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string result = (status == 0 && text) ? text : mangled;
    std::free(text);
    return result;
}

std::string SimpleName(std::string_view input) {
    // Drop namespaces, also inside template arguments: "zt::Singleton<zt::X>" -> "Singleton<X>".
    std::string fullName(input);
    // Removed first because it contains a space: the loop below would take that for the end of a
    // segment and keep "(anonymous" in the result.
    const std::string anonymous = "(anonymous namespace)::";
    for (auto at = fullName.find(anonymous); at != std::string::npos; at = fullName.find(anonymous))
        fullName.erase(at, anonymous.size());
    std::string result;
    std::string segment;
    // A colon throws away the segment read so far, and a bracket, comma or space keeps it.
    // "std::map<std::string, int>" loses "std" twice, keeps "map", "string" and "int", and ends as
    // "map<string, int>".
    for (char c : fullName) {
        if (c == ':') {
            segment.clear();
            continue;
        }
        if (c == '<' || c == '>' || c == ',' || c == ' ') {
            result += segment;
            result += c;
            segment.clear();
            continue;
        }
        segment += c;
    }
    result += segment;
    return result;
}

namespace {
template <class F>
void Guarded(F&& f) {
    // An exception from game code is logged and stops here, so one failing callback does not cut
    // short the walk or the frame that called it.
    try {
        f();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

// The engine asks this of every component it switches, wakes or destroys:
// its engine type knows, where a dynamic_cast would walk the class tree.
MonoBehaviour* AsScript(Component* component) {
    // A component whose type is not set yet still gets an answer, through the slower cast below.
    if (const Type* type = component->type()) return type->isScript() ? static_cast<MonoBehaviour*>(component) : nullptr;
    return dynamic_cast<MonoBehaviour*>(component);
}

// Transform and GameObject are final, so the exact type answers; a
// dynamic_cast would walk the class tree of every object asked about.
bool IsTransform(const Object* object) { return typeid(*object) == typeid(Transform); }
bool IsGameObject(const Object* object) { return typeid(*object) == typeid(GameObject); }

// Whether one of the object's own components is a script. The first is its
// transform, never one (a model's bone carries nothing else).
bool HasScript(const GameObject* go) {
    const auto& components = go->components();
    for (size_t i = 1; i < components.size(); ++i)
        if (AsScript(components[i].get())) return true;
    return false;
}
}  // namespace

World& World::Get() {
    static World world;
    return world;
}

World::World() { Reset(); }

// Puts the world back to the state of a new one; the constructor uses it as well. Destroy
// observers go first, so none hears of the objects dropped here, and no OnDisable or OnDestroy
// runs.
void World::Reset() {
    // Objects go without callbacks: a reset is not a frame of the game.
    destroyObservers_.clear();
    // Emptied while the objects still exist, as a suspended routine may hold references to them. A
    // Coroutine kept elsewhere shares the state but finds nothing left to run.
    for (auto& state : coroutines_) state->stack.clear();
    coroutines_.clear();
    invokes_.clear();
    updateList_.clear();
    lateUpdateList_.clear();
    fixedUpdateList_.clear();
    fixedUpdateSlots_.clear();
    listsHaveHoles_ = false;
    lastLeft_ = {};
    startQueue_.clear();
    pendingDestroy_.clear();
    delayedDestroys_.clear();
    pendingLoads_.clear();
    sceneLoadFrames = 1;
    // Moved out first, so the world's own list is already empty while the destructors run.
    auto objects = std::move(gameObjects_);
    gameObjects_.clear();
    slotIds_.clear();
    // Child lists hold plain pointers and objects are destroyed in list order, so a list left
    // filled could point at a child that is already gone.
    for (auto& go : objects)
        if (go) go->transform_->children_.clear();
    objects.clear();
    pollers_.clear();
    builders_.clear();
    nextSceneHandle_ = 1;
    // Handles start over at 1: the objects kept across loads get 1, the "Untitled" scene 2, and
    // the first scene loaded 3.
    ddolHandle_ = nextSceneHandle_++;
    activeScene_ = Scene{nextSceneHandle_++, "Untitled"};
    inEndOfFrame_ = false;

    clock = std::make_shared<ManualClock>();
    // All real-time marks start from the same reading, so the first Step measures its frame from
    // this moment.
    startupReal = clock->Now();
    lastFrameReal = startupReal;
    pausedReal = 0.0;
    paused = false;
    pausedSinceReal = startupReal;
    firstFrame = true;
    time = unscaledTime = levelLoadTime = 0.0;
    deltaTime = unscaledDeltaTime = 0.0f;
    timeScale = 1.0f;
    maximumDeltaTime = 1.0f / 3.0f;
    captureFramerate = 0;
    fixedDeltaTime = 0.02f;
    fixedTime = 0.0;
    frameCount = 0;
}

// ---- objects ---------------------------------------------------------------

// A member, so it may make a game object, whose constructor is the world's alone.
template <class T, class... Args>
T* World::MakeInBlock(Args&&... args) {
    // Objects built here live in memory from Blocks<T>, so they must go back to Blocks<T> and not
    // through plain delete. If the constructor throws, the block is given back before the
    // exception goes on.
    void* block = Blocks<T>::Take();
    try {
        return new (block) T(std::forward<Args>(args)...);
    } catch (...) {
        Blocks<T>::Give(block);
        throw;
    }
}

// Stands in for delete: ends the object by hand, then returns its block to the list MakeInBlock
// took it from.
void World::GameObjectDeleter::operator()(GameObject* go) const {
    go->~GameObject();
    Blocks<GameObject>::Give(go);
}

// Makes an object with its transform as component 0, a place that the walks starting at index 1
// rely on. The object belongs to the active scene and has no parent; the caller gets a pointer
// that the world owns.
GameObject* World::CreateGameObject(std::string name, std::size_t components) {
    std::unique_ptr<GameObject, GameObjectDeleter> go(MakeInBlock<GameObject>(std::move(name)));
    GameObject* raw = go.get();
    // Room for the transform at least, so putting it in cannot throw.
    raw->components_.reserve(std::max<std::size_t>(components, 1));
    raw->scene_ = activeScene_.handle;
    // slotIds_ mirrors gameObjects_ slot by slot. DeleteSubtree searches the ids to find an
    // object's slot, so the two lists must grow and shrink together.
    slotIds_.push_back(raw->GetInstanceID());
    gameObjects_.push_back(std::move(go));
    // Made in a block of its own list, as a transform is over-aligned (the
    // allocator's aligned path is slow); ~GameObject gives it back.
    Transform* transform = MakeInBlock<Transform>();
    transform->gameObject_ = raw;
    transform->transform_ = transform;
    transform->type_ = &TypeOf<Transform>();
    // Marked awake from the start, since the walks that wake components skip the transform.
    transform->awoken_ = true;
    raw->transform_ = transform;
    raw->components_.emplace_back(transform);
    return raw;
}

// Takes ownership of the component; when it returns null, the component is destroyed with the
// argument. On an active object the order is Awake, OnEnable, then OnActiveInHierarchyChanged. On
// an inactive one the component is just attached, and ApplyActiveState wakes it when the object is
// switched on.
Component* World::AddComponent(GameObject* go, const Type& type, std::unique_ptr<Component> component) {
    if (!go || !component) return nullptr;
    if (type == TypeOf<Transform>() && go->transform_) {
        Debug::LogError("Can't add component 'Transform' to " + go->name() + " because it already has one.");
        return nullptr;
    }
    Component* raw = component.get();
    raw->gameObject_ = go;
    raw->transform_ = go->transform_;
    raw->type_ = &type;
    go->components_.push_back(std::move(component));
    if (go->activeInHierarchy_) {
        // Awake may destroy the component or switch its object off, so each later step asks the
        // handle and the active flag again before going on.
        auto handle = raw->handle();
        Awaken(raw);
        if (handle->object && go->activeInHierarchy_) {
            if (auto* script = AsScript(raw); script && script->enabled()) EnableBehaviour(script);
        }
        if (handle->object && go->activeInHierarchy_) Guarded([&] { raw->OnActiveInHierarchyChanged(true); });
    }
    return raw;
}

void World::Awaken(Component* component) {
    if (component->awoken_) return;
    // Set before the call, so that an Awake that leads back here does not run twice. An Awake that
    // throws counts as done.
    component->awoken_ = true;
    if (auto* script = AsScript(component)) Guarded([&] { script->Awake(); });
}

// Puts the script on the lists its type has methods for, queues its Start if that has not run,
// then calls OnEnable. An index of -1 means not listed, which keeps a script from being entered
// twice.
void World::EnableBehaviour(MonoBehaviour* script) {
    const Type* type = script->type();
    if (type && type->hasUpdate() && script->updateIndex_ < 0) {
        script->updateIndex_ = static_cast<int>(updateList_.size());
        updateList_.push_back(script);
    }
    if (type && type->hasLateUpdate() && script->lateUpdateIndex_ < 0) {
        script->lateUpdateIndex_ = static_cast<int>(lateUpdateList_.size());
        lateUpdateList_.push_back(script);
    }
    // The slot is the list's size before the push: with three scripts listed the new one gets slot
    // 3. try_emplace refuses a script that already has a slot, and then nothing is pushed.
    if (type && type->hasFixedUpdate() && fixedUpdateSlots_.try_emplace(script, fixedUpdateList_.size()).second)
        fixedUpdateList_.push_back(script);
    if (!script->started_ && !script->inStartQueue_) {
        script->inStartQueue_ = true;
        // Queued as a handle, because the script may be destroyed before RunStarts gets to it.
        startQueue_.push_back(script->handle());
    }
    Guarded([&] { script->OnEnable(); });
}

// Empties the script's slots instead of erasing them. A pass may be running over these lists by
// index, and erasing would shift the scripts behind and make the pass skip one.
void World::Unlist(MonoBehaviour* script) {
    if (script->updateIndex_ >= 0) {
        updateList_[script->updateIndex_] = nullptr;
        script->updateIndex_ = -1;
        listsHaveHoles_ = true;
    }
    if (script->lateUpdateIndex_ >= 0) {
        lateUpdateList_[script->lateUpdateIndex_] = nullptr;
        script->lateUpdateIndex_ = -1;
        listsHaveHoles_ = true;
    }
    if (!fixedUpdateSlots_.empty()) {
        if (auto it = fixedUpdateSlots_.find(script); it != fixedUpdateSlots_.end()) {
            fixedUpdateList_[it->second] = nullptr;
            fixedUpdateSlots_.erase(it);
            listsHaveHoles_ = true;
        }
    }
}

// Taken off the lists before the callback. If OnDisable enables the script again, EnableBehaviour
// finds it unlisted and enters it anew.
void World::DisableBehaviour(MonoBehaviour* script) {
    Unlist(script);
    Guarded([&] { script->OnDisable(); });
}

void World::SetActive(GameObject* go, bool active) {
    if (go->activeSelf_ == active) return;
    go->activeSelf_ = active;
    Transform* parent = go->transform_->parent_;
    // A root has no parent to hold it back, so its parent counts as active.
    ApplyActiveState(go, parent ? parent->gameObject()->activeInHierarchy_ : true);
}

namespace {
// Shrinks only, so it stays inline where resize would call out.
void Truncate(std::vector<std::shared_ptr<ObjectHandle>>& stack, size_t size) {
    stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(size), stack.end());
}
}  // namespace

// A stack of handles that a walk grows and gives back when it ends.
struct World::HandleStackTop {
    std::vector<std::shared_ptr<ObjectHandle>>& stack;
    size_t size;
    // Covers the early returns of ApplyActiveState too, which leave while its handles are still on
    // the stack.
    ~HandleStackTop() { Truncate(stack, size); }
};

// Brings an object and what hangs below it in line with the parent's state. An object is active in
// the hierarchy when its parent is and its own flag is set. If that result does not change, the
// subtree cannot change either and the walk ends. Subtrees without scripts take a quick path
// without handles; from the first script on, the objects are listed and come back through here one
// by one.
void World::ApplyActiveState(GameObject* go, bool parentActive) {
    bool now = parentActive && go->activeSelf_;
    if (now == go->activeInHierarchy_) return;
    const size_t base = walkHandles_.size();
    HandleStackTop giveBack{walkHandles_, base};
    if (!HasScript(go)) {
        if (!ApplyActiveStateWithoutScripts(go, parentActive)) ApplyActiveStateOfListed(base);
        return;
    }
    // Set before the callbacks, so that they see the new state, and so that a nested switch
    // compares with it.
    go->activeInHierarchy_ = now;
    auto goHandle = go->handle();
    // Callbacks may add or destroy components: walk by index over handles,
    // kept on one stack that nested walks grow and give back. The transform
    // (always first, awake from the start, deaf to the change) is left out.
    const auto& own = go->components_;
    for (size_t i = 1; i < own.size(); ++i) walkHandles_.push_back(own[i]->handle());
    const size_t components = walkHandles_.size() - base;
    for (size_t i = 0; i < components; ++i) {
        // Points at the handle and not at its place in walkHandles_: a nested walk may grow that
        // vector and move its entries, while the handle itself stays put.
        ObjectHandle* h = walkHandles_[base + i].get();
        auto* component = static_cast<Component*>(h->object);
        if (!component || component->IsDestroying()) continue;
        // A callback destroyed the object or switched it back. In the second case the nested call
        // has already walked the object with the newer state, and going on would bring back the
        // old one.
        if (!goHandle->object || go->activeInHierarchy_ != now) return;
        auto* script = AsScript(component);
        if (now) {
            Awaken(component);
            if (h->object && script && script->enabled() && go->activeInHierarchy_) EnableBehaviour(script);
        } else if (script) {
            if (component->awoken_ && script->enabled()) DisableBehaviour(script);
            // Stops routines of disabled scripts as well, as a disabled script on an active object
            // may still have some running.
            StopAllCoroutines(script);
        }
        if (!script && h->object) Guarded([&] { component->OnActiveInHierarchyChanged(now); });
    }
    // The component handles must be gone before the children are walked: ApplyActiveStateOfListed
    // reads everything from `base` upwards as pairs of node and parent.
    Truncate(walkHandles_, base);
    if (!goHandle->object) return;
    if (!ApplyActiveStateOfChildrenWithoutScripts(go)) ApplyActiveStateOfListed(base);
}

// Entries come in pairs: a node, then the parent it hung from when it was listed. A nested
// ApplyActiveState cuts the stack back to the height it found, so the pairs still to come stay in
// place.
void World::ApplyActiveStateOfListed(size_t from) {
    // Listed when a script was met: it and what follows it in tree order, in
    // the order due, each switched as long as it still hangs where it did.
    for (size_t i = from; i + 1 < walkHandles_.size(); i += 2) {
        auto* node = static_cast<GameObject*>(walkHandles_[i]->object);
        auto* parent = static_cast<GameObject*>(walkHandles_[i + 1]->object);
        if (node && parent && node->transform_->parent_ == parent->transform_)
            ApplyActiveState(node, parent->activeInHierarchy_);
    }
}

// True means the whole subtree is switched. False means a script was met: that object and its
// parent are then on walkHandles_, and each caller on the way up adds the siblings it has not
// reached.
bool World::ApplyActiveStateWithoutScripts(GameObject* go, bool parentActive) {
    // Checked object by object on the way: until a script is met no game code
    // runs, so nothing can change the tree under the walk and it needs no
    // handles to stand on. What is switched so far is what the walk with
    // handles would have switched first, in the same order. Kept lean for a
    // bone: a transform alone, and no children.
    const bool now = parentActive && go->activeSelf_;
    if (now == go->activeInHierarchy_) return true;
    if (go->components_.size() > 1) {
        if (HasScript(go)) {
            walkHandles_.push_back(go->handle());
            // The parent exists: ApplyActiveState comes in here with an object it found to have no
            // script, so one that has a script lies further down.
            walkHandles_.push_back(go->transform_->parent_->gameObject()->handle());
            return false;
        }
        go->activeInHierarchy_ = now;
        TellEngineComponents(go, now);
    } else {
        go->activeInHierarchy_ = now;
    }
    return go->transform_->children_.empty() || ApplyActiveStateOfChildrenWithoutScripts(go);
}

void World::TellEngineComponents(GameObject* go, bool now) {
    // They answer by changing their own state only; the transform (always
    // first, awake from the start) does not answer.
    const auto& components = go->components_;
    for (size_t i = 1; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component->IsDestroying()) continue;
        // Awaken is not needed, since this is reached only for objects without scripts and there
        // is no Awake to call.
        if (now) component->awoken_ = true;
        Guarded([&] { component->OnActiveInHierarchyChanged(now); });
    }
}

// Switches the children in order until one reports a script. With children A, B, C, D under P and
// a script on B, A is switched here and the list reads B, P, C, P, D, P. If the script sits on a
// child E of B instead, the list starts with E, B.
bool World::ApplyActiveStateOfChildrenWithoutScripts(GameObject* go) {
    const bool now = go->activeInHierarchy_;
    const auto& children = go->transform_->children_;
    for (size_t i = 0; i < children.size(); ++i) {
        // A run of bones (a transform alone, no children) is switched right
        // here, in a loop that keeps the list's ends in registers: no game
        // code runs in it, so the list cannot change under it.
        Transform* const* const first = children.data();
        Transform* const* const end = first + children.size();
        Transform* const* at = first + i;
        for (; at != end; ++at) {
            GameObject* bone = (*at)->gameObject();
            if (bone->components_.size() != 1 || !(*at)->children_.empty()) break;
            bone->activeInHierarchy_ = now && bone->activeSelf_;
        }
        if (at == end) break;
        // The run of bones ended at this child, so the outer loop takes up its index and handles
        // it in full.
        i = static_cast<size_t>(at - first);
        if (ApplyActiveStateWithoutScripts((*at)->gameObject(), now)) continue;
        // The rest of this level follows what is listed already (from below).
        for (size_t j = i + 1; j < children.size(); ++j) {
            walkHandles_.push_back(children[j]->gameObject()->handle());
            walkHandles_.push_back(go->handle());
        }
        return false;
    }
    return true;
}

// The flag is stored even while the object is inactive; ApplyActiveState reads it later and
// enables the script then. Callbacks come only for a script that is awake, on an active object and
// not being destroyed.
void World::SetEnabled(Behaviour* behaviour, bool enabled) {
    if (behaviour->enabled_ == enabled) return;
    behaviour->enabled_ = enabled;
    auto* script = AsScript(behaviour);
    GameObject* go = behaviour->gameObject();
    if (!script || !go || !go->activeInHierarchy_ || !behaviour->awoken_ || behaviour->IsDestroying()) return;
    if (enabled)
        EnableBehaviour(script);
    else
        DisableBehaviour(script);
}

// Marks the object now and leaves the work to ProcessDestroys at the end of the frame; a second
// call does nothing. With a delay the object is not marked yet: asked at time 10 with 2.5, it
// stays in full use until 12.5.
void World::Destroy(Object* object, float delay) {
    if (!object || object->destroying_) return;
    if (IsTransform(object)) {
        Debug::LogError("Destroying the transform component is not permitted. Destroy the GameObject instead.");
        return;
    }
    if (delay > 0.0f) {
        delayedDestroys_.push_back({object->handle(), time + delay});
        return;
    }
    object->destroying_ = true;
    pendingDestroy_.push_back(object->handle());
}

// Runs OnDisable and OnDestroy before it returns. If the object was also queued by Destroy, the
// queued handle is found empty later and skipped.
void World::DestroyImmediate(Object* object) {
    if (!object) return;
    if (IsTransform(object)) {
        Debug::LogError("Destroying the transform component is not permitted. Destroy the GameObject instead.");
        return;
    }
    object->destroying_ = true;
    DestroyNow(object);
}

void World::DestroyNow(Object* object) {
    if (IsGameObject(object))
        DestroyGameObjectNow(static_cast<GameObject*>(object));
    else if (auto* component = dynamic_cast<Component*>(object))
        DestroyComponentNow(component);
}

// Lists an object before its children, depth first, so callbacks that follow this list reach a
// parent ahead of what hangs below it.
void World::CollectSubtree(GameObject* go, std::vector<std::shared_ptr<ObjectHandle>>& out) const {
    out.push_back(go->handle());
    for (Transform* child : go->transform_->children_) CollectSubtree(child->gameObject(), out);
}

void World::DestroyGameObjectNow(GameObject* go) {
    std::vector<std::shared_ptr<ObjectHandle>> tree;
    CollectSubtree(go, tree);
    // Marked as a whole before the first callback, so a Destroy on any object of the tree from
    // inside OnDisable or OnDestroy does nothing more.
    for (auto& h : tree) static_cast<Object*>(h->object)->destroying_ = true;
    // First every script leaves (OnDisable), then every script hears OnDestroy.
    for (auto& h : tree) {
        auto* node = static_cast<GameObject*>(h->object);
        if (!node) continue;
        for (auto& c : node->components_) {
            auto* script = AsScript(c.get());
            if (!script) continue;
            if (node->activeInHierarchy_ && script->awoken_ && script->enabled()) DisableBehaviour(script);
            StopAllCoroutines(script);
        }
    }
    for (auto& h : tree) {
        auto* node = static_cast<GameObject*>(h->object);
        if (!node) continue;
        // Goes by index and reads the size on each turn, because OnDestroy may add components to
        // the object.
        for (size_t i = 0; i < node->components_.size(); ++i) {
            NotifyDestroyed(node->components_[i].get());
            auto* script = AsScript(node->components_[i].get());
            if (script && script->awoken_) {
                Unlist(script);
                Guarded([&] { script->OnDestroy(); });
                StopAllCoroutines(script);
            }
        }
    }
    if (!go->handle()->object) return;
    // Unhooked from its parent before it is deleted, so the parent's child list keeps no pointer
    // to freed memory.
    Transform* parent = go->transform_->parent_;
    if (parent) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), go->transform_), siblings.end());
        go->transform_->parent_ = nullptr;
    }
    DeleteSubtree(go);
}

// Frees the objects without callbacks. The tree is collected again because the callbacks may have
// changed what hangs below the root.
void World::DeleteSubtree(GameObject* go) {
    std::vector<std::shared_ptr<ObjectHandle>> tree;
    CollectSubtree(go, tree);
    for (auto& h : tree) {
        auto* node = static_cast<GameObject*>(h->object);
        if (!node) continue;
        for (auto& c : node->components_)
            if (auto* script = AsScript(c.get())) Unlist(script);
        // Links are cut in every node first; the deletions below go by age and not by tree order,
        // so a parent may be freed before its child.
        node->transform_->children_.clear();
        node->transform_->parent_ = nullptr;
    }
    // The world's list is in the order objects were made, so its ids ascend:
    // a node's slot is found by halves, and a node made right after the one
    // before it (a clone's tree) sits in the next slot. They go oldest first.
    std::vector<std::pair<int, GameObject*>> doomed;
    doomed.reserve(tree.size());
    for (auto& h : tree)
        if (h->object) doomed.emplace_back(h->instanceId, static_cast<GameObject*>(h->object));
    std::sort(doomed.begin(), doomed.end());
    size_t next = 0;
    // Example: slot ids 3, 7, 8, 9, 12 and doomed ids 7, 8, 12. Slot 0 holds 3, so 7 is searched
    // and found in slot 1; 8 is right in slot 2; slot 3 holds 9, so 12 is searched and found in
    // slot 4.
    for (auto [id, node] : doomed) {
        size_t at = next;
        if (at >= slotIds_.size() || slotIds_[at] != id)
            at = static_cast<size_t>(std::lower_bound(slotIds_.begin(), slotIds_.end(), id) - slotIds_.begin());
        if (at < gameObjects_.size() && gameObjects_[at].get() == node) {
            // Frees the object and leaves an empty slot whose id stays, so slotIds_ remains in
            // rising order for the next search.
            gameObjects_[at].reset();
            next = at + 1;
            continue;
        }
        for (auto& slot : gameObjects_)
            if (slot.get() == node) slot.reset();
    }
    listsHaveHoles_ = true;
}

// Observers hear of it first, while the component is still whole. A script then gets OnDisable if
// it was in use, loses its routines, and gets OnDestroy if it ever woke.
void World::DestroyComponentNow(Component* component) {
    GameObject* go = component->gameObject();
    NotifyDestroyed(component);
    if (auto* script = AsScript(component)) {
        if (go && go->activeInHierarchy_ && script->awoken_ && script->enabled()) DisableBehaviour(script);
        StopAllCoroutines(script);
        if (script->awoken_) Guarded([&] { script->OnDestroy(); });
        Unlist(script);
        StopAllCoroutines(script);
    }
    if (!go) return;
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == component) {
            // Held until the list is in order again, so the component's destructor runs when the
            // list no longer has an entry for it.
            auto owned = std::move(*it);
            list.erase(it);
            break;
        }
}

// Accepts an object or one of its components. It marks the root alone, which is enough: SceneOf
// and ProcessSceneLoad both go by the root's scene.
void World::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* component = dynamic_cast<Component*>(object)) go = component->gameObject();
    if (!go) return;
    if (go->transform_->parent_) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    go->scene_ = ddolHandle_;
}

// Climbs to the root, as a child's own scene_ may be out of date after it was moved below another
// object.
int World::SceneOf(const GameObject* go) const {
    const Transform* t = go->transform_;
    while (t->parent_) t = t->parent_;
    return t->gameObject()->scene_;
}

std::vector<Transform*>::iterator World::SiblingSlot(Transform* parent, Transform* child) {
    auto& siblings = parent->children_;
    // A pool hands out its instances one after another from the same stretch
    // of its root's children while newly returned ones pile up behind them:
    // the next to leave is usually beside the last one that left.
    if (lastLeft_.parent == parent) {
        // If the child at index 5 left last, its old neighbours are now at 4 and 5, so those two
        // places are tried before the search.
        const size_t at = lastLeft_.index;
        if (at > 0 && at - 1 < siblings.size() && siblings[at - 1] == child) return siblings.begin() + (at - 1);
        if (at < siblings.size() && siblings[at] == child) return siblings.begin() + at;
    }
    // From the back: pooled bodies leave a big root in about the order they came.
    if (auto at = std::find(siblings.rbegin(), siblings.rend(), child); at != siblings.rend()) return std::next(at).base();
    return siblings.end();
}

void World::Reparent(Transform* child, Transform* parent) {
    GameObject* go = child->gameObject();
    if (Transform* old = child->parent_) {
        // Must run before the link is cut, because SceneOf climbs through parent_.
        go->scene_ = SceneOf(go);  // a root keeps the scene it had as a child
        auto& siblings = old->children_;
        if (auto at = SiblingSlot(old, child); at != siblings.end()) {
            // Remembered for the next SiblingSlot call. It is a hint only: that call compares the
            // child before it uses the place, so an outdated index costs a search and no more.
            lastLeft_ = {old, static_cast<size_t>(at - siblings.begin())};
            siblings.erase(at);
        }
    }
    child->parent_ = parent;
    if (parent) parent->children_.push_back(child);
    ApplyActiveState(go, parent ? parent->gameObject()->activeInHierarchy_ : true);
}

// Returns the oldest match, as the list is in creation order. Inactive objects and those marked
// for destruction are passed over.
GameObject* World::Find(std::string_view name) const {
    for (const auto& go : gameObjects_)
        if (go && !go->destroying_ && go->activeInHierarchy_ && go->name() == name) return go.get();
    return nullptr;
}

// Inactive objects are included, unlike in Find; those marked for destruction are left out.
std::vector<GameObject*> World::AllGameObjects() const {
    std::vector<GameObject*> all;
    all.reserve(gameObjects_.size());
    for (const auto& go : gameObjects_)
        if (go && !go->destroying_) all.push_back(go.get());
    return all;
}

// Null means the object was not part of the copied tree. Searching by halves needs `objects`
// ordered by original, so `sorted` may be set only once that has been done.
Object* World::CloneMap::CopyOf(const Object* original) const {
    if (sorted) {
        auto it = std::lower_bound(objects.begin(), objects.end(), original,
                                   [](const auto& entry, const Object* key) { return entry.first < key; });
        return it != objects.end() && it->first == original ? it->second : nullptr;
    }
    for (const auto& [from, to] : objects)
        if (from == original) return to;
    return nullptr;
}

namespace {
// Points references into the copied tree at the copies; others stay.
void Remap(SerializedValue& value, const World::CloneMap& copies) {
    switch (value.kind()) {
        case SerializedValue::Kind::Object:
            if (Object* copy = copies.CopyOf(value.AsObject())) value = SerializedValue::ObjectRef(copy);
            break;
        case SerializedValue::Kind::List:
            for (auto& item : value.items()) Remap(item, copies);
            break;
        case SerializedValue::Kind::Record:
            for (auto& field : value.fields()) Remap(field.second, copies);
            break;
        default: break;
    }
}
}  // namespace

// Copies one object and then its children, noting each original with its copy in `copies`. No
// callback of the game's scripts is made from here: the clones stay inactive, and Instantiate
// switches them on when the tree is complete. A root takes *rootName, which is moved from, or the
// original's name with "(Clone)" added; "Tree" becomes "Tree(Clone)".
GameObject* World::CloneTree(const GameObject* original, Transform* parent, bool isRoot, std::string* rootName,
                             CloneMap& copies) {
    std::string name;
    if (!isRoot) {
        name = original->name();
    } else if (rootName) {
        name = std::move(*rootName);
    } else {
        constexpr std::string_view suffix = "(Clone)";
        name.reserve(original->name().size() + suffix.size());
        name.append(original->name()).append(suffix);
    }
    GameObject* clone = CreateGameObject(std::move(name), original->components_.size());
    copies.objects.emplace_back(original, clone);
    copies.objects.emplace_back(original->transform_, clone->transform_);
    clone->activeSelf_ = original->activeSelf_;
    clone->activeInHierarchy_ = false;  // switched on once the whole tree exists
    clone->layer_ = original->layer_;
    clone->tag_ = original->tag_;
    const Transform* from = original->transform_;
    Transform* to = clone->transform_;
    to->localPosition_ = from->localPosition_;
    to->localRotation_ = from->localRotation_;
    to->localScale_ = from->localScale_;
    to->UpdatePlain();
    if (parent) {
        to->parent_ = parent;
        parent->children_.push_back(to);
    }
    to->children_.reserve(from->children_.size());
    for (const auto& c : original->components_) {
        // The transform came with CreateGameObject and had its values copied above; a component
        // about to be destroyed is not carried over.
        if (c.get() == from || c->IsDestroying()) continue;
        auto copy = c->type()->Clone(*c);
        if (!copy) continue;
        copy->gameObject_ = clone;
        copy->transform_ = clone->transform_;
        copy->type_ = c->type();
        copy->awoken_ = false;
        // One cast for a script (the common case), which is a behaviour too.
        MonoBehaviour* script = AsScript(copy.get());
        if (Behaviour* behaviour = script ? script : dynamic_cast<Behaviour*>(copy.get()))
            behaviour->enabled_ = static_cast<const Behaviour*>(c.get())->enabled_;
        copies.objects.emplace_back(c.get(), copy.get());
        // These copies did not take over the original's values, so Instantiate fills in their
        // registered fields afterwards.
        if (!c->type()->copiesOnInstantiate()) copies.fresh.emplace_back(c.get(), copy.get());
        if (script) {
            // A copy has not started and is on no list, whatever the original's state. With an
            // index of 5 left in it, EnableBehaviour would not list the copy, and Unlist would
            // empty slot 5, which belongs to another script.
            script->started_ = false;
            script->inStartQueue_ = false;
            script->updateIndex_ = script->lateUpdateIndex_ = -1;
        }
        clone->components_.push_back(std::move(copy));
    }
    for (Transform* child : from->children_) CloneTree(child->gameObject(), to, false, nullptr, copies);
    return clone;
}

// Works in three steps: copy the tree, fill the fields of fresh components, switch the tree on.
// The fields come after the copying because a reference may point at any object in the tree, and
// before the switch so that Awake and OnEnable already find them set.
GameObject* World::Instantiate(const GameObject* original, Transform* parent, std::string* name) {
    if (!original) return nullptr;
    // A body's tree fits in here; a big prefab's spills over to the heap.
    alignas(std::max_align_t) std::byte buffer[1024];
    // Declared before `copies`, whose lists live in this memory, so it is released after them.
    std::pmr::monotonic_buffer_resource memory(buffer, sizeof buffer);
    CloneMap copies(&memory);
    copies.objects.reserve(24);
    copies.fresh.reserve(8);
    GameObject* clone = CloneTree(original, parent, true, name, copies);
    // Fresh components get what the engine serialized: their registered fields.
    bool sorted = false;
    for (auto [from, to] : copies.fresh) {
        // Climbs from the component's own script type through its bases, so inherited fields are
        // set too.
        for (const ScriptType* type = ScriptRegistry::TypeOf(*from); type; type = type->base)
            for (const FieldInfo& field : type->fields) {
                // A big tree is looked up by halves, a body's handful by a scan.
                if (!sorted && copies.objects.size() > 32) {
                    std::sort(copies.objects.begin(), copies.objects.end());
                    // Done once and only when a field needs it. Nothing is added to
                    // `copies.objects` after CloneTree, so the order holds for the rest of the
                    // loop.
                    copies.sorted = sorted = true;
                }
                SerializedValue value = field.get(*from);
                Remap(value, copies);
                field.set(*to, value);
            }
    }
    // The whole tree was made inactive in hierarchy; bring up those that should be active.
    ApplyActiveState(clone, parent ? parent->gameObject()->activeInHierarchy_ : true);
    return clone;
}

// ---- invokes ---------------------------------------------------------------

void World::AddInvoke(MonoBehaviour* owner, std::string method, float seconds, float repeatRate) {
    // Negative times count as 0. At time 4 a delay of 1.5 is due at 5.5; a repeat rate of 0 means
    // the call runs once.
    invokes_.push_back({owner->handle(), std::move(method), time + std::max(0.0f, seconds), std::max(0.0f, repeatRate)});
}

void World::CancelInvoke(const MonoBehaviour* owner, std::string_view method) {
    // Marks the entries and does not erase them; RunInvokes sweeps out the marked ones on its next
    // turn.
    for (auto& invoke : invokes_)
        if (invoke.owner->object == owner && invoke.method == method) invoke.cancelled = true;
}

int World::InvokeCount() const {
    return static_cast<int>(std::count_if(invokes_.begin(), invokes_.end(),
                                          [](const PendingInvoke& invoke) { return !invoke.cancelled; }));
}

int World::CoroutineCount() const {
    return static_cast<int>(std::count_if(coroutines_.begin(), coroutines_.end(),
                                          [](const std::shared_ptr<CoroutineState>& s) { return !s->finished && !s->stopped; }));
}

bool World::IsInvoking(const MonoBehaviour* owner, std::string_view method) const {
    for (const auto& invoke : invokes_)
        if (!invoke.cancelled && invoke.owner->object == owner && invoke.method == method) return true;
    return false;
}

// Calls the due methods of this frame. A repeat counts from the time the call was due, not from
// now, so it does not drift: due at 2.0, repeated every 0.5 and run at 2.1, it is next due at 2.5.
// After a long frame, missed turns are made up one per frame.
void World::RunInvokes() {
    if (invokes_.empty()) return;
    // Due calls run in the order of their times; calls they add wait for a later frame.
    std::vector<PendingInvoke> due;
    for (auto& invoke : invokes_)
        if (!invoke.cancelled && invoke.at <= time) {
            // The copy in `due` is what runs. Marking the entry lets the sweep below drop it, and
            // a repeating call gets a fresh entry.
            due.push_back(invoke);
            invoke.cancelled = true;
        }
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    std::erase_if(invokes_, [](const PendingInvoke& invoke) { return invoke.cancelled || !invoke.owner->object; });
    // The next turn of a repeating call is in place before the call runs, so
    // that a CancelInvoke from inside it ends the repetition.
    for (const auto& invoke : due)
        if (invoke.repeat > 0.0) invokes_.push_back({invoke.owner, invoke.method, invoke.at + invoke.repeat, invoke.repeat});
    for (auto& invoke : due) {
        auto* script = static_cast<MonoBehaviour*>(invoke.owner->object);
        if (!script || script->IsDestroying()) continue;
        Guarded([&] {
            // The script's own ReceiveMessage is asked first; the registry looks the method up
            // only if that did not take it.
            if (!script->ReceiveMessage(invoke.method, {})) ScriptRegistry::Dispatch(*script, invoke.method, {});
        });
    }
}

// ---- coroutines ------------------------------------------------------------

Coroutine World::StartCoroutine(MonoBehaviour* owner, IEnumerator routine) {
    // An empty handle comes back for a missing owner, an invalid routine or an object that is not
    // active. Otherwise the routine runs up to its first wait before this returns, not on the next
    // frame.
    if (!owner || !routine.IsValid()) return {};
    GameObject* go = owner->gameObject();
    if (!go || !go->activeInHierarchy_ || owner->IsDestroying()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (go ? go->name() : std::string()) + "' is inactive!");
        return {};
    }
    auto state = std::make_shared<CoroutineState>();
    state->owner = owner;
    state->stack.push_back(std::make_shared<IEnumerator>(std::move(routine)));
    // Listed before it first runs, so a StopAllCoroutines from inside that first stretch finds it.
    coroutines_.push_back(state);
    Advance(state);
    return Coroutine(state);
}

// A routine that stops itself is still running on its stack, so the stack is left alone and
// Advance clears it after the routine has yielded.
void World::StopCoroutine(const Coroutine& coroutine) {
    auto& state = coroutine.state();
    if (!state) return;
    state->stopped = true;
    if (!state->running) state->stack.clear();
}

void World::StopAllCoroutines(const MonoBehaviour* owner) {
    for (auto& state : coroutines_)
        if (state->owner == owner && !state->finished && !state->stopped) {
            state->stopped = true;
            if (!state->running) state->stack.clear();
        }
}

// Runs a routine until it has to wait, ends, throws or is stopped. The stack holds nested
// enumerators with the innermost on top: yielding one pushes it and runs it at once, and when it
// ends the one below goes on in the same call. An exception ends the whole stack, not just the
// top.
void World::Advance(const std::shared_ptr<CoroutineState>& state) {
    state->running = true;
    while (!state->stopped && !state->stack.empty()) {
        // A copy of the shared pointer, which keeps the enumerator alive while it runs.
        auto top = state->stack.back();
        bool more = false;
        try {
            more = top->MoveNext();
        } catch (...) {
            Debug::LogException(std::current_exception());
            state->finished = true;
            break;
        }
        if (state->stopped) break;
        if (!more) {
            state->stack.pop_back();
            if (state->stack.empty()) state->finished = true;
            continue;  // the caller of a nested enumerator goes on at once
        }
        YieldValue value = top->TakeCurrent();
        if (auto* nested = std::get_if<std::shared_ptr<IEnumerator>>(&value)) {
            if (*nested && (*nested)->IsValid()) state->stack.push_back(*nested);
            continue;
        }
        state->wait = std::move(value);
        // Whatever the wait, it goes on in the next frame at the earliest; IsReady checks this
        // before the wait itself.
        state->notBeforeFrame = frameCount + 1;
        state->waitingEndOfFrame = std::holds_alternative<WaitForEndOfFrame>(state->wait);
        // Exception for the end of a frame: asked for during the updates of frame 10, it resumes
        // in that same frame 10. Asked for in the end-of-frame pass itself it keeps 11, or a loop
        // that waits for the end of each frame would be due again in the frame it just ran in.
        if (state->waitingEndOfFrame && !inEndOfFrame_) state->notBeforeFrame = frameCount;
        if (auto* seconds = std::get_if<WaitForSeconds>(&state->wait)) state->resumeAt = time + seconds->seconds;
        // Real time is measured from startupReal, the same base IsReady uses, so UseClock can move
        // that base without upsetting a wait.
        if (auto* real = std::get_if<WaitForSecondsRealtime>(&state->wait))
            state->resumeAt = (clock->Now() - startupReal) + real->seconds;
        break;
    }
    state->running = false;
    if (state->stopped || state->finished) state->stack.clear();
}

// Decides by the kind of wait. A timed wait compares with scaled or real time, a custom one is
// asked, and a nested Coroutine must be finished or invalid. The rest, including the end of a
// frame, need only the frame check above.
bool World::IsReady(const CoroutineState& state) const {
    if (frameCount < state.notBeforeFrame) return false;
    return std::visit(
        [&](const auto& wait) -> bool {
            using W = std::decay_t<decltype(wait)>;
            if constexpr (std::is_same_v<W, WaitForSeconds>)
                return time >= state.resumeAt;
            else if constexpr (std::is_same_v<W, WaitForSecondsRealtime>)
                return clock->Now() - startupReal >= state.resumeAt;
            else if constexpr (std::is_same_v<W, std::shared_ptr<CustomYieldInstruction>>)
                return !wait || !wait->keepWaiting();
            else if constexpr (std::is_same_v<W, Coroutine>)
                return !wait.IsValid() || wait.IsFinished();
            else
                return true;
        },
        state.wait);
}

// Called twice per frame: after the updates for ordinary waits, and with `endOfFrame` after
// rendering for the others.
void World::RunCoroutines(bool endOfFrame) {
    inEndOfFrame_ = endOfFrame;
    // Routines started during the pass are added behind `count`; they have already run their first
    // stretch in StartCoroutine.
    size_t count = coroutines_.size();
    for (size_t i = 0; i < count && i < coroutines_.size(); ++i) {
        // Copied, because a routine that starts another may make the list grow and move its
        // entries.
        auto state = coroutines_[i];
        if (state->finished || state->stopped || state->running) continue;
        if (state->waitingEndOfFrame != endOfFrame) continue;
        if (IsReady(*state)) Advance(state);
    }
    inEndOfFrame_ = false;
}

// ---- frames ----------------------------------------------------------------

void World::RunStarts() {
    // Taken out as a whole, so scripts enabled by a Start enter a fresh queue and get theirs in
    // the next frame.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& h : queue) {
        auto* script = static_cast<MonoBehaviour*>(h->object);
        if (!script) continue;
        // Cleared even if the script is skipped below. A script that is disabled right now can
        // then be queued again when EnableBehaviour runs for it.
        script->inStartQueue_ = false;
        if (script->started_ || script->IsDestroying() || !script->isActiveAndEnabled()) continue;
        script->started_ = true;
        Guarded([&] { script->Start(); });
    }
}

void World::RunUpdates(std::vector<MonoBehaviour*>& list, bool late) {
    // The scripts lie scattered over the heap: ask for the first line (the
    // flags read here) and the first of the class's own fields of one some
    // places ahead while this one runs, and for the line of the field its
    // class named of a nearer one (known from its first line, asked for before).
    constexpr size_t ScriptsAhead = 8;
    constexpr size_t FieldsAhead = 4;
    // Scripts enabled during the pass join the list's end and wait for the
    // next frame; a script leaving it only empties its slot (Compact closes
    // the holes after the frame), so every index below count stays valid.
    // The list may still move when it grows, hence data() after each call.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        MonoBehaviour* const* slots = list.data();
        if (i + ScriptsAhead < count) {
            if (const MonoBehaviour* ahead = slots[i + ScriptsAhead]) {
                __builtin_prefetch(reinterpret_cast<const char*>(ahead));
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + sizeof(MonoBehaviour));
            }
            // In range without a check of its own, since i + 8 < count holds here. frameField_
            // counts steps of 16 bytes, so a value of 5 asks for the line at byte 80; 0 means that
            // no field was named.
            if (const MonoBehaviour* ahead = slots[i + FieldsAhead]; ahead && ahead->frameField_)
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 16 * ahead->frameField_);
        }
        MonoBehaviour* script = slots[i];
        // A script enabled after this frame's RunStarts has not had its Start yet, so it is passed
        // over until then.
        if (!script || !script->started_ || script->IsDestroying()) continue;
        try {
            if (late)
                script->LateUpdate();
            else
                script->Update();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

// Catches fixed time up with game time in whole steps. With fixedTime 0, a step of 0.02 and time
// 0.05 it runs at 0.02 and 0.04, and the remaining 0.01 counts towards the next frame. The loop
// ends only because the step is above zero, which SetFixedDeltaTime sees to.
void World::RunFixedUpdates() {
    while (fixedTime + fixedDeltaTime <= time) {
        fixedTime += fixedDeltaTime;
        // Scripts enabled during a step join at the end and wait for the next.
        const size_t count = fixedUpdateList_.size();
        for (size_t i = 0; i < count; ++i) {
            MonoBehaviour* script = fixedUpdateList_[i];
            if (!script || !script->started_ || script->IsDestroying()) continue;
            try {
                script->FixedUpdate();
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        }
    }
}

void World::ProcessDestroys() {
    if (!delayedDestroys_.empty()) {
        // Moves the entries that are due to the back and keeps both groups in the order they were
        // asked for. They then go through Destroy, which marks them and puts them on the pending
        // list handled below.
        auto due = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                         [&](const DelayedDestroy& d) { return d.at > time; });
        std::vector<DelayedDestroy> ready(due, delayedDestroys_.end());
        delayedDestroys_.erase(due, delayedDestroys_.end());
        for (auto& d : ready)
            if (d.handle->object) Destroy(static_cast<Object*>(d.handle->object), 0.0f);
    }
    // Repeats until nothing is pending, so objects destroyed from an OnDestroy also go in this
    // frame.
    while (!pendingDestroy_.empty()) {
        // The two lists trade places, so each frame fills one that has room.
        auto pending = std::move(pendingDestroy_);
        pendingDestroy_ = std::move(destroySpare_);
        pendingDestroy_.clear();
        for (auto& h : pending)
            if (h->object) DestroyNow(static_cast<Object*>(h->object));
        pending.clear();
        // Keeps the larger of the two buffers as the spare, so that later frames need fewer
        // allocations.
        if (pending.capacity() > destroySpare_.capacity()) destroySpare_ = std::move(pending);
    }
}

// Closes the holes left by Unlist and DeleteSubtree and gives each moved script its new index. It
// must not run while a pass walks these lists, so Step calls it last. For [A, empty, B] the result
// is [A, B], with B's index changed from 2 to 1.
void World::Compact() {
    auto compactList = [](std::vector<MonoBehaviour*>& list, bool late) {
        size_t out = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            (late ? list[i]->lateUpdateIndex_ : list[i]->updateIndex_) = static_cast<int>(out);
            list[out++] = list[i];
        }
        list.resize(out);
    };
    if (listsHaveHoles_) {
        compactList(updateList_, false);
        compactList(lateUpdateList_, true);
        // The fixed-step slots move only when that list itself lost a script.
        if (std::erase(fixedUpdateList_, nullptr) != 0)
            for (size_t i = 0; i < fixedUpdateList_.size(); ++i) fixedUpdateSlots_[fixedUpdateList_[i]] = i;
        size_t kept = 0;
        for (size_t i = 0; i < gameObjects_.size(); ++i) {
            if (!gameObjects_[i]) continue;
            if (kept != i) {
                gameObjects_[kept] = std::move(gameObjects_[i]);
                // The id moves with its object, which keeps the two lists level and the ids in
                // rising order.
                slotIds_[kept] = slotIds_[i];
            }
            ++kept;
        }
        gameObjects_.resize(kept);
        slotIds_.resize(kept);
        listsHaveHoles_ = false;
    }
    std::erase_if(coroutines_, [](const std::shared_ptr<CoroutineState>& s) { return s->finished || s->stopped; });
}

namespace {
// Lives outside World, so World::Reset does not clear it and added systems stay for later runs.
std::vector<std::pair<FramePhase, std::function<void()>>>& Systems() {
    static std::vector<std::pair<FramePhase, std::function<void()>>> systems;
    return systems;
}

void RunSystems(FramePhase phase) {
    for (auto& [at, system] : Systems())
        if (at == phase) Guarded(system);
}
}  // namespace

// Runs one frame. The times are set first, so all callbacks of the frame see the same values. The
// order is part of the contract: starts come before updates, late updates after the coroutines,
// end-of-frame coroutines after rendering. Destruction and Compact come last, when no pass is
// using the lists.
void World::Step() {
    double now = clock->Now();
    double unscaled = now - lastFrameReal;
    // A clock that went backwards counts as no time passed, so game time does not run back.
    if (unscaled < 0.0) unscaled = 0.0;
    firstFrame = false;
    lastFrameReal = now;
    unscaledDeltaTime = static_cast<float>(unscaled);
    unscaledTime += unscaled;
    // With a capture rate each frame is equally long: 50 at time scale 1 gives 0.02, whatever the
    // clock says. Otherwise the real time is capped before it is scaled: 0.5 s under a cap of 1/3
    // at scale 2 advances the game by about 0.667.
    double scaled = captureFramerate > 0 ? timeScale / static_cast<double>(captureFramerate)
                                         : std::min(unscaled, static_cast<double>(maximumDeltaTime)) * timeScale;
    deltaTime = static_cast<float>(scaled);
    time += scaled;
    ++frameCount;

    DeliverQueuedLogMessages();
    ProcessSceneLoad();
    for (size_t i = 0; i < pollers_.size(); ++i) {
        // Copied, because the poller may remove itself or add another, and either changes the list
        // it is stored in.
        auto poller = pollers_[i].second;
        Guarded([&] { poller(); });
    }
    RunStarts();
    RunFixedUpdates();
    RunSystems(FramePhase::BeforeUpdate);
    RunUpdates(updateList_, false);
    RunInvokes();
    RunCoroutines(false);
    RunSystems(FramePhase::AfterUpdate);
    RunUpdates(lateUpdateList_, true);
    RunSystems(FramePhase::Render);
    RunCoroutines(true);
    ProcessDestroys();
    Compact();
}

// The order matters: OnApplicationQuit runs while all objects still exist, the preferences are
// saved after it so that values set there are included, and then the roots are destroyed with
// their callbacks. Scripts on inactive objects are told too, if they ever woke.
void World::Quit() {
    std::vector<std::shared_ptr<ObjectHandle>> scripts;
    for (auto& go : gameObjects_) {
        if (!go) continue;
        for (auto& c : go->components_)
            if (AsScript(c.get()) && c->awoken_) scripts.push_back(c->handle());
    }
    for (auto& h : scripts)
        if (auto* script = static_cast<MonoBehaviour*>(h->object)) Guarded([&] { script->OnApplicationQuit(); });
    PlayerPrefs::Save();
    std::vector<std::shared_ptr<ObjectHandle>> roots;
    // Roots suffice, since DestroyNow takes everything below them along.
    for (auto& go : gameObjects_)
        if (go && !go->transform_->parent_) roots.push_back(go->handle());
    for (auto& h : roots)
        if (h->object) {
            static_cast<Object*>(h->object)->destroying_ = true;
            DestroyNow(static_cast<Object*>(h->object));
        }
    Compact();
}

// Reaches awake scripts on active objects, disabled ones included. They are listed by handle
// first, so a callback may create or destroy objects without upsetting the walk.
void World::BroadcastToActiveScripts(const std::function<void(MonoBehaviour&)>& call) {
    std::vector<std::shared_ptr<ObjectHandle>> scripts;
    for (auto& go : gameObjects_) {
        if (!go || !go->activeInHierarchy_) continue;
        for (auto& c : go->components_)
            if (AsScript(c.get()) && c->awoken_) scripts.push_back(c->handle());
    }
    for (auto& h : scripts)
        if (auto* script = static_cast<MonoBehaviour*>(h->object)) Guarded([&] { call(*script); });
}

void World::BroadcastFocus(bool focus) {
    BroadcastToActiveScripts([focus](MonoBehaviour& script) { script.OnApplicationFocus(focus); });
}

void World::BroadcastPause(bool pause) {
    BroadcastToActiveScripts([pause](MonoBehaviour& script) { script.OnApplicationPause(pause); });
}

int World::AddPoller(std::function<void()> poller) {
    // Pollers and destroy observers draw from one counter, so an id is not shared between the two
    // lists.
    int id = nextPollerId_++;
    pollers_.emplace_back(id, std::move(poller));
    return id;
}

int World::AddDestroyObserver(std::function<void(const Component*)> observer) {
    int id = nextPollerId_++;
    destroyObservers_.emplace_back(id, std::move(observer));
    return id;
}

void World::RemoveDestroyObserver(int id) {
    std::erase_if(destroyObservers_, [id](const auto& o) { return o.first == id; });
}

// Calls each observer from a copy, so it may remove itself while it runs.
void World::NotifyDestroyed(const Component* component) {
    for (size_t i = 0; i < destroyObservers_.size(); ++i) {
        auto observer = destroyObservers_[i].second;
        Guarded([&] { observer(component); });
    }
}

void World::RemovePoller(int id) {
    std::erase_if(pollers_, [id](const auto& p) { return p.first == id; });
}

// ---- scenes ----------------------------------------------------------------

void World::RegisterScene(std::string name, SceneManager::Builder builder) {
    // Registering a name again replaces its builder.
    builders_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

// Only queues the load; ProcessSceneLoad does it during a later Step. A bundle's scene comes
// before a registered one of the same name. For an unknown name the error is logged and the
// operation completes at once, so a caller waiting for it is not stuck.
std::shared_ptr<AsyncOperation> World::RequestSceneLoad(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    SceneManager::Builder builder = bundleSceneFinder ? bundleSceneFinder(name) : nullptr;
    if (!builder) {
        auto registered = builders_.find(name);
        if (registered == builders_.end()) {
            Debug::LogError("Scene '" + std::string(name) +
                            "' couldn't be loaded because it has not been registered or is not in a loaded scene bundle.");
            operation->Complete();
            return operation;
        }
        // A copy, so the load keeps the builder it was asked with even if the name is registered
        // again before its turn.
        builder = registered->second;
    }
    pendingLoads_.push_back({std::string(name), operation, std::move(builder)});
    return operation;
}

// Takes the queue in order and lets the front entry wait for sceneLoadFrames calls. With 3 frames
// the progress is 0.3, then 0.6, and the third call loads. With 1 the load happens on the first
// call, and the next entry follows in the same frame.
void World::ProcessSceneLoad() {
    while (!pendingLoads_.empty()) {
        PendingLoad& front = pendingLoads_.front();
        if (++front.elapsed < sceneLoadFrames) {
            front.operation->SetProgress(0.9f * static_cast<float>(front.elapsed) / static_cast<float>(sceneLoadFrames));
            return;
        }
        // Taken off the queue before any callback runs: a callback that asks for another scene
        // adds to the list, and `front` could then point at moved memory.
        PendingLoad load = std::move(front);
        pendingLoads_.erase(pendingLoads_.begin());
        std::vector<std::shared_ptr<ObjectHandle>> doomed;
        for (auto& go : gameObjects_)
            if (go && !go->transform_->parent_ && go->scene_ != ddolHandle_) doomed.push_back(go->handle());
        // An OnDestroy may already have destroyed a later root in this list, hence the check of
        // each handle.
        for (auto& h : doomed)
            if (h->object) {
                static_cast<Object*>(h->object)->destroying_ = true;
                DestroyNow(static_cast<Object*>(h->object));
            }
        // Set after the old objects are gone and before the builder runs, since CreateGameObject
        // gives new objects the handle of the active scene.
        activeScene_ = Scene{nextSceneHandle_++, load.name};
        levelLoadTime = time;
        if (load.builder) Guarded([&] { load.builder(); });
        // Reached even if the builder threw, as Guarded has logged that; whoever waits for the
        // load is released either way.
        load.operation->Complete();
    }
}

}  // namespace detail

// ---- public faces ------------------------------------------------------------

using detail::World;

namespace {
// State is first touched on worker threads too (the native side's queues),
// so hooks are added under a lock.
struct ResetHookList {
    std::mutex lock;
    // Run before `hooks`, so that work is stopped before the state it uses is cleared.
    std::vector<std::function<void()>> stops;
    std::vector<std::function<void()>> hooks;
    // Registration order; entries leave when their holder is destroyed.
    std::vector<std::shared_ptr<StopOnReset::Entry>> threadOwners;
};
ResetHookList& ResetHooks() {
    static ResetHookList list;
    return list;
}
std::atomic<bool> resetting{false};
}  // namespace

bool StaticState::Resetting() { return resetting.load(std::memory_order_acquire); }

void StaticState::AddResetHook(std::function<void()> hook) {
    auto& list = ResetHooks();
    std::lock_guard guard(list.lock);
    list.hooks.push_back(std::move(hook));
}

void StaticState::AddStopHook(std::function<void()> hook) {
    auto& list = ResetHooks();
    std::lock_guard guard(list.lock);
    list.stops.push_back(std::move(hook));
}

struct StopOnReset::Entry {
    std::function<void()> stop;
    // Held while `stop` runs, and by the holder's destructor.
    std::mutex running;
    // Read and written only with `running` held. It tells ResetAll, which works from a copied
    // list, that the holder has gone in the meantime.
    bool alive = true;
};

StopOnReset::StopOnReset(std::function<void()> stop) : entry_(std::make_shared<Entry>()) {
    entry_->stop = std::move(stop);
    auto& list = ResetHooks();
    std::lock_guard guard(list.lock);
    list.threadOwners.push_back(entry_);
}

// Leaves the list, then waits for a `stop` that may be running on another thread, so the holder's
// members outlive that call. The list lock is released before `running` is taken. A `stop` may
// destroy another holder but not its own, whose mutex is held while it runs.
StopOnReset::~StopOnReset() {
    {
        auto& list = ResetHooks();
        std::lock_guard guard(list.lock);
        std::erase(list.threadOwners, entry_);
    }
    std::lock_guard running(entry_->running);
    entry_->alive = false;
}

// Works from the outside in: thread owners stop first, then the stop hooks, then the reset hooks,
// and the world and the other engine state come last. Each list runs backwards, so what registered
// last, and may build on earlier things, goes first. Resetting() is true the whole time.
void StaticState::ResetAll() {
    resetting.store(true, std::memory_order_release);
    // Run from a copy: a hook may touch state that adds its own hook, and a
    // stop may destroy another holder.
    std::vector<std::function<void()>> stops, hooks;
    std::vector<std::shared_ptr<StopOnReset::Entry>> threadOwners;
    {
        auto& list = ResetHooks();
        // Held for the copying only. A hook that calls AddResetHook would otherwise wait for a
        // lock its own thread holds; what it adds is kept for the next reset.
        std::lock_guard guard(list.lock);
        stops = list.stops;
        hooks = list.hooks;
        threadOwners = list.threadOwners;
    }
    for (auto it = threadOwners.rbegin(); it != threadOwners.rend(); ++it) {
        std::lock_guard running((*it)->running);
        if ((*it)->alive) (*it)->stop();
    }
    for (auto it = stops.rbegin(); it != stops.rend(); ++it) (*it)();
    for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
    World::Get().Reset();
    PlayerPrefs::ResetForTest();
    Application::ResetForTest();
    Random::ResetForTest();
    runtime::DateTime::SetNowProviderForTest(nullptr);
    detail::ResetLog();
    resetting.store(false, std::memory_order_release);
}

double RealClock::Now() const {
    using namespace std::chrono;
    // The steady clock is not moved by changes to the system time. Its zero point is arbitrary, so
    // only differences between readings mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

float Time::deltaTime() { return World::Get().deltaTime; }
float Time::time() { return static_cast<float>(World::Get().time); }
double Time::timeAsDouble() { return World::Get().time; }
float Time::unscaledDeltaTime() { return World::Get().unscaledDeltaTime; }
float Time::unscaledTime() { return static_cast<float>(World::Get().unscaledTime); }
double Time::unscaledTimeAsDouble() { return World::Get().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
// Reads the clock on each call, so it moves on within a frame, unlike time(), which changes only
// in Step.
double Time::realtimeSinceStartupAsDouble() {
    auto& world = World::Get();
    return world.clock->Now() - world.startupReal;
}
double Time::runningRealtimeAsDouble() {
    auto& world = World::Get();
    const double now = world.clock->Now();
    // Takes off the pauses that have ended and the one still going. With now 100, startup 10, 5 s
    // paused before and a pause since 90, the result is 100 - 10 - 5 - 10 = 75, and it stands
    // still until the resume.
    return now - world.startupReal - world.pausedReal - (world.paused ? now - world.pausedSinceReal : 0.0);
}
float Time::timeSinceLevelLoad() {
    auto& world = World::Get();
    return static_cast<float>(world.time - world.levelLoadTime);
}
int Time::frameCount() { return World::Get().frameCount; }
float Time::timeScale() { return World::Get().timeScale; }
// A scale of 0 stops game time and with it the fixed steps, but Update still runs each frame.
// Negative values become 0, as time must not run back.
void Time::SetTimeScale(float scale) { World::Get().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::maximumDeltaTime() { return World::Get().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { World::Get().maximumDeltaTime = seconds; }
int Time::captureFramerate() { return World::Get().captureFramerate; }
void Time::SetCaptureFramerate(int framesPerSecond) { World::Get().captureFramerate = framesPerSecond > 0 ? framesPerSecond : 0; }
float Time::fixedDeltaTime() { return World::Get().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Other values are ignored: with a step of 0 the loop in RunFixedUpdates would not end.
    if (seconds > 0.0f) World::Get().fixedDeltaTime = seconds;
}
float Time::fixedTime() { return static_cast<float>(World::Get().fixedTime); }

void FrameDriver::AddSystem(FramePhase phase, std::function<void()> system) {
    detail::Systems().emplace_back(phase, std::move(system));
}
// Swaps the clock without a jump in real time; null selects a new ManualClock. The ages of the
// three marks are taken on the old clock and laid out again on the new one: 30 s after startup,
// with the new clock at 1000, startupReal becomes 970.
void FrameDriver::UseClock(std::shared_ptr<Clock> clock) {
    auto& world = World::Get();
    if (!clock) clock = std::make_shared<ManualClock>();
    // Real time keeps counting from where it was, on the new clock.
    double sinceStartup = world.clock->Now() - world.startupReal;
    double sinceFrame = world.clock->Now() - world.lastFrameReal;
    double sincePause = world.clock->Now() - world.pausedSinceReal;
    world.clock = std::move(clock);
    world.startupReal = world.clock->Now() - sinceStartup;
    world.lastFrameReal = world.clock->Now() - sinceFrame;
    world.pausedSinceReal = world.clock->Now() - sincePause;
}
Clock& FrameDriver::clock() { return *World::Get().clock; }
// Null when a clock of another kind is in use; Run relies on this to choose between advancing and
// sleeping.
ManualClock* FrameDriver::manualClock() { return dynamic_cast<ManualClock*>(World::Get().clock.get()); }
void FrameDriver::Step() { World::Get().Step(); }
int FrameDriver::AddFramePoller(std::function<void()> poller) { return World::Get().AddPoller(std::move(poller)); }
void FrameDriver::RemoveFramePoller(int id) { World::Get().RemovePoller(id); }
int FrameDriver::AddDestroyObserver(std::function<void(const Component*)> observer) {
    return World::Get().AddDestroyObserver(std::move(observer));
}
void FrameDriver::RemoveDestroyObserver(int id) { World::Get().RemoveDestroyObserver(id); }
void FrameDriver::Quit() { World::Get().Quit(); }
void FrameDriver::SetFocus(bool focus) { World::Get().BroadcastFocus(focus); }
void FrameDriver::SetPause(bool pause) {
    auto& world = World::Get();
    // A repeated pause or resume changes nothing of the running time.
    if (pause && !world.paused) {
        world.paused = true;
        world.pausedSinceReal = world.clock->Now();
    } else if (!pause && world.paused) {
        world.paused = false;
        // Adds the finished pause to the total: paused at 90 and resumed at 97 adds 7. From then
        // on runningRealtimeAsDouble subtracts it through pausedReal.
        world.pausedReal += world.clock->Now() - world.pausedSinceReal;
    }
    // Scripts are told on each call, even when the state was already the same.
    world.BroadcastPause(pause);
}

// Steps frames until a quit is requested, the stop flag is set or runSeconds have passed on the
// world's clock; 0 or less sets no time limit. The checks come before each frame, so a quit
// requested beforehand runs none. Quit follows in all these cases.
int FrameDriver::Run(const RunOptions& options) {
    auto& world = World::Get();
    const double start = world.clock->Now();
    double nextFrame = start;
    while (true) {
        if (Application::quitRequested()) break;
        if (options.stopRequested && options.stopRequested->load()) break;
        if (options.runSeconds > 0.0 && world.clock->Now() - start >= options.runSeconds) break;
        Step();
        int rate = Application::targetFrameRate();
        // No display to pace the frames: an unset rate runs at 60.
        double frame = 1.0 / (rate > 0 ? rate : 60);
        // Moves a fixed timetable on instead of adding to the present, so a frame that slept a
        // little too long is followed by a shorter sleep and the average rate holds.
        nextFrame += frame;
        double now = world.clock->Now();
        // At 50 frames a second, with nextFrame at 1.02 and now at 1.5, the timetable restarts at
        // 1.5. Being late by less than one frame is still made up.
        if (nextFrame < now - frame) nextFrame = now;  // do not race to catch up after a stall
        if (nextFrame > now) {
            // A manual clock is moved on without sleeping, so such a run goes as fast as the
            // frames can be computed.
            if (auto* manual = manualClock())
                manual->Advance(nextFrame - now);
            else
                std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - now));
        }
    }
    Quit();
    return 0;
}

void SceneManager::RegisterScene(std::string name, Builder builder) {
    World::Get().RegisterScene(std::move(name), std::move(builder));
}
bool SceneManager::HasScene(std::string_view name) { return World::Get().HasScene(name); }
// The operation is dropped here, but the queued load keeps its own reference and goes ahead.
void SceneManager::LoadScene(std::string_view name) { World::Get().RequestSceneLoad(name); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return World::Get().RequestSceneLoad(name);
}
// At least 1, the number of ProcessSceneLoad calls after which a load goes through.
void SceneManager::SetLoadFrames(int frames) { World::Get().sceneLoadFrames = std::max(1, frames); }
void SceneManager::SetBundleSceneFinder(Finder finder) { World::Get().bundleSceneFinder = finder; }
Scene SceneManager::GetActiveScene() { return World::Get().activeScene(); }
int SceneManager::dontDestroyOnLoadHandle() { return World::Get().ddolHandle(); }

}  // namespace engine
