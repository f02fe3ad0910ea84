// The demo's message steps: a line typed into the chat window's input and
// sent; a voice message held on the window's guild tab, sent, relayed and
// played back; the horn in the HUD's marquee; the HUD's mail button, a mail
// read and its gift taken.
#include <filesystem>
#include <string>

#include "app/ztclient/Autoplay.h"
#include "core/ClientEventManager.h"
#include "features/chat/NewChatManager.h"
#include "features/chat/UIChatContentPanel.h"
#include "features/chat/UINewChatItem.h"
#include "features/chat/UINewChatPanel.h"
#include "features/chat/VoiceManager.h"
#include "features/guild/GuildController.h"
#include "features/chat/CHudChatPanel.h"
#include "features/chat/CHudHornPanel.h"
#include "features/chat/MiniChatItem.h"
#include "features/social/CMailContentPanel.h"
#include "features/social/CMailPanel.h"
#include "features/social/CMessagePanel.h"
#include "features/social/MailDataMgr.h"
#include "shell/GameInitController.h"
#include "shell/GameStates.h"
#include "testing/SocialServerScript.h"
#include "ui/widgets/UILabel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ios/AudioSystem.h"
#include "platform/ios/FileManager.h"
#include "platform/ios/SpeechKit.h"
#include "richtext/NewUIRichLabel.h"
#include "shell/SoundManager.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UITab.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt::app {

