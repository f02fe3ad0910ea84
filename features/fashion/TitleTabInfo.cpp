/*
 * Builds a title tab whose type and name come from the given row, while the kept row comes from a
 * lookup through the title manager.
 */
#include "features/fashion/TitleTabInfo.h"

#include "config/ConfTitle.h"
#include "features/fashion/TitleManager.h"

namespace zt {

std::optional<TitleTabInfo> TitleTabInfo::CreateTitleTabInfo(const ConfTitleNameItem* item) {
    if (!item) return std::nullopt;
    TitleTabInfo tab;
    tab.type_ = item->title_type();
    tab.typeName_ = item->name();
    tab.titleNameItemConf_ = Singleton<TitleManager>::GetInstance()->GetConfTitleNameItemByType(item->title_type());
    return tab;
}

}  // namespace zt
