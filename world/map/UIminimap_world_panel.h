#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class Transform;
}

namespace zt {

class ConfScenePortalInfo;
class UIButton;
class UIMapItem;

// The world map, opened from the area map: one pooled entry per visible
// scene of the portal configuration at its configured point, built anew on
// every show. The sect button shows a fixed return code; the guild button
// goes to the own guild's manor.
class UIminimap_world_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIminimap_world_panel";
    static constexpr const char* ExitButtonPath = "ExitButton";
    static constexpr const char* ShimenButtonPath = "ShimenButton";
    static constexpr const char* XianmengButtonPath = "XianmengButton";
    static constexpr const char* RowTemplatePath = "Map/Item";
    static constexpr int ShimenMsgCode = -50816;
    // The scene type of a guild manor.
    static constexpr int GuildManorSceneType = 6;

    void OnStart() override;
    void InitComponents();
    void OnShow() override;
    void OnClose() override { ResetCalendarItem(); }
    void OnRemove() override { DestoryCache(); }

    void ShowWorldMap(const std::vector<ConfScenePortalInfo>& list);
    UIMapItem* CreateCalendarItem(engine::Transform* parent);
    bool CacheCalendarItem(UIMapItem* row);
    void ResetCalendarItem();
    void DestoryCache();

    void OnExitBtnClick();
    void OnShimenBtnClick();
    void OnXianmengBtnClick();

    engine::Ref<UIButton> exitButton;
    engine::Ref<UIButton> shimenButton;
    engine::Ref<UIButton> xianmengButton;
    engine::Ref<UIMapItem> rowTemplate;
    std::vector<engine::Ref<UIMapItem>> rowPool;
    std::vector<engine::Ref<UIMapItem>> shownRows;
};

}  // namespace zt
