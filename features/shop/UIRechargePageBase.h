#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Object.h"
#include "platform/widgets/UIGrid.h"
#include "protocol/records/recharge.pb.h"
#include "ui/UIListItem.h"
#include "ui/UIListView.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/widgets/UILabel.h"

namespace zt {


// What the three recharge pages share: their list of award rows, filled from
// the manager's list of the page's kind.
class UIRechargePageBase : public UIPanelBase {
public:
    static constexpr const char* ListPath = "List";

    void OnStart() override { Initialization(); }
    virtual void Initialization();
    void OnClose() override {}
    void OnRemove() override {}

    UIListView* list() const { return list_.get(); }

protected:
    // Rebuilds the rows from `items` (none leaves the list empty).
    template <class Row>
    void ShowItems(const std::vector<pb::PBChargeActiveInfo>* items) {
        if (!list_) return;
        list_->Clear();
        if (!items) return;
        for (const pb::PBChargeActiveInfo& entry : *items) list_->AddDataItem<Row>(runtime::Box(entry));
    }

    engine::Ref<UIListView> list_;
};

// What the three recharge rows share: the item with its progress and
// awards, the claimed marker and the claim button with its caption.
class UIRechargeItemBase : public UIListItem {
public:
    static constexpr const char* ClaimButtonPath = "BtnClaim";
    static constexpr const char* CaptionPath = "BtnClaim/Label";
    static constexpr const char* ClaimedPath = "Claimed";
    static constexpr const char* AwardGridPath = "Awards";
    static constexpr const char* AwardSlotPath = "AwardSlot";
    static constexpr const char* ProgressPath = "Progress";
    // The progress format: current and target amounts, in tenths.
    static constexpr const char* ProgressFormat = "{0}/{1}";
    // Static texts of group 0 on the claim button.
    static constexpr const char* GoToChargeKey = "RechargeGoToCharge";
    static constexpr const char* ClaimKey = "RechargeClaim";

    void Awake() override;
    void OnInitItem() override;
    // The progress, and the awards, of the bound item; without progress the
    // row keeps what it showed before.
    void SetInfo();
    virtual void SetLabel() = 0;
    void SetAward();
    virtual void OnAwardBtnClick() = 0;

    std::optional<pb::PBChargeActiveInfo> item;
    std::int32_t current = 0, target = 0;
    std::optional<pb::PBPropsList> awards;

    UILabel* description() const { return description_.get(); }
    engine::GameObject* claimButton() const { return claimButton_.get(); }
    engine::GameObject* claimedMarker() const { return claimed_.get(); }
    UILabel* caption() const { return caption_.get(); }
    UIGrid* awardGrid() const { return grid_.get(); }

protected:
    // Where the row's prefab keeps its description label.
    virtual const char* DescriptionPath() const = 0;
    // The first-recharge and recharge-award rows: progress in tenths, and a
    // caption by state.
    void SetProgressLabel();
    // Those rows' button: below target the charge shop, reached and not yet
    // claimed a claim of `kind`.
    void ChargeOrClaim(std::int32_t kind, const char* opener);
    // A row reused from a claimed item had its button hidden: every binding
    // starts from the button shown and the marker hidden.
    void ShowClaimState(bool claimed);
    void SetCaption(const std::string& text);
    static std::string Text(int group, const char* key);

    engine::Ref<engine::GameObject> claimButton_, claimed_;
    engine::Ref<UILabel> caption_, description_;
    engine::Ref<UILabel> progress_;
    engine::Ref<UIGrid> grid_;
    engine::Ref<UIItemNormalScr> slotTemplate_;
};

}  // namespace zt
