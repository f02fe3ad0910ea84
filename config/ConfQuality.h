#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/RecordBases.h"

// Graphics quality: device classes, graphic levels and layer culling distances.
namespace zt {

// Nested row (held by field entity_setting of ConfQualitySetting).
class ConfQualityEntityInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfQualityEntityInfo, ConfRecord)
public:
    std::int32_t player_max_count() const { return playerMaxCount_; }
    void set_player_max_count(std::int32_t v) { playerMaxCount_ = v; }
    std::int32_t player_cur_count() const { return playerCurCount_; }
    void set_player_cur_count(std::int32_t v) { playerCurCount_ = v; }
    std::int32_t pet_max_count() const { return petMaxCount_; }
    void set_pet_max_count(std::int32_t v) { petMaxCount_ = v; }
    std::int32_t pet_cur_count() const { return petCurCount_; }
    void set_pet_cur_count(std::int32_t v) { petCurCount_ = v; }
    std::int32_t monster_max_count() const { return monsterMaxCount_; }
    void set_monster_max_count(std::int32_t v) { monsterMaxCount_ = v; }
    std::int32_t monster_cur_count() const { return monsterCurCount_; }
    void set_monster_cur_count(std::int32_t v) { monsterCurCount_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t playerMaxCount_ = 0;
    std::int32_t playerCurCount_ = 0;
    std::int32_t petMaxCount_ = 0;
    std::int32_t petCurCount_ = 0;
    std::int32_t monsterMaxCount_ = 0;
    std::int32_t monsterCurCount_ = 0;
};

// Nested row (the d_ fields of ConfQuality): what a device class may show and load.
class ConfQualitySetting : public ConfRecord {
    ZT_CONF_RECORD(ConfQualitySetting, ConfRecord)
public:
    std::int32_t graphic_level() const { return graphicLevel_; }
    void set_graphic_level(std::int32_t v) { graphicLevel_ = v; }
    const ConfQualityEntityInfo* entity_setting() const { return entitySetting_ ? &*entitySetting_ : nullptr; }
    bool has_entity_setting() const { return entitySetting_.has_value(); }
    ConfQualityEntityInfo* mutable_entity_setting() {
        if (!entitySetting_) entitySetting_.emplace();
        return &*entitySetting_;
    }
    std::int32_t loader_max_count() const { return loaderMaxCount_; }
    void set_loader_max_count(std::int32_t v) { loaderMaxCount_ = v; }
    std::int32_t loader_nor_count() const { return loaderNorCount_; }
    void set_loader_nor_count(std::int32_t v) { loaderNorCount_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t graphicLevel_ = 0;
    std::optional<ConfQualityEntityInfo> entitySetting_;
    std::int32_t loaderMaxCount_ = 10;
    std::int32_t loaderNorCount_ = 2;
};

// Nested row (held by field basic_setting of ConfGraphicSetting).
class ConfQualityBasicInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfQualityBasicInfo, ConfRecord)
public:
    std::int32_t qualitysettingslevel() const { return qualitySettingsLevel_; }
    void set_qualitysettingslevel(std::int32_t v) { qualitySettingsLevel_ = v; }
    float screenresolution() const { return screenResolution_; }
    void set_screenresolution(float v) { screenResolution_ = v; }
    std::int32_t shader_lod() const { return shaderLod_; }
    void set_shader_lod(std::int32_t v) { shaderLod_ = v; }
    bool enable_bloom() const { return enableBloom_; }
    void set_enable_bloom(bool v) { enableBloom_ = v; }
    std::int32_t runtime_shadow() const { return runtimeShadow_; }
    void set_runtime_shadow(std::int32_t v) { runtimeShadow_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t qualitySettingsLevel_ = 0;
    float screenResolution_ = 0;
    std::int32_t shaderLod_ = 400;
    bool enableBloom_ = false;
    std::int32_t runtimeShadow_ = 0;
};

// Nested row (held by field fx_setting of ConfGraphicSetting).
class ConfQualityFxInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfQualityFxInfo, ConfRecord)
public:
    std::int32_t fx_level() const { return fxLevel_; }
    void set_fx_level(std::int32_t v) { fxLevel_ = v; }
    std::int32_t other_active_count() const { return otherActiveCount_; }
    void set_other_active_count(std::int32_t v) { otherActiveCount_ = v; }
    std::int32_t skill_active_count() const { return skillActiveCount_; }
    void set_skill_active_count(std::int32_t v) { skillActiveCount_ = v; }
    bool enable_scene_fx() const { return enableSceneFx_; }
    void set_enable_scene_fx(bool v) { enableSceneFx_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t fxLevel_ = 0;
    std::int32_t otherActiveCount_ = 0;
    std::int32_t skillActiveCount_ = 0;
    bool enableSceneFx_ = false;
};

