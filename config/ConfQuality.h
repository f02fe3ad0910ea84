#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/RecordBases.h"

namespace zt {

// Entity limits of a device tier (tags 1..3 in accessor order).
class ConfQualityEntityInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfQualityEntityInfo, ConfRecord)
public:
    std::int32_t player_max_count() const { return playerMax_; }
    std::int32_t player_cur_count() const { return playerCur_; }
    std::int32_t pet_max_count() const { return petMax_; }
    void set_player_max_count(std::int32_t v) { playerMax_ = v; }
    void set_player_cur_count(std::int32_t v) { playerCur_ = v; }
    void set_pet_max_count(std::int32_t v) { petMax_ = v; }

protected:
    bool MergeField(const WireField& field) override;

private:
    std::int32_t playerMax_ = 0, playerCur_ = 0, petMax_ = 0;
};

// What a device tier may show and load (tags: 1 graphic_level,
// 2 entity_setting, 3 loader_max_count, 4 loader_nor_count).
class ConfQualitySetting : public ConfRecord {
    ZT_CONF_RECORD(ConfQualitySetting, ConfRecord)
public:
    std::int32_t graphic_level() const { return graphicLevel_; }
    const std::optional<ConfQualityEntityInfo>& entity_setting() const { return entity_; }
    std::optional<ConfQualityEntityInfo>& mutable_entity_setting() { return entity_; }
    std::int32_t loader_max_count() const { return loaderMax_; }
    std::int32_t loader_nor_count() const { return loaderNor_; }
    void set_graphic_level(std::int32_t v) { graphicLevel_ = v; }
    void set_loader_max_count(std::int32_t v) { loaderMax_ = v; }
    void set_loader_nor_count(std::int32_t v) { loaderNor_ = v; }

protected:
    bool MergeField(const WireField& field) override;

private:
    std::int32_t graphicLevel_ = 0;
    std::optional<ConfQualityEntityInfo> entity_;
    std::int32_t loaderMax_ = 0, loaderNor_ = 0;
};

// Engine settings of a graphic level (tags 1..4 in accessor order).
class ConfQualityBasicInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfQualityBasicInfo, ConfRecord)
public:
    std::int32_t QualitySettingsLevel() const { return qualityLevel_; }
    std::int32_t shader_lod() const { return shaderLod_; }
    bool enable_bloom() const { return bloom_; }
    std::int32_t runtime_shadow() const { return shadow_; }
    void set_QualitySettingsLevel(std::int32_t v) { qualityLevel_ = v; }
    void set_shader_lod(std::int32_t v) { shaderLod_ = v; }
    void set_enable_bloom(bool v) { bloom_ = v; }
    void set_runtime_shadow(std::int32_t v) { shadow_ = v; }

protected:
    bool MergeField(const WireField& field) override;

private:
    std::int32_t qualityLevel_ = 0, shaderLod_ = 0;
    bool bloom_ = false;
    std::int32_t shadow_ = 0;
};

// Effect limits of a graphic level (tags 1..4 in accessor order).
class ConfQualityFxInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfQualityFxInfo, ConfRecord)
public:
    std::int32_t fx_level() const { return fxLevel_; }
    std::int32_t other_active_count() const { return otherCount_; }
    std::int32_t skill_active_count() const { return skillCount_; }
    bool enable_scene_fx() const { return sceneFx_; }
    void set_fx_level(std::int32_t v) { fxLevel_ = v; }
    void set_other_active_count(std::int32_t v) { otherCount_ = v; }
    void set_skill_active_count(std::int32_t v) { skillCount_ = v; }
    void set_enable_scene_fx(bool v) { sceneFx_ = v; }

protected:
    bool MergeField(const WireField& field) override;

private:
    std::int32_t fxLevel_ = 0, otherCount_ = 0, skillCount_ = 0;
    bool sceneFx_ = false;
};

// One graphic level (tags: 1 basic_setting, 2 fx_setting).
class ConfGraphicSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfGraphicSetting, ConfRecord)
public:
    const std::optional<ConfQualityBasicInfo>& basic_setting() const { return basic_; }
    const std::optional<ConfQualityFxInfo>& fx_setting() const { return fx_; }
    std::optional<ConfQualityBasicInfo>& mutable_basic_setting() { return basic_; }
    std::optional<ConfQualityFxInfo>& mutable_fx_setting() { return fx_; }

protected:
    bool MergeField(const WireField& field) override;

private:
    std::optional<ConfQualityBasicInfo> basic_;
    std::optional<ConfQualityFxInfo> fx_;
};

// The quality table: tier records d_* (tags 11..14) and graphic records
// g_* (tags 15..18), high to very low.
class ConfQuality : public PBEntityXml {
    ZT_CONF_RECORD(ConfQuality, PBEntityXml)
public:
    const std::optional<ConfQualitySetting>& d_high() const { return d_[0]; }
    const std::optional<ConfQualitySetting>& d_medium() const { return d_[1]; }
    const std::optional<ConfQualitySetting>& d_low() const { return d_[2]; }
    const std::optional<ConfQualitySetting>& d_very_low() const { return d_[3]; }
    const std::optional<ConfGraphicSetting>& g_high() const { return g_[0]; }
    const std::optional<ConfGraphicSetting>& g_medium() const { return g_[1]; }
    const std::optional<ConfGraphicSetting>& g_low() const { return g_[2]; }
    const std::optional<ConfGraphicSetting>& g_very_low() const { return g_[3]; }
    // By level 0..3 (high .. very low).
    std::optional<ConfQualitySetting>& mutable_d(int level) { return d_[level]; }
    std::optional<ConfGraphicSetting>& mutable_g(int level) { return g_[level]; }

protected:
    bool MergeField(const WireField& field) override;

private:
    std::optional<ConfQualitySetting> d_[4];
    std::optional<ConfGraphicSetting> g_[4];
};

// Per-layer culling distances: tags 11 high_dis, 12 medium_dis, 13 low_dis.
class ConfLayerDistanceSetting : public PBEntityXml {
    ZT_CONF_RECORD(ConfLayerDistanceSetting, PBEntityXml)
public:
    const std::vector<float>& high_dis() const { return high_; }
    const std::vector<float>& medium_dis() const { return medium_; }
    const std::vector<float>& low_dis() const { return low_; }
    std::vector<float>& mutable_high_dis() { return high_; }
    std::vector<float>& mutable_medium_dis() { return medium_; }
    std::vector<float>& mutable_low_dis() { return low_; }

protected:
    bool MergeField(const WireField& field) override;

private:
    std::vector<float> high_, medium_, low_;
};

}  // namespace zt
