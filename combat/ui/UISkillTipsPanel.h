#pragma once

#include <memory>

#include "platform/engine/GameObject.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class SkillData;
class UIItemNormalScr;
class UISprite;

// The tips card of one skill (the first open argument): icon, coloured
// name, level, quality frame, the fitted rune's element, cooldown, the
// descriptions and whether it is active or passive. Opened without
// arguments it keeps its previous card.
class UISkillTipsPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UISkillTipsPanel";
    static constexpr const char* SlotPath = "Slot";
    static constexpr const char* BlackBgPath = "BlackBg";
    static constexpr const char* ClassSpritePath = "Slot/Class";
    static constexpr const char* LevelKey = "skill_tips_level";  // group 0
    static constexpr const char* CdKey = "skill_tips_cd";        // group 17
    static constexpr const char* TopLevelKey = "skill_tips_top_level";  // group 20
    static constexpr const char* TypeTexts[3] = {"Normal", "Passive", "Active"};
    enum Member { Frame = 0, Icon = 1, RuneElement = 2, Level = 4, Type = 5, Cd = 7, SimpleDes = 13, Name = 14,
                  Des = 17, NextDes = 22 };

    engine::Ref<UIItemNormalScr> itemScr;
    engine::Ref<UISprite> blackBg;
    engine::Ref<UISprite> classSprite;
    std::shared_ptr<SkillData> skillData;

    void OnStart() override;
    void OnShow() override;
    void Flush();
    void OnClickBlackBg(engine::GameObject* go);
};

}  // namespace zt
