/*
 * Drives one first-level tab together with the second-level tabs nested in it. Flush binds a
 * configuration node and rebuilds the nested tabs from a template, PlayTween opens or folds their
 * container, and OnClick asks AchievementMgr to show the node. The selection lives in the
 * manager's CurrentType1 and CurrentType2; the tab only reads it, so Flush has to come before
 * PlayTween or a click can act on a node.
 */
#include "features/activities/UIAchievementT1Item.h"

#include "config/ConfAchievement.h"
#include "features/activities/AchievementMgr.h"
#include "features/activities/UIAchievementT2Item.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UIGrid.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UIAchievementT1Item, engine::MonoBehaviour) {}

namespace {

AchievementMgr* Manager() { return Singleton<AchievementMgr>::GetInstance(); }
// Compares ids, not addresses, and gives false when either side is null, so an unbound tab never
// counts as selected.
bool Selected(const ConfAchievement1Type* node) {
    const ConfAchievement1Type* current = Manager()->CurrentType1;
    return node && current && current->id() == node->id();
}

}  // namespace

void UIAchievementT1Item::Awake() {
    engine::GameObject* root = gameObject();
    name_ = ObjectCommon::GetChildComponent<UILabel>(root, NamePath);
    container_ = ObjectCommon::GetChildComponent<TweenScale>(root, ContainerPath);
    grid_ = ObjectCommon::GetChildComponent<UIGrid>(root, GridPath);
    template_ = ObjectCommon::GetChild(root, TemplatePath);
    if (template_) template_->SetActive(false);
    select_ = ObjectCommon::GetChild(root, SelectPath);
    ZtUIEventListener::Get(root)->onClick = ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnClick(); });
}

void UIAchievementT1Item::Flush(const ConfAchievement1Type* node) {
    node_ = node;
    if (!node) return;
    if (UILabel* label = name_.get()) label->set_text(node->name());
    UIGrid* grid = grid_.get();
    if (!node->second_type().empty() && grid && template_) {
        ObjectCommon::DestoryChildren(grid->gameObject());
        for (const ConfAchievement2Type& type2 : node->second_type()) {
            // The template is kept inactive, so each copy is switched on before its Flush, which
            // writes only to widgets its Awake has found.
            engine::GameObject* tab = engine::Instantiate(template_.get(), grid->transform());
            tab->SetActive(true);
            auto* item = tab->GetComponent<UIAchievementT2Item>();
            if (!item) item = tab->AddComponent<UIAchievementT2Item>();
            // The nested tab keeps this pointer into the node's own list, hence the loop by
            // reference; the configuration must outlive the tabs.
            item->Flush(&type2);
        }
        grid->Reposition();
    }
    if (engine::GameObject* select = select_.get()) select->SetActive(Selected(node));
}

void UIAchievementT1Item::PlayTween() {
    TweenScale* container = container_.get();
    if (!container) return;
    // An unselected tab folds. A selected one opens while its y scale is below 0.5; above that it
    // folds only if no second-level node is chosen. So at scale 1 a further call folds it, but
    // with a CurrentType2 set it stays open.
    if (!Selected(node_)) return container->PlayReverse();
    if (container->value().y < 0.5f)
        container->PlayForward();
    else if (!Manager()->CurrentType2)
        container->PlayReverse();
}

void UIAchievementT1Item::OnClick() {
    if (!node_) return;
    Manager()->ShowPanel(1, node_->id(), false);
    if (UIGrid* grid = grid_.get()) grid->Reposition();
}

}  // namespace zt
