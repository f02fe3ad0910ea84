#pragma once

#include <cstdint>
#include <string>

#include "features/cutscene/UIDialogTips.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

class NPCEntity;
class UIButton;

// The HUD's NPC talk button: shown while an NPC is within talking range,
// it opens that NPC's function panel.
class UIInteractionPanel : public UIPanelBase, public IHudPanelToggleChange {
public:
    static constexpr const char* TalkButtonPath = "TalkButton";

    void OnStart() override { InitComponents(); }
    void SwitchState(int) override {}
    void ChagneToggleValue(const std::string&, bool) override {}

    void InitComponents();
    void ShowTalk(NPCEntity* npc);
    // Forgets the NPC and hides the button.
    void HideTalk();
    void TalkState(bool shown);
    void OnTalkBtnClicked();

    engine::Ref<UIButton> talkButton;
    std::int32_t npcEntityId = 0;
};

}  // namespace zt
