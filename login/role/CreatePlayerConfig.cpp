/*
 * Answers questions about the role-creation settings from a single config entity that is fetched
 * on first use and then kept. Each getter asks createPlayerConfig() for it and falls back to a
 * neutral value when the entity or the section it needs is missing. The getters that depend on the
 * selected state share one lookup, Base().
 */
#include "login/role/CreatePlayerConfig.h"

#include "config/PBCreatePlayerConfig.h"
#include "config/XmlConfigManager.h"

namespace zt {

const ConfRuntime::PBCreatePlayerConfig* CreatePlayerConfig::createPlayerConfig() {
    if (!config_)
        config_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfRuntime::PBCreatePlayerConfig>(
            ConfigName, "CreatePlayerConfig");
    // The entity is neither copied nor freed here, so it must stay valid for as long as this
    // object keeps the pointer.
    return config_;
}

namespace {
// Null when the config is missing or when it lacks the section for this state; callers must check.
const ConfRuntime::PBCreatePlayerBaseInfo* Base(CreatePlayerConfig* self, bool selected) {
    const ConfRuntime::PBCreatePlayerConfig* config = self->createPlayerConfig();
    if (!config) return nullptr;
    return selected ? config->select_info() : config->un_select_info();
}
}  // namespace

engine::Vector3 CreatePlayerConfig::GetFlyInPos(bool selected) {
    const auto* base = Base(this, selected);
    return base ? base->pos() : engine::Vector3::zero();
}

engine::Vector3 CreatePlayerConfig::GetEuler(bool selected) {
    const auto* base = Base(this, selected);
    return base ? base->euler() : engine::Vector3::zero();
}

std::string CreatePlayerConfig::GetFlyInAnim(bool selected) {
    const auto* base = Base(this, selected);
    return base ? base->anim() : std::string();
}

int CreatePlayerConfig::GetHuaJuanCreatureID() {
    const auto* config = createPlayerConfig();
    return config ? config->huajuan_creature_id() : 0;
}

int CreatePlayerConfig::GetFlyInCamerCreatureID() {
    const auto* config = createPlayerConfig();
    return config ? config->flyin_camer_creature_id() : 0;
}

float CreatePlayerConfig::GetFullDisappearTime() {
    const auto* config = createPlayerConfig();
    // A missing section and a configured time of 0 look the same to the caller.
    return config && config->huajuan_paramter() ? config->huajuan_paramter()->full_disappear_time() : 0.0f;
}

engine::Vector3 CreatePlayerConfig::GetFlyOutLocalPos() {
    const auto* config = createPlayerConfig();
    return config && config->huajuan_paramter() ? config->huajuan_paramter()->fly_out_local_pos()
                                                : engine::Vector3::zero();
}

std::string CreatePlayerConfig::GetCameraAnim(int occupation) {
    const auto* config = createPlayerConfig();
    if (!config) return {};
    // The first entry for the occupation wins; later duplicates are ignored.
    for (const auto& camera : config->camera_info())
        if (camera.occupation() == occupation) return camera.camera_anim_name();
    return {};
}

const ConfRuntime::PBSceneParamer* CreatePlayerConfig::GetSceneParamer() {
    const auto* config = createPlayerConfig();
    // Unlike the other getters this one can return null, so the caller has to check.
    return config ? config->scene_paramer() : nullptr;
}

}  // namespace zt
