/*
 * Builds a two-level tree in which a main item holds children and unfolds when its toggle is on.
 * The view and its main items clone templates and stack the clones as rows. A main item's toggle
 * leads to OnToggleChange, which picks a child and passes the choice on through the child's own
 * click handler, so code-made and player-made choices share one path: onChildClick moves the mark,
 * then onChildSelect hands out the data. GetSelectItem reads the result back from the unfolded
 * items.
 */
#include "ui/controls/UITreeView.h"

#include <charconv>

#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIPlayTween.h"
#include "platform/widgets/UIToggle.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UITreeChildItem, engine::MonoBehaviour) {
    t.Property("OffSetY", &UITreeChildItem::OffSetY, &UITreeChildItem::set_OffSetY);
}
ZT_SCRIPT(UITreeMainItem, engine::MonoBehaviour) {
    t.Field("childItemTemplate", &UITreeMainItem::childItemTemplate);
    t.Property("OffSetY", &UITreeMainItem::OffSetY, &UITreeMainItem::set_OffSetY);
}
ZT_SCRIPT(UITreeView, engine::MonoBehaviour) { t.Field("mainItemTemplate", &UITreeView::mainItemTemplate); }

namespace {

// Under `parent` at scale 1, `index` rows of `height` down, active.
void PlaceRow(engine::GameObject* row, engine::GameObject* parent, std::size_t index, float height) {
    engine::Transform* t = row->transform();
    t->SetParent(parent->transform(), false);
    t->SetLocalScale(engine::Vector3::one());
    // The third row, index 2, with a height of 80 lands at y -160. The index is multiplied by this
    // row's height, so rows of one list need equal heights.
    t->SetLocalPosition(engine::Vector3(0.0f, -static_cast<float>(index) * height, 0.0f));
    row->SetActive(true);
}

// Keys the view converts are decimal; anything else reads as 0.
int KeyNumber(const std::string& key) {
    int value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // The whole key must be used up: "12" gives 12, while "12a", an empty key and a number too
    // large for int give 0.
    return error == std::errc() && end == key.data() + key.size() ? value : 0;
}

}  // namespace

// ----- child item -----

void UITreeChildItem::Init(runtime::Box data, std::string key) {
    nameLabel = ObjectCommon::GetChildComponentAddIfNotExist<UILabel>(gameObject(), LabelPath);
    selectMark = ObjectCommon::GetChild(gameObject(), SelectMarkPath);
    if (auto* button = gameObject()->GetComponent<UIButton>())
        kit::EventDelegate::Add(button->onClick, ZT_DELEGATE(this, &UITreeChildItem::OnChildItemButtonClick));
    data_ = std::move(data);
    key_ = std::move(key);
    Select(false);
}

void UITreeChildItem::Select(bool on) {
    selected_ = on;
    if (engine::GameObject* mark = selectMark.get()) mark->SetActive(on);
}

void UITreeChildItem::OnChildItemButtonClick() {
    if (selected_) return;
    // The mark moves first, so a data handler that asks for the selection already gets this child.
    if (onChildClick) onChildClick(this);
    if (onChildSelect) onChildSelect(data_);
}

void UITreeChildItem::SetItemName(const std::string& text) {
    if (UILabel* label = nameLabel.get()) label->set_text(text);
}

// ----- main item -----

void UITreeMainItem::Init(runtime::Box data, std::string key) {
    toggle = gameObject()->GetComponent<UIToggle>();
    if (UIToggle* own = toggle.get()) {
        kit::EventDelegate::Add(own->onChange, ZT_DELEGATE(this, &UITreeMainItem::OnToggleChange));
        own->clickFirstCallback = ZT_DELEGATE(this, &UITreeMainItem::OnOnlyOnClickCallBack);
    }
    playTween = gameObject()->GetComponent<UIPlayTween>();
    if (UIPlayTween* tween = playTween.get()) tween->clickCallback = ZT_DELEGATE(this, &UITreeMainItem::OnMainButtonClicked);
    nameLabel = ObjectCommon::GetChildComponentAddIfNotExist<UILabel>(gameObject(), LabelPath);
    childRoot = ObjectCommon::GetChild(gameObject(), ChildRootPath);
    this->data = std::move(data);
    key_ = std::move(key);
}

UITreeChildItem* UITreeMainItem::AddChild(const std::string& name, runtime::Box data, const std::string& key) {
    const UITreeChildItem* source = childItemTemplate.get();
    if (!source) {
        engine::Debug::LogError("UITreeMainItem " + gameObject()->name() + " has no child item template");
        return nullptr;
    }
    engine::GameObject* root = childRoot.get();
    if (!root) return nullptr;
    UITreeChildItem* child = engine::Instantiate(source);
    if (!child) return nullptr;
    if (childItems.empty()) {
        defaultSelectChild = child;
        selectChild = child;
    }
    child->Init(std::move(data), key);
    child->onChildClick = [this](UITreeChildItem* chosen) { ChangeChildItem(chosen); };
    child->gameObject()->SetName(name);
    child->SetItemName(name);
    // Placed before joining the list, so the size is still this row's own index.
    PlaceRow(child->gameObject(), root, childItems.size(), child->OffSetY());
    childItems.emplace_back(child);
    hasChildren = true;
    return child;
}

