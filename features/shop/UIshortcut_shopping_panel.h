#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "features/items/UIItemNormalScr.h"
#include "features/items/PackItem.h"
#include "platform/engine/Object.h"
#include "richtext/NewUIRichLabel.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/widgets/UILabel.h"

namespace zt {

// The open part: the box and its key with their owned counts, a text and the
// open button, which it reports to the panel.
class UIShortcutOpenPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* TextPath = "Text";
    static constexpr const char* BoxIconPath = "BoxIcon";
    static constexpr const char* KeyIconPath = "KeyIcon";
    static constexpr const char* OpenButtonPath = "BtnOpen";
    // Static text of group 0 on the part.
    static constexpr const char* TextKey = "ShortcutOpenText";

    void Awake() override;
    void SetData(std::int32_t boxTplId, std::int32_t keyTplId);
    void HidePanel() { gameObject()->SetActive(false); }
    void OnButtonClick();
    // With no key of that template owned its tips show how to get one.
    void OnKeyItemClick(std::int32_t tplId);

    std::function<void()> callback;
    UIItemNormalScr* boxIcon() const { return boxIcon_.get(); }
    UIItemNormalScr* keyIcon() const { return keyIcon_.get(); }
    UILabel* text() const { return text_.get(); }

private:
    engine::Ref<UILabel> text_;
    engine::Ref<UIItemNormalScr> boxIcon_, keyIcon_;
    std::int32_t keyTplId_ = 0;
};

// The buy part: an item, a text, its price and a buy button. Nothing opens
// it yet: the panel only ever hides it.
class UIShortcutBuyPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* TextPath = "Text";
    static constexpr const char* PricePath = "Price";
    static constexpr const char* BuyButtonPath = "BtnBuy";
    static constexpr const char* TextKey = "ShortcutBuyText";

    void Awake() override;
    void SetData(std::int32_t tplId, const std::string& consumeText);
    void HidePanel() { gameObject()->SetActive(false); }
    void OnBtnClick();

    std::function<void()> callback;

private:
    engine::Ref<UIItemNormalScr> icon_;
    engine::Ref<UILabel> text_;
    engine::Ref<NewUIRichLabel> price_;
};

// The box-opening shortcut, shown by the bag's use of a box that needs a key
// ({box template}): one press opens one box when enough keys are owned,
// asking first when the keys' bound state differs from the box's.
class UIshortcut_shopping_panel : public UIPanelBase {
public:
    static constexpr const char* OpenPartPath = "OpenPart";
    static constexpr const char* BuyPartPath = "BuyPart";
    static constexpr const char* CloseAreaPath = "CloseArea";
    static constexpr int ShoppingSuccessEvent = 8461;
    // Static texts of group 2 asking before a box is opened with keys of the other bound state.
    static constexpr int ConfirmGroup = 2;
    static constexpr const char* BoundBoxConfirmKey = "ShortcutBoundBoxUnboundKey";
    static constexpr const char* UnboundBoxConfirmKey = "ShortcutUnboundBoxBoundKey";

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override {}
    void OnRemove() override {}
    void OnOpenButtonClick();
    void OnBuyButtonClick() {}
    void OnShortCutShoppingSuccessEvent(const ClientEvent&);

    std::int32_t boxTplId = 0, keyTplId = 0, keyCount = 0;
    UIShortcutOpenPanel* openPart() const { return openPart_.get(); }
    UIShortcutBuyPanel* buyPart() const { return buyPart_.get(); }

private:
    // Uses one box; the panel closes once the box count read before the use is 1 or less.
    void UseBox(const PackItemPtr& box, bool closeAlways);
    void Close();

    engine::Ref<UIShortcutOpenPanel> openPart_;
    engine::Ref<UIShortcutBuyPanel> buyPart_;
};

}  // namespace zt
