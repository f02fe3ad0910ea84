#pragma once

#include <array>
#include <cstdint>

#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIGrid;
class UIItemNormalScr;
class UILabel;
class UISprite;
struct ConsumeInfo;

// The consumption confirmation, opened by name by the dialog manager: it
// shows the manager's title, description, captions and listed items, and
// hands the cancel, close and confirm presses back to it. It keeps no state.
// A money entry goes to the currency line instead of a slot; when several
// are listed only the last shows there, and none shows as a slot.
class UIConsumeConfirmPanel : public UIPanelBase {
public:
    static constexpr const char* TemplatePath = "ItemTemplate";
    static constexpr const char* GridPath = "Grid";
    static constexpr const char* CurrencyAmountPath = "Currency/Amount";
    // Silver, bound silver, yuanbao, bound yuanbao, with their item types.
    static constexpr std::array<const char*, 4> CurrencyIconPaths = {"Currency/Silver", "Currency/SilverBind",
                                                                     "Currency/YuanBao", "Currency/YuanBaoBind"};
    static constexpr std::array<std::int32_t, 4> CurrencyTypes = {202, 206, 203, 207};

    void OnStart() override { Initialization(); }
    void OnShow() override;
    void OnClose() override;
    void Initialization();
    void ShowDes();
    void CreateList();
    // Shows the amount beside the currency's icon in place of any money shown
    // before; false, changing nothing, for a non-positive amount, another
    // type or a missing part.
    bool RefreshCurrencyType(std::int32_t itemType, std::int64_t count);
    bool HasCurrencyLine() const;
    void HideCurrencyLine();
    void ClickCancel(engine::GameObject* = nullptr);
    void ClickOK(engine::GameObject* = nullptr);

    // The hidden slot the rows are copied from (see ItemSlots.h).
    engine::Ref<UIItemNormalScr> itemTemplate;
    engine::Ref<UIGrid> grid;
    engine::Ref<UILabel> titleLabel;
    engine::Ref<UILabel> descLabel;
    engine::Ref<UILabel> cancelButtonLabel;
    engine::Ref<UILabel> okButtonLabel;
    std::array<engine::Ref<UISprite>, 4> currencyIcons;
    engine::Ref<UILabel> currencyAmount;

protected:
    virtual void Trigger(int kind);
    virtual void FillSlot(const engine::Ref<UIItemNormalScr>& slot, const ConsumeInfo& entry);
};

// The same for a gain: plain item slots with their counts.
class UIGainConfirmPanel : public UIConsumeConfirmPanel {
protected:
    void Trigger(int kind) override;
    void FillSlot(const engine::Ref<UIItemNormalScr>& slot, const ConsumeInfo& entry) override;
};

}  // namespace zt
