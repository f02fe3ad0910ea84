// The growth steps of the demo: the treasure list the server sent after
// entering, the fight treasure's skill in the skill bar's treasure slot with
// the energy the numerical updates filled, and the tianming branches.
#include "app/ztclient/Autoplay.h"

#include <string>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/ui/UISkillbarView.h"
#include "features/growth/tianming/TianMingController.h"
#include "features/growth/tianming/TianMingStar.h"
#include "features/growth/treasure/TreasureController.h"
#include "features/growth/treasure/TreasureSkillItem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "shell/GameInitController.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt::app {

namespace {

// Adds three steps to the demo's list, each pairing a condition with an action that logs what the
// condition waited for. Conditions and actions read the live controllers and HUD through the same
// small helpers, and nothing is kept between the two. An action therefore looks up again what its
// condition found and relies on that condition having held. The skill and tianming helpers answer
// null or an empty string until their data and widgets are ready, and the conditions wait on
// exactly that.
TreasureController* Treasures() { return SingleBase<TreasureController>::GetInstance(); }

// Null until the HUD panel exists, contains a skill bar and that bar has started. The bar keeps
// ownership of the slot, so callers fetch the pointer again instead of storing it.
TreasureSkillItem* TreasureSlot() {
    UIPanelBase* hud = SingleBase<ZtUIManager>::GetInstance()->GetPanel(GameInitController::FirstPanel);
    UISkillbarView* bar = hud ? hud->gameObject()->GetComponentInChildren<UISkillbarView>() : nullptr;
    return bar && bar->isStarted() ? bar->treasureSkillItem.get() : nullptr;
}

// The skill the fight treasure put in the bar, once its slot shows it.
std::shared_ptr<SkillData> FightTreasureSkill() {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    const Treasure* fight = Treasures()->GetTreasure(Treasures()->get_equipId());
    TreasureSkillItem* slot = TreasureSlot();
    // An inactive slot counts as no skill, so the step waits for the bar to show the treasure, not
    // just for the treasure data.
    if (!user || !fight || !slot || !slot->gameObject()->activeSelf()) return nullptr;
    return Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(user->get_entityId(),
                                                                                   fight->secialId);
}

// Each branch's active stars of all it holds, or none before the 5121 set any active.
std::string BranchesLine() {
    TianMingController* tianming = SingleBase<TianMingController>::GetInstance();
    std::string line;
    int active = 0;
    // A branch without stars is left out of the line, while one that has stars but none lit still
    // appears as 0.
    for (std::int32_t type = 1; type <= 4; ++type) {
        const auto* stars = tianming->GetTianMingStarList(type);
        if (!stars || stars->empty()) continue;
        int lit = 0;
        for (const auto& star : *stars)
            if (star && star->TianMingState() == TianMingStar::Activated) ++lit;
        active += lit;
        // With 3 of 10 stars lit in branch 1 and 0 of 8 in branch 2, this builds "branch 1 3/10,
        // branch 2 0/8".
        line += (line.empty() ? "" : ", ") + std::string("branch ") + std::to_string(type) + " " + std::to_string(lit) +
                "/" + std::to_string(stars->size());
    }
    // The total over the branches decides: with no star lit the text is dropped, so an empty
    // result means "not yet" to the step that waits on it.
    return active > 0 ? line : std::string();
}

}  // namespace

void Autoplay::AddGrowthSteps(std::vector<Step>& steps) {
    steps.push_back({"the treasure list arrives", [] { return Treasures()->get_curTreasureNum() > 0; },
                     [] {
                         std::string names;
                         for (const auto& treasure : Treasures()->get_treasureList())
                             names += (names.empty() ? "" : ", ") + treasure->name + " (level " +
                                      std::to_string(treasure->level) + ")";
                         engine::Debug::Log("autoplay: the treasure list holds " + names + "; fighting " +
                                            std::to_string(Treasures()->get_equipId()));
                     },
                     10.0f});
    steps.push_back({"the fight treasure's skill fills with energy in the skill bar",
                     [] { return FightTreasureSkill() != nullptr && Treasures()->get_energyPercent() >= 75; },
                     [] {
                         // Neither the skill nor the slot is tested here, because the condition's
                         // non-null skill already implies a started bar with a visible slot.
                         const auto skill = FightTreasureSkill();
                         TreasureSkillItem* slot = TreasureSlot();
                         engine::Debug::Log("autoplay: the skill bar's treasure slot holds skill " +
                                            std::to_string(skill->GetServerSkillID()) + " (slot " +
                                            std::to_string(skill->GetSlot()) + "), energy " +
                                            std::to_string(Treasures()->get_curEnergy()) + " of " +
                                            std::to_string(skill->GetCostAp()) + ", the ring at " +
                                            (slot->energyLabel ? slot->energyLabel->text() : std::string()) + "%");
                     },
                     10.0f});
    // The line is built once for the test and again for the log, so the log shows the counts at
    // the time of the action.
    steps.push_back({"the tianming branches are initialised", [] { return !BranchesLine().empty(); },
                     [] { engine::Debug::Log("autoplay: tianming stars active: " + BranchesLine()); }, 10.0f});
}

}  // namespace zt::app
