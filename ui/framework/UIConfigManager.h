#pragma once

#include <string>
#include <unordered_map>

#include "config/ConfUIInfo.h"
#include "core/SingletonBase.h"

namespace zt {

// The UI configuration: every panel's layer and open/close rules, read from
// the configuration entity "UIInfo" on first use and indexed by panel name.
// Until the entity can be read, look-ups give nothing and the next use tries
// again; once read, it is kept for the run.
class UIConfigManager : public SingletonBase<UIConfigManager> {
public:
    static constexpr const char* EntityName = "UIInfo";
    static constexpr float DefaultInspectionFrequency = 10.0f;

    const ConfUIInfo* uiInfo();
    float inspection_frequency();
    // The panel's own record (the later of two with one name), else the
    // default record; nothing for an empty name.
    const ConfUIPanelInfo* GetPanelInfo(const std::string& name);
    // The first layer record with this id.
    const ConfUILayerInfo* GetLayerInfo(int layer);
    // True once there is a configuration to look panels up in.
    bool HasConfig() { return uiInfo() != nullptr || !addedPanels_.empty(); }
    // A panel record given by code (tests and tools); it wins over the entity's.
    void AddPanelInfo(const ConfUIPanelInfo& info) { addedPanels_[info.name()] = info; }

private:
    const ConfUIInfo* uiInfo_ = nullptr;
    std::unordered_map<std::string, const ConfUIPanelInfo*> panelInfos_;
    std::unordered_map<std::string, ConfUIPanelInfo> addedPanels_;
};

}  // namespace zt
