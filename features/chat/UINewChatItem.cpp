/*
 * Draws one chat message in one of three layouts: the user's own, another player's, or a system
 * line. OnInitItem fetches the row by index, SetBroadCastInfo checks it and chooses the layout,
 * and SetPlayerInfo or SetSystemInfo fills the widgets. Text is set before it is measured, because
 * bubble sizes and the row height are derived from the printed size. The stored message and
 * speaker then serve the voice and portrait taps, and state tells which layout is showing. Awake
 * must have bound the widgets before a row is drawn.
 */
#include "features/chat/UINewChatItem.h"

#include <algorithm>

#include "core/Singleton.h"
#include "features/chat/ChatPredefine.h"
#include "features/chat/ConfChatChannelDataEx.h"
#include "features/chat/ConfExpressionEx.h"
#include "features/chat/NewChatManager.h"
#include "features/social/PortraitManager.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/NewUIRichLabel.h"
#include "ui/manager/EventOnClick.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UISpriteMirror.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerInfoManager.h"

namespace zt {

namespace {

constexpr int TextWidthMargin[2] = {45, 30};   // other, own
constexpr int VoiceWidthMargin[2] = {45, 60};  // other, own

// The values fill the template's placeholders by position: width, height, atlas, sprite.
std::string SpriteMarkup(int width, int height, const std::string& sprite) {
    return ChatPredefine::ReplacePlaceholders(
        ConfExpressionEx::FaceTemplate,
        {std::to_string(width), std::to_string(height), UINewChatItem::ChatAtlas, sprite});
}

// A missing label measures 0, so the size sums still work for a layout that lacks it.
int PrintedWidth(UILabel* label) { return label ? static_cast<int>(label->printedSize().x) : 0; }
int PrintedHeight(UILabel* label) { return label ? static_cast<int>(label->printedSize().y) : 0; }

// Accepts null and skips the call when the object is already in the wanted state.
void Show(engine::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

// One callback shared by all rows, returned by reference so that a caller can assign it. The
// second static runs its initialiser only on the first call, so the hook that empties the callback
// on a state reset is registered once.
OnPressDelegate& UINewChatItem::pressCallback() {
    static OnPressDelegate callback;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { callback = nullptr; });
        return true;
    }();
    (void)hooked;
    return callback;
}

void UINewChatItem::Awake() {
    engine::GameObject* row = gameObject();
    ownTemplate = ObjectCommon::GetChild(row, OwnPath);
    otherTemplate = ObjectCommon::GetChild(row, OtherPath);
    systemTemplate = ObjectCommon::GetChild(row, SystemPath);
    InitInfo(own, ownTemplate.get());
    InitInfo(other, otherTemplate.get());
    systemLabel = ObjectCommon::GetNewUIRichLabel(row, SystemTextPath);
}

void UINewChatItem::InitInfo(PlayerWidgets& widgets, engine::GameObject* root) {
    // A layout without its root leaves its widgets null, which the drawing code checks before
    // using them.
    if (!root) return;
    widgets.head = ObjectCommon::GetRenderTextureAtlasIcon(root, HeadPath);
    widgets.name = ObjectCommon::GetNewUIRichLabel(root, NamePath);
    widgets.level = ObjectCommon::GetChildUILabel(root, LevelPath);
    widgets.text = ObjectCommon::GetNewUIRichLabel(root, TextPath);
    widgets.bubble = ObjectCommon::GetChildUISprite(root, BubblePath);
    widgets.star = ObjectCommon::GetChildUISprite(root, StarPath);
    if (widgets.text)
        if (auto* press = widgets.text->gameObject()->GetComponent<EventOnClick>())
            press->onPress = ZT_DELEGATE(this, &UINewChatItem::OnContentPres);
    if (widgets.head)
        UIEventListener::Get(widgets.head->gameObject())->onClick = ZT_DELEGATE(this, &UINewChatItem::OnClickHead);
    widgets.voice = ObjectCommon::GetChild(root, VoicePath);
    // Without a voice part the remaining widgets stay null, and the voice branch of SetPlayerInfo
    // skips them.
    if (!widgets.voice) return;
    widgets.voiceLength = ObjectCommon::GetChildComponentAddIfNotExist<UILabel>(root, VoiceLengthPath);
    // The button and the sprite sit on the same object: one takes the taps, the other supplies the
    // width that the voice bubble must at least cover.
    widgets.play = ObjectCommon::GetChildComponentAddIfNotExist<UIButton>(root, VoicePlayPath);
    widgets.playSprite = ObjectCommon::GetChildComponentAddIfNotExist<UISpriteMirror>(root, VoicePlayPath);
    widgets.voiceBubble = ObjectCommon::GetChildComponentAddIfNotExist<UISprite>(root, VoiceBubblePath);
    widgets.voiceText = ObjectCommon::GetChildComponentAddIfNotExist<NewUIRichLabel>(root, VoiceTextPath);
    if (widgets.play)
        kit::EventDelegate::Add(widgets.play->onClick, kit::EventDelegate::Callback([this] { OnPlayVoice(); }));
}

void UINewChatItem::OnInitItem() {
    // Cleared before any check, so a system line or an invalid row does not keep the previous
    // message's speaker for OnClickHead.
    speaker.reset();
    const NewChatManager::RowList* lines = Singleton<NewChatManager>::GetInstance()->GetChatBroadcastList();
    if (lines && index >= 0 && index < static_cast<int>(lines->size())) SetBroadCastInfo((*lines)[static_cast<size_t>(index)]);
}

void UINewChatItem::SetBroadCastInfo(const NewChatItemPtr& row) {
    // Set first, so a row rejected by one of the checks below ends up with no height.
    SetHeight(0);
    if (!row || !row->broadcast || !row->broadcast->has_speaker()) return;
    const pb::PBMsgChatBroadcast& broadcast = *row->broadcast;
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user || !ConfChatChannelDataEx::GetConfChatChannelByChannelType(broadcast.channel().channel_type())) return;
    // Stored only after the checks, because SetPlayerInfo and SetSystemInfo dereference the
    // message and its broadcast without testing them.
    message = row;
    // Speaker type 1 carries player data; the others are drawn as system lines and leave speaker
    // empty.
    if (broadcast.speaker().speaker_type() != 1) {
        SetSystemInfo();
        return;
    }
    speaker = broadcast.speaker().speaker_data();
    if (speaker->role_id() == user->get_role_id())
        SetPlayerInfo(own, true);
    else
        SetPlayerInfo(other, false);
}

