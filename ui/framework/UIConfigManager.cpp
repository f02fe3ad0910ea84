/*
 * Loads the UI configuration entity on demand and answers panel and layer look-ups from it. The
 * first use that succeeds also fills the name index, so look-ups go through uiInfo() before they
 * touch that index. Records added by code come first in GetPanelInfo and need no entity.
 */
#include "ui/framework/UIConfigManager.h"

#include "config/XmlConfigManager.h"

namespace zt {

const ConfUIInfo* UIConfigManager::uiInfo() {
    if (uiInfo_) return uiInfo_;
    uiInfo_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfUIInfo>(EntityName, "UIConfigManager");
    if (!uiInfo_) return nullptr;
    if (const auto* list = uiInfo_->panel_list()) {
        for (const auto& panel : list->panel_info()) {
            if (!panel.name().empty()) panelInfos_[panel.name()] = &panel;
        }
    }
    return uiInfo_;
}

float UIConfigManager::inspection_frequency() {
    const auto* info = uiInfo();
    return info ? info->inspection_frequency() : DefaultInspectionFrequency;
}

const ConfUIPanelInfo* UIConfigManager::GetPanelInfo(const std::string& name) {
    if (name.empty()) return nullptr;
    auto added = addedPanels_.find(name);
    // This pointer survives later additions, because unordered_map keeps its elements in place
    // when it rehashes.
    if (added != addedPanels_.end()) return &added->second;
    const auto* info = uiInfo();
    if (!info) return nullptr;
    auto it = panelInfos_.find(name);
    return it != panelInfos_.end() ? it->second : info->default_data();
}

const ConfUILayerInfo* UIConfigManager::GetLayerInfo(int layer) {
    const auto* info = uiInfo();
    if (!info || !info->layer_list()) return nullptr;
    for (const auto& record : info->layer_list()->layer_info()) {
        if (record.layer_id() == layer) return &record;
    }
    return nullptr;
}

}  // namespace zt
