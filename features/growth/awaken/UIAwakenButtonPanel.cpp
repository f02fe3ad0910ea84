/*
 * Draws the HUD entry from AwakenManager's state and opens the awakening window on a click.
 * Initialization resolves the child widgets once, and the update methods then read the manager
 * afresh, on show and on events. DataChanged redraws progress and marks, while RedPoint touches
 * just the red point, so the window can clear it without a full redraw.
 */
#include "features/growth/awaken/UIAwakenButtonPanel.h"

#include <string>

#include "config/ConfJianHunConfig.h"
#include "core/ClientEventManager.h"
#include "features/growth/awaken/AwakenManager.h"
#include "features/growth/awaken/UIAwakenPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIAwakenButtonPanel, UIPanelBase) {}

void UIAwakenButtonPanel::Initialization() {
    engine::GameObject* root = gameObject();
    progress_ = ObjectCommon::GetChildComponent<UILabel>(root, ProgressPath);
    for (std::size_t i = 0; i < marks_.size(); ++i) marks_[i] = ObjectCommon::GetChild(root, MarkPaths[i]);
    redPoint_ = ObjectCommon::GetChild(root, RedPointPath);
    if (UIButton* button = ObjectCommon::GetChildComponent<UIButton>(root, ButtonPath))
        button->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnButtonClick(); }));
}

void UIAwakenButtonPanel::OnShow() {
    UpdateRedPoint();
    UpdateView();
}

void UIAwakenButtonPanel::OnRegisterEvent() {
    RegisterEvent(2, AwakenManager::AwakenEvent, ZT_DELEGATE(this, &UIAwakenButtonPanel::HandleEvent));
}

void UIAwakenButtonPanel::OnButtonClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UIAwakenPanel::PanelName, true);
}

void UIAwakenButtonPanel::UpdateRedPoint() {
    // The flag lives in the manager; this only mirrors it, so whoever changes the flag must raise
    // RedPoint for the HUD to follow.
    if (engine::GameObject* red = redPoint_.get()) red->SetActive(Singleton<AwakenManager>::GetInstance()->ShowHudRedPoint());
}

void UIAwakenButtonPanel::SetMark(int index, bool show) {
    if (engine::GameObject* mark = marks_[index].get()) mark->SetActive(show);
}

void UIAwakenButtonPanel::UpdateView() {
    UpdateProcess();
    // Marks are cleared first because the record lists obtained steps only; a step that dropped
    // out, or a cleared record, would otherwise stay lit.
    for (int i = 0; i < 3; ++i) SetMark(i, false);
    const auto& base = Singleton<AwakenManager>::GetInstance()->baseInfo();
    if (!base) return;
    // Step ids start at 1 and marks at 0. Steps 1 and 3 light marks 0 and 2; an id outside 1 to 3
    // is skipped, which keeps the index inside marks_.
    for (std::int32_t id : base->jianhun_step())
        if (id >= 1 && id <= 3) SetMark(id - 1, true);
}

void UIAwakenButtonPanel::UpdateProcess() {
    AwakenManager* awaken = Singleton<AwakenManager>::GetInstance();
    const int obtained = awaken->baseInfo() ? awaken->baseInfo()->jianhun_step_size() : 0;
    const ConfJianHunConfig* conf = awaken->confJianHunConfig();
    // A missing config or base section counts as 0. Two steps held against three configured
    // entries read "2/3"; with neither record nor config the label reads "0/0".
    const int total = conf && conf->jianhun_base() ? static_cast<int>(conf->jianhun_base()->jianhun().size()) : 0;
    if (UILabel* label = progress_.get())
        label->set_text(std::to_string(obtained) + ProgressSeparator + std::to_string(total));
}

void UIAwakenButtonPanel::HandleEvent(const ClientEvent& event) {
    const auto type = AwakenManager::EventType(event);
    if (type == eAwakenEventType::RedPoint) UpdateRedPoint();
    if (type == eAwakenEventType::DataChanged) UpdateView();
}

}  // namespace zt
