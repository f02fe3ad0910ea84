#include "config/ConfQuality.h"

namespace zt {

ZT_CONF_RECORD_CLASS(ConfQualityEntityInfo, "ConfQualityEntityInfo")
ZT_CONF_RECORD_CLASS(ConfQualitySetting, "ConfQualitySetting", &ConfQualityEntityInfo::StaticClass())
ZT_CONF_RECORD_CLASS(ConfQualityBasicInfo, "ConfQualityBasicInfo")
ZT_CONF_RECORD_CLASS(ConfQualityFxInfo, "ConfQualityFxInfo")
ZT_CONF_RECORD_CLASS(ConfGraphicSetting, "ConfGraphicSetting", &ConfQualityBasicInfo::StaticClass(),
                     &ConfQualityFxInfo::StaticClass())
ZT_CONF_RECORD_CLASS(ConfQuality, "ConfQuality", &ConfQualitySetting::StaticClass(), &ConfGraphicSetting::StaticClass())
ZT_CONF_RECORD_CLASS(ConfLayerDistanceSetting, "ConfLayerDistanceSetting")

bool ConfQualityEntityInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(playerMax_);
    case 2: return f.ReadInt32(playerCur_);
    case 3: return f.ReadInt32(petMax_);
    default: return Super::MergeField(f);
    }
}

bool ConfQualitySetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(graphicLevel_);
    case 2: return f.ReadMessage(entity_);
    case 3: return f.ReadInt32(loaderMax_);
    case 4: return f.ReadInt32(loaderNor_);
    default: return Super::MergeField(f);
    }
}

bool ConfQualityBasicInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(qualityLevel_);
    case 2: return f.ReadInt32(shaderLod_);
    case 3: return f.ReadBool(bloom_);
    case 4: return f.ReadInt32(shadow_);
    default: return Super::MergeField(f);
    }
}

bool ConfQualityFxInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(fxLevel_);
    case 2: return f.ReadInt32(otherCount_);
    case 3: return f.ReadInt32(skillCount_);
    case 4: return f.ReadBool(sceneFx_);
    default: return Super::MergeField(f);
    }
}

bool ConfGraphicSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadMessage(basic_);
    case 2: return f.ReadMessage(fx_);
    default: return Super::MergeField(f);
    }
}

bool ConfQuality::MergeField(const WireField& f) {
    if (f.number >= 11 && f.number <= 14) return f.ReadMessage(d_[f.number - 11]);
    if (f.number >= 15 && f.number <= 18) return f.ReadMessage(g_[f.number - 15]);
    return Super::MergeField(f);
}

bool ConfLayerDistanceSetting::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendFloats(high_);
    case 12: return f.AppendFloats(medium_);
    case 13: return f.AppendFloats(low_);
    default: return Super::MergeField(f);
    }
}

}  // namespace zt
