#pragma once

#include <cstdint>
#include <string>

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

// The HUD's dialog line from a return code; for now a least form that keeps
// the dialog and calls its finish step on request.
class UIDialogTips : public UIPanelBase {
public:
    using Finished = runtime::Delegate<void()>;
    void SetDialogInfo(int id, const std::string& name, const std::string& text, float seconds) {
        dialogId = id;
        speaker = name;
        line = text;
        duration = seconds;
    }
    void Finish() {
        if (onFinished) onFinished();
    }
    int dialogId = 0;
    std::string speaker;
    std::string line;
    float duration = 0.0f;
    Finished onFinished;
};

}  // namespace zt
