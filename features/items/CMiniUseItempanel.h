#pragma once

#include "features/items/PackItem.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

class UIItemNormalScr;
class UILabel;
class UISprite;

// The HUD's quick-use offer: one queued item at a time, as a card with a
// use (or wear) button, or as a progress bar for the item's use time after
// which it is used; then the next queued item. Prefab paths: "Card" with
// "Slot", "Name" and "Button" (its caption "Button/Label"), "Progress" with
// "Fill".
class CMiniUseItempanel : public HudSubPanel {
public:
    static constexpr int QuickUseEvent = 7021;
    static constexpr int ItemUseState = 10, FreeState = 5;
    // Static texts of group 0: the button's caption for equipment and for the rest.
    static constexpr const char* WearCaptionKey = "QuickUseWear";
    static constexpr const char* UseCaptionKey = "QuickUseUse";

    void OnStart() override;
    void OnShow() override { SetMiniUseItemPanel(); }
    void OnClose() override {}
    void OnRemove() override {}
    void OnRegisterEvent() override;
    bool IsInit() override { return true; }
    void StateChangeEvent(const ClientEvent&) {}

    void SetMiniUseItemPanel();
    void ClickUseItemBtn();
    void ClickCloseItemBtn() { SetMiniUseItemPanel(); }
    void ShowProgressPanel() { OnStartProgressUp(); }
    static void CloseItemPanel();
    void UseItem();
    void OnStartProgressUp();
    void OnProgressEnd(bool use);
    void Update() override;
    void OnItemClickHandler(std::int32_t templateId);

    const PackItemPtr& currentItem() const { return curItem_; }
    bool progressing() const { return progressing_; }
    float useTime() const { return useTime_; }

    engine::Ref<engine::GameObject> itemCard;
    engine::Ref<UIItemNormalScr> slot;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<engine::GameObject> useButton;
    engine::Ref<UILabel> buttonLabel;
    engine::Ref<engine::GameObject> progressView;
    engine::Ref<UISprite> progressFill;

private:
    void AskState(int state);

    PackItemPtr curItem_;
    float startTime_ = 0, endTime_ = 0, useTime_ = 0;
    bool progressing_ = false;
};

}  // namespace zt
