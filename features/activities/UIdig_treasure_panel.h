#pragma once

#include <memory>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class PackItem;
class UIItemNormalScr;

// The treasure dig window, opened with [the map's bag item, start now]. At
// the dig place the dig button runs a progress bar of the map's using time,
// whose end asks the server to use the map and closes the window; away from
// it the button walks the player there.
class UIdig_treasure_panel : public UIPanelBase {
public:
    static constexpr const char* ItemPath = "Item";
    static constexpr const char* ExitBtnPath = "BtnExit";
    static constexpr const char* DigBtnPath = "BtnDig";
    static constexpr int ProgressType = 6;
    static constexpr int TeamApartCode = -15107;

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;

    void StartDig();
    void UseItem();
    void InterruptDig();
    void OnDigBtnClick();
    void OnExitClick();

    std::shared_ptr<PackItem> item;
    bool digging = false;
    UIItemNormalScr* slot() const { return slot_.get(); }

private:
    engine::Ref<UIItemNormalScr> slot_;
};

}  // namespace zt
