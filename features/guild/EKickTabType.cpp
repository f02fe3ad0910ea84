/*
 * Turns challenge times into configured text and shows the challenge cost in an item slot.
 */
#include "features/guild/EKickTabType.h"

#include "core/ConfigTextFormat.h"
#include "core/TimeManager.h"
#include "features/guild/GuildController.h"
#include "features/items/ConsumeManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "richtext/strings/StaticStringMgr.h"

namespace zt {

std::string KickDateText::Of(std::int32_t competitionTime) {
    // The format receives month and day as plain numbers but hour and minute as two digits: 5
    // March, 07:04 passes 3, 5, the weekday name, "07" and "04".
    const runtime::DateTime at = TimeManager::GetTime(competitionTime);
    return FormatConfigText(StaticStringMgr::GetInstance()->GetStaticString(TextType, DateKey), at.Month(), at.Day(),
                            Weekday(at), at.ToString("HH"), at.ToString("mm"));
}

std::string KickDateText::Weekday(const runtime::DateTime& at) {
    // The full day name, such as "Monday", serves as the text key.
    return StaticStringMgr::GetInstance()->GetStaticString(WeekdayTextType, at.ToString("dddd"));
}

void ShowKickChallengeCost(UIItemNormalScr* slot) {
    const auto cost = ConsumeManager::GetConsumeInfoList(Singleton<GuildController>::GetInstance()->get_challengeCost());
    if (slot && cost && !cost->empty()) PackItemHelpFunction::FreshUICostItem(slot, &cost->front(), 0, false);
}

}  // namespace zt
