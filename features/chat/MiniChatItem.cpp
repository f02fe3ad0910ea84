/*
 * Builds one line of the HUD's chat strip from a broadcast and measures it. SetInfo takes colour
 * and icon from the channel's configuration, picks a line format by who spoke, sets the text,
 * wraps it when it is too wide and stores the height. The height therefore belongs to the message
 * only once SetInfo has returned. Awake finds the label, unless one is already set, and connects
 * the click area.
 */
#include "features/chat/MiniChatItem.h"

#include "core/Singleton.h"
#include "features/chat/ChatPredefine.h"
#include "features/chat/ConfChatChannelDataEx.h"
#include "features/chat/ConfExpressionEx.h"
#include "features/chat/NewChatManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Transform.h"
#include "richtext/NewUIRichLabel.h"
#include "ui/manager/EventOnClick.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

void MiniChatItem::Awake() {
    if (!contentLabel) contentLabel = ObjectCommon::GetNewUIRichLabel(gameObject(), ContentPath);
    clickArea = ObjectCommon::GetChildComponent<EventOnClick>(gameObject(), ClickPath);
    if (clickArea) clickArea->onClick = ZT_DELEGATE(this, &MiniChatItem::OnClickChatPanel);
}

void MiniChatItem::OnClickChatPanel(engine::GameObject*) {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ChatPredefine::MessagePanelName, true);
}

void MiniChatItem::SetTrans(float x, float y, float z) { transform()->SetLocalPosition(engine::Vector3(x, y, z)); }

void MiniChatItem::SetActive(bool shown) {
    if (gameObject()->activeSelf() != shown) gameObject()->SetActive(shown);
}

void MiniChatItem::SetInfo(const pb::PBMsgChatBroadcast* broadcast) {
    // Zeroed before the checks, so each early return below leaves a height of 0.
    set_contentHeight(0);
    if (!broadcast || !broadcast->has_channel() || !broadcast->has_content()) return;
    const ConfChatChannelInfo* channel =
        ConfChatChannelDataEx::GetConfChatChannelByChannelType(broadcast->channel().channel_type());
    if (!channel || !contentLabel) return;
    const std::string& colour = channel->channel_color();
    NewChatManager* chat = Singleton<NewChatManager>::GetInstance();
    std::string p = ConfExpressionEx::ParseContent(broadcast->content().content());
    // GetChatEventColor leaves the colour alone when the text has no link, so white replaces
    // whatever the previous message set.
    contentLabel->eventColor = engine::Color::white();
    ChatPredefine::GetChatEventColor(p, contentLabel->eventColor);
    // Free sizing comes first so that the width test below sees the unwrapped line, even if this
    // label was wrapped for its last message.
    contentLabel->set_overflowMethod(UILabel::ResizeFreely);
    const std::string icon = ChatPredefine::ReplacePlaceholders(
        ChannelIconFormat, {"48", "22", ChannelIconAtlas, channel->dynamic_sprite()});
    std::string text;
    // Turns false only for a speaker that is neither the system nor carries player data; the label
    // then keeps its text, which is still measured.
    bool changed = true;
    if (!broadcast->has_speaker()) {
        // Without ready text the line is built from the message's content id and parameters.
        text = ChatPredefine::ReplacePlaceholders(SystemLineFormat,
                                                  {icon, colour, p.empty() ? chat->GetChatSystemContent(*broadcast) : p});
    } else if (broadcast->speaker().speaker_type() == pb::SPEAKER_SYSTEM) {
        text = ChatPredefine::ReplacePlaceholders(SystemLineFormat, {icon, colour, chat->GetChatSystemContent(*broadcast)});
    } else if (broadcast->speaker().has_speaker_data()) {
        // A player's words and name are shown as the chat shows them everywhere:
        // only the links and faces this client makes, the name as typed.
        p = ChatPredefine::GetShowContent(*broadcast);
        // A "[" typed in a name would otherwise be read as a tag and could restyle the rest of the
        // line.
        const std::string name = ChatPredefine::EscapeMarkup(broadcast->speaker().speaker_data().name());
        if (broadcast->content().content_type() == pb::CONTENT_TEXT)
            text = ChatPredefine::ReplacePlaceholders(PlayerLineFormat, {icon, name, colour, p});
        else
            text = ChatPredefine::ReplacePlaceholders(VoiceLineFormat, {icon, name, colour, channel->voice_icon(), p});
    } else {
        changed = false;
    }
    if (changed) contentLabel->set_text(text);
    // A printed width of 401 stays on one freely sized line; 402 is fixed to the wrap width and
    // grows in height.
    if (contentLabel->printedSize().x > WrapWidth - 1) {
        contentLabel->set_overflowMethod(UILabel::ResizeHeight);
        contentLabel->set_width(WrapWidth);
        contentLabel->set_text(contentLabel->text());
    }
    set_contentHeight(static_cast<int>(contentLabel->printedSize().y) + 10);
    // For a player's line p is the filtered text by now, so only an honoured link turns the
    // collider on.
    if (auto* collider = contentLabel->gameObject()->GetComponent<engine::BoxCollider>())
        collider->SetEnabled(p.find(ChatPredefine::OpenLinkMarker) != std::string::npos);
}

}  // namespace zt
