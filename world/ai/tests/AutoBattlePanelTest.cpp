/*
 * Drives the auto-battle settings panel by clicks and checks three places a choice has to reach:
 * the widgets, the saved record and the list auto fight picks its skills from. A test fills the
 * skill bar with Bar, shows the panel with Open, clicks, and then reads the messages the loopback
 * server received. The saved record contradicts the configured defaults throughout, so a widget
 * that shows the wrong source gives itself away. Message counts are compared with a count taken
 * earlier in the same test, since the server's list only grows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "combat/skills/tests/SkillTestSupport.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/core.pb.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/core_messages.pb.h"
#include "resources/runtime/RenderTextureAtlas.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "shell/ClientDataManager.h"
#include "shell/GameScripts.h"
#include "shell/UIMedicineSettingController.h"
#include "shell/UIMedicineSettingPanel.h"
#include "testing/CombatConfigBuilder.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/PrefabBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/ai/AutoBattleDataManager.h"
#include "world/ai/UIAutoBattlePanel.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/states/BaseStateCommand.h"

// The auto-battle settings panel over the saved choices, with the client
// data going to a loopback server.
namespace zt {
namespace {

using Panel = UIAutoBattlePanel;
using testing::RowMessage;

// Skill n (1 to 6) sits in slot n with server id 300 + n. The defaults:
// revive on, pet catching off, the player's medicine on at 40 %, the pet's
// off at 70 %, skill 302 off (the others, off the button list, on). The
// saved record says the opposite of every one of them.
class AutoBattlePanelTest : public testing::DataRootTest {
protected:
    // Sets up the tables, the panel, the connection and the saved record, and adds the player
    // last. The bar is left to the tests, because its contents are what many of them vary.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::CombatConfigBuilder tables;
        for (int n = 1; n <= 6; ++n) {
            // Skill 2, for example, leads from id 1102 through group 5002 to server id 302. Skill
            // 6 differs from the rest only by its learn id of 0, and that alone keeps its row
            // hidden even when it is learned.
            tables.SkillId({.groupId = 5000 + n, .skillId = 1100 + n, .minLvl = 0, .maxLvl = 9})
                .Skill({.id = 5000 + n, .serverSkillId = 300 + n, .learnId = n == 6 ? 0 : 7001, .uiId = 6000 + n,
                        .stages = {8001}})
                .UI({.id = 6000 + n, .name = "skill " + std::to_string(n), .icon = "icon" + std::to_string(n)});
        }
        RowMessage autoFight;
        autoFight.Bool(2, true).Bool(5, true).Int32(6, 40).Bool(8, false).Int32(9, 70).Bool(10, false);
        // Only 302 is on the button list, so it is the only skill with a configured false. A skill
        // missing from the list counts as on.
        autoFight.Message(7, RowMessage().Int32(1, 302).Bool(2, false));
        tables.Logic({.id = 8001})
            .Learn({.id = 7001, .levels = {{.level = 1}}})
            .Object(AutoBattleDataManager::FightSettingName, "ConfRuntime.PBFightSettingConfig",
                    RowMessage().String(1, AutoBattleDataManager::FightSettingName).Message(12, autoFight).bytes());
        tables.Install();
        ui.Panel(Panel::PanelName, 1);
        ui.Prefab(Panel::PanelName, Prefab());
        ui.InitManager();
        // The load callback does nothing, so no icon image is fetched. The rows only need an atlas
        // they can ask.
        atlas = std::make_unique<RenderTextureAtlas>(512, 512, engine::RenderTextureFormat::ARGB32, 64, 64, 1,
                                                     [](const std::string&, auto, auto) {});
        // The hook is static and captures this fixture, and the atlas it hands out still belongs
        // to the fixture. It therefore must not outlive the test.
        UIRenderTextureAtlasIcon::loadAtlas = [this](const std::string&) { return atlas.get(); };
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));

        pb::PBClientData record;
        record.add_medicinesettingdata()->set_itemid(ClientDataManager::DefaultMedicineItem);
        pb::PBAutoBattleData* saved = record.mutable_autobattledata();
        saved->set_isautorevive(false);
        saved->set_isautocatchpet(true);
        saved->set_isusemedicine(false);
        saved->set_usemedicinepercent(20);
        saved->set_isusemedicinepet(true);
        saved->set_usemedicinepercentpet(60);
        // Skills 5 and 6 get no entry, so a row for skill 5 has to fall back to its default. Among
        // the four saved ones only 302 is on, the reverse of the settings.
        for (int id : {301, 302, 303, 304}) {
            pb::PBAutoBattleSkillData* entry = saved->add_useskilllist();
            entry->set_secialid(id);
            entry->set_isselect(id == 302);
        }
        ClientDataManager::GetInstance()->InitializeServerData(&record);
        user = skilltest::AddUser();
    }
    void TearDown() override {
        // Cleared while the fixture still exists, since a later call through the hook would reach
        // a destroyed object.
        UIRenderTextureAtlasIcon::loadAtlas = nullptr;
        testing::DestroyNetManager();
    }

    // Builds the tree in which the panel looks up its rows and buttons. The names under the
    // medicine rows are written out here and again in MedicineOn and MedicineSlider, so they have
    // to change together.
    static testing::PrefabBuilder Prefab() {
        testing::PrefabBuilder prefab(Panel::PanelName);
        testing::PrefabNode& root = prefab.root();
        root.Active(false);
        root.Add("UIAutoBattlePanel");
        testing::PrefabNode& skills = root.Child("Skills");
        // The prefab has a row for each slot the panel knows, whatever the bar holds. Hiding the
        // rows of empty slots is left to the panel.
        for (int n = 1; n <= Panel::SlotCount; ++n) {
            testing::PrefabNode& row = skills.Child("Skill" + std::to_string(n));
            row.Child(UIAutoBattleItem::CheckMarkPath);
            row.Child(UIAutoBattleItem::NamePath).Add("UILabel");
            row.Child(UIAutoBattleItem::IconPath).Add("UIRenderTextureAtlasIcon");
        }
        for (const char* button : {Panel::AutoReliveBtnPath, Panel::AutoCatchPetBtnPath}) root.Child(button).Child(Panel::CheckMarkName);
        for (const char* button : {Panel::CloseBtnPath, Panel::DefaultBtnPath, Panel::MedicineBtnPath}) root.Child(button);
        // The medicine rows carry no controller: the panel adds it.
        for (const char* side : {Panel::PlayerMedicinePath, Panel::PetMedicinePath}) {
            testing::PrefabNode& medicine = root.Child(side);
            testing::PrefabNode& toggle = medicine.Child("Toggle");
            toggle.Add("UIButton");
            toggle.Child("Check");
            toggle.Child("Percent").Add("UILabel");
            medicine.Child("Slider").Add("UISlider");
        }
        return prefab;
    }
    // Skills learned at level 1 in the given slots; `unlearned` sits at level 0.
    static void Bar(std::initializer_list<int> slots, int unlearned = 0) {
        // The list is the complete bar: a slot left out of a later call is empty again. Slots
        // start at 1, which leaves 0 free to mean that no unlearned skill is wanted.
        pb::PBSkillInfoList list;
        for (int n : slots) skilltest::AddSkill(list, 1100 + n, n, 1);
        if (unlearned) skilltest::AddSkill(list, 1100 + unlearned, unlearned, 0);
        Singleton<SkillDataManager>::GetInstance()->InitConfig(&list);
    }
    // Serves the first show and later ones alike. A failed ASSERT ends only this helper and not
    // the calling test, which would then go on with whatever panel holds.
    void Open() {
        UI()->ShowPanel(Panel::PanelName, true);
        // Shown once the panel has started (its first show comes with the start).
        ASSERT_TRUE(testing::PumpUntil(
            frames,
            [&] {
                // The lookup gives null until the manager has the panel, so it is repeated on each
                // try and checked before use.
                panel = dynamic_cast<Panel*>(UI()->GetPanel(Panel::PanelName));
                return panel && panel->IsInit() && UI()->IsPanelVisible(Panel::PanelName);
            },
            testing::LoopbackWait, 0.0f));
    }
    // This and the helpers built on it go through panel, so they can be used only after Open has
    // succeeded.
    engine::GameObject* Child(const std::string& path) const { return ObjectCommon::GetChild(panel->gameObject(), path); }
    engine::GameObject* Row(int n) const { return Child("Skills/Skill" + std::to_string(n)); }
    bool Ticked(int n) const { return Child("Skills/Skill" + std::to_string(n) + "/" + UIAutoBattleItem::CheckMarkPath)->activeSelf(); }
    bool Marked(const char* button) const { return Child(std::string(button) + "/" + Panel::CheckMarkName)->activeSelf(); }
    bool MedicineOn(const char* side) const { return Child(std::string(side) + "/Toggle/Check")->activeSelf(); }
    // The slider runs in fractions, so a saved 20 percent reads as 0.2.
    float MedicineSlider(const char* side) const { return Child(std::string(side) + "/Slider")->GetComponent<UISlider>()->value(); }
    // Calls the button's listener directly, with no pointer input involved.
    static void Click(engine::GameObject* button) { ZtUIEventListener::Get(button)->Click(); }
    // Every client data notify sent so far, once a request sent after them has arrived.
    std::vector<pb::PBMsgC2SClientDataNotify> Notifies() {
        // Requests from earlier calls stay in the server's list, so waiting for a non-empty list
        // would end at once on the second call. Waiting for more than this count waits for the new
        // request. The check below is an EXPECT because an ASSERT cannot be used in a function
        // that returns a value.
        const size_t marks = server.ReceivedWithId(pb::ID_SCENE_C2S_LINE_DATA_REQUEST).size();
        EntityMsgHandler::SendLineDataRequest();
        EXPECT_TRUE(testing::PumpUntil(
            frames, [&] { return server.ReceivedWithId(pb::ID_SCENE_C2S_LINE_DATA_REQUEST).size() > marks; },
            testing::LoopbackWait, 0.0f));
        return server.ReceivedAs<pb::PBMsgC2SClientDataNotify>(pb::ID_CORE_CLIENTDATA_NOTIFY);
    }
    // A missing entry is reported as a failure of its own; otherwise the false returned here would
    // pass for an unticked skill.
    static bool Chosen(const pb::PBAutoBattleData& data, int serverSkillId) {
        for (const auto& entry : data.useskilllist())
            if (entry.secialid() == serverSkillId) return entry.isselect();
        ADD_FAILURE() << "no entry for " << serverSkillId;
        return false;
    }
    static AutoBattleDataManager* Choices() { return Singleton<AutoBattleDataManager>::GetInstance(); }
    static ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }
    // Looks into the list auto fight chooses from and not into the saved record, so it tells
    // whether a click got through to the player's command.
    bool AutoFightUses(int serverSkillId) const {
        for (const auto& skill : user->get_StatesCommand()->skillList)
            if (skill->GetServerSkillID() == serverSkillId) return true;
        return false;
    }

    testing::UiPanelFixture ui;
    testing::FakeGameServer server;
    testing::FrameStepper frames;
    // Set by ConnectToLoopback and released through DestroyNetManager in TearDown.
    NetManager* net = nullptr;
    std::unique_ptr<RenderTextureAtlas> atlas;
    UserEntity* user = nullptr;
    // Null until Open finds the panel. The fixture does not delete it.
    Panel* panel = nullptr;
};

TEST_F(AutoBattlePanelTest, RowsShowTheSavedChoicesOfTheBarAndHideEmptySlots) {
    Bar({1, 2, 3, 4});
    Open();
    // Only row 2 is ticked, because 302 is the only skill saved as on. The defaults would give
    // exactly the opposite picture.
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(Row(n)->activeSelf());
        EXPECT_EQ(Ticked(n), n == 2);
        EXPECT_EQ(Child("Skills/Skill" + std::to_string(n) + "/Name")->GetComponent<UILabel>()->text(), "skill " + std::to_string(n));
    }
    EXPECT_FALSE(Row(5)->activeSelf());
    EXPECT_FALSE(Row(6)->activeSelf());
    // Items are kept for the filled slots only, not for the hidden rows.
    EXPECT_EQ(panel->skillItems.size(), 4u);
    EXPECT_FALSE(Marked(Panel::AutoReliveBtnPath));
    EXPECT_TRUE(Marked(Panel::AutoCatchPetBtnPath));
    EXPECT_FALSE(MedicineOn(Panel::PlayerMedicinePath));
    EXPECT_TRUE(MedicineOn(Panel::PetMedicinePath));
    EXPECT_FLOAT_EQ(MedicineSlider(Panel::PlayerMedicinePath), 0.2f);
    EXPECT_FLOAT_EQ(MedicineSlider(Panel::PetMedicinePath), 0.6f);

    // Each show reads the bar again: a level-0 skill and one without an icon stay hidden.
    UI()->ShowPanel(Panel::PanelName, false);
    // Slot 5 is occupied by a skill at level 0 and slot 6 by a learned one with learn id 0. Both
    // count as nothing to show, for different reasons.
    Bar({1, 2, 3, 4, 6}, 5);
    Open();
    EXPECT_FALSE(Row(5)->activeSelf()) << "level 0";
    EXPECT_FALSE(Row(6)->activeSelf()) << "no icon";
    UI()->ShowPanel(Panel::PanelName, false);
    // Slot 4 is empty now, so a row that was visible has to disappear. Skill 5 is at level 1 this
    // time and has no saved entry, so its tick comes from the default.
    Bar({1, 2, 3, 5});
    Open();
    EXPECT_TRUE(Row(5)->activeSelf());
    EXPECT_FALSE(Row(4)->activeSelf());
    EXPECT_TRUE(Ticked(5)) << "off the button list: on";
}

TEST_F(AutoBattlePanelTest, UntickingASkillAndClosingSendsTheChoiceOnce) {
    Bar({1, 2, 3, 4});
    Open();
    // Counting starts here, so messages sent up to this point do not matter.
    const size_t before = Notifies().size();
    // Builds auto fight's list once from the saved choices. From here on the list may change only
    // through the clicks.
    user->SetAutoSkillList();
    ASSERT_TRUE(AutoFightUses(302));
    Click(Row(2));
    EXPECT_FALSE(Ticked(2));
    EXPECT_FALSE(AutoFightUses(302)) << "auto fight drops it at once";
    Click(Row(3));
    EXPECT_TRUE(AutoFightUses(303));
    // With the first click, row 2 has now gone off, on and off again. The close still sends a
    // single message, with the final state.
    Click(Row(2));
    Click(Row(2));
    Click(Child(Panel::CloseBtnPath));
    EXPECT_FALSE(UI()->IsPanelVisible(Panel::PanelName));
    const auto sent = Notifies();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_FALSE(Chosen(sent.back().client_data().autobattledata(), 302));
    EXPECT_TRUE(Chosen(sent.back().client_data().autobattledata(), 303));
    EXPECT_FALSE(Choices()->IsDirty());
}

TEST_F(AutoBattlePanelTest, OpeningAndClosingWithoutAChangeStillSends) {
    Bar({1, 2, 3, 4});
    Open();
    // With the flag down, the message seen after the close cannot be explained by an earlier mark.
    Choices()->ClearDirty();
    const size_t before = Notifies().size();
    Click(Child(Panel::CloseBtnPath));
    const auto sent = Notifies();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_TRUE(sent.back().client_data().autobattledata().isautocatchpet());
}

// The way back sends the choice a row marked, once: the panel's close on the
// login screen finds nothing marked.
TEST_F(AutoBattlePanelTest, TheWayBackSendsAMarkedChoiceOnce) {
    Bar({1, 2, 3, 4});
    Open();
    Choices()->ClearDirty();
    const size_t before = Notifies().size();
    // The click turns 302 off and raises the flag. OnSessionEnd sends that choice; hiding the
    // panel afterwards must add no second message.
    Click(Row(2));
    panel->OnSessionEnd();
    auto sent = Notifies();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_FALSE(Chosen(sent.back().client_data().autobattledata(), 302));
    UI()->ShowPanel(Panel::PanelName, false);
    EXPECT_EQ(Notifies().size(), before + 1);
}

TEST_F(AutoBattlePanelTest, TheSwitchesFlipTheSavedRecordWithoutMarkingIt) {
    Bar({1});
    Open();
    // A mark left over from opening would hide whether the switches raise the flag themselves.
    Choices()->ClearDirty();
    Click(Child(Panel::AutoReliveBtnPath));
    Click(Child(Panel::AutoCatchPetBtnPath));
    EXPECT_TRUE(Marked(Panel::AutoReliveBtnPath));
    EXPECT_FALSE(Marked(Panel::AutoCatchPetBtnPath));
    // The record began with revive off and pet catching on, so one click on each button inverts
    // both.
    EXPECT_TRUE(Choices()->GetAutoBattleData()->isautorevive());
    EXPECT_FALSE(Choices()->GetAutoBattleData()->isautocatchpet());
    EXPECT_FALSE(Choices()->IsDirty());

}

TEST_F(AutoBattlePanelTest, RestoringTheDefaultsResetsEveryRowBothSwitchesAndBothMedicineRows) {
    Bar({1, 2, 3, 4});
    Open();
    Choices()->ClearDirty();
    Click(Child(Panel::DefaultBtnPath));
    // Before the click only row 2 was ticked; afterwards it is the only one that is not. Since
    // record and defaults disagree everywhere, a row that was skipped would show here.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Ticked(n), n != 2) << n;
    EXPECT_TRUE(Marked(Panel::AutoReliveBtnPath));
    EXPECT_FALSE(Marked(Panel::AutoCatchPetBtnPath));
    EXPECT_TRUE(MedicineOn(Panel::PlayerMedicinePath));
    EXPECT_FALSE(MedicineOn(Panel::PetMedicinePath));
    EXPECT_FLOAT_EQ(MedicineSlider(Panel::PlayerMedicinePath), 0.4f);
    EXPECT_FLOAT_EQ(MedicineSlider(Panel::PetMedicinePath), 0.7f);
    const pb::PBAutoBattleData& saved = *Choices()->GetAutoBattleData();
    EXPECT_TRUE(saved.isautorevive());
    EXPECT_FALSE(saved.isautocatchpet());
    EXPECT_EQ(saved.usemedicinepercent(), 40);
    EXPECT_EQ(saved.usemedicinepercentpet(), 70);
    EXPECT_FALSE(Chosen(saved, 302));
    EXPECT_TRUE(Chosen(saved, 301));
    EXPECT_TRUE(Choices()->IsDirty());
    // The test never calls SetAutoSkillList, so restoring the defaults must have rebuilt auto
    // fight's list as well.
    EXPECT_TRUE(AutoFightUses(301));
    EXPECT_FALSE(AutoFightUses(302));
}

TEST_F(AutoBattlePanelTest, TheMedicineButtonOpensTheMedicineSelection) {
    // A bare base panel is enough here, because only its being shown is checked.
    ui.Panel(UIMedicineSettingPanel::PanelName, 1);
    ui.Prefab(UIMedicineSettingPanel::PanelName, "UIPanelBase");
    Bar({1});
    Open();
    Click(Child(Panel::MedicineBtnPath));
    EXPECT_TRUE(UI()->IsPanelShown(UIMedicineSettingPanel::PanelName));
}

}  // namespace
}  // namespace zt
