/*
 * Looks the treasure group up by name on first use and keeps the pointer; a null result is looked
 * up again next time.
 */
#include "features/growth/TreasureController.h"

#include "config/ConfTreasure.h"
#include "config/XmlConfigManager.h"

namespace zt {

const ConfTreasureGroup* TreasureController::get_confTreasureGroup() {
    if (!confTreasureGroup_)
        confTreasureGroup_ = XmlConfigManager::GetInstance()->GetEntityXmlByName<ConfTreasureGroup>(TreasureGroupName);
    return confTreasureGroup_;
}

}  // namespace zt
