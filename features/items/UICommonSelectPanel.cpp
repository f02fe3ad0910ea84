/*
 * Draws a picking window over the state held in CommonSelectManager and writes the player's choice
 * back to it. The panel asks for one row per entry of selectList, and a row binds to the entry at
 * its own index. Tapping an unselected row stores it as selectedItem and pushes 10091, which the
 * panel answers by repainting highlights without rebuilding the list. The manager needs its type,
 * list and texts before the panel is shown, because OnShow reads them.
 */
#include "features/items/UICommonSelectPanel.h"

#include "core/ClientEventManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/dialogs/CommonSelectManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UICommonSelectEquip, UIListItem) {}
ZT_SCRIPT(UICommonSelectPanel, UIPanelBase) {}

namespace {
CommonSelectManager* Selection() { return CommonSelectManager::instance(); }
}  // namespace

void UICommonSelectEquip::Awake() {
    button = ObjectCommon::GetChild(gameObject(), SlotPath);
    if (button)
        ZtUIEventListener::Get(button.get())->onClick = ZtUIEventListener::VoidDelegate(this, &UICommonSelectEquip::OnClick);
    slot = ObjectCommon::GetChildComponent<UIItemNormalScr>(gameObject(), SlotPath);
    // Hides the slot's parts, so nothing left visible in the prefab shows before OnInitItem binds
    // the row.
    if (slot) slot->Reset();
}

void UICommonSelectEquip::OnInitItem() {
    CommonSelectManager* selection = Selection();
    if (index >= 0 && index < static_cast<int>(selection->selectList.size()))
        item = selection->selectList[static_cast<std::size_t>(index)];
    if (!slot) return;
    if (!item) {
        PackItemHelpFunction::FreshPackageItemIcon(slot.get(), nullptr, -1);
        return;
    }
    PackItemHelpFunction::FreshPackageItemIcon(slot.get(), item, item->get_Position());
    // With an empty value SetScrMemberInfo only switches the mark on or off and leaves its content
    // alone.
    slot->SetScrMemberInfo(BoundMember, item->Bind(), "", false);
    slot->SetScrMemberInfo(
        StageMember, true,
        runtime::Format(Singleton<StaticStringMgr>::GetInstance()->GetStaticString(StageTextType, StageKey),
                        std::to_string(item->GetCurAdvanceStage())),
        false);
    // Covers both the default choice and a rebuilt list. With candidates A, B, C and nothing
    // selected, A claims the selection as it binds, and B and C then skip this branch. If B was
    // already selected, only B's row lights up.
    if (!selection->selectedItem || selection->selectedItem == item) {
        selection->selectedItem = item;
        SetSelect(true);
    }
}

void UICommonSelectEquip::SetSelect(bool selected) {
    // The base row's selectIndex equals its own index while selected and is -1 otherwise.
    selectIndex = selected ? index : -1;
    if (slot) slot->SetScrMemberInfo(SelectMember, selected, "", false);
}

void UICommonSelectEquip::OnClick(engine::GameObject*) {
    if (!item) return;
    CommonSelectManager* selection = Selection();
    if (selection->selectedItem == item) {
        Singleton<ItemTipsManager>::GetInstance()->ShowEquipMessagePanel(true, item, nullptr, false, false, false, false,
                                                                        false);
        return;
    }
    // Stored before the event is pushed, because the panel's handler compares the rows with this
    // value.
    selection->selectedItem = item;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UICommonSelectPanel::SelectionChangedEvent, true,
                                                                      0.0f);
}

void UICommonSelectPanel::OnStart() {
    engine::GameObject* go = gameObject();
    listView = ObjectCommon::GetChildUIListView(go, "List");
    titleLabel = ObjectCommon::GetChildUILabel(go, "Title");
    desLabel = ObjectCommon::GetChildUILabel(go, "Des");
    if (engine::GameObject* close = ObjectCommon::GetChild(go, "Close"))
        ZtUIEventListener::Get(close)->onClick = ZtUIEventListener::VoidDelegate(this, &UICommonSelectPanel::OnClickCloseBtn);
    if (engine::GameObject* ok = ObjectCommon::GetChild(go, "Ok"))
        ZtUIEventListener::Get(ok)->onClick = ZtUIEventListener::VoidDelegate(this, &UICommonSelectPanel::OnClickOKBtn);
}

void UICommonSelectPanel::OnRegisterEvent() {
    RegisterEvent(2, SelectionChangedEvent, ZT_DELEGATE(this, &UICommonSelectPanel::OnSelectionChanged));
}

void UICommonSelectPanel::OnShow() {
    if (titleLabel) titleLabel->set_text(Selection()->GetTitleText());
    if (desLabel) desLabel->set_text(Selection()->GetDesText());
    FlushListView();
}

// Clears the list for every select type but refills it only for AdvanceSelect, so another type
// leaves it empty.
void UICommonSelectPanel::FlushListView() {
    if (!listView) return;
    listView->Clear();
    if (Selection()->selectType == CommonSelectManager::AdvanceSelect) FlushAdvanceListView();
}

void UICommonSelectPanel::FlushAdvanceListView() {
    const PackItemList& candidates = Selection()->selectList;
    if (candidates.empty()) return;
    listView->AddItem<UICommonSelectEquip>(static_cast<int>(candidates.size()), false);
}

void UICommonSelectPanel::FlushListViewSelect(const ClientEvent*) {
    if (Selection()->selectType == CommonSelectManager::AdvanceSelect) FlushAdvanceListViewSelect();
}

// Touches only the row instances the list holds now; a row bound later picks up its highlight in
// OnInitItem. Rows without an item are skipped.
void UICommonSelectPanel::FlushAdvanceListViewSelect() {
    if (!listView) return;
    for (UICommonSelectEquip* row : listView->GetInstanceList<UICommonSelectEquip>())
        if (row && row->item) row->SetSelect(row->item == Selection()->selectedItem);
}

void UICommonSelectPanel::OnClickOKBtn(engine::GameObject*) {
    // The event names no item, so a listener has to take the choice from CommonSelectManager.
    // Neither this button nor Close resets selectedItem here.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(ConfirmedEvent, true, 0.0f);
    ZtUIManager::GetInstance()->ShowPanel(CommonSelectManager::PanelName, false);
}

void UICommonSelectPanel::OnClickCloseBtn(engine::GameObject*) {
    ZtUIManager::GetInstance()->ShowPanel(CommonSelectManager::PanelName, false);
}

}  // namespace zt
