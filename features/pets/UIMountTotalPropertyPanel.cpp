/*
 * Fills one window with summed properties, either of mounts or of mount equipment, depending on
 * the type passed as the first argument. InitUI finds the widgets, then OnShow calls one of two
 * fill methods that read their values from MountManager. Both share the same labels and list, so
 * each method sets the visibility of every label and refills the list, leaving no remains of the
 * other mode. No event is registered here, so the values change when the window is shown again.
 */
#include "features/pets/UIMountTotalPropertyPanel.h"

#include <string>

#include "core/ConfigTextFormat.h"
#include "features/pets/MountManager.h"
#include "features/pets/MountProInfo.h"
#include "features/pets/UIMountEquipPanel.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIMountTotalPropertyPanel, UIPanelBase) {}

namespace {

MountManager* Mounts() { return Singleton<MountManager>::GetInstance(); }

std::string MountText(std::string_view key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(MountManager::MountTextGroup, key);
}

// The text is applied just when the label is shown; a hidden label keeps its old text unseen.
void Show(UILabel* label, bool active, std::string text = {}) {
    if (!label) return;
    label->gameObject()->SetActive(active);
    if (active) label->set_text(std::move(text));
}

// Passing null rows empties the list, which is how both modes clear it when there is nothing to
// sum.
void Fill(UIListView* list, const std::vector<ConfEquipBaseProperty>* rows) {
    if (!list) return;
    list->Clear();
    if (rows)
        for (const ConfEquipBaseProperty& row : *rows) list->AddDataItem<MountProInfo>(runtime::Box(row));
}

}  // namespace

void UIMountTotalPropertyPanel::InitUI() {
    engine::GameObject* go = gameObject();
    titleLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Title");
    powerLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Power");
    unlockCountLabel = ObjectCommon::GetChildComponent<UILabel>(go, "UnlockCount");
    emptyTipLabel = ObjectCommon::GetChildComponent<UILabel>(go, "EmptyTip");
    if (emptyTipLabel) emptyTipLabel->gameObject()->SetActive(false);
    noteLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Note");
    proList = ObjectCommon::GetChildComponent<UIListView>(go, "ProList");
    if (engine::GameObject* row = ObjectCommon::GetChild(go, "ProList/Row")) {
        // The row component is added before the template is handed over, since Fill adds its data
        // as MountProInfo rows. The template itself is hidden so it does not show as an entry.
        ObjectCommon::GetComponentAddIfNotExist<MountProInfo>(row);
        row->SetActive(false);
        if (proList) proList->itemTemplate = row;
    }
    if (engine::GameObject* close = ObjectCommon::GetChild(go, "CloseBtn"))
        UIEventListener::Get(close)->onClick =
            UIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickCloseBtn(); });
}

void UIMountTotalPropertyPanel::OnShow() {
    // Zero matches neither type, so a missing or unreadable argument draws nothing.
    int type = 0;
    if (!args.empty()) args[0].TryGet(type);
    if (type == static_cast<int>(EMountTotalPropertyType::Mount))
        ShowMountTotalPropertyInfo();
    else if (type == static_cast<int>(EMountTotalPropertyType::MountEquip))
        ShowMountEquipTotalPropertyInfo();
}

void UIMountTotalPropertyPanel::ShowMountTotalPropertyInfo() {
    MountManager* mounts = Mounts();
    Show(titleLabel, true, MountText(MountTitleKey));
    Show(powerLabel, true, FormatConfigText(MountText(UIMountEquipPanel::PowerKey), mounts->get_mountTotalPower()));
    Show(unlockCountLabel, true,
         FormatConfigText(MountText(UnlockCountKey), mounts->get_curMountUnlockNum(), mounts->GetAllMountCount()));
    // With no unlocked mount the tip replaces the list. With 3 unlocked the tip is hidden and the
    // manager's total list is shown.
    if (mounts->get_curMountUnlockNum() <= 0) {
        Show(emptyTipLabel, true, MountText(UIMountEquipPanel::NoMountKey));
        Fill(proList, nullptr);
    } else {
        Show(emptyTipLabel, false);
        Fill(proList, &mounts->get_totalPropertyList());
    }
    Show(noteLabel, true, MountText(NoteKey));
}

void UIMountTotalPropertyPanel::ShowMountEquipTotalPropertyInfo() {
    MountManager* mounts = Mounts();
    Show(titleLabel, true, MountText(EquipTitleKey));
    Show(powerLabel, true, FormatConfigText(MountText(UIMountEquipPanel::PowerKey), mounts->get_mountEquipTotalPower()));
    Show(unlockCountLabel, false);
    // Equipment totals need both an unlocked mount and unlocked equipment. The missing mount is
    // reported first: 0 mounts gives the no-mount text, while 2 mounts without equipment gives
    // NoEquipKey.
    if (mounts->get_curMountUnlockNum() <= 0 || !mounts->HasUnlockMountEquip()) {
        Show(emptyTipLabel, true,
             MountText(mounts->get_curMountUnlockNum() <= 0 ? UIMountEquipPanel::NoMountKey : NoEquipKey));
        Fill(proList, nullptr);
    } else {
        Show(emptyTipLabel, false);
        // The total is optional, and an absent one gives an empty list. Fill receives a pointer to
        // this local, so it must not keep that pointer after returning.
        const auto total = mounts->GetMountEquipTotalProperty();
        Fill(proList, total ? &*total : nullptr);
    }
    Show(noteLabel, false);
}

void UIMountTotalPropertyPanel::OnClickCloseBtn() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
