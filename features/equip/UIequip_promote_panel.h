#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIEquipBottomPanel;
class UIEquipLeftPanel;
class UIEquipPromotePanelBase;
class UIStrengthenPanel;

// The enumerator name of a promotion kind ("PROMOTE_REFINE"): the key of the
// window's title texts and part of the name of the kind's tab prefab; empty
// outside 0 to 5.
const char* EPromoteTypeName(std::int32_t kind);

// The promotion window: the left column of pieces, the bottom bar of kinds
// and the centre area, into which each kind's tab prefab is loaded on first
// use, given its script and kept. All promotion state lives in the hub; the
// window forwards clicks there and redraws on the hub's events.
// Children: "Left" (UIEquipLeftPanel), "Bottom" (UIEquipBottomPanel),
// "Content" (the tabs' root) and "Script" (the reflection binding).
// The refine, engrave, gem and advance tabs are attached by their script
// names and reached through UIEquipPromotePanelBase, which the gem tab
// derives from too; the gem tab is kept apart from the map, so it gets no
// cost refresh and no effect.
class UIequip_promote_panel : public UIPanelBase {
public:
    static constexpr const char* LeftPath = "Left";
    static constexpr const char* BottomPath = "Bottom";
    static constexpr const char* ContentPath = "Content";
    static constexpr const char* ScriptPath = "Script";
    // The name of a kind's tab prefab, from its enumerator name.
    static constexpr const char* TabPrefabFormat = "UIEquipPromoteTab_{0}";
    static constexpr int RowRedReminderEvent = 96;
    static constexpr int BagChangedEvent = 41;
    static constexpr const char* RefineScript = "UIRefinePanel";
    static constexpr const char* EngraveScript = "UIEngravePanel";
    static constexpr const char* GemScript = "UIgem";
    static constexpr const char* AdvanceScript = "UIEquipAdvancePanel";

    static std::string TabPrefabName(std::int32_t kind);

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override {}
    void OnRemove() override {}
    void OnDestroy() override;

    void SwitchPromotePanel();
    bool IsResLoaded(std::int32_t kind) const;
    void OnPanelLoaded(const std::string& name, engine::GameObject* object);
    void SetUITargetPanel(engine::GameObject* object);
    void AddScript(engine::GameObject* object, std::int32_t kind);
    void ShowPanel(std::int32_t kind);
    void PlayParticle(std::int32_t kind, std::int32_t value);
    void FlushCostItem(std::int32_t kind, const ClientEvent* event);
    void FreshRedPoint();
    void FreshAdvanceRedPoint();
    void FreshLeftList();

    void OnEvent(const ClientEvent& event);
    void OnSelectEquipLeftItem(const ClientEvent& event);
    void OnEquipItem(const ClientEvent& event);
    void OnPlayStampParticle(const ClientEvent&) {}
    void OnPlayRefineParticle(const ClientEvent& event);
    void OnPlayEngraveParticle(const ClientEvent& event);
    void OnItemFreshEvent(const ClientEvent* event);
    void OnFreshRedPoint(const ClientEvent&) { FreshRedPoint(); }

    UIEquipLeftPanel* leftPanel() const { return left_; }
    UIEquipBottomPanel* bottomPanel() const { return bottom_; }
    engine::GameObject* contentRoot() const;
    UIStrengthenPanel* strengthenPanel() const;
    engine::MonoBehaviour* gemPanel() const;
    UIEquipPromotePanelBase* tabPanel(std::int32_t kind) const;

private:
    void Redraw(bool full);
    void RegisterStrengthenEvents();

    UIEquipLeftPanel* left_ = nullptr;
    UIEquipBottomPanel* bottom_ = nullptr;
    engine::Ref<engine::GameObject> root_;
    engine::Ref<UIStrengthenPanel> strengthen_;
    engine::Ref<engine::MonoBehaviour> gem_;
    std::map<std::int8_t, engine::Ref<UIEquipPromotePanelBase>> panels_;
    // Kinds whose prefab was asked for and has not arrived: one request each.
    std::set<std::int32_t> loading_;
};

}  // namespace zt
