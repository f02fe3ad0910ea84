/*
 * Builds and runs the two-level category tree of the personal shop. A main row creates its sub
 * rows from a template and passes each a callback, through which a tapped sub row becomes the
 * current one. Folding and unfolding only move the selection marks, while taps are what lead to
 * goods being requested. The current sub row is kept in the main row, and its own tap uses it to
 * choose the category.
 */
#include "features/shop/PersonalShopLeftMainItem.h"

#include "config/ConfPersonalShopList_UI.h"
#include "core/ClientEventManager.h"
#include "features/shop/PersonalShopManager.h"
#include "features/shop/PersonalShopMsgHandler.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIToggle.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(PersonalShopLeftChildItem, engine::MonoBehaviour) {}
ZT_SCRIPT(PersonalShopLeftMainItem, engine::MonoBehaviour) {}

namespace {
PersonalShopManager* Manager() { return Singleton<PersonalShopManager>::GetInstance(); }
}  // namespace

// --- sub-category row ---------------------------------------------------------------------

void PersonalShopLeftChildItem::SetConfRankInfo_UI(const ConfPersonalShop_UI* conf, PersonalShopLeftChildClick callback) {
    // The node must be set before any tap, since OnChildItemClick reads the category from it.
    node = conf;
    callback_ = std::move(callback);
    name_ = ObjectCommon::GetChildUILabel(gameObject(), LabelPath);
    selectMark_ = ObjectCommon::GetChild(gameObject(), SelectPath);
    if (UILabel* label = name_.get()) label->set_text(conf ? conf->name() : std::string());
    // A copied row starts unmarked whatever the template shows; the main row marks the chosen one
    // afterwards.
    Select(false);
    UIButton* button = gameObject()->GetComponent<UIButton>();
    // Without a button the row still shows its name and can be marked, but it takes no taps.
    if (!button) {
        std::string message = "PersonalShopLeftChildItem ";
        message += gameObject()->name();
        message += " has no button";
        engine::Debug::LogError(message);
        return;
    }
    kit::EventDelegate::Add(button->onClick, ZT_DELEGATE(this, &PersonalShopLeftChildItem::OnChildItemButtonClick));
}

void PersonalShopLeftChildItem::Select(bool on) {
    if (engine::GameObject* mark = selectMark_.get()) mark->SetActive(on);
}

void PersonalShopLeftChildItem::OnChildItemButtonClick() {
    // The main row moves the selection first, then the goods are requested. The check is needed
    // because calling an empty std::function throws.
    if (callback_) callback_(this);
    OnChildItemClick();
}

void PersonalShopLeftChildItem::OnChildItemClick() {
    // A category without server entries still gets selected by the callback, but sends no request
    // and raises no event.
    if (!node || node->serverconfid().empty()) return;
    const ConfPersonalShopServerID& first = node->serverconfid().front();
    // Only the first server entry counts: its id becomes the single type asked for, and its filt
    // value goes out with the event below. An id of 0 also sets the request's second argument to
    // true.
    types = {first.serverconfid()};
    PersonalShopMsgHandler::SendAuctionListRequest(types, first.serverconfid() == 0);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(PersonalShopManager::CategoryChosenEvent, true, 0.0f,
                                                                      first.filt());
}

// --- main-category row --------------------------------------------------------------------

void PersonalShopLeftMainItem::CreateButton(const ConfPersonalShop_UI* conf, engine::GameObject* childRowTemplate) {
    // A template assigned beforehand is kept; the argument only fills an empty reference. This has
    // to happen before AddChildItem, which creates nothing without a template.
    if (!childTemplate) childTemplate = childRowTemplate;
    node = conf;
    name_ = ObjectCommon::GetChildUILabel(gameObject(), LabelPath);
    if (UILabel* label = name_.get()) label->set_text(conf ? conf->name() : std::string());
    // Sub rows are built before the button and toggle are hooked up, so the default selection is
    // in place when their handlers can first run.
    AddChildItem();
    if (UIButton* button = gameObject()->GetComponent<UIButton>())
        kit::EventDelegate::Add(button->onClick, ZT_DELEGATE(this, &PersonalShopLeftMainItem::OnMainButtonClicked));
    toggle_ = gameObject()->GetComponent<UIToggle>();
    if (UIToggle* toggle = toggle_.get())
        kit::EventDelegate::Add(toggle->onChange, ZT_DELEGATE(this, &PersonalShopLeftMainItem::OnToggleChange));
}

void PersonalShopLeftMainItem::AddChildItem() {
    if (!node || !childTemplate) return;
    engine::GameObject* root = ObjectCommon::GetChild(gameObject(), ChildRootPath);
    // A prefab without the child root gets its sub rows directly under the main row.
    if (!root) root = gameObject();
    const auto& ids = node->childshop();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const ConfPersonalShop_UI* child = Manager()->GetConfShopInfo_UI(ids[i]);
        // Ids that are unknown or not of level 2 get no row.
        if (!child || child->uilevel() != 2) continue;
        engine::GameObject* copy = engine::Instantiate(childTemplate.get(), root->transform());
        copy->SetActive(true);
        copy->transform()->SetLocalScale(engine::Vector3::one());
        // The offset uses the position in the configured list, so rows 0, 1 and 2 sit at 0, -58
        // and -116. A skipped id leaves its slot empty.
        copy->transform()->SetLocalPosition(engine::Vector3(0.0f, -ChildRowHeight * static_cast<float>(i), 0.0f));
        auto* row = ObjectCommon::GetComponentAddIfNotExist<PersonalShopLeftChildItem>(copy);
        // The callback captures this main row by raw pointer, so the sub rows must not outlive it.
        row->SetConfRankInfo_UI(child, [this](PersonalShopLeftChildItem* chosen) { ChangeChildItem(chosen); });
        children.emplace_back(row);
        hasChild = true;
        if (i == 0) {
            defaultChild = row;
            // This only marks the default row and makes it current; no goods are requested while
            // the tree is being built.
            ChangeChildItem(row);
        }
    }
}

// Marks the given row and unmarks the others, so at most one is selected. Null clears the
// selection.
void PersonalShopLeftMainItem::ChangeChildItem(PersonalShopLeftChildItem* row) {
    currentChild = row;
    // Each reference is checked because a row may have been destroyed since it was added.
    for (const auto& child : children)
        if (PersonalShopLeftChildItem* each = child.get()) each->Select(each == row);
}

void PersonalShopLeftMainItem::OnToggleChange() {
    const UIToggle* toggle = toggle_.get();
    // Unfolding returns to the default sub row, even if another was chosen before folding. Folding
    // clears currentChild, so a main tap finds no sub-category until one is selected again.
    if (toggle && toggle->value())
        ChangeChildItem(defaultChild.get());
    else
        ChangeChildItem(nullptr);
}

void PersonalShopLeftMainItem::OnMainButtonClicked() {
    // Without sub rows the main row stands for its own category. With them, only the current sub
    // row's category is passed on, and nothing happens while none is current.
    if (!hasChild) {
        Manager()->SetShopPanelTabId(node);
        return;
    }
    if (const PersonalShopLeftChildItem* child = currentChild.get()) Manager()->SetShopPanelTabId(child->node);
}

std::string PersonalShopLeftMainItem::GetRankInfoName() const { return node ? node->name() : std::string(); }

void PersonalShopLeftMainItem::Select(bool on) {
    if (UIToggle* toggle = toggle_.get()) toggle->set_value(on);
}

// A row without a toggle counts as not selected.
bool PersonalShopLeftMainItem::IsSelect() const { return toggle_ && toggle_->value(); }

}  // namespace zt
