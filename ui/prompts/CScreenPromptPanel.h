#pragma once

#include <string>

#include "core/ClientEventManager.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class AwardTipsPanel;
class CAwardTipRarity;
class MTPromptItemPanel;
class UIBoxTips;
class UIFightPowerUp;
class UIMultiKillTips;
class UISpecialAwardTips;
class UITelevationWallPanel;

// The play screen's overlay of short notices: it routes the client events
// below, while it is shown, to one sub-panel each. Sub-panels come from the
// named children; a missing child leaves its events unhandled.
class CScreenPromptPanel : public UIPanelBase {
public:
    static constexpr int FightPowerEvent = 102;
    static constexpr int AwardTipsEvent = 108;
    static constexpr int BoxTipEvent = 126;
    static constexpr int TelevationWallEvent = 1214;
    static constexpr int MultiKillEvent = 6512;
    static constexpr int PromptItemEvent = 10080;
    // Raised by the row of return code 50003: valuable awards wait for the rare-award panel.
    static constexpr int RareAwardEvent = 10081;
    static constexpr int RareAwardClosedEvent = 48;
    static constexpr float MultiKillSeconds = 2.0f;
    // The award show type that goes to the rolling prompt lines, not to the special awards.
    static constexpr int PromptAwardShowType = 2;

    static constexpr const char* FightPowerUpPath = "FightPowerUp";
    static constexpr const char* SpecialAwardTipsPath = "SpecialAwardTips";
    static constexpr const char* BoxTipsPath = "BoxTips";
    static constexpr const char* MultiKillTipsPath = "MultiKillTips";
    static constexpr const char* TelevationWallPath = "TelevationWall";
    static constexpr const char* PromptItemPanelPath = "PromptItemPanel";
    static constexpr const char* AwardTipsPath = "AwardTips";
    static constexpr const char* AwardRarityPath = "AwardRarity";

    void OnStart() override;
    void OnRegisterEvent() override;

    void OnFightPowerUp(const ClientEvent& event);
    void OnAwardTips(const ClientEvent& event);
    void OnBoxTip(const ClientEvent& event);
    void HandleEvent(const ClientEvent& event);
    void OnMultiKillChange(const ClientEvent& event);
    void AddPromptItem(const ClientEvent& event);
    void OnRareAward(const ClientEvent& event);

    engine::Ref<UIFightPowerUp> fightPowerUp;
    engine::Ref<UISpecialAwardTips> specialAwardTips;
    engine::Ref<UIBoxTips> boxTips;
    engine::Ref<UIMultiKillTips> multiKillTips;
    engine::Ref<UITelevationWallPanel> televationWallPanel;
    engine::Ref<MTPromptItemPanel> promptItemPanel;
    engine::Ref<AwardTipsPanel> awardTips;
    engine::Ref<CAwardTipRarity> awardRarity;
};

}  // namespace zt
