/*
 * Drives the chat window through its panel manager and checks what a player would see and what
 * goes out to the server. Install lays down the config, user, texts and window, then Open shows
 * the window on a tab and pumps until its sub-panels have started. From there the tests act
 * through taps, arriving lines or direct calls on the content panel, and read the result from
 * widgets, from the chat manager's fields or from captured requests. Tests that inspect requests
 * call Connect before Open. Install has to come first, because the window does not exist until
 * then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/chat/ChatPredefine.h"
#include "features/chat/UIChatBottomPanel.h"
#include "features/chat/UIChatBroadCastPanel.h"
#include "features/chat/UIChatContentPanel.h"
#include "features/chat/UIChatMemberItem.h"
#include "features/chat/UINewChatItem.h"
#include "features/chat/UINewChatPanel.h"
#include "features/chat/tests/ChatTestSupport.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/PackDataManager.h"
#include "platform/engine/Prefab.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/ids/social.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ChatWindowBuilder.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/UiPanelFixture.h"
#include "ui/controls/UITab.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"

namespace zt::chattest {
namespace {

using testing::ChatWindowBuilder;
// The consume strings in Install spell out the same ids, "5001,1" and "5002,10", so a change here
// has to be made there too.
constexpr int HornItem = 5001, YuanBao = 5002;

// Fixture for the tests on the whole window. The window is built by Install rather than in SetUp,
// so that a test can choose the battle scene or the prefab before anything is created.
class ChatWindowTest : public ChatTest {
protected:
    // Call once per test, before Open. It writes the items and channels, then the user and the
    // texts, and last makes the window and hands it to the panel manager under the name that the
    // chat code opens it by.
    void Install(bool battleScene = false, bool fromPrefab = false) {
        auto channels = StandardChannels();
        // The horn channel can be paid in two ways: option 41 takes one of item 5001, option 42
        // takes ten of item 5002. The horn test expects these option numbers as the consume_id of
        // its requests.
        for (auto& c : channels)
            if (c.type == pb::CHANNEL_HORN) c.consumes = {{41, "5001,1"}, {42, "5002,10"}};
        testing::ItemFixtureBuilder items;
        items.Item({.id = HornItem, .type = 301, .name = "horn"}).Item({.id = YuanBao, .type = 203, .name = "gold"});
        testing::RowMessage setting;
        // The scene value 0 is what the test itself runs under, so listing it here makes the chat
        // treat the test as being inside a battle scene. Without the row the near tab's battle
        // scene case cannot be reached.
        if (battleScene) setting.Message(12, testing::RowMessage().Int32(3, 0));  // the scene outside any scene: 0
        items.Object("ConfClientSetting", "ConfClientSetting", setting.bytes());
        InstallConfig(items, channels);
        MakeUser();
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        // The {0} in these texts is filled in by the panel, so tests can compare whole strings
        // such as "2 new", "wait 9s" and "up to 30".
        strings->AddStaticString(ChatPredefine::StaticGroup, UIChatContentPanel::NewLinesKey, "{0} new");
        strings->AddStaticString(ChatPredefine::StaticGroup, UIChatContentPanel::CooldownHintKey, "wait {0}s");
        strings->AddStaticString(ChatPredefine::StaticGroup, UIChatContentPanel::LengthHintKey, "up to {0}");
        if (fromPrefab) {
            window = engine::Instantiate(ChatWindowBuilder::MessageWindowPrefab()->Make());
            // The instance has to be hidden before the manager gets it, so that showing it through
            // Open is what activates it.
            window->SetActive(false);
        } else {
            window = ChatWindowBuilder::MessageWindow();
        }
        // Registers the panel and ties it to the window object under one name; a different name in
        // either call would leave OpenChatPanel without this window.
        panels.Panel(ChatPredefine::MessagePanelName, 1);
        panels.Object(ChatPredefine::MessagePanelName, window);
        panels.InitManager();
    }
    // Opens through the chat manager, as game code does, and returns with the sub-panels started.
    // The three pumps are stages that depend on each other: with fewer, content() could be reached
    // before it exists or before it has started.
    void Open(int tab, const runtime::BoxArray& args = {}) {
        chat()->OpenChatPanel(tab, args);
        panels.Pump();  // the load arrives
        panels.Pump();  // the window starts and makes its sub-panels
        panels.Pump();  // they start
    }
    // Hides the window through the manager instead of deactivating the object, so the closing
    // steps of the panel run, such as dropping a kept recruit link.
    void Close() {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ChatPredefine::MessagePanelName, false);
        panels.Pump();
    }
    // Looks the page up afresh on each call. It and the accessors below need a window that has
    // been through Open, since the sub-panels are made when the window starts.
    UINewChatPanel* page() const { return ChatWindowBuilder::ChatPage(window)->GetComponent<UINewChatPanel>(); }
    UIChatContentPanel* content() const { return page()->contentPanel(); }
    // Takes a path relative to the content panel, not to the window. A path that does not exist is
    // not handled here.
    engine::GameObject* Content(const char* path) const {
        return content()->gameObject()->transform()->Find(path)->gameObject();
    }
    // Reads the object's own active flag, so it says nothing about whether a parent is hidden.
    bool Shown(const char* path) const { return Content(path)->activeSelf(); }
    // Goes through the object's click listener, so it also proves that the panel has wired the
    // button; an object without a listener cannot be tapped.
    void Tap(engine::GameObject* object) { object->GetComponent<ZtUIEventListener>()->Click(); }
    // Feeds a line in where a server broadcast would arrive. The speaker is named after the id, so
    // 700 becomes "p700", and the stored item is handed back.
    NewChatItemPtr Arrive(int channel, const std::string& text, int speaker = OtherRole) {
        pb::PBPlayerMainData who = testing::Player(speaker, std::string("p").append(std::to_string(speaker)), 30);
        return chat()->OnChatContentNotify(
            std::make_shared<pb::PBMsgChatBroadcast>(testing::ChatLine(channel, text, &who)), true);
    }

    testing::UiPanelFixture panels;
    // Null until Install has run. One test destroys the window itself to watch its end.
    engine::GameObject* window = nullptr;
};

TEST_F(ChatWindowTest, OpensOnItsTabWithTheTabsTheSceneAndPartnerAllow) {
    Install(/*battleScene=*/true);
    // Has to listen before Open, or the event raised by the first show would be missed.
    EventLog shown({UINewChatPanel::ShownEvent});
    Open(NewChatManager::TabGuild);

    ASSERT_TRUE(window->activeSelf());
    // Checks the whole row of tabs: the index doubles as the tab id, and exactly the guild tab may
    // be selected. The private tab's label is empty because no partner has been chosen.
    for (int i = 0; i < UIChatContentPanel::TabCount; ++i) {
        UITab* t = content()->tab(i);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<UILabel>()->text(),
                  i == NewChatManager::TabPrivate ? "" : ChatPredefine::TabNames[static_cast<size_t>(i)]);
        EXPECT_EQ(t->selected(), i == NewChatManager::TabGuild) << i;
    }
    EXPECT_TRUE(content()->tab(NewChatManager::TabNear)->gameObject()->activeSelf()) << "inside a battle scene";
    EXPECT_FALSE(content()->tab(NewChatManager::TabCity)->gameObject()->activeSelf());
    EXPECT_FALSE(content()->tab(NewChatManager::TabPrivate)->gameObject()->activeSelf()) << "no partner";
    // without a guild the guild tab takes no input
    EXPECT_TRUE(Shown(UIChatContentPanel::NoInputPath));
    EXPECT_FALSE(Shown(UIChatContentPanel::TextInputPath));
    EXPECT_EQ(shown.log.size(), 1u);

    Close();
    Open(NewChatManager::TabCity);
    // City was asked for but is hidden in a battle scene, so the manager has to settle on a tab
    // that can be seen.
    EXPECT_EQ(chat()->m_curTab, NewChatManager::TabNear) << "the city tab gives way inside a battle scene";
    EXPECT_EQ(shown.log.size(), 2u) << "every show raises it once";
}

