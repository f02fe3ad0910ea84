#pragma once

#include "platform/runtime/Box.h"

namespace zt {

// Rich-text labels share one handler for taps on their links.
class ExUIRichCommon {
public:
    using OnEventClick = void (*)(int eventId, const runtime::Box& argument);
    static void SetOnEventClick(OnEventClick handler) { onEventClick_ = handler; }
    static OnEventClick onEventClick() { return onEventClick_; }

private:
    inline static OnEventClick onEventClick_ = nullptr;
};

}  // namespace zt
