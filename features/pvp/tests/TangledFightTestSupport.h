#pragma once

#include <functional>

#include "features/pvp/TangledFightManager.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "testing/TangledFightFixture.h"

namespace zt::tangledtest {

inline TangledFightManager* Melee() { return Singleton<TangledFightManager>::GetInstance(); }

// The pvp fixture with the tangled fight's configuration and its loopback
// replies in place of the arena's.
class TangledFightTest : public pvptest::PvpTest {
protected:
    void StartMelee(const testing::TangledFightConfigSpec& spec, const std::function<void()>& addPanels = {}) {
        testing::ItemFixtureBuilder items;
        items.Item({.id = 1, .family = 2, .type = 202, .name = "silver"}).Item({.id = 2001, .family = 3, .type = 301, .name = "Potion"});
        testing::AddObject(items, testing::TangledFightConfigObject(spec));
        items.Install();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        if (addPanels) addPanels();
        panels.InitManager();
        NetHandlerRegister::RegisterAllHandler();
        melee.Install(server);
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    // Holds the game clock while a frame travels, so no countdown runs ahead.
    bool Deliver(int id, const google::protobuf::MessageLite& record, const std::function<bool()>& arrived) {
        server.Send(id, record.SerializeAsString());
        return testing::PumpUntil(frames, arrived, testing::LoopbackWait, 0.0f);
    }
    bool Await(const std::function<bool()>& done) { return testing::PumpUntil(frames, done, testing::LoopbackWait, 0.0f); }
    // The settle on the held clock.
    void Hold() { Settle(0.0f); }

    testing::TangledFightServerScript melee;
};

}  // namespace zt::tangledtest
