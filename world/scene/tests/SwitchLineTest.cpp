/*
 * Runs the line-switching manager and its panel against a loopback server, from written
 * configuration to label texts and sent requests. WriteLineConfig puts the configuration on disk
 * and loads it, LineList builds the server's answer, and the manager cuts that answer into pages.
 * The page tests hand the answer straight to the manager, while the panel tests let the fake
 * server send it after ShowPanel has asked for it. All of them reach the manager as a singleton
 * through Lines(), so configuration has to be written before a list is handed over or requested.
 * Notices are compared as plain code numbers.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/ConfJianHunConfig.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/ids/scene.pb.h"
#include "resources/update/HotfixManager.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"
#include "world/ai/AIController.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityManager.h"
#include "world/entities/tests/EntityFixtures.h"
#include "world/scene/SwitchLineMgr.h"
#include "world/scene/UIswitchline_panel.h"
#include "world/scene/ZtSceneManager.h"
#include "world/scene/tests/SceneFixtures.h"

namespace zt {
namespace {

using testing::RowMessage;

// RefusedCode is the notice configured for RefusedScene, while FailedCode is the return code the
// fake server gives to a change request. Both need a message row in WriteLineConfig, or there
// would be no text to compare.
constexpr int RefusedScene = 1001, RefusedCode = 51800, FailedCode = 51999;

SwitchLineMgr* Lines() { return Singleton<SwitchLineMgr>::GetInstance(); }

// The line configuration (bands from the fullest down, as they are matched
// first to last; a scene where switching is refused), the return codes as
// notices "<code>", and the two static texts.
void WriteLineConfig(int pageSize) {
    // The first argument of each call is the field number in the serialized band: lower bound,
    // upper bound, colour prefix, text.
    auto band = [](double min, double max, const char* colour, const char* text) {
        return RowMessage().Double(1, min).Double(2, max).String(3, colour).String(4, text);
    };
    RowMessage list;
    // Neighbouring bands share their limits, so no fill value between 0 and 1.2 is left without a
    // band. A line with 30 of 100 players has the value 0.3 and is idle, one with 80 of 100 is
    // busy.
    list.Int32(1, pageSize)
        .Message(2, band(1.0, 1.2, "[red]", "full"))
        .Message(2, band(0.5, 1.0, "[yellow]", "busy"))
        .Message(2, band(0.0, 0.5, "[green]", "idle"));
    RowMessage refused;
    // One pair of scene and code: asking for the panel in this scene shows the code.
    refused.Message(1, RowMessage().Int32(1, RefusedScene).Int32(2, RefusedCode));
    testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    // The page size with the bands and the refused scenes are two fields, 11 and 12, of one and
    // the same object.
    objects.Add(SwitchLineMgr::ConfigName, "ConfSwitchLine", RowMessage().Message(11, list).Message(12, refused).bytes());
    // The channel is called "notice", and the message rows below name it in their field 11; the
    // two strings have to match.
    objects.Add(MsgCodeManager::ChannelConfigName, "ConfChannelConfig",
                RowMessage().Message(11, RowMessage().String(1, "notice").Message(2, RowMessage().Int32(1, 4))).bytes());
    // The files go where the managers look for them, so both must be written before the Init calls
    // below.
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
    sheets.IdSheet(MsgCodeManager::MsgCodeSheetName);
    // The text of each row is its own code, so a test can tell from the shown text which code was
    // raised. A code outside this list would have no row.
    for (int code : {SwitchLineMgr::CodeInPvP, SwitchLineMgr::CodeLineChanged, RefusedCode, FailedCode})
        sheets.Row(code, "ConfMsgCodeEx",
                   RowMessage().Int32(1, code).String(11, "notice").String(15, std::to_string(code)).bytes());
    sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
    // The two file managers load first, because the channels and message rows used by
    // MsgCodeManager come from those files.
    XmlConfigManager::GetInstance()->Init();
    XmlSheetConfigManager::GetInstance()->Init();
    SingleBase<MsgCodeManager>::GetInstance()->Init();
    auto* texts = Singleton<StaticStringMgr>::GetInstance();
    texts->AddStaticString(0, SwitchLineMgr::LineTextKey, "Line {0} ({1})");
    texts->AddStaticString(0, SwitchLineMgr::PageTextKey, "{0}-{1}");
}

// Lines 1 to `count`, `current` the server's current line; line `crowded`
// holds 150 of 100 players, the others 30 of 100.
pb::PBMsgS2CLineDataResponse LineList(int count, int current, int crowded = 0) {
    // Ids start at 1, so the default 0 for `crowded` matches no line and leaves them all at 30 of
    // 100, a fill value of 0.3. The crowded line gets 150 / 100 = 1.5, above the upper limit of
    // the highest band.
    pb::PBMsgS2CLineDataResponse response;
    pb::PBLineData* data = response.mutable_line_data();
    // SwitchLineTest sets the same scene id on the scene manager, so the list belongs to the scene
    // the player is in.
    data->set_scene_id(5);
    data->set_cur_line_id(current);
    for (int id = 1; id <= count; ++id) {
        pb::PBLineInfo* line = data->add_line_info();
        line->set_line_id(id);
        line->set_cur_player_count(id == crowded ? 150 : 30);
        line->set_max_player_count(100);
    }
    return response;
}

// Reduces the manager's pages to their lengths, in page order, which is enough to compare how a
// list was cut.
std::vector<size_t> PageSizes() {
    std::vector<size_t> sizes;
    for (const auto& page : Lines()->get_LineDataList()) sizes.push_back(page.size());
    return sizes;
}

// A configured page size, a number of lines, and the page lengths expected from them in order.
struct PageCase {
    int pageSize, lines;
    std::vector<size_t> pages;
};

// The data root is a member, so it exists before a test body writes its configuration and is gone
// after the test.
class SwitchLinePagesTest : public ::testing::TestWithParam<PageCase> {
protected:
    testing::TempDataRoot root;
};

// Needs neither a connection nor a panel, since the response is passed to the manager by hand.
// Twelve lines at size 5 give pages of 5, 5 and 2.
TEST_P(SwitchLinePagesTest, LinesAreCutIntoPagesOfTheConfiguredSize) {
    WriteLineConfig(GetParam().pageSize);
    Lines()->OnLineDataResponse(LineList(GetParam().lines, 1));
    EXPECT_EQ(PageSizes(), GetParam().pages);
}

// Each row runs as a test with a fixture of its own. The last two rows hold the sizes that are not
// positive: 0 keeps four lines together, while -1 gives every one of three lines its own page.
INSTANTIATE_TEST_SUITE_P(PageSizes, SwitchLinePagesTest,
                         ::testing::Values(PageCase{5, 12, {5, 5, 2}},
                                           PageCase{5, 10, {5, 5}},  // a full last page, no empty one after it
                                           PageCase{0, 4, {4}},      // never cut
                                           PageCase{-1, 3, {1, 1, 1}}));

// A plain test on a parameterized fixture: it has no parameter, so its body must not call
// GetParam.
TEST_F(SwitchLinePagesTest, FillValuesAndTheirBands) {
    WriteLineConfig(5);
    pb::PBMsgS2CLineDataResponse list = LineList(4, 1, 2);
    list.mutable_line_data()->mutable_line_info(2)->set_cur_player_count(80);
    list.mutable_line_data()->mutable_line_info(3)->set_max_player_count(0);
    Lines()->OnLineDataResponse(list);
    struct Case {
        int line;
        double value;
        const char* band;
    } cases[] = {
        {1, 0.3, "idle"},
        {2, 1.5, "full"},  // above every band: the first one
        {3, 0.8, "busy"},
        {4, std::numeric_limits<double>::infinity(), "full"},  // capacity 0 with players
        {9, -1.0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_DOUBLE_EQ(Lines()->GetLineStateValue(c.line), c.value);
        const ConfSwitchLineItem* band = Lines()->GetConfSwitchLineItem(c.line);
        // A missing band becomes "none" on both sides, so a null pointer is never read and a
        // mismatch prints as readable text.
        EXPECT_EQ(band ? band->des() : "none", c.band ? c.band : "none");
    }
}

// The panel over the loopback server: the list request, the pages with the
// current line's page open, a page click, and moving to another line.
class SwitchLineTest : public testing::DataRootTest {
protected:
    // Builds the window by hand with the child names the panel works on, then registers it with
    // the UI manager and connects. The handlers are registered before the connection is made, so
    // an answer from the server finds its handler.
    void SetUp() override {
        WriteLineConfig(5);
        NetHandlerRegister::RegisterAllHandler();
        window = engine::GameObject::Create(SwitchLineMgr::PanelName);
        // The window stays inactive while it is put together.
        window->SetActive(false);
        // Both lists get the same parts: a list view, a grid, and a row with a toggle and a label.
        // The rows of the right list also get a mark for the current line and a bar.
        for (const char* list : {"LeftList", "RightList"}) {
            testing::EnsureChild(window, list)->AddComponent<UIListView>();
            testing::EnsureChild(window, std::string(list) + "/Grid");
            engine::GameObject* row = testing::EnsureChild(window, std::string(list) + "/Row");
            row->AddComponent<UIToggle>();
            testing::EnsureChild(row, "Label")->AddComponent<UILabel>();
        }
        testing::EnsureChild(window, "RightList/Row/CurMark");
        testing::EnsureChild(window, "RightList/Row/Slider")->AddComponent<UIProgressBar>();
        testing::EnsureChild(window, "CurLine")->AddComponent<UILabel>();
        testing::EnsureChild(window, "CloseBtn");
        // Added last, when all the children it works with exist.
        panel = window->AddComponent<UIswitchline_panel>();
        // The panel's entry and its object are both given to the fixture before InitManager runs.
        panels.Panel(SwitchLineMgr::PanelName, 1);
        panels.Object(SwitchLineMgr::PanelName, window);
        panels.InitManager();
        // A failed assertion ends SetUp here, and the test body is then not run.
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        // Scene 5 is not in the list of refused scenes, so ShowPanel may ask the server for lines.
        Singleton<ZtSceneManager>::GetInstance()->set_scene_id(5);
    }
    // Runs before the fixture's members are destroyed, so the server and the frame stepper are
    // still there while the net manager goes down.
    void TearDown() override { testing::DestroyNetManager(); }

    bool Open() const { return SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(SwitchLineMgr::PanelName); }
    // Opens the panel through the server's answer.
    void OpenWith(const pb::PBMsgS2CLineDataResponse& list) {
        // The answer has to be set up before ShowPanel, which sends the request. The panel becomes
        // visible only after the answer has come in, hence the pumping instead of a fixed number
        // of frames.
        server.AnswerRequest(pb::ID_SCENE_C2S_LINE_DATA_REQUEST, pb::ID_SCENE_S2C_LINE_DATA_RESPONSE,
                             list.SerializeAsString());
        Lines()->ShowPanel();
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return Open(); }));
        // One more frame after the panel has become visible, before a test reads its rows.
        frames.Step();
    }
    // Leaves out items of another type and items whose object is inactive, so only rows that are
    // on show count, in list order.
    template <class Row>
    static std::vector<Row*> Rows(UIListView* list) {
        std::vector<Row*> rows;
        for (UIListItem* item : list->items())
            if (auto* row = dynamic_cast<Row*>(item); row && row->gameObject()->activeSelf()) rows.push_back(row);
        return rows;
    }
    // Collects the rows anew on each call, so it can be used again after another page was opened.
    std::vector<std::string> LineLabels() const {
        std::vector<std::string> labels;
        for (auto* row : Rows<SwitchPanelRightItem>(panel->rightList.get())) labels.push_back(row->label->text());
        return labels;
    }

    // Members are destroyed in reverse order, so the server, declared first, outlives the others.
    testing::FakeGameServer server;
    testing::FrameStepper frames;
    testing::UiPanelFixture panels;
    // Collects the texts of shown codes. It keeps growing until a test clears it, which is needed
    // before waiting for the next one.
    testing::ShownCodes codes;
    // These three pointers are filled in SetUp, and the fixture deletes none of them.
    NetManager* net = nullptr;
    engine::GameObject* window = nullptr;
    UIswitchline_panel* panel = nullptr;
};

TEST_F(SwitchLineTest, TwelveLinesOpenOnTheCurrentLinesPage) {
    OpenWith(LineList(12, 7, 8));
    // Waits for the sends to settle before counting, so a second list request would be seen as
    // well.
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_EQ(server.ReceivedWithId(pb::ID_SCENE_C2S_LINE_DATA_REQUEST).size(), 1u);
    // The band's colour comes first, then the line text with number and band: 30 of 100 players is
    // 0.3, which is idle.
    EXPECT_EQ(panel->curLineLabel->text(), "[green]Line 7 (idle)");

    auto pages = Rows<SwitchPanelLeftItem>(panel->leftList.get());
    ASSERT_EQ(pages.size(), 3u);
    std::vector<std::string> pageLabels;
    std::vector<bool> marked;
    for (auto* page : pages) {
        pageLabels.push_back(page->label->text());
        marked.push_back(page->toggle->value());
    }
    // The last page is named after the lines it holds, 11-12, and not after a full page of five.
    EXPECT_EQ(pageLabels, (std::vector<std::string>{"1-5", "6-10", "11-12"}));
    EXPECT_EQ(marked, (std::vector<bool>{false, true, false}));

    EXPECT_EQ(LineLabels(), (std::vector<std::string>{"[green]Line 6 (idle)", "[green]Line 7 (idle)",
                                                      "[red]Line 8 (full)", "[green]Line 9 (idle)",
                                                      "[green]Line 10 (idle)"}));
    auto lines = Rows<SwitchPanelRightItem>(panel->rightList.get());
    for (auto* row : lines) {
        SCOPED_TRACE(row->line->line_id());
        const bool current = row->line->line_id() == 7;
        EXPECT_EQ(row->curMark->activeSelf(), current);
        EXPECT_EQ(row->toggle->value(), current);
    }

    // The third page has only two lines. The three rows that the page before it had in addition
    // must no longer be on show.
    pages[2]->ClickMe();
    frames.Step();
    EXPECT_EQ(LineLabels(), (std::vector<std::string>{"[green]Line 11 (idle)", "[green]Line 12 (idle)"}));
}

// Covers three clicks or requests in turn: the current line, another line that the server accepts,
// and a line that it refuses.
TEST_F(SwitchLineTest, ALineClickMovesThereAndTheAnswerIsShown) {
    Lines()->SetCurrentLine(7);
    OpenWith(LineList(12, 7));
    auto lines = Rows<SwitchPanelRightItem>(panel->rightList.get());
    ASSERT_EQ(lines.size(), 5u);

    lines[1]->ClickMe();  // the current line
    frames.Step();
    EXPECT_FALSE(Open());
    // Only after the sends have settled does an empty list prove that choosing the current line
    // asks nothing of the server.
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_SCENE_C2S_CHANGE_LINE_REQUEST).empty());

    // The click on the current line closed the panel, so it is opened again for the next one.
    OpenWith(LineList(12, 7));
    // The answer is built when the request arrives. Return code 0 means success and is not shown
    // itself: the manager shows its own code, 51700, instead.
    server.AnswerRequest(pb::ID_SCENE_C2S_CHANGE_LINE_REQUEST, [](const testing::FakeGameServer::ReceivedFrame&) {
        pb::PBMsgS2CChangeLineResponse answer;
        answer.set_ret_code(0);
        return std::vector<testing::FakeGameServer::OutFrame>{
            {pb::ID_SCENE_S2C_CHANGE_LINE_RESPONSE, answer.SerializeAsString()}};
    });
    // The rows are fetched again because the panel was closed and reopened since `lines` was
    // filled.
    Rows<SwitchPanelRightItem>(panel->rightList.get())[3]->ClickMe();  // line 9
    // The notice is the sign that the answer has been handled, so the checks below wait for it.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !codes.texts.empty(); }));
    auto requests = server.ReceivedAs<pb::PBMsgC2SChangeLineRequest>(pb::ID_SCENE_C2S_CHANGE_LINE_REQUEST);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].line_id(), 9);
    EXPECT_FALSE(Open());
    EXPECT_EQ(codes.texts, std::vector<std::string>{"51700"});
    EXPECT_EQ(Lines()->get_CurLine(), 7) << "the line changes with the next change-scene message";

    // Without this the wait below would end at once on the notice of the first change.
    codes.texts.clear();
    server.AnswerRequest(pb::ID_SCENE_C2S_CHANGE_LINE_REQUEST, [](const testing::FakeGameServer::ReceivedFrame&) {
        pb::PBMsgS2CChangeLineResponse answer;
        answer.set_ret_code(FailedCode);
        return std::vector<testing::FakeGameServer::OutFrame>{
            {pb::ID_SCENE_S2C_CHANGE_LINE_RESPONSE, answer.SerializeAsString()}};
    });
    // Called directly, since the panel has been closed by the click before.
    Lines()->SendChangeLineRequest(10);
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !codes.texts.empty(); }));
    // Gives a success notice three more frames to turn up, so that its absence means something.
    frames.StepFrames(3);
    EXPECT_EQ(codes.texts, std::vector<std::string>{std::to_string(FailedCode)}) << "no confirmation of a failure";
}

// Asked for in a refused scene while the player fights another player: both
// refusals are shown and nothing is asked of the server.
TEST_F(SwitchLineTest, RefusalsShowTheirCodesAndSendNothing) {
    // Entity 1 of type 0 is the user's own character. The fight status set below counts as
    // fighting another player, which is asserted before anything relies on it.
    auto* user = static_cast<CharacterEntity*>(
        Singleton<EntityManager>::GetInstance()->AddEntity(1, 0, testing::UserRecord(1, 77)));
    ASSERT_NE(user, nullptr);
    user->UpdateFightStatus(2);
    ASSERT_TRUE(Singleton<EntityManager>::GetInstance()->IsPvPStatus(1));

    // The order of the texts matters: the fight's code comes first, then the scene's. In scene 5
    // the fight alone refuses.
    struct Case {
        int scene;
        std::vector<std::string> shown;
    } cases[] = {
        {RefusedScene, {"51751", std::to_string(RefusedCode)}},
        {5, {"51751"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        codes.texts.clear();
        Singleton<ZtSceneManager>::GetInstance()->set_scene_id(c.scene);
        Lines()->ShowPanel();
        // A refusal leaves nothing to wait for if it fails to show, so a fixed number of frames is
        // run.
        frames.StepFrames(3);
        EXPECT_EQ(codes.texts, c.shown);
    }
    // A request would have been answered long before this one.
    Lines()->SendChangeLineRequest(3);
    // The change request goes out although the fight is still on. It uses the same connection, so
    // once it has arrived, a list request sent earlier would have arrived too.
    ASSERT_TRUE(server.WaitUntil(
        [&] { return !server.ReceivedWithId(pb::ID_SCENE_C2S_CHANGE_LINE_REQUEST).empty(); }));
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_SCENE_C2S_LINE_DATA_REQUEST).empty());
    EXPECT_FALSE(Open());
    // The count comes from the one change request above; the two refused calls of ShowPanel add
    // nothing to it.
    ASSERT_NE(user->get_AIController(), nullptr);
    EXPECT_EQ(user->get_AIController()->sceneChangeStarts, 1) << "a line change starts a scene change for the AI";
}

}  // namespace
}  // namespace zt
