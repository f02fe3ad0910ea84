/*
 * Keeps the treasure slot of the skill bar in step with the controller. Initialization has to run
 * first, because the refresh methods skip widgets that were not found. The icon refresh chooses
 * the picture and makes the slot visible, and the energy refresh switches between the charging
 * look and the full look.
 */
#include "features/growth/treasure/TreasureSkillItem.h"

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "features/growth/treasure/TreasureController.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

void TreasureSkillItem::Initialization() {
    engine::GameObject* go = gameObject();
    energyLabel = ObjectCommon::GetChildComponent<UILabel>(go, "Energy");
    fill = ObjectCommon::GetChildComponent<UISprite>(go, "Fill");
    icon = ObjectCommon::GetChildComponent<UIRenderTextureAtlasIcon>(go, "Icon");
    fullEffect = ObjectCommon::GetChild(go, "FullEffect");
}

void TreasureSkillItem::RefreshUI() {
    RefreshSkillIcon();
    RefreshEnergy();
}

void TreasureSkillItem::RefreshSkillIcon() {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // This and the two returns below leave the slot's picture and visibility untouched, so it
    // first appears once user, fight treasure and skill data are all there.
    if (!user || !icon) return;
    TreasureController* treasures = SingleBase<TreasureController>::GetInstance();
    const Treasure* fight = treasures->GetTreasure(treasures->get_equipId());
    if (!fight) return;
    const auto skill =
        Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(user->get_entityId(), fight->secialId);
    if (!skill) return;
    icon->SetIcon(skill->GetIcon().value_or(""));
    gameObject()->SetActive(true);
}

// Full and charging looks exclude each other. At 40 percent the icon and effect are hidden, the
// label reads "40" and the ring gets 0.4; at 100 the icon and effect show and the label goes away.
void TreasureSkillItem::RefreshEnergy() {
    const int percent = SingleBase<TreasureController>::GetInstance()->get_energyPercent();
    const bool full = percent >= 100;
    if (icon) icon->gameObject()->SetActive(full);
    if (fullEffect) fullEffect->SetActive(full);
    if (energyLabel) {
        energyLabel->gameObject()->SetActive(!full);
        if (!full) energyLabel->set_text(std::to_string(percent));
    }
    // The sprite clamps the amount to 0..1; above full the label is hidden anyway.
    if (fill) fill->set_fillAmount(static_cast<float>(percent) / 100.0f);
}

}  // namespace zt
