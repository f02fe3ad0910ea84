/*
 * Shows the notice list as a column of tabs beside the text of the selected notice. Showing the
 * panel, or a rebuild event, rebuilds the tabs from the list held by NoticeManager and then fills
 * in the content. A clicked tab does not call the panel: it pushes a client event with its list
 * index, and the panel, registered for that event, stores the index and redraws the content alone.
 * The index and id of the selection are kept in the panel, and a copy of the id travels with the
 * tabs so that each row can decide whether to light up.
 */
#include "login/service/UInotice_panel.h"

#include <exception>
#include <string>

#include "core/ClientEventManager.h"
#include "login/service/NoticeList.h"
#include "login/service/NoticeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIToggle.h"
#include "richtext/NewUIRichLabel.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(NoticeTagItem, UIListItem) { t.Method("ClickMe", &NoticeTagItem::ClickMe); }

ZT_SCRIPT(UInotice_panel, UIPanelBase) { t.Method("ClickClose", &UInotice_panel::ClickClose); }

// ---- NoticeTagItem ----

void NoticeTagItem::Awake() {
    // Awake can run twice, once from OnInitItem and once from the engine, so a row that is already
    // bound is left as it is.
    if (titleLabel || toggle) return;
    engine::GameObject* go = gameObject();
    titleLabel = ObjectCommon::GetChildUILabel(go, TitlePath);
    button = go->GetComponent<UIButton>();
    toggle = go->GetComponent<UIToggle>();
    ZtUIEventListener::Get(go)->onClick = ZtUIEventListener::VoidDelegate(this, &NoticeTagItem::ClickMe);
}

void NoticeTagItem::OnInitItem() {
    // A row made while its panel is being enabled is bound before its own Awake has run.
    Awake();
    const NoticeTagData* tag = get_data().Get<NoticeTagData>();
    if (!tag) {
        // A row given no tag data drops its old notice and keeps its label and toggle untouched.
        data.reset();
        return;
    }
    data = *tag;
    // An exception from reading the notice is logged here and does not reach the code that is
    // binding the row.
    try {
        if (data->Detail) noticeId = data->Detail->ContentId();
        tabIndex = data->index;
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("NoticeTagItem: ") + error.what());
    }
    // Every tab whose notice has the selected id lights up, duplicates included.
    if (toggle && data->ShowId == noticeId) toggle->set_value(true);
    if (titleLabel && data->Detail) titleLabel->set_text(data->Detail->m_Title);
}

void NoticeTagItem::ClickMe(engine::GameObject*) {
    // The first parameter tells OnRefreshPanel the kind of event, the second which notice to
    // select.
    ClientEventManager::GetInstance()->PushEvent(NoticeManager::NoticeEvent, true, 0.0f,
                                                 static_cast<int>(NoticeTabChosen), tabIndex);
}

// ---- UInotice_panel ----

void UInotice_panel::OnStart() { Initialization(); }

UIListView* UInotice_panel::tabList() const { return tabList_.get(); }
NewUIRichLabel* UInotice_panel::contentLabel() const { return contentLabel_.get(); }

void UInotice_panel::Initialization() {
    engine::GameObject* go = gameObject();
    closeButton_ = ObjectCommon::GetChildUIButton(go, ClosePath);
    tabList_ = ObjectCommon::GetChildUIListView(go, TabsPath);
    contentLabel_ = ObjectCommon::GetNewUIRichLabel(go, ContentPath);
    for (const char* path : {ClosePath, BackPath})
        if (engine::GameObject* button = ObjectCommon::GetChild(go, path))
            ZtUIEventListener::Get(button)->onClick = ZtUIEventListener::VoidDelegate(this, &UInotice_panel::ClickClose);
}

void UInotice_panel::OnShow() { InitView(); }

void UInotice_panel::InitView() {
    ShowLeftList();
    ShowContent();
}

void UInotice_panel::OnRegisterEvent() {
    RegisterEvent(2, NoticeManager::NoticeEvent, EventDelegate(this, &UInotice_panel::OnRefreshPanel));
}

void UInotice_panel::OnRefreshPanel(const ClientEvent& event) {
    const int type = event.GetParameter<int>(0);
    // The second parameter is read for a chosen tab alone; a kind that is neither of these two,
    // such as NoticeLoaded, changes nothing here.
    if (type == NoticeTabChosen) {
        selectIndex_ = event.GetParameter<int>(1);
        ShowContent();
    } else if (type == NoticeRebuild) {
        InitView();
    }
}

void UInotice_panel::ShowLeftList() {
    if (!tabList_) return;
    // The old rows go before the list is checked, so a missing list leaves an empty column and not
    // outdated tabs.
    tabList_->Clear();
    const NoticeList* list = NoticeManager::GetInstance()->NoticeListInfo();
    if (!list) return;
    const auto& notices = list->m_ContentInfo;
    // A newer, shorter list may no longer hold the remembered notice: start
    // again from the first present one instead of reading past the end.
    if (selectIndex_ >= 0 && (selectIndex_ >= static_cast<int>(notices.size()) || !notices[selectIndex_]))
        selectIndex_ = -1;
    for (int i = 0; i < static_cast<int>(notices.size()); ++i) {
        const auto& notice = notices[i];
        if (!notice) continue;
        // This holds for the first present notice at most, as the index is set at once. The id
        // must be set before the row is added, because the row receives a copy of it.
        if (selectIndex_ == -1) {
            selectIndex_ = i;
            selectId_ = notice->ContentId();
        }
        // The tab carries its position in the list, not its row number: if entry 0 is missing, the
        // first row carries index 1, which ShowContent can use directly.
        tabList_->AddDataItem<NoticeTagItem>(runtime::Box(NoticeTagData{notice, selectId_, i}));
    }
    tabList_->ChangeAllItem();
}

void UInotice_panel::ShowContent() {
    if (!contentLabel_ || selectIndex_ == -1) return;
    const NoticeList* list = NoticeManager::GetInstance()->NoticeListInfo();
    // A tab event can arrive after the list was replaced by a shorter one, so the index is checked
    // again here; the text on screen then stays.
    if (!list || selectIndex_ < 0 || selectIndex_ >= static_cast<int>(list->m_ContentInfo.size())) return;
    const auto& notice = list->m_ContentInfo[selectIndex_];
    if (!notice) return;
    // The operator's markup stays, links included: notices may link on purpose.
    contentLabel_->set_text(notice->m_Content);
    selectId_ = notice->ContentId();
}

void UInotice_panel::ClickClose(engine::GameObject*) { ZtUIManager::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
