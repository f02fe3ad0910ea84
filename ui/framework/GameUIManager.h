#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Box.h"
#include "ui/framework/UIPanelShowInfo.h"
#include "ui/manager/UIManagerKernel.h"

namespace zt {

// The older panel manager over UIManagerKernel: it applies the layer rules
// the live manager leaves aside — companions shown and hidden with a panel
// (`openPlus`, `accompanying`, `closePlus`, `close_accompanying`), other
// layers closed while a panel shows and restored when it hides (`exclusion`,
// unless `unexclusion`), layer depths, and hidden panels destroyed once their
// `delete_time` has passed (`auto_remove`), checked every
// `inspection_frequency` seconds. Layer 100 is never excluded. Only the
// beginner guide reaches it; the first access makes it.
class GameUIManager : public UIManagerKernel<GameUIManager> {
public:
    static constexpr int ImmuneLayer = 100;
    static constexpr float FirstCheckDelay = 1.0f;

    void OnInit() override;
    void OnPanelLoaded(UIPanelBase* panel) override;
    void DisposePanel(UIPanelBase* panel, bool active) override;
    void Update() override;
    using UIManagerKernel::OnPanelLoaded;

    void PreLoadPanel(const std::string& name);
    void ShowPanel(const std::string& name, bool show, const std::string& associatedBy = {},
                   const std::string& excludedBy = {}, const runtime::BoxArray& args = {});
    void SetPanelShowInfo(const std::string& name, const std::string& associatedBy, const std::string& excludedBy);
    // Made, with its configured layer, on first use.
    UIPanelShowInfo* GetUIPanelShowInfo(const std::string& name);
    // An empty closer hides the layer's panels whether shown or not, for good.
    void CloseActivePanel(int layer, const std::string& closer);
    void CloseAllUIAndOpenHud();
    int GetPanelDepth(const std::string& name) const;
    // A panel not loaded yet is only asked for; it gets its layer depth.
    void SetPanelDepth(const std::string& name, int depth);
    // Hides without the hide's rules: neither the mask nor the removal time moves.
    void HidePanelActive(const std::string& name);
    bool IsPanelVisible(const std::string& name) const { return IsActive(name); }
    // Destroys hidden auto-remove panels whose time has come, last loaded first.
    void OnCheckPanel();

    static int get_UILayer();

    std::vector<std::unique_ptr<UIPanelShowInfo>> showInfos;
    float nextCheckTime = 0.0f;
    float checkInterval = 0.0f;

private:
    void DisposeAssociated(const std::string& name, int layer, bool show);
    void DisposeExclusion(const std::string& name, int layer, bool show);
    void Show(const std::string& name, bool show) { SetPanelActive(name, show, runtime::BoxArray{}); }

    static int uiLayer_;
};

}  // namespace zt
