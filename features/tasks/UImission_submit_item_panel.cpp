/*
 * Lets the player choose an item for a task and hand it in while a dialogue runs beside the list.
 * OnShow reads the task's requirement, fills the list and selects the first row. A selected row
 * publishes its item as an event, which the panel stores for OnClickSubmit. Rows and panel
 * therefore share no pointer to each other. The dialogue has its own index, which wraps round, and
 * OnClose drops its lines.
 */
#include "features/tasks/UImission_submit_item_panel.h"

#include <charconv>
#include <string>

#include "combat/effects/SpecialEffectManager.h"
#include "config/ConfJianHunConfig.h"
#include "config/ConfStoryConfig.h"
#include "core/ClientEventManager.h"
#include "core/Singleton.h"
#include "core/services/Sound.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackMsgHandler.h"
#include "features/items/UIItemNormalScr.h"
#include "features/tasks/TaskManager.h"
#include "features/tasks/UILoopTaskAwardPanel.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIToggle.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt {

ZT_SCRIPT(UImission_submit_item_panel, UIPanelBase) {}
ZT_SCRIPT(UISubmitItem, UIListItem) {}

namespace {

// A missing object is skipped, and assigning onClick replaces the handler set before. The callers
// capture this, so the handler must not run after its panel or row is gone.
void SetClick(engine::GameObject* object, std::function<void()> action) {
    if (!object) return;
    ZtUIEventListener::Get(object)->onClick =
        ZtUIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

void CloseSubmitPanel() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UImission_submit_item_panel::PanelName, false);
}

}  // namespace

void UImission_submit_item_panel::OnStart() {
    engine::GameObject* root = gameObject();
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    content_ = ObjectCommon::GetChildUILabel(root, ContentPath);
    avatar_ = ObjectCommon::GetChildComponent<ZtUIAvatar>(root, AvatarPath);
    list_ = ObjectCommon::GetChildUIListView(root, ListPath);
    // Every button is optional, since SetClick accepts the null that a failed look-up gives.
    SetClick(ObjectCommon::GetChild(root, NextPath), [this] { OnClickNext(); });
    SetClick(ObjectCommon::GetChild(root, ExitPath), [this] { OnClickExit(); });
    SetClick(ObjectCommon::GetChild(root, SubmitPath), [this] { OnClickSubmit(); });
    SetClick(ObjectCommon::GetChild(root, AcquirePath), [this] { OnClickAcquire(); });
}

void UImission_submit_item_panel::OnRegisterEvent() {
    // This subscription is the only way a choice reaches selected_, so submitting depends on it.
    RegisterEvent(2, EventItemSelected, EventDelegate(this, &UImission_submit_item_panel::OnItemSelected));
}

void UImission_submit_item_panel::OnShow() {
    const std::int32_t* id = args.empty() ? nullptr : args[0].Get<std::int32_t>();
    taskId_ = id ? *id : 0;
    const TaskInfoPtr task = id ? Singleton<TaskManager>::GetInstance()->GetTaskById(taskId_) : nullptr;
    const ConfCommitItem* requirement = task ? task->commitItemData() : nullptr;
    // Nothing can be listed without a requirement, so the list and dialogue are not filled.
    if (!requirement) return;
    // Cleared before the list is filled, because selecting the first row below may already deliver
    // the new choice.
    selected_ = nullptr;
    // Only method 1 uses the configured amount: with item_count 5 it submits 5, while any other
    // method submits 1.
    count_ = requirement->method() == 1 ? requirement->item_count() : 1;
    if (list_) {
        list_->Clear();
        if (const PackItemList* items = Singleton<PackDataManager>::GetInstance()->GetCommitItems(requirement))
            for (const PackItemPtr& item : *items) list_->AddDataItem<UISubmitItem>(runtime::Box(item));
        // Comes after the rows are added, as there is no first row to select before that.
        list_->SetSelectByIndex(0);
    }
    lines_ = taskstory::Lines(task->commitItemDialogId());
    lineIndex_ = 0;
    if (lines_ && !lines_->empty()) ShowCurrentLine();
}

