/*
 * Hands out pooled effect instances by name and type and files each one as active, fake or failed.
 * GetParticleInstance decides between real and fake from the counts so far, starts the load and
 * then files the instance; AddCache clears it, which takes it out of its counter, and gives it
 * back to the pool. Switching effects off turns active instances into fakes in place, and
 * switching them on reloads fakes while the limits allow. CounterFor reads the instance's own
 * flags, so flags and counters have to change together.
 */
#include "combat/effects/ParticleManager.h"

#include "core/ComponentPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {
// The settings are the process's; each test starts from the defaults.
void EnsureSettingsReset(void (*reset)()) {
    // A function-local static is initialised once, so the hook is added a single time however
    // often managers are built or the switch is set.
    static const bool registered = [reset] {
        engine::StaticState::AddResetHook(reset);
        return true;
    }();
    (void)registered;
}
}  // namespace

ParticleManager::ParticleManager() { EnsureSettingsReset(&ResetSettings); }

void ParticleManager::ResetSettings() {
    disableEffect_ = false;
    fxLevel_ = 0;
    otherActiveCount_ = DefaultOtherActiveCount;
    skillActiveCount_ = DefaultSkillActiveCount;
}

engine::Transform* ParticleManager::get_activeRootTran() {
    if (!activeRootTran) {
        engine::GameObject* root = engine::GameObject::Create(RootName);
        engine::Object::DontDestroyOnLoad(root);
        activeRootTran = root->transform();
    }
    return activeRootTran.get();
}

ParticleInstance* ParticleManager::GetParticleInstance(std::string_view name, int type, int layer) {
    if (name.empty()) return nullptr;
    ParticleInstance* instance = SingleBase<ComponentPool>::GetInstance()->GetMonoBehaviour<ParticleInstance>();
    if (!instance) return nullptr;
    instance->transform()->SetParent(get_activeRootTran(), false);
    instance->gameObject()->SetActive(true);
    instance->gameObject()->SetName(std::string(name));
    instance->set_particleType(type);
    // Update serves only the delayed removal, so the instance stays disabled until SetAutoRemove
    // turns it on.
    instance->SetEnabled(false);
    // hasFake is asked before this instance is counted: with a limit of 50, the 50th effect sees
    // 49 and is real, the 51st sees 50 and is a fake.
    instance->LoadRes(std::string(name), hasFake(type), layer);
    // Comes after LoadRes, which sets the flags that pick the counter and may even have failed by
    // now.
    AddToCounter(instance);
    return instance;
}

bool ParticleManager::hasFake(int type) const {
    // These types stay real even while effects are switched off.
    if (type == UiType || type == SpecialNpcType || type == PreloadType) return false;
    if (disableEffect_) return true;
    const int others = activeCounter.GetTypeCount(otherTypes);
    if (type == 2 || type == 4 || type == 5) return others >= otherActiveCount_;
    if (type == 10 || type == 12 || type == 13) {
        const int skills = activeCounter.GetTypeCount(skillTypes);
        // Skill effects may use room the others leave. With limits 8 and 50, 10 skills and 40
        // others make 50, below 58, so the next is real; 10 and 48 reach 58, so it is a fake.
        return skills >= skillActiveCount_ && skills + others >= skillActiveCount_ + otherActiveCount_;
    }
    return false;
}

void ParticleManager::AddCache(ParticleInstance* instance) {
    if (!instance) return;
    instance->Clear(true);
    engine::GameObject* object = instance->gameObject();
    // An object that is on itself but sits under an inactive parent goes back one frame later,
    // through a coroutine of ParticleResMgr; the rest go back at once.
    if (object && object->activeSelf() && !object->activeInHierarchy())
        ParticleResMgr::GetInstance()->AddParticleInstanceToCache(instance);
    else
        SingleBase<ComponentPool>::GetInstance()->AddToCache(instance);
}

void ParticleManager::AddCache(ParticleInstance* instance, bool detach, float delaySeconds) {
    // Until the delay has passed the instance stays in its counter and still counts towards the
    // limits.
    if (instance) instance->SetAutoRemove(detach, delaySeconds);
}

void ParticleManager::PreLoad(const std::string& name, int preloadType) {
    if (name.empty()) return;
    if (auto it = preloadInfos.find(name); it != preloadInfos.end()) {
        // The type only rises: 0 followed by 1 becomes 1, which UnLoadPreload may release, while 1
        // followed by 0 stays 1.
        if (preloadType > it->second.preloadType) it->second.preloadType = preloadType;
        return;
    }
    ParticleInstance* instance = GetParticleInstance(name, PreloadType, 0);
    if (!instance) return;
    // Must precede AddCache: Clear stops a running load only for an object active in the
    // hierarchy. Switched off, the load goes on, its late completion is refused, and the object
    // lands in the resource cache, which is what type 2 is for.
    instance->gameObject()->SetActive(false);
    if (preloadType == 2) {
        AddCache(instance);
        return;
    }
    preloadInfos[name] = ParticlePreloadInfo{preloadType, instance};
}

void ParticleManager::UnLoadPreload() {
    // The list is a copy, because AddCache takes instances out of the counters during the loop.
    for (const engine::Ref<ParticleInstance>& ref : GetParticleList(PreloadType)) {
        ParticleInstance* instance = ref.get();
        if (!instance) continue;
        // Looked up before AddCache, which empties the name.
        auto it = preloadInfos.find(instance->get_particleName());
        if (it == preloadInfos.end()) {
            AddCache(instance);
        } else if (it->second.preloadType != 0) {
            preloadInfos.erase(it);
            AddCache(instance);
        }
    }
}

