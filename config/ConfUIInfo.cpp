#include "config/ConfUIInfo.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

ZT_CONF_RECORD_CLASS(ConfUIPanelInfo, "ConfUIPanelInfo")

bool ConfUIPanelInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(name_);
    case 2: return f.ReadInt32(layer_);
    case 3: return f.ReadBool(autoRemove_);
    case 4: return f.ReadBool(useLoading_);
    case 5: return f.ReadFloat(deleteTime_);
    case 6: return f.ReadBool(isMask_);
    case 7: return f.ReadBool(showMain_);
    case 11: return f.AppendString(openPlus_);
    case 13: return f.AppendString(openMinus_);
    case 15: return f.AppendString(closePlus_);
    case 17: return f.AppendString(closeMinus_);
    case 18: return f.ReadBool(canRollback_);
    default: return Super::MergeField(f);
    }
}

void ConfUIPanelInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "name", name_);
    AppendField(out, "layer", std::to_string(layer_));
    AppendField(out, "auto_remove", autoRemove_ ? "true" : "false");
    AppendField(out, "use_loading", useLoading_ ? "true" : "false");
    AppendField(out, "delete_time", fmt::format("{}", deleteTime_));
    AppendField(out, "is_mask", isMask_ ? "true" : "false");
    AppendField(out, "showMain", showMain_ ? "true" : "false");
    AppendField(out, "openPlus", list2string(openPlus_, [](const std::string& e) { return e; }));
    AppendField(out, "openMinus", list2string(openMinus_, [](const std::string& e) { return e; }));
    AppendField(out, "closePlus", list2string(closePlus_, [](const std::string& e) { return e; }));
    AppendField(out, "closeMinus", list2string(closeMinus_, [](const std::string& e) { return e; }));
    AppendField(out, "canRollback", canRollback_ ? "true" : "false");
}

ZT_CONF_RECORD_CLASS(ConfUIPanelInfoList, "ConfUIPanelInfoList", &ConfUIPanelInfo::StaticClass())

bool ConfUIPanelInfoList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(panelInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfUIPanelInfoList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "panel_info", list2string(panelInfo_, [](const ConfUIPanelInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfUILayerInfo, "ConfUILayerInfo")

bool ConfUILayerInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(layerId_);
    case 2: return f.ReadInt32(panelDepth_);
    case 11: return f.AppendString(accompanying_);
    case 12: return f.ReadBool(unexclusion_);
    case 13: return f.AppendInt32s(exclusion_);
    case 14: return f.AppendString(closeAccompanying_);
    default: return Super::MergeField(f);
    }
}

void ConfUILayerInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "layer_id", std::to_string(layerId_));
    AppendField(out, "panel_depth", std::to_string(panelDepth_));
    AppendField(out, "accompanying", list2string(accompanying_, [](const std::string& e) { return e; }));
    AppendField(out, "unexclusion", unexclusion_ ? "true" : "false");
    AppendField(out, "exclusion", list2string(exclusion_, [](std::int32_t e) { return std::to_string(e); }));
    AppendField(out, "close_accompanying", list2string(closeAccompanying_, [](const std::string& e) { return e; }));
}

ZT_CONF_RECORD_CLASS(ConfUILayerList, "ConfUILayerList", &ConfUILayerInfo::StaticClass())

bool ConfUILayerList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(layerInfo_);
    default: return Super::MergeField(f);
    }
}

void ConfUILayerList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "layer_info", list2string(layerInfo_, [](const ConfUILayerInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfUIInfo, "ConfUIInfo", &ConfUIPanelInfo::StaticClass(), &ConfUIPanelInfoList::StaticClass(), &ConfUILayerList::StaticClass())

bool ConfUIInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.ReadFloat(inspectionFrequency_);
    case 12: return f.ReadString(maskPanel_);
    case 20: return f.ReadMessage(defaultData_);
    case 21: return f.ReadMessage(panelList_);
    case 30: return f.ReadMessage(layerList_);
    default: return Super::MergeField(f);
    }
}

void ConfUIInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "inspection_frequency", fmt::format("{}", inspectionFrequency_));
    AppendField(out, "mask_panel", maskPanel_);
    AppendField(out, "default_data", defaultData_ ? defaultData_->ToString() : std::string());
    AppendField(out, "panel_list", panelList_ ? panelList_->ToString() : std::string());
    AppendField(out, "layer_list", layerList_ ? layerList_->ToString() : std::string());
}

}  // namespace zt
