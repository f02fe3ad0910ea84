/*
 * Carries one effect from the load request through playback to its return to the pool. LoadRes
 * asks ParticleResMgr for an object, and OnParticleLoaded hangs it under the root when it arrives,
 * which may be at once or frames later. Play, Stop, the layer and the duration can be set before
 * that, since they live in fields that are applied or read afterwards. loadSerial ties a
 * completion to the load that asked for it. Clear undoes the whole state, and it must leave the
 * manager's counter while the flags still say which counter that is.
 */
#include "combat/effects/ParticleInstance.h"

#include "combat/effects/ParticleManager.h"
#include "core/services/GameHost.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Material.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

namespace {
float Now() { return engine::Time::time(); }
}  // namespace

engine::GameObject* ParticleInstance::root() {
    if (!root_) root_ = gameObject();
    return root_.get();
}

engine::Transform* ParticleInstance::rootTran() {
    if (!rootTran_) rootTran_ = transform();
    return rootTran_.get();
}

void ParticleInstance::LoadRes(const std::string& name, bool fake, int layerValue) {
    if (name.empty()) return;
    particleName = name;
    layer = layerValue;
    if (engine::GameObject* r = root()) r->SetName(name);
    useFake = fake;
    if (useFake) {
        loaded = true;
        return;
    }
    // The completion carries its own number: if this load is 5, a later Clear makes loadSerial 6,
    // so an answer still carrying 5 is refused and its object goes back to the cache.
    const std::uint32_t serial = ++loadSerial;
    engine::Ref<ParticleInstance> self(this);
    completeCallback = [self, serial](const std::string& loadedName, engine::GameObject* object) {
        ParticleInstance* instance = self.get();
        if (!instance || instance->loadSerial != serial) {
            // Gone or reused for another load: the object goes back to the cache.
            if (object && ParticleResMgr::HasInstance()) ParticleResMgr::GetInstance()->AddCache(loadedName, object);
            return false;
        }
        return instance->OnParticleLoaded(loadedName, object);
    };
    // With an idle object or a template at hand the completion runs inside this call, so loaded or
    // loadFailed can already be set when it returns, and the routine stored here is then empty.
    loadRoutine = ParticleResMgr::GetInstance()->LoadRes(name, completeCallback);
}

void ParticleInstance::UnLoadRes() {
    // The object is filed under particleName, so Clear calls this before it empties the name.
    if (engine::GameObject* object = ParticleObj.get()) ReleaseObject(object, particleName);
    ParticleObj.reset();
    particleSystems.clear();
    trailRenders.clear();
    systemsFound = false;
    mainSystem.reset();
}

void ParticleInstance::ReleaseObject(engine::GameObject* object, const std::string& name) {
    // At teardown the cache may already be gone; the engine then takes the object.
    if (object && ParticleResMgr::HasInstance()) ParticleResMgr::GetInstance()->AddCache(name, object);
}

// Returns true only when the object is kept, and ParticleResMgr lists it as in use on that answer.
// A refusal hands back any object first.
bool ParticleInstance::OnParticleLoaded(const std::string& name, engine::GameObject* object) {
    loadRoutine = {};
    if (name.empty() || name != particleName) {
        ReleaseObject(object, name);
        return false;
    }
    // Means that the load was answered, not that there is an object: a failed load counts as
    // loaded too.
    loaded = true;
    // ChangeCounterToFake can set useFake during a load without touching loadSerial, so the
    // completion still gets this far and has to be turned away here.
    if (useFake) {
        ReleaseObject(object, name);
        return false;
    }
    if (!object) {
        loadFailed = true;
        engine::Debug::Log("effect \"" + name + "\" could not be loaded; it plays as nothing");
        ParticleManager::GetInstance()->ChangeCounterToFiled(this);
        return false;
    }
    engine::Transform* parent = rootTran();
    if (!parent) {
        ReleaseObject(object, name);
        return false;
    }
    if (ParticleObj) UnLoadRes();
    engine::Transform* t = object->transform();
    t->SetParent(parent, false);
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalRotation(engine::Quaternion::identity());
    // An object from the cache still has the idle layer that AddCache gave it, so it needs the
    // effect's own layer again.
    ObjectCommon::SetObjectAndChildrenLayer(object, layer);
    ParticleObj = object;
    mainSystem = object->GetComponent<engine::ParticleSystem>();
    // An earlier Play could only note the wish, so the effect starts here. Play also resets the
    // start time: asked at 10 and loaded at 12, a 5 second effect ends after 17, not 15.
    if (playing) Play();
    if (loadedCallback) {
        // Emptying the field before the call lets the callback register a new one without losing
        // it.
        ParticleLoadedComplete callback = std::move(loadedCallback);
        loadedCallback = nullptr;
        callback(this);
    }
    return true;
}

bool ParticleInstance::AddLoadedCallBack(ParticleLoadedComplete callback) {
    if (!callback) return false;
    loadedCallback = std::move(callback);
    // With an object present the callback runs at once. Otherwise it waits for a load that brings
    // one, and a later registration replaces it.
    if (ParticleObj) {
        ParticleLoadedComplete run = std::move(loadedCallback);
        loadedCallback = nullptr;
        run(this);
    }
    return true;
}

const std::vector<engine::Ref<engine::ParticleSystem>>& ParticleInstance::ParticleSystems() {
    if (!systemsFound && ParticleObj) {
        // Set before the search, so an effect without particle systems is not searched again on
        // each call.
        systemsFound = true;
        for (engine::ParticleSystem* system : ParticleObj->GetComponentsInChildren<engine::ParticleSystem>(true))
            particleSystems.emplace_back(system);
        for (engine::TrailRenderer* trail : ParticleObj->GetComponentsInChildren<engine::TrailRenderer>(true))
            trailRenders.emplace_back(trail);
    }
    return particleSystems;
}

