/*
 * Tests the command tree, the command panel with its browser, and the guide lines. The panel tests
 * build their objects by hand, while the browser tests write a small configuration to a temporary
 * data root and let the rows get their behaviour through script binding, as the panel's OnStart
 * arranges it. Two tests talk to a fake server over a real connection and pump frames until
 * something arrives. Several tests touch static switches or singletons, so they reset or destroy
 * what they changed.
 */
#include <gtest/gtest.h>

#include "config/BinaryFileConfigManager.h"
#include "config/XmlConfigManager.h"
#include "core/DeveloperTools.h"
#include "core/services/GameCamera.h"
#include "platform/engine/DebugDraw.h"
#include "resources/update/HotfixManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TempDataRoot.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "ui/UiScripts.h"
#include "ui/controls/UIListView.h"
#include "ui/framework/ReflectionScript.h"
#include "ui/gm/HelperLinesInfo.h"
#include "ui/gm/UIGMListItemInfo.h"
#include "ui/gm/UIHelpLine.h"
#include "ui/widgets/UILabel.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackPump.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIInput.h"
#include "protocol/ids/core.pb.h"
#include "protocol/messages/core_messages.pb.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/LogRecorder.h"
#include "ui/gm/GMInfoManager.h"
#include "ui/gm/UITestCommond.h"

namespace zt::testing {
namespace {

// Builds one record of the tree with its children inside it, so nested calls give a whole branch.
ConfGMPartInfo Entry(const std::string& describe, const std::string& command, std::vector<ConfGMPartInfo> children = {}) {
    ConfGMPartInfo entry;
    entry.set_describe(describe);
    entry.set_command(command);
    *entry.mutable_part_info() = std::move(children);
    return entry;
}

// Builds the tree by hand and registers it through DisposeGMList, so no configuration file takes
// part.
TEST(GMToolTest, TheTreeKnowsEachEntrysParentOutsideTheRecords) {
    ConfGMList list;
    list.mutable_part_info()->push_back(
        Entry("items", "item", {Entry("give", "give", {Entry("sword", "1001")}), Entry("clear", "clear")}));
    list.mutable_part_info()->push_back(Entry("level up", "level 60"));
    GMInfoManager* manager = GMInfoManager::GetInstance();
    // Parents are looked up by the address of a record, so the list must be complete by now: a
    // later push_back could move the records.
    for (const auto& entry : list.part_info()) manager->DisposeGMList(nullptr, &entry);

    const ConfGMPartInfo* items = &list.part_info()[0];
    const ConfGMPartInfo* give = ConfGMExtend::GetGMPartInfo(items, 0);
    const ConfGMPartInfo* sword = ConfGMExtend::GetGMPartInfo(give, 0);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(manager->ParentOf(sword), give);
    EXPECT_EQ(manager->ParentOf(give), items);
    EXPECT_EQ(manager->ParentOf(items), nullptr);
    EXPECT_FALSE(sword->has_parent_info());  // the record itself is not changed
    EXPECT_EQ(ConfGMExtend::ToGMString(items), "");
    EXPECT_EQ(ConfGMExtend::ToGMString(give), " give");
    // The top-level entry adds nothing, so its command "item" is absent. Each level below adds a
    // space and its command: " give", then " give 1001".
    EXPECT_EQ(ConfGMExtend::ToGMString(sword), " give 1001");
    EXPECT_TRUE(ConfGMExtend::HasChild(give));
    EXPECT_FALSE(ConfGMExtend::HasChild(sword));
    // "items" has two children, so index 2 is the first one past the end.
    EXPECT_EQ(ConfGMExtend::GetGMPartInfo(items, 2), nullptr);
    EXPECT_EQ(ConfGMExtend::GetCount(nullptr), 0);
}

class GMPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The object carries the panel's name because OnSendCommond passes the name of its own
        // object to ShowPanel.
        auto* go = engine::GameObject::Create(UITestCommond::PanelName);
        panel = go->AddComponent<UITestCommond>();
        panel->input = engine::GameObject::Create("Input")->AddComponent<UIInput>();
        browser = engine::GameObject::Create("Browser")->AddComponent<UICommondInfo>();
        panel->commondInfo = browser;
        // Runs after the browser is assigned, since OnStart returns early without one and the
        // browser would not know its panel.
        panel->OnStart();
    }
    UITestCommond* panel = nullptr;
    UICommondInfo* browser = nullptr;
    LogRecorder log;
};

