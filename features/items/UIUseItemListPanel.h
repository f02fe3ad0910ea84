#pragma once

#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIGrid;
class UISprite;
class UseItemBtnTemplate;

// The pet's food or experience items as one button each, from the pet
// configuration; opened with the use flag. Prefab paths: "Grid" (UIGrid),
// "Template" (the button template, inactive), "Bg" (a click closes the panel).
class UIUseItemListPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIUseItemListPanel";
    enum class EUseFlag : int { Energy = 0, Exp = 1 };
    // Class-wide: it stays from one opening to the next.
    inline static EUseFlag useFlag = EUseFlag::Energy;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnClose() override {}
    void OnRemove() override {}
    void OnRefreshEvent(const ClientEvent&) { RefreshUI(); }
    void InitItem();
    void RefreshUI();
    void OnBgCloseClick();

    engine::Ref<UIGrid> grid;
    engine::Ref<UseItemBtnTemplate> itemTemplate;
    engine::Ref<engine::GameObject> background;
};

}  // namespace zt
