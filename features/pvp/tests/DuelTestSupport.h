#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/pvp/PlayerPKManager.h"
#include "features/pvp/PlayerPKMsgHandler.h"
#include "features/pvp/ScreenPromptManager.h"
#include "features/pvp/UICommonReadyPanel.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Time.h"
#include "protocol/ids/fight_growth.pb.h"
#include "shell/GameScripts.h"
#include "testing/DuelFixture.h"
#include "testing/LoopbackGameClient.h"
#include "platform/engine/ScriptRegistry.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "world/scene/tests/SceneFixtures.h"

namespace zt::dueltest {

using pvptest::EventRecorder;
using pvptest::UI;

inline PlayerPKManager* Duels() { return Singleton<PlayerPKManager>::GetInstance(); }
inline DialogBoxManager* Dialogs() { return Singleton<DialogBoxManager>::GetInstance(); }
inline int DuelState() { return Duels()->stateManager() ? Duels()->stateManager()->CurStateNumber() : -1; }

// Another player in view: entity 500 + role id, at `position`.
inline PlayerEntity* AddRival(std::int32_t roleId, const std::string& name, engine::Vector3 position = {}, int face = 7) {
    pb::PBEntity record;
    record.set_entity_id(500 + roleId);
    record.set_entity_type(1);
    record.mutable_position();
    record.mutable_player_main_data()->set_role_id(roleId);
    record.mutable_player_main_data()->set_name(name);
    record.mutable_player_main_data()->set_role_face(face);
    auto* entity = dynamic_cast<PlayerEntity*>(Singleton<EntityManager>::GetInstance()->AddEntity(0, 1, record));
    if (entity) entity->SetPosition(position);
    return entity;
}

// The player (role 77 "Hero") at the loopback server, challenged by Ann (5)
// and Bob (6); the ready countdown and the dialog box are real panels.
class DuelTest : public pvptest::PvpTest {
protected:
    // `addPanels` adds a test's own panels before the UI manager starts.
    void StartDuel(std::optional<testing::DuelConfigSpec> conf, const std::function<void()>& addPanels = {}) {
        // The dialog box's prefab names its scripts.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::ItemFixtureBuilder items;
        testing::RankArenaConfigBuilder().CountDownEffect("Ready", "fx_ready").AddTo(items);
        if (conf) testing::AddObject(items, testing::DuelConfigObject(*conf));
        requestLastTime = conf ? conf->requestLastTime : 0.0f;
        testing::AddDuelTexts(items);
        items.Install();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        testing::AddDuelInviteText();
        ready = AddPanel<UICommonReadyPanel>(ScreenPromptManager::ReadyPanelName, [](engine::GameObject* root) {
            pvptest::Child(root, UICommonReadyPanel::TimeLabelPath);
        });
        panels.DialogPanel();
        if (addPanels) addPanels();
        panels.InitManager();
        NetHandlerRegister::RegisterAllHandler();
        // The game's own connection is the first; a second client plays Ann.
        duelScript.roles = {{1, 77}, {2, 5}};
        duelScript.names = {{77, "Hero"}, {5, "Ann"}, {6, "Bob"}};
        duelScript.Install(server);
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        hero = pvptest::AddHero();
        codes.emplace();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        PvpTest::TearDown();
    }
    // Loopback waits hold the clock, so no countdown runs while they last.
    bool Wait(const std::function<bool()>& done) { return testing::PumpUntil(frames, done, testing::LoopbackWait, 0.0f); }
    // An invitation to the player, waited for until its record has the expiry
    // it gets now.
    void Invite(std::int32_t src, const std::string& name) {
        const float expiry = requestLastTime > 0 ? engine::Time::time() + requestLastTime : 0.0f;
        server.Send(pb::ID_S2C_PLAYERPK_START_NOTIFY, testing::DuelInvitation(src, name, 77, "Hero").SerializeAsString());
        ASSERT_TRUE(Wait([&] {
            for (const PlayerPKData& d : Duels()->pkDataList)
                if (d.srcRoleId == src && d.expireTime == expiry) return true;
            return false;
        }));
    }
    // One frame of `seconds` of the clock, then the manager's update.
    void Tick(float seconds = 0.05f) {
        frames.Step(seconds);
        Duels()->OnUpdate(seconds);
    }
    void Ticks(float seconds, float frame = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += frame) Tick(frame);
    }
    std::vector<pb::PBMsgC2SPlayerPkReplyRequest> Replies() {
        return Sent<pb::PBMsgC2SPlayerPkReplyRequest>(pb::ID_C2S_PLAYERPK_REPLY_REQUEST);
    }
    // Answers the dialog on screen (OK or cancel) and waits for the reply to reach the server.
    void Answer(bool ok) {
        const size_t before = Replies().size();
        Dialogs()->TriggerFun(ok ? DialogBoxManager::Right : DialogBoxManager::Left);
        ASSERT_TRUE(Wait([&] { return server.ReceivedWithId(pb::ID_C2S_PLAYERPK_REPLY_REQUEST).size() > before; }));
    }

    testing::DuelServerScript duelScript;
    float requestLastTime = 0.0f;
    engine::GameObject* ready = nullptr;
    UserEntity* hero = nullptr;
    std::optional<testing::ShownCodes> codes;
};

}  // namespace zt::dueltest