// Shows the layout that matches the value and hides the others, so at most one is visible. The
// value is kept for ChangePlayBtnState.
void UINewChatItem::SetTemplateState(int value) {
    Show(ownTemplate.get(), value == OwnState);
    Show(otherTemplate.get(), value == OtherState);
    Show(systemTemplate.get(), value == SystemState);
    state = value;
}

// Needs message and speaker to be set. Both layouts share this code; isOwn selects the margins,
// the bubble sprite and the text placement.
void UINewChatItem::SetPlayerInfo(PlayerWidgets& w, bool isOwn) {
    const pb::PBMsgChatBroadcast& broadcast = *message->broadcast;
    const pb::PBChatContent& content = broadcast.content();
    SetTemplateState(isOwn ? OwnState : OtherState);
    if (w.level) w.level->set_text(std::to_string(speaker->role_level()));
    const std::string star = PlayerInfoManager::GetConstellationIcon(speaker->star_sign());
    if (w.star) w.star->set_spriteName(star);
    if (w.name) {
        std::string line;
        auto* manager = Singleton<NewChatManager>::GetInstance();
        // The world tab puts the channel's sprite in front of the name. A channel without
        // configuration gives an empty sprite name.
        if (manager->m_curTab == NewChatManager::TabWorld) {
            const ConfChatChannelInfo* channel =
                ConfChatChannelDataEx::GetConfChatChannelByChannelType(broadcast.channel().channel_type());
            line += SpriteMarkup(48, 22, channel ? channel->dynamic_sprite() : std::string());
        }
        // A name is the player's own text: its markup must show as typed.
        line += SpriteMarkup(28, 28, star) + ChatPredefine::EscapeMarkup(speaker->name());
        w.name->set_text(line);
    }
    const int side = isOwn ? 1 : 0;
    if (content.content_type() == pb::CONTENT_VOICEl) {
        Show(w.voice.get(), true);
        // The text bubble and the voice part are switched as a pair in both branches, so a row
        // that showed the other kind before does not keep it visible.
        if (w.bubble) Show(w.bubble->gameObject(), false);
        if (w.voiceLength)
            w.voiceLength->set_text(
                ChatPredefine::ReplacePlaceholders(VoiceLengthFormat, {std::to_string(content.voice_duration())}));
        if (w.voiceText) {
            w.voiceText->set_text(ChatPredefine::GetShowContent(broadcast));
        }
        const int textWidth = PrintedWidth(w.voiceText.get());
        const int buttonWidth = w.playSprite ? w.playSprite->width() : 0;
        const int bubbleHeight = PrintedHeight(w.voiceText.get()) + 55;
        if (w.voiceBubble) {
            // The bubble must hold the wider of the transcript and the play button. A transcript
            // of 120 with a button of 80 gives 180 in the own layout and 165 in the other.
            w.voiceBubble->set_width(std::max(textWidth, buttonWidth) + VoiceWidthMargin[side]);
            w.voiceBubble->set_height(bubbleHeight);
        }
        if (isOwn && w.voiceText && w.voiceBubble) {
            const engine::Vector3 at = w.voiceText->transform()->localPosition();
            w.voiceText->transform()->SetLocalPosition(engine::Vector3(
                static_cast<float>(textWidth) + w.voiceBubble->transform()->position().x + 20.0f, at.y, 0.0f));
        }
        SetHeight(bubbleHeight + PrintedHeight(w.name.get()));
        // The first parameter is the voice id, empty when absent; the second, if there is one,
        // goes to CheckPlayState.
        voiceId = content.param_size() > 0 ? content.param(0) : std::string();
        if (content.param_size() > 1) CheckPlayState(content.param(1));
    } else {
        Show(w.voice.get(), false);
        if (w.bubble) Show(w.bubble->gameObject(), true);
        // Sets and wraps the text, so it has to come before the measurements below.
        SetNewUIRichLabelInfo(w.text.get());
        const int textWidth = PrintedWidth(w.text.get());
        const int bubbleHeight = PrintedHeight(w.text.get()) + 25;
        if (w.bubble) {
            // A printed width of 200 gives a bubble of 230 in the own layout and 245 in the other.
            w.bubble->set_width(textWidth + TextWidthMargin[side]);
            w.bubble->set_height(bubbleHeight);
        }
        if (isOwn && w.text && w.bubble) {
            const engine::Vector3 at = w.text->transform()->localPosition();
            w.text->transform()->SetLocalPosition(engine::Vector3(
                static_cast<float>(textWidth) + w.bubble->transform()->position().x + 20.0f, at.y, 0.0f));
        }
        SetHeight(bubbleHeight + PrintedHeight(w.name.get()));
        // A horn message uses its own sprite whoever sent it; otherwise the sprite depends on the
        // side.
        if (w.bubble)
            w.bubble->set_spriteName(broadcast.channel().channel_type() == pb::CHANNEL_HORN ? HornBubbleSprite
                                     : isOwn                                               ? OwnBubbleSprite
                                                                                           : OtherBubbleSprite);
    }
    if (w.head) {
        Show(w.head->gameObject(), true);
        PortraitManager::SetIcon(w.head.get(), speaker->role_face(), speaker->portrait_id(), false);
    }
    // Adds a fixed 25 to the height set by either branch. Text 40 high makes a bubble of 65, a
    // name of 28 brings the row to 93, and the final height is 118.
    SetHeight(contentHeight + 25);
}