TEST_F(GMPanelTest, APickedLeafFillsTheInputAndLocalSwitchesStayLocal) {
    browser->ParseCommand("level 60");
    EXPECT_EQ(panel->input->value(), "level 60");
    EXPECT_FALSE(browser->gameObject()->activeSelf());
    // An empty command still closes the browser, but the earlier text stays in the input.
    browser->ParseCommand("");
    EXPECT_EQ(panel->input->value(), "level 60");

    // The flag is static and outlives the panel, so this start value relies on other tests leaving
    // it false. The last line of the test puts it back.
    EXPECT_FALSE(UITestCommond::hideHeadDynamicInfo);
    EXPECT_TRUE(UITestCommond::RunLocalCommand(UITestCommond::HeadInfoKeyword));
    EXPECT_TRUE(UITestCommond::hideHeadDynamicInfo);
    // Equals-rules take the keyword alone; the experience rule never reaches the server.
    EXPECT_FALSE(UITestCommond::RunLocalCommand(std::string(UITestCommond::HeadInfoKeyword) + " "));
    // Three pieces instead of two: the line changes nothing, yet it is reported as handled.
    EXPECT_TRUE(UITestCommond::RunLocalCommand("showexp on extra"));
    EXPECT_FALSE(UITestCommond::RunLocalCommand("level 60"));
    UITestCommond::hideHeadDynamicInfo = false;
}

// The camera and grid switches act on what the game installed, not on a
// camera or world of their own.
TEST_F(GMPanelTest, TheCameraAndGridSwitchesReachTheInstalledViewAndViewer) {
    struct RecordedView final : services::ICameraView {
        int view = 0;
        int cameraView() const override { return view; }
        void set_cameraView(int next) override { view = next; }
    };
    // Both are static because a lambda turned into a plain function pointer cannot capture locals.
    static RecordedView camera;
    static int gridsShown;
    camera.view = 0;
    gridsShown = 0;
    // The plus sign turns the lambda into a function pointer.
    services::Slot<services::ICameraView>::Install(+[]() -> services::ICameraView* { return &camera; });
    UITestCommond::SetGridViewer(+[] { ++gridsShown; });

    // The rows run in order and build on each other: "showgrid" expects view 1 because the row
    // before it selected that view. The second row checks that letter case is ignored, the third
    // that the keyword may stand inside a longer line.
    const struct {
        const char* line;
        int view;
        int grids;
    } cases[] = {{"cameraview1", 1, 0}, {"CameraView2", 2, 0}, {"set cameraview1 now", 1, 0}, {"showgrid", 1, 1}};
    for (const auto& c : cases) {
        EXPECT_TRUE(UITestCommond::RunLocalCommand(c.line)) << c.line;
        EXPECT_EQ(camera.view, c.view) << c.line;
        EXPECT_EQ(gridsShown, c.grids) << c.line;
    }

    // Without a game camera or a grid the switches are still local.
    services::Slot<services::ICameraView>::Install(nullptr);
    UITestCommond::SetGridViewer(nullptr);
    EXPECT_TRUE(UITestCommond::RunLocalCommand("cameraview2"));
    EXPECT_TRUE(UITestCommond::RunLocalCommand("showgrid"));
    // Both values are those the table left behind, so the two calls reached neither the old view
    // nor the old viewer.
    EXPECT_EQ(camera.view, 1);
    EXPECT_EQ(gridsShown, 1);
}

// Covers both outcomes over one connection: an unknown line arrives at the server, and a local
// switch adds nothing to what has arrived.
TEST_F(GMPanelTest, ALineThatIsNoSwitchGoesToTheServerAsADebugCommand) {
    if (!DeveloperToolsEnabled()) GTEST_SKIP() << "debug commands leave only in builds made with ZT_DEVELOPER_TOOLS";
    FakeGameServer server;
    FrameStepper frames;
    auto* net = MonoBehaviourSingle<NetManager>::GetInstance();
    bool connected = false;
    net->Connect(server.host(), server.port(), ConnectCallback([&](bool ok) { connected = ok; }));
    // The callback sets the flag while frames are pumped, so nothing may be sent before this
    // returns.
    ASSERT_TRUE(PumpUntil(frames, [&] { return connected; }));

    panel->SetCommand("additem 1001 5");
    panel->OnSendCommond();
    ASSERT_TRUE(PumpUntil(frames, [&] { return !server.ReceivedWithId(pb::ID_CORE_CLIENT_DEBUG_COMMAND).empty(); }));
    const auto sent = server.ReceivedWithId(pb::ID_CORE_CLIENT_DEBUG_COMMAND);
    pb::PBMsgC2SDebugCommand command;
    // The body is parsed as the protocol message, which checks the encoding as well as the text.
    ASSERT_TRUE(command.ParseFromString(sent.front().body));
    EXPECT_EQ(command.command(), "additem 1001 5");

    panel->SetCommand(UITestCommond::TrackTypesOnKeyword);
    panel->OnSendCommond();
    // The frames and the settling give a wrongly sent line time to arrive. Without them a count of
    // 1 would prove nothing.
    frames.StepFrames(5);
    ASSERT_TRUE(SettleSends(server));
    EXPECT_EQ(server.ReceivedWithId(pb::ID_CORE_CLIENT_DEBUG_COMMAND).size(), 1u);
    // The manager is a singleton, so its object is destroyed here and does not carry this
    // connection into a later test.
    engine::Object::DestroyImmediate(net->gameObject());
}

