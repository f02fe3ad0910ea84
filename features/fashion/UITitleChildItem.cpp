/*
 * Draws one title row and reports clicks on it. The list supplies a TitleInfo pointer as row data,
 * from which the marks for ownership, news, levels and wearing are set. Selection goes through
 * SetSelect, which also clears the entry's new flag, so drawing the currently selected title
 * counts as seeing it. A click selects the row in its list and then pushes an event with the
 * title's id.
 */
#include "features/fashion/UITitleChildItem.h"

#include "config/ConfTitle.h"
#include "core/ClientEventManager.h"
#include "core/MonoBehaviourSingle.h"
#include "features/fashion/TitleManager.h"
#include "features/fashion/UITitleItem.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

namespace {
// Accepts a null mark, so a child missing from the hierarchy needs no check at the call sites.
void Show(UISprite* mark, bool shown) {
    if (mark) mark->gameObject()->SetActive(shown);
}
}  // namespace

void UITitleChildItem::Awake() {
    if (initialized_) return;
    initialized_ = true;
    engine::GameObject* go = gameObject();
    titleItem = ObjectCommon::AddChildComponent<UITitleItem>(go, "Title");
    notOwnedMark = ObjectCommon::GetChildComponent<UISprite>(go, "NotOwned");
    redPoint = ObjectCommon::GetChildComponent<UISprite>(go, "RedPoint");
    moreLevelsMark = ObjectCommon::GetChildComponent<UISprite>(go, "MoreLevels");
    wornMark = ObjectCommon::GetChildComponent<UISprite>(go, "Worn");
    highlight = ObjectCommon::GetChildComponent<UISprite>(go, "Highlight");
    UIEventListener::Get(go)->onClick =
        UIEventListener::VoidDelegate([this](engine::GameObject*) { OnBackGroundClick(); });
}

// The row data holds a pointer, so Get returns a pointer to that pointer; both steps are needed.
// The result is null when no TitleInfo pointer is stored, and callers must check it.
TitleInfo* UITitleChildItem::Entry() const {
    TitleInfo* const* entry = get_data().Get<TitleInfo*>();
    return entry ? *entry : nullptr;
}

void UITitleChildItem::OnInitItem() {
    TitleInfo* entry = Entry();
    if (!entry) return;
    TitleManager* titles = Singleton<TitleManager>::GetInstance();
    if (titleItem) titleItem->Flush(entry);
    Show(notOwnedMark, !entry->get_HasGot());
    FlushRedPoint();
    if (const ConfTitle* conf = entry->get_TitleConf()) {
        const auto* nodes = entry->get_GetTitleNodeList();
        // The mark needs at least two nodes: one node hides it, two show it.
        Show(moreLevelsMark, nodes && nodes->size() > 1);
        Show(wornMark, titles->get_WearTitleId() == conf->id());
    }
    // Comes last because it may clear the new flag; SetSelect then redraws the red point,
    // replacing the state drawn above.
    SetSelect(titles->get_CurSelectTid() == entry->get_TitleId());
}

// Hides the three status marks only; the red point and the highlight keep their state until
// SetSelect or FlushRedPoint runs.
void UITitleChildItem::Clear() {
    Show(moreLevelsMark, false);
    Show(wornMark, false);
    Show(notOwnedMark, false);
}

void UITitleChildItem::SetSelect(bool selected) {
    Show(highlight, selected);
    TitleInfo* entry = Entry();
    // The flag is cleared on the shared TitleInfo, not just in this row, and before the red point
    // is redrawn from it.
    if (selected && entry) entry->set_IsNew(false);
    FlushRedPoint();
}

void UITitleChildItem::FlushRedPoint() {
    const TitleInfo* entry = Entry();
    Show(redPoint, entry && entry->get_IsNew());
}

void UITitleChildItem::OnBackGroundClick() {
    if (listView) listView->SetSelectByIndex(index);
    // The selection above works by index and needs no entry, but the event carries a title id and
    // so is pushed only when there is one.
    if (const TitleInfo* entry = Entry())
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(TitleChosenEvent, true, 0.0f,
                                                                          entry->get_TitleId());
}

}  // namespace zt
