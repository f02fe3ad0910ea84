/*
 * Shows the gem resonance level already reached, the next one, or both, each with its requirement
 * and property list. Initialization binds the two groups and hides them; OnShow then takes the
 * optional type argument and passes GemManager's entries to Show, which chooses the layout and
 * fills the visible groups. Property rows are ResonantProInfo items that receive pointers to the
 * config properties and turn them into text.
 */
#include "features/equip/UIResonantFrame.h"

#include "config/ConfEquipGem.h"
#include "features/equip/GemManager.h"
#include "features/items/PackPredefine.h"
#include "features/social/PlayerInfoPanelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UIEventListener.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIResonantFrame, UIPanelBase) {}
ZT_SCRIPT(ResonantProInfo, UIListItem) {}

namespace {

std::string Text(std::string_view key) { return StaticStringMgr::GetInstance()->GetStaticString(UIResonantFrame::TextType, key); }

// The row found in the layout serves as the template for list items, so it is hidden to keep it
// from appearing as an entry of its own. The template and the parent are set only if their
// children exist.
UIListView* FindList(engine::GameObject* group) {
    auto* view = ObjectCommon::GetChildComponent<UIListView>(group, "List");
    if (!view) return nullptr;
    if (engine::GameObject* row = ObjectCommon::GetChild(group, "List/Row")) {
        row->SetActive(false);
        view->itemTemplate = row;
    }
    if (engine::GameObject* grid = ObjectCommon::GetChild(group, "List/Grid")) view->itemParent = grid->transform();
    return view;
}

// A hidden group keeps its old position; a shown one also has its y and z set to 0.
void Place(engine::GameObject* group, bool shown, float x) {
    if (!group) return;
    group->SetActive(shown);
    if (shown) group->transform()->SetLocalPosition(engine::Vector3(x, 0.0f, 0.0f));
}

void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

}  // namespace

void UIResonantFrame::Initialization() {
    engine::GameObject* go = gameObject();
    if (engine::GameObject* close = ObjectCommon::GetChild(go, "CloseBtn"))
        UIEventListener::Get(close)->onClick = UIEventListener::VoidDelegate([this](engine::GameObject*) { ClickClose(); });
    left = ObjectCommon::GetChild(go, "Left");
    right = ObjectCommon::GetChild(go, "Right");
    if (left) {
        left->SetActive(false);
        leftTitle = ObjectCommon::GetChildComponent<UILabel>(left, "Title");
        leftNeed = ObjectCommon::GetChildComponent<UILabel>(left, "Need");
        leftList = FindList(left);
    }
    if (right) {
        right->SetActive(false);
        rightTitle = ObjectCommon::GetChildComponent<UILabel>(right, "Title");
        rightNeed = ObjectCommon::GetChildComponent<UILabel>(right, "Need");
        rightProgress = ObjectCommon::GetChildComponent<UILabel>(right, "Progress");
        rightList = FindList(right);
    }
}

void UIResonantFrame::OnShow() {
    // The argument is read before Show because ShowRight picks its gem counter by checkType.
    if (!args.empty())
        if (const int* type = args[0].Get<int>()) checkType = *type;
    Show(Singleton<GemManager>::GetInstance()->GetGemResonant());
}

void UIResonantFrame::Show(const std::vector<const GemResonant*>& list) {
    if (list.empty() || !list[0]) return;
    // At maximum resonance only the reached level is shown, centred. Two entries put the reached
    // level at -SideX and the next at +SideX. In the remaining case the first entry is the next
    // level, shown alone in the centre.
    if (Singleton<GemManager>::GetInstance()->get_isMaxResonate()) {
        Place(left, true, 0.0f);
        Place(right, false, 0.0f);
        ShowLeft(*list[0]);
    } else if (list.size() == 2 && list[1]) {
        Place(left, true, -SideX);
        Place(right, true, SideX);
        ShowLeft(*list[0]);
        ShowRight(*list[1]);
    } else {
        Place(left, false, 0.0f);
        Place(right, true, 0.0f);
        ShowRight(*list[0]);
    }
}

void UIResonantFrame::ShowLeft(const GemResonant& entry) {
    SetText(leftTitle, runtime::Format(Text(ReachedTitleKey), entry.level()));
    SetText(leftNeed, runtime::Format(Text(NeedKey), entry.gem_level(), entry.gem_num()));
    ShowLeftList(entry.attr());
}

void UIResonantFrame::ShowRight(const GemResonant& entry) {
    SetText(rightTitle, runtime::Format(Text(NextTitleKey), entry.level()));
    SetText(rightNeed, runtime::Format(Text(NeedKey), entry.gem_level(), entry.gem_num()));
    // Type 0 counts gems through GemManager, other types through PlayerInfoPanelManager. With 3
    // gems counted and 6 needed, the progress text receives 3 and 6.
    const std::int32_t count =
        checkType == 0 ? Singleton<GemManager>::GetInstance()->GetCurResonantGemCount(entry.gem_level())
                       : Singleton<PlayerInfoPanelManager>::GetInstance()->GetCurResonantGemCount(entry.gem_level());
    SetText(rightProgress, runtime::Format(Text(ProgressKey), count, entry.gem_num()));
    ShowRightList(entry.attr());
}

void UIResonantFrame::FillList(UIListView* view, const std::vector<ConfBasicProperty>& list) {
    if (!view) return;
    // Cleared first so that showing the frame again does not append to the old rows.
    view->Clear();
    // Each row gets the address of a property, not a copy, so the vector must stay alive and
    // unresized while the rows use it.
    for (const ConfBasicProperty& p : list) view->AddDataItem<ResonantProInfo>(runtime::Box(&p));
}

void UIResonantFrame::ClickClose() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

void ResonantProInfo::Initialization() { label = ObjectCommon::GetChildComponent<UILabel>(gameObject(), "Label"); }

void ResonantProInfo::OnInitItem() {
    // The boxed value is itself a pointer, so Get returns a pointer to a pointer and both levels
    // are tested before use.
    const auto* data = get_data().Get<const ConfBasicProperty*>();
    if (!label || !data || !*data) return;
    label->set_text(PackPredefine::GetEquipPropStrByType((*data)->property_type()) + Separator +
                    std::to_string((*data)->property_value()));
}

}  // namespace zt
