#pragma once

#include <string>

#include "ui/hud/HudInterfaces.h"

namespace zt {

class NPCEntity;

// The HUD's NPC talk button; for now a least form that keeps the talk state.
class UIInteractionPanel : public HudSubPanel {
public:
    void ShowTalk(NPCEntity* npc) {
        talkNpc = npc;
        talking = true;
    }
    // Forgets the entity and leaves the talk state.
    void HideTalk() {
        entityId = 0;
        talkNpc = nullptr;
        talking = false;
    }
    NPCEntity* talkNpc = nullptr;
    long long entityId = 0;
    bool talking = false;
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