namespace {

// Drives the chat, voice, horn and mail screens through their own widgets, as a player's taps
// would, and logs what they show. Helpers find a window or HUD part and answer null until it can
// be used; a step's condition waits on them and its action looks the same object up again. The
// voice steps share one record, filled when the key is pressed, updated by the play event and read
// by the later conditions. The order of the steps matters, since one step leaves behind the tab,
// page or recording that the next one waits for.
NewChatManager* Chat() { return Singleton<NewChatManager>::GetInstance(); }

// The chat window (the message window's chat page) once it shows and has
// made its content panel.
UIChatContentPanel* ChatWindow() {
    // A non-null result promises an input and a content list, so the steps use both without
    // testing them. The window can be visible on another page, which is why the chat page's own
    // activity is checked as well.
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    if (!ui->IsPanelVisible(CMessagePanel::PanelName)) return nullptr;
    auto* window = dynamic_cast<CMessagePanel*>(ui->GetPanel(CMessagePanel::PanelName));
    if (!window || !window->isStarted() || !window->chatPage() || !window->chatPage()->activeInHierarchy()) return nullptr;
    auto* page = window->chatPage()->GetComponent<UINewChatPanel>();
    UIChatContentPanel* content = page ? page->contentPanel() : nullptr;
    return content && content->input() && content->contentList() ? content : nullptr;
}

// A missing object is ignored, so a tap that finds nothing shows up as the next step's condition
// staying false, not as a crash here.
void Tap(engine::GameObject* object) {
    if (object) ZtUIEventListener::Get(object)->Click();
}

// Whether the window's object at `path` shows.
bool Shown(const char* path) {
    // A closed chat window also gives false. Testing activity in the hierarchy makes an object
    // under a hidden parent count as not shown.
    UIChatContentPanel* window = ChatWindow();
    engine::GameObject* object = window ? ObjectCommon::GetChild(window->gameObject(), path) : nullptr;
    return object && object->activeInHierarchy();
}

// The text the window's last row shows, as its label prints it.
std::string LastRowText(UIChatContentPanel* window) {
    UIListView* rows = window->contentList();
    // Rows count from 0, so a list of 12 is asked for row 11. The test for an empty list keeps the
    // index from becoming -1.
    UINewChatItem* row = rows->totalCount > 0 ? rows->GetInstance<UINewChatItem>(rows->totalCount - 1) : nullptr;
    if (!row) return {};
    // A row holds one layout for the player's own lines and one for other people's. The inactive
    // one is passed over, so the text comes from the side that is displayed.
    for (const char* side : {UINewChatItem::OwnPath, UINewChatItem::OtherPath})
        if (engine::GameObject* layout = ObjectCommon::GetChild(row->gameObject(), side); layout && layout->activeSelf())
            if (NewUIRichLabel* text = ObjectCommon::GetNewUIRichLabel(layout, UINewChatItem::TextPath)) return text->text();
    return {};
}

// The window's world line can go once the channel's interval since the last one has passed.
bool WorldChannelOpen() {
    const auto& next = Chat()->m_nextSendTime;
    const auto it = next.find(static_cast<std::uint8_t>(pb::CHANNEL_WORLD));
    // A channel without an entry has no wait to observe. With an entry of 42.0 the answer is false
    // at 41.5 and true from 42.0 on; the clock is the unscaled one, so slowing or pausing game
    // time does not stretch the wait.
    return it == next.end() || engine::Time::unscaledTime() >= it->second;
}

// A part of the HUD, in the panel `panel`, once started.
template <class Part>
Part* HudPart(const char* panel) {
    // The panel may not be open yet and may lack the part, so both lookups are guarded. A part
    // that exists but has not started is reported as null too, which keeps the steps waiting.
    UIPanelBase* hud = SingleBase<ZtUIManager>::GetInstance()->GetPanel(panel);
    Part* part = hud ? hud->gameObject()->GetComponentInChildren<Part>() : nullptr;
    return part && part->isStarted() ? part : nullptr;
}
// The play state opens the chat strip as a panel of its own.
constexpr const char* HudChatPanelName = GameStatePanels::Play[2];
CHudHornPanel* HudMarquee() { return HudPart<CHudHornPanel>(GameInitController::FirstPanel); }
CHudChatPanel* HudChatStrip() { return HudPart<CHudChatPanel>(HudChatPanelName); }

// Gives an empty string for a missing root or label as well as for a blank one. ReadingView uses
// this to treat an unfilled title as a mail that has not opened yet.
std::string LabelText(engine::GameObject* root, const char* path) {
    UILabel* label = root ? ObjectCommon::GetChildUILabel(root, path) : nullptr;
    return label ? label->text() : std::string();
}

// Applies the same window checks as ChatWindow but asks for the mail page. A non-null result has a
// list, so the mail step reads its count directly.
CMailPanel* MailPage() {
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    if (!ui->IsPanelVisible(CMessagePanel::PanelName)) return nullptr;
    auto* window = dynamic_cast<CMessagePanel*>(ui->GetPanel(CMessagePanel::PanelName));
    CMailPanel* page = window && window->isStarted() ? window->mailPanel() : nullptr;
    return page && page->gameObject()->activeInHierarchy() && page->list() ? page : nullptr;
}

using DemoSocial = testing::SocialServerScript;

// Comparing the shown mail's id keeps a view that still displays another mail from being accepted,
// and the title test waits until the text has been filled in. Callers can therefore log and tap at
// once.
CMailContentPanel* ReadingView(std::uint64_t mailId) {
    CMailPanel* page = MailPage();
    CMailContentPanel* view = page ? page->contentPanel() : nullptr;
    if (!view || !view->gameObject()->activeSelf() || view->shownMailId() != mailId) return nullptr;
    return LabelText(view->gameObject(), CMailContentPanel::TitlePath).empty() ? nullptr : view;
}

// What the microphone hears and what the recogniser makes of it.
constexpr double DemoToneHz = 1000.0;
constexpr const char* DemoTranscript = "Meet at the guild hall";
// How long the record key is held, in game seconds.
constexpr float DemoHoldSeconds = 2.3f;

// Ties the separate voice steps together. The name identifies the recording both in the sent
// message and in the play event, the press time measures the hold, and the two flags record that
// playback of this very voice began and ended.
struct VoiceRun {
    std::string name;
    float pressedAt = 0.0f;
    bool started = false, ended = false;
};
// Kept at file scope because the step lambdas and the event handler capture nothing. The flags are
// not cleared anywhere, so the record describes a single recording.
VoiceRun voiceRun;

// The error_code form reports a missing or unreadable file without throwing. Its size result is
// then the largest value of the type, hence the explicit 0.
std::uintmax_t RecordedBytes() {
    std::error_code error;
    const auto size = std::filesystem::file_size(iOS::FileManager::cachesDirectory() / "record.pcm", error);
    return error ? 0 : size;
}

// Event 1217 as it comes: a voice starting or ending in the chat.
void LogVoicePlayState() {
    // Registered from the step that presses the record key, before the press, so that the handler
    // is in place when playback starts.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        NewChatManager::VoicePlayStateEvent, EventDelegate([](const ClientEvent& e) {
            std::string name;
            bool playing = false;
            e.GetParameter(0, name);
            e.GetParameter(1, playing);
            engine::Debug::Log("autoplay: event " + std::to_string(NewChatManager::VoicePlayStateEvent) + " [" + name +
                               ", " + (playing ? "true" : "false") + "]");
            // The conditional picks which flag to set: the recording's name with true marks it
            // started, the same name with false marks it ended. Events for other voices are logged
            // but leave the flags alone.
            if (name == voiceRun.name) (playing ? voiceRun.started : voiceRun.ended) = true;
        }));
}

