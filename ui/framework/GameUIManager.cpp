/*
 * Shows and hides panels and, around each change, applies the configured rules about companions
 * and rival layers. ShowPanel is the entry that runs these rules: it tags the panel's record,
 * handles companions, then exclusions, and switches the panel itself last. The associatedBy and
 * excludedBy tags in showInfos are what a later hide reads to undo the effects of a show. Changes
 * made by the rules go straight to SetPanelActive rather than back through ShowPanel. Separately,
 * Update runs a timed sweep that destroys hidden panels past their removal time.
 */
#include "ui/framework/GameUIManager.h"

#include <algorithm>

#include "platform/engine/LayerMask.h"
#include "platform/engine/Time.h"
#include "platform/engine/StaticState.h"
#include "ui/framework/UIConfigManager.h"
#include "ui/framework/UIMainMaskManager.h"

namespace zt {

int GameUIManager::uiLayer_ = -1;

int GameUIManager::get_UILayer() {
    // The function-local static registers the reset hook once; the hook clears the cached layer so
    // that the next call looks it up again.
    static const bool registered = [] {
        engine::StaticState::AddResetHook([] { uiLayer_ = -1; });
        return true;
    }();
    (void)registered;
    if (uiLayer_ == -1) uiLayer_ = engine::LayerMask::NameToLayer(ZtUIManager::UILayerName);
    return uiLayer_;
}

void GameUIManager::OnInit() {
    checkInterval = UIConfigManager::GetInstance()->inspection_frequency();
    nextCheckTime = engine::Time::time() + FirstCheckDelay;
    PreLoadPanel(UIMainMaskManager::MaskPanelName);
}

void GameUIManager::Update() {
    if (engine::Time::time() < nextCheckTime) return;
    // A non-positive frequency would check on every frame, as the engine's schedule did.
    nextCheckTime += std::max(checkInterval, 0.0f);
    // After a frame gap longer than the interval the added step still lies in the past, so the
    // schedule restarts from now instead of catching up check by check. With interval 5 and a
    // check due at 10, time 10.2 gives 15, while time 17 gives 22.
    if (nextCheckTime <= engine::Time::time()) nextCheckTime = engine::Time::time() + std::max(checkInterval, 0.0f);
    OnCheckPanel();
}

void GameUIManager::PreLoadPanel(const std::string& name) {
    if (!name.empty()) SetPreLoadPanel(name);
}

UIPanelShowInfo* GameUIManager::GetUIPanelShowInfo(const std::string& name) {
    for (const auto& info : showInfos)
        if (info->name == name) return info.get();
    // Without a config entry the record keeps its default layer. Records are held by unique_ptr,
    // so the returned pointer stays valid while showInfos grows.
    auto info = std::make_unique<UIPanelShowInfo>();
    info->name = name;
    if (const ConfUIPanelInfo* config = UIConfigManager::GetInstance()->GetPanelInfo(name)) info->layer = config->layer();
    showInfos.push_back(std::move(info));
    return showInfos.back().get();
}

void GameUIManager::SetPanelShowInfo(const std::string& name, const std::string& associatedBy,
                                     const std::string& excludedBy) {
    UIPanelShowInfo* info = GetUIPanelShowInfo(name);
    info->associatedBy = associatedBy;
    info->excludedBy = excludedBy;
}

void GameUIManager::ShowPanel(const std::string& name, bool show, const std::string& associatedBy,
                              const std::string& excludedBy, const runtime::BoxArray& args) {
    if (name.empty()) return;
    // A repeated request ends here, before any tag or companion is touched. A panel with no entry
    // yet passes, even for a hide.
    if (auto it = panelActive.find(name); it != panelActive.end() && it->second == show) return;
    const ConfUIPanelInfo* config = UIConfigManager::GetInstance()->GetPanelInfo(name);
    if (!config) return;
    SetPanelShowInfo(name, associatedBy, excludedBy);
    DisposeAssociated(name, config->layer(), show);
    DisposeExclusion(name, config->layer(), show);
    SetPanelActive(name, show, args);
}

void GameUIManager::DisposeAssociated(const std::string& name, int layer, bool show) {
    const ConfUILayerInfo* layerInfo = UIConfigManager::GetInstance()->GetLayerInfo(layer);
    if (!layerInfo) return;
    const ConfUIPanelInfo* config = UIConfigManager::GetInstance()->GetPanelInfo(name);
    if (show) {
        for (const auto* list : {&config->openplus(), &layerInfo->accompanying()})
            for (const std::string& companion : *list) {
                SetPanelShowInfo(companion, name, {});
                Show(companion, true);
            }
        return;
    }
    // Showing below may add records: walk by index.
    for (std::size_t i = 0; i < showInfos.size(); ++i) {
        if (showInfos[i]->associatedBy != name) continue;
        showInfos[i]->associatedBy.clear();
        Show(showInfos[i]->name, false);
    }
    // These are tagged after the walk above, so this same hide does not take them down again.
    for (const std::string& companion : config->closeplus()) {
        SetPanelShowInfo(companion, name, {});
        Show(companion, true);
    }
    for (const std::string& companion : layerInfo->close_accompanying()) {
        SetPanelShowInfo(companion, {}, {});
        Show(companion, true);
    }
}

void GameUIManager::DisposeExclusion(const std::string& name, int layer, bool show) {
    if (show) {
        const ConfUILayerInfo* layerInfo = UIConfigManager::GetInstance()->GetLayerInfo(layer);
        if (!layerInfo) return;
        // With unexclusion the closer is empty, so the closed panels carry no tag and hiding this
        // panel does not bring them back.
        const std::string closer = layerInfo->unexclusion() ? std::string() : name;
        for (int excluded : layerInfo->exclusion()) CloseActivePanel(excluded, closer);
        return;
    }
    for (std::size_t i = 0; i < showInfos.size(); ++i) {
        // If showing A closed B, B's excludedBy is "A"; hiding A clears the tag and shows B again.
        if (showInfos[i]->excludedBy != name) continue;
        showInfos[i]->excludedBy.clear();
        Show(showInfos[i]->name, true);
    }
}

void GameUIManager::CloseActivePanel(int layer, const std::string& closer) {
    for (std::size_t i = 0; i < showInfos.size(); ++i) {
        UIPanelShowInfo& info = *showInfos[i];
        if (!closer.empty() && !IsActive(info.name)) continue;
        if (info.layer == ImmuneLayer) continue;
        if (layer != -1 && info.layer != layer) continue;
        info.excludedBy = closer;
        info.associatedBy.clear();
        Show(info.name, false);
    }
}

void GameUIManager::CloseAllUIAndOpenHud() {
    const ConfUILayerInfo* hud = UIConfigManager::GetInstance()->GetLayerInfo(ImmuneLayer);
    // Layer 100's own exclusion list names the layers to close; when it is empty, nothing closes
    // and the accompanying panels are not opened either.
    if (!hud || hud->exclusion().empty()) return;
    for (int layer : hud->exclusion()) CloseActivePanel(layer, {});
    for (const std::string& name : hud->close_accompanying()) {
        SetPanelShowInfo(name, {}, {});
        Show(name, true);
    }
}

void GameUIManager::OnPanelLoaded(UIPanelBase* panel) {
    const ConfUIPanelInfo* config = UIConfigManager::GetInstance()->GetPanelInfo(panel->gameObject()->name());
    if (!config) return;
    panel->autoRemove = config->auto_remove();
    panel->deleteTime = config->delete_time();
    if (const ConfUILayerInfo* layer = UIConfigManager::GetInstance()->GetLayerInfo(config->layer()))
        panel->SetDepth(layer->panel_depth());
}

void GameUIManager::DisposePanel(UIPanelBase* panel, bool active) {
    // Hiding stamps the removal time that OnCheckPanel compares: an auto-remove panel hidden at
    // 100 with deleteTime 30 goes at the first check at or after 130, if it is still inactive.
    if (active)
        panel->SetDepth(panel->depth());
    else
        panel->removeTime = engine::Time::time() + panel->deleteTime;
    UIMainMaskManager::GetInstance()->SetMaskWindow(panel->gameObject()->name(), active);
}

void GameUIManager::OnCheckPanel() {
    const float now = engine::Time::time();
    for (std::size_t i = panels.size(); i-- > 0;) {
        if (i >= panels.size()) continue;
        UIPanelBase* panel = panels[i].get();
        if (!panel || panel->gameObject()->activeSelf() || !panel->autoRemove || panel->removeTime > now) continue;
        DestroyPanel(panel);
    }
}

int GameUIManager::GetPanelDepth(const std::string& name) const {
    const UIPanelBase* panel = GetPanel(name);
    return panel ? panel->depth() : 0;
}

void GameUIManager::SetPanelDepth(const std::string& name, int depth) {
    UIPanelBase* panel = GetPanel(name);
    if (!panel) {
        Show(name, true);
        return;
    }
    panel->gameObject()->SetActive(true);
    // ShowPanel compares requests against panelActive, so activating the object directly must be
    // recorded too, or a later hide could be dropped as a repeat.
    panelActive[name] = true;
    panel->SetDepth(depth);
}

void GameUIManager::HidePanelActive(const std::string& name) {
    UIPanelBase* panel = GetPanel(name);
    if (!panel) {
        Show(name, false);
        return;
    }
    if (auto it = panelActive.find(name); it != panelActive.end()) it->second = false;
    panel->gameObject()->SetActive(false);
}

}  // namespace zt
