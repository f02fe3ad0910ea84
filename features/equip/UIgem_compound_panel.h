#pragma once

#include <cstdint>
#include <vector>

#include "ui/framework/UIPanelBase.h"

namespace zt {

class ClientEvent;
class ConfItemGem;
class GemCompoundLevelItem;
class UIButton;
class UIGrid;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UIParticleController;

// The gem compound window: upgrades a gem inlaid in a hole of the equipment
// the gem tab shows (show type 1), or makes new gems of a level from bag
// gems (show type 2). The centre shows the gem to make and the one it starts
// from, the right side the bag gems that may be used up (UIGemInfo rows),
// the silver cost and, when the bag gems fall short, the bound-yuanbao cost
// of the missing level-1 gems. The working state is GemManager's, so an
// accepted answer moves the open window to the next level (events 98, 99).
// Opened with (target level, gem type, show type, hole position).
class UIgem_compound_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIgem_compound_panel";
    static constexpr const char* ClosePath = "Close";
    static constexpr const char* CurrencyBarPath = "CurrencyBar";
    static constexpr const char* LevelGridPath = "Left/Grid";
    static constexpr const char* LevelRowPath = "Left/LevelRow";
    static constexpr const char* SourceSlotPath = "Center/Source";
    static constexpr const char* TargetSlotPath = "Center/Target";
    static constexpr const char* TargetNamePath = "Center/TargetName";
    static constexpr const char* TargetAttrPath = "Center/TargetAttr";
    static constexpr const char* OpenGroupPath = "Center/Open";
    static constexpr const char* OpenHintPath = "Center/OpenHint";
    static constexpr const char* MaxHintPath = "Center/MaxHint";
    static constexpr const char* CreateGroupPath = "Center/CreateMode";
    static constexpr const char* CountPath = "Center/Open/Count";
    static constexpr const char* AddPath = "Center/Open/Add";
    static constexpr const char* SubPath = "Center/Open/Sub";
    static constexpr const char* MaxPath = "Center/Open/Max";
    static constexpr const char* CompoundPath = "Center/Compound";
    static constexpr const char* SilverPath = "Right/Silver";
    static constexpr const char* YuanBaoPath = "Right/YuanBao";
    static constexpr const char* GemListPath = "Right/GemList";
    static constexpr const char* EnoughPath = "Right/Enough";
    static constexpr const char* LackPath = "Right/Lack";
    static constexpr const char* LackSlotPath = "Right/Lack/Slot";
    static constexpr const char* UseMoneyPath = "Right/Lack/UseMoney";
    static constexpr const char* LackCountPath = "Right/Lack/Count";
    static constexpr const char* LackValuePath = "Right/Lack/Value";
    static constexpr const char* EffectPath = "Effect";

    static constexpr int TextType = 0;
    static constexpr const char* OpenLevelKey = "Gem_CompoundOpenLevel";
    static constexpr const char* YuanBaoConfirmKey = "Gem_CompoundYuanBao";
    static constexpr int LevelClickEvent = 93, PromoteRefreshEvent = 1701, BagChangedEvent = 41,
                         SelectionChangedEvent = 97;
    static constexpr int MaxCount = 99;
    static constexpr float SourceShiftedY = -57.0f, SourceY = 20.0f;
    static constexpr int LackValuePerGem = 5;

    void OnStart() override { Initialization(); }
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnClose() override { args.clear(); }
    void OnRemove() override {}

    void Refresh(const ClientEvent* event = nullptr);
    void OnRefresh();
    void RefreshList();
    void OnRefreshMoney() { SetMoney(); }
    void OnReFreshGemCenterInfo() { ShowCenter(); }

    void ShowCenter();
    void ShowRightList();
    void SetMoney();
    void ShowLeft(bool refresh);
    static void ClearGrid(UIGrid* grid);
    void ShowRightFrame();
    void PlayEffect();
    void Show() {
        ShowCenter();
        ShowRightList();
    }
    void ShowRight() { ShowRightList(); }

    void ClickClose(engine::GameObject* = nullptr);
    void ClickAdd(engine::GameObject* = nullptr);
    void ClickSub(engine::GameObject* = nullptr);
    void ClickMax(engine::GameObject* = nullptr);
    void ClickComp(engine::GameObject* = nullptr);
    void Compound();
    void ClickIsUseMoney(engine::GameObject* = nullptr) {}

    std::int32_t gemType = 0;
    std::int32_t holePos = 0;
    const ConfItemGem* targetGem = nullptr;
    std::vector<GemCompoundLevelItem*> levelItems;
    std::int32_t silverCost = 0;

    engine::Ref<UIButton> closeButton;
    engine::Ref<engine::GameObject> currencyBar;
    engine::Ref<UIGrid> levelGrid;
    engine::Ref<engine::GameObject> levelRowTemplate;
    engine::Ref<UIItemNormalScr> sourceSlot;
    engine::Ref<UIItemNormalScr> targetSlot;
    engine::Ref<UILabel> targetNameLabel;
    engine::Ref<UILabel> targetAttrLabel;
    engine::Ref<engine::GameObject> openGroup;
    engine::Ref<UILabel> openLevelHint;
    engine::Ref<UILabel> maxLevelHint;
    engine::Ref<engine::GameObject> createGroup;
    engine::Ref<UILabel> countLabel;
    engine::Ref<UIButton> addButton;
    engine::Ref<UIButton> subButton;
    engine::Ref<UIButton> maxButton;
    engine::Ref<UIButton> compoundButton;
    engine::Ref<UILabel> silverLabel;
    engine::Ref<UILabel> yuanBaoLabel;
    engine::Ref<UIListView> gemList;
    engine::Ref<engine::GameObject> enoughFrame;
    engine::Ref<engine::GameObject> lackFrame;
    engine::Ref<UIItemNormalScr> lackSlot;
    engine::Ref<UIButton> useMoneyButton;
    engine::Ref<UILabel> lackCountLabel;
    engine::Ref<UILabel> lackValueLabel;
    engine::Ref<UIParticleController> effect;

private:
    void Initialization();
    void Recompute();
    void CountChanged();
    std::int32_t TargetLevelOfGem() const;
    void OnLevelClick(const ClientEvent& event) { Refresh(&event); }
};

}  // namespace zt
