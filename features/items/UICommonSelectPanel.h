#pragma once

#include "features/items/PackItem.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ClientEvent;
class UIItemNormalScr;
class UILabel;
class UIListView;

// One candidate of the common selection: its item slot on "Item" (also the
// row's button). The first row bound while nothing is selected becomes the
// selection; tapping the selected row again opens its equipment tips.
class UICommonSelectEquip : public UIListItem {
public:
    static constexpr const char* SlotPath = "Item";
    static constexpr int SelectMember = 8, BoundMember = 10, StageMember = 19;
    static constexpr int StageTextType = 15;
    static constexpr const char* StageKey = "AdvanceSelect_Stage";

    void Awake() override;
    void OnInitItem() override;
    void SetSelect(bool selected) override;
    void OnClick(engine::GameObject* = nullptr);

    engine::Ref<UIItemNormalScr> slot;
    engine::Ref<engine::GameObject> button;
    PackItemPtr item;
};

// The window the player picks one bag item from, for the feature that filled
// CommonSelectManager; confirming raises 10090, closing raises nothing.
class UICommonSelectPanel : public UIPanelBase {
public:
    static constexpr int ConfirmedEvent = 10090;
    static constexpr int SelectionChangedEvent = 10091;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void FlushListView();
    void FlushAdvanceListView();
    void FlushListViewSelect(const ClientEvent* = nullptr);
    void FlushAdvanceListViewSelect();
    void OnClickOKBtn(engine::GameObject* = nullptr);
    void OnClickCloseBtn(engine::GameObject* = nullptr);

    engine::Ref<UIListView> listView;
    engine::Ref<UILabel> titleLabel;
    engine::Ref<UILabel> desLabel;

private:
    void OnSelectionChanged(const ClientEvent& event) { FlushListViewSelect(&event); }
};

}  // namespace zt
