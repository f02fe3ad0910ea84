#include "features/pets/PetSkillRightDescUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(PetSkillRightDescUI, engine::MonoBehaviour) {}

void PetSkillRightDescUI::Show() { gameObject()->SetActive(true); }

}  // namespace zt
