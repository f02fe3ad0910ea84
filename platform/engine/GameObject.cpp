/*
 * Gives engine objects their identity and passes most scene work on to World. Constructing an
 * Object makes its handle and lists it under a running number; destroying it clears the handle's
 * pointer and unlists it, while the handle itself may live on. Message delivery relies on this: it
 * collects handles first and skips those whose object has gone. One mutex guards the live-object
 * table, the recorded sizes and the free list of handle blocks.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/LiveObjects.h"

#include "platform/engine/Blocks.h"

#include "platform/engine/Debug.h"
#include "platform/engine/InstantiateNamed.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/World.h"

namespace engine {

using detail::BlockList;
using detail::World;

// ---- Object ------------------------------------------------------------------

namespace {
// Live objects by address with their running number, in open addressing:
// adding and removing allocate nothing, as a thousand characters with their
// objects come and go with one message.
class ObjectTable {
public:
    // Growing at three quarters full keeps some slots free, which is what ends each probe loop.
    // With 1024 slots, 768 entries fit; the next insert sees 769 * 4 = 3076 > 3072 and doubles the
    // table. An address already present keeps its slot and gets the new number.
    void Insert(Object* object, std::uint64_t number) {
        if ((count_ + 1) * 4 > slots_.size() * 3) Grow();
        size_t i = Home(object);
        while (slots_[i].object && slots_[i].object != object) i = (i + 1) & mask_;
        if (!slots_[i].object) ++count_;
        slots_[i] = {object, number};
    }
    bool Contains(const Object* object) const { return Find(object) != npos; }
    // Find stops at the first free slot, so simply emptying one would hide entries that had probed
    // past it. An unknown address is ignored.
    void Erase(const Object* object) {
        size_t hole = Find(object);
        if (hole == npos) return;
        // Backward shift: every later entry of the run that may live in the hole moves up.
        for (size_t j = (hole + 1) & mask_; slots_[j].object; j = (j + 1) & mask_) {
            const size_t home = Home(slots_[j].object);
            // An entry stays if its home lies after the hole and up to j, going round the end of
            // the table. With the hole at 5, an entry at 6 whose home is 5 moves, while one at 7
            // whose home is 7 stays. With the hole at 1023 and j at 0, home 1023 moves and home 0
            // stays.
            const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
            if (stays) continue;
            slots_[hole] = slots_[j];
            hole = j;
        }
        slots_[hole] = {};
        --count_;
    }
    size_t size() const { return count_; }
    // Visits in slot order, which follows the hashed addresses and not the order of insertion, so
    // callers that need an order must sort by number. The visitor must not insert or erase, as
    // both move slots.
    template <class F>
    void ForEach(F&& visit) const {
        for (const Slot& slot : slots_)
            if (slot.object) visit(slot.object, slot.number);
    }

private:
    // A null object marks a free slot.
    struct Slot {
        Object* object = nullptr;
        std::uint64_t number = 0;
    };
    static constexpr size_t npos = static_cast<size_t>(-1);

    // Aligned addresses share their low bits, and the mask keeps just low bits, so the higher ones
    // are mixed in first to spread the entries.
    size_t Home(const Object* object) const {
        auto x = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        return static_cast<size_t>(x) & mask_;
    }
    size_t Find(const Object* object) const {
        // Before the first insert there are no slots at all, and probing would read past the empty
        // vector.
        if (slots_.empty()) return npos;
        for (size_t i = Home(object); slots_[i].object; i = (i + 1) & mask_)
            if (slots_[i].object == object) return i;
        return npos;
    }
    // Sizes run 1024, 2048, 4096 and so on; they must stay powers of two for mask_ to work as a
    // remainder. Entries are inserted anew because their home depends on the mask, and they keep
    // their numbers, so the order of All() survives.
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        count_ = 0;
        for (const Slot& slot : old)
            if (slot.object) Insert(slot.object, slot.number);
    }

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    size_t count_ = 0;
};

// Objects are made on loader threads too, so the list has a lock. It is never
// destroyed: objects with static storage may outlive any other static.
struct LiveObjectList {
    std::mutex mutex;
    // Insertion order by a running number; sizes only of objects that declared one.
    ObjectTable order;
    std::unordered_map<const Object*, std::int64_t> sizes;
    std::uint64_t next = 0;
    // Every engine object has a handle, and a body clone makes three at once:
    // their blocks come from a free list (see Blocks.h). They are taken under
    // this lock, which a new object holds anyway to be listed. Handles die on
    // any thread (the last Ref may be anywhere), hence the lock on giving back too.
    BlockList<48, 16> handles;

    static LiveObjectList& Get() {
        static auto* list = new LiveObjectList();
        return *list;
    }
};
}  // namespace

// Adding an object that is already listed gives it a fresh number, which moves it to the end of
// All().
void LiveObjects::Add(Object* object) {
    LiveObjectList& list = LiveObjectList::Get();
    std::lock_guard lock(list.mutex);
    list.order.Insert(object, list.next++);
}

void LiveObjects::Remove(Object* object) {
    LiveObjectList& list = LiveObjectList::Get();
    std::lock_guard lock(list.mutex);
    list.order.Erase(object);
    // Sizes are keyed by address, and a later object may be built at the same one; an entry left
    // here would pass its size to that object.
    if (!list.sizes.empty()) list.sizes.erase(object);
}

// The lock is held just for the copy, and sorting runs after it. Numbers are unique, so they alone
// decide the order, oldest first. The result holds plain pointers that do not keep the objects
// alive.
std::vector<Object*> LiveObjects::All() {
    LiveObjectList& list = LiveObjectList::Get();
    std::vector<std::pair<std::uint64_t, Object*>> sorted;
    {
        std::lock_guard lock(list.mutex);
        sorted.reserve(list.order.size());
        list.order.ForEach([&](Object* object, std::uint64_t number) { sorted.emplace_back(number, object); });
    }
    std::sort(sorted.begin(), sorted.end());
    std::vector<Object*> all;
    all.reserve(sorted.size());
    for (const auto& entry : sorted) all.push_back(entry.second);
    return all;
}

std::int64_t LiveObjects::RuntimeMemorySize(const Object* object) {
    LiveObjectList& list = LiveObjectList::Get();
    std::lock_guard lock(list.mutex);
    const auto found = list.sizes.find(object);
    return found == list.sizes.end() ? 0 : found->second;
}

void LiveObjects::SetRuntimeMemorySize(const Object* object, std::int64_t bytes) {
    LiveObjectList& list = LiveObjectList::Get();
    std::lock_guard lock(list.mutex);
    // A size for an unlisted object is dropped, as no Remove would come to clear it.
    // RuntimeMemorySize answers 0 for an object without an entry.
    if (list.order.Contains(object)) list.sizes[object] = bytes;
}

namespace {
// Hands out the one block taken for it (under the live-object lock), and
// gives blocks back to the list.
template <class T>
struct HandleAllocator {
    using value_type = T;
    explicit HandleAllocator(void* block) : block(block) {}
    template <class U>
    HandleAllocator(const HandleAllocator<U>& other) : block(other.block) {}
    static_assert(alignof(T) <= 16, "handle blocks are 16-byte aligned");
    // The block given to the constructor serves one request; a further one of that size gets fresh
    // memory as large as a whole block. Larger requests get plain memory, and deallocate repeats
    // the same size test to tell the two apart.
    T* allocate(std::size_t n) {
        constexpr std::size_t size = decltype(LiveObjectList::handles)::BlockSize;
        // A block goes back to the list whatever made it, so it is made whole.
        if (n == 1 && sizeof(T) <= size)
            return static_cast<T*>(block ? std::exchange(block, nullptr) : ::operator new(size));
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    // Takes the list's mutex itself, and that mutex is not recursive: letting go of the last
    // reference to a handle while holding it would deadlock.
    void deallocate(T* p, std::size_t n) {
        if (n == 1 && sizeof(T) <= decltype(LiveObjectList::handles)::BlockSize) {
            LiveObjectList& list = LiveObjectList::Get();
            std::lock_guard lock(list.mutex);
            list.handles.GiveLocked(p);
        } else {
            ::operator delete(p);
        }
    }
    // Equal because memory from one allocator may be given back through another; block plays no
    // part in that.
    template <class U>
    bool operator==(const HandleAllocator<U>&) const {
        return true;
    }
    // Null once allocate has handed it out. Converting to another type copies the pointer, so of
    // all the copies just one may allocate.
    void* block;
};

// Gives a new object its handle and lists it, under one lock. The handle is
// complete before the object can be seen in the list.
void Enter(Object* object, std::shared_ptr<detail::ObjectHandle>& handle, const Object* copiedFrom) {
    const int id = World::Get().NextInstanceId();
    LiveObjectList& list = LiveObjectList::Get();
    std::lock_guard lock(list.mutex);
    handle = std::allocate_shared<detail::ObjectHandle>(
        HandleAllocator<detail::ObjectHandle>(list.handles.TakeLocked()));
    handle->object = object;
    handle->instanceId = id;
    list.order.Insert(object, list.next++);
    // A copy takes over the recorded size of its source. A size of 0 needs no entry, since a
    // missing one reads as 0.
    if (copiedFrom && !list.sizes.empty())
        if (const auto found = list.sizes.find(copiedFrom); found != list.sizes.end() && found->second)
            list.sizes[object] = found->second;
}
}  // namespace

Object::Object() { Enter(this, handle_, nullptr); }

// A copy shares the name but gets a handle, id and running number of its own.
Object::Object(const Object& other) : name_(other.name_) { Enter(this, handle_, &other); }

Object::~Object() {
    // Whoever still holds the handle reads null from here on, which is how DeliverMessage and
    // SendMessageUpwards notice a destroyed object.
    handle_->object = nullptr;
    LiveObjects::Remove(this);
}

void Object::Destroy(Object* object, float delay) { World::Get().Destroy(object, delay); }
void Object::DestroyImmediate(Object* object) { World::Get().DestroyImmediate(object); }
bool Object::DestroysPending() { return World::Get().DestroysPending(); }
void Object::DontDestroyOnLoad(Object* object) { World::Get().DontDestroyOnLoad(object); }

// ---- Type --------------------------------------------------------------------

Type::Type(std::type_index index, std::string fullName, Factory factory, Cloner cloner, bool hasUpdate,
           bool hasLateUpdate, bool hasRenderImage, bool copiesOnInstantiate, bool isScript, bool hasFixedUpdate)
    : index_(index),
      fullName_(std::move(fullName)),
      name_(detail::SimpleName(fullName_)),
      factory_(factory),
      cloner_(cloner),
      hasUpdate_(hasUpdate),
      hasLateUpdate_(hasLateUpdate),
      hasRenderImage_(hasRenderImage),
      copiesOnInstantiate_(copiesOnInstantiate),
      isScript_(isScript),
      hasFixedUpdate_(hasFixedUpdate) {}

// Null when the type has no factory; AddComponent hands that on to World unchecked. Clone does the
// same without a cloner.
std::unique_ptr<Component> Type::Create() const { return factory_ ? factory_() : nullptr; }
std::unique_ptr<Component> Type::Clone(const Component& original) const {
    return cloner_ ? cloner_(original) : nullptr;
}

// ---- GameObject --------------------------------------------------------------

GameObject::GameObject(std::string name) { SetName(std::move(name)); }

// Popping from the back destroys components in reverse order and stops at the front one, where the
// transform sits.
GameObject::~GameObject() {
    // Components go before the object; the transform last, as others may read it.
    while (components_.size() > 1) components_.pop_back();
    // The transform was made in a block of the engine's (World::CreateGameObject).
    if (!components_.empty() && components_.front().get() == transform_) {
        // The destructor is called by hand and the pointer released, because the memory must
        // return to Blocks<Transform>; the unique_ptr would delete it instead.
        transform_->~Transform();
        detail::Blocks<Transform>::Give(components_.front().release());
    }
    components_.clear();
}

GameObject* GameObject::Create(std::string name) { return World::Get().CreateGameObject(std::move(name)); }

GameObject* GameObject::Find(std::string_view name) { return World::Get().Find(name); }

// Inactive objects are skipped, and among several matches the first in the order of AllGameObjects
// wins.
GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : AllGameObjects())
        if (go->activeInHierarchy() && go->CompareTag(tag)) return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (GameObject* go : AllGameObjects())
        if (go->activeInHierarchy() && go->CompareTag(tag)) found.push_back(go);
    return found;
}

void GameObject::SetActive(bool active) { World::Get().SetActive(this, active); }

Component* GameObject::AddComponent(const Type& type) {
    // Checked before type.Create() runs, so no component is built for an object on its way out.
    if (IsDestroying()) return nullptr;
    return World::Get().AddComponent(this, type, type.Create());
}

// Returns the first match in component order. Components without a type and those already being
// destroyed are passed over, so a replacement can be found while the old one is still attached.
Component* GameObject::GetComponent(const Type& type) const {
    for (const auto& component : components_)
        if (component->type() && *component->type() == type && !component->IsDestroying()) return component.get();
    return nullptr;
}

void GameObject::SendMessage(std::string_view method, const runtime::Box& argument, SendMessageOptions options) {
    if (!DeliverMessage(method, argument) && options == SendMessageOptions::RequireReceiver)
        Debug::LogError("SendMessage " + std::string(method) + " has no receiver!");
}

void GameObject::SendMessageUpwards(std::string_view method, const runtime::Box& argument, SendMessageOptions options) {
    // The chain is taken first: a handler may destroy or reparent an object on it.
    std::vector<std::shared_ptr<detail::ObjectHandle>> chain;
    // The chain starts with this object itself and ends at the root.
    for (Transform* at = transform(); at; at = at->parent()) chain.push_back(at->gameObject()->handle());
    bool received = false;
    // The |= calls DeliverMessage even when received is already true, so an ancestor hears the
    // message although a child has handled it; || would stop at the first receiver.
    for (auto& h : chain)
        if (auto* object = static_cast<GameObject*>(h->object)) received |= object->DeliverMessage(method, argument);
    if (!received && options == SendMessageOptions::RequireReceiver)
        Debug::LogError("SendMessageUpwards " + std::string(method) + " has no receiver!");
}

// Handles are collected before the first call because a handler may add or destroy components and
// so change components_. Neither the object's active state nor a script's enabled flag is looked
// at.
bool GameObject::DeliverMessage(std::string_view method, const runtime::Box& argument) {
    bool received = false;
    std::vector<std::shared_ptr<detail::ObjectHandle>> scripts;
    for (auto& c : components_)
        if (dynamic_cast<MonoBehaviour*>(c.get())) scripts.push_back(c->handle());
    for (auto& h : scripts) {
        auto* script = static_cast<MonoBehaviour*>(h->object);
        if (!script) continue;
        try {
            // A handler set by RegisterMessage comes first; the registry is asked just when there
            // is none, so one script does not handle a message twice.
            if (script->ReceiveMessage(method, argument) || ScriptRegistry::Dispatch(*script, method, argument))
                received = true;
        } catch (...) {
            // A throwing handler was still a receiver, so no missing-receiver error follows, and
            // the remaining scripts get their turn.
            received = true;
            Debug::LogException(std::current_exception());
        }
    }
    return received;
}

int GameObject::sceneHandle() const { return World::Get().SceneOf(this); }

std::vector<GameObject*> AllGameObjects() { return World::Get().AllGameObjects(); }

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return World::Get().Instantiate(original, parent);
}

GameObject* InstantiateNamed(const GameObject* original, std::string name, Transform* parent) {
    return World::Get().Instantiate(original, parent, &name);
}

// ---- Component ---------------------------------------------------------------

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : Object::name(); }

// Renames the whole game object when there is one, to match name(), which reads from it.
void Component::SetName(std::string name) {
    if (gameObject_)
        gameObject_->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

const std::string& Component::tag() const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const { return this->tag() == tag; }

void Component::SendMessage(std::string_view method, const runtime::Box& argument, SendMessageOptions options) const {
    // Without a game object the message is dropped silently, even under RequireReceiver.
    if (gameObject_) gameObject_->SendMessage(method, argument, options);
}

void Behaviour::SetEnabled(bool enabled) { World::Get().SetEnabled(this, enabled); }

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && !IsDestroying();
}

// ---- MonoBehaviour -----------------------------------------------------------

MonoBehaviour::~MonoBehaviour() = default;

Coroutine MonoBehaviour::StartCoroutine(IEnumerator routine) {
    return World::Get().StartCoroutine(this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(const Coroutine& coroutine) {
    // An empty coroutine, or one that another script owns, is left alone.
    if (coroutine.state() && coroutine.state()->owner == this) World::Get().StopCoroutine(coroutine);
}

void MonoBehaviour::StopAllCoroutines() { World::Get().StopAllCoroutines(this); }

// Packs the field's offset into one byte in steps of 16: offset 200 becomes 12, the step starting
// at 192. The upper bound keeps the result within 255, as 4095 / 16 = 255. Offsets outside 128 to
// 4095 give 0, which no accepted offset can, since the smallest is 128 / 16 = 8.
void MonoBehaviour::SetFrameField(const void* field) {
    const std::ptrdiff_t offset = static_cast<const char*>(field) - reinterpret_cast<const char*>(this);
    frameField_ = offset >= 128 && offset < 256 * 16 ? static_cast<std::uint8_t>(offset / 16) : 0;
}

// The map is made on first use, so scripts without handlers carry just a null pointer. Registering
// a name again replaces its handler.
void MonoBehaviour::RegisterMessage(std::string method, MessageHandler handler) {
    if (!messageHandlers_) messageHandlers_ = std::make_unique<std::unordered_map<std::string, MessageHandler>>();
    (*messageHandlers_)[std::move(method)] = std::move(handler);
}

bool MonoBehaviour::ReceiveMessage(std::string_view method, const runtime::Box& argument) {
    if (!messageHandlers_) return false;
    auto it = messageHandlers_->find(std::string(method));
    // An empty handler counts as none, which lets DeliverMessage go on to the registry.
    if (it == messageHandlers_->end() || !it->second) return false;
    auto handler = it->second;  // the handler may replace itself
    handler(argument);
    return true;
}

// The same as InvokeRepeating with a repeat rate of 0.
void MonoBehaviour::Invoke(std::string_view method, float seconds) { InvokeRepeating(method, seconds, 0.0f); }

void MonoBehaviour::InvokeRepeating(std::string_view method, float seconds, float repeatRate) {
    // The method is checked when it is scheduled, not when it falls due. A name in
    // messageHandlers_ is enough; otherwise the registry must know a method with the Void
    // signature, or a warning is logged and nothing is scheduled.
    if (!messageHandlers_ || !messageHandlers_->count(std::string(method))) {
        const ScriptType* type = ScriptRegistry::TypeOf(*this);
        const MethodInfo* info = type ? ScriptRegistry::FindMethod(*type, method) : nullptr;
        if (!info || info->signature != MethodSignature::Void) {
            Debug::LogWarning("Trying to Invoke method: " + (type ? type->name : this->type()->Name()) + "." +
                              std::string(method) + " couldn't be called.");
            return;
        }
    }
    World::Get().AddInvoke(this, std::string(method), seconds, repeatRate);
}

void MonoBehaviour::CancelInvoke(std::string_view method) { World::Get().CancelInvoke(this, method); }

bool MonoBehaviour::IsInvoking(std::string_view method) const { return World::Get().IsInvoking(this, method); }

// A coroutine without state, such as a default-made one, counts as finished, and so does a stopped
// one.
bool Coroutine::IsFinished() const { return !state_ || state_->finished || state_->stopped; }

}  // namespace engine
