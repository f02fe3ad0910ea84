#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/dialogs/CTempRedPoint.h"

namespace zt {
namespace {

TEST(CTempRedPointTest, SequencesOfConditionAndLooks) {
    // 'on', 'off', 'look' (MarkPrompt), 'clear' (ClearRedPoint).
    struct Case {
        std::vector<std::string> steps;
        bool dot;
    } cases[] = {
        {{"on"}, true},
        {{"on", "look", "on"}, false},                    // a repeated on changes nothing
        {{"on", "look", "off", "on"}, true},              // off forgets the look
        {{"on", "look", "clear", "on"}, false},           // clear keeps the look
        {{"look", "on"}, true},                           // a look while off is lost
        {{"on", "clear"}, false},
        {{"on", "clear", "on"}, true},                    // not seen before the clear
    };
    for (const auto& c : cases) {
        CTempRedPoint point;
        std::string trace;
        for (const auto& step : c.steps) {
            if (step == "on") point.SetRedPoint(true);
            else if (step == "off") point.SetRedPoint(false);
            else if (step == "look") point.MarkPrompt();
            else point.ClearRedPoint();
            trace += step + " ";
        }
        EXPECT_EQ(point.HasRedPoint(), c.dot) << trace;
    }
}

}  // namespace
}  // namespace zt
