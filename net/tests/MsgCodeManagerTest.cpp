/*
 * Exercises the way a numeric code becomes something the player sees or hears. The fixture writes
 * configuration containers to a temporary data root: rows for the codes, and the channel groups
 * that the rows refer to by key. A code then runs through the manager, which formats the row's
 * content and passes it on as client events, chat lines, panels, sounds and item tips. The fixture
 * listens on the client event manager and records what arrives, and the tests compare that record,
 * often with its order, against the rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/ConfChannelConfig.h"
#include "config/ConfMsgCodeEx.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/chat/NewChatManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/social/HugManager.h"
#include "net/MsgCodeManager.h"
#include "net/MsgCodePresenter.h"
#include "net/NetManager.h"
#include "net/tests/NetLogCapture.h"
#include "platform/runtime/StringFormat.h"
#include "resources/update/HotfixManager.h"
#include "richtext/strings/StringEnricherMgr.h"
#include "shell/SoundData.h"
#include "shell/SoundManager.h"
#include "shell/SoundPlayer.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TempDataRoot.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {
namespace {

using testing::ObjectContainerBuilder;
using testing::RowMessage;
using testing::SheetContainerBuilder;

using Event = std::pair<int, std::vector<std::string>>;

// Field 1 is the channel's type; for type 3, field 2 is the chat channel the line goes to and
// field 3 asks for the HUD. Channel(3, 7, true) puts a line in chat channel 7 and on the HUD.
RowMessage Channel(int type, int chatType = 0, bool hud = false) {
    return RowMessage().Int32(1, type).Int32(2, chatType).Bool(3, hud);
}

RowMessage Group(const std::string& key, const std::vector<RowMessage>& channels) {
    RowMessage group;
    group.String(1, key);
    for (const auto& channel : channels) group.Message(2, channel);
    return group;
}

// A row of the return-code table: id, channel key, content.
RowMessage Code(int id, const std::string& channel, const std::string& content) {
    return RowMessage().Int32(1, id).String(11, channel).String(15, content);
}

// A code whose text holds a reference of its own before the argument.
constexpr int KillCode = 1007;

class MsgCodeManagerTest : public testing::DataRootTest {
protected:
    // Gives a reference into the chat manager's own team tab, not a copy, so its size at a given
    // moment tells how many lines were stored by then.
    static const std::deque<NewChatItemPtr>& TeamChatLines() {
        return Singleton<NewChatManager>::GetInstance()->m_tabMessages[NewChatManager::TabTeam];
    }
    void SetUp() override {
        RowMessage channels;
        // Types 4 and 3 stand in this order so that a test can see the notice leave before the
        // chat line. None of the types in "all" posts a 107 notice. "silent" is a valid key with
        // no channels, unlike a key that is absent.
        channels.Message(11, Group("notice", {Channel(4)}))
            .Message(11, Group("notice_chat", {Channel(4), Channel(3, 7, true)}))
            .Message(11, Group("all", {Channel(1), Channel(2), Channel(5), Channel(6), Channel(7), Channel(8),
                                       Channel(9), Channel(42)}))
            .Message(11, Group("silent", {}));
        ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        objects.Add(MsgCodeManager::ChannelConfigName, "ConfChannelConfig", channels.bytes());
        // The team channel is configured, so its chat lines are stored.
        objects.Add("ConfChatChannelData", "ConfChatChannelData",
                    RowMessage().Message(11, RowMessage().Int32(1, 7)).bytes());
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));

        SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
        // Row -999 is the fallback for ids that have no row, and its {0} takes the id that was
        // asked for. The rest set up the cases of the tests below, such as 1004 with a key no
        // group has and 1006 with an events text that does not start with a number.
        sheets.IdSheet(MsgCodeManager::MsgCodeSheetName)
            .Row(-999, "ConfMsgCodeEx", Code(-999, "notice", "Unknown code {0}").bytes())
            .Row(1001, "ConfMsgCodeEx", Code(1001, "notice_chat", "You got {0} x {1}").bytes())
            .Row(1002, "ConfMsgCodeEx",
                 Code(1002, "all", "hello")
                     .Int32(16, 33)
                     .String(17, "fx_win")
                     .Int32(18, 9)
                     .String(19, "npc9")
                     .Float(20, 2.5f)
                     .String(21, "215:a:b")
                     .Bool(23, true)
                     .bytes())
            .Row(1003, "ConfMsgCodeEx", Code(1003, "silent", "").String(21, "10100:2001").bytes())
            .Row(1004, "ConfMsgCodeEx", Code(1004, "nowhere", "x").Int32(16, 5).String(17, "fx").bytes())
            .Row(1005, "ConfMsgCodeEx", Code(1005, "notice", "{0} and {1}").bytes())
            .Row(1006, "ConfMsgCodeEx", Code(1006, "silent", "").String(21, "oops:1").Int32(16, 0).bytes())
            .Row(KillCode, "ConfMsgCodeEx", Code(KillCode, "notice", "${{TestFun(1)}}: {0} fell").bytes())
            .Row(HugManager::RefusedCode, "ConfMsgCodeEx",
                 Code(HugManager::RefusedCode, "notice", "{0} will not be carried").bytes())
            .Row(1008, "ConfMsgCodeEx", Code(1008, "notice", "${{TestFun({0})}}").bytes());
        // The sound of row 1002; the other rows have none.
        sheets.IdSheet(SoundData::AudioSheetName)
            .Row(33, "ConfAudio", RowMessage().Int32(1, 33).String(11, "win").Int32(16, 1).bytes());
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));

        manager = SingleBase<MsgCodeManager>::GetInstance();
        manager->Init();  // before the containers open, as at start-up
        XmlConfigManager::GetInstance()->Init();
        XmlSheetConfigManager::GetInstance()->Init();
        manager->Init();  // a second call reads the channel groups again

        auto* eventManager = MonoBehaviourSingle<ClientEventManager>::GetInstance();
        // Only these ids are recorded. An empty events list therefore says nothing about other
        // events, such as the 10100 that row 1003 names.
        for (int id : {101, 103, 104, 105, 107, 126, 215, 1214}) {
            eventManager->RegisterEvent(id, EventDelegate([this](const ClientEvent& event) {
                                            // Reading the chat at the moment of the notice is what
                                            // shows the order of the two: 0 lines here means the
                                            // chat line was added later.
                                            if (event.eventId() == MsgCodeManager::NoticeEvent)
                                                chatLinesAtNotices.push_back(
                                                    TeamChatLines().size());
                                            std::vector<std::string> texts;
                                            // Turning each argument into text lets one list hold
                                            // numbers, bools and strings: 2.5f becomes "2.5" and
                                            // true becomes "True".
                                            for (const auto& arm : event.arms()) texts.push_back(runtime::Format("{0}", runtime::BoxArray{arm}));
                                            events.emplace_back(event.eventId(), std::move(texts));
                                        }));
        }
    }

    std::vector<Event> Notices() const {
        std::vector<Event> found;
        for (const auto& event : events)
            if (event.first == MsgCodeManager::NoticeEvent) found.push_back(event);
        return found;
    }

    // The audio ids the sound manager was asked to play.
    static std::vector<int> Played() {
        // Id 0 marks a player without a sound, so leaving it out makes an empty list mean that
        // nothing was played.
        std::vector<int> ids;
        for (SoundPlayer* player : SingleBase<SoundManager>::GetInstance()->playerList())
            if (player->AudioConfId() != 0) ids.push_back(player->AudioConfId());
        return ids;
    }

    MsgCodeManager* manager = nullptr;
    std::vector<Event> events;
    // How many chat lines there were when each notice went out.
    std::vector<std::size_t> chatLinesAtNotices;
};

TEST_F(MsgCodeManagerTest, ZeroIsSuccessAndAnyOtherCodeIsPresentedAsFailure) {
    ASSERT_TRUE(NetManager::returnCodeHandler);
    EXPECT_TRUE(NetManager::returnCodeHandler(0, {}));
    EXPECT_TRUE(events.empty());
    // The notice is shown, yet the result is false: the delegate treats a nonzero code as a
    // failure even when it has its own row, while ParseMsg returns true for the same code.
    EXPECT_FALSE(NetManager::returnCodeHandler(1001, runtime::MakeBoxArray(3, "gold")));
    EXPECT_EQ(Notices(), (std::vector<Event>{{107, {"You got 3 x gold"}}}));
}

TEST_F(MsgCodeManagerTest, ACodeWithoutARowPresentsTheUnknownCodeRow) {
    // False here means that the code has no row, while a text still comes out through row -999,
    // with 424242 in place of its {0}.
    EXPECT_FALSE(manager->ParseMsg(424242));
    EXPECT_EQ(events, (std::vector<Event>{{107, {"Unknown code 424242"}}}));
}

TEST_F(MsgCodeManagerTest, TheContentIsFormattedAndShownInEveryChannelOfItsGroup) {
    EXPECT_TRUE(manager->ParseMsg(1001, 3, std::string("gold")));
    EXPECT_EQ(events, (std::vector<Event>{{107, {"You got 3 x gold"}}}));
    const auto& chat = TeamChatLines();
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(chatLinesAtNotices, std::vector<std::size_t>{0}) << "types 4 then 3: the notice before the chat line";
    EXPECT_TRUE(Played().empty()) << "audio 0 plays nothing";
    EXPECT_EQ(chat[0]->broadcast->channel().channel_type(), 7);
    EXPECT_EQ(chat[0]->broadcast->content().content(), "You got 3 x gold");
    EXPECT_EQ(Singleton<NewChatManager>::GetInstance()->m_hudBroadcasts.size(), 1u) << "shown on the HUD";
    EXPECT_EQ(manager->GetMsgContent(1001, runtime::MakeBoxArray("{0}", 2)), "You got {0 x 2")
        << "an argument is never read as a format; its closing marker is stripped";
    EXPECT_NE(manager->GetMsgContent(777, {}).find("777"), std::string::npos);
}

TEST_F(MsgCodeManagerTest, AContentThatDoesNotFormatGivesANoticeAndThePartText) {
    // The row wants two arguments and gets one. The first notice names the code and the raw
    // format, the second shows what was formatted up to the gap, "3 and ", and the call still
    // returns true.
    EXPECT_TRUE(manager->ParseMsg(1005, 3));
    const auto notices = Notices();
    ASSERT_EQ(notices.size(), 2u);
    const std::string& error = notices[0].second.at(0);
    EXPECT_NE(error.find("1005"), std::string::npos);
    EXPECT_NE(error.find("{0} and {1}"), std::string::npos);
    EXPECT_EQ(notices[1].second, std::vector<std::string>{"3 and "});
}

TEST_F(MsgCodeManagerTest, EveryChannelTypeEffectSoundAndEventOfARow) {
    EXPECT_TRUE(manager->ParseMsg(1002));
    // The comparison is exact, so it fixes the order too: the channel texts, then the effect, then
    // the row's own event. That last one comes from "215:a:b", split at the colons into id 215 and
    // the arguments a and b.
    EXPECT_EQ(events, (std::vector<Event>{
                          {1214, {"hello"}},
                          {103, {"hello", "2.5"}},
                          {105, {"hello", "2.5"}},
                          {104, {"9", "npc9", "hello", "2.5"}},
                          {126, {"hello", "2.5"}},
                          {101, {"fx_win", "0", "True", "False"}},
                          {215, {"a", "b"}},
                      }));
    EXPECT_EQ(Played(), std::vector<int>{33});
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(MsgCodeManager::BroadcastPanelName));
}

TEST_F(MsgCodeManagerTest, ItemTipEventsShowTheConfiguredItemAndThenTheArgument) {
    EXPECT_TRUE(manager->ParseMsg(1003, std::string("3005")));
    EXPECT_TRUE(events.empty()) << "an empty content shows nothing";
    // 2001 comes from the row's "10100:2001" and 3005 from the argument, a string that is read as
    // a number. The configured item goes first.
    EXPECT_EQ(Singleton<ItemTipsManager>::GetInstance()->shownItems(), (std::vector<int>{2001, 3005}));

    EXPECT_TRUE(manager->ParseMsg(1006));  // events text without an event id
    EXPECT_TRUE(events.empty());
}

TEST_F(MsgCodeManagerTest, AGroupThatDoesNotExistGivesANoticeAndNothingElse) {
    EXPECT_TRUE(manager->ParseMsg(1004));
    const auto notices = Notices();
    // The row also names the effect "fx", and 101 is among the recorded ids, so a single event
    // shows that the missing group stops the effect as well as the text.
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].second.at(0).find("nowhere"), std::string::npos);
}

TEST_F(MsgCodeManagerTest, AReadyTextGoesToTheBroadcastOrANotice) {
    // This overload skips the table: the string is shown as it is, and the flag picks the
    // broadcast panel over a notice.
    manager->ParseMsg(std::string("plain words"), false);
    EXPECT_EQ(events, (std::vector<Event>{{107, {"plain words"}}}));
    manager->ParseMsg(std::string("big words"), true);
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(MsgCodeManager::BroadcastPanelName));
}

TEST_F(MsgCodeManagerTest, WithoutTheGamesPresenterTheBroadcastChatAndItemTipsAreLoggedWithTheirTexts) {
    // The notice needs no presenter and is still posted as an event, so of the two channels of
    // 1001 only the chat line reaches the log.
    services::Slot<IMsgCodePresenter>::Install(nullptr);
    testing::NetLogCapture log;
    EXPECT_TRUE(manager->ParseMsg(1001, 3, std::string("gold")));
    manager->ParseMsg(std::string("big words"), true);
    EXPECT_TRUE(manager->ParseMsg(1003, std::string("3005")));

    std::vector<std::string> presented;
    for (const auto& line : log.Of(engine::LogType::Log))
        if (line.text.starts_with("MsgCodeManager: ")) presented.push_back(line.text);
    EXPECT_EQ(presented, (std::vector<std::string>{"MsgCodeManager: chat 7: You got 3 x gold",
                                                   "MsgCodeManager: broadcast: big words",
                                                   "MsgCodeManager: item tips: 2001",
                                                   "MsgCodeManager: item tips: 3005"}));
    EXPECT_EQ(Notices(), (std::vector<Event>{{107, {"You got 3 x gold"}}})) << "the connection's own channels go on";
    EXPECT_TRUE(TeamChatLines().empty());
    EXPECT_FALSE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(MsgCodeManager::BroadcastPanelName));
    EXPECT_TRUE(Singleton<ItemTipsManager>::GetInstance()->shownItems().empty());
}

TEST_F(MsgCodeManagerTest, NamesInTheArgumentsLoseTheirReferenceMarkersAndTheTextKeepsItsOwn) {
    SingleBase<StringEnricherMgr>::GetInstance()->Init();
    // The third name hides one marker inside another: taking "${" out once would leave a new "${"
    // in front of GetSceneName(1), and none may remain. In the row's text the doubled braces are
    // format escapes: "${{TestFun(1)}}" becomes "${TestFun(1)}" when formatted and "test 1" when
    // expanded, while the name, already stripped, has nothing left to expand.
    const std::pair<const char*, const char*> names[] = {
        {"Bob${TestFun(7)}", "BobTestFun(7)"},
        {"${get_RoleName()}", "get_RoleName()"},
        {"$${{GetSceneName(1)", "GetSceneName(1)"},
    };
    for (const auto& [name, shown] : names) {
        SCOPED_TRACE(name);
        // The notices are compared as a whole list, so what an earlier name left behind has to go
        // first.
        events.clear();
        EXPECT_FALSE(NetManager::returnCodeHandler(KillCode, runtime::MakeBoxArray(std::string(name))));
        EXPECT_EQ(Notices(), (std::vector<Event>{{107, {"test 1: " + std::string(shown) + " fell"}}}))
            << "a return code";

        pb::PBMsgChatBroadcast line;
        line.mutable_content()->set_content_id(KillCode);
        line.mutable_content()->add_param(name);
        EXPECT_EQ(Singleton<NewChatManager>::GetInstance()->GetChatSystemContent(line),
                  "test 1: " + std::string(shown) + " fell")
            << "a chat system line";

        events.clear();
        Singleton<HugManager>::GetInstance()->OnHoldAckNotify(false, name);
        EXPECT_EQ(Notices(), (std::vector<Event>{{107, {std::string(shown) + " will not be carried"}}}))
            << "a carry refusal";
    }
    // Formatted first, then expanded: a configured reference takes an argument.
    EXPECT_EQ(manager->GetMsgContent(1008, runtime::MakeBoxArray(7)), "test 7");
}

}  // namespace
}  // namespace zt