// The counterpart for builds without the developer tools. It connects to a server all the same, so
// that a missing connection cannot be the reason why nothing arrives.
TEST_F(GMPanelTest, WithoutTheDeveloperToolsNoDebugCommandLeaves) {
    if (DeveloperToolsEnabled()) GTEST_SKIP() << "this build has the developer tools";
    FakeGameServer server;
    FrameStepper frames;
    auto* net = MonoBehaviourSingle<NetManager>::GetInstance();
    bool connected = false;
    net->Connect(server.host(), server.port(), ConnectCallback([&](bool ok) { connected = ok; }));
    ASSERT_TRUE(PumpUntil(frames, [&] { return connected; }));

    panel->SetCommand("additem 1001 5");
    panel->OnSendCommond();
    // The refusal is logged once, and the panel does not retry.
    EXPECT_EQ(log.Errors("debug commands are not part of this build"), 1);
    // Frames leave in order: once the marker is in, a debug command sent before it would be too.
    ASSERT_TRUE(SettleSends(server));
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_CORE_CLIENT_DEBUG_COMMAND).empty());
    engine::Object::DestroyImmediate(net->gameObject());
}

// The browser over a configured tree of three levels:
//   items (give (sword, shield), clear), level up
class GMBrowserTest : public DataRootTest {
protected:
    void SetUp() override {
        // The rows name their behaviour by a string, so the scripts have to be registered before a
        // panel is made.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterUiScripts);
        InstallTree(true);
    }

    // Writes the configuration container and loads it. Without the tree the container is still
    // written, but it lacks the list object, which is the case of a missing configuration entry.
    void InstallTree(bool withTree) {
        auto entry = [](const char* describe, const char* command) {
            // Field 1 holds the description and field 2 the command. Children go under field 11,
            // both in an entry and in the list itself.
            return RowMessage().String(1, describe).String(2, command);
        };
        RowMessage give = entry("give", "give");
        // The leaves hold the full line "give 1001", because a click passes on the command of the
        // leaf alone and does not join the path of its parents.
        give.Message(11, entry("sword", "give 1001")).Message(11, entry("shield", "give 1002"));
        RowMessage items = entry("items", "item");
        items.Message(11, give).Message(11, entry("clear", "clear"));
        RowMessage tree;
        tree.Message(11, items).Message(11, entry("level up", "level 60"));
        ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        if (withTree) objects.Add(GMInfoManager::ListName, "ConfGMList", tree.bytes());
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        // Must follow the writing, since it is what makes the new file take effect.
        XmlConfigManager::GetInstance()->Init();
    }

    // A panel whose browser has `levels` lists; each row template carries
    // only a binding description, so the rows get their behaviour by binding.
    void MakePanel(int levels) {
        panel = engine::GameObject::Create(UITestCommond::PanelName)->AddComponent<UITestCommond>();
        panel->input = engine::GameObject::Create("Input")->AddComponent<UIInput>();
        browser = engine::GameObject::Create("Browser")->AddComponent<UICommondInfo>();
        for (int level = 0; level < levels; ++level) {
            auto* list = engine::GameObject::Create("List" + std::to_string(level))->AddComponent<UIListView>();
            engine::GameObject* row = engine::GameObject::Create("Row");
            row->transform()->SetParent(list->transform());
            auto* label = engine::GameObject::Create("Label")->AddComponent<UILabel>();
            label->transform()->SetParent(row->transform());
            auto* description = row->AddComponent<ReflectionScript>();
            // This text has to match the registered name of the row script, and the member name
            // below has to match its registered field "label".
            description->scriptName = "UIGMListItemInfo";
            Members member;
            member.name = "label";
            member.component = label;
            member.type = static_cast<std::int32_t>(MEMBERTYPE::UILabel);
            description->members.push_back(member);
            // The template itself stays hidden; Shown looks at the rows of the list and not at
            // this object.
            row->SetActive(false);
            list->itemTemplate = row;
            // The position in this vector is the level, so the lists are added from the top down.
            browser->lists.emplace_back(list);
        }
        panel->commondInfo = browser;
        // OnStart binds the row behaviour to the templates it finds, so the lists must be
        // complete. ShowList finds no row script on a template that was added later.
        panel->OnStart();
    }

