#include <gtest/gtest.h>

#include "net/NetManager.h"
#include "net/tests/LoopbackPump.h"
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

ConfGMPartInfo Entry(const std::string& describe, const std::string& command, std::vector<ConfGMPartInfo> children = {}) {
    ConfGMPartInfo entry;
    entry.set_describe(describe);
    entry.set_command(command);
    *entry.mutable_part_info() = std::move(children);
    return entry;
}

TEST(GMToolTest, TheTreeKnowsEachEntrysParentOutsideTheRecords) {
    ConfGMList list;
    list.mutable_part_info()->push_back(
        Entry("items", "item", {Entry("give", "give", {Entry("sword", "1001")}), Entry("clear", "clear")}));
    list.mutable_part_info()->push_back(Entry("level up", "level 60"));
    GMInfoManager* manager = GMInfoManager::GetInstance();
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
    EXPECT_EQ(ConfGMExtend::ToGMString(sword), " give 1001");
    EXPECT_TRUE(ConfGMExtend::HasChild(give));
    EXPECT_FALSE(ConfGMExtend::HasChild(sword));
    EXPECT_EQ(ConfGMExtend::GetGMPartInfo(items, 2), nullptr);
    EXPECT_EQ(ConfGMExtend::GetCount(nullptr), 0);
}

class GMPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = engine::GameObject::Create(UITestCommond::PanelName);
        panel = go->AddComponent<UITestCommond>();
        panel->input = engine::GameObject::Create("Input")->AddComponent<UIInput>();
        browser = engine::GameObject::Create("Browser")->AddComponent<UICommondInfo>();
        panel->commondInfo = browser;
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
    browser->ParseCommand("");
    EXPECT_EQ(panel->input->value(), "level 60");

    EXPECT_FALSE(UITestCommond::hideHeadDynamicInfo);
    EXPECT_TRUE(UITestCommond::RunLocalCommand(UITestCommond::HeadInfoKeyword));
    EXPECT_TRUE(UITestCommond::hideHeadDynamicInfo);
    // Equals-rules take the keyword alone; the experience rule never reaches the server.
    EXPECT_FALSE(UITestCommond::RunLocalCommand(std::string(UITestCommond::HeadInfoKeyword) + " "));
    EXPECT_TRUE(UITestCommond::RunLocalCommand("showexp on extra"));
    EXPECT_FALSE(UITestCommond::RunLocalCommand("level 60"));
    UITestCommond::hideHeadDynamicInfo = false;
}

TEST_F(GMPanelTest, ALineThatIsNoSwitchGoesToTheServerAsADebugCommand) {
    FakeGameServer server;
    FrameStepper frames;
    auto* net = MonoBehaviourSingle<NetManager>::GetInstance();
    bool connected = false;
    net->Connect(server.host(), server.port(), ConnectCallback([&](bool ok) { connected = ok; }));
    ASSERT_TRUE(PumpUntil(frames, [&] { return connected; }));

    panel->SetCommand("additem 1001 5");
    panel->OnSendCommond();
    ASSERT_TRUE(PumpUntil(frames, [&] { return !server.ReceivedWithId(pb::ID_CORE_CLIENT_DEBUG_COMMAND).empty(); }));
    const auto sent = server.ReceivedWithId(pb::ID_CORE_CLIENT_DEBUG_COMMAND);
    pb::PBMsgC2SDebugCommand command;
    ASSERT_TRUE(command.ParseFromString(sent.front().body));
    EXPECT_EQ(command.command(), "additem 1001 5");

    panel->SetCommand(UITestCommond::TrackTypesOnKeyword);
    panel->OnSendCommond();
    frames.StepFrames(5);
    EXPECT_EQ(server.ReceivedWithId(pb::ID_CORE_CLIENT_DEBUG_COMMAND).size(), 1u);
    engine::Object::DestroyImmediate(net->gameObject());
}

}  // namespace
}  // namespace zt::testing
