/*
 * Two kinds of clickable text row, one that reports an id and one that reports a story branch.
 * Both find their label and button through FindParts in Awake, get their text and callback from
 * SetFuncInfo, and on a click hand their stored data to that callback.
 */
#include "features/cutscene/UINPCFuncItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UINPCFuncItem, engine::MonoBehaviour) {}
ZT_SCRIPT(UIBranchItem, engine::MonoBehaviour) {}

namespace {

// The row's label (made when the prefab lacks it) and its own button, whose click goes to `click`.
template <class Row>
void FindParts(Row& row, void (Row::*click)()) {
    engine::GameObject* go = row.gameObject();
    row.label = ObjectCommon::AddChildComponent<UILabel>(go, Row::LabelPath);
    row.button = go->template GetComponent<UIButton>();
    // Without a button on the row's own object no listener is set, so the row shows its text but
    // takes no clicks.
    if (row.button.get())
        ZtUIEventListener::Get(go)->onClick =
            ZtUIEventListener::VoidDelegate([&row, click](engine::GameObject*) { (row.*click)(); });
}

void ShowText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

}  // namespace

void UINPCFuncItem::Awake() {
    FindParts(*this, &UINPCFuncItem::OnFuncBtnClick);
    taskMark = ObjectCommon::GetChild(gameObject(), TaskMarkPath);
    funcMark = ObjectCommon::GetChild(gameObject(), FuncMarkPath);
}

void UINPCFuncItem::SetFuncInfo(std::int32_t id, const std::string& text, const Click& callback) {
    funcId = id;
    SetText(text);
    onClick = callback;
}

void UINPCFuncItem::SetText(const std::string& text) { ShowText(label.get(), text); }

// The two marks exclude each other: mode 1 shows funcMark, and other values, such as 0 or 2, show
// taskMark.
void UINPCFuncItem::SetFuncMode(std::int32_t mode) {
    if (engine::GameObject* mark = funcMark.get()) mark->SetActive(mode == 1);
    if (engine::GameObject* mark = taskMark.get()) mark->SetActive(mode != 1);
}

void UINPCFuncItem::OnFuncBtnClick() {
    if (onClick) onClick(funcId);
}

void UIBranchItem::Awake() { FindParts(*this, &UIBranchItem::OnFuncBtnClick); }

void UIBranchItem::SetFuncInfo(const ConfStoryBranch* given, const Click& callback) {
    // A null branch leaves the earlier text, branch and callback in place.
    if (!given) return;
    // Only the pointer is kept and the click reads through it later, so the config row must
    // outlive this item.
    branch = given;
    SetText(given->desc());
    onClick = callback;
}

void UIBranchItem::SetText(const std::string& text) { ShowText(label.get(), text); }

void UIBranchItem::OnFuncBtnClick() {
    if (branch && onClick) onClick(branch->target_index(), branch->task_id());
}

}  // namespace zt