    // The texts of the visible rows, top to bottom. The cast holds because ShowList adds rows of
    // this type only.
    std::vector<std::string> Shown(int level) const {
        std::vector<std::string> texts;
        for (UIListItem* row : browser->lists[level]->items())
            texts.push_back(static_cast<UIGMListItemInfo*>(row)->label->text());
        return texts;
    }
    UIGMListItemInfo* Row(int level, int index) const {
        return browser->lists[level]->GetInstance<UIGMListItemInfo>(index);
    }

    UITestCommond* panel = nullptr;
    UICommondInfo* browser = nullptr;
    LogRecorder log;
};

// Walks three levels down, goes back up and down again, and ends on a leaf.
TEST_F(GMBrowserTest, ClickingDownTheTreePutsTheLeafsCommandIntoTheInputWithoutSendingIt) {
    MakePanel(3);
    panel->OnDetailClick();
    EXPECT_TRUE(browser->gameObject()->activeSelf());
    EXPECT_EQ(Shown(0), (std::vector<std::string>{"items", "level up"}));
    EXPECT_TRUE(Shown(1).empty());

    // Row 0 of list 0 is "items", whose two children fill list 1 while list 0 keeps its rows.
    Row(0, 0)->OnClick();
    EXPECT_EQ(Shown(1), (std::vector<std::string>{"give", "clear"}));
    Row(1, 0)->OnClick();
    EXPECT_EQ(Shown(2), (std::vector<std::string>{"sword", "shield"}));
    // Opening a level again empties the levels below it.
    Row(0, 0)->OnClick();
    EXPECT_EQ(Shown(1), (std::vector<std::string>{"give", "clear"}));
    EXPECT_TRUE(Shown(2).empty());
    // "give" must be clicked again because reopening "items" has just emptied list 2. Row 1 there
    // is then "shield", with the command "give 1002".
    Row(1, 0)->OnClick();
    Row(2, 1)->OnClick();
    EXPECT_EQ(panel->input->value(), "give 1002");
    EXPECT_FALSE(browser->gameObject()->activeSelf());
    // Closing empties the lists as well as hiding the browser, and the text already handed to the
    // input survives that.
    for (int level = 0; level < 3; ++level) EXPECT_TRUE(Shown(level).empty()) << level;
    EXPECT_EQ(panel->input->value(), "give 1002");
}

// With two lists the deepest level is 1, so opening "give" asks for level 2, which ShowList
// ignores before it clears anything.
TEST_F(GMBrowserTest, AnEntryWithChildrenOnTheDeepestListDoesNothingAndReopeningStartsAtTheTop) {
    MakePanel(2);
    panel->OnDetailClick();
    Row(0, 0)->OnClick();
    Row(1, 0)->OnClick();  // "give" has children but there is no third list
    EXPECT_EQ(Shown(1), (std::vector<std::string>{"give", "clear"}));
    EXPECT_TRUE(browser->gameObject()->activeSelf());
    EXPECT_EQ(panel->input->value(), "");

    // The browser is still open here. Opening it again fills list 0 anew and empties list 1, so no
    // close is needed in between.
    panel->OnDetailClick();
    EXPECT_EQ(Shown(0), (std::vector<std::string>{"items", "level up"}));
    EXPECT_TRUE(Shown(1).empty());
    // "level up" has no children, so a click on the top level is enough to pick its command.
    Row(0, 1)->OnClick();
    EXPECT_EQ(panel->input->value(), "level 60");
}

