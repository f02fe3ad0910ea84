#pragma once

namespace zt {

// The battle screen prompts: one panel of its own, closed by name when the
// player goes back to the login screen.
class ScreenPromptManager {
public:
    static constexpr const char* PanelName = "UIScreenPromptPanel";
};

}  // namespace zt
