/*
 * Drives the player info panel through a hand-built object tree, pushed events and stepped frames,
 * and checks its labels, bars, red points and pet countdown. Tests usually call Config, then
 * AddUser and AddPet, then Open, because the panel reads the player and settings once it is
 * running. The managers are process-wide singletons shared with the panel, so a test changes their
 * data directly and then pushes the event that makes the panel look. Tests of the revive request
 * also connect to a fake server and count what arrives there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/ui/UIBuffIconManager.h"
#include "core/ClientEventManager.h"
#include "core/GameSession.h"
#include "features/pets/Pet.h"
#include "features/pets/UserPetMgr.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/GameObject.h"
#include "shell/GameScripts.h"
#include "ui/widgets/ObjectCommon.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/possessions.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FakeGameServer.h"
#include "features/tasks/ConfHudTriggerDataEx.h"
#include "features/tasks/HudTriggerManager.h"
#include "features/tasks/QiyuManager.h"
#include "testing/FrameStepper.h"
#include "testing/HudBuilder.h"
#include "testing/ItemFixture.h"
#include "testing/QiyuFixture.h"
#include "testing/RecordingEntityManager.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/hud/DemoUIPlayerInfo.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/UserEntity.h"

namespace zt {
namespace {

using testing::RowMessage;

// The false argument keeps the child's local transform instead of its world placement.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

ClientEventManager* Events() { return ClientEventManager::GetInstance(); }

class DemoUIPlayerInfoTest : public testing::DataRootTest {
protected:
    // Script types are registered before any object is built, and the recording entity manager is
    // installed before AddUser puts the player into it.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        Singleton<EntityManager>::Install(std::make_unique<testing::RecordingEntityManager>());
        auto* texts = StaticStringMgr::GetInstance();
        // Gives every battle mode a text of its own. Modes count from 1 while the keys count from
        // 0, so fight mode 3 reads key 2 and shows "mode 3".
        for (int mode = 0; mode < 4; ++mode)
            texts->AddStaticString(0, DemoUIPlayerInfo::BattleModeKeys[mode], "mode " + std::to_string(mode + 1));
        // Registers the battle mode panel, so that a click on the mode has something to open.
        panels.Panel(DemoUIPlayerInfo::BattleModePanelName, 99);
    }
    // Drops the connection a test may have made, so the next test starts without one.
    void TearDown() override { testing::DestroyNetManager(); }
    // The pet settings with their revive time, the refusal's return code and
    // one chance encounter; read once per test, as the pet manager keeps the
    // settings it found.
    static void Config(int dieRestSeconds = 3) {
        testing::ItemFixtureBuilder()
            .Object(UserPetMgr::PetCommonConfigName, "ConfPetCommon",
                    RowMessage().String(1, UserPetMgr::PetCommonConfigName).Int32(16, dieRestSeconds).bytes())
            .Object(QiyuManager::ConfigName, "ConfQiyuConfig", testing::QiyuConfigBytes({{.id = Encounter}}))
            .MsgCode(DemoUIPlayerInfo::LockedFightModeCode, "mode locked")
            .Install();
    }
    // Written to the config by Config and used again to fetch the encounter, so both sides must
    // share this id.
    static constexpr int Encounter = 1;
    // Adds the player as the server's record would bring it: name "Hero", level 12, fight mode 1.
    // HP 500 of 1000 and MP 50 of 200 give the texts and the half-full HP bar the tests expect.
    // The id, 1 by default, is the one an HP event must carry to concern this player.
    static UserEntity* AddUser(int id = 1) {
        pb::PBEntity record;
        record.set_entity_id(id);
        record.mutable_position()->set_x(0);
        record.set_fight_mode(static_cast<pb::EFightMode>(1));
        record.mutable_player_main_data()->set_name("Hero");
        record.mutable_player_main_data()->set_role_level(12);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
        UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        user->get_Attributes()->set_maxHp(1000);
        user->get_Attributes()->SetCurrentHp(500, true);
        user->get_Attributes()->get_PropertyMgr()->set_maxMp(200);
        user->get_Attributes()->get_PropertyMgr()->set_currentMp(50);
        return user;
    }
    // The pet manager takes ownership of the pet. Its level 7 is what the pet head's label has to
    // show later.
    static void AddPet() {
        auto pet = std::make_unique<Pet>();
        pet->set_entityId(77);
        pet->set_curEnergy(10);
        pet->set_level(7);
        Singleton<UserPetMgr>::GetInstance()->set_userPet(std::move(pet));
    }
    // The panel's object as its prefab brings it, opened.
    void Open(engine::GameObject* parent = nullptr) {
        root = engine::GameObject::Create("PlayerInfo");
        if (parent) root->transform()->SetParent(parent->transform(), false);
        // Kept inactive while the tree is built, so the panel does not start before its children
        // and label references are in place.
        root->SetActive(false);
        auto* pet = Child(root, DemoUIPlayerInfo::PetHeadPath);
        pet->AddComponent<UIButton>();
        Child(pet, "Level")->AddComponent<UILabel>();
        Child(pet, DemoUIPlayerInfo::PetCdSpritePath)->AddComponent<UISprite>();
        Child(pet, DemoUIPlayerInfo::PetCdLabelPath)->AddComponent<UILabel>();
        Child(root, DemoUIPlayerInfo::PlayerIndicatorPath);
        Child(root, DemoUIPlayerInfo::PetRedPointPath);
        Child(root, DemoUIPlayerInfo::BuffIconsPath);
        panel = root->AddComponent<DemoUIPlayerInfo>();
        // These references are public fields that nothing looks up by path here, so the fixture
        // assigns them itself, still before activation.
        panel->nameLabel = Child(root, "Name")->AddComponent<UILabel>();
        panel->levelLabel = Child(root, "LevelValue")->AddComponent<UILabel>();
        panel->hpLabel = Child(root, "Hp")->AddComponent<UILabel>();
        panel->hpBar = Child(root, "HpBar")->AddComponent<UIProgressBar>();
        panel->mpLabel = Child(root, "Mp")->AddComponent<UILabel>();
        panel->mpBar = Child(root, "MpBar")->AddComponent<UIProgressBar>();
        panel->battleModeLabel = Child(root, "Mode")->AddComponent<UILabel>();
        // Activation opens the panel, and the single step gives it a frame to start and fill its
        // texts before the test looks.
        root->SetActive(true);
        stepper.Step();
    }
    static std::string Text(const engine::Ref<UILabel>& label) { return label.get() ? label->text() : "<none>"; }
    testing::FrameStepper stepper;
    testing::UiPanelFixture panels;
    engine::GameObject* root = nullptr;
    DemoUIPlayerInfo* panel = nullptr;
};

// The name, level, HP, MP and mode shown at opening all come from the record and attributes set in
// AddUser; the later changes arrive by event.
TEST_F(DemoUIPlayerInfoTest, ShowsThePlayerAndFollowsOnlyItsOwnHp) {
    Config();
    UserEntity* user = AddUser();
    Open();
    EXPECT_EQ(Text(panel->nameLabel), "Hero");
    EXPECT_EQ(Text(panel->levelLabel), "12");
    EXPECT_EQ(Text(panel->hpLabel), "500/1000");
    EXPECT_FLOAT_EQ(panel->hpBar->value(), 0.5f);
    EXPECT_EQ(Text(panel->mpLabel), "50/200");
    EXPECT_EQ(Text(panel->battleModeLabel), "mode 1");
    EXPECT_NE(ObjectCommon::GetChild(root, DemoUIPlayerInfo::BuffIconsPath)->GetComponent<UIBuffIconManager>(), nullptr)
        << "the buff icon row";

    // Sets the value without telling the panel, so only the events below can bring it on screen.
    // The last event parameter is the entity id: 2 is ignored, while 1 shows 250/1000 and a bar of
    // 0.25.
    user->get_Attributes()->get_PropertyMgr()->set_currentHp(250);
    Events()->PushEvent(DemoUIPlayerInfo::EventHpChanged, true, 0.0f, 2);
    EXPECT_EQ(Text(panel->hpLabel), "500/1000") << "another entity's HP";
    Events()->PushEvent(DemoUIPlayerInfo::EventHpChanged, true, 0.0f, 1);
    EXPECT_EQ(Text(panel->hpLabel), "250/1000");
    EXPECT_FLOAT_EQ(panel->hpBar->value(), 0.25f);
    // The new level travels in the event itself; the entity's record still says 12.
    Events()->PushEvent(DemoUIPlayerInfo::EventLevel, true, 0.0f, 13);
    EXPECT_EQ(Text(panel->levelLabel), "13");
}

TEST_F(DemoUIPlayerInfoTest, WithoutAPlayerItRetriesEverySecond) {
    Config();
    Open();
    panel->nameLabel->set_text("before");
    // Long enough for two retries without a player, and neither may touch the text.
    stepper.Run(2.5f);
    EXPECT_EQ(Text(panel->nameLabel), "before") << "nothing to show, texts kept";
    AddUser();
    // Slightly more than the one-second interval, so at least one retry falls after the player's
    // arrival.
    stepper.Run(1.1f);
    EXPECT_EQ(Text(panel->nameLabel), "Hero") << "bound within a second of the entity's arrival";
    EXPECT_EQ(Text(panel->hpLabel), "500/1000");
}

// Two rounds of closing and reopening show that the attribute callback is removed with each
// closing and added again with each opening.
TEST_F(DemoUIPlayerInfoTest, AttributeCallbacksFollowTheOpenings) {
    Config();
    UserEntity* user = AddUser();
    Open();
    for (int round = 0; round < 2; ++round) {
        // No event is pushed here: the label changes through the attribute callback alone. Adding
        // the round gives 80, then 81, so a text left over from the first round cannot pass in the
        // second.
        user->get_Attributes()->SetCurrenMp(80 + round);
        EXPECT_EQ(Text(panel->mpLabel), std::to_string(80 + round) + "/200");
        root->SetActive(false);
        user->get_Attributes()->SetCurrenMp(10);
        EXPECT_EQ(Text(panel->mpLabel), std::to_string(80 + round) + "/200") << "removed on close";
        root->SetActive(true);
        stepper.Step();
        // The MP of 10 set while closed appears only now, because opening reads the current values
        // again.
        EXPECT_EQ(Text(panel->mpLabel), "10/200") << "shown again on reopening";
    }
}

TEST_F(DemoUIPlayerInfoTest, ReviveCountdownCountsWholeSecondsThenSendsOneFightRequest) {
    Config(3);
    testing::FakeGameServer server;
    NetManager* net = nullptr;
    ASSERT_TRUE(testing::ConnectToLoopback(net, stepper, server));
    AddUser();
    AddPet();
    Open();
    Events()->PushEvent(DemoUIPlayerInfo::EventPetDieAutoFight, true, 0.0f);
    std::vector<std::string> shown;
    // Forty steps of 0.1 make four seconds, one more than the countdown needs. The text is
    // recorded only while the label is active and only when it differs from the last one, so each
    // second appears once.
    for (int frame = 0; frame < 40; ++frame) {
        const std::string text = Text(panel->petCdLabel);
        if (panel->petCdLabel->gameObject()->activeSelf() && (shown.empty() || shown.back() != text))
            shown.push_back(text);
        stepper.Step(0.1f);
    }
    // The closing empty text is seen before the label is hidden, hence the fourth entry.
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", ""}));
    EXPECT_FALSE(panel->petCdSprite->gameObject()->activeSelf());
    EXPECT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(pb::ID_C2S_PET_FIGHT_REQ).size() >= 1; }));
    // Waiting for the first request would not reveal a second one. Another second of frames and
    // the settling of pending sends give a repeat time to show up before the count.
    stepper.Run(1.0f);
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_PET_FIGHT_REQ).size(), 1u);
}

// The way back to login leaves the HUD up while the login level loads: a
// countdown ending there, with the next session's connection already up,
// asks for no pet, and the server gets only the next session's own request.
TEST_F(DemoUIPlayerInfoTest, ReviveCountdownDueAfterTheWayBackToLoginSendsNothing) {
    Config(3);
    testing::FakeGameServer server;
    NetManager* net = nullptr;
    ASSERT_TRUE(testing::ConnectToLoopback(net, stepper, server));
    AddUser();
    AddPet();
    Open();
    Events()->PushEvent(DemoUIPlayerInfo::EventPetDieAutoFight, true, 0.0f);
    // One of the three seconds passes, so the countdown is still running when the session ends.
    stepper.Run(1.0f, 0.1f);
    GameSession::End();
    ASSERT_TRUE(testing::ConnectToLoopback(net, stepper, server));
    // Three more seconds outlast the two remaining ones, so the countdown falls due with a live
    // connection that could have carried a request.
    stepper.Run(3.0f, 0.1f);
    EXPECT_FALSE(panel->petCdLabel->gameObject()->activeSelf());
    EXPECT_FALSE(panel->petCdTimer.Active());

    // A countdown begun in the new session does send. As the total is one, the earlier countdown
    // sent nothing.
    Events()->PushEvent(DemoUIPlayerInfo::EventPetDieAutoFight, true, 0.0f);
    stepper.Run(3.5f, 0.1f);
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(pb::ID_C2S_PET_FIGHT_REQ).size() >= 1; }));
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_EQ(server.ReceivedWithId(pb::ID_C2S_PET_FIGHT_REQ).size(), 1u);
}

// Hidden behind a full-screen window the countdown runs on; hidden once its
// session has gone back to login it is taken back.
TEST_F(DemoUIPlayerInfoTest, HidingTheHudTakesBackOnlyAnEndedSessionsCountdown) {
    Config(3);
    AddUser();
    AddPet();
    Open();
    Events()->PushEvent(DemoUIPlayerInfo::EventPetDieAutoFight, true, 0.0f);
    stepper.Run(0.5f, 0.1f);
    // The session is still running, so hiding the panel must leave the timer alone.
    root->SetActive(false);
    EXPECT_TRUE(panel->petCdTimer.Active());
    root->SetActive(true);
    stepper.Step();
    // Ending the session does not cancel the timer by itself; the next hiding does, and it takes
    // the label away as well.
    GameSession::End();
    EXPECT_TRUE(panel->petCdTimer.Active()) << "still shown: its end decides";
    root->SetActive(false);
    EXPECT_FALSE(panel->petCdTimer.Active());
    EXPECT_FALSE(panel->petCdLabel->gameObject()->activeSelf());
}

TEST_F(DemoUIPlayerInfoTest, ReviveCountdownShowsEverySecondOfALongOne) {
    Config(300);
    AddUser();
    AddPet();
    Open();
    Events()->PushEvent(DemoUIPlayerInfo::EventPetDieAutoFight, true, 0.0f);
    // A bit over half a second in, the label must already read 299. A length of 300 does not fit
    // in one byte, where it would wrap to 44.
    stepper.Run(0.55f, 0.1f);
    EXPECT_EQ(Text(panel->petCdLabel), "299") << "more than a byte of seconds";
}

TEST_F(DemoUIPlayerInfoTest, ReviveCountdownOfNoLengthIsFullAndOverAtOnce) {
    Config(0);
    testing::FakeGameServer server;
    NetManager* net = nullptr;
    ASSERT_TRUE(testing::ConnectToLoopback(net, stepper, server));
    AddUser();
    AddPet();
    Open();
    // Calls the drawing directly with a length of 0 and no time left, the case in which the share
    // of elapsed time would be 0 divided by 0.
    panel->petCdSeconds = 0;
    panel->FlushPetHeadCD(0.0f);
    EXPECT_EQ(Text(panel->petCdLabel), "");
    EXPECT_FLOAT_EQ(panel->petCdSprite->fillAmount(), 1.0f) << "never a division by 0";
    // The same length through the normal path: the countdown ends within a few frames and still
    // sends the fight request.
    Events()->PushEvent(DemoUIPlayerInfo::EventPetDieAutoFight, true, 0.0f);
    stepper.Run(0.3f, 0.1f);
    EXPECT_FALSE(panel->petCdLabel->gameObject()->activeSelf());
    EXPECT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(pb::ID_C2S_PET_FIGHT_REQ).size() >= 1; }));
}

TEST_F(DemoUIPlayerInfoTest, LockedFightModeRefusesTheBattleModePanel) {
    Config();
    UserEntity* user = AddUser();
    Open();
    int notices = 0;
    // Counts the notice events, 107, so that the refused click can be told from one that does
    // nothing at all.
    Events()->RegisterEvent(107, EventDelegate([&](const ClientEvent&) { ++notices; }));
    user->IsLockFightMode = true;
    // Refused while the mode is locked: the panel stays closed and exactly one notice appears.
    panel->OnBattleModeClick();
    EXPECT_FALSE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(DemoUIPlayerInfo::BattleModePanelName));
    EXPECT_EQ(notices, 1);
    // With the lock lifted the same click opens the panel, so the lock alone caused the refusal.
    user->IsLockFightMode = false;
    panel->OnBattleModeClick();
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(DemoUIPlayerInfo::BattleModePanelName));
}

TEST_F(DemoUIPlayerInfoTest, BattleModeIsFollowedWhileClosedAndNotAfterRelease) {
    Config();
    UserEntity* user = AddUser();
    Open();
    // Unlike the attribute callbacks, the battle mode event must still reach the panel while it is
    // closed.
    root->SetActive(false);
    user->set_FightMode(3);
    Events()->PushEvent(DemoUIPlayerInfo::EventBattleMode, true, 0.0f);
    EXPECT_EQ(Text(panel->battleModeLabel), "mode 3") << "a closed panel still follows the mode";
    root->SetActive(true);
    stepper.Step();
    // The extra step lets the destruction take effect before the next event is pushed. Nothing is
    // asserted afterwards; the push only has to run without the panel.
    engine::Object::Destroy(root);
    stepper.Step();
    user->set_FightMode(2);
    Events()->PushEvent(DemoUIPlayerInfo::EventBattleMode, true, 0.0f);  // reaches no released panel
    stepper.Step();
}

TEST_F(DemoUIPlayerInfoTest, HeadRedPointsFollowTheirReminders) {
    Config();
    // The head click opens this panel, so it has to be registered first.
    panels.Panel(DemoUIPlayerInfo::PlayerPanelName, 99);
    AddUser();
    Open();
    engine::GameObject* indicator = panel->playerIndicator.get();
    ASSERT_NE(indicator, nullptr);
    EXPECT_FALSE(indicator->activeSelf());
    // The event's flag decides: false leaves the dot dark and true lights it. The click on the
    // head then clears it and opens the player panel.
    Events()->PushEvent(DemoUIPlayerInfo::EventPlayerHeadRedReminder, true, 0.0f, false);
    EXPECT_FALSE(indicator->activeSelf());
    Events()->PushEvent(DemoUIPlayerInfo::EventPlayerHeadRedReminder, true, 0.0f, true);
    EXPECT_TRUE(indicator->activeSelf());
    panel->OnPlayerHeadClick();
    EXPECT_FALSE(indicator->activeSelf());
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(DemoUIPlayerInfo::PlayerPanelName));

    int shown = 0;
    Events()->RegisterEvent(DemoUIPlayerInfo::EventPetRedPointShown, EventDelegate([&](const ClientEvent&) { ++shown; }));
    // The pet manager recomputes its red point on 5027 first; the dot then shows what it found.
    Singleton<UserPetMgr>::GetInstance()->set_showPetIndicator(true);
    Events()->PushEvent(DemoUIPlayerInfo::EventPetRedReminder, true, 0.0f);
    // At least one is asked for, not exactly one, since the test does not fix how often the shown
    // event is pushed.
    EXPECT_GE(shown, 1);
    // Compared with the manager's own flag and not with true, because the recomputation may
    // overrule the value set above.
    EXPECT_EQ(panel->petRedPoint->activeSelf(), Singleton<UserPetMgr>::GetInstance()->get_showPetIndicator());
}

TEST_F(DemoUIPlayerInfoTest, TheHeadIndicatorLightsOnAnEncounterChangeWhenOneWantsThePlayer) {
    Config();
    AddUser();
    Open();
    engine::GameObject* indicator = panel->playerIndicator.get();
    ASSERT_NE(indicator, nullptr);
    // The configured encounter has no server data yet, so the event finds nothing to light the dot
    // for.
    Events()->PushEvent(DemoUIPlayerInfo::EventQiyuRedReminder, true, 0.0f);
    EXPECT_FALSE(indicator->activeSelf()) << "no encounter wants attention";
    // Complete with its reward waiting; the change is announced by the event alone.
    QiyuData* encounter = Singleton<QiyuManager>::GetInstance()->GetQiyuById(Encounter);
    ASSERT_NE(encounter, nullptr);
    // Writing the data directly pushes no event, so the dot must stay dark until the next push
    // makes the panel check again.
    encounter->serverData = testing::MakeQiyu(Encounter, true);
    EXPECT_FALSE(indicator->activeSelf());
    Events()->PushEvent(DemoUIPlayerInfo::EventQiyuRedReminder, true, 0.0f);
    EXPECT_TRUE(indicator->activeSelf());
}

// Feeds trigger rows to HandleHudTrigger and checks which child becomes visible, whether its
// effect shows and whether the trigger is reported as done.
TEST_F(DemoUIPlayerInfoTest, HudTriggersRevealItsChildrenAndThePetHead) {
    Config();
    testing::HudDataSet data;
    // Rows 1 and 2 share a target and differ only in show mode, row 3 points outside this panel,
    // and row 4 governs the pet head.
    data.triggers = {{.id = 1, .ui = "UIHudPanel/PlayerInfo/Head", .show = 3},
                     {.id = 2, .ui = "UIHudPanel/PlayerInfo/Head", .show = 1},
                     {.id = 3, .ui = "UIHudPanel/Elsewhere/Head", .show = 3},
                     {.id = 4, .ui = "UIHudPanel/PlayerInfo/PetHead", .show = 1}};
    data.Write();
    // The parent's name completes the path "UIHudPanel/PlayerInfo" under which the rows look for
    // their targets.
    auto* hud = engine::GameObject::Create("UIHudPanel");
    AddUser();
    Open(hud);
    auto* head = Child(root, "Head");
    auto* effect = Child(head, DemoUIPlayerInfo::TriggerEffectName);
    int done = 0;
    Events()->RegisterEvent(DemoUIPlayerInfo::EventTriggerDone, EventDelegate([&](const ClientEvent&) { ++done; }));
    auto* triggers = SingleBase<HudTriggerManager>::GetInstance();
    const auto row = [](int id) { return ConfHudTriggerDataEx::GetConfHudTriggerInfoById(id); };

    panel->HandleHudTrigger(row(3), false);
    EXPECT_EQ(done, 0) << "a target outside the panel";
    // Although its target stays hidden, the row is reported as done, because its path lies in this
    // panel.
    panel->HandleHudTrigger(row(2), false);  // not fired, shown only on firing
    EXPECT_FALSE(head->activeSelf());
    EXPECT_EQ(done, 1);
    panel->HandleHudTrigger(row(1), false);  // show mode 3: the target and its effect
    EXPECT_TRUE(head->activeSelf());
    EXPECT_TRUE(effect->activeSelf());
    // Marking row 2 as fired turns the same call into a reveal; in show mode 1 the effect goes
    // dark again.
    triggers->SetTriggered(2);
    panel->HandleHudTrigger(row(2), false);
    EXPECT_TRUE(head->activeSelf());
    EXPECT_FALSE(effect->activeSelf());
    // Three reports: row 2, row 1, then row 2 again. Row 3 added none.
    EXPECT_EQ(done, 3);

    // The pet head follows its own trigger's firing.
    AddPet();
    Events()->PushEvent(DemoUIPlayerInfo::EventRefreshPetHead, true, 0.0f);
    // Having a pet is not enough; the button stays hidden until trigger 4 has fired and the
    // refresh event comes again.
    EXPECT_FALSE(panel->petHeadButton->gameObject()->activeSelf());
    triggers->SetTriggered(4);
    Events()->PushEvent(DemoUIPlayerInfo::EventRefreshPetHead, true, 0.0f);
    EXPECT_TRUE(panel->petHeadButton->gameObject()->activeSelf());
    EXPECT_EQ(Text(panel->petLevelLabel), "7");
}

}  // namespace
}  // namespace zt
