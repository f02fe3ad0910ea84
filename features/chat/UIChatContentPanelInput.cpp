// The chat window's input box: the content panel's lower part.
#include <cmath>

#include "core/Singleton.h"
#include "features/chat/ChatPredefine.h"
#include "features/chat/ConfChatChannelDataEx.h"
#include "features/chat/ConfExpressionEx.h"
#include "features/chat/NewChatManager.h"
#include "features/chat/UIChatContentPanel.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIInput.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UITab.h"
#include "ui/widgets/UILabel.h"

namespace zt {

namespace {

NewChatManager* Chat() { return Singleton<NewChatManager>::GetInstance(); }

// Null objects are ignored, and SetActive is called only on a real change, so refreshing
// repeatedly does not toggle anything.
void SetShown(engine::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

std::string Static(const char* key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(ChatPredefine::StaticGroup, key);
}

// The UTF-8 characters of a text, one text each.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length, for example 0xE4 means three bytes. A stray continuation
        // byte counts as one, so the loop always advances; a character cut off at the end yields
        // just the bytes left, since substr clamps.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

bool StartsTag(const std::string& text, std::size_t at) {
    // The bound is tested first because the next two characters are read as well.
    return at + 2 < text.size() && text[at] == '[' && (text[at + 1] == 'I' || text[at + 1] == 'E') && text[at + 2] == '=';
}

}  // namespace

void UIChatContentPanel::SwitchChatInputType() {
    std::string reason;
    const int type = Chat()->GetInputShowType(reason);
    // Types 0, 1 and 2 show exactly one root; any other value hides all three.
    SetShown(textInputRoot_.get(), type == 0);
    SetShown(voiceInputRoot_.get(), type == 1);
    SetShown(noInputRoot_.get(), type == 2);
    // The limit belongs to the channel, so it is set again on each switch. Without a configuration
    // the previous limit stays.
    if (type == 0 && input_)
        if (const ConfChatChannelInfo* conf = ConfChatChannelDataEx::GetConfChatChannelByChannelType(Chat()->get_CurChannelType()))
            input_->characterLimit = conf->limit_content_length();
    if (type == 2 && noInputLabel_) noInputLabel_->set_text(reason);
}

void UIChatContentPanel::OnSendBtn() {
    if (!input_) return;
    NewChatManager* chat = Chat();
    // Both fields are reset before any send call, so a send from this button does not carry values
    // left by an earlier one.
    chat->m_sendFromHorn = false;
    chat->m_consumeId = 0;
    const std::string text = input_->value();
    setByProgram = false;
    bool sent = false;
    switch (linkKind) {
        case NoLink:
            sent = chat->OnSendMessage(text);
            break;
        case TeamLink:
            // A damaged mark reports a message and leaves the text, teamId and linkKind alone, so
            // the player can edit the text and send again.
            if (!CheckIsValidTeamURL(text)) {
                SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(-50407, runtime::BoxArray{});
                return;
            }
            sent = chat->OnSnedTeamUrlMessage(text, teamId);
            break;
        case EquipLink:
            sent = chat->OnSendEquipUrlMessage(text, equipLink[0], equipLink[1], equipLink[2], equipLink[3], equipLink[4]);
            break;
        case PositionLink:
            sent = chat->OnSendUrlMessage(text);
            break;
        default:
            return;
    }
    // Only an accepted send ends the link; after a refusal the same text still goes out as the
    // same kind.
    if (sent) linkKind = NoLink;
}

// The mark's characters, collected from the text in order, must spell the mark.
bool UIChatContentPanel::CheckIsValidTeamURL(const std::string& text) const {
    // With the mark "abc", the text "x a-b c" collects "abc" and passes, while "abc a" collects
    // "abca" and fails: a mark character typed anywhere else also breaks the match. Comparing
    // whole UTF-8 characters keeps single bytes of other characters from matching.
    const std::string mark = Static(RecruitMarkKey);
    std::string collected;
    for (const std::string& c : Characters(text))
        if (mark.find(c) != std::string::npos) collected += c;
    return collected == mark;
}

void UIChatContentPanel::SetInputTeamURL(const std::string& text, int team) {
    teamId = team;
    linkKind = TeamLink;
    SelectTab(NewChatManager::TabRecruit);
    // Written after the tab switch, so the link text is what the box holds at the end. It replaces
    // anything typed before.
    if (input_) input_->set_value(text);
}

void UIChatContentPanel::SetURL(const std::string& text) {
    linkKind = PositionLink;
    SelectTab(Chat()->m_linkTab);
    if (input_) input_->set_value(text);
}

void UIChatContentPanel::SetInputEquipURL(const std::string& text, const std::array<int, 5>& link) {
    equipLink = link;
    linkKind = EquipLink;
    if (input_) input_->set_value(text);
}

void UIChatContentPanel::SetInputContent(const std::string& text) {
    if (input_) input_->set_value(input_->value() + text);
}

void UIChatContentPanel::ChangeInputContent(const std::string& text) {
    if (!input_) return;
    input_->set_value(text);
    // Raised after the value is written, so code running inside set_value still sees the old flag.
    setByProgram = true;
}

void UIChatContentPanel::OnInputChange() {
    // Partial edits keep the link; only an empty box drops it. A link setter given non-empty text
    // therefore keeps its kind even when this runs in response.
    if (!input_ || !input_->value().empty()) return;
    if (setByProgram) Chat()->m_hasLink = false;
    linkKind = NoLink;
}

void UIChatContentPanel::OnVoiceDragOut() {
    // The flag is set before the event is pushed, so a listener reading the manager already finds
    // the new state.
    Chat()->set_IsCancelVoiceInput(true);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(VoiceCancelEvent, true, 0.0f, true);
}

void UIChatContentPanel::OnVoiceDragOver() {
    Chat()->set_IsCancelVoiceInput(false);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(VoiceCancelEvent, true, 0.0f, false);
}

void UIChatContentPanel::FreshInputLabel() {
    NewChatManager* chat = Chat();
    std::string text = Static(LengthHintKey);
    if (const ConfChatChannelInfo* conf = ConfChatChannelDataEx::GetConfChatChannelByChannelType(chat->get_CurChannelType()))
        text = ChatPredefine::ReplacePlaceholders(text, {std::to_string(conf->limit_content_length())});
    // The cooldown wins over the length hint, but only on the world tab. With 2.5 seconds left the
    // hint shows 3; below half a second it shows 0 until the cooldown ends.
    if (chat->m_curTab == NewChatManager::TabWorld) {
        const float left = chat->GetChatCdInfo(NewChatManager::TabWorld);
        // Whole seconds, rounded half away from zero.
        if (left > 0.0f)
            text = ChatPredefine::ReplacePlaceholders(Static(CooldownHintKey), {std::to_string(std::lround(left))});
    }
    // Assigned only when the text differs, as this runs every second and mostly yields the same
    // hint.
    if (input_ && input_->defaultText != text) input_->defaultText = text;
    nextHintTime = engine::Time::unscaledTime() + 1.0f;
}

void UIChatContentPanel::Update() {
    // The activeSelf test makes this happen once per hold. If the button is hidden while pressed
    // is still true, the next Update shows it again.
    if (pressed && engine::Time::time() >= pressDeadline && copyButton_ && !copyButton_->activeSelf()) {
        copyButton_->SetActive(true);
        copyButton_->transform()->SetPosition(pressPosition);
    }
    if (engine::Time::unscaledTime() > nextHintTime) FreshInputLabel();
}

void UIChatContentPanel::OnPressContentHandler(engine::GameObject* row, bool isPressed, const std::string& content) {
    pressed = isPressed;
    // Restarted on release too, which is harmless because Update looks at the deadline only while
    // pressed is true.
    pressDeadline = engine::Time::time() + CopyPressSeconds;
    pressedContent = content;
    // A null row keeps the position of the previous press.
    if (row) pressPosition = row->transform()->position();
}

void UIChatContentPanel::OnUICameraClick(engine::GameObject* clicked) {
    // A click on the button itself leaves it visible, since OnCopyContent hides it after copying;
    // a click on anything else, or on nothing, dismisses it.
    if (copyButton_ && clicked != copyButton_.get()) SetShown(copyButton_.get(), false);
}

void UIChatContentPanel::OnCopyContent() {
    pressedContent = ParseChatContent(pressedContent);
    SetInputContent(pressedContent);
    SetShown(copyButton_.get(), false);
}

std::string UIChatContentPanel::ParseChatContent(const std::string& content) {
    if (content.empty()) return content;
    segments.clear();
    std::size_t i = 0;
    // First pass: collect every complete tag, then replace them all on a copy. In "hi
    // [E=3]bob[/E]!" the tag starts at 3 and closes at 14, scanning resumes at 15, and the result
    // is "hi bob!". A zero character ends the scan.
    while (i < content.size() && content[i] != '\0') {
        if (!StartsTag(content, i)) {
            ++i;
            continue;
        }
        std::size_t close = std::string::npos;
        // Looks for "/I]" or "/E]", and either one closes either kind of tag. Starting three
        // characters past the bracket keeps j - 2 inside the tag.
        for (std::size_t j = i + 3; j < content.size() && content[j] != '\0'; ++j)
            if (content[j] == ']' && content[j - 2] == '/' && (content[j - 1] == 'I' || content[j - 1] == 'E')) {
                close = j;
                break;
            }
        // An unclosed tag ends the search, so it and everything behind it stay as they are unless
        // they repeat an earlier segment.
        if (close == std::string::npos) break;
        segments.push_back(content.substr(i, close - i + 1));
        i = close + 1;
    }
    std::string out = content;
    ReplaceContent(out);
    return out;
}

void UIChatContentPanel::ReplaceContent(std::string& content) const {
    for (const std::string& segment : segments) {
        const std::string parsed = GetParsedStr(segment);
        // Each pass replaces all occurrences, so a repeated segment finds nothing left later. The
        // search resumes behind the inserted text; otherwise a phrase containing its own segment
        // would loop forever.
        for (std::size_t at = content.find(segment); at != std::string::npos; at = content.find(segment, at + parsed.size()))
            content.replace(at, segment.size(), parsed);
    }
}

std::string UIChatContentPanel::GetParsedStr(const std::string& segment) const {
    if (segment.find("[I=") != std::string::npos) {
        const std::size_t colon = segment.find(':');
        if (colon == std::string::npos) return {};
        const std::size_t bracket = segment.find('[', colon);
        if (bracket == std::string::npos) return {};
        // The icon name lies between the last colon before the bracket and the bracket:
        // "[I=a:b:f7[/I]" has its bracket at 9 and last colon at 6, giving "f7". A colon is known
        // to precede the bracket, so rfind cannot fail.
        const std::size_t start = segment.rfind(':', bracket) + 1;
        const ConfFaceIcon* face = ConfExpressionEx::GetConfFaceIconByIcon(segment.substr(start, bracket - start));
        // An icon without a configuration gives empty text, which removes the face from the copied
        // line.
        return face ? face->phrases() : std::string();
    }
    if (segment.find("[E=") != std::string::npos) {
        const std::size_t close = segment.find(']');
        if (close == std::string::npos) return {};
        const std::size_t end = segment.find("[/E", close);
        if (end == std::string::npos) return {};
        // The visible text sits between the first closing bracket and "[/E": in "[E=3]bob[/E]"
        // these are at 4 and 8, so three characters from 5 give "bob".
        return segment.substr(close + 1, end - close - 1);
    }
    return {};
}

}  // namespace zt
