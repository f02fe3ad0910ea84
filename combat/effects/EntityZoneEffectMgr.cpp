/*
 * Keeps the effect set and sounds of a character in step with its zone and state, and plays
 * footstep sounds on animation events. A change of zone or state looks up the entry of the current
 * state in the configuration row, takes its effect set id and hands it to AddEffect, which swaps
 * the attached effects and sounds. The row is searched for on first need and then kept, so a
 * change of body needs ResetZoneEffectInfo before the new row can be used. Id 0 stands for no
 * effect set.
 */
#include "combat/effects/EntityZoneEffectMgr.h"

#include "combat/effects/AttachedFxManager.h"
#include "config/ConfCharacterSheet.h"
#include "config/ConfPlayerTempleteList.h"
#include "config/XmlSheetConfigManager.h"
#include "core/services/Sound.h"
#include "features/pets/MountAbility.h"
#include "platform/engine/Random.h"
#include "world/avatar/ActorInstance.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/PlayerEntity.h"

namespace zt {

namespace {
constexpr const char* ZoneSheet = "ConfZoneStateEffect";

const ConfZoneStateEffect* ZoneRow(int id) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfZoneStateEffect>(id, ZoneSheet, true);
}
services::ISound* Sounds() { return &services::Sound(); }
}  // namespace

void EntityZoneEffectMgr::ChangeZone(int zone) {
    if (zone == zoneType) return;
    zoneType = zone;
    AddEffect(GetStateEffectId(zone, fsmState));
}

// With water set 210 for state 5, entering state 5 in zone 1 leads to AddEffect(210), and leaving
// the water then leads to AddEffect(0), which takes 210 down.
void EntityZoneEffectMgr::ChangeFsmState(int stateId) {
    if (stateId == fsmState) return;
    fsmState = stateId;
    AddEffect(GetStateEffectId(zoneType, stateId));
}

void EntityZoneEffectMgr::ResetZoneEffectInfo() {
    zoneConf = nullptr;
    confTried = false;
    InitConf();
}

const std::optional<std::vector<const ConfStateEffect*>>& EntityZoneEffectMgr::get_ConfigList() {
    if (!stateEffects) InitConf();
    return stateEffects;
}

// Water alone has an effect set; a null entry or a different zone yields 0.
int EntityZoneEffectMgr::GetEffectByZoneType(const ConfStateEffect* stateEffect, int zone) {
    return stateEffect && zone == WaterZone ? stateEffect->water() : 0;
}

int EntityZoneEffectMgr::GetStateEffectId(int zone, int stateId) {
    const auto& entries = get_ConfigList();
    if (!entries) return 0;
    for (const ConfStateEffect* entry : *entries)
        if (entry && entry->stateid() == stateId) return GetEffectByZoneType(entry, zone);
    return 0;
}

void EntityZoneEffectMgr::AddEffect(int fxSetId) {
    // Two states that share a set keep it running without a restart.
    if (fxSetId == currentFxSetId) return;
    AttachedFxManager* effects = AttachedFxManager::GetInstance();
    if (fxIds) {
        // The ids are forgotten at once, while the effects are given LingerMs to fade out.
        for (int id : *fxIds) effects->DestoryAttachedFx(id, LingerMs);
        fxIds.reset();
    }
    if (audioIds) {
        for (std::int64_t serial : *audioIds) Sounds()->stopSound(serial);
        audioIds.reset();
    }
    MountAbility* mount = owner ? owner->get_Mount() : nullptr;
    // While riding, the set goes on the mount's instance and not on the rider.
    if (mount && mount->get_riding()) {
        fxIds = effects->AddFxByAnimationID4Actor(fxSetId, mount->get_MountInstance(), MountFxParticleType, -1, 0.0f);
    } else if (owner) {
        fxIds = effects->AddFxByAnimationID4Entity(fxSetId, owner->get_entityId(), false, 0.0f);
    }
    audioIds = Sounds()->PlayAudioByAnimationID(fxSetId);
    currentFxSetId = fxSetId;
}

const ConfZoneStateEffect* EntityZoneEffectMgr::_initConfZoneStateEffect() {
    // confTried makes a failed search final until the next reset, so frequent state changes don't
    // repeat it.
    if (zoneConf || confTried) return zoneConf;
    confTried = true;
    if (!owner) return nullptr;
    const MountAbility* mount = owner->get_Mount();
    const int type = owner->get_EntityType();
    // Riding is tested first, so the mount's row wins over a transformation or the gender row.
    if (mount && mount->get_riding()) {
        zoneConf = ZoneRow(mount->get_ZoneEffectId());
    } else if (type != 0 && type != 1) {
        const ConfCharacterSheet* sheet = owner->get_confCharacterSheet();
        if (sheet && sheet->clientinfo()) zoneConf = ZoneRow(sheet->clientinfo()->zoneeffectid());
    } else if (const auto* player = dynamic_cast<const PlayerEntity*>(owner)) {
        if (player->IsTransformation()) {
            zoneConf = ZoneRow(player->GetTransformationZoneEffectId());
        } else if (player->get_confPlayerInfo()) {
            if (const ConfPlayerGenderInfo* gender = player->get_confPlayerGenderInfo())
                zoneConf = ZoneRow(gender->zoneeffectid());
        }
    }
    return zoneConf;
}

void EntityZoneEffectMgr::InitConf() {
    if (!zoneConf) zoneConf = _initConfZoneStateEffect();
    // The list then stays unset if it was unset before, and get_ConfigList comes back here on its
    // next call.
    if (!zoneConf || zoneConf->stateeffect().empty()) return;
    if (!stateEffects) stateEffects.emplace();
    stateEffects->clear();
    // The list points into the row's own entries and copies nothing.
    for (const ConfStateEffect& entry : zoneConf->stateeffect()) stateEffects->push_back(&entry);
}

void EntityZoneEffectMgr::RegisterAniEvent(ActorInstance* actor) {
    if (!actor) return;
    const auto& entries = get_ConfigList();
    if (!entries) return;
    for (const ConfStateEffect* entry : *entries) {
        if (!entry || (entry->eventstarttime() <= 0 && entry->eventloopinterval() <= 0)) continue;
        // Frames become seconds: start frame 15 and interval 12 give 0.5 s and 0.4 s.
        actor->RegisterAniEvent(entry->name(), static_cast<float>(entry->eventstarttime()) / EventFrameRate,
                                static_cast<float>(entry->eventloopinterval()) / EventFrameRate);
    }
}

void EntityZoneEffectMgr::DoAnimationEventNotify(const std::string& eventName) {
    if (eventName.empty()) return;
    const auto& entries = get_ConfigList();
    if (!entries) return;
    // The previous step's sound is cut before the search, so it ends even when no entry has this
    // name.
    Sounds()->stopSound(eventSoundSerial);
    eventSoundSerial = 0;
    for (const ConfStateEffect* entry : *entries) {
        // Entries are matched by name alone, not by the current state, and the first match wins.
        if (!entry || entry->name() != eventName) continue;
        eventSoundSerial = RandomPlayAudio(zoneType == WaterZone ? &entry->water_audio() : &entry->normal_audio());
        return;
    }
}

std::int64_t EntityZoneEffectMgr::RandomPlayAudio(const std::vector<std::int32_t>* ids) {
    if (!ids || ids->empty()) return -1;
    const std::int32_t id = (*ids)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ids->size())))];
    // An id of 0 or below in the list makes that draw silent; -1 reports that nothing was played.
    if (id <= 0) return -1;
    return Sounds()->playSound(id);
}

}  // namespace zt
