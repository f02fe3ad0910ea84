/*
 * Lists the encounters and opens the details of the one clicked. Each show clears the list view
 * and adds one row per entry of QiyuManager, boxed as a pointer; OnInitItem unboxes it and sets
 * the row's marks from the entry. Rows and manager share the same QiyuData objects, so a change
 * made through a row is seen wherever the entry is read.
 */
#include "features/tasks/UIqiyu_main_panel.h"

#include "features/tasks/QiyuManager.h"
#include "features/tasks/UIqiyu_award_panel.h"
#include "features/tasks/UIqiyu_content_panel.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIqiyu_main_panel, UIPanelBase) {}
ZT_SCRIPT(UIQiyuItem, UIListItem) {}

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void UIQiyuItem::InitComponents() {
    initialised_ = true;
    engine::GameObject* root = gameObject();
    lockedObject = ObjectCommon::GetChild(root, "Locked");
    unlockedObject = ObjectCommon::GetChild(root, "Unlocked");
    titleLabel = ObjectCommon::GetChildComponent<UILabel>(root, "Title");
    newMarker = ObjectCommon::GetChild(root, "New");
    completeMarker = ObjectCommon::GetChild(root, "Complete");
    awardMarker = ObjectCommon::GetChild(root, "Reward");
    // Wired once per row: the handler reads data at the time of the click, so a row bound to
    // another entry opens that one.
    qiyupanel::OnClick(root, [this] { OnClickItem(); });
}

void UIQiyuItem::OnInitItem() {
    if (!initialised_) InitComponents();
    // The type asked for has to match what ShowQiyuList boxes, a QiyuData*.
    QiyuData* const* bound = get_data().Get<QiyuData*>();
    data = bound ? *bound : nullptr;
    if (!data) return;
    Show(lockedObject, !data->open());
    Show(unlockedObject, data->open());
    qiyupanel::SetText(titleLabel, data->title());
    Show(newMarker, data->newQiyu);
    Show(completeMarker, data->complete());
    // A complete encounter with its reward unclaimed shows both marks; once claimed, only the
    // complete mark remains.
    Show(awardMarker, data->complete() && !data->awardState());
}

void UIQiyuItem::OnClickItem() {
    if (!data) return;
    // A locked encounter answers with a message code and keeps its new flag.
    if (!data->open()) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(LockedCode, runtime::BoxArray());
        return;
    }
    // Cleared in the shared entry, not on the marker, which follows when the row is next
    // initialised.
    data->newQiyu = false;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UIqiyu_content_panel::PanelName, true,
                                                      UIqiyu_main_panel::PanelName, runtime::MakeBoxArray(data->id()));
}

void UIqiyu_main_panel::InitComponents() {
    listView = ObjectCommon::GetChildComponent<UIListView>(gameObject(), ListPath);
    qiyupanel::OnClick(ObjectCommon::GetChild(gameObject(), ExitPath), [this] { OnClickExit(); });
}

void UIqiyu_main_panel::ShowQiyuList() {
    UIListView* list = listView.get();
    if (!list) return;
    // Without this, each show would add the whole list again below the old rows.
    list->Clear();
    for (QiyuData* entry : Singleton<QiyuManager>::GetInstance()->GetQiyuList())
        list->AddDataItem<UIQiyuItem>(runtime::Box(entry));
}

void UIqiyu_main_panel::OnClickExit() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
