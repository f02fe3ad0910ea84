/*
 * Searches the personal shop's items and turns a tapped result into a request for its listings.
 * The panel fills one list from two sources: the stored search records when it opens or the
 * keyword is too short, and the keyword matches otherwise. Both put config row pointers into the
 * list as data; UITradeDetailItem unpacks such a pointer, shows the name and keeps the id. A tap
 * on a row closes the panel, so the row does the rest through the managers itself.
 */
#include "features/shop/UIPersonalShopSearchPanel.h"

#include "config/ConfItemBase.h"
#include "config/ConfPersonalShopList_UI.h"
#include "config/XmlSheetConfigManager.h"
#include "features/shop/PersonalShopManager.h"
#include "features/shop/PersonalShopMsgHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/Utf16.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIInput.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIPersonalShopSearchPanel, UIPanelBase) {}
ZT_SCRIPT(UITradeDetailItem, UIListItem) {}

namespace {

PersonalShopManager* Manager() { return Singleton<PersonalShopManager>::GetInstance(); }

// Gives null for an id without a config row; both list fillers leave such items out.
const ConfItemBase* ItemRow(std::int32_t tplId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(tplId, true);
}

}  // namespace

void UIPersonalShopSearchPanel::OnStart() { InitComponents(); }

void UIPersonalShopSearchPanel::InitComponents() {
    engine::GameObject* root = gameObject();
    if (engine::GameObject* exit = ObjectCommon::GetChild(root, ExitPath))
        ZtUIEventListener::Get(exit)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnExitBtnClick(); });
    input_ = ObjectCommon::GetChildUIInput(root, InputPath);
    if (UIInput* input = input_.get())
        kit::EventDelegate::Add(input->onSubmit, ZT_DELEGATE(this, &UIPersonalShopSearchPanel::OnSubmit));
    list_ = ObjectCommon::GetChildUIListView(root, ListPath);
}

void UIPersonalShopSearchPanel::OnShow() { ShowListView(); }

void UIPersonalShopSearchPanel::ShowListView() {
    UIListView* view = list_.get();
    if (!view) return;
    view->Clear();
    // The boxed type matters: OnInitItem asks for exactly a const ConfItemBase pointer and would
    // ignore data boxed as another type. The list holds the pointer, not a copy of the row.
    for (std::int32_t tplId : Manager()->GetSearchRecords())
        if (const ConfItemBase* row = ItemRow(tplId)) view->AddDataItem<UITradeDetailItem>(runtime::Box(row));
}

void UIPersonalShopSearchPanel::ShowListView(const std::string& keyword) {
    UIListView* view = list_.get();
    if (!view) return;
    // Cleared before the search, so a keyword without matches leaves an empty list and not the
    // previous results.
    view->Clear();
    const auto found = Manager()->GetItemListByKeyword(keyword);
    if (!found) return;
    for (const ConfTradeItemDetail* detail : *found)
        if (const ConfItemBase* row = detail ? ItemRow(detail->tpl_id()) : nullptr)
            view->AddDataItem<UITradeDetailItem>(runtime::Box(row));
}

// "a" has length 1 and brings back the recent searches, while "ab" is searched. A character
// outside the basic plane, such as an emoji, takes two units and is searched even alone. A missing
// input counts as an empty keyword.
void UIPersonalShopSearchPanel::OnSubmit() {
    const std::string keyword = input_ ? input_->value() : std::string();
    // Lengths as the player typed them: UTF-16 units, so one CJK character is one.
    if (runtime::Utf16::Length(keyword) <= 1)
        ShowListView();
    else
        ShowListView(keyword);
}

void UIPersonalShopSearchPanel::OnExitBtnClick() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void UITradeDetailItem::Awake() { FindWidgets(); }

// Called from both Awake and OnInitItem, whichever comes first; found_ makes the second call do
// nothing. The click listener sits on the row's own object, so the row as a whole is the button.
void UITradeDetailItem::FindWidgets() {
    if (found_) return;
    found_ = true;
    label_ = ObjectCommon::GetChildUILabel(gameObject(), LabelPath);
    ZtUIEventListener::Get(gameObject())->onClick =
        ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnItemBtnClick(); });
}

// The widgets are looked up first, or a row filled before Awake would have no label to write to.
// The data is a pointer to a pointer, so both levels are tested; if either is null the row keeps
// its earlier id and text.
void UITradeDetailItem::OnInitItem() {
    FindWidgets();
    const ConfItemBase* const* bound = get_data().Get<const ConfItemBase*>();
    if (!bound || !*bound) return;
    id = (*bound)->id();
    if (UILabel* label = label_.get())
        label->set_text((*bound)->item_client() ? (*bound)->item_client()->ui_name() : std::string());
}

void UITradeDetailItem::OnItemBtnClick() {
    // Copied first: closing the search may recycle this row.
    const std::int32_t tplId = id;
    // The row holds no reference to its panel and closes it by name.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UIPersonalShopSearchPanel::PanelName, false);
    Manager()->AddSearchRecord(tplId);
    PersonalShopMsgHandler::SendAuctionListItemRequest(tplId, pb::en_price_desc, 0, 8);
}

}  // namespace zt
