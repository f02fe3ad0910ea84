#pragma once

namespace zt {

// Two interface event names kept as constants; nothing reads them.
struct UIEvent {
    static constexpr const char* Click = "OnClick";
    static constexpr const char* Press = "OnPress";
};

}  // namespace zt
