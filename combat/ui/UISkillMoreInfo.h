#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class UISprite;

// A detail box of the selected skill: name, level, the equipped rune's
// element, cooldown and descriptions; its close sprite hides it.
class UISkillMoreInfo : public engine::MonoBehaviour {
public:
    static constexpr const char* ClosePath = "Close";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* RuneElementPath = "RuneElement";
    static constexpr const char* CdPath = "Cd";
    static constexpr const char* SimpleDesPath = "SimpleDes";
    static constexpr const char* DesPath = "Des";
    static constexpr const char* NextDesPath = "NextDes";

    engine::Ref<UISprite> closeSprite;
    engine::Ref<UILabel> nameLabel, levelLabel, runeElementLabel, cdLabel, simpleDesLabel, desLabel, nextDesLabel;

    void Awake() override;
    void OnClose();
    void Flush();
};

// The introduction of one skill (argument 0): name, level, mana cost,
// cooldown as configured and the descriptions. Its labels come with the
// prefab.
class UISkillIntroducePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UISkillIntroducePanel";
    static constexpr const char* LevelFormat = "Lv.{0}";

    engine::Ref<UILabel> nameLabel, levelLabel, extraLabel, mpCostLabel, cdLabel, simpleDesLabel, desLabel,
        nextDesLabel;

    void OnShow() override;
    void OnClosePanel();
};

}  // namespace zt