// Below the messages sits a text row, a voice row or a row that gives the reason why nothing can
// be typed. The test walks through tabs of both kinds and then switches the world tab from text to
// voice.
TEST_F(ChatWindowTest, InputRowFollowsTheTab) {
    Install();
    Open(NewChatManager::TabWorld);
    struct Case {
        int tab;
        const char* row;
        const char* reason;
    };
    const std::vector<Case> cases{
        {NewChatManager::TabWorld, UIChatContentPanel::TextInputPath, ""},
        {NewChatManager::TabSystem, UIChatContentPanel::NoInputPath, ChatPredefine::InputSystemKey},
        {NewChatManager::TabTeam, UIChatContentPanel::NoInputPath, ChatPredefine::InputNoTeamKey},
        {NewChatManager::TabPrivateList, UIChatContentPanel::NoInputPath, ChatPredefine::InputPrivateListKey},
        {NewChatManager::TabCamp, UIChatContentPanel::TextInputPath, ""},
    };
    // The window stays open between the cases, so this also covers the change from one row to
    // another: a row left over from the previous tab fails the inner loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        content()->SelectTab(c.tab);
        for (const char* row : {UIChatContentPanel::TextInputPath, UIChatContentPanel::VoiceInputPath,
                                UIChatContentPanel::NoInputPath})
            EXPECT_EQ(Shown(row), std::string(row) == c.row) << row;
        // The expected reason is the bare text key. None of these keys is given a text in Install,
        // so the label shows the key itself.
        if (std::string(c.row) == UIChatContentPanel::NoInputPath) {
            EXPECT_EQ(Content(UIChatContentPanel::NoInputLabelPath)->GetComponent<UILabel>()->text(), c.reason);
        }
    }
    content()->SelectTab(NewChatManager::TabWorld);
    EXPECT_EQ(content()->input()->characterLimit, 30);
    Tap(Content(UIChatContentPanel::TextSwitchPath));
    EXPECT_TRUE(Shown(UIChatContentPanel::VoiceInputPath));
    EXPECT_FALSE(Shown(UIChatContentPanel::TextInputPath));
    EXPECT_EQ(chat()->m_inputShowType, 1);
}

