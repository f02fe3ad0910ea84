/*
 * Builds a pet notice with ten known skill slots, opens the skill window over stepped frames, and
 * reads back which of its four page objects are active. ShownSkillPages and OnlySkillPage both
 * return four flags in the order description, atlas, learn, update, so a test can compare them
 * directly.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "features/pets/UIPetSkillPanel.h"
#include "features/pets/tests/PetTestSupport.h"
#include "platform/engine/GameObject.h"
#include "protocol/messages/pet.pb.h"
#include "testing/FrameStepper.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt::pettest {

// The skill window tests' pet: slot 0 empty active, 1 empty passive, 2
// passive with `passiveSkill`, 3 active with `activeSkill`, 4 to 9 locked.
struct SkillWindowPet {
    int entityId = 0;
    int passiveSkill = 0, passiveLevel = 0;
    int activeSkill = 0, activeLevel = 0;

    pb::PBMsgS2CPetNotify Notice() const {
        pb::PBMsgS2CPetNotify notice;
        pb::PBMsgPetInfo* info = notice.add_pet_info();
        info->set_pet_entity_id(entityId);
        info->set_pet_tpl_id(7);
        info->set_name("Rex");
        info->set_jie(1);
        *info->add_skill_slot() = PetSkillSlot(0, true, 1);
        *info->add_skill_slot() = PetSkillSlot(1, true, 2);
        *info->add_skill_slot() = PetSkillSlot(2, true, 2, passiveSkill, passiveLevel);
        *info->add_skill_slot() = PetSkillSlot(3, true, 1, activeSkill, activeLevel);
        // The last argument alternates between the two kinds as in slots 0 and 1: id 4 gives 1, id
        // 5 gives 2.
        for (int id = 4; id < 10; ++id) *info->add_skill_slot() = PetSkillSlot(id, false, 1 + id % 2);
        return notice;
    }
};

// A timeout fails the test without stopping it, and a panel of another type comes back as null, so
// callers check the result before use.
inline UIPetSkillPanel* OpenSkillWindow(testing::FrameStepper& frames) {
    ZtUIManager* manager = SingleBase<ZtUIManager>::GetInstance();
    manager->ShowPanel(UIPetSkillPanel::PanelName, true);
    EXPECT_TRUE(frames.StepUntil([&] { return manager->IsPanelVisible(UIPetSkillPanel::PanelName); }));
    frames.Step();
    return dynamic_cast<UIPetSkillPanel*>(manager->GetPanel(UIPetSkillPanel::PanelName));
}

// Which page objects are shown, in page order.
inline std::vector<bool> ShownSkillPages(UIPetSkillPanel* panel) {
    std::vector<bool> shown;
    for (const char* path : {UIPetSkillPanel::DescPath, UIPetSkillPanel::AtlasPath, UIPetSkillPanel::LearnPath,
                             UIPetSkillPanel::UpdatePath})
        shown.push_back(ObjectCommon::GetChild(panel->gameObject(), path)->activeSelf());
    return shown;
}

// Page 2 gives false, false, true, false. A page outside 0 to 3, negative ones included, makes
// at() throw.
inline std::vector<bool> OnlySkillPage(int page) {
    std::vector<bool> shown(4, false);
    shown.at(static_cast<std::size_t>(page)) = true;
    return shown;
}

}  // namespace zt::pettest
