/*
 * Collects the named parts of an actor, requests each from the resource store for its kind and
 * keeps track of which have arrived. Names enter the element list first, CreateCallBackForList
 * then starts the loads, and each arrival comes back through OnActorLoaded until isDone holds and
 * OnResouceComplete can tell the owner. Beside that it keeps renderer data by slot, the resource
 * keys of animation clips and the control that plays them.
 */
#include "world/avatar/ActorAssemble.h"

#include "core/services/GameHost.h"
#include "world/ActorAssembleMgr.h"
#include "world/avatar/ActorResStores.h"
#include "world/avatar/MecanimControl.h"
#include "world/avatar/RendererData.h"

namespace zt {

// Loads are stopped by Clear, which the manager runs before it drops an assembly.
ActorAssemble::ActorAssemble() = default;
ActorAssemble::~ActorAssemble() = default;

// Duplicates are kept: a name added twice makes two elements and two load requests.
bool ActorAssemble::AddResData(const std::string& name, int kind) {
    if (name.empty()) return false;
    elements.push_back(ActorElement{name, false, kind});
    return true;
}

// Only null data gives false; an empty mesh name adds nothing and still counts as success.
bool ActorAssemble::CreateForActorElementData(const ActorElementData* data) {
    if (!data) return false;
    if (!data->get_mesh().empty()) AddResData(data->get_mesh(), 2);
    return true;
}

bool ActorAssemble::CreateCallBackForList(engine::GameObject* ownerObject) {
    const ActorComplete done(this, &ActorAssemble::OnActorLoaded, "ActorAssemble::OnActorLoaded");
    const void* user = ownerObject;
    const int instanceType = GetInstanceType();
    // A cached part calls back inside LoadRes, which marks an element: walk
    // a copy of the names so the list is never read while it changes.
    std::vector<std::pair<std::string, int>> parts;
    parts.reserve(elements.size());
    for (const ActorElement& element : elements)
        if (!element.name.empty()) parts.emplace_back(element.name, element.kind);
    for (const auto& [name, kind] : parts) {
        engine::Coroutine loader;
        switch (kind) {
            case 0: loader = ActorBoneRes::GetInstance()->LoadRes(name, user, instanceType, done); break;
            case 1: loader = ActorMatRes::GetInstance()->LoadRes(name, user, instanceType, done); break;
            case 2: loader = ActorMeshRes::GetInstance()->LoadRes(name, user, instanceType, done); break;
            case 3: loader = ActorAnimRes::GetInstance()->LoadRes(name, user, instanceType, done); break;
            case 4: loader = ActorGameObjectRes::GetInstance()->LoadRes(name, user, instanceType, done); break;
            // An unknown kind requests nothing, so its element stays unloaded unless OnActorLoaded
            // is given its name.
            default: continue;
        }
        // Only valid handles are kept, as these are the ones StopLoaders can still stop.
        if (loader.IsValid()) loaders.push_back(std::move(loader));
    }
    return true;
}

void ActorAssemble::OnActorLoaded(const std::string& name) {
    if (elements.empty() || name.empty()) return;
    // One call marks one element, so a name listed twice needs two callbacks before isDone turns
    // true. The kind isn't compared.
    for (ActorElement& element : elements)
        if (!element.loaded && element.name == name) {
            element.loaded = true;
            return;
        }
}

// An empty list counts as done.
bool ActorAssemble::isDone() const {
    for (const ActorElement& element : elements)
        if (!element.loaded) return false;
    return true;
}

bool ActorAssemble::OnResouceComplete() {
    // Taken out of the member before it runs, so it fires once at most, and a new callback set
    // from inside it isn't wiped afterwards.
    InstanceLoadedCallBack callBack = std::move(loadedCallBack);
    loadedCallBack = nullptr;
    // An owner gone while its parts loaded has nobody to tell.
    if (callBack && owner) callBack();
    return true;
}

const std::string& ActorAssemble::ClipKey(const std::string& animContrName, const std::string& clipName) {
    std::string id = animContrName;
    // The separator keeps pairs apart that would otherwise join to the same text, such as "ab"
    // with "c" and "a" with "bc".
    id.push_back('\0');
    id += clipName;
    auto found = clipKeys_.find(id);
    if (found == clipKeys_.end())
        found = clipKeys_.emplace(std::move(id), MecanimControl::ClipResourceName(animContrName, clipName)).first;
    return found->second;
}

void ActorAssemble::ReleaseClip(const std::string& key) {
    if (!key.empty()) ActorAnimRes::GetInstance()->RemoveElement(key, ownerKey);
}

// Builds the same keys as BindClips, so the names passed here must match those that were bound.
void ActorAssemble::ReleaseClips(const std::string& animContrName, const std::vector<std::string>& clips) {
    if (animContrName.empty()) return;
    for (const std::string& clip : clips)
        if (!clip.empty()) ReleaseClip(ClipKey(animContrName, clip));
}

void ActorAssemble::BindClips(MecanimControl& control, const std::string& animContrName,
                              const std::vector<std::string>& clips, engine::GameObject* ownerObject) {
    control.Init(animContrName, ownerObject);
    for (const std::string& clip : clips) {
        if (clip.empty()) continue;
        // The key serves both as the name registered with the control and as the one looked up in
        // the cache.
        const std::string key = ClipKey(animContrName, clip);
        control.AddAnimation(clip, key, MecanimControl::ClipFromCache(key, ownerObject));
    }
    if (!clips.empty()) control.PlayAnimation(PlayAnimationParameter(clips.front(), 0.15f, 1.0f, false, true, 0.0f, {}));
}

// Without a host nothing can be stopped, and the handles are just dropped.
void ActorAssemble::StopLoaders() {
    if (engine::MonoBehaviour* game = services::GameHost().host())
        for (engine::Coroutine& loader : loaders)
            if (loader.IsValid()) game->StopCoroutine(loader);
    loaders.clear();
}

// Resets the owner, the callback and the loaders only; the elements, renderer slots and control
// stay as they are.
void ActorAssemble::Clear() {
    owner = nullptr;
    loadedCallBack = nullptr;
    StopLoaders();
}

// Emptying the list first destroys the old data, which a resize alone would keep. The view holds
// plain pointers into it and so must be reset in the same call.
void ActorAssemble::ResetObjRenders() {
    objRenders.clear();
    objRenders.resize(SlotCount);
    objRendersView.assign(SlotCount, nullptr);
}

// Replacing a slot frees its previous data, so the view is updated at once to keep it from
// pointing at the freed object. A slot outside the current size is ignored.
void ActorAssemble::SetObjRender(int slot, std::vector<engine::Renderer*> renders) {
    if (slot < 0 || slot >= static_cast<int>(objRenders.size())) return;
    objRenders[static_cast<std::size_t>(slot)] = std::make_unique<RendererData>(renders);
    objRendersView[static_cast<std::size_t>(slot)] = objRenders[static_cast<std::size_t>(slot)].get();
}

// Null means either a slot out of range or one that hasn't been filled.
RendererData* ActorAssemble::GetObjRender(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(objRendersView.size())) return nullptr;
    return objRendersView[static_cast<std::size_t>(slot)];
}