// New lines must not move a player who has scrolled away. The test first fills the list with the
// reader at the end, then scrolls up and lets two more lines arrive.
TEST_F(ChatWindowTest, ArrivingLinesKeepAReaderInPlaceAndCountUnderTheHint) {
    Install();
    Open(NewChatManager::TabWorld);
    for (int i = 0; i < 12; ++i) Arrive(pb::CHANNEL_WORLD, "line " + std::to_string(i));
    UIListView* list = content()->contentList();
    EXPECT_EQ(list->totalCount, 12);
    // Twelve lines are held but at most ten row objects exist, so rows are reused while scrolling
    // and a row object cannot stand for a fixed message.
    EXPECT_LE(list->GetChildInstanceCount(), 10);
    EXPECT_TRUE(list->IsMoveEnd()) << "a reader at the end follows new lines";
    EXPECT_FALSE(Shown(UIChatContentPanel::NewLinesPath));

    list->MoveToStart(true);  // the player scrolls up to read
    // A copy of the position, taken after the scroll, so the comparison below notices any shift
    // caused by the arriving lines.
    const engine::Vector3 reading = list->transform()->localPosition();
    Arrive(pb::CHANNEL_WORLD, "new one");
    Arrive(pb::CHANNEL_WORLD, "new two");
    EXPECT_EQ(list->transform()->localPosition(), reading);
    EXPECT_EQ(content()->newLineCount, 2);
    ASSERT_TRUE(Shown(UIChatContentPanel::NewLinesPath));
    EXPECT_EQ(Content(UIChatContentPanel::NewLinesLabelPath)->GetComponent<UILabel>()->text(), "2 new");

    // Tapping the hint does three things at once: it jumps to the end, sets the count back to zero
    // and hides the hint.
    Tap(Content(UIChatContentPanel::NewLinesPath));
    EXPECT_EQ(content()->newLineCount, 0);
    EXPECT_FALSE(Shown(UIChatContentPanel::NewLinesPath));
    EXPECT_TRUE(list->IsMoveEnd());
}

