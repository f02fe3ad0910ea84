/*
 * Keeps one NPC's entity id beside a talk button: ShowTalk stores the id and shows the button,
 * HideTalk clears both, and a click passes the id to NPCManager.
 */
#include "features/cutscene/UIInteractionPanel.h"

#include "features/cutscene/NPCManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "world/entities/NPCEntity.h"

namespace zt {

ZT_SCRIPT(UIInteractionPanel, UIPanelBase) {}

void UIInteractionPanel::InitComponents() {
    talkButton = ObjectCommon::AddChildComponent<UIButton>(gameObject(), TalkButtonPath);
    if (UIButton* button = talkButton.get())
        ZtUIEventListener::Get(button->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnTalkBtnClicked(); });
    // Hidden until ShowTalk gives an NPC, as there is no id to open yet.
    TalkState(false);
}

void UIInteractionPanel::ShowTalk(NPCEntity* npc) {
    // A null NPC changes nothing: the button and the stored id stay as they were.
    if (!npc) return;
    npcEntityId = npc->get_entityId();
    TalkState(true);
}

void UIInteractionPanel::HideTalk() {
    npcEntityId = 0;
    TalkState(false);
}

void UIInteractionPanel::TalkState(bool shown) {
    if (UIButton* button = talkButton.get()) button->gameObject()->SetActive(shown);
}

void UIInteractionPanel::OnTalkBtnClicked() {
    // Only hides the button. HideTalk would set the id to 0 before OpenNPC gets it.
    TalkState(false);
    SingleBase<NPCManager>::GetInstance()->OpenNPC(npcEntityId, 0);
}

}  // namespace zt
