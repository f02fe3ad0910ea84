/*
 * Builds a pet skill book by following the configuration from item to skill id, skill group and
 * skill logic. Each missing link ends the walk early, leaving the later fields at 0.
 */
#include "features/pets/PetSkillBook.h"

#include "combat/skills/SkillManager.h"
#include "config/ConfItemBase.h"
#include "config/ConfSkill.h"
#include "config/ConfSkillLogic.h"
#include "config/XmlSheetConfigManager.h"
#include "features/items/PackDataManager.h"

namespace zt {

PetSkillBook PetSkillBook::CreateSkillBook(std::int32_t tplId) {
    PetSkillBook book;
    book.tplId = tplId;
    auto* sheets = XmlSheetConfigManager::GetInstance();
    book.confItem = sheets->GetEntitySheetById<ConfItemBase>(tplId, true);
    if (!book.confItem || !book.confItem->item_non_events()) return book;
    book.skillId = book.confItem->item_non_events()->param_0();
    const int group = Singleton<SkillManager>::GetInstance()->GetGroupId(book.skillId, 1, 0, 0, 0);
    const ConfSkill* skill = sheets->GetEntitySheetById<ConfSkill>(group, true);
    if (!skill) return book;
    const ConfSkillLogic* logic = sheets->GetEntitySheetById<ConfSkillLogic>(skill->part1_skill(), true);
    if (!logic) return book;
    // The numbering is swapped on the way: passive 1 becomes slot type 2, passive 2 becomes slot
    // type 1, and anything else becomes 0.
    book.slotType = logic->passive() == 1 ? 2 : logic->passive() == 2 ? 1 : 0;
    return book;
}

std::int32_t PetSkillBook::get_Count() const {
    return Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(tplId);
}

}  // namespace zt