bool VoiceSent() {
    const auto& sent = Chat()->m_lastSendContent;
    // The type and parameter count are checked before the first parameter is read, because the
    // last content sent may be an ordinary text line. Matching the name ties the message to this
    // recording.
    return sent && sent->content_type() == pb::CONTENT_VOICEl && sent->param_size() > 0 &&
           sent->param(0) == voiceRun.name;
}

bool VoicePlayedBack() {
    // The events tell what the chat reported; the player's log adds that the latest audio ran to
    // its end. Both are required, and an empty log is ruled out before its last entry is read.
    if (!voiceRun.started || !voiceRun.ended) return false;
    const auto played = iOS::AVAudioPlayer::PlayedLog();
    return !played.empty() && played.back().finished;
}

}  // namespace

// Returns the step instead of appending it, so the caller chooses its text and its place in the
// list. The line is captured by value because the step outlives this call.
Autoplay::Step Autoplay::TypeIntoChatWindow(std::string line) {
    return {"type the line into the chat window's input and press send",
            [] { return ChatWindow() != nullptr && WorldChannelOpen(); },
            [line] {
                UIChatContentPanel* window = ChatWindow();
                // Logged ahead of the insert and the tap, so the count and last row describe the
                // window before this line is sent.
                engine::Debug::Log("autoplay: the chat window shows " + std::to_string(window->contentList()->totalCount) +
                                   " lines on the world tab, the last: " + LastRowText(window));
                window->input()->Insert(line);
                Tap(ObjectCommon::GetChild(window->gameObject(), UIChatContentPanel::SendPath));
            },
            10.0f};
}

