/*
 * Turns client event 8900 into a bound head widget. The handler unpacks the entity id, AddHeadInfo
 * finds the widget in headInfoExs or takes one from UIHeadInfoManager by the configured kind, and
 * Init ties it to the entity.
 */
#include "world/hud/UIHeadInfoPanelEx.h"

#include "config/ConfCommonProgress.h"
#include "platform/engine/ScriptRegistry.h"
#include "world/entities/HeadInfoMgr.h"
#include "world/hud/DataTemplate.h"
#include "world/hud/UIHeadInfoManager.h"

namespace zt {

ZT_SCRIPT(UIHeadInfoPanelEx, UIPanelBase) {}

void UIHeadInfoPanelEx::OnRegisterEvent() {
    RegisterEvent(2, AddHeadInfoExEvent, ZT_DELEGATE(this, &UIHeadInfoPanelEx::OnAddHeadInfoExCallBack));
}

void UIHeadInfoPanelEx::OnAddHeadInfoExCallBack(const ClientEvent& ev) {
    if (!ev.hasArms() || ev.arms().empty()) return;
    if (const auto* data = ev.arms().front().Get<DataTemplate<int>>()) AddHeadInfo(data->get_value());
}

// A repeated event for an id runs Init again on the kept widget instead of taking a second one. An
// id without a configuration gets no entry, so its next event looks it up afresh.
void UIHeadInfoPanelEx::AddHeadInfo(int entityId) {
    UIRoamHeadInfoBase* widget = nullptr;
    if (auto it = headInfoExs.find(entityId); it != headInfoExs.end()) {
        widget = it->second.get();
    } else if (const ConfEntityInfo* info = Singleton<HeadInfoMgr>::GetInstance()->GetHeadInfo(entityId)) {
        widget = GetHeadInfoAsset(info->templete_index());
        headInfoExs.emplace(entityId, widget);
    }
    if (widget) widget->Init(entityId);
}

UIRoamHeadInfoBase* UIHeadInfoPanelEx::GetHeadInfoAsset(int kind) {
    if (kind < 0 || kind > 6) return nullptr;
    return UIHeadInfoManager::GetInstance()->GetHeadInfoAsset(kind);
}

}  // namespace zt
