/*
 * Shows queued horn broadcasts one at a time in a clipped strip. Events push broadcasts onto
 * hornQueue; Update takes the front one into currentHorn, has SetRichLabelText fill the label, and
 * from then on works from the time elapsed since hornStartTime. Resetting currentHorn is what ends
 * a horn, and the next Update then starts another or hides the strip. OnStart has to run first,
 * since it finds the objects and the strip width that the rest relies on.
 */
#include "features/chat/CHudHornPanel.h"

#include "features/chat/ChatPredefine.h"
#include "features/chat/ConfChatChannelDataEx.h"
#include "features/chat/ConfExpressionEx.h"
#include "features/chat/NewChatManager.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "richtext/NewUIRichLabel.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIWidget.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

ZT_SCRIPT(CHudHornPanel, UIPanelBase) {}

void CHudHornPanel::OnStart() {
    hornQueue.clear();
    hornRoot = ObjectCommon::GetChild(gameObject(), RootPath);
    hornLabel = ObjectCommon::GetNewUIRichLabel(gameObject(), LabelPath);
    UIWidget* clip = ObjectCommon::GetChildComponentAddIfNotExist<UIWidget>(gameObject(), ClipPath);
    clipObject = clip ? clip->gameObject() : nullptr;
    visibleWidth = clip ? clip->width() : DefaultVisibleWidth;
}

void CHudHornPanel::OnShow() {
    // The horn on display is dropped but the queue is kept, so waiting horns start with the next
    // Update.
    currentHorn.reset();
    if (hornRoot) hornRoot->SetActive(false);
}

void CHudHornPanel::OnRegisterEvent() {
    RegisterEvent(1, NewChatManager::HornEvent, EventDelegate(this, &CHudHornPanel::OnReciveHornMessage, "OnReciveHornMessage"));
    RegisterEvent(1, NewChatManager::ClearedEvent, EventDelegate(this, &CHudHornPanel::OnChatCleared, "OnChatCleared"));
}

void CHudHornPanel::OnChatCleared(const ClientEvent&) {
    // The HUD is only hidden on the way back: its next show would scroll them.
    hornQueue.clear();
    currentHorn.reset();
    if (hornRoot) hornRoot->SetActive(false);
}

void CHudHornPanel::OnReciveHornMessage(const ClientEvent& e) {
    // Turned on before the row is checked: if nothing gets queued and no horn is current, the next
    // Update turns it off again.
    if (hornRoot) hornRoot->SetActive(true);
    const NewChatItemPtr row = e.GetParameter<NewChatItemPtr>(0);
    if (row && row->broadcast) hornQueue.push_back(row->broadcast);
}

void CHudHornPanel::SetRichLabelText(const pb::PBMsgChatBroadcast& broadcast) {
    if (!hornLabel || !ConfChatChannelDataEx::GetConfChatChannelByChannelType(broadcast.channel().channel_type())) return;
    // A horn is a player's words: the links and faces the chat honours, the name as typed.
    const std::string content =
        ChatPredefine::ReplacePlaceholders(ContentFormat, {ChatPredefine::GetShowContent(broadcast)});
    // Inserted values are not scanned again, so a name containing {1} stays as typed and does not
    // pull in the content.
    const std::string text = ChatPredefine::ReplacePlaceholders(
        HornFormat, {ChatPredefine::EscapeMarkup(broadcast.speaker().speaker_data().name()), content});
    // Reset first, because GetChatEventColor leaves the colour alone when the text has no link;
    // the previous horn's colour would stay otherwise.
    hornLabel->eventColor = engine::Color::white();
    ChatPredefine::GetChatEventColor(text, hornLabel->eventColor);
    // Lets the label grow with its text, so that the printed width Update reads can exceed the
    // strip.
    hornLabel->set_overflowMethod(UILabel::ResizeFreely);
    hornLabel->set_text(text);
}

void CHudHornPanel::Update() {
    const float w = static_cast<float>(visibleWidth);
    const float t = engine::Time::time();
    if (!currentHorn) {
        if (hornQueue.empty()) {
            if (hornRoot && hornRoot->activeSelf()) hornRoot->SetActive(false);
            return;
        }
        currentHorn = hornQueue.front();
        hornQueue.pop_front();
        SetRichLabelText(*currentHorn);
        hornStartTime = t;
        if (hornLabel) {
            // The label starts 20 units inside the strip's left edge: x = -260 for a width of 560.
            hornLabel->transform()->SetLocalPosition(engine::Vector3(-w * 0.5f + 20.0f, 0.0f, 0.0f));
            hornStartPosition = hornLabel->transform()->localPosition();
            hornLabel->gameObject()->SetActive(true);
        }
        if (hornRoot) hornRoot->SetActive(true);
        if (clipObject) clipObject->SetActive(true);
        return;
    }
    const float s = hornStartTime;
    const float width = hornLabel ? hornLabel->printedSize().x : 0.0f;
    const bool waiting = !hornQueue.empty();
    // The 20 units of left margin count as used: in a strip of 560, a text of 540 or more scrolls.
    if (width < w - 20.0f) {
        if ((t > s + 2.0f && waiting) || t > s + 10.0f) currentHorn.reset();
        return;
    }
    if (t > s + 2.0f && t < s + 8.0f && hornLabel) {
        const float x0 = hornStartPosition.x;
        // With a strip of 560 and a text of 700 the distance is 700 + 20 - 560 = 160: x goes from
        // -260 to -420, and is -340 at 5 seconds, halfway through the scroll.
        const float x = engine::Mathf::Lerp(x0, x0 - (width + 20.0f - w), (t - (s + 2.0f)) / 6.0f);
        hornLabel->transform()->SetLocalPosition(engine::Vector3(x, 0.0f, 0.0f));
    }
    if ((t > s + 8.0f && waiting) || t > s + 10.0f) currentHorn.reset();
}

}  // namespace zt
