#pragma once

#include "platform/engine/StaticState.h"

namespace zt {

// The pet skill window. So far its page selector: which of the four pages
// its right side shows at the next refresh (0 slot descriptions, 1 skill
// atlas, 2 learning list for an empty slot, 3 upgrade view of a learned
// skill). It is one value for the whole process, there before the window
// was ever opened, so the pet manager and the pet messages can set it.
class UIPetSkillPanel {
public:
    static int& rightUIType() {
        static int value = [] {
            engine::StaticState::AddResetHook([] { rightUIType() = 0; });
            return 0;
        }();
        return value;
    }
};

}  // namespace zt