void ParticleManager::set_disableEffect(bool disable) {
    EnsureSettingsReset(&ResetSettings);
    if (disable == disableEffect_) return;
    // Written before the instances are moved, because ChangeCounterToActive asks hasFake, which
    // reads it.
    disableEffect_ = disable;
    // The counters belong to the manager; without one there is nothing to move.
    if (!HasInstance()) return;
    if (disable)
        GetInstance()->DisableAllParticle();
    else
        GetInstance()->EnableAllParticle();
}

void ParticleManager::DisableAllParticle() {
    for (int type = 0; type < PreloadType; ++type)
        if (type != UiType && type != SpecialNpcType) ChangeCounterToFake(type);
}

void ParticleManager::EnableAllParticle() {
    for (int type : {0, 1, 2, 3, 4, 5, 7, 8, 15}) ChangeCounterToActive(type);
}

void ParticleManager::ChangeCounterToFake(int type) {
    Counter::List* list = activeCounter.GetList(type, false);
    if (!list) return;
    // Works on a copy, since RemoveValue changes the list itself.
    const Counter::List active = *list;
    for (std::size_t i = active.size(); i-- > 0;) {
        ParticleInstance* instance = active[i].get();
        if (!instance) continue;
        instance->UnLoadRes();
        instance->set_useFake(true);
        activeCounter.RemoveValue(type, active[i]);
        fakeCounter.AddValue(type, active[i], false, true);
    }
}

void ParticleManager::ChangeCounterToActive(int type) {
    Counter::List* list = fakeCounter.GetList(type, false);
    if (!list) return;
    const Counter::List fakes = *list;
    for (std::size_t i = fakes.size(); i-- > 0;) {
        // Asked anew for each instance, as every reload can raise the active count. For type 2
        // with a limit of 50 and 48 active, two fakes are reloaded and the others remain fakes.
        if (hasFake(type)) return;
        ParticleInstance* instance = fakes[i].get();
        if (!instance) continue;
        const int layer = instance->gameObject() ? instance->gameObject()->layer() : 0;
        // Passing false clears useFake. The playing flag is kept, so an effect that was playing as
        // a fake starts when its object arrives.
        instance->LoadRes(instance->get_particleName(), false, layer);
        fakeCounter.RemoveValue(type, fakes[i]);
        // A load that failed at once has put it in the failed counter already.
        if (!instance->get_loadFailed()) activeCounter.AddValue(type, fakes[i], false, true);
    }
}

void ParticleManager::ChangeCounterToFiled(ParticleInstance* instance) {
    if (!instance) return;
    const int type = instance->get_particleType();
    engine::Ref<ParticleInstance> ref(instance);
    failedCounter.AddValue(type, ref, false, true);
    // The instance may be in either counter, or in neither if the load failed inside
    // GetParticleInstance, before filing.
    activeCounter.RemoveValue(type, ref);
    fakeCounter.RemoveValue(type, ref);
}

void ParticleManager::RemoveFromParticleCounter(ParticleInstance* instance) {
    if (!instance) return;
    CounterFor(instance).RemoveValue(instance->get_particleType(), engine::Ref<ParticleInstance>(instance));
}

ParticleManager::Counter& ParticleManager::CounterFor(ParticleInstance* instance) {
    if (instance->get_loadFailed()) return failedCounter;
    if (instance->get_useFake()) return fakeCounter;
    return activeCounter;
}

void ParticleManager::AddToCounter(ParticleInstance* instance) {
    CounterFor(instance).AddValue(instance->get_particleType(), engine::Ref<ParticleInstance>(instance), false, true);
}

ParticleManager::Counter* ParticleManager::CounterOf(int which) {
    switch (which) {
        case 0: return &activeCounter;
        case 1: return &fakeCounter;
        case 2: return &failedCounter;
        default: return nullptr;
    }
}

const ParticleManager::Counter* ParticleManager::CounterOf(int which) const {
    // The cast only lets both overloads share one switch; the function called takes an address and
    // writes nothing.
    return const_cast<ParticleManager*>(this)->CounterOf(which);
}

int ParticleManager::GetParticleCount(int type, int which) const {
    if (which == 3)
        return activeCounter.GetTypeCount(type) + fakeCounter.GetTypeCount(type) + failedCounter.GetTypeCount(type);
    const Counter* counter = CounterOf(which);
    return counter ? counter->GetTypeCount(type) : 0;
}

// Points at the counter's own list, which changes as instances come and go; use the overload
// without a counter number to release instances while looping.
std::vector<engine::Ref<ParticleInstance>>* ParticleManager::GetParticleList(int type, int which) {
    Counter* counter = CounterOf(which);
    return counter ? counter->GetList(type, false) : nullptr;
}

std::vector<engine::Ref<ParticleInstance>> ParticleManager::GetParticleList(int type) {
    std::vector<engine::Ref<ParticleInstance>> all;
    for (int which = 0; which < 3; ++which)
        if (const Counter::List* list = GetParticleList(type, which)) all.insert(all.end(), list->begin(), list->end());
    return all;
}

void ParticleManager::ClearType(int type) {
    for (const engine::Ref<ParticleInstance>& ref : GetParticleList(type))
        if (ParticleInstance* instance = ref.get()) AddCache(instance);
}

void ParticleManager::ClearAll() {
    // Stops before PreloadType, so preloaded instances stay until UnLoadPreload.
    for (int type = 0; type < PreloadType; ++type) ClearType(type);
}

}  // namespace zt
