#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "richtext/NewUIRichLabel.h"

namespace zt {

namespace pb {
class PBMsgChatBroadcast;
}
class EventOnClick;

// One line of the HUD's chat strip: the channel icon, the speaker's name in
// the channel's colour and the content (a voice icon for voices), wrapped at
// 402 units; its height is the printed height + 10. A touch opens the
// message window on its chat page.
class MiniChatItem : public engine::MonoBehaviour {
public:
    static constexpr const char* ContentPath = "Content";
    static constexpr const char* ClickPath = "Click";
    static constexpr const char* ChannelIconFormat = "[I={0},{1}]{2}:{3}[/I]";
    static constexpr const char* ChannelIconAtlas = "ChatAtlas";
    static constexpr const char* PlayerLineFormat = "{0}[{2}]{1}[-]: {3}";
    static constexpr const char* VoiceLineFormat = "{0}[{2}]{1}[-]: [I=24,24]ChatAtlas:{3}[/I]{4}";
    static constexpr const char* SystemLineFormat = "{0}[{1}]{2}[-]";
    static constexpr int WrapWidth = 402;

    void Awake() override;
    void SetInfo(const pb::PBMsgChatBroadcast* broadcast);
    int get_contentHeight() const { return contentHeight; }
    void set_contentHeight(int value) {
        if (contentHeight != value) contentHeight = value;
    }
    void SetTrans(float x, float y, float z);
    void SetActive(bool shown);
    void Reset() { contentHeight = 0; }
    void Clear() {}
    void OnClickChatPanel(engine::GameObject*);
    NewUIRichLabel* label() const { return contentLabel.get(); }

    engine::Ref<NewUIRichLabel> contentLabel;

private:
    engine::Ref<EventOnClick> clickArea;
    int contentHeight = 0;
};

}  // namespace zt
