#pragma once

#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIHeadInfo;

// The panel that owns every head-up bar: one bar per entity id, made from
// the template that the entity's head-info configuration selects, under one
// world-space root that turns with the main camera. It routes the entities'
// client events to their bars.
class UIHeadPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIHeadPanel";
    static constexpr const char* HiddenChildName = "Hidden";
    static constexpr const char* RootName = "HeadInfoRoot";

    static constexpr int AddHeadInfoEvent = 13;
    static constexpr int RemoveHeadInfoEvent = 14;
    static constexpr int ChangeHeadInfoEvent = 1;
    static constexpr int BattleModeChangeEvent = 7002;
    static constexpr int ModifyHeadInfoEvent = 15;
    static constexpr int RefreshHeadNameEvent = 115;
    static constexpr int HideHeadInfoEvent = 20;
    static constexpr int HideAllHeadInfoEvent = 22;
    static constexpr int EntityStateChangeEvent = 1415;
    static constexpr int SceneLoadFinishedEvent = 37;
    static constexpr int HpChangedEvent = 1410;
    static constexpr int TitleChangedEvent = 8571;
    static constexpr int UserTitlesChangedEvent = 8564;

    // Set in the panel prefab.
    std::vector<engine::Ref<UIHeadInfo>> templates;
    engine::Ref<engine::GameObject> hiddenChild;
    std::unordered_map<int, engine::Ref<UIHeadInfo>> headInfos;

    engine::Transform* get_headInfoRootTran();
    UIHeadInfo* GetHeadTemplete(int entityId);
    void AddHeadInfo(int entityId);
    void RemoveHeadInfo(int entityId);
    void UpdateHeadInfo(int entityId);
    void Add2Cache(UIHeadInfo* bar);
    // The live bar of the entity, or null.
    UIHeadInfo* GetHeadInfo(int entityId) const;

    void Awake() override;
    void LateUpdate() override;
    void OnStart() override;
    void OnRegisterEvent() override;

    void OnAddHeadInfo(const ClientEvent& ev);
    void OnRemoveHeadInfo(const ClientEvent& ev);
    void OnChangeHeadInfo(const ClientEvent& ev);
    void OnBattleModeChange(const ClientEvent& ev);
    void OnModifyHeadInfo(const ClientEvent& ev);
    void OnRefreshHeadName(const ClientEvent& ev);
    void OnHideHeadInfo(const ClientEvent& ev);
    void OnHideAllHeadInfo(const ClientEvent& ev);
    void OnEntityStateChange(const ClientEvent& ev);
    void OnSceneLoadFinished(const ClientEvent& ev);
    void UpdateProgressBar(const ClientEvent& ev);
    void OnTitleCallBack(const ClientEvent& ev);
    void OnModifyUserTitleInfo(const ClientEvent& ev);

private:
    // The owned entities' bars, then the entity's own.
    void RebuildWithOwned(int entityId);
    // The ids with a bar, copied: a rebuild changes the map.
    std::vector<int> BarIds() const;

    engine::Ref<engine::Transform> headInfoRootTran;
};

}  // namespace zt
