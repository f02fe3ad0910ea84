/*
 * Runs configured effects from request to pooling. An Add call looks up the ConfEffect row, takes
 * an effect object of the row's kind from the idle list or makes one, and files it under a new id
 * in activeEffects and byId. OnUpdate then lets each due effect build, place and play its particle
 * once, and takes it down when that particle is over. TakeDown hands the particle to
 * ParticleManager and the object to the idle list. byId holds slot numbers, so effects may change
 * slots only in Compact, which rewrites them.
 */
#include "combat/effects/AttachedFxManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "combat/effects/ParticleManager.h"
#include "config/ConfAnimationFxSet.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientCommon.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "world/entities/EntityBase.h"
#include "world/entities/EntityDisplay.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {
float Now() { return engine::Time::time(); }

template <class Row>
const Row* SheetRow(int id, const char* sheet) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<Row>(id, sheet, true);
}

// Identity stands in when there is no actor or it has no transform, so the overloads without a
// rotation accept a null actor.
engine::Quaternion ActorRotation(const ActorInstance* actor) {
    if (!actor) return engine::Quaternion::identity();
    const engine::Transform* t = actor->get_tran();
    return t ? t->rotation() : engine::Quaternion::identity();
}
}  // namespace

// --- the effect family ------------------------------------------------------------

void AbstractActiveEffect::Init(const ConfEffect* row, float delay) {
    conf = row;
    startTime = Now() + delay;
    // Times are in seconds but fx_playdelay is in milliseconds: added at 10.0 with delay 0.5 and
    // fx_playdelay 200, the effect goes live at 10.5 and plays at 10.7.
    playTime = startTime + (row ? row->fx_playdelay() : 0.0f) * 0.001f;
    started = false;
}

// The start block runs once per Init. BuildEffect must come before InitPosition, which places the
// particle it made, and the particle plays only once it is in position.
void AbstractActiveEffect::Update() {
    if (!started && conf && Now() > playTime) {
        started = true;
        // Taken from the row at the start, so a delay set earlier through set_deleteDelay is
        // overwritten here.
        deleteDelay = conf->deletedelay();
        BuildEffect();
        InitPosition();
        if (ParticleInstance* p = particle.get()) {
            if (conf->fx_repeatmode() != 0) p->SetDuration(true, 0);
            p->Play();
        }
    }
    if (started) OnUpdate();
}

// An effect still waiting for its play time has no particle yet but must not count as ended. Once
// started, a missing particle does count, so an effect whose particle could not be made is taken
// down in the same pass.
bool AbstractActiveEffect::IsEnd() const {
    if (!started) return false;
    const ParticleInstance* p = particle.get();
    return !p || p->IsEnd();
}

// The result is in milliseconds. A positive deleteDelay wins; otherwise the particle's remaining
// time is converted, so 1.5 seconds left gives 1500.
float AbstractActiveEffect::GetParticleDeleteDelayTime() const {
    const ParticleInstance* p = particle.get();
    if (!p) return 0;
    if (deleteDelay > 0) return deleteDelay;
    return p->GetLeftTime() * 1000.0f;
}

void AbstractActiveEffect::Play() {
    if (ParticleInstance* p = particle.get()) p->Play();
}

void AbstractActiveEffect::Stop() {
    if (ParticleInstance* p = particle.get()) p->Stop();
}

engine::Transform* AbstractActiveEffect::ParticleTran() const {
    ParticleInstance* p = particle.get();
    return p ? p->transform() : nullptr;
}

void AbstractActiveEffect::Reset() {
    conf = nullptr;
    playTime = 0;
    started = false;
    actor.reset();
    // The particle goes to the cache with the delay in seconds, 500 ms becoming 0.5. Callers that
    // want another delay must set deleteDelay before Reset, and the reference is dropped only
    // after the hand-over.
    if (ParticleInstance* p = particle.get())
        ParticleManager::GetInstance()->AddCache(p, true, deleteDelay * 0.001f);
    particle.reset();
}

void EntityAttachedEffect::Reset() {
    AbstractActiveEffect::Reset();
    stickMode = IdleStickMode;
    stickOffset = engine::Vector3::zero();
    stickBone = 0;
}

