#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/chat/NewChatItem.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Delegate.h"
#include "protocol/records/player.pb.h"
#include "ui/controls/UIListItem.h"

namespace zt {

class NewUIRichLabel;
class UIButton;
class UILabel;
class UIRenderTextureAtlasIcon;
class UISprite;
class UISpriteMirror;

// Called with the pressed object, whether it is pressed, and the pressed label's text.
using OnPressDelegate = runtime::Delegate<void(engine::GameObject*, bool, const std::string&)>;

// One chat message of the chat window's content list, drawn in the own,
// other-player or system layout, with its voice bubble and the height the
// message needs (`contentHeight`). The content panel also keeps one parked
// row only to measure lines.
class UINewChatItem : public UIListItem {
public:
    // Child paths of the row (one place: the prefab builders read them too).
    static constexpr const char* OwnPath = "Own";
    static constexpr const char* OtherPath = "Other";
    static constexpr const char* SystemPath = "System";
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* TextPath = "Text";
    static constexpr const char* BubblePath = "Bubble";
    static constexpr const char* StarPath = "Star";
    static constexpr const char* VoicePath = "Voice";
    static constexpr const char* VoiceLengthPath = "Voice/Length";
    static constexpr const char* VoicePlayPath = "Voice/Play";
    static constexpr const char* VoiceBubblePath = "Voice/Bubble";
    static constexpr const char* VoiceTextPath = "Voice/Text";
    static constexpr const char* SystemTextPath = "System/Text";
    // Texts and sprites of the row.
    static constexpr const char* ChatAtlas = "ChatAtlas";
    static constexpr const char* VoiceLengthFormat = "{0}\"";
    static constexpr const char* SystemLineFormat = "[I=48,22]ChatAtlas:{0}[/I]{1}{2}";
    static constexpr const char* OwnBubbleSprite = "chat_bubble_own";
    static constexpr const char* OtherBubbleSprite = "chat_bubble_other";
    static constexpr const char* HornBubbleSprite = "chat_bubble_horn";
    static constexpr int WrapWidth = 340;

    enum State { NoState = 0, OwnState = 1, OtherState = 2, SystemState = 3 };

    void Awake() override;
    void OnInitItem() override;
    int GetWidthOrHeight() override { return contentHeight; }

    void SetBroadCastInfo(const NewChatItemPtr& message);
    int get_contentHeight() const { return contentHeight; }
    const std::string& get_VoiceID() const { return voiceId; }
    int templateState() const { return state; }
    void PlayVoice() { ChangePlayBtnState(false); }
    void StopVoice() { ChangePlayBtnState(true); }
    void CheckPlayState(const std::string& value) { ChangePlayBtnState(value == "0"); }
    void OnPlayVoice();
    void OnClickHead(engine::GameObject*);
    void OnContentPres(engine::GameObject* object, bool pressed);

    // The press callback every row shares; the input box installs it.
    static OnPressDelegate& pressCallback();

private:
    struct PlayerWidgets {
        engine::Ref<UIRenderTextureAtlasIcon> head;
        engine::Ref<NewUIRichLabel> name;
        engine::Ref<UILabel> level;
        engine::Ref<NewUIRichLabel> text;
        engine::Ref<UISprite> bubble;
        engine::Ref<UISprite> star;
        engine::Ref<engine::GameObject> voice;
        engine::Ref<UILabel> voiceLength;
        engine::Ref<UIButton> play;
        engine::Ref<UISpriteMirror> playSprite;
        engine::Ref<UISprite> voiceBubble;
        engine::Ref<NewUIRichLabel> voiceText;
    };

    void InitInfo(PlayerWidgets& widgets, engine::GameObject* root);
    void SetTemplateState(int value);
    void SetPlayerInfo(PlayerWidgets& widgets, bool own);
    void SetSystemInfo();
    void SetNewUIRichLabelInfo(NewUIRichLabel* label);
    void SetHeight(int value) {
        if (contentHeight != value) contentHeight = value;
    }
    void ChangePlayBtnState(bool enabled);

    engine::Ref<engine::GameObject> ownTemplate, otherTemplate, systemTemplate;
    PlayerWidgets own, other;
    engine::Ref<NewUIRichLabel> systemLabel;
    int state = NoState;
    NewChatItemPtr message;
    std::optional<pb::PBPlayerMainData> speaker;
    std::string voiceId;
    int contentHeight = 0;
};

}  // namespace zt
