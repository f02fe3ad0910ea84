#pragma once

#include <deque>
#include <memory>

#include "core/ClientEventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "ui/hud/HudInterfaces.h"

namespace zt {

namespace pb {
class PBMsgChatBroadcast;
}
class NewUIRichLabel;

// The HUD's horn marquee: horn broadcasts one after another in a strip. A
// short one stays 10 seconds, or 2 when others wait; a long one rests 2
// seconds, scrolls 6 until its end meets the strip's right edge, then goes
// as a short one does after its 8th second.
class CHudHornPanel : public UIPanelBase, public HudPanelNoToggle {
public:
    static constexpr const char* RootPath = "Horn";
    static constexpr const char* LabelPath = "Horn/Clip/Label";
    static constexpr const char* ClipPath = "Horn/Clip";
    // The content, then the speaker's name and the wrapped content.
    static constexpr const char* ContentFormat = "{0}";
    static constexpr const char* HornFormat = "[ffd800]{0}[-]: {1}";
    static constexpr int DefaultVisibleWidth = 560;

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void Update() override;
    void OnReciveHornMessage(const ClientEvent& e);
    // The chat's session is over (the way back): its horns go with it.
    void OnChatCleared(const ClientEvent& e);
    void SetRichLabelText(const pb::PBMsgChatBroadcast& broadcast);

    const std::shared_ptr<pb::PBMsgChatBroadcast>& get_currentHorn() const { return currentHorn; }
    const std::deque<std::shared_ptr<pb::PBMsgChatBroadcast>>& queue() const { return hornQueue; }
    NewUIRichLabel* label() const { return hornLabel.get(); }
    engine::GameObject* root() const { return hornRoot.get(); }
    int visibleWidth = DefaultVisibleWidth;

private:
    engine::Ref<engine::GameObject> hornRoot, clipObject;
    engine::Ref<NewUIRichLabel> hornLabel;
    std::deque<std::shared_ptr<pb::PBMsgChatBroadcast>> hornQueue;
    std::shared_ptr<pb::PBMsgChatBroadcast> currentHorn;
    float hornStartTime = 0.0f;
    engine::Vector3 hornStartPosition;
};

}  // namespace zt