void EntityAttachedEffect::BuildEffect() {
    stickMode = conf->fx_stickmode();
    stickOffset = conf->fx_StickOffestPos();
    stickBone = conf->fx_stickbone();
    particle = ParticleManager::GetInstance()->GetParticleInstance(conf->fx_name(), particleType, 0);
    // Layer -1 means the caller asked for none, so the particle keeps the layer it came with.
    if (layer != -1 && particle) particle->set_layer(layer);
}

void EntityAttachedEffect::InitPosition() {
    ActorInstance* a = actor.get();
    engine::Transform* t = ParticleTran();
    if (!a || !t) return;
    // Modes 2 and 5 are attached as mode 4 without the stored rotation, and OnUpdate repeats that
    // call each frame. The other modes are attached once, here, with the rotation given when the
    // effect was added.
    if (stickMode == 2 || stickMode == 5)
        ClientCommon::Attach(a, t, 4, stickBone, stickOffset);
    else
        ClientCommon::Attach(a, t, stickMode, stickBone, stickOffset, rot);
}

void EntityAttachedEffect::OnUpdate() {
    if (stickMode != 2 && stickMode != 5) return;
    ActorInstance* a = actor.get();
    engine::Transform* t = ParticleTran();
    if (a && t) ClientCommon::Attach(a, t, 4, stickBone, stickOffset);
}

void WorldEffect::BuildEffect() {
    particle = ParticleManager::GetInstance()->GetParticleInstance(conf->fx_name(), ParticleManager::WorldType, 0);
}

void WorldEffect::InitPosition() {
    if (ParticleInstance* p = particle.get()) p->SetPostion(conf->fx_StickOffestPos());
}

void UIEffect::BuildEffect() {
    particle = ParticleManager::GetInstance()->GetParticleInstance(conf->fx_name(), ParticleManager::UiType, 0);
}

void UIEffect::InitPosition() {
    engine::Transform* t = ParticleTran();
    if (!t) return;
    // The anchor is looked up by name, so fx_stickbone 3 needs an object called UIEffectPos3.
    // Without one the particle still plays, but is neither parented nor moved.
    engine::GameObject* anchor = engine::GameObject::Find(AnchorPrefix + std::to_string(conf->fx_stickbone()));
    if (!anchor) return;
    t->SetParent(anchor->transform(), false);
    t->SetLocalPosition(conf->fx_StickOffestPos());
}

void CameraEffect::BuildEffect() {
    particle = ParticleManager::GetInstance()->GetParticleInstance(conf->fx_name(), 0, 0);
}

void CameraEffect::InitPosition() {
    engine::Transform* t = ParticleTran();
    engine::Camera* camera = engine::Camera::main();
    if (!t || !camera) return;
    // Parenting without keeping the world position makes the row's offset count from the camera,
    // so the particle then follows it.
    t->SetParent(camera->transform(), false);
    t->SetLocalPosition(conf->fx_StickOffestPos());
}

void AttachBase::SetActive(bool show) {
    engine::Transform* t = transform();
    if (!t) return;
    // The scale is saved on the first call only, before it can be zeroed; saving again while
    // hidden would store zero and the object could not be shown again. Scale changes made
    // elsewhere later are undone by the next show.
    if (!scaleSaved) {
        scaleSaved = true;
        savedScale = t->localScale();
    }
    if (show) {
        if (t->localScale() != savedScale) t->SetLocalScale(savedScale);
    } else if (t->localScale() != engine::Vector3::zero()) {
        t->SetLocalScale(engine::Vector3::zero());
    }
}

// --- the manager ------------------------------------------------------------------

int AttachedFxManager::_NewSerialId() {
    // Counted without sign and wrapped from the top back to the first id,
    // passing over ids that are still running, so a live id is never reused
    // and 0 is never handed out for a real effect.
    constexpr std::uint32_t top = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    // The counter starts at 1, so the first id is 2; after 2147483647 it goes back to 2. The loop
    // ends as soon as an id is absent from byId.
    do {
        serialId = serialId >= top ? FirstId : serialId + 1;
    } while (byId.count(static_cast<int>(serialId)) != 0);
    return static_cast<int>(serialId);
}