// The steps are appended in the order they depend on: guild tab, talk key, press, release, upload,
// playback, then the HUD and the mail. Moving one means checking which state its condition expects
// from those before it.
void Autoplay::AddMessageSteps(std::vector<Step>& steps) {
    steps.push_back({"the relayed line shows in the chat window", [] { return ChatWindow() != nullptr; },
                     [] {
                         UIChatContentPanel* window = ChatWindow();
                         engine::Debug::Log("autoplay: the chat window's input is \"" + window->input()->value() +
                                            "\" again; its world tab shows " +
                                            std::to_string(window->contentList()->totalCount) + " lines, the last: " +
                                            LastRowText(window));
                     },
                     10.0f});
    steps.push_back({"open the chat window's guild tab",
                     [] { return ChatWindow() && Singleton<GuildController>::GetInstance()->get_IsInGuild(); },
                     [] {
                         // If the tab cannot be found nothing is clicked, and the following step
                         // keeps waiting because the current tab does not become the guild one.
                         if (UITab* guild = ChatWindow()->tab(NewChatManager::TabGuild)) guild->OnClick();
                     },
                     5.0f});
    // Waits for the tab change to take effect and for the text input to show, since the switch
    // tapped here belongs to that input mode. The next step then waits for the talk key to appear.
    steps.push_back({"turn the input to the hold-to-talk key",
                     [] { return Chat()->m_curTab == NewChatManager::TabGuild && Shown(UIChatContentPanel::TextInputPath); },
                     [] { Tap(ObjectCommon::GetChild(ChatWindow()->gameObject(), UIChatContentPanel::TextSwitchPath)); },
                     5.0f});
    steps.push_back({"hold the guild tab's record key", [] { return Shown(UIChatContentPanel::TalkPath); },
                     [] {
                         // The tone and the recogniser's script must be set up before the press,
                         // so that the recording has its sound and its transcript from the
                         // beginning.
                         iOS::Microphone::UseTone(DemoToneHz);
                         iOS::IFlySpeechRecognizer::Script said;
                         said.text = DemoTranscript;
                         said.parts = 2;
                         said.latencyFrames = 2;
                         iOS::IFlySpeechRecognizer::Queue(said);
                         LogVoicePlayState();
                         // A press is sent instead of a click because the hold spans two steps:
                         // this one sends true and the release step sends false to the same
                         // object.
                         ZtUIEventListener::Get(ObjectCommon::GetChild(ChatWindow()->gameObject(),
                                                                       UIChatContentPanel::TalkPath))
                             ->OnPress(true);
                         // Read after the press and in the same action, so that the sent message
                         // and the play events can later be matched to this recording.
                         voiceRun.name = VoiceManager::get_instance()->recordName;
                         voiceRun.pressedAt = engine::Time::time();
                         engine::Debug::Log("autoplay: recording " + voiceRun.name + " on tab " +
                                            std::to_string(Chat()->m_curTab) + " from a " +
                                            std::to_string(static_cast<int>(DemoToneHz)) + " Hz tone");
                     },
                     10.0f});
    // Measures game time from the press: a key pressed at 10.0 is released at the first check from
    // about 12.3 on. The window is required too, because the action looks up the key inside it.
    steps.push_back({"release the record key",
                     [] { return engine::Time::time() - voiceRun.pressedAt >= DemoHoldSeconds && ChatWindow(); },
                     [] {
                         // The text form of 2.3 is "2.300000", and its first three characters give
                         // "2.3". The file size is read before the release, while the key is still
                         // held.
                         engine::Debug::Log("autoplay: released after " + std::to_string(DemoHoldSeconds).substr(0, 3) +
                                            " s; record.pcm holds " + std::to_string(RecordedBytes()) + " bytes");
                         ZtUIEventListener::Get(ObjectCommon::GetChild(ChatWindow()->gameObject(),
                                                                       UIChatContentPanel::TalkPath))
                             ->OnPress(false);
                     },
                     5.0f});
    steps.push_back({"the voice is uploaded and sent on the guild channel", [] { return VoiceSent(); },
                     [] {
                         // The pointer can be followed without a test because VoiceSent has
                         // already found it set and holding at least one parameter.
                         const auto& sent = *Chat()->m_lastSendContent;
                         engine::Debug::Log("autoplay: 1794 sent on channel " + std::to_string(Chat()->m_lastSendChannel) +
                                            ": voice " + sent.param(0) + ", " + std::to_string(sent.voice_duration()) +
                                            " s, \"" + sent.content() + "\"");
                     },
                     15.0f});
    steps.push_back({"the relayed voice line is downloaded and played back", [] { return VoicePlayedBack(); },
                     [] {
                         // VoicePlayedBack has established that the log has an entry, so taking
                         // the last one is valid; it is copied here.
                         const auto played = iOS::AVAudioPlayer::PlayedLog().back();
                         engine::Debug::Log("autoplay: voice " + voiceRun.name + " played " +
                                            std::to_string(played.dataBytes) + " bytes of 8 kHz audio; music " +
                                            (SingleBase<SoundManager>::GetInstance()->get_enable_music() ? "on" : "off") +
                                            " again");
                         // Hides the message window before the HUD steps. The mail steps need it
                         // visible again, this time on its mail page.
                         SingleBase<ZtUIManager>::GetInstance()->ShowPanel(CMessagePanel::PanelName, false);
                     },
                     15.0f});
    steps.push_back({"the friend's horn has run in the HUD's marquee",
                     [] {
                         // The horn is searched for within the label's text, so anything printed
                         // around it does not matter. The chat strip is part of the condition
                         // because the action reads its rows unchecked.
                         CHudHornPanel* marquee = HudMarquee();
                         return HudChatStrip() && marquee && marquee->label() &&
                                marquee->label()->text().find(DemoSocial::DemoHorn) != std::string::npos;
                     },
                     [] {
                         engine::Debug::Log("autoplay: HUD marquee: " + HudMarquee()->label()->text());
                         std::string lines;
                         // A row without a content label is skipped, so the log can list fewer
                         // lines than the strip has rows.
                         for (MiniChatItem* row : HudChatStrip()->get_shownRows())
                             if (NewUIRichLabel* text = ObjectCommon::GetNewUIRichLabel(row->gameObject(), MiniChatItem::ContentPath))
                                 lines += " | " + text->text();
                         engine::Debug::Log("autoplay: HUD chat strip:" + lines);
                     },
                     10.0f});
    steps.push_back({"tap the HUD's mail button",
                     [] {
                         // Waits for the button to be active as well as present, so the tap does
                         // not go to a hidden one.
                         CHudChatPanel* strip = HudChatStrip();
                         engine::GameObject* mail = strip ? ObjectCommon::GetChild(strip->gameObject(), CHudChatPanel::MailPath) : nullptr;
                         return mail && mail->activeSelf();
                     },
                     [] { Tap(ObjectCommon::GetChild(HudChatStrip()->gameObject(), CHudChatPanel::MailPath)); },
                     10.0f});
    steps.push_back({"tap the gift mail's row once the mail list has arrived",
                     [] { return MailPage() && MailPage()->GetMailInfoByMailId(DemoSocial::DemoGiftMailId); },
                     [] {
                         CMailPanel* page = MailPage();
                         std::string line = "autoplay: the mail page lists " + std::to_string(page->list()->totalCount) + " mails:";
                         // The count above covers the whole list, but titles are logged for these
                         // two mails alone, and one without a row is left out.
                         for (std::uint64_t id : {DemoSocial::DemoMailId, DemoSocial::DemoGiftMailId})
                             if (CMailInfo* row = page->GetMailInfoByMailId(id))
                                 line += " [" + LabelText(row->gameObject(), CMailInfo::TitlePath) + "]";
                         engine::Debug::Log(line);
                         // The condition waited for this very row, so it is used without a null
                         // test, unlike the rows in the loop.
                         Tap(page->GetMailInfoByMailId(DemoSocial::DemoGiftMailId)->gameObject());
                     },
                     10.0f});
    steps.push_back({"the mail opens in the reading view; take its gift",
                     [] { return ReadingView(DemoSocial::DemoGiftMailId) != nullptr; },
                     [] {
                         engine::GameObject* view = ReadingView(DemoSocial::DemoGiftMailId)->gameObject();
                         // The texts are logged before the tap, so the action label is the one
                         // shown while the gift is still to be taken.
                         engine::Debug::Log("autoplay: mail " + std::to_string(DemoSocial::DemoGiftMailId) + " read: \"" +
                                            LabelText(view, CMailContentPanel::TitlePath) + "\" from " +
                                            LabelText(view, CMailContentPanel::SenderPath) + ": " +
                                            LabelText(view, CMailContentPanel::BodyPath) + " [" +
                                            LabelText(view, CMailContentPanel::ActionLabelPath) + "]");
                         Tap(ObjectCommon::GetChild(view, CMailContentPanel::ActionPath));
                     },
                     10.0f});
    steps.push_back({"the gift is taken from the mail",
                     [] {
                         // Checks the stored mail data, not the view: the gift counts as taken
                         // once the brief no longer has an attachment. A missing brief keeps the
                         // step waiting and is not mistaken for success.
                         const pb::PBMsgMailBrief* brief =
                             Singleton<MailDataMgr>::GetInstance()->GetMailBriefById(DemoSocial::DemoGiftMailId);
                         return brief && !brief->has_attach();
                     },
                     [] {
                         engine::Debug::Log("autoplay: mail " + std::to_string(DemoSocial::DemoGiftMailId) +
                                            "'s gift taken (2570)");
                         // Closes the message window that the mail steps worked in, so the run
                         // goes on from the HUD.
                         SingleBase<ZtUIManager>::GetInstance()->ShowPanel(CMessagePanel::PanelName, false);
                     },
                     10.0f});
}

}  // namespace zt::app
