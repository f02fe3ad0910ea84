/*
 * Brings a client up against a fake game server so that camp battle tests can push server messages
 * and watch what the client does with them. SetUp puts the message table and configuration in
 * place first, then the panels, the network handlers and the server script, and connects last. A
 * test builds a message with the static helpers and hands it to Deliver, which returns once a
 * marker message sent behind it has been counted. The counter and the frame stepper are shared by
 * these steps, so deliveries are made one after another.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "features/pvp/CampBattleMgr.h"
#include "features/pvp/CampMgr.h"
#include "features/pvp/ScreenPromptManager.h"
#include "features/pvp/UICommonResultPanel.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "platform/timer/vp_Timer.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/ids/social.pb.h"
#include "protocol/messages/team_captain.pb.h"
#include "testing/CampBattleFixture.h"
#include "world/scene/ZtSceneManager.h"

namespace zt::pvptest {

constexpr int InGuildCode = 52101;
constexpr int NoGuildCode = 52102;
constexpr int OwnGuild = 8;

// A client on the loopback server with the camp battle's settings, the
// clear-role codes shown as "in guild {0}" / "no guild {0}", the common
// result banner, and whatever panels a derived fixture adds.
class CampBattleTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        items.MsgCode(InGuildCode, "in guild {0}").MsgCode(NoGuildCode, "no guild {0}");
        items.Install();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        config = testing::CampBattleConfig();
        // The client reads the settings through this pointer, so it refers to the fixture's own
        // member and not to a local that would end with SetUp.
        CampMgr::confCamp() = &config;
        AddPanel<UICommonResultPanel>(ScreenPromptManager::ResultPanelName,
                                      [](engine::GameObject* root) { Child(root, UICommonResultPanel::ResultSpritePath); });
        // Runs before InitManager, so a derived fixture's panels are already registered when the
        // manager starts. Being called from SetUp, not a constructor, the virtual call reaches the
        // derived override.
        AddPanels();
        panels.InitManager();
        NetHandlerRegister::RegisterAllHandler();
        script.Install(server);
        // An ignored message marks the end of each delivery.
        net = MonoBehaviourSingle<NetManager>::GetInstance();
        net->Register<pb::PBMsgS2CFollowTeamNotify>(
            pb::ID_S2C_TEAM_FOLLOW_NOTIFY, MsgPBCallbackDelegate<pb::PBMsgS2CFollowTeamNotify>(
                                               [this](int, const std::shared_ptr<pb::PBMsgS2CFollowTeamNotify>&) { ++delivered; }));
        // A fatal failure here makes the test framework skip the test body, so no test runs
        // without a connection.
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    void TearDown() override { testing::DestroyNetManager(); }
    virtual void AddPanels() {}

    template <class T>
    engine::GameObject* AddPanel(const std::string& name, const std::function<void(engine::GameObject*)>& build = {}) {
        return panels.CodePanel<T>(name, 1, build);
    }

    // Delivers through the server without letting game time pass.
    template <class T>
    void Deliver(int id, const T& message) {
        // Read before sending, so that a marker counted for an earlier delivery cannot satisfy the
        // wait below.
        const int before = delivered;
        ASSERT_TRUE(server.Send(id, message.SerializeAsString()));
        // Must follow the real message: the wait ends on this one, and arrival in order is what
        // proves the other was taken in. Its body is empty because its handler only counts.
        ASSERT_TRUE(server.Send(pb::ID_S2C_TEAM_FOLLOW_NOTIFY, ""));
        ASSERT_TRUE(testing::PumpUntil(frames, [&] { return delivered > before; }, testing::LoopbackWait, 0.0f));
    }
    // Returns false when the condition is not met within the loopback wait, so the caller has to
    // check the result.
    bool Until(const std::function<bool()>& done) { return testing::PumpUntil(frames, done, testing::LoopbackWait, 0.0f); }

    static CampBattleMgr* battle() { return Singleton<CampBattleMgr>::GetInstance(); }
    static ZtSceneManager* scenes() { return Singleton<ZtSceneManager>::GetInstance(); }
    static bool Shown(const std::string& panel) { return UI()->IsPanelShown(panel); }

    static std::shared_ptr<pb::PBMsgS2CJudianDataNotify> Stage(int state, int left, int camp = 1,
                                                              const std::string& guild = "") {
        auto notify = std::make_shared<pb::PBMsgS2CJudianDataNotify>();
        notify->set_judian_state(state);
        notify->set_left_time(left);
        notify->set_camp_id(camp);
        notify->set_guild_name(guild);
        return notify;
    }
    // With pickerRole 0 the picker submessage is never touched and stays unset, and pickerCamp is
    // ignored; Flag(3, 10) is a flag that nobody carries.
    static std::shared_ptr<pb::PBMsgS2CDaqiStateNotify> Flag(int cur, int total, int pickerRole = 0, int pickerCamp = 0) {
        auto notify = std::make_shared<pb::PBMsgS2CDaqiStateNotify>();
        notify->set_cur_pick_time(cur);
        notify->set_total_pick_time(total);
        if (pickerRole) {
            notify->mutable_picker()->set_role_id(pickerRole);
            notify->mutable_picker()->set_camp_id(pickerCamp);
            notify->mutable_picker()->set_name("Bearer");
        }
        return notify;
    }
    // The two scores are fixed whatever camp wins. Awards get rising ids and counts: Result(1, 3)
    // holds 2001 x1, 2002 x2 and 2003 x3. With no awards the props list stays unset, not merely
    // empty.
    static std::shared_ptr<pb::PBMsgS2CJudianResultNotify> Result(int winCamp, int awards = 0) {
        auto notify = std::make_shared<pb::PBMsgS2CJudianResultNotify>();
        notify->set_win_camp_id(winCamp);
        notify->set_zhanzi_xianzongmen(1200);
        notify->set_zhanzi_xueyuedao(900);
        for (int i = 0; i < awards; ++i) {
            pb::PBPropsInfo* award = notify->mutable_props_list()->add_props_list();
            award->set_tpl_id(2001 + i);
            award->set_item_num(i + 1);
        }
        return notify;
    }

    ConfRuntime::PBCampConfig config;
    testing::UiPanelFixture panels;
    // Members are destroyed in reverse order, so the server goes away while the script installed
    // on it still exists.
    testing::CampBattleServerScript script;
    testing::FakeGameServer server;
    testing::FrameStepper frames;
    // Borrowed from the singleton; TearDown destroys the manager, so this must not be used after
    // it.
    NetManager* net = nullptr;
    int delivered = 0;
};

}  // namespace zt::pvptest
