/*
 * Keeps one tab of a group selected. A click or setter writes selected_ and calls Refresh, which
 * redraws the tab and, if it is now on, calls the group's OnTabClick; that reports the index and
 * switches the others off through set_selected. The round trip ends there, because Refresh does
 * not report a tab that is off. The group's index is the order in which tabs joined, not their
 * place on screen.
 */
#include "ui/controls/UITab.h"

#include <algorithm>

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "ui/controls/UITabGroup.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UITab, UIWidgetContainer) {
    t.Field("selected", &UITab::selected_);
    t.Field("repeatable", &UITab::repeatable_);
    t.Field("selectObj", &UITab::selectObj);
    t.Field("rejectObj", &UITab::rejectObj);
    t.Field("activeObj", &UITab::activeObj);
    t.Field("autoFindLabel", &UITab::autoFindLabel);
    t.Method("OnClick", &UITab::OnClick);
}
ZT_SCRIPT(UITabGroup, UIWidgetContainer) {
    t.Field("changeLabelColor", &UITabGroup::changeLabelColor);
    t.Field("selectedColor", &UITabGroup::selectedColor);
    t.Field("normalColor", &UITabGroup::normalColor);
    t.Field("callOnStart", &UITabGroup::callOnStart);
}

// ---- UITab ----------------------------------------------------------------

void UITab::Start() {
    // Joins before drawing, because RefreshLabelColor reads the stored group and would skip the
    // colours without one. A second AddTab of the same tab is ignored.
    if (UITabGroup* group = tabGroup()) group->AddTab(this);
    Refresh(true);
}

void UITab::set_selected(bool value) {
    // A repeatable tab goes on even with an unchanged value, so setting true twice reports it
    // twice.
    if (!repeatable_ && value == selected_) return;
    selected_ = value;
    Refresh(false);
}

UITabGroup* UITab::tabGroup() {
    if (tabGroup_) return tabGroup_.get();
    engine::Transform* parent = transform()->parent();
    if (!parent) return nullptr;
    UITabGroup* group = parent->gameObject()->GetComponent<UITabGroup>();
    if (!group) group = parent->gameObject()->AddComponent<UITabGroup>();
    tabGroup_ = group;
    group->AddTab(this);
    return group;
}

void UITab::set_tabGroup(UITabGroup* group) {
    if (tabGroup_.get() == group) return;
    tabGroup_ = group;
    if (group) group->AddTab(this);
}

void UITab::Refresh(bool fromStart) {
    // Callers have already written selected_, so a closed tab holds the new value but keeps its
    // look and reports nothing.
    if (Closed()) return;
    if (activeObj) activeObj->SetActive(selected_);
    if (selectObj) selectObj->SetActive(selected_);
    if (rejectObj) rejectObj->SetActive(!selected_);
    RefreshLabelColor();
    if (!fromStart && selected_) {
        if (UITabGroup* group = tabGroup()) {
            group->OnTabClick(this);
            kit::EventDelegate::Execute(onClick);
        }
    }
}

void UITab::RefreshLabelColor() {
    UITabGroup* group = tabGroup_.get();
    if (!group || !group->changeLabelColor) return;
    GetAllUILabel();
    ChangeLabelColor(selected_, *group, labelList);
}

void UITab::ChangeLabelColor(bool selected, const UITabGroup& group, const std::vector<engine::Ref<UILabel>>& labels) {
    for (const auto& label : labels)
        if (label) label->set_color(selected ? group.selectedColor : group.normalColor);
}

void UITab::GetAllUILabel() {
    // The found labels are kept, so labels added later are missed while the list holds any; a tab
    // without labels searches again each time.
    if (!labelList.empty()) return;
    labelList.clear();
    if (autoFindLabel) FindAllUILabelChilds(gameObject(), labelList);
}

void UITab::GetAllUILabel(engine::GameObject* object, std::vector<engine::Ref<UILabel>>& list) {
    FindAllUILabelChilds(object, list);
}

// Walks the tree depth first, a child before its own children, and this order is the index
// GetUILabelByIndex takes. A label on the starting object itself is not collected.
void UITab::FindAllUILabelChilds(engine::GameObject* object, std::vector<engine::Ref<UILabel>>& list) {
    if (!object) return;
    engine::Transform* at = object->transform();
    for (int i = 0; i < at->childCount(); ++i) {
        engine::GameObject* child = at->GetChild(i)->gameObject();
        if (UILabel* label = child->GetComponent<UILabel>()) list.emplace_back(label);
        FindAllUILabelChilds(child, list);
    }
}

UILabel* UITab::GetUILabelByIndex(int i) const {
    if (i < 0 || i >= static_cast<int>(labelList.size())) return nullptr;
    return labelList[static_cast<size_t>(i)].get();
}

void UITab::OnClick() {
    if (getFuncOpenState && !getFuncOpenState()) {
        // The check is asked once more, as the tab has always done.
        getFuncOpenState();
        return;
    }
    if (!selected_) {
        selected_ = true;
        Refresh(false);
    } else if (repeatable_) {
        kit::EventDelegate::Execute(onClick);
    }
}

// ---- UITabGroup ------------------------------------------------------------

void UITabGroup::Start() {
    // Only tabs that have joined by now count; with none selected the index is -1 and nothing is
    // reported.
    if (callOnStart && selectIndex() >= 0 && onTabSelected) onTabSelected(selectIndex());
}

void UITabGroup::AddTab(UITab* tab) {
    if (!tab) return;
    for (const auto& known : tabList)
        if (known.get() == tab) return;
    tabList.emplace_back(tab);
}

int UITabGroup::selectIndex() const {
    for (size_t i = 0; i < tabList.size(); ++i)
        if (tabList[i] && tabList[i]->selected()) return static_cast<int>(i);
    return -1;
}

void UITabGroup::OnTabClick(UITab* tab) {
    if (!tab) return;
    // A copy is walked because the handlers called inside may add or clear tabs.
    const std::vector<engine::Ref<UITab>> tabs = tabList;
    for (size_t i = 0; i < tabs.size(); ++i) {
        UITab* each = tabs[i].get();
        if (!each) continue;
        const bool want = each == tab;
        // Tabs before this one are already off and later ones not yet. In a change from tab 2 to
        // tab 0 the handler runs while tab 2 is still on, but selectIndex() finds tab 0 first.
        if (want && onTabSelected) onTabSelected(static_cast<int>(i));
        if (each->selected() != want) each->set_selected(want);
    }
}

void UITabGroup::SetActiveTab(int index) {
    if (index < 0) return;
    const std::vector<engine::Ref<UITab>> tabs = tabList;
    for (size_t i = 0; i < tabs.size(); ++i) {
        UITab* tab = tabs[i].get();
        if (!tab) continue;
        if (static_cast<int>(i) == index) {
            if (tab->selected() && !tab->repeatable()) continue;
            tab->selected_ = true;
            tab->Refresh(false);
        } else if (tab->selected() || tab->repeatable()) {
            tab->selected_ = false;
            tab->Refresh(false);
        }
    }
}

void UITabGroup::SetActiveTab(UITab* tab) {
    if (!tab) return;
    const std::vector<engine::Ref<UITab>> tabs = tabList;
    for (const auto& each : tabs) {
        if (!each || !(each->selected() || each->repeatable())) continue;
        each->selected_ = false;
        each->Refresh(false);
    }
    // After the loop this is true only for a selected tab that is not in this group's list; a
    // listed one was just switched off and goes on to Refresh.
    if (tab->selected() && !tab->repeatable()) return;
    tab->selected_ = true;
    tab->Refresh(false);
}

}  // namespace zt