void UINewChatItem::SetSystemInfo() {
    SetTemplateState(SystemState);
    if (!systemLabel) return;
    const pb::PBMsgChatBroadcast& broadcast = *message->broadcast;
    const std::string text = Singleton<NewChatManager>::GetInstance()->GetChatSystemContent(broadcast);
    // White is the default, set on each draw so that the previous line's colour does not remain
    // when the text defines none.
    systemLabel->eventColor = engine::Color::white();
    ChatPredefine::GetChatEventColor(text, systemLabel->eventColor);
    const ConfChatChannelInfo* channel =
        ConfChatChannelDataEx::GetConfChatChannelByChannelType(broadcast.channel().channel_type());
    systemLabel->set_text(ChatPredefine::ReplacePlaceholders(
        SystemLineFormat, {channel ? channel->dynamic_sprite() : std::string(), std::string(), text}));
    // The result is unused; the call is there for its effect on the label, ahead of reading the
    // height.
    systemLabel->printedSize();
    SetHeight(systemLabel->height() + 10);
}

void UINewChatItem::SetNewUIRichLabelInfo(NewUIRichLabel* label) {
    if (!label) return;
    const pb::PBMsgChatBroadcast& broadcast = *message->broadcast;
    const std::string raw = Singleton<NewChatManager>::GetInstance()->GetChatSystemContent(broadcast);
    // Other players' markup is filtered as everywhere chat shows.
    const std::string shown = ChatPredefine::GetShowContent(broadcast);
    // The event colour is taken from the raw text, while the label displays only the filtered one.
    label->eventColor = engine::Color::white();
    ChatPredefine::GetChatEventColor(raw, label->eventColor);
    // Laid out without a width limit first, to learn the natural width. From WrapWidth on, the
    // label is fixed to that width and grows in height instead, and the text is set again under
    // the new mode. Resetting the mode here also undoes the wrapping of an earlier long message.
    label->set_overflowMethod(UILabel::ResizeFreely);
    label->set_text(shown);
    label->printedSize();
    if (label->width() >= WrapWidth) {
        label->set_overflowMethod(UILabel::ResizeHeight);
        label->set_width(WrapWidth);
        label->set_text(shown);
    }
}

void UINewChatItem::ChangePlayBtnState(bool enabled) {
    // A system line has no play button, so the call has no effect there.
    UIButton* button = state == OwnState ? own.play.get() : state == OtherState ? other.play.get() : nullptr;
    if (button) button->set_isEnabled(enabled);
}

void UINewChatItem::OnPlayVoice() { Singleton<NewChatManager>::GetInstance()->PlayItem(message); }

void UINewChatItem::OnClickHead(engine::GameObject*) {
    // Passes null when the row has no player as speaker.
    Singleton<NewChatManager>::GetInstance()->OnClickRoleHead(speaker ? &*speaker : nullptr);
}

// Forwards a press on the message text to the shared callback, together with the label's current
// text, which is the filtered version. Nothing happens while no callback is registered.
void UINewChatItem::OnContentPres(engine::GameObject* object, bool pressed) {
    OnPressDelegate& callback = pressCallback();
    if (!callback || !object) return;
    if (auto* label = object->GetComponent<NewUIRichLabel>()) callback(object, pressed, label->text());
}

}  // namespace zt