TEST_F(GMBrowserTest, WithoutATreeTheListsStayEmptyAndWithoutListsTheBrowserCloses) {
    // Replaces the tree that SetUp has installed.
    InstallTree(false);
    MakePanel(1);
    panel->OnDetailClick();
    EXPECT_TRUE(Shown(0).empty());
    // A list with zero entries gets no rows, but the browser stays open. It closes itself only
    // when it has no lists at all, as the second half shows.
    EXPECT_TRUE(browser->gameObject()->activeSelf());

    UICommondInfo* bare = engine::GameObject::Create("Bare")->AddComponent<UICommondInfo>();
    bare->OpenDetailInfo();
    EXPECT_FALSE(bare->gameObject()->activeSelf());
}

// Uses a position away from the origin, so that local and world coordinates differ and a missing
// matrix would show.
TEST(GMHelpLineTest, GuideLinesAreDrawnAcrossTheObjectInItsOwnSpaceAndTheGizmoStateIsPutBack) {
    auto* go = engine::GameObject::Create("Layout");
    go->transform()->SetPosition({10.0f, 20.0f, 0.0f});
    auto* help = go->AddComponent<UIHelpLine>();
    // With no guide lines the call returns before it touches the gizmo state.
    help->OnDrawGizmos();
    EXPECT_TRUE(engine::DebugDraw::gizmoLines().empty());

    help->AddHorizonLineData();
    help->AddVerticalLineData();
    help->lineList()[0].pos = 5.0f;
    help->lineList()[1].pos = -3.0f;
    help->RemoveLineData(2);  // the count: nothing goes
    EXPECT_EQ(help->listCount(), 2);
    help->set_Width(100.0f);
    help->set_Height(50.0f);
    help->OnDrawGizmos();
    const auto lines = engine::DebugDraw::gizmoLines();
    ASSERT_EQ(lines.size(), 2u);
    // Half the width is 50, so x runs from -50 to 50 and, moved by 10, from -40 to 60. The height
    // of the line is 5 + 20 = 25.
    EXPECT_EQ(lines[0].start, engine::Vector3(-40.0f, 25.0f, 0.0f));
    EXPECT_EQ(lines[0].end, engine::Vector3(60.0f, 25.0f, 0.0f));
    // The vertical line stands at x -3 + 10 = 7. Half the height is 25, so y runs from -25 + 20 =
    // -5 to 25 + 20 = 45.
    EXPECT_EQ(lines[1].start, engine::Vector3(7.0f, -5.0f, 0.0f));
    EXPECT_EQ(lines[1].end, engine::Vector3(7.0f, 45.0f, 0.0f));
    EXPECT_TRUE(lines[0].color.Equals(engine::Color::green()));
    // The lines were drawn in green under the object's matrix, so white and identity here show
    // that both were restored.
    EXPECT_TRUE(engine::DebugDraw::gizmoColor().Equals(engine::Color::white()));
    EXPECT_TRUE(engine::DebugDraw::gizmoMatrix().isIdentity());

    help->RemoveLineData(0);
    ASSERT_EQ(help->listCount(), 1);
    // The horizontal line is gone and the vertical one has moved up to index 0.
    EXPECT_EQ(help->lineList()[0].direction, 1);
}

TEST(GMHelpLineTest, SavedGuideLinesReadBackAndABadNumberIsRefused) {
    HelperLinesInfo saved;
    // The values follow the order of the fields: id, type, four colour parts, position. Fractions
    // such as 0.25 are exact in binary, so the test can compare them with ==.
    saved.linesInfo.push_back({1, 0, 0.25f, 1.0f, 0.0f, 0.5f, -120});
    saved.linesInfo.push_back({2, 1, 1.0f, 0.0f, 0.0f, 1.0f, 64});
    const auto read = HelperLinesInfo::FromXml(saved.ToXml());
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->linesInfo.size(), 2u);
    EXPECT_EQ(read->linesInfo[0].posVal, -120);
    EXPECT_EQ(read->linesInfo[0].colorR, 0.25f);
    EXPECT_EQ(read->linesInfo[1].lineType, 1);

    // Created after the successful round trip, so it records the two refusals below.
    LogRecorder log;
    EXPECT_FALSE(HelperLinesInfo::FromXml("<HelperLinesInfo><linesInfo id=\"x\"/></HelperLinesInfo>").has_value());
    EXPECT_FALSE(HelperLinesInfo::FromXml("<Other/>").has_value());
    // The count is 1 because the wrong root is refused with a different message, before any
    // attribute is read.
    EXPECT_EQ(log.Errors("id is not a number"), 1);
}

}  // namespace
}  // namespace zt::testing
