#include "config/ConfQuality.h"

#include <fmt/format.h>

namespace zt {

namespace {

template <class R>
std::string RecordText(const std::optional<R>& record) {
    return record ? record->ToString() : std::string();
}

std::string FloatList(const std::vector<float>& list) {
    return ConfRecord::list2string(list, [](float e) { return fmt::format("{}", e); });
}

}  // namespace

ZT_CONF_RECORD_CLASS(ConfQualityEntityInfo, "ConfQualityEntityInfo")

bool ConfQualityEntityInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(playerMaxCount_);
    case 2: return f.ReadInt32(playerCurCount_);
    case 3: return f.ReadInt32(petMaxCount_);
    case 4: return f.ReadInt32(petCurCount_);
    case 5: return f.ReadInt32(monsterMaxCount_);
    case 6: return f.ReadInt32(monsterCurCount_);
    default: return Super::MergeField(f);
    }
}

void ConfQualityEntityInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "player_max_count", std::to_string(playerMaxCount_));
    AppendField(out, "player_cur_count", std::to_string(playerCurCount_));
    AppendField(out, "pet_max_count", std::to_string(petMaxCount_));
    AppendField(out, "pet_cur_count", std::to_string(petCurCount_));
    AppendField(out, "monster_max_count", std::to_string(monsterMaxCount_));
    AppendField(out, "monster_cur_count", std::to_string(monsterCurCount_));
}

ZT_CONF_RECORD_CLASS(ConfQualitySetting, "ConfQualitySetting", &ConfQualityEntityInfo::StaticClass())

bool ConfQualitySetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(graphicLevel_);
    case 2: return f.ReadMessage(entitySetting_);
    case 3: return f.ReadInt32(loaderMaxCount_);
    case 4: return f.ReadInt32(loaderNorCount_);
    default: return Super::MergeField(f);
    }
}

void ConfQualitySetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "graphic_level", std::to_string(graphicLevel_));
    AppendField(out, "entity_setting", RecordText(entitySetting_));
    AppendField(out, "loader_max_count", std::to_string(loaderMaxCount_));
    AppendField(out, "loader_nor_count", std::to_string(loaderNorCount_));
}

ZT_CONF_RECORD_CLASS(ConfQualityBasicInfo, "ConfQualityBasicInfo")

bool ConfQualityBasicInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(qualitySettingsLevel_);
    case 2: return f.ReadFloat(screenResolution_);
    case 3: return f.ReadInt32(shaderLod_);
    case 4: return f.ReadBool(enableBloom_);
    case 5: return f.ReadInt32(runtimeShadow_);
    default: return Super::MergeField(f);
    }
}

void ConfQualityBasicInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "QualitySettingsLevel", std::to_string(qualitySettingsLevel_));
    AppendField(out, "ScreenResolution", fmt::format("{}", screenResolution_));
    AppendField(out, "shader_lod", std::to_string(shaderLod_));
    AppendField(out, "enable_bloom", enableBloom_ ? "true" : "false");
    AppendField(out, "runtime_shadow", std::to_string(runtimeShadow_));
}

ZT_CONF_RECORD_CLASS(ConfQualityFxInfo, "ConfQualityFxInfo")

bool ConfQualityFxInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(fxLevel_);
    case 2: return f.ReadInt32(otherActiveCount_);
    case 3: return f.ReadInt32(skillActiveCount_);
    case 4: return f.ReadBool(enableSceneFx_);
    default: return Super::MergeField(f);
    }
}

void ConfQualityFxInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "fx_level", std::to_string(fxLevel_));
    AppendField(out, "other_active_count", std::to_string(otherActiveCount_));
    AppendField(out, "skill_active_count", std::to_string(skillActiveCount_));
    AppendField(out, "enable_scene_fx", enableSceneFx_ ? "true" : "false");
}

ZT_CONF_RECORD_CLASS(ConfGraphicSetting, "ConfGraphicSetting", &ConfQualityBasicInfo::StaticClass(),
                     &ConfQualityFxInfo::StaticClass())

bool ConfGraphicSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadMessage(basicSetting_);
    case 2: return f.ReadMessage(fxSetting_);
    default: return Super::MergeField(f);
    }
}

void ConfGraphicSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "basic_setting", RecordText(basicSetting_));
    AppendField(out, "fx_setting", RecordText(fxSetting_));
}

ZT_CONF_RECORD_CLASS(ConfQuality, "ConfQuality", &ConfQualitySetting::StaticClass(), &ConfGraphicSetting::StaticClass())

bool ConfQuality::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadMessage(dHigh_);
    case 12: return f.ReadMessage(dMedium_);
    case 13: return f.ReadMessage(dLow_);
    case 14: return f.ReadMessage(dVeryLow_);
    case 21: return f.ReadMessage(gHigh_);
    case 22: return f.ReadMessage(gMedium_);
    case 23: return f.ReadMessage(gLow_);
    case 24: return f.ReadMessage(gVeryLow_);
    default: return Super::MergeField(f);
    }
}

void ConfQuality::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "d_high", RecordText(dHigh_));
    AppendField(out, "d_medium", RecordText(dMedium_));
    AppendField(out, "d_low", RecordText(dLow_));
    AppendField(out, "d_very_low", RecordText(dVeryLow_));
    AppendField(out, "g_high", RecordText(gHigh_));
    AppendField(out, "g_medium", RecordText(gMedium_));
    AppendField(out, "g_low", RecordText(gLow_));
    AppendField(out, "g_very_low", RecordText(gVeryLow_));
}

ZT_CONF_RECORD_CLASS(ConfLayerDistanceSetting, "ConfLayerDistanceSetting")

bool ConfLayerDistanceSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendFloats(highDis_);
    case 12: return f.AppendFloats(mediumDis_);
    case 13: return f.AppendFloats(lowDis_);
    default: return Super::MergeField(f);
    }
}

void ConfLayerDistanceSetting::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "high_dis", FloatList(highDis_));
    AppendField(out, "medium_dis", FloatList(mediumDis_));
    AppendField(out, "low_dis", FloatList(lowDis_));
}

}  // namespace zt
