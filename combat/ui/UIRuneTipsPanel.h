#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UIItemNormalScr;
class UISprite;

// The tips card of the selected rune: icon, name, level, element, the
// current and next level's effect (or the top-level text) and, before
// activation, what activating asks.
class UIRuneTipsPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIRuneTipsPanel";
    static constexpr const char* SlotPath = "Slot";
    static constexpr const char* BlackBgPath = "BlackBg";
    static constexpr int TextTable = 17;
    static constexpr const char* LevelKey = "rune_tips_level";
    static constexpr const char* TopLevelKey = "rune_tips_top_level";
    static constexpr const char* LevelDesPattern = "{0}";
    // Members of the card's slot.
    enum Member { Icon = 1, Element = 2, Level = 4, Requirement = 13, Name = 14, CurrentDes = 17, NextDes = 22 };

    engine::Ref<UIItemNormalScr> slotWidget;
    engine::Ref<UISprite> blackBackground;

    void OnStart() override;
    void OnShow() override { Flush(); }
    void Flush();
    static std::string GetRequireDes(const std::string& condition);
    void OnClickBlackBg();
};

}  // namespace zt