// A measured height of 0 is a real result and must be remembered like any other. If 0 were read as
// "not measured yet", three more shows of 30 lines would bring the counter from 30 to 120.
TEST_F(ChatWindowTest, ALineThatMeasuresNothingIsMeasuredOnce) {
    Install();
    Open(NewChatManager::TabWorld);
    // Lines without a speaker draw nothing and measure 0.
    auto& lines = chat()->m_tabMessages[NewChatManager::TabWorld];
    // The lines go straight into the tab's store, past the arrival path, so nothing measures them
    // before the first Show below.
    for (int i = 0; i < 30; ++i) {
        auto message = std::make_shared<pb::PBMsgChatBroadcast>(testing::ChatLine(pb::CHANNEL_WORLD, "x"));
        message->clear_speaker();
        lines.push_back(std::make_shared<NewChatItem>(message));
    }
    content()->Show(false);
    EXPECT_EQ(content()->measuredLines, 30);
    for (int i = 0; i < 3; ++i) content()->Show(true);
    EXPECT_EQ(content()->measuredLines, 30);
    // a reused row is measured again
    lines.front()->SetBroadCast(lines.front()->broadcast);
    content()->Show(true);
    EXPECT_EQ(content()->measuredLines, 31);
}

// The press callback is static and shared by windows. A window that goes may clear its own
// callback but not one that was set later, or the newer window would stop reacting to presses.
TEST_F(ChatWindowTest, TheWindowsEndLeavesAPressCallbackSetSince) {
    Install();
    Open(NewChatManager::TabWorld);
    ASSERT_TRUE(UINewChatItem::pressCallback());
    int pressed = 0;
    // A newer window's, set before this one goes.
    UINewChatItem::pressCallback() = OnPressDelegate([&](engine::GameObject*, bool, const std::string&) { ++pressed; });
    // The frame step lets the destruction run its course; checking before it would test nothing.
    engine::Object::Destroy(window);
    frames.Step();
    ASSERT_TRUE(UINewChatItem::pressCallback());
    UINewChatItem::pressCallback()(nullptr, true, "line");
    EXPECT_EQ(pressed, 1);
}

