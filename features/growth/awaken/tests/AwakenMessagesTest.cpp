/*
 * Checks what the awakening messages do to AwakenManager and which events they raise, without any
 * panel. The fixture records the type of each awakening event in arrival order, and Deliver uses
 * the length of that record to know when a message has been handled. The tests then compare the
 * whole sequence, so a missing, extra or reordered event shows up. The last test looks at the
 * other direction, the request that leaves the client.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/growth/awaken/AwakenHandler.h"
#include "features/growth/awaken/AwakenManager.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/messages/fight.pb.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"

// The awakening record and answer as they arrive, with the events they raise
// and the entry's red point.
namespace zt {
namespace {

class AwakenMessagesTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        // The refusal below answers with -7, so that code is given a text.
        items.MsgCode(-7, "refused");
        items.Install();
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        // Registered before connecting, so that no event raised by a message can be missed.
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            AwakenManager::AwakenEvent, EventDelegate([this](const ClientEvent& e) {
                // An event with no arguments, or whose first is not a byte, is recorded as -1 and
                // makes the sequence comparison fail.
                const auto* type = e.arms().empty() ? nullptr : e.arms()[0].Get<std::uint8_t>();
                raised.push_back(type ? *type : -1);
            }));
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override { testing::DestroyNetManager(); }

    // Sends a frame and pumps until `count` awakening events have arrived in all.
    void Deliver(int id, const google::protobuf::Message& body, std::size_t count) {
        ASSERT_TRUE(server.Send(id, body.SerializeAsString()));
        // The count is a running total for the test, not for this call: after one record has
        // raised three events, the next one waits for 6. A count that is already reached returns
        // without waiting for the new message.
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return raised.size() >= count; }));
    }
    static pb::PBMsgC2SJianHunStatusNotify Notify(std::vector<int> steps, bool open) {
        pb::PBMsgC2SJianHunStatusNotify notify;
        for (int s : steps) notify.mutable_base_info()->add_jianhun_step(s);
        notify.mutable_base_info()->set_jianhun_open(open);
        return notify;
    }
    static AwakenManager* Awaken() { return Singleton<AwakenManager>::GetInstance(); }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    NetManager* net = nullptr;
    std::vector<int> raised;
};

TEST_F(AwakenMessagesTest, FirstNotifyClearsTheRedPointLaterOnesLightIt) {
    // One record raises three events, 1, 6 and 3, in that order.
    Deliver(pb::ID_FIGHT_C2S_JIANHUN_STATUS_NOTIFY, Notify({1}, true), 3);
    EXPECT_EQ(raised, (std::vector<int>{1, 6, 3}));
    EXPECT_FALSE(Awaken()->ShowHudRedPoint());
    ASSERT_TRUE(Awaken()->baseInfo());
    EXPECT_EQ(Awaken()->baseInfo()->jianhun_step_size(), 1);

    // Three more events bring the total to 6. This second record is what lights the red point.
    Deliver(pb::ID_FIGHT_C2S_JIANHUN_STATUS_NOTIFY, Notify({1, 3}, true), 6);
    EXPECT_TRUE(Awaken()->ShowHudRedPoint());
    EXPECT_EQ(Awaken()->baseInfo()->jianhun_step_size(), 2);
    Awaken()->OnHideHudButtonRedPoint();
    EXPECT_FALSE(Awaken()->ShowHudRedPoint());
}

TEST_F(AwakenMessagesTest, AcceptedAwakeningClosesTheEntryAndRefusalChangesNothing) {
    // Before any record: the answer still raises its events.
    pb::PBMsgS2COpenJianHunSkillResponse ok;
    Deliver(pb::ID_FIGHT_S2C_OPEN_JIANHUN_SKILL_RESPONSE, ok, 2);
    EXPECT_EQ(raised, (std::vector<int>{2, 5}));
    EXPECT_FALSE(Awaken()->baseInfo());

    // Two events from the answer plus three from this record make 5.
    Deliver(pb::ID_FIGHT_C2S_JIANHUN_STATUS_NOTIFY, Notify({1, 2, 3}, true), 5);
    pb::PBMsgS2COpenJianHunSkillResponse refused;
    refused.set_ret_code(-7);
    // Sent without Deliver because a refusal raises no event to wait for. The accepted answer goes
    // out behind it on the same connection, so once the total reaches 7 the refusal has been
    // handled too.
    ASSERT_TRUE(server.Send(pb::ID_FIGHT_S2C_OPEN_JIANHUN_SKILL_RESPONSE, refused.SerializeAsString()));
    Deliver(pb::ID_FIGHT_S2C_OPEN_JIANHUN_SKILL_RESPONSE, ok, 7);
    EXPECT_EQ(raised, (std::vector<int>{2, 5, 1, 6, 3, 2, 5})) << "the refusal raised nothing";
    // The last record said open; the accepted answer alone turned the flag off, with no new record
    // from the server.
    EXPECT_FALSE(Awaken()->baseInfo()->jianhun_open());
}

TEST_F(AwakenMessagesTest, AwakenRequestHasAnEmptyBody) {
    AwakenHandler::StartAwakeRequest();
    ASSERT_TRUE(testing::PumpUntil(frames, [&] {
        return !server.ReceivedWithId(pb::ID_FIGHT_C2S_OPEN_JIANHUN_SKILL_REQUEST).empty();
    }));
    // The pump above ended on a non-empty list, so the first element exists.
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_FIGHT_C2S_OPEN_JIANHUN_SKILL_REQUEST)[0].body.empty());
}

}  // namespace
}  // namespace zt
