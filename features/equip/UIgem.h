#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/equip/GemManager.h"
#include "features/equip/UIEquipPromotePanelBase.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ClientEvent;
class UIButton;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UIParticleController;

// A row of the gem tab's bag gem list: one level of the bag gems of the
// shown piece's gem type, with inlay or compound. Children: "Slot", "Name",
// "Attr", "InlayBtn", "CompoundBtn".
class UIChooseGem : public UIListItem {
public:
    static constexpr const char* AttrSeparator = " +";
    static constexpr const char* AttrLineEnd = "\n";

    void Awake() override { Initialization(); }
    void Start() override {}
    void Initialization();
    void OnInitItem() override;
    void ClickInlay();
    void ClickCompound();

    const GemInfo* gemInfo() const { return hasGem_ ? &gem_ : nullptr; }

private:
    UIItemNormalScr* slot_ = nullptr;
    UILabel* nameLabel_ = nullptr;
    UILabel* attrLabel_ = nullptr;
    engine::GameObject* inlayButton_ = nullptr;
    engine::GameObject* compoundButton_ = nullptr;
    GemInfo gem_{};
    bool hasGem_ = false;
};

// The frame over a hole that holds a gem: upgrade, remove and close.
// Children: "UpBtn", "DownBtn", "CloseBtn".
class UIOptionFrame : public UIPanelBase {
public:
    void OnStart() override { Initialization(); }
    void Initialization();
    void Show(std::int32_t holeId) { holeId_ = holeId; }
    void ClickUp();
    void ClickDown();
    void ClickClose();

    std::int32_t holeId() const { return holeId_; }

private:
    std::int32_t holeId_ = 0;
};

// The gem tab of the promotion window: the holes of the selected worn piece
// (inlay, remove, upgrade), the bag gems that fit them, the gem resonance
// notice (once per newly reached level; the next click anywhere hides it)
// and the resonance, transfer, shop and rule buttons. The window reaches it
// as it reaches its other tabs; it listens to the bag and gem events while
// enabled, and has no cost or effect of its own to refresh. Children: the hole
// slots "Hole1" to "Hole4" with their effects "Hole1Effect" to
// "Hole4Effect", "ResonateEffect", "ResonantBtn", "TransBtn", "ShopBtn",
// "TotalAttr", "HoleName", "ResonateLabel", "GemList" (list view, its row
// template "GemList/Row"), "EmptyHint" (a label), "OptionFrame", "Unused"
// and "RuleBtn".
class UIgem : public UIEquipPromotePanelBase {
public:
    static constexpr std::int32_t HoleCount = 4;
    static constexpr const char* LockedLevelKey = "gem_hole_open_level";
    static constexpr const char* GemLevelKey = "gem_level";
    static constexpr const char* EmptyListKey = "gem_list_empty";
    static constexpr const char* ResonateKey = "gem_resonate_reached";
    static constexpr std::int32_t LockedCode = -51052;
    static constexpr std::int32_t MaxLevelCode = -51053;
    static constexpr std::int32_t NotOpenCode = -51054;
    static constexpr std::int32_t TransferCode = 50007;
    static constexpr std::int32_t ShopType = 3;
    static constexpr const char* CompoundPanelName = "UIgem_compound_panel";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Initialization();

    void Show() override;
    void PlayParticle(std::int32_t) override {}
    void FlushCostItem(const ClientEvent*) override {}
    void ShowName();
    void ShowList();
    void ShowGem();
    static void SetItemEmpty(UIItemNormalScr* widget, std::int32_t holeId);
    void FlushResonate();
    void OnCameraOnClick(engine::GameObject* clicked);
    void ClickGemSlotBtn(std::int32_t holeId);
    void ShowTips();
    void ShowOptionFrame(std::int32_t holeId);
    void PlayEffect(std::int32_t index);
    void OnRefreshList(const ClientEvent& event);
    void OnRefreshGem1(const ClientEvent& event);
    void OnRefreshGem2(const ClientEvent& event);
    void ClickResonantBtn();
    void ClickGemTransBtn();
    void ClickGoShopBtn();
    void OnIntroductionBtnClick();

    // Opens the compound panel with its four parameters; the promotion
    // window shows again when it closes.
    static void OpenCompoundPanel(std::int32_t level, std::int32_t gemType, std::int32_t showType,
                                  std::int32_t holeId);

    const std::vector<UIItemNormalScr*>& holes() const { return holes_; }
    UIOptionFrame* optionFrame() const { return optionFrame_; }

private:
    void SubscribeCameraClick(bool on);
    void ListenToEvents(bool on);

    std::vector<UIItemNormalScr*> holes_;
    std::vector<UIParticleController*> holeEffects_;
    UIParticleController* resonateEffect_ = nullptr;
    UILabel* totalAttrLabel_ = nullptr;
    UILabel* holeNameLabel_ = nullptr;
    UILabel* resonateLabel_ = nullptr;
    UIListView* gemList_ = nullptr;
    engine::GameObject* emptyHint_ = nullptr;
    engine::GameObject* optionFrameObject_ = nullptr;
    UIOptionFrame* optionFrame_ = nullptr;
    engine::GameObject* unused_ = nullptr;
    bool cameraSubscribed_ = false;
    bool listening_ = false;
};

}  // namespace zt