// Without lines OnClickNext does nothing, so the dialogue cannot go on after the panel has closed.
void UImission_submit_item_panel::OnClose() {
    lines_ = nullptr;
    lineIndex_ = 0;
}

void UImission_submit_item_panel::OnItemSelected(const ClientEvent& event) {
    selected_ = event.GetParameter<PackItemPtr>(0);
}

// The caller must make sure that lines_ is set and the index is in range. The line is bound before
// the index moves on, so the effect and audio below still belong to the line being shown.
void UImission_submit_item_panel::ShowCurrentLine() {
    const ConfStoryItem& line = (*lines_)[static_cast<size_t>(lineIndex_)];
    taskstory::ShowLine(line, avatar_, name_, content_, true);
    ++lineIndex_;
    playedShakes.push_back(line.shake_id());
    Singleton<SpecialEffectManager>::GetInstance()->Play(0, line.shake_id());
    const std::string& audio = line.audio();
    std::int32_t sound = 0;
    const auto [end, error] = std::from_chars(audio.data(), audio.data() + audio.size(), sound);
    // Audio plays only when the whole text is a number: "305" plays 305, while "305b" or an empty
    // text is passed over without a message.
    if (!audio.empty() && error == std::errc() && end == audio.data() + audio.size()) {
        playedAudio.push_back(sound);
        services::Sound().playSound(sound);
    }
}

void UImission_submit_item_panel::OnClickNext() {
    if (!lines_ || lines_->empty()) return;
    // The dialogue starts over after its last line.
    if (lineIndex_ >= static_cast<int>(lines_->size())) lineIndex_ = 0;
    // With three lines the index is 3 after the last one. The next click sets it to 0, shows the
    // first line again and leaves it at 1.
    ShowCurrentLine();
}

void UImission_submit_item_panel::OnClickSubmit() {
    // Without a choice the click does nothing and the panel stays open.
    if (!selected_) return;
    // The item is named to the server by position and pack type. The panel then closes without
    // waiting for an answer.
    PackMsgHandler::SendItemSubmitRequest(selected_->get_Position(), static_cast<std::int32_t>(selected_->get_PackType()),
                                          count_);
    CloseSubmitPanel();
}

void UImission_submit_item_panel::OnClickAcquire() {
    // Opens the item paths panel with the task id as its argument and leaves this panel open.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ItemTipsManager::ItemPathsPanelName, true, {},
                                                      runtime::MakeBoxArray(taskId_));
}

void UImission_submit_item_panel::OnClickExit() { CloseSubmitPanel(); }

// --- rows --------------------------------------------------------------------------------------

void UISubmitItem::Awake() {
    slot_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(gameObject(), SlotPath);
    // The toggle sits on the row object itself, whereas the slot is looked up among its children.
    toggle_ = gameObject()->GetComponent<UIToggle>();
    SetClick(gameObject(), [this] { OnClick(); });
}

void UISubmitItem::OnInitItem() {
    // Reset for the new item, so that the first click selects the row instead of opening the tips.
    selected_ = false;
    const PackItemPtr* item = get_data().Get<PackItemPtr>();
    if (!item) return;
    item_ = *item;
    if (slot_) PackItemHelpFunction::FreshUIPackNormalItem(slot_, item_, 0, false);
}

// Selecting marks the row and publishes its item. Deselecting publishes nothing, so the panel
// keeps its last choice until another row is selected.
void UISubmitItem::SetSelect(bool selected) {
    selected_ = selected;
    if (!selected) return;  // the toggle's group switches it off
    if (toggle_) toggle_->set_value(true);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UImission_submit_item_panel::EventItemSelected,
                                                                      true, 0.0f, item_);
}

// The first click selects the row through the list, and a click on the row already selected opens
// the item's tips.
void UISubmitItem::OnClick() {
    if (selected_) {
        Singleton<ItemTipsManager>::GetInstance()->ShowEquipMessagePanel(true, item_, nullptr, false, false, false,
                                                                         false, false);
        return;
    }
    if (listView) listView->SetSelectByIndex(index);
}

}  // namespace zt
