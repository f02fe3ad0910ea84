/*
 * Draws one title type as a tab and reports clicks on it. The red point marks a type with
 * something new but stays hidden while the tab is selected, which is why the row remembers its
 * selection. Selecting also tells TitleManager to update the new state of that type, and a click
 * pushes an event with the type for other code to act on.
 */
#include "features/fashion/UITitleNavigateItem.h"

#include "core/ClientEventManager.h"
#include "core/MonoBehaviourSingle.h"
#include "features/fashion/TitleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

void UITitleNavigateItem::Awake() {
    if (initialized_) return;
    initialized_ = true;
    engine::GameObject* go = gameObject();
    label = ObjectCommon::GetChildComponent<UILabel>(go, "Label");
    normalBg = ObjectCommon::GetChildComponent<UISprite>(go, "Normal");
    selectedBg = ObjectCommon::GetChildComponent<UISprite>(go, "Selected");
    redPoint = ObjectCommon::GetChildComponent<UISprite>(go, "RedPoint");
    UIEventListener::Get(go)->onClick =
        UIEventListener::VoidDelegate([this](engine::GameObject*) { OnBackGroundClickCallBack(); });
}

// Null when the row data holds no TitleTabInfo pointer; callers check this before reading the
// type.
TitleTabInfo* UITitleNavigateItem::Tab() const {
    TitleTabInfo* const* tab = get_data().Get<TitleTabInfo*>();
    return tab ? *tab : nullptr;
}

void UITitleNavigateItem::OnInitItem() {
    const TitleTabInfo* tab = Tab();
    if (!tab) return;
    if (label) label->set_text(tab->get_TypeName());
    // A redraw of the selected tab must not bring back the red point that SetSelect has hidden.
    if (!isSelected && redPoint) redPoint->gameObject()->SetActive(tab->get_IsNew());
}

void UITitleNavigateItem::SetSelect(bool selected) {
    // Both backgrounds are required: without them the selection isn't recorded and the red point
    // isn't touched.
    if (!normalBg || !selectedBg) return;
    isSelected = selected;
    const TitleTabInfo* tab = Tab();
    selectedBg->gameObject()->SetActive(selected);
    normalBg->gameObject()->SetActive(!selected);
    if (selected) {
        if (redPoint) redPoint->gameObject()->SetActive(false);
        if (tab) Singleton<TitleManager>::GetInstance()->UpdateTitleTabNewByType(tab->get_Type());
    } else if (redPoint) {
        // On deselection the point is worked out from the tab's current state, so news that
        // arrived while it was selected can show now.
        redPoint->gameObject()->SetActive(tab && tab->get_IsNew());
    }
}

void UITitleNavigateItem::OnBackGroundClickCallBack() {
    if (listView) listView->SetSelectByIndex(index);
    const TitleTabInfo* tab = Tab();
    // Pushed even without tab data, with type 0 in that case, so receivers must be able to handle
    // 0.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(TabChosenEvent, true, 0.0f,
                                                                      tab ? tab->get_Type() : 0);
}

}  // namespace zt
