#include "features/guild/EKickTabType.h"

#include "core/ConfigTextFormat.h"
#include "core/TimeManager.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/strings/StaticStringMgr.h"

namespace zt {

std::string KickDateText::Of(std::int32_t competitionTime) {
    static constexpr const char* Weekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const runtime::DateTime at = TimeManager::GetTime(competitionTime);
    StaticStringMgr* texts = StaticStringMgr::GetInstance();
    const std::string weekday = texts->GetStaticString(WeekdayTextType, Weekdays[static_cast<int>(at.DayOfWeek())]);
    const std::string number = std::string("{0:") + NumberFormat + "}";
    return FormatConfigText(texts->GetStaticString(TextType, DateKey), at.Month(), at.Day(), weekday,
                            runtime::Format(number, at.Hour()), runtime::Format(number, at.Minute()));
}

}  // namespace zt