// Two partners, one with 120 unread lines and one with none, show both states of the badge. The
// tab's own badge has to fall back to the text for large counts instead of printing 120.
TEST_F(ChatWindowTest, TheMemberListMarksPartnersAndCountsUnread) {
    Install();
    pb::PBPlayerMainData a = testing::Player(700, "a", 10), b = testing::Player(800, "b", 11);
    chat()->m_privateTargets.Set(700, a);
    chat()->m_privateTargets.Set(800, b);
    chat()->m_privateChats.GetOrAdd(700, ChatPrivateInfo(700)).set_NewChatCount(120);
    chat()->m_privateChats.GetOrAdd(800, ChatPrivateInfo(800)).set_NewChatCount(0);
    Open(NewChatManager::TabPrivateList);

    EXPECT_TRUE(Shown(UIChatContentPanel::MemberAreaPath));
    EXPECT_FALSE(Shown(UIChatContentPanel::ContentAreaPath));
    std::vector<std::string> names;
    for (UIListItem* item : content()->memberList()->items()) {
        auto* row = static_cast<UIChatMemberItem*>(item);
        names.push_back(row->get_role()->name());
        const bool badge = row->transform()->Find(UIChatMemberItem::BadgePath)->gameObject()->activeSelf();
        // Role 700 is the one with unread lines, so the badge has to be on for that row and off
        // for 800.
        EXPECT_EQ(badge, row->get_role()->role_id() == 700);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    UITab* list = content()->tab(NewChatManager::TabPrivateList);
    EXPECT_TRUE(list->transform()->Find("Badge")->gameObject()->activeSelf());
    EXPECT_EQ(list->transform()->Find("Badge/Count")->gameObject()->GetComponent<UILabel>()->text(),
              UIChatMemberItem::ManyUnreadText);
    EXPECT_TRUE(Shown(UIChatContentPanel::FriendSwitchPath));
    EXPECT_FALSE(Shown(UIChatContentPanel::PrivateSwitchPath));
}

TEST_F(ChatWindowTest, SendPutsTheLineOnTheWireAndAnAlteredRecruitLinkIsRefused) {
    Install();
    Connect();
    Open(NewChatManager::TabWorld);
    // Sets the text and taps the button, so the request is checked from the widget through to the
    // parsed bytes.
    content()->input()->set_value("hello");
    Tap(Content(UIChatContentPanel::SendPath));
    const auto sent = Sent(pb::ID_CHAT_C2S_CHAT_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    pb::PBMsgC2SChatRequest request;
    ASSERT_TRUE(request.ParseFromString(sent[0].body));
    EXPECT_EQ(request.chat_channel().channel_type(), pb::CHANNEL_WORLD);
    EXPECT_EQ(request.chat_content().content(), "hello");

    // Gives the pair of marks that enclose a recruit link's text. It has to be in place before
    // SetInputTeamURL, and the checks below look for these two characters in the input.
    Singleton<StaticStringMgr>::GetInstance()->AddStaticString(ChatPredefine::StaticGroup,
                                                               UIChatContentPanel::RecruitMarkKey, "[]");
    EventLog codes({107});
    // Attaching a team link also moves the chat to the recruit tab, so the send that follows goes
    // out from there.
    content()->SetInputTeamURL("[team]3", 77);
    EXPECT_EQ(chat()->m_curTab, NewChatManager::TabRecruit);
    // The link counts as intact while its marks stand as they were set. "team]3 hi" has lost the
    // opening one, and "[team]3 [x]" carries a second pair, so both are refused.
    EXPECT_TRUE(content()->CheckIsValidTeamURL("[team]3"));
    content()->input()->set_value("team]3 hi");  // the opening mark was removed
    Tap(Content(UIChatContentPanel::SendPath));
    EXPECT_EQ(codes.log, (std::vector<std::pair<int, std::string>>{{107, "code -50407"}}));
    EXPECT_EQ(content()->linkKind, UIChatContentPanel::TeamLink) << "kept to send again";
    EXPECT_FALSE(content()->CheckIsValidTeamURL("[team]3 [x]")) << "more of the mark typed";
    // Sent returns the requests gathered so far, the earlier "hello" among them. A count that is
    // still 1 shows that the refused line never went out.
    EXPECT_EQ(Sent(pb::ID_CHAT_C2S_CHAT_REQUEST, 0).size(), 1u);

    content()->ChangeInputContent("");
    EXPECT_EQ(content()->linkKind, UIChatContentPanel::NoLink) << "clearing the input drops the link";
}

// The demo's window: the prefab of registered scripts the demo's bundle carries.
TEST_F(ChatWindowTest, TheWindowFromItsPrefabSendsTheTypedLineAndTakesTheTalkKey) {
    // Runs the same steps on a window instantiated from the prefab, which shows that the scripts
    // find their widgets there as well: input, list, send button and talk key.
    Install(/*battleScene=*/false, /*fromPrefab=*/true);
    Connect();
    Open(NewChatManager::TabWorld);
    ASSERT_TRUE(content() && content()->input() && content()->contentList());
    Arrive(pb::CHANNEL_WORLD, "first");
    panels.Pump();
    EXPECT_EQ(content()->contentList()->totalCount, 1);

    // Insert goes through the input as typing does, unlike set_value in the other tests.
    content()->input()->Insert("typed");
    Tap(Content(UIChatContentPanel::SendPath));
    const auto sent = Sent(pb::ID_CHAT_C2S_CHAT_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    pb::PBMsgC2SChatRequest request;
    ASSERT_TRUE(request.ParseFromString(sent[0].body));
    EXPECT_EQ(request.chat_content().content(), "typed");

    Tap(Content(UIChatContentPanel::TextSwitchPath));
    ASSERT_TRUE(Shown(UIChatContentPanel::VoiceInputPath));
    auto* talk = ZtUIEventListener::Get(Content(UIChatContentPanel::TalkPath));
    // Recording lasts as long as the key is held: the press starts it and the release brings the
    // state back to idle.
    talk->OnPress(true);
    EXPECT_EQ(chat()->m_voiceState, NewChatManager::VoiceRecording) << "the key's collider takes the press";
    talk->OnPress(false);
    EXPECT_EQ(chat()->m_voiceState, NewChatManager::VoiceIdle);
}

// The placeholder shows the length limit until a line is sent, then the seconds left before the
// next one may go.
TEST_F(ChatWindowTest, TheWorldCooldownCountsDownInThePlaceholderOnceASecond) {
    Install();
    Connect();
    Open(NewChatManager::TabWorld);
    frames.Step(0.1f);
    EXPECT_EQ(content()->input()->defaultText, "up to 30");
    ASSERT_TRUE(chat()->OnSendMessage("hi"));
    // The steps add up to 1.0, 1.5 and 2.1 seconds after the send. The text may change at the
    // first and third but not at the second, where less than a second has passed since the last
    // refresh.
    frames.Step(1.0f);
    EXPECT_EQ(content()->input()->defaultText, "wait 9s");
    frames.Step(0.5f);
    EXPECT_EQ(content()->input()->defaultText, "wait 9s") << "refreshed once a second";
    frames.Step(0.6f);
    EXPECT_EQ(content()->input()->defaultText, "wait 8s");
}

// Copying turns a line's markup back into something a player could have typed, first checked on
// the parser alone and then through the long press.
TEST_F(ChatWindowTest, ALongPressCopiesTheLineWithFacesAndLinksAsText) {
    Install();
    Open(NewChatManager::TabWorld);
    struct Case {
        std::string line, typed;
    };
    // A known face becomes its phrase, so the smile tag turns into "/s"; a link shrinks to its
    // label; an unknown face vanishes. A tag that is never closed stays as it is.
    const std::vector<Case> cases{
        {"plain", "plain"},
        {"hi [I=20,20]faces:smile[/I]!", "hi /s!"},
        {"see [E=1206,2,500,1,5,3,1001]sword[/E] now", "see sword now"},
        {"[I=20,20]faces:smile[/I][E=4015,1,2,3]team[/E][I=20,20]faces:smile[/I]", "/steam/s"},
        {"[I=20,20]faces:unknown[/I]x", "x"},
        {"[E=1206,2]broken", "[E=1206,2]broken"},
    };
    for (const Case& c : cases) EXPECT_EQ(content()->ParseChatContent(c.line), c.typed) << c.line;

    engine::GameObject* copy = Content(UIChatContentPanel::CopyPath);
    engine::GameObject* row = Content(UIChatContentPanel::ContentAreaPath);
    content()->input()->set_value("typed ");
    // Calls the press handler directly with the raw line. No release follows, so the hold goes on
    // while the frames run: 1.4 seconds is too short and 1.6 is enough.
    content()->OnPressContentHandler(row, true, "hi [I=20,20]faces:smile[/I]");
    frames.Run(1.4f, 0.1f);
    EXPECT_FALSE(copy->activeSelf()) << "held for less than 1.5 s";
    frames.Run(0.2f, 0.1f);
    ASSERT_TRUE(copy->activeSelf());
    // The camera click reaches the panel for clicks on the copy button too. Hiding the button here
    // would take it away before its own tap could copy.
    content()->OnUICameraClick(copy);
    EXPECT_TRUE(copy->activeSelf()) << "a click on the button itself";
    Tap(copy);
    // The copied text is added to what was already typed and does not replace it.
    EXPECT_EQ(content()->input()->value(), "typed hi /s");
    EXPECT_FALSE(copy->activeSelf());

    content()->OnPressContentHandler(row, true, "x");
    frames.Run(1.6f, 0.1f);
    ASSERT_TRUE(copy->activeSelf());
    content()->OnUICameraClick(row);
    EXPECT_FALSE(copy->activeSelf()) << "a click elsewhere hides it";
}

// A horn is paid by the option whose toggle is on, even if the other one could be afforded. "too
// little gold" holds a horn but chooses gold, and 5 is less than the 10 needed, so it fails.
TEST_F(ChatWindowTest, TheHornInputIsPaidByTheChosenOption) {
    Install();
    Connect();
    Open(NewChatManager::TabWorld);
    struct Case {
        const char* what;
        bool byItem;
        int horns, gold;
        std::string code;  // shown code, or "" when sent
        int consumeId;
    };
    const std::vector<Case> cases{
        {"no horn", true, 0, 100, "code -50504", 0},
        {"too little gold", false, 1, 5, "code -50604", 0},
        {"by horn", true, 1, 0, "", 41},
        {"by gold", false, 0, 100, "", 42},
    };
    EventLog codes({107});
    // Counts the successful sends across the cases, because the captured requests pile up over the
    // whole test.
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Singleton<PackDataManager>::GetInstance()->SetItemCount(HornItem, c.horns);
        pb::PBPlayerNumericalData money;
        money.set_yuanbao(c.gold);
        Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&money, true, 0);
        // Forgets the cooldowns, so that an earlier case's send cannot be the reason why a later
        // one is refused.
        chat()->m_nextSendTime.clear();
        chat()->OnClickTrumpetBtn();
        UIChatBroadCastPanel* horn = page()->hornPanel();
        ASSERT_TRUE(horn->gameObject()->activeSelf());
        // Sets both toggles explicitly, so the choice does not depend on the previous case or on a
        // toggle group.
        horn->transform()->Find(UIChatBroadCastPanel::ItemTogglePath)->gameObject()->GetComponent<UIToggle>()->set_value(c.byItem);
        horn->transform()->Find(UIChatBroadCastPanel::CurrencyTogglePath)->gameObject()->GetComponent<UIToggle>()->set_value(!c.byItem);
        horn->SetInput("loud");
        // Cleared just before the send, so the first entry afterwards belongs to this attempt.
        codes.log.clear();
        horn->OnClickSendMessage();
        if (!c.code.empty()) {
            ASSERT_FALSE(codes.log.empty());
            EXPECT_EQ(codes.log.front().second, c.code);
            EXPECT_TRUE(horn->gameObject()->activeSelf()) << "stays open";
            continue;
        }
        EXPECT_FALSE(horn->gameObject()->activeSelf()) << "closes on success";
        EXPECT_EQ(chat()->m_curTab, NewChatManager::TabHorn);
        // The count goes up only for cases that were sent, and the newest request is the last one.
        const auto requests = Sent(pb::ID_CHAT_C2S_CHAT_REQUEST, ++sent);
        ASSERT_EQ(requests.size(), sent);
        pb::PBMsgC2SChatRequest request;
        ASSERT_TRUE(request.ParseFromString(requests.back().body));
        EXPECT_EQ(request.chat_channel().channel_type(), pb::CHANNEL_HORN);
        EXPECT_EQ(request.consume_id(), c.consumeId);
        // A successful horn moves the chat to the horn tab; going back to the world tab gives the
        // next case the same start.
        chat()->m_curTab = NewChatManager::TabWorld;
    }
}

TEST_F(ChatWindowTest, ARecruitLinkAskedForWhileClosedIsPostedWhenTheWindowOpens) {
    Install();
    // Called with the window closed, so the request has to open it itself and hold the link until
    // there is an input to put it in. That is why the test pumps by hand instead of using Open.
    chat()->ChatToTeamRecruit("team", 77, 3, 0, 0, 4015);
    panels.Pump();
    panels.Pump();
    ASSERT_TRUE(window->activeSelf());
    EXPECT_EQ(chat()->m_curTab, NewChatManager::TabRecruit);
    EXPECT_EQ(content()->linkKind, UIChatContentPanel::TeamLink);
    EXPECT_EQ(content()->teamId, 77);
    EXPECT_EQ(content()->input()->value(), chat()->m_linkText);
    EXPECT_FALSE(chat()->m_linkText.empty()) << "kept until the window closes";
    Close();
    EXPECT_TRUE(chat()->m_linkText.empty());

    // asked for while open: the event posts it at once and clears it
    Open(NewChatManager::TabWorld);
    chat()->ChatToTeamRecruit("crew", 78, 2, 0, 0, 4015);
    // No pump in between: with the window open the link lands during the call, so nothing may be
    // left over for a later opening.
    EXPECT_EQ(content()->teamId, 78);
    EXPECT_TRUE(chat()->m_linkText.empty());
    EXPECT_EQ(chat()->m_linkValue, 0);
}

TEST_F(ChatWindowTest, TheDrawerPutsFacesAndItemLinksIntoTheOpenInputAndSlides) {
    Install();
    Open(NewChatManager::TabWorld);
    UIChatBottomPanel* drawer = page()->bottomPanel();
    ASSERT_NE(drawer, nullptr);
    EXPECT_FLOAT_EQ(drawer->transform()->localPosition().y, -ChatWindowBuilder::DrawerHeight) << "starts closed";
    chat()->OnClickAdditionBtn();
    // Two seconds are more than the slide takes, so the position read afterwards is the resting
    // one.
    frames.Step(2.0f);
    EXPECT_FLOAT_EQ(drawer->transform()->localPosition().y, UINewChatPanel::DrawerTop);
    EXPECT_TRUE(drawer->transform()->Find(UIChatBottomPanel::ClosePath)->gameObject()->activeSelf());

    ASSERT_EQ(drawer->facesList()->GetChildInstanceCount(), 1);
    content()->input()->set_value("hey ");
    // The same face entry is clicked twice, first with the chat input as the target and then with
    // the horn input, so the target has to be looked up at the click and not when the drawer is
    // built.
    auto* face = static_cast<UIChatBottomImage*>(drawer->facesList()->items()[0]);
    face->OnImageClick(nullptr);
    EXPECT_EQ(content()->input()->value(), "hey /s");

    // with the horn input shown a face goes there
    chat()->OnClickTrumpetBtn();
    face->OnImageClick(nullptr);
    EXPECT_EQ(page()->hornPanel()->input()->value(), "/s");
    // The chat input keeps its single "/s", which shows that the second face went to one input and
    // not to both.
    EXPECT_EQ(content()->input()->value(), "hey /s");

    Tap(drawer->transform()->Find(UIChatBottomPanel::ClosePath)->gameObject());
    frames.Step(2.0f);
    EXPECT_FLOAT_EQ(drawer->transform()->localPosition().y, -ChatWindowBuilder::DrawerHeight);
}

}  // namespace
}  // namespace zt::chattest
