/*
 * Checks the chat strip on the HUD: its rows of recent lines, the box that expands, the shortcut
 * buttons, the private partner's portrait and the voice buttons. SetUp loads the settings and
 * starts a strip, and after that the tests work through lines, events and listeners and read the
 * strip's widgets. Some checks follow state held outside the strip, in the chat, mail and friend
 * managers, which the strip mirrors through events and callbacks. The settings and the user have
 * to be in place before the strip is activated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/chat/CHudChatPanel.h"
#include "features/chat/ChatPredefine.h"
#include "features/chat/MiniChatItem.h"
#include "features/chat/UImini_chat_setting_panel.h"
#include "features/chat/tests/ChatTestSupport.h"
#include "features/social/FriendMgr.h"
#include "features/social/MailDataMgr.h"
#include "features/social/PortraitManager.h"
#include "platform/widgets/UIEventListener.h"
#include "testing/ChatWindowBuilder.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIWidget.h"

namespace zt::chattest {
namespace {

using testing::ChatWindowBuilder;

// Fixture with one started strip. Tests that need a second strip build it themselves.
class HudStripTest : public ChatTest {
protected:
    void SetUp() override {
        InstallConfig();
        MakeUser();
        // Comes before the strip is made, because the settings decide which lines the mini chat
        // lets through.
        chat()->InitChatSetting();
        object = ChatWindowBuilder::HudChatStrip();
        object->SetActive(true);
        frames.Step();
        strip = object->GetComponent<CHudChatPanel>();
    }
    // Sends a line on channel 1 through the arrival path, so the rows change as they do for a real
    // broadcast.
    void Say(const std::string& text, int speaker = OtherRole) {
        pb::PBPlayerMainData who = testing::Player(speaker, "pal", 30);
        chat()->OnChatContentNotify(std::make_shared<pb::PBMsgChatBroadcast>(testing::ChatLine(1, text, &who)), true);
    }
    // Finds a part by its path below the strip's root; hidden parts are found as well, which the
    // mail and invite checks rely on.
    engine::GameObject* Part(const char* path) const { return object->transform()->Find(path)->gameObject(); }

    engine::GameObject* object = nullptr;
    CHudChatPanel* strip = nullptr;
};

// The strip keeps seven row objects but shows six. Index 0 is the newest line at the bottom, and
// higher indexes lie further up.
TEST_F(HudStripTest, SevenLinesGiveSixRowsWithTheNewestAtTheBottom) {
    for (int i = 1; i <= 7; ++i) Say("line " + std::to_string(i));
    const auto& rows = strip->get_shownRows();
    ASSERT_EQ(rows.size(), 7u);
    std::vector<std::string> shown;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->gameObject()->activeSelf()) shown.push_back(rows[i]->label()->text().substr(rows[i]->label()->text().rfind(' ') + 1));
    EXPECT_EQ(shown, (std::vector<std::string>{"7", "6", "5", "4", "3", "2"})) << "six lines, newest first";
    EXPECT_FALSE(rows[6]->gameObject()->activeSelf()) << "the seventh row object is hidden";
    EXPECT_FLOAT_EQ(rows[0]->transform()->localPosition().y, 0.0f) << "a one-line newest sits at the bottom";
    // A one-line row is 30 high, so row 1 starts at 30 and row 5 at 5 * 30 = 150.
    EXPECT_FLOAT_EQ(rows[1]->transform()->localPosition().y, 30.0f);
    EXPECT_FLOAT_EQ(rows[5]->transform()->localPosition().y, 150.0f);

    Say("line 8");
    // After an eighth line there are still seven objects; the row that held the oldest line is
    // filled again and moved to the front.
    EXPECT_EQ(strip->get_shownRows().size(), 7u) << "the oldest object is reused";

    Say(std::string(60, 'w'));  // two lines or more: raised by half its height
    const int tall = strip->get_shownRows()[0]->get_contentHeight();
    ASSERT_GE(tall, 35);
    // The halving is done in whole numbers, and the next row keeps its 30 units on top of it. A
    // row 50 high would sit at 25 and the one above it at 55. A one-line row gets no such lift.
    EXPECT_FLOAT_EQ(strip->get_shownRows()[0]->transform()->localPosition().y, static_cast<float>(tall / 2));
    EXPECT_FLOAT_EQ(strip->get_shownRows()[1]->transform()->localPosition().y, static_cast<float>(tall / 2 + 30));

    // Pushes just the event, to test the strip's own reaction to it: its rows go away, and one
    // refresh then makes one row and not a full set.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(NewChatManager::ClearedEvent, true, 0.0f);
    EXPECT_TRUE(strip->get_shownRows().empty());
    strip->AddChatMessage(true);
    EXPECT_EQ(strip->get_shownRows().size(), 1u) << "the next refresh makes a single row";
}

TEST_F(HudStripTest, TheArrowExpandsAndCollapsesTheBox) {
    auto* box = Part(CHudChatPanel::BoxPath)->GetComponent<UIWidget>();
    auto* clip = Part(CHudChatPanel::ClipPath)->GetComponent<UIPanel>();
    // Gathers the values that the arrow changes into one vector, so a step that forgets one of
    // them fails the comparison.
    auto state = [&] {
        return std::vector<float>{static_cast<float>(box->height()), clip->transform()->localPosition().y,
                                  clip->clipOffset().y, clip->baseClipRegion().w,
                                  Part(CHudChatPanel::PrivatePath)->transform()->localPosition().y,
                                  Part(CHudChatPanel::MailPath)->transform()->localPosition().y,
                                  Part(CHudChatPanel::ArrowPath)->transform()->localEulerAngles().z};
    };
    // The order matches the lambda: box height, clip position, clip offset, clip region, private
    // button, mail button, arrow angle. The box is 12 more than the clip region in both states,
    // 102 against 90 and 180 against 168.
    const std::vector<float> collapsed{102, 60.9f, 15.9f, 90, 165, 165, 0};
    EXPECT_EQ(state(), collapsed);
    Part(CHudChatPanel::ArrowPath)->GetComponent<ZtUIEventListener>()->Click();
    EXPECT_FALSE(strip->get_isCollapsed());
    EXPECT_EQ(state(), (std::vector<float>{180, 60.8f, 55.52f, 168, 246.5f, 246.5f, 180}));
    Part(CHudChatPanel::ArrowPath)->GetComponent<ZtUIEventListener>()->Click();
    // The comparison is exact, so the collapsed layout has to be set from fixed values; adding and
    // subtracting offsets could leave a small rest behind.
    EXPECT_EQ(state(), collapsed);
}

TEST_F(HudStripTest, TheShortcutButtonsOpenTheirPanels) {
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    // The tab column gives the chat tab expected after the click. The settings and friend buttons
    // leave it on the world tab, where each round starts.
    const struct {
        const char* button;
        const char* panel;
        int tab;
    } rows[] = {
        {CHudChatPanel::SettingsPath, UImini_chat_setting_panel::PanelName, NewChatManager::TabWorld},
        {CHudChatPanel::GuildChatPath, ChatPredefine::MessagePanelName, NewChatManager::TabGuild},
        {CHudChatPanel::TeamChatPath, ChatPredefine::MessagePanelName, NewChatManager::TabTeam},
        {CHudChatPanel::FriendApplyPath, CHudChatPanel::FriendPanelName, NewChatManager::TabWorld},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        // Puts back the tab and hides the target panel. The guild and team buttons share one
        // panel, so without this the second could pass on what the first had opened.
        chat()->m_curTab = NewChatManager::TabWorld;
        ui->ShowPanel(row.panel, false);
        Part(row.button)->GetComponent<ZtUIEventListener>()->Click();
        EXPECT_TRUE(ui->IsPanelShown(row.panel));
        EXPECT_EQ(chat()->m_curTab, row.tab);
    }
}

TEST_F(HudStripTest, PrivatePartnerPortraitMailButtonAndVoiceButtons) {
    pb::PBPlayerMainData partner = testing::Player(700, "pal", 20);
    partner.set_role_face(9);
    chat()->m_privateTargets.Set(700, partner);
    // Setting the unread count is what makes the strip pick this partner; the target has to be
    // stored before, since the portrait is drawn from its data.
    chat()->m_privateChats.GetOrAdd(700, ChatPrivateInfo(700)).set_NewChatCount(2);
    ASSERT_TRUE(strip->get_privateTarget());
    EXPECT_EQ(strip->get_privateTarget()->role_id(), 700);
    EXPECT_EQ(PortraitManager::drawnHeads().at(strip->portrait()).faceId, 9);

    // Empties the record of drawn heads, so a portrait left from partner 700 is not taken for one
    // of partner 800.
    PortraitManager::drawnHeads().clear();
    pb::PBPlayerMainData faceless = testing::Player(800, "nobody", 20);
    chat()->m_privateTargets.Set(800, faceless);
    chat()->m_privateChats.GetOrAdd(800, ChatPrivateInfo(800)).set_NewChatCount(1);
    EXPECT_EQ(strip->get_privateTarget()->role_id(), 800);
    EXPECT_TRUE(PortraitManager::drawnHeads().empty()) << "role face 0 puts up no portrait";

    EXPECT_FALSE(Part(CHudChatPanel::MailPath)->activeSelf());
    Singleton<MailDataMgr>::GetInstance()->OnNewMailNotify();
    // The mail manager is told first and the event follows, because the strip reads the manager's
    // state when the event comes.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(MailDataMgr::MailIconEvent, true, 0.0f);
    EXPECT_TRUE(Part(CHudChatPanel::MailPath)->activeSelf());

    EventLog cancel({10098});
    engine::GameObject* guild = Part(CHudChatPanel::GuildVoicePath);
    // Two listeners sit on the button: this one reports presses and long presses, the other one
    // reports dragging off it.
    auto* touch = guild->GetComponent<ZtUIEventListener>();
    touch->onPress(guild, true);
    touch->onPress(guild, false);
    EXPECT_EQ(chat()->m_voiceState, NewChatManager::VoiceIdle) << "a press without a long press records nothing";
    // Dragging off while nothing is being recorded must not announce a cancel.
    guild->GetComponent<UIEventListener>()->onDragOut(guild);
    EXPECT_TRUE(cancel.log.empty());

    touch->onPress(guild, true);
    // The long press is what starts the recording, and the button decides the channel, whatever
    // tab the chat is on.
    touch->onLongPress(guild);
    EXPECT_EQ(chat()->m_voiceState, NewChatManager::VoiceRecording);
    EXPECT_EQ(chat()->m_recordingChannel, pb::CHANNEL_GUILD);
    // Dragging off and then letting go gives the recording up: the cancel event comes once and the
    // state returns to idle. The flag has to be cleared as well, or the next recording would count
    // as cancelled from the start.
    guild->GetComponent<UIEventListener>()->onDragOut(guild);
    touch->onPress(guild, false);
    EXPECT_EQ(cancel.log, (std::vector<std::pair<int, std::string>>{{10098, ""}}));
    EXPECT_EQ(chat()->m_voiceState, NewChatManager::VoiceIdle);
    EXPECT_FALSE(chat()->get_IsCancelVoiceInput()) << "the cancelling release clears the flag";
}

// The friend manager keeps one invite callback: the strip that set it last.
TEST_F(HudStripTest, AFriendInviteMarksTheNewestStripAndReachesNoneThatIsGone) {
    // The order matters: the newer strip has to set its callback while the older one still lives,
    // so that the older one's end gets the chance to remove a callback that is not its own.
    engine::GameObject* newer = ChatWindowBuilder::HudChatStrip();
    newer->SetActive(true);
    frames.Step();
    engine::Object::Destroy(object);
    frames.Step();
    FriendMgr* friends = Singleton<FriendMgr>::GetInstance();
    engine::GameObject* mark = newer->transform()->Find(CHudChatPanel::FriendInvitePath)->gameObject();
    friends->set_HasNewFriendQuest(true);
    EXPECT_TRUE(mark->activeSelf()) << "the older strip's end left the newer one's callback";
    friends->set_HasNewFriendQuest(false);
    EXPECT_FALSE(mark->activeSelf());

    // With the last strip gone, the setter has to work without a callback and still keep the
    // invite, so that the indicator can be asked for later.
    engine::Object::Destroy(newer);
    frames.Step();
    friends->set_HasNewFriendQuest(true);
    EXPECT_TRUE(friends->ShowFriendIndicator());
}

}  // namespace
}  // namespace zt::chattest
