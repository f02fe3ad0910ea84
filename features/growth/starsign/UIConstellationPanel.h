#pragma once

#include <array>
#include <cstdint>

#include "core/ClientEventManager.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UITabGroup;

// The star-sign window: a close button and four tabs with their red
// points, each tab showing one page opened by name (own sign, lucky signs,
// soul stars, speed dating). Opened with a FunctionBtnType it starts on
// that type's tab.
class UIConstellationPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIConstellationPanel";
    static constexpr int TabCount = 4;
    static constexpr const char* SubPanels[TabCount] = {"UISelfConstellationPanel", "UILuckyConstellationPanel",
                                                        "UISoulStarPanel", "UIConstellationSpeedDatingPanel"};
    static constexpr const char* ClosePath = "Close";
    static constexpr const char* TabGroupPath = "Tabs";
    static constexpr const char* RedPointName = "RedPoint";
    // FunctionBtnType members that open the window on a tab.
    static constexpr int PanelConstellationSelf = 28, PanelConstellationChange = 29, PanelConstellationLucky = 30,
                         PanelConstellationSoulStar = 31, PanelConstellationSpeedDating = 32;

    void OnStart() override { InitUI(); }
    void OnShow() override;
    void OnClose() override;
    void OnRegisterEvent() override;

    void InitUI();
    void OnClickConstellationFuncTab(int tab);
    void OnClickCloseBtn();
    // The tab a FunctionBtnType opens; the own sign for anything else.
    static int TabOf(int functionBtnType);

private:
    void OnRefreshRedReminder(const ClientEvent& event);
    void ShowRedPoint(int tab);

    UITabGroup* tabGroup_ = nullptr;
    std::array<engine::Ref<engine::GameObject>, TabCount> tabRedPoints_{};
    bool openChangeView_ = false;
};

// The speed-dating page: its prefab as it is.
class UIConstellationSpeedDatingPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIConstellationSpeedDatingPanel";
    void InitUI() {}
};

}  // namespace zt
