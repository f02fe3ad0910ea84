/*
 * Drives the promotion window, whose centre shows the tab of the kind currently set in the hub.
 * Hub events and OnShow lead to SwitchPromotePanel, which shows a loaded tab at once or requests
 * its prefab; OnPanelLoaded later parents the object, attaches its script and shows whatever kind
 * the hub holds by then. The strengthen and gem tabs have members of their own, while refine,
 * engrave and advance share the panels_ map. Loading is asynchronous, so callbacks check that the
 * window still exists before they touch it.
 */
#include "features/equip/UIequip_promote_panel.h"

#include "config/ConfCommonTips.h"
#include "core/ClientEventManager.h"
#include "features/equip/EntityEquipManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/EquipPromoteMsgHandler.h"
#include "features/equip/GemManager.h"
#include "features/equip/UIEquipBottomPanel.h"
#include "features/equip/UIEquipLeftPanel.h"
#include "features/equip/UIEquipPromotePanelBase.h"
#include "features/equip/UIStrengthenLevel.h"
#include "features/equip/UIStrengthenPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/StringFormat.h"
#include "resources/runtime/UIResourceManager.h"
#include "ui/framework/CodeReflection.h"
#include "ui/framework/ReflectionScript.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIPanel.h"

namespace zt {

ZT_SCRIPT(UIequip_promote_panel, UIPanelBase) {}

namespace {
EquipPromoteController* Hub() { return SingleBase<EquipPromoteController>::GetInstance(); }

// The first open parameter as a function button; false when it is none.
bool ReadButtonType(const runtime::BoxArray& args, std::int32_t& value) {
    // The parameter may be boxed as the enum or as a plain int, so both types are tried. The value
    // is copied out, which lets the caller empty args afterwards.
    if (args.empty()) return false;
    if (const FunctionBtnType* type = args[0].Get<FunctionBtnType>()) {
        value = static_cast<std::int32_t>(*type);
        return true;
    }
    if (const int* number = args[0].Get<int>()) {
        value = *number;
        return true;
    }
    return false;
}

// The kind whose tab prefab carries this name; -1 for none.
std::int32_t KindOfPrefab(const std::string& name) {
    // The loader reports back a prefab name and no kind, so the kind is found by building each
    // kind's name and comparing. This depends on TabPrefabName giving a different name for each
    // kind.
    for (std::int32_t kind = PROMOTE_STAMP; kind <= PROMOTE_ADVANCE; ++kind)
        if (name == UIequip_promote_panel::TabPrefabName(kind)) return kind;
    return -1;
}
}  // namespace

const char* EPromoteTypeName(std::int32_t kind) {
    switch (kind) {
        case PROMOTE_STAMP: return "PROMOTE_STAMP";
        case PROMOTE_STRENGTHEN: return "PROMOTE_STRENGTHEN";
        case PROMOTE_REFINE: return "PROMOTE_REFINE";
        case PROMOTE_ENGRAVE: return "PROMOTE_ENGRAVE";
        case PROMOTE_GEM: return "PROMOTE_GEM";
        case PROMOTE_ADVANCE: return "PROMOTE_ADVANCE";
        default: return "";
    }
}

std::string UIequip_promote_panel::TabPrefabName(std::int32_t kind) {
    // PROMOTE_REFINE gives "UIEquipPromoteTab_PROMOTE_REFINE". A kind outside the enum leaves the
    // part after the underscore empty.
    return runtime::Format(TabPrefabFormat, std::string(EPromoteTypeName(kind)));
}

void UIequip_promote_panel::OnStart() {
    panels_.clear();
    // The callback is a static member of UIStrengthenPanel and can outlive this window, so it
    // holds a Ref and does nothing once the window is gone. A window started later replaces it.
    UIStrengthenPanel::onStrengthenFinished = [self = engine::Ref<UIequip_promote_panel>(this)] {
        if (self) self->FreshLeftList();
    };
    engine::GameObject* go = gameObject();
    left_ = ObjectCommon::GetChildComponentAddIfNotExist<UIEquipLeftPanel>(go, LeftPath);
    bottom_ = ObjectCommon::GetChildComponentAddIfNotExist<UIEquipBottomPanel>(go, BottomPath);
    root_ = ObjectCommon::GetChild(go, ContentPath);
    if (engine::GameObject* scriptChild = ObjectCommon::GetChild(go, ScriptPath))
        if (auto* description = ObjectCommon::GetComponentAddIfNotExist<ReflectionScript>(scriptChild))
            Singleton<CodeReflection>::GetInstance()->AddComponentScript(scriptChild, description);
}

void UIequip_promote_panel::OnRegisterEvent() {
    RegisterEvent(2, EquipPromoteController::FreshEvent, ZT_DELEGATE(this, &UIequip_promote_panel::OnEvent));
    RegisterEvent(2, EquipPromoteController::SelectEvent,
                  ZT_DELEGATE(this, &UIequip_promote_panel::OnSelectEquipLeftItem));
    RegisterEvent(2, EntityEquipManager::EquipPutOnEvent, ZT_DELEGATE(this, &UIequip_promote_panel::OnEquipItem));
    RegisterEvent(2, EquipPromoteMsgHandler::StampRolledEvent,
                  ZT_DELEGATE(this, &UIequip_promote_panel::OnPlayStampParticle));
    RegisterEvent(2, EquipPromoteMsgHandler::RefineRolledEvent,
                  ZT_DELEGATE(this, &UIequip_promote_panel::OnPlayRefineParticle));
    RegisterEvent(2, EquipPromoteMsgHandler::EngraveRolledEvent,
                  ZT_DELEGATE(this, &UIequip_promote_panel::OnPlayEngraveParticle));
    // The strengthen handlers are bound to the tab's script, so they can be registered here only
    // if that tab is loaded already. Otherwise AddScript registers them when it arrives.
    if (strengthen_) RegisterStrengthenEvents();
    // A lambda adapts the signature: OnItemFreshEvent takes a pointer, so that OnShow can call it
    // without an event.
    RegisterEvent(2, BagChangedEvent,
                  EventDelegate([self = engine::Ref<UIequip_promote_panel>(this)](const ClientEvent& e) {
                      if (self) self->OnItemFreshEvent(&e);
                  }));
    RegisterEvent(2, EquipPromoteMsgHandler::PromoteChangedEvent,
                  ZT_DELEGATE(this, &UIequip_promote_panel::OnFreshRedPoint));
}

void UIequip_promote_panel::RegisterStrengthenEvents() {
    // strengthen_ must be set before this is called, as the delegates are bound to the raw panel
    // pointer; both callers test it first.
    UIStrengthenPanel* panel = strengthen_.get();
    RegisterEvent(2, EquipPromoteMsgHandler::StrengthenResultEvent, ZT_DELEGATE(panel, &UIStrengthenPanel::OnStrengthenFinish));
    RegisterEvent(2, UIStrengthenLevel::ClickEvent, ZT_DELEGATE(panel, &UIStrengthenPanel::OnLvClick));
}

void UIequip_promote_panel::OnShow() {
    FreshAdvanceRedPoint();
    // There are two ways in: with a function button as first parameter the hub is asked to open
    // that kind, and without one the window redraws itself for the kind the hub already holds.
    std::int32_t button = 0;
    if (ReadButtonType(args, button)) {
        // The hub opens the kind and its 1701 draws the window.
        args.clear();
        // The parameters are emptied before the hub is called, so a later OnShow without new ones
        // takes the plain path instead of opening the same kind again.
        EquipPromoteController* hub = Hub();
        switch (static_cast<FunctionBtnType>(button)) {
            case FunctionBtnType::panel_equip_qianghua: hub->OpenStrengthenPanel(1, 0, {}); break;
            case FunctionBtnType::panel_equip_xilian: hub->OpenRefinePanel(); break;
            case FunctionBtnType::panel_equip_jianding: hub->OpenRefinePanelFromEquipPos(11, {}); break;
            case FunctionBtnType::panel_equip_juanke: hub->OpenEngravePanel(11); break;
            case FunctionBtnType::panel_equip_baoshi: hub->OpenGemPanel(1, std::string()); break;
            case FunctionBtnType::panel_equip_suit: hub->OpenAdvancePanelFromEquipPos(1, {}); break;
            default: break;
        }
        return;
    }
    args.clear();
    Redraw(true);
    // No event exists here; the null pointer is handed through to the tabs' cost refresh.
    OnItemFreshEvent(nullptr);
}

void UIequip_promote_panel::Redraw(bool full) {
    if (bottom_) bottom_->SwitchPromotePanel();
    if (left_) left_->Show(full);
    // The gem data is set up ahead of the tab switch, so a tab shown by that switch finds it
    // ready.
    GemManager::GetInstance()->InitData();
    SwitchPromotePanel();
}

// The event's first parameter chooses between a full and a partial redraw of the left column.
void UIequip_promote_panel::OnEvent(const ClientEvent& event) { Redraw(event.GetParameter<bool>(0)); }

void UIequip_promote_panel::OnSelectEquipLeftItem(const ClientEvent&) {
    // A new selection moves the mark in the left column without rebuilding it, then redraws the
    // tab for the newly selected piece.
    if (left_) left_->ChangeSelect();
    SwitchPromotePanel();
}

// Nothing is drawn here: the current stamp place is set again in the hub, which leaves the
// reaction to the hub.
void UIequip_promote_panel::OnEquipItem(const ClientEvent&) { Hub()->SwitchStampPlace(Hub()->get_StampEquipPlace()); }

void UIequip_promote_panel::OnPlayRefineParticle(const ClientEvent&) { PlayParticle(PROMOTE_REFINE, 0); }

void UIequip_promote_panel::OnPlayEngraveParticle(const ClientEvent& event) {
    // The event's first parameter is passed on as the effect value, whereas the refine effect uses
    // a fixed 0.
    PlayParticle(PROMOTE_ENGRAVE, event.GetParameter<int>(0));
}

void UIequip_promote_panel::OnDestroy() {
    // Tabs were loaded through the resource manager by prefab name, so they are given back by the
    // same name. Kinds without a loaded tab are skipped, and the base class cleans up last.
    for (std::int32_t kind = PROMOTE_STAMP; kind <= PROMOTE_ADVANCE; ++kind)
        if (IsResLoaded(kind)) UIResourceManager::GetInstance()->DestroyPanel(TabPrefabName(kind));
    UIPanelBase::OnDestroy();
}

bool UIequip_promote_panel::IsResLoaded(std::int32_t kind) const {
    if (kind == PROMOTE_STRENGTHEN) return static_cast<bool>(strengthen_);
    if (kind == PROMOTE_GEM) return static_cast<bool>(gem_);
    auto it = panels_.find(static_cast<std::int8_t>(kind));
    // An entry in the map is not enough: its Ref turns empty when the tab object has been
    // destroyed, and the kind then counts as not loaded.
    return it != panels_.end() && it->second;
}

UIStrengthenPanel* UIequip_promote_panel::strengthenPanel() const { return strengthen_.get(); }
engine::MonoBehaviour* UIequip_promote_panel::gemPanel() const { return gem_.get(); }
engine::GameObject* UIequip_promote_panel::contentRoot() const { return root_.get(); }

UIEquipPromotePanelBase* UIequip_promote_panel::tabPanel(std::int32_t kind) const {
    // Looks in the map alone, so strengthen and gem yield null here even when they are loaded. Use
    // strengthenPanel and gemPanel for those.
    auto it = panels_.find(static_cast<std::int8_t>(kind));
    return it == panels_.end() ? nullptr : it->second.get();
}

void UIequip_promote_panel::SwitchPromotePanel() {
    const std::int32_t kind = Hub()->get_PromoteType();
    if (IsResLoaded(kind)) {
        ShowPanel(kind);
        return;
    }
    // One request per kind: a second one while the first is under way would
    // bring a second copy of the tab.
    if (!loading_.insert(kind).second) return;
    UIResourceManager::GetInstance()->LoadPanel(
        TabPrefabName(kind),
        [self = engine::Ref<UIequip_promote_panel>(this)](const std::string& name, engine::GameObject* object) {
            if (self) {
                self->OnPanelLoaded(name, object);
            } else if (object) {
                // The window was destroyed while the prefab was loading; nobody else would take
                // the object, so it is destroyed here.
                engine::Object::Destroy(object);
            }
        },
        false);
}

void UIequip_promote_panel::OnPanelLoaded(const std::string& name, engine::GameObject* object) {
    const std::int32_t kind = KindOfPrefab(name);
    // The request is struck off before the checks below, so a load that brought no object can be
    // asked for again.
    loading_.erase(kind);
    if (!object || !root_) return;
    // The parent is set first because the position, rotation and scale that follow are relative to
    // it.
    object->transform()->SetParent(root_->transform(), false);
    object->transform()->SetLocalPosition(engine::Vector3::zero());
    object->transform()->SetLocalRotation(engine::Quaternion::identity());
    object->transform()->SetLocalScale(engine::Vector3::one());
    object->SetActive(true);
    // The tab is attached to the kind it was loaded for even when the player
    // moved on meanwhile, so choosing that kind again reuses it.
    if (kind >= 0 && !IsResLoaded(kind)) {
        SetUITargetPanel(object);
        AddScript(object, kind);
    }
    // The kind comes from the hub, not from the loaded name. If refine was requested and the
    // player moved on to gem, the refine tab is attached but stays switched off.
    ShowPanel(Hub()->get_PromoteType());
}

void UIequip_promote_panel::SetUITargetPanel(engine::GameObject* object) {
    if (!object) return;
    UIPanel* own = gameObject()->GetComponent<UIPanel>();
    for (UIPanel* panel : object->GetComponentsInChildren<UIPanel>(false)) {
        // Each panel in the tab is tied to the window's own panel and shifted by its depth, so a
        // window at depth 30 gives its tabs an offset of 30.
        panel->set_targetPanel(own);
        if (own) panel->set_offsetLayer(own->depth());
    }
}

void UIequip_promote_panel::AddScript(engine::GameObject* object, std::int32_t kind) {
    if (!object) return;
    // Finds a script by its registered name, which spares this code the tab classes' headers. A
    // component already on the prefab is reused, so the object does not end up with two. An
    // unknown name gives null.
    auto byName = [object](const char* script) -> engine::Component* {
        const engine::ScriptType* type = engine::ScriptRegistry::FindType(script);
        if (!type) return nullptr;
        if (engine::Component* present = engine::ScriptRegistry::GetComponent(object, *type)) return present;
        return engine::ScriptRegistry::AddComponent(object, *type);
    };
    switch (kind) {
        case PROMOTE_STRENGTHEN:
            strengthen_ = ObjectCommon::GetComponentAddIfNotExist<UIStrengthenPanel>(object);
            // OnRegisterEvent found no strengthen tab if it ran before this load, so its handlers
            // are added now.
            if (strengthen_) RegisterStrengthenEvents();
            break;
        case PROMOTE_REFINE:
        case PROMOTE_ENGRAVE:
        case PROMOTE_ADVANCE: {
            const char* script = kind == PROMOTE_REFINE    ? RefineScript
                                 : kind == PROMOTE_ENGRAVE ? EngraveScript
                                                           : AdvanceScript;
            // A script that does not derive from the tab base is not stored, and IsResLoaded keeps
            // answering false for that kind.
            if (auto* tab = dynamic_cast<UIEquipPromotePanelBase*>(byName(script)))
                panels_[static_cast<std::int8_t>(kind)] = tab;
            break;
        }
        // The gem tab is stored as a plain MonoBehaviour; ShowPanel casts it to the tab base when
        // it has to be drawn.
        case PROMOTE_GEM: gem_ = dynamic_cast<engine::MonoBehaviour*>(byName(GemScript)); break;
        default: break;
    }
}

void UIequip_promote_panel::ShowPanel(std::int32_t kind) {
    // The stamp kind hides the whole centre area, along with any tab in it.
    if (root_) root_->SetActive(kind != PROMOTE_STAMP);
    // Every loaded tab is switched on or off by comparing kinds, so at most one stays visible. The
    // chosen tab is activated before its Show, so it draws on an active object.
    if (UIStrengthenPanel* panel = strengthen_.get()) {
        panel->gameObject()->SetActive(kind == PROMOTE_STRENGTHEN);
        if (kind == PROMOTE_STRENGTHEN) panel->Show();
    }
    if (engine::MonoBehaviour* gem = gem_.get()) {
        gem->gameObject()->SetActive(kind == PROMOTE_GEM);
        if (kind == PROMOTE_GEM)
            if (auto* tab = dynamic_cast<UIEquipPromotePanelBase*>(gem)) tab->Show();
    }
    for (const auto& [each, tab] : panels_) {
        if (!tab) continue;
        tab->gameObject()->SetActive(each == kind);
        if (each == kind) tab->Show();
    }
}

void UIequip_promote_panel::PlayParticle(std::int32_t kind, std::int32_t value) {
    // An effect for a tab that is not loaded is dropped, not kept for later.
    if (UIEquipPromotePanelBase* tab = tabPanel(kind)) tab->PlayParticle(value);
}

void UIequip_promote_panel::FlushCostItem(std::int32_t kind, const ClientEvent* event) {
    if (UIEquipPromotePanelBase* tab = tabPanel(kind)) tab->FlushCostItem(event);
}

void UIequip_promote_panel::FreshRedPoint() {
    // The bottom bar is told directly, while the reminder event goes out through the event manager
    // to whoever has registered for it.
    if (bottom_) bottom_->FreshRedPoint();
    ClientEventManager::GetInstance()->PushEvent(RowRedReminderEvent, true, 0.0f);
}

void UIequip_promote_panel::FreshAdvanceRedPoint() {
    if (bottom_) bottom_->FreshAdvanceRedPoint();
}

void UIequip_promote_panel::FreshLeftList() {
    // A partial refresh; the strengthen callback set in OnStart uses it to bring the left column
    // up to date.
    if (left_) left_->Show(false);
}

void UIequip_promote_panel::OnItemFreshEvent(const ClientEvent* event) {
    FreshRedPoint();
    FreshAdvanceRedPoint();
    // The event may be null, when OnShow calls, so a tab's FlushCostItem must cope with that. Tabs
    // not loaded yet are passed over; they are drawn by their own Show when they arrive.
    FlushCostItem(PROMOTE_REFINE, event);
    FlushCostItem(PROMOTE_ENGRAVE, event);
    FlushCostItem(PROMOTE_ADVANCE, event);
    // The strengthen tab is not in the map and has its own refresh in place of FlushCostItem.
    if (UIStrengthenPanel* panel = strengthen_.get()) panel->Fresh();
}

}  // namespace zt
