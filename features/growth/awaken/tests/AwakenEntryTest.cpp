/*
 * Runs the HUD entry through its life with messages sent over a loopback connection. The fixture
 * builds an inactive host carrying AwakenToAdd, registers host and entry with the UI fixture,
 * connects, and then shows the host. The test sends a status record and an awakening answer,
 * pumping frames after each until the entry has appeared or gone, since loading and message
 * handling take frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "features/growth/awaken/AwakenManager.h"
#include "features/growth/awaken/AwakenToAdd.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "platform/engine/GameObject.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/messages/fight.pb.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

// The awakening entry under its HUD object: loaded when the record opens
// the feature, hidden by a successful awakening.
namespace zt {
namespace {

constexpr const char* Host = "AwakenHost";

class AwakenEntryTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder().Install();
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        host = engine::GameObject::Create(Host);
        // Kept inactive while the component is added; the host is brought up by ShowPanel once the
        // manager and the connection exist.
        host->SetActive(false);
        host->AddComponent<AwakenToAdd>();
        panels.Panel(Host, 1);
        panels.Object(Host, host);
        panels.Panel(AwakenToAdd::EntryName, 1);
        // Registered as a prefab rather than a ready object, so the entry does not exist until
        // something loads it.
        panels.Prefab(AwakenToAdd::EntryName, "UIAwakenButtonPanel");
        panels.InitManager();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(Host, true);
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(Host); }));
        for (int i = 0; i < 3; ++i) frames.Step();
    }
    // Runs before the fixture's members are destroyed, so the net manager goes while the fake
    // server still exists.
    void TearDown() override { testing::DestroyNetManager(); }
    engine::GameObject* Entry() const { return ObjectCommon::GetDirectChild(host, AwakenToAdd::EntryName); }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    testing::UiPanelFixture panels;
    NetManager* net = nullptr;
    engine::GameObject* host = nullptr;
};

TEST_F(AwakenEntryTest, EntryLoadsWhileOpenAndHidesAfterAwakening) {
    EXPECT_FALSE(Entry()) << "no record, no entry";

    pb::PBMsgC2SJianHunStatusNotify notify;
    // No steps are set: the open flag alone is enough to bring up the entry.
    notify.mutable_base_info()->set_jianhun_open(true);
    ASSERT_TRUE(server.Send(pb::ID_FIGHT_C2S_JIANHUN_STATUS_NOTIFY, notify.SerializeAsString()));
    // Entry() is null until the prefab has loaded, so it is tested before activeSelf is read.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return Entry() && Entry()->activeSelf(); }));
    EXPECT_FLOAT_EQ(Entry()->transform()->localPosition().x, 0.0f);

    // An answer with no ret_code set counts as success.
    ASSERT_TRUE(server.Send(pb::ID_FIGHT_S2C_OPEN_JIANHUN_SKILL_RESPONSE,
                            pb::PBMsgS2COpenJianHunSkillResponse().SerializeAsString()));
    // The entry is deactivated, not destroyed, so it can be read here without a null test.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return !Entry()->activeSelf(); }));
    EXPECT_FALSE(AwakenToAdd::CheckIsShow());
}

}  // namespace
}  // namespace zt