void ActorAssemble::SetRendersLayer(int layer) {
    for (RendererData* data : objRendersView)
        if (data) data->SetRendersLayer(layer);
}

void ActorAssemble::SetMaterialInt(const std::string& name, int value) {
    for (RendererData* data : objRendersView)
        if (data) data->SetMaterialInt(name, value);
}

void ActorAssemble::SetMaterialFloat(const std::string& name, float value) {
    for (RendererData* data : objRendersView)
        if (data) data->SetMaterialFloat(name, value);
}

void ActorAssemble::SetMaterialColor(const std::string& name, const engine::Color& value) {
    for (RendererData* data : objRendersView)
        if (data) data->SetMaterialColor(name, value);
}

MecanimControl* ActorAssemble::get_MecanimatorControl() const { return mecanimatorControl.get(); }
void ActorAssemble::set_MecanimatorControl(MecanimControl* control) { mecanimatorControl = control; }

// Without an actor object or animator the current control stays in place. Otherwise the animator
// loses its controller, and a control already on the actor object is reused, so a repeated call
// doesn't add a second one.
void ActorAssemble::DynamicLoadAnimation(engine::Animator* animator, engine::GameObject* /*owner*/) {
    if (!actorObj || !animator) return;
    animator->applyRootMotion = false;
    animator->SetRuntimeAnimatorController(nullptr);
    MecanimControl* control = actorObj->GetComponent<MecanimControl>();
    if (!control) control = actorObj->AddComponent<MecanimControl>();
    mecanimatorControl = control;
}

bool ActorAssemble::IsWaitLoading() const {
    return SingleBase<ActorAssembleMgr>::GetInstance()->IsWaitLoading(this);
}

}  // namespace zt
