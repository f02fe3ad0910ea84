#include "features/pets/PetSkillRightUpdateUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(PetSkillRightUpdateUI, engine::MonoBehaviour) {}

void PetSkillRightUpdateUI::OnTabUpgradeClicked() { gameObject()->SetActive(true); }

}  // namespace zt