UITreeChildItem* UITreeMainItem::GetChildItem(const std::string& key) const {
    if (key.empty() || childItems.empty()) return nullptr;
    for (const auto& child : childItems)
        if (child && child->Key() == key) return child.get();
    // An unknown key falls back to the first child, while an empty key gives none.
    return childItems.front().get();
}

std::string UITreeMainItem::SelectChildKey() const {
    if (const UITreeChildItem* child = selectChild.get()) return child->Key();
    return NoChildKey;
}

void UITreeMainItem::SetDefaultChild(const std::string& key) {
    // While the toggle is off the key is kept for the next opening; otherwise OnToggleChange uses
    // it at once.
    defaultChildKey = key;
    OnToggleChange();
}

void UITreeMainItem::ChangeChildItem(UITreeChildItem* child) {
    selectChild = child;
    for (const auto& item : childItems)
        if (UITreeChildItem* row = item.get()) row->Select(row == child);
}

void UITreeMainItem::PlayTween(bool forward) {
    isUnfold_ = forward;
    if (UIPlayTween* tween = playTween.get()) tween->Play(forward);
}

void UITreeMainItem::SetItemName(const std::string& text) {
    if (UILabel* label = nameLabel.get()) label->set_text(text);
}

void UITreeMainItem::OnOnlyOnClickCallBack() {
    // Saved before the toggle handles the click, so OnMainButtonClicked can tell a click that
    // switched the item on from one on an item already on.
    if (UIToggle* own = toggle.get()) wasOnAtClick = own->value();
}

void UITreeMainItem::OnMainButtonClicked() {
    UIToggle* own = toggle.get();
    if (!own) return;
    if (!own->value()) {
        own->set_value(true);
        return;
    }
    // Still on after a click that found it on: the click folds or unfolds.
    if (wasOnAtClick) PlayTween(!isUnfold_);
}

void UITreeMainItem::OnToggleChange() {
    UIToggle* own = toggle.get();
    if (!own || !own->value()) {
        PlayTween(false);
        // Also clears selectChild, so the next opening starts from the default child or the stored
        // key.
        ChangeChildItem(nullptr);
        return;
    }
    if (defaultChildKey.empty()) {
        selectChild = defaultSelectChild;
    } else {
        selectChild = GetChildItem(defaultChildKey);
        // The key serves one opening: with children 5 and 7, a stored 7 picks child 7 now and
        // child 5 the next time.
        defaultChildKey.clear();
    }
    PlayTween(true);
    if (hasChildren) {
        // With children the choice is reported through the child, and the main item's own data is
        // not handed out.
        if (UITreeChildItem* child = selectChild.get()) child->OnChildItemButtonClick();
    } else if (onMainSelect) {
        onMainSelect(data);
    }
    // A child already selected ignores the click above, so the marks are set here in any case.
    ChangeChildItem(selectChild.get());
}

void UITreeMainItem::OnDisable() {
    if (UIToggle* own = toggle.get()) own->set_value(false);
    PlayTween(false);
}

// ----- view -----

UITreeMainItem* UITreeView::AddMainItem(const std::string& name, const std::string& key, runtime::Box data) {
    const UITreeMainItem* source = mainItemTemplate.get();
    UITreeMainItem* item = source ? engine::Instantiate(source) : nullptr;
    if (!item) return nullptr;
    item->Init(std::move(data), key);
    item->gameObject()->SetName(name);
    item->SetItemName(name);
    PlaceRow(item->gameObject(), gameObject(), mainItems.size(), item->OffSetY());
    mainItems.emplace_back(item);
    return item;
}

UITreeMainItem* UITreeView::GetMainItem(const std::string& key) const {
    if (key.empty() || mainItems.empty()) return nullptr;
    for (const auto& item : mainItems)
        if (item && item->Key() == key) return item.get();
    return mainItems.front().get();
}

bool UITreeView::SetDefaultItem(int mainKey, int childKey) {
    UITreeMainItem* item = GetMainItem(std::to_string(mainKey));
    if (!item) return false;
    if (!item->IsUnfold()) item->OnMainButtonClicked();
    // Stored after the unfolding, since an OnToggleChange set off by that would use the key up and
    // the wanted child would not be chosen below.
    item->defaultChildKey = std::to_string(childKey);
    item->OnToggleChange();
    return true;
}

bool UITreeView::GetSelectItem(int& mainKey, int& childKey) const {
    // Both stay 0 when no item is unfolded, and the result is true even then. With several
    // unfolded the last one wins.
    mainKey = 0;
    childKey = 0;
    for (const auto& item : mainItems) {
        const UITreeMainItem* main = item.get();
        if (!main || !main->IsUnfold()) continue;
        mainKey = KeyNumber(main->Key());
        childKey = KeyNumber(main->SelectChildKey());
    }
    return true;
}

}  // namespace zt