std::unique_ptr<AbstractActiveEffect> AttachedFxManager::GetActiveEffect(int fxType) {
    // A pooled object keeps its fxType through Reset, which is why only new ones have it set
    // below.
    for (auto it = idleEffects.begin(); it != idleEffects.end(); ++it) {
        if ((*it)->get_fxType() != fxType) continue;
        std::unique_ptr<AbstractActiveEffect> effect = std::move(*it);
        idleEffects.erase(it);
        return effect;
    }
    std::unique_ptr<AbstractActiveEffect> effect;
    switch (fxType) {
        case 0: effect = std::make_unique<EntityAttachedEffect>(); break;
        case 1: effect = std::make_unique<WorldEffect>(); break;
        case 2: effect = std::make_unique<UIEffect>(); break;
        case 3: effect = std::make_unique<CameraEffect>(); break;
        // An unknown kind yields null, which the Add methods report as id 0.
        default: return nullptr;
    }
    effect->set_fxType(fxType);
    return effect;
}

void AttachedFxManager::GiveBackActiveEffect(std::unique_ptr<AbstractActiveEffect> effect) {
    if (effect) idleEffects.push_back(std::move(effect));
}

int AttachedFxManager::AddFxByEffectID4Actor(int effectId, ActorInstance* actor, int particleType, int layer,
                                             const engine::Quaternion& rot, float delay) {
    const ConfEffect* row = SheetRow<ConfEffect>(effectId, "ConfEffect");
    if (!row) return 0;
    std::unique_ptr<AbstractActiveEffect> effect = GetActiveEffect(row->fx_type());
    if (!effect) return 0;
    effect->Init(row, delay);
    effect->set_actor(actor);
    effect->set_rot(rot);
    effect->set_layer(layer);
    effect->set_particle_type(particleType);
    const int id = _NewSerialId();
    effect->set_effectRuntimeID(id);
    // The size before the push is the slot the effect is about to take.
    byId[id] = activeEffects.size();
    activeEffects.push_back(std::move(effect));
    return id;
}

int AttachedFxManager::AddFxByEffectID4Actor(int effectId, ActorInstance* actor, int particleType, float delay) {
    return AddFxByEffectID4Actor(effectId, actor, particleType, -1, ActorRotation(actor), delay);
}

int AttachedFxManager::AddFxByEffectID4Entity(int effectId, int entityId, bool uiParticle, float delay) {
    EntityBase* entity = Singleton<EntityManager>::GetInstance()->GetEntity(entityId);
    // The display supplies the actor, so an entity without one gets no effect.
    if (!entity || !entity->get_Display()) return 0;
    const int type = uiParticle ? ParticleManager::UiType : EntityManager::GetParticleTypeByEntity(entity, false);
    return AddFxByEffectID4Actor(effectId, entity->get_Display()->get_ActorInstance(), type, -1, entity->get_Rotation(),
                                 delay);
}

std::optional<std::vector<int>> AttachedFxManager::AddFxByAnimationID4Actor(int fxSetId, ActorInstance* actor,
                                                                            int particleType, int layer,
                                                                            const engine::Quaternion& rot, float delay) {
    // No value means the set itself was not found. A found set gives one id per listed effect in
    // list order, with 0 where an effect could not be made, so callers must expect zeros among the
    // ids.
    if (fxSetId == 0) return std::nullopt;
    const ConfAnimationFxSet* set = SheetRow<ConfAnimationFxSet>(fxSetId, "ConfAnimationFxSet");
    if (!set) return std::nullopt;
    std::vector<int> ids;
    ids.reserve(set->effectid_list().size());
    for (int effectId : set->effectid_list())
        ids.push_back(AddFxByEffectID4Actor(effectId, actor, particleType, layer, rot, delay));
    return ids;
}

std::optional<std::vector<int>> AttachedFxManager::AddFxByAnimationID4Actor(int fxSetId, ActorInstance* actor,
                                                                            int particleType, int layer, float delay) {
    return AddFxByAnimationID4Actor(fxSetId, actor, particleType, layer, ActorRotation(actor), delay);
}

