#include "features/pets/PetSkillRightLearnUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(PetSkillRightAtlasUI, engine::MonoBehaviour) {}
ZT_SCRIPT(PetSkillRightLearnUI, engine::MonoBehaviour) {}

void PetSkillRightAtlasUI::Show() { gameObject()->SetActive(true); }

void PetSkillRightLearnUI::Show() { gameObject()->SetActive(true); }

bool PetSkillRightLearnUI::UIIsReady() const { return gameObject()->activeInHierarchy(); }

}  // namespace zt