// Nested row (the g_ fields of ConfQuality): the settings of one graphic level.
class ConfGraphicSetting : public ConfRecord {
    ZT_CONF_RECORD(ConfGraphicSetting, ConfRecord)
public:
    const ConfQualityBasicInfo* basic_setting() const { return basicSetting_ ? &*basicSetting_ : nullptr; }
    bool has_basic_setting() const { return basicSetting_.has_value(); }
    ConfQualityBasicInfo* mutable_basic_setting() {
        if (!basicSetting_) basicSetting_.emplace();
        return &*basicSetting_;
    }
    const ConfQualityFxInfo* fx_setting() const { return fxSetting_ ? &*fxSetting_ : nullptr; }
    bool has_fx_setting() const { return fxSetting_.has_value(); }
    ConfQualityFxInfo* mutable_fx_setting() {
        if (!fxSetting_) fxSetting_.emplace();
        return &*fxSetting_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfQualityBasicInfo> basicSetting_;
    std::optional<ConfQualityFxInfo> fxSetting_;
};

// XML entity (base PBEntityXml, tag 1 name in the base). Tags 15-20 do not occur.
class ConfQuality : public PBEntityXml {
    ZT_CONF_RECORD(ConfQuality, PBEntityXml)
public:
    const ConfQualitySetting* d_high() const { return dHigh_ ? &*dHigh_ : nullptr; }
    bool has_d_high() const { return dHigh_.has_value(); }
    ConfQualitySetting* mutable_d_high() {
        if (!dHigh_) dHigh_.emplace();
        return &*dHigh_;
    }
    const ConfQualitySetting* d_medium() const { return dMedium_ ? &*dMedium_ : nullptr; }
    bool has_d_medium() const { return dMedium_.has_value(); }
    ConfQualitySetting* mutable_d_medium() {
        if (!dMedium_) dMedium_.emplace();
        return &*dMedium_;
    }
    const ConfQualitySetting* d_low() const { return dLow_ ? &*dLow_ : nullptr; }
    bool has_d_low() const { return dLow_.has_value(); }
    ConfQualitySetting* mutable_d_low() {
        if (!dLow_) dLow_.emplace();
        return &*dLow_;
    }
    const ConfQualitySetting* d_very_low() const { return dVeryLow_ ? &*dVeryLow_ : nullptr; }
    bool has_d_very_low() const { return dVeryLow_.has_value(); }
    ConfQualitySetting* mutable_d_very_low() {
        if (!dVeryLow_) dVeryLow_.emplace();
        return &*dVeryLow_;
    }
    const ConfGraphicSetting* g_high() const { return gHigh_ ? &*gHigh_ : nullptr; }
    bool has_g_high() const { return gHigh_.has_value(); }
    ConfGraphicSetting* mutable_g_high() {
        if (!gHigh_) gHigh_.emplace();
        return &*gHigh_;
    }
    const ConfGraphicSetting* g_medium() const { return gMedium_ ? &*gMedium_ : nullptr; }
    bool has_g_medium() const { return gMedium_.has_value(); }
    ConfGraphicSetting* mutable_g_medium() {
        if (!gMedium_) gMedium_.emplace();
        return &*gMedium_;
    }
    const ConfGraphicSetting* g_low() const { return gLow_ ? &*gLow_ : nullptr; }
    bool has_g_low() const { return gLow_.has_value(); }
    ConfGraphicSetting* mutable_g_low() {
        if (!gLow_) gLow_.emplace();
        return &*gLow_;
    }
    const ConfGraphicSetting* g_very_low() const { return gVeryLow_ ? &*gVeryLow_ : nullptr; }
    bool has_g_very_low() const { return gVeryLow_.has_value(); }
    ConfGraphicSetting* mutable_g_very_low() {
        if (!gVeryLow_) gVeryLow_.emplace();
        return &*gVeryLow_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfQualitySetting> dHigh_;
    std::optional<ConfQualitySetting> dMedium_;
    std::optional<ConfQualitySetting> dLow_;
    std::optional<ConfQualitySetting> dVeryLow_;
    std::optional<ConfGraphicSetting> gHigh_;
    std::optional<ConfGraphicSetting> gMedium_;
    std::optional<ConfGraphicSetting> gLow_;
    std::optional<ConfGraphicSetting> gVeryLow_;
};

// XML entity (base PBEntityXml, tag 1 name in the base): culling distance per layer and level.
class ConfLayerDistanceSetting : public PBEntityXml {
    ZT_CONF_RECORD(ConfLayerDistanceSetting, PBEntityXml)
public:
    const std::vector<float>& high_dis() const { return highDis_; }
    std::vector<float>* mutable_high_dis() { return &highDis_; }
    const std::vector<float>& medium_dis() const { return mediumDis_; }
    std::vector<float>* mutable_medium_dis() { return &mediumDis_; }
    const std::vector<float>& low_dis() const { return lowDis_; }
    std::vector<float>* mutable_low_dis() { return &lowDis_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<float> highDis_;
    std::vector<float> mediumDis_;
    std::vector<float> lowDis_;
};

}  // namespace zt
