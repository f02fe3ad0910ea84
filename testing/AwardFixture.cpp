/*
 * Encodes award configurations field by field with RowMessage instead of the generated message
 * types, so the field numbers written here must match the schema by hand. Inner rows are completed
 * before they are nested, and repeated rows keep the order of the specs.
 */
#include "testing/AwardFixture.h"

#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

// The rows sit one level deeper than in the next two functions: field 11 holds a single list
// message, and its field 1 repeats per tab.
std::string ConfAwardBytes(const std::vector<AwardTabSpec>& tabs) {
    RowMessage list;
    for (const AwardTabSpec& t : tabs) {
        RowMessage row;
        row.Int32(1, t.index).String(2, t.des).Int32(4, t.weight);
        // An empty optional text is left out, so the reader sees an unset field and not an empty
        // one.
        if (!t.param1.empty()) row.String(5, t.param1);
        if (!t.funcType.empty()) row.String(7, t.funcType);
        list.Message(1, row);
    }
    return RowMessage().Message(11, list).bytes();
}

std::string ConfGrowupAwardBytes(const std::vector<GrowupAwardSpec>& awards) {
    RowMessage config;
    for (const GrowupAwardSpec& a : awards) {
        RowMessage row;
        row.Int32(1, a.id).Int32(4, a.level);
        if (!a.award.empty()) row.String(3, a.award);
        config.Message(11, row);
    }
    return config.bytes();
}

std::string ConfActivitySevenDayBytes(const std::vector<std::int32_t>& dayIndexes) {
    RowMessage config;
    for (std::int32_t day : dayIndexes) config.Message(11, RowMessage().Int32(1, day));
    return config.bytes();
}

std::string ConfSigninsBytes(const SignInConfigSpec& spec) {
    RowMessage config;
    RowMessage prices;
    // Rows are numbered from zero by position: prices "a" and "b" become (0, "a") and (1, "b").
    // The days of a month are numbered the same way.
    for (std::size_t n = 0; n < spec.prices.size(); ++n)
        prices.Message(1, RowMessage().Int32(1, static_cast<std::int32_t>(n)).String(2, spec.prices[n]));
    config.Message(11, prices);
    for (const SignInMonthSpec& m : spec.months) {
        RowMessage month;
        month.Int32(1, m.month).String(2, m.title);
        for (std::size_t d = 0; d < m.days.size(); ++d) {
            RowMessage day;
            day.Int32(1, static_cast<std::int32_t>(d)).String(2, m.days[d].awardList);
            if (!m.days[d].awardMultiple.empty()) day.String(3, m.days[d].awardMultiple);
            month.Message(3, day);
        }
        config.Message(12, month);
    }
    RowMessage milestones;
    for (const SignInMilestoneSpec& s : spec.milestones)
        milestones.Message(1, RowMessage().Int32(1, s.signinTimes).String(3, s.awardList));
    config.Message(13, milestones);
    return config.bytes();
}

}  // namespace zt::testing
