/*
 * Chooses limits by device tier and turns a graphic level into engine, scene, particle and camera
 * settings. Init applies the tier's limits, has the stored settings loaded, and then applies the
 * level they hold. Later changes go through SetCurLevel, which stores the level before
 * SetGraphicLevel applies it, while CanChange only judges a level. A smaller number means higher
 * quality, so a level below the tier number asks for more than the tier suggests.
 */
#include "shell/ZtQualitySetting.h"

#include "combat/effects/ParticleManager.h"
#include "combat/render/BloomSetting.h"
#include "config/ConfQuality.h"
#include "platform/engine/Camera.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/StaticState.h"
#include "resources/runtime/SceneResMgr.h"
#include "resources/loading/SimpleLoaderManager.h"
#include "shell/DevicesQuality.h"
#include "shell/QualityInfoConfigManager.h"
#include "shell/ZtSystemSetting.h"
#include "world/entities/EntityManager.h"

namespace zt {

namespace {
// Returns the pointer by reference so that Init can assign through it. The first call also
// registers the hook that sets it back to null on a reset. The record is not owned here.
const ConfQualitySetting*& Current() {
    static const ConfQualitySetting* current = nullptr;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { current = nullptr; });
        return true;
    }();
    (void)hooked;
    return current;
}
}  // namespace

const ConfQualitySetting* ZtQualitySetting::curQuality() { return Current(); }

void ZtQualitySetting::Init() {
    DevicesQuality::Init();
    Current() = QualityInfoConfigManager::GetQualitySetting(DevicesQuality::get_DeviceLevel());
    // The limits go first because loading the settings clamps the stored player count to the bound
    // set here. In the other order the count would be cut to the bound's initial value. A tier
    // without a record is passed as null, which SetQuality ignores.
    SetQuality(Current());
    const bool loaded = ZtSystemSetting::Init();
    InitSystemSetting(!loaded);
    SetCurLevel(ZtSystemSetting::get_display_setting()->get_graphic_level());
}

void ZtQualitySetting::SetQuality(const ConfQualitySetting* record) {
    if (!record) return;
    if (const ConfQualityEntityInfo* entity = record->entity_setting()) {
        ZtSystemSetting::get_display_setting()->set_player_maxCount(entity->player_max_count());
        Singleton<EntityManager>::GetInstance()->set_maxPetCount(entity->pet_max_count());
    }
    SimpleLoaderManager::set_maxLoadCount(record->loader_max_count());
    SimpleLoaderManager::set_normalLoadCount(record->loader_nor_count());
}

void ZtQualitySetting::InitSystemSetting(bool firstStart) {
    if (!firstStart) return;
    if (const ConfQualitySetting* record = Current()) {
        // The default configuration sets neither the graphic level nor the player count, so on a
        // first start both come from the tier's record.
        ZtSystemDisplaySetting* display = ZtSystemSetting::get_display_setting();
        display->set_graphic_level(record->graphic_level());
        if (const ConfQualityEntityInfo* entity = record->entity_setting()) display->set_player_count(entity->player_cur_count());
    }
    // Marked as stored even without the tier's record: otherwise every later
    // start would be a first start and overwrite what the player chose.
    ZtSystemSetting::set_save(true);
}

void ZtQualitySetting::SetCurLevel(std::int32_t level) {
    // Low becomes very low on a tier 3 device: level 2 is stored and applied as 3 there, but stays
    // 2 on tier 2. Storing the changed value gives the same result at the next start.
    if (level == 2 && DevicesQuality::get_DeviceLevel() == 3) level = 3;
    ZtSystemSetting::get_display_setting()->set_graphic_level(level);
    SetGraphicLevel(level);
}

void ZtQualitySetting::SetGraphicLevel(std::int32_t level) {
    const ConfGraphicSetting* g = QualityInfoConfigManager::GetGraphicSetting(level);
    if (!g) return;
    SetFxQuality(g->fx_setting());
    const ConfQualityBasicInfo* basic = g->basic_setting();
    // The basic part is optional: without it the effects, scene quality and cull distances are
    // still applied.
    if (basic) engine::QualitySettings::SetQualityLevel(basic->qualitysettingslevel(), true);
    SceneResMgr::SetSceneQuality(level);
    if (basic) {
        Singleton<EntityManager>::GetInstance()->set_ShowRuntimeShadow(basic->runtime_shadow());
        engine::Shader::set_globalMaximumLOD(basic->shader_lod());
        BloomSetting::SetBloomActive(basic->enable_bloom());
    }
    SetLayerDis(level);
}

void ZtQualitySetting::SetFxQuality(const ConfQualityFxInfo* fx) {
    if (!fx) return;
    ParticleManager* particles = Singleton<ParticleManager>::GetInstance();
    particles->set_fxLevel(fx->fx_level());
    particles->set_otherActiveCount(fx->other_active_count());
    particles->set_skillActiveCount(fx->skill_active_count());
    SceneResMgr::set_enableSceneFx(fx->enable_scene_fx());
}

void ZtQualitySetting::SetLayerDis(std::int32_t level) {
    engine::Camera* camera = engine::Camera::main();
    // Nothing is kept for a camera that appears later, so the distances have to be set again once
    // there is one.
    if (!camera) return;
    auto distances = QualityInfoConfigManager::GetLayerDistances(level);
    if (!distances) return;
    camera->set_layerCullDistances(*distances);
}

// On tier 1, level 1 gives 0 and level 0 gives 1. On tier 2, level 2 gives 0, level 1 gives 1 and
// level 0 gives 2. On tier 3, levels 1 and 2 both give 1 and level 0 gives 2.
std::int32_t ZtQualitySetting::CanChange(std::int32_t level) {
    const std::int32_t d = DevicesQuality::get_DeviceLevel();
    if (level >= d) return 0;
    if ((d == 2 || d == 3) && level == 0) return 2;
    return 1;
}

}  // namespace zt
