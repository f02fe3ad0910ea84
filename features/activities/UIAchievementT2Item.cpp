/*
 * Drives one second-level tab: name, completion count and bar, selection colour and red point.
 * Flush binds a node and redraws everything from AchievementMgr, while a task-changed event, heard
 * only between OnEnable and OnDisable, redraws just the red point. FlushSelect can be called by
 * itself when only the selection has moved.
 */
#include "features/activities/UIAchievementT2Item.h"

#include "config/ConfAchievement.h"
#include "core/ClientEventManager.h"
#include "core/services/GameHost.h"
#include "features/activities/AchievementMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIAchievementT2Item, engine::MonoBehaviour) {}

namespace {

AchievementMgr* Manager() { return Singleton<AchievementMgr>::GetInstance(); }
ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

}  // namespace

void UIAchievementT2Item::Awake() {
    engine::GameObject* root = gameObject();
    name_ = ObjectCommon::GetChildComponent<UILabel>(root, NamePath);
    count_ = ObjectCommon::GetChildComponent<UILabel>(root, CountPath);
    bar_ = ObjectCommon::GetChildComponent<UIProgressBar>(root, BarPath);
    select_ = ObjectCommon::GetChildComponent<UISprite>(root, SelectPath);
    // The colour set on the sprite in the prefab serves as the selected look. It must be read
    // here, before FlushSelect first overwrites it.
    if (UISprite* select = select_.get()) selectedColour_ = select->color();
    red_ = ObjectCommon::GetChild(root, RedPath);
    ZtUIEventListener::Get(root)->onClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnClick(); });
}

void UIAchievementT2Item::OnEnable() {
    Events()->RegisterEvent(AchievementMgr::TaskChangedEvent, ZT_DELEGATE(this, &UIAchievementT2Item::OnTaskChanged));
}

void UIAchievementT2Item::OnDisable() {
    // Skipped once the host has stopped running, so that Events() does not reach for the event
    // manager during shutdown. Otherwise it mirrors OnEnable with an equal delegate.
    if (services::GameHost().running())
        Events()->UnRegisterEvent(AchievementMgr::TaskChangedEvent, ZT_DELEGATE(this, &UIAchievementT2Item::OnTaskChanged));
}

void UIAchievementT2Item::Flush(const ConfAchievement2Type* node) {
    node_ = node;
    if (!node) return;
    if (UILabel* label = name_.get()) label->set_text(node->name());
    int total = 0;
    // GetCompleteCount also fills total through its reference argument, so it has to run before
    // the label and bar use it.
    const int done = Manager()->GetCompleteCount(node, total);
    if (UILabel* label = count_.get()) label->set_text(AchievementMgr::CountText(done, total));
    // A node without achievements shows an empty bar instead of dividing by zero. The casts avoid
    // integer division: 3 of 4 gives 0.75, not 0.
    if (UIProgressBar* bar = bar_.get()) bar->set_value(total == 0 ? 0.0f : static_cast<float>(done) / static_cast<float>(total));
    FlushSelect();
    FlushRed();
}

void UIAchievementT2Item::FlushSelect() {
    const ConfAchievement2Type* current = Manager()->CurrentType2;
    // The sprite stays active in both states; an unselected tab merely gets a colour with zero
    // alpha.
    if (UISprite* select = select_.get())
        select->set_color(current && node_ && current->id() == node_->id() ? selectedColour_ : unselectedColour_);
}

void UIAchievementT2Item::FlushRed() {
    if (engine::GameObject* red = red_.get()) red->SetActive(Manager()->HasCompleteAchive(node_));
}

void UIAchievementT2Item::OnClick() {
    if (!node_) return;
    const auto& achievements = node_->achievement();
    // View 2 is addressed by a task id, so the node's first achievement stands for the whole node;
    // 0 is passed when it has none.
    Manager()->ShowPanel(2, achievements.empty() ? 0 : achievements.front().task_id(), false);
}

}  // namespace zt