const std::vector<engine::Ref<engine::TrailRenderer>>& ParticleInstance::TrailRender() {
    ParticleSystems();
    return trailRenders;
}

void ParticleInstance::Play() {
    // Recorded even without an object, so fakes and failed loads run out by the same clock.
    playStartTime = Now();
    playing = true;
    if (!ParticleObj) return;
    for (const auto& system : ParticleSystems())
        if (system) system->Play(true);
    for (const auto& trail : TrailRender())
        if (trail) trail->SetEnabled(true);
}

void ParticleInstance::Stop() {
    playing = false;
    if (!ParticleObj) return;
    const auto& systems = ParticleSystems();
    for (std::size_t i = systems.size(); i-- > 0;)
        if (systems[i]) systems[i]->Stop();
    const auto& trails = TrailRender();
    for (std::size_t i = trails.size(); i-- > 0;) {
        if (!trails[i]) continue;
        // Drops the points already drawn, so a reused trail does not start with a streak from its
        // old place.
        trails[i]->Clear();
        trails[i]->SetEnabled(false);
    }
}

void ParticleInstance::SetPostion(float x, float y, float z) {
    if (engine::Transform* t = rootTran()) t->SetPosition(engine::Vector3(x, y, z));
}

void ParticleInstance::LookAtTarget(float x, float y, float z) {
    // Turns the loaded object, not the root; a call before the object arrives is not made up for
    // later.
    if (ParticleObj) ParticleObj->transform()->LookAt(engine::Vector3(x, y, z));
}

void ParticleInstance::set_layer(int value) {
    if (value == layer) return;
    layer = value;
    if (engine::GameObject* r = root()) ObjectCommon::SetObjectAndChildrenLayer(r, value);
}

void ParticleInstance::SetDuration(bool loop, float seconds) {
    hasDuration = true;
    durationLoop = loop;
    fixedDuration = seconds;
}

float ParticleInstance::Duration() const {
    // A set duration wins over the main system's own, and without either the default of 5 seconds
    // applies.
    if (hasDuration) return fixedDuration;
    if (const engine::ParticleSystem* system = mainSystem.get()) return system->duration();
    return DefaultDuration;
}

float ParticleInstance::StartTime() const {
    const engine::ParticleSystem* system = mainSystem.get();
    return system ? system->main.startLifetime.constant : 0.0f;
}

bool ParticleInstance::IsEnd() const {
    if (hasDuration && durationLoop) return false;
    return Now() > playStartTime + Duration();
}

float ParticleInstance::GetLeftTime() const {
    // Stands for an endless effect. A timed one past its end is negative as well: 10 + 3 - 15
    // gives -2.
    if (hasDuration && durationLoop) return -1.0f;
    return playStartTime + Duration() - Now();
}

void ParticleInstance::SetAutoRemove(bool detach, float delaySeconds) {
    autoRemove = true;
    removeTime = Now() + delaySeconds;
    if (detach) {
        if (engine::Transform* t = rootTran()) t->SetParent(nullptr, true);
    }
    // The manager hands instances out disabled, and the countdown needs Update to run.
    SetEnabled(true);
}

void ParticleInstance::Update() {
    if (autoRemove && Now() > removeTime) {
        autoRemove = false;
        ParticleManager::GetInstance()->AddCache(this);
    }
}

void ParticleInstance::_SetUIParticleOption(bool on) {
    if (!ParticleObj) return;
    const std::string prefix = UiSkipPrefix;
    for (engine::ParticleSystemRenderer* renderer : ParticleObj->GetComponentsInChildren<engine::ParticleSystemRenderer>()) {
        if (!renderer->enabled()) continue;
        engine::MaterialPtr material = renderer->sharedMaterial();
        if (!material || material->name().rfind(prefix, 0) == 0) continue;
        if (on)
            material->EnableKeyword(UiParticleKeyword);
        else
            material->DisableKeyword(UiParticleKeyword);
    }
}

void ParticleInstance::Clear(bool unloadRes) {
    if (loadRoutine.IsValid()) {
        engine::GameObject* r = gameObject();
        if (r && r->activeInHierarchy() && ParticleResMgr::HasInstance())
            ParticleResMgr::GetInstance()->StopCoroutine(loadRoutine);
        loadRoutine = {};
    }
    // Any completion still on its way answers a load that is no longer ours.
    ++loadSerial;
    autoRemove = false;
    removeTime = 0;
    if (!ParticleResMgr::isAlive() || !services::GameHost().running()) return;
    Stop();
    loadedCallback = nullptr;
    // The counter is chosen by loadFailed and useFake, so this must come before they are reset;
    // otherwise a fake would be looked for among the active ones.
    if (ParticleManager::HasInstance()) ParticleManager::GetInstance()->RemoveFromParticleCounter(this);
    if (unloadRes && ParticleObj) UnLoadRes();
    loaded = false;
    particleSystems.clear();
    trailRenders.clear();
    systemsFound = false;
    mainSystem.reset();
    particleName.clear();
    layer = 0;
    if (engine::GameObject* r = root()) ObjectCommon::SetObjectAndChildrenLayer(r, 0);
    useFake = false;
    loadFailed = false;
    playing = false;
    completeCallback = nullptr;
    hasDuration = false;
    fixedDuration = 0;
    durationLoop = false;
}

}  // namespace zt
