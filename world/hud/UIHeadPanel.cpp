/*
 * Creates, replaces and destroys head bars as client events arrive. Awake and OnRegisterEvent bind
 * the events; the add path runs from AddHeadInfo through GetHeadTemplete to Init and ends with an
 * entry in headInfos. The other handlers find bars through that map, so an event for an entity
 * without a bar does nothing. Changes that need another look go through UpdateHeadInfo, which
 * destroys the bar and builds a new one, while smaller ones call a refresh on the live bar.
 */
#include "world/hud/UIHeadPanel.h"

#include "config/ConfCommonProgress.h"
#include "platform/engine/Camera.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/HeadInfoMgr.h"
#include "world/hud/UIHeadDynamicInfo.h"
#include "world/hud/UIHeadInfo.h"

namespace zt {

ZT_SCRIPT(UIHeadPanel, UIPanelBase) {
    t.Field("templates", &UIHeadPanel::templates);
    t.Field("hiddenChild", &UIHeadPanel::hiddenChild);
}

namespace {
EntityManager* Entities() { return Singleton<EntityManager>::GetInstance(); }
}  // namespace

// Builds the root on first use and returns the same one afterwards. It is created apart from the
// panel's own hierarchy and marked to survive scene loads, so the bars under it are not lost with
// a scene.
engine::Transform* UIHeadPanel::get_headInfoRootTran() {
    if (!headInfoRootTran) {
        engine::GameObject* root = engine::GameObject::Create(RootName);
        root->SetLayer(engine::LayerMask::NameToLayer(UIHeadDynamicInfo::Parent3DLayer));
        root->AddComponent<UIPanel>()->set_depth(1);
        engine::Object::DontDestroyOnLoad(root);
        // Bars are world-space widgets in interface units. Before any root
        // has scaled the interface there is no factor yet; a zero scale would
        // leave the bars' world placement undefined.
        const float s = UIRoot::rootScale > 0 ? UIRoot::rootScale : 1.0f;
        // The factor of 2 applies to width and height, while depth stays 1: a root scale of 0.5
        // gives (1, 1, 1), and the fallback of 1 gives (2, 2, 1).
        root->transform()->SetLocalScale(engine::Vector3(2 * s, 2 * s, 1));
        headInfoRootTran = root->transform();
    }
    return headInfoRootTran.get();
}

// Clones the template chosen by the configuration and hangs the clone under the root. Null comes
// back for a missing configuration, an empty template slot or a failed clone, and AddHeadInfo then
// stores nothing.
UIHeadInfo* UIHeadPanel::GetHeadTemplete(int entityId) {
    const ConfEntityInfo* conf = Singleton<HeadInfoMgr>::GetInstance()->GetHeadInfo(entityId);
    if (!conf) return nullptr;
    const int index = conf->templete_index();
    // The index comes from configuration, so it is checked against the prefab's list: with 4
    // templates, 0 to 3 pass, while -1 and 4 give no bar.
    if (index < 0 || index >= static_cast<int>(templates.size())) return nullptr;
    const UIHeadInfo* model = templates[static_cast<std::size_t>(index)].get();
    if (!model) return nullptr;
    UIHeadInfo* bar = engine::Instantiate(model);
    if (!bar) return nullptr;
    // Styled before it is activated, so the clone does not become active with the bare template's
    // look.
    bar->SetStyle(conf, model);
    bar->gameObject()->SetActive(true);
    if (engine::Transform* root = get_headInfoRootTran()) {
        engine::Transform* own = bar->transform();
        // Passing false keeps the local values instead of the world placement, so the bar takes on
        // the root's scale and rotation; position and scale are then reset to neutral.
        own->SetParent(root, false);
        own->SetLocalPosition(engine::Vector3::zero());
        own->SetLocalScale(engine::Vector3::one());
    }
    return bar;
}

void UIHeadPanel::AddHeadInfo(int entityId) {
    // A second add for the same id is ignored. Replacing a bar therefore has to go through
    // UpdateHeadInfo.
    if (templates.empty() || headInfos.contains(entityId)) return;
    UIHeadInfo* bar = GetHeadTemplete(entityId);
    if (!bar) return;
    // Kept whatever Init answers: the remove event for the id takes it away.
    bar->Init(entityId);
    headInfos[entityId] = bar;
}

void UIHeadPanel::RemoveHeadInfo(int entityId) {
    const auto found = headInfos.find(entityId);
    if (found == headInfos.end()) return;
    UIHeadInfo* bar = found->second.get();
    // The entry goes first, so a lookup made while the bar is being cleared no longer finds it.
    // The pointer was read before the erase because the iterator is invalid afterwards.
    headInfos.erase(found);
    Add2Cache(bar);
}

// The removal has to come first, since AddHeadInfo returns early for an id that still has an
// entry. If the configuration no longer yields a bar, the entity ends up without one.
void UIHeadPanel::UpdateHeadInfo(int entityId) {
    RemoveHeadInfo(entityId);
    AddHeadInfo(entityId);
}

// Nothing is stored for reuse: the bar is cleared and its object destroyed, and the next add
// clones a template again.
void UIHeadPanel::Add2Cache(UIHeadInfo* bar) {
    if (!bar) return;
    // No countdown tick may reach a bar on its way out.
    bar->Clear();
    engine::Object::Destroy(bar->gameObject());
}

UIHeadInfo* UIHeadPanel::GetHeadInfo(int entityId) const {
    const auto found = headInfos.find(entityId);
    return found == headInfos.end() ? nullptr : found->second.get();
}

std::vector<int> UIHeadPanel::BarIds() const {
    std::vector<int> ids;
    ids.reserve(headInfos.size());
    for (const auto& [id, bar] : headInfos) ids.push_back(id);
    return ids;
}

void UIHeadPanel::LateUpdate() {
    engine::Camera* camera = engine::Camera::main();
    // Copying the camera's rotation to the root turns all the bars under it at once, parallel to
    // the view. No root is created here, so nothing happens until the first bar has been made.
    if (headInfoRootTran && camera) headInfoRootTran->SetRotation(camera->transform()->rotation());
}

void UIHeadPanel::OnStart() {
    // Looks the child up by name and overwrites whatever the field held before, then hides it.
    hiddenChild = ObjectCommon::GetDirectChild(gameObject(), HiddenChildName);
    if (hiddenChild) hiddenChild->SetActive(false);
}

void UIHeadPanel::Awake() {
    UIPanelBase::Awake();
    RegisterEvent(1, AddHeadInfoEvent, ZT_DELEGATE(this, &UIHeadPanel::OnAddHeadInfo));
    RegisterEvent(1, RemoveHeadInfoEvent, ZT_DELEGATE(this, &UIHeadPanel::OnRemoveHeadInfo));
    RegisterEvent(1, ChangeHeadInfoEvent, ZT_DELEGATE(this, &UIHeadPanel::OnChangeHeadInfo));
    RegisterEvent(1, BattleModeChangeEvent, ZT_DELEGATE(this, &UIHeadPanel::OnBattleModeChange));
    RegisterEvent(1, ModifyHeadInfoEvent, ZT_DELEGATE(this, &UIHeadPanel::OnModifyHeadInfo));
    RegisterEvent(1, RefreshHeadNameEvent, ZT_DELEGATE(this, &UIHeadPanel::OnRefreshHeadName));
    RegisterEvent(1, HideHeadInfoEvent, ZT_DELEGATE(this, &UIHeadPanel::OnHideHeadInfo));
    RegisterEvent(1, HideAllHeadInfoEvent, ZT_DELEGATE(this, &UIHeadPanel::OnHideAllHeadInfo));
    RegisterEvent(1, EntityStateChangeEvent, ZT_DELEGATE(this, &UIHeadPanel::OnEntityStateChange));
    RegisterEvent(1, SceneLoadFinishedEvent, ZT_DELEGATE(this, &UIHeadPanel::OnSceneLoadFinished));
}

void UIHeadPanel::OnRegisterEvent() {
    RegisterEvent(1, HpChangedEvent, ZT_DELEGATE(this, &UIHeadPanel::UpdateProgressBar));
    RegisterEvent(1, TitleChangedEvent, ZT_DELEGATE(this, &UIHeadPanel::OnTitleCallBack));
    RegisterEvent(1, UserTitlesChangedEvent, ZT_DELEGATE(this, &UIHeadPanel::OnModifyUserTitleInfo));
}

void UIHeadPanel::OnAddHeadInfo(const ClientEvent& ev) { AddHeadInfo(ev.GetParameter<int>(0)); }

void UIHeadPanel::OnRemoveHeadInfo(const ClientEvent& ev) { RemoveHeadInfo(ev.GetParameter<int>(0)); }

// A rebuild replaces bars that exist; an entity without one never asked for
// it, and a bar made for it here would never get its remove event.
void UIHeadPanel::RebuildWithOwned(int entityId) {
    // Walks a copy of the ids because UpdateHeadInfo erases and inserts in headInfos. If entity 7
    // owns pet 12 and both have bars, an event for 7 rebuilds 12 here and 7 after the loop.
    for (int id : BarIds()) {
        const EntityBase* entity = Entities()->GetEntity(id);
        if (id != entityId && entity && entity->get_ownerID() == entityId) UpdateHeadInfo(id);
    }
    if (headInfos.contains(entityId)) UpdateHeadInfo(entityId);
}

void UIHeadPanel::OnChangeHeadInfo(const ClientEvent& ev) { RebuildWithOwned(ev.GetParameter<int>(0)); }

void UIHeadPanel::OnBattleModeChange(const ClientEvent& ev) {
    const int id = ev.GetParameter<int>(0);
    // Another entity's mode change touches that entity and what it owns. The user's own change
    // rebuilds the bars of all players and pets, the user's included; monsters and other kinds
    // keep theirs.
    if (id != Entities()->get_userEntityId()) {
        RebuildWithOwned(id);
        return;
    }
    for (int barId : BarIds()) {
        const EntityBase* entity = Entities()->GetEntity(barId);
        if (entity && (entity->IsPlayer() || entity->IsPet())) UpdateHeadInfo(barId);
    }
}

void UIHeadPanel::OnModifyHeadInfo(const ClientEvent& ev) {
    if (UIHeadInfo* bar = GetHeadInfo(ev.GetParameter<int>(0))) bar->RefreshName();
}

void UIHeadPanel::OnRefreshHeadName(const ClientEvent&) {
    for (int id : BarIds())
        if (UIHeadInfo* bar = GetHeadInfo(id)) bar->RefreshName();
}

void UIHeadPanel::OnHideHeadInfo(const ClientEvent& ev) {
    // Parameter 1 is the new active state as it stands: true shows the bar and false hides it. The
    // bar stays in headInfos either way.
    if (UIHeadInfo* bar = GetHeadInfo(ev.GetParameter<int>(0))) bar->gameObject()->SetActive(ev.GetParameter<bool>(1));
}

// Carries no state of its own; each bar is told to change its show state.
void UIHeadPanel::OnHideAllHeadInfo(const ClientEvent&) {
    for (int id : BarIds())
        if (UIHeadInfo* bar = GetHeadInfo(id)) bar->ChangeShowState();
}

void UIHeadPanel::OnEntityStateChange(const ClientEvent& ev) {
    if (UIHeadInfo* bar = GetHeadInfo(ev.GetParameter<int>(0))) bar->RefreshState();
}

void UIHeadPanel::OnSceneLoadFinished(const ClientEvent&) {
    // Without a user entity there is no own bar to refresh, so the event is dropped.
    if (!Entities()->get_userEntity()) return;
    if (UIHeadInfo* bar = GetHeadInfo(Entities()->get_userEntityId())) bar->RefreshName();
}

void UIHeadPanel::UpdateProgressBar(const ClientEvent& ev) {
    if (UIHeadInfo* bar = GetHeadInfo(ev.GetParameter<int>(0))) bar->RefreshProgressBar();
}

void UIHeadPanel::OnTitleCallBack(const ClientEvent& ev) {
    if (UIHeadInfo* bar = GetHeadInfo(ev.GetParameter<int>(0))) bar->RefreshTitle();
}

// Refreshes the user's own bar alone and reads no id from the event, unlike OnTitleCallBack, which
// takes the entity from parameter 0.
void UIHeadPanel::OnModifyUserTitleInfo(const ClientEvent&) {
    if (!Entities()->get_userEntity()) return;
    if (UIHeadInfo* bar = GetHeadInfo(Entities()->get_userEntityId())) bar->RefreshTitle();
}

}  // namespace zt
