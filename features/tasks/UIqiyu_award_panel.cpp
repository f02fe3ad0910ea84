/*
 * Shows the reward pop-up of one encounter and supplies the qiyupanel helpers that other encounter
 * panels also use to find slots, fill them, set labels and wire buttons. InitComponents has to
 * find the label and slots before OnShow can fill them. OnShow takes the id from the show
 * arguments and keeps it, because the claim sends that id later.
 */
#include "features/tasks/UIqiyu_award_panel.h"

#include <exception>

#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/tasks/QiyuManager.h"
#include "features/tasks/TaskMsgHandler.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIqiyu_award_panel, UIPanelBase) {}

qiyupanel::Slots qiyupanel::FindSlots(engine::GameObject* root) {
    Slots slots;
    // Child names count from 1 and the array from 0, so i = 0 looks up "Awards/Slot1" and i = 4
    // "Awards/Slot5".
    for (int i = 0; i < SlotCount; ++i)
        slots[static_cast<std::size_t>(i)] =
            ObjectCommon::GetChildComponent<UIItemNormalScr>(root, runtime::Format(SlotPathFormat, i + 1));
    return slots;
}

void qiyupanel::FillSlots(const Slots& slots, const std::vector<ConsumeInfo>& awards) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        UIItemNormalScr* slot = slots[i].get();
        // A slot that was not found is skipped together with its award, so later awards keep their
        // own positions.
        if (!slot) continue;
        if (i >= awards.size()) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        // An earlier, shorter reward list may have hidden this slot.
        slot->gameObject()->SetActive(true);
        // Caught per slot, so one reward that cannot be shown is logged and the remaining slots
        // are still filled.
        try {
            PackItemHelpFunction::FreshUIPackNormalItem(slot, awards[i].itemId, awards[i].count);
        } catch (const std::exception& error) {
            engine::Debug::LogError("encounter reward " + std::to_string(awards[i].itemId) +
                                    " cannot be shown: " + error.what());
        }
    }
}

void qiyupanel::SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->set_text(text);
}

void qiyupanel::OnClick(engine::GameObject* button, std::function<void()> action) {
    if (!button) return;
    // Assigned, not added: wiring the same button again replaces its handler instead of running
    // both.
    ZtUIEventListener::Get(button)->onClick =
        ZtUIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

// Null unless exactly one argument was passed. The pointer leads into args, so callers read it at
// once and do not keep it.
const std::int32_t* qiyupanel::ShownId(const runtime::BoxArray& args) {
    return args.size() == 1 ? args[0].Get<std::int32_t>() : nullptr;
}

void UIqiyu_award_panel::InitComponents() {
    engine::GameObject* root = gameObject();
    titleLabel = ObjectCommon::GetChildComponent<UILabel>(root, TitlePath);
    slots = qiyupanel::FindSlots(root);
    qiyupanel::OnClick(ObjectCommon::GetChild(root, ClaimPath), [this] { OnClickClaim(); });
    qiyupanel::OnClick(ObjectCommon::GetChild(root, ExitPath), [this] { OnClickExit(); });
}

void UIqiyu_award_panel::OnShow() {
    const std::int32_t* id = qiyupanel::ShownId(args);
    if (!id) return;
    qiyuId = *id;
    const QiyuData* entry = Singleton<QiyuManager>::GetInstance()->GetQiyuById(qiyuId);
    if (!entry) return;
    qiyupanel::SetText(titleLabel, entry->title());
    qiyupanel::FillSlots(slots, entry->awards());
}

void UIqiyu_award_panel::OnRemove() { slots = {}; }

void UIqiyu_award_panel::OnClickClaim() { TaskMsgHandler::SendQiyuAwardRequest(qiyuId); }

void UIqiyu_award_panel::OnClickExit() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