std::optional<std::vector<int>> AttachedFxManager::AddFxByAnimationID4Entity(int fxSetId, int entityId, bool skillFlag,
                                                                             float delay) {
    EntityBase* entity = Singleton<EntityManager>::GetInstance()->GetEntity(entityId);
    if (!entity || !entity->get_Display()) return std::nullopt;
    return AddFxByAnimationID4Actor(fxSetId, entity->get_Display()->get_ActorInstance(),
                                    EntityManager::GetParticleTypeByEntity(entity, skillFlag), -1,
                                    entity->get_Rotation(), delay);
}

// The slot must hold an effect. Moving it out leaves a null there instead of erasing the element,
// so the slot numbers in byId and any loop over the list stay valid.
void AttachedFxManager::TakeDown(std::size_t index) {
    std::unique_ptr<AbstractActiveEffect> effect = std::move(activeEffects[index]);
    ++holes;
    byId.erase(effect->get_effectRuntimeID());
    effect->Reset();
    GiveBackActiveEffect(std::move(effect));
}

// Slides the remaining effects down in order and corrects their slot numbers. With slots A, empty,
// C, the effect C moves from 2 to 1, byId follows, and the list shrinks to two.
void AttachedFxManager::Compact() {
    if (holes == 0) return;
    std::size_t write = 0;
    for (std::size_t read = 0; read < activeEffects.size(); ++read) {
        if (!activeEffects[read]) continue;
        if (write != read) {
            activeEffects[write] = std::move(activeEffects[read]);
            byId[activeEffects[write]->get_effectRuntimeID()] = write;
        }
        ++write;
    }
    activeEffects.resize(write);
    holes = 0;
}

void AttachedFxManager::OnUpdate(float /*deltaTime*/) {
    const float now = Now();
    for (std::size_t i = activeEffects.size(); i-- > 0;) {
        AbstractActiveEffect* effect = activeEffects[i].get();
        // Empty slots and effects not yet due are skipped. The comparison is strict, so an effect
        // added with no delay waits until the clock has moved on.
        if (!effect || !(effect->get_StartTime() < now)) continue;
        effect->Update();
        if (effect->IsEnd()) TakeDown(i);
    }
    // Gaps are closed only after the loop, since moving effects earlier would upset the indices it
    // is walking.
    Compact();
}

AbstractActiveEffect* AttachedFxManager::FindActive(int runtimeId) const {
    auto it = byId.find(runtimeId);
    return it == byId.end() ? nullptr : activeEffects[it->second].get();
}

AbstractActiveEffect* AttachedFxManager::FindByWalk(int runtimeId) const {
    for (std::size_t i = activeEffects.size(); i-- > 0;)
        if (activeEffects[i] && activeEffects[i]->get_effectRuntimeID() == runtimeId) return activeEffects[i].get();
    return nullptr;
}

void AttachedFxManager::DestoryAttachedFx(int runtimeId, float delayMs) {
    auto it = byId.find(runtimeId);
    if (it == byId.end()) return;
    const std::size_t index = it->second;
    // Zero or less keeps the delay the effect already has. A new delay must be set before
    // TakeDown, whose Reset passes it on to the cache.
    if (delayMs > 0) activeEffects[index]->set_deleteDelay(delayMs);
    TakeDown(index);
}

void AttachedFxManager::DestoryAttachedFxEx(int runtimeId, bool immediately) {
    auto it = byId.find(runtimeId);
    if (it == byId.end()) return;
    AbstractActiveEffect* effect = activeEffects[it->second].get();
    // Without immediately, the particle is left its configured delay or, failing that, the time it
    // has left to play.
    effect->set_deleteDelay(immediately ? 0.0f : effect->GetParticleDeleteDelayTime());
    TakeDown(it->second);
}

void AttachedFxManager::RemoveActorFxByRuntimeID(int runtimeId) {
    auto it = byId.find(runtimeId);
    if (it != byId.end()) TakeDown(it->second);
}

// Waiting effects are removed as well as playing ones. A null actor matches the effects that have
// none.
void AttachedFxManager::RemoveActorFx(const ActorInstance* actor) {
    for (std::size_t i = activeEffects.size(); i-- > 0;) {
        AbstractActiveEffect* effect = activeEffects[i].get();
        if (effect && effect->get_actor() == actor) TakeDown(i);
    }
}

}  // namespace zt
