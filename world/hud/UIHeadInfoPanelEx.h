#pragma once

#include <unordered_map>

#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIRoamHeadInfoBase;

// The panel of the pooled head widgets: client event 8900 with a
// DataTemplate<int> (an entity id) binds that entity a widget of the kind
// its head-info configuration names, taken once and kept.
class UIHeadInfoPanelEx : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIHeadInfoPanelEx";
    static constexpr int AddHeadInfoExEvent = 8900;

    // An entity whose configuration named no widget keeps an empty entry, so
    // it is not asked for again.
    std::unordered_map<int, engine::Ref<UIRoamHeadInfoBase>> headInfoExs;

    void OnRegisterEvent() override;
    void OnAddHeadInfoExCallBack(const ClientEvent& ev);
    void AddHeadInfo(int entityId);
    // None for a kind outside 0 to 6.
    UIRoamHeadInfoBase* GetHeadInfoAsset(int kind);
};

}  // namespace zt
