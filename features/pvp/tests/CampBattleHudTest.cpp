/*
 * Checks the stronghold HUD part and the area banner by feeding them notices or direct calls,
 * stepping a manual clock and reading back the labels, nodes and bar. In the fixture's tests a
 * notice goes through Deliver into the battle state, and the HUD part built by ShowHud shows that
 * state in its widgets. ShowHud has to run before anything is read through root, which is null
 * until then. Clock-driven values are compared after a chosen number of stepped seconds, kept
 * about half a second away from a tick. The last test stands apart from the fixture: it builds a
 * whole HUD from its own data and switches HUD types back and forth.
 */
#include "features/pvp/tests/CampBattleTestSupport.h"
#include "net/tests/SettleSends.h"

#include <string>
#include <vector>

#include "combat/skills/TargetManager.h"
#include "core/TimeManager.h"
#include "features/pvp/UICampAreaTips.h"
#include "features/tasks/HudTriggerManager.h"
#include "testing/HudBuilder.h"
#include "ui/hud/UIHudPanel.h"
#include "features/pvp/UICampBattleDungeonPanel.h"
#include "features/social/UIHeadIcon.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/ZtUIEventListener.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

// The camp battle's HUD part on the manual clock, and the stronghold area
// banner.
namespace zt::pvptest {
namespace {

using Hud = UICampBattleDungeonPanel;

class CampBattleHudTest : public CampBattleTest {
protected:
    // The leave button asks through a dialog, and the tests answer it, so a dialog panel has to be
    // registered for this fixture.
    void AddPanels() override { panels.DialogPanel(); }
    void SetUp() override {
        CampBattleTest::SetUp();
        auto* texts = StaticStringMgr::GetInstance();
        // Each key gets its own wording, so the text found in a label tells which key the code
        // under test picked.
        for (auto [key, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {Hud::StageKeyCmgf, "breach"},
                 {Hud::StageKeyJjbw, "hold"},
                 {Hud::StageKeyDqzd, "flag"},
                 {Hud::StageKeyOther, "prepare"},
                 {Hud::ResourceKey, "{0}/{1}"},
                 {UICampAreaTips::DefaultOwnerKey1, "unheld one"},
                 {UICampAreaTips::DefaultOwnerKey2, "unheld two"}})
            texts->AddStaticString(0, key, text);
        texts->AddStaticString(10, Hud::LeaveMessageKey, "leave the stronghold?");
        texts->AddStaticString(10, Hud::LeaveTitleKey, "leave");
    }
    // The HUD part with every widget, shown.
    Hud* ShowHud() {
        root = engine::GameObject::Create("CampBattleHud");
        for (const char* path : {Hud::ZhanziLabelPath, Hud::ResourceLabelPath, Hud::LeftTimeLabelPath, Hud::StageLabelPath})
            Child(root, path)->AddComponent<UILabel>();
        // These nodes get no widget component; the bare Child calls are there for the nodes
        // themselves, which the part or the tests look up by path.
        for (const char* path : {Hud::RankBtnPath, Hud::RuleBtnPath, Hud::LeaveBtnPath, Hud::BattleOlderIconPath,
                                 Hud::ResourceIconPath})
            Child(root, path);
        Child(root, Hud::FlagProgressPath)->AddComponent<UIProgressBar>();
        Child(root, Hud::PickerHeadPath)->AddComponent<UIHeadIcon>();
        Child(root, Hud::AttackEffectPath)->AddComponent<UIParticleController>();
        // The root is inactive while the part is attached, so attaching and showing stay two
        // separate steps. Showing it comes last, when the widgets it looks up are in place, and
        // one frame then runs before a test sees the part.
        root->SetActive(false);
        Hud* hud = root->AddComponent<Hud>();
        root->SetActive(true);
        frames.Step();
        return hud;
    }
    std::string Text(const char* path) { return Child(root, path)->GetComponent<UILabel>()->text(); }
    bool Active(const char* path) { return Child(root, path)->activeInHierarchy(); }
    float Bar() { return Child(root, Hud::FlagProgressPath)->GetComponent<UIProgressBar>()->value(); }
    // Its last call was a play.
    bool EffectPlaying() {
        // The controller logs the names of the calls made on it. Looking at the last one means a
        // stop after a play counts as not playing, and the empty check comes first because back()
        // on an empty vector is undefined.
        const auto& calls = Child(root, Hud::AttackEffectPath)->GetComponent<UIParticleController>()->calls;
        return !calls.empty() && calls.back() == "Play";
    }
    // The bar after each of `seconds` whole seconds; callers start half a
    // second after a notice, so each sample falls between ticks.
    std::vector<float> BarEachSecond(int seconds) {
        std::vector<float> seen;
        for (int i = 0; i < seconds; ++i) {
            // Ten frames of 0.1 s. Started 0.5 s after a notice, the samples fall at 1.5 s, 2.5 s
            // and so on, so rounding in the summed steps cannot push a tick to the other side of a
            // sample.
            frames.Run(1.0f, 0.1f);
            seen.push_back(Bar());
        }
        return seen;
    }

    engine::GameObject* root = nullptr;
};

// Walks through stages 0 to 6 in order on one HUD. Stages 0 to 3 share the "prepare" text while 4,
// 5 and 6 have their own; the two stage nodes appear from stage 2 on, and the flag bar at stage 6
// alone.
TEST_F(CampBattleHudTest, TheStageDecidesWhatIsShownAndWhichText) {
    struct Case {
        int stage;
        const char* text;
        bool nodes, flag;
    } cases[] = {
        {0, "prepare", false, false}, {1, "prepare", false, false}, {2, "prepare", true, false},
        {3, "prepare", true, false},  {4, "breach", true, false},   {5, "hold", true, false},
        {6, "flag", true, true},
    };
    ShowHud();
    // The 7 is a marker value: the pushed HUD state event has to carry the current HudType as its
    // first argument, which is checked below for each stage.
    SingleBase<HudTriggerManager>::GetInstance()->HudType = 7;
    // Created after ShowHud, so a notice the part pushes while being shown is not recorded and the
    // arguments seen below come from the delivered stages.
    EventRecorder hudState({Hud::HudStateEvent});
    for (const Case& c : cases) {
        Deliver(pb::ID_S2C_JUDIAN_STATE_NOTIFY, *Stage(c.stage, 100));
        EXPECT_EQ(Text(Hud::StageLabelPath), c.text) << c.stage;
        // Stops the test here if no event came, since back() on an empty list would be undefined.
        ASSERT_FALSE(hudState.args.empty());
        // Get<int> yields a pointer that is null when the argument holds another type. Falling
        // back to -1 turns that into a failed comparison instead of a null dereference.
        EXPECT_EQ(hudState.args.back().at(0).Get<int>() ? *hudState.args.back().at(0).Get<int>() : -1, 7) << c.stage;
        EXPECT_EQ(hudState.args.back().at(1).Get<bool>() && *hudState.args.back().at(1).Get<bool>(), c.nodes) << c.stage;
        EXPECT_EQ(Child(root, Hud::StageNodeAPath)->activeSelf(), c.nodes) << c.stage;
        EXPECT_EQ(Child(root, Hud::StageNodeBPath)->activeSelf(), c.nodes) << c.stage;
        EXPECT_EQ(Child(root, Hud::FlagProgressPath)->activeSelf(), c.flag) << c.stage;
        EXPECT_FALSE(Child(root, Hud::PickerHeadPath)->activeSelf()) << c.stage << ": nobody holds the flag";
    }
}

TEST_F(CampBattleHudTest, TheWarScoreAndTheStageCountdownFollowTheNotices) {
    // Delivered before the HUD exists, so the part must take the running countdown from the battle
    // state when it is shown, not from hearing the notice.
    Deliver(pb::ID_S2C_JUDIAN_STATE_NOTIFY, *Stage(4, 65));
    ShowHud();
    frames.Step();
    EXPECT_EQ(Text(Hud::LeftTimeLabelPath), TimeManager::GetResidueTimeFormat(65));
    pb::PBMsgS2CJudianZhanziNotify score;
    score.set_zhanzi(4321);
    Deliver(pb::ID_S2C_JUDIAN_ZHANZI_NOTIFY, score);
    EXPECT_EQ(Text(Hud::ZhanziLabelPath), "4321");
    // After 3.5 s three whole seconds have ticked off: 65 - 3 = 62. The extra half second keeps
    // the reading clear of the fourth tick.
    frames.Run(3.5f, 0.1f);
    EXPECT_EQ(Text(Hud::LeftTimeLabelPath), TimeManager::GetResidueTimeFormat(62));
    // A new stage restarts the count from its own seconds.
    Deliver(pb::ID_S2C_JUDIAN_STATE_NOTIFY, *Stage(5, 3));
    frames.Step();
    EXPECT_EQ(Text(Hud::LeftTimeLabelPath), TimeManager::GetResidueTimeFormat(3));
    // Two ticks in 2.5 s bring 3 down to 1. Had the first stage's count of 62 lived on, the label
    // would not match.
    frames.Run(2.5f, 0.1f);
    EXPECT_EQ(Text(Hud::LeftTimeLabelPath), TimeManager::GetResidueTimeFormat(1));
    // Five more seconds go well past the end, so this checks that the label rests at 0 and does
    // not turn negative.
    frames.Run(5.0f, 0.1f);
    EXPECT_EQ(Text(Hud::LeftTimeLabelPath), TimeManager::GetResidueTimeFormat(0));
}

// The bar shows the share of holding time still needed, (total - held) / total. It moves on its
// own only while the holder's camp differs from the camp that owns the stronghold, which is camp 1
// here.
TEST_F(CampBattleHudTest, AnAttackerMakesTheFlagBarFallEachSecondAndADefenderFreezesIt) {
    ShowHud();
    Deliver(pb::ID_S2C_JUDIAN_STATE_NOTIFY, *Stage(6, 600, 1));
    // A defender (camp 1 owns the stronghold) holds it: the bar stays at the share still needed.
    Deliver(pb::ID_S2C_DAQI_STATE_NOTIFY, *Flag(2, 10, 501, 1));
    // Held 2 of 10 seconds: (10 - 2) / 10 = 0.8.
    EXPECT_FLOAT_EQ(Bar(), 0.8f);
    EXPECT_FALSE(EffectPlaying());
    frames.Run(0.5f, 0.1f);
    EXPECT_EQ(BarEachSecond(3), (std::vector<float>{0.8f, 0.8f, 0.8f}));
    // An attacker takes it: the bar falls a tenth a second, to 0, with the effect.
    Deliver(pb::ID_S2C_DAQI_STATE_NOTIFY, *Flag(6, 10, 502, 2));
    EXPECT_FLOAT_EQ(Bar(), 0.4f);
    EXPECT_TRUE(EffectPlaying());
    frames.Run(0.5f, 0.1f);
    // No whole second has passed yet, so the bar still shows (10 - 6) / 10 = 0.4.
    EXPECT_FLOAT_EQ(Bar(), 0.4f);
    const std::vector<float> falling = BarEachSecond(6);
    // Four seconds were still needed, so the bar loses 0.1 at each of the next four samples; the
    // two zeros after that show that it stops at the end.
    const std::vector<float> expected{0.3f, 0.2f, 0.1f, 0.0f, 0.0f, 0.0f};
    // A small tolerance, because the expected tenths and the computed shares may round differently
    // as floats.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(falling[i], expected[i], 1e-5f) << i;
    // The defender takes it back: the falling count stops where the manager says.
    Deliver(pb::ID_S2C_DAQI_STATE_NOTIFY, *Flag(3, 10, 501, 1));
    EXPECT_FALSE(EffectPlaying());
    frames.Run(0.5f, 0.1f);
    // Held 3 of 10 gives 0.7, and two further seconds leave it there. If the attacker's count were
    // still running, the second sample would differ from the first.
    EXPECT_EQ(BarEachSecond(2), (std::vector<float>{0.7f, 0.7f}));
    // Nothing to hold for: a full bar.
    Deliver(pb::ID_S2C_DAQI_STATE_NOTIFY, *Flag(0, 0, 502, 2));
    // A needed time of 0 cannot be a divisor, so the full bar is a case of its own and not the
    // result of the usual share.
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
}

TEST_F(CampBattleHudTest, TheFlagHoldersHeadTargetsTheHolderOnlyWhileInView) {
    AddHero(OwnGuild);
    Hud* hud = ShowHud();
    Deliver(pb::ID_S2C_JUDIAN_STATE_NOTIFY, *Stage(6, 600, 1));
    Deliver(pb::ID_S2C_DAQI_STATE_NOTIFY, *Flag(3, 10, 501, 2));
    EXPECT_FALSE(Child(root, Hud::PickerHeadPath)->activeSelf()) << "the holder is not in view";
    auto* targets = Singleton<TargetManager>::GetInstance();
    // Called with the holder's role id while no such entity is in view: the click must leave the
    // target at 0.
    hud->OnPickFlagTargetClick(501);
    EXPECT_EQ(targets->GetTargetID(), 0);

    pb::PBEntity record;
    // The entity id 1501 differs from the role id 501 that the flag notice carries, so the target
    // check below proves the holder was found by role id and then targeted by entity id.
    record.set_entity_id(1501);
    record.set_entity_type(1);
    record.set_camp_id(2);
    // In protobuf the mutable accessor alone marks the position as present, here with default
    // coordinates.
    record.mutable_position();
    record.mutable_player_main_data()->set_role_id(501);
    record.mutable_player_main_data()->set_name("Bearer");
    Singleton<EntityManager>::GetInstance()->AddEntity(0, 1, record);
    ASSERT_NE(battle()->OnGetFlagPicker(), nullptr);
    // Goes through the icon's own callback this time, which shows that the part has hooked the
    // head up to its target handler.
    Child(root, Hud::PickerHeadPath)->GetComponent<UIHeadIcon>()->onClick(501);
    EXPECT_EQ(targets->GetTargetID(), 1501);

    // The head shows only for a hostile holder.
    Deliver(pb::ID_S2C_DAQI_STATE_NOTIFY, *Flag(4, 10, 501, 2));
    EXPECT_FALSE(battle()->IsShowTargetUI());
    EXPECT_FALSE(Child(root, Hud::PickerHeadPath)->activeSelf()) << "a holder in view but not hostile";
    scenes()->set_MapRelation(pb::RELATION_ENEMY);  // a map where players fight
    // The head is judged again when a flag notice arrives, so the changed map relation needs a
    // fresh notice before its effect is checked.
    Deliver(pb::ID_S2C_DAQI_STATE_NOTIFY, *Flag(5, 10, 501, 2));
    EXPECT_TRUE(battle()->IsShowTargetUI());
    EXPECT_TRUE(Child(root, Hud::PickerHeadPath)->activeSelf());
}

TEST_F(CampBattleHudTest, TheToggleShrinksThePartAndItsCountdownRunsOn) {
    Deliver(pb::ID_S2C_JUDIAN_STATE_NOTIFY, *Stage(4, 30));
    Hud* hud = ShowHud();
    // A toggle that names another part must leave this one alone; the name is compared with that
    // of the part's root object.
    hud->ChagneToggleValue("another part", false);
    EXPECT_EQ(root->transform()->localScale(), engine::Vector3::one());
    hud->ChagneToggleValue(root->name(), false);
    // Hiding shrinks the part to a hundredth instead of deactivating it. It therefore stays
    // active, and its countdown keeps updating while nobody can see it: 30 - 5 = 25 after 5.5 s.
    EXPECT_EQ(root->transform()->localScale(), engine::Vector3(0.01f, 0.01f, 0.01f));
    EXPECT_TRUE(root->activeSelf());
    frames.Run(5.5f, 0.1f);
    EXPECT_EQ(Text(Hud::LeftTimeLabelPath), TimeManager::GetResidueTimeFormat(25));
    hud->ChagneToggleValue(root->name(), true);
    EXPECT_EQ(root->transform()->localScale(), engine::Vector3::one());
    // Closed, the countdown stops where it was.
    root->SetActive(false);
    // Three more seconds would have taken a running label to 22, so the unchanged 25 shows that it
    // stopped.
    frames.Run(3.0f, 0.1f);
    EXPECT_EQ(Text(Hud::LeftTimeLabelPath), TimeManager::GetResidueTimeFormat(25));
}

TEST_F(CampBattleHudTest, LeavingAsksFirstThenChangesToTheExitScene) {
    ShowHud();
    ZtUIEventListener::Get(Child(root, Hud::LeaveBtnPath))->onClick(Child(root, Hud::LeaveBtnPath));
    auto* dialog = Singleton<DialogBoxManager>::GetInstance();
    EXPECT_EQ(dialog->strMessageInfo(), "leave the stronghold?");
    // Right is the confirming answer; the request is expected after it and not on the button click
    // itself.
    dialog->TriggerFun(DialogBoxManager::Right);
    // The request crosses a real loopback connection, so the test has to wait for it instead of
    // looking at once.
    ASSERT_TRUE(server.WaitUntil([&] { return !server.ReceivedWithId(pb::ID_SCENE_CHANGE_SCENE_REQUEST).empty(); },
                                 testing::LoopbackWait));
    // Lets sends still on their way arrive first. Without it a second request, or a wrong dungeon
    // leave, could come in after the checks below had passed.
    ASSERT_TRUE(testing::SettleSends(server));
    const auto sent = server.ReceivedAs<pb::PBMsgC2SChangeSceneRequest>(pb::ID_SCENE_CHANGE_SCENE_REQUEST);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].scene_id(), testing::CampBattleConfigSpec().exitSceneId);
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_SCENE_LEAVE_DUNGEON_REQUEST).empty()) << "not the dungeon leave";
}

TEST_F(CampBattleHudTest, WithoutTheStrongholdSettingsTheRuleAndLeaveButtonsDoNothing) {
    ShowHud();
    auto* rules = Singleton<CommonRuleManager>::GetInstance();
    auto click = [&](const char* path) { ZtUIEventListener::Get(Child(root, path))->onClick(Child(root, path)); };
    click(Hud::RuleBtnPath);
    // The click with settings in place is the control: it shows that the button works, so the
    // unchanged count after the next click is due to the settings being gone.
    ASSERT_EQ(rules->shownRules().size(), 1u);
    EXPECT_EQ(rules->shownRules()[0], std::make_pair(testing::CampBattleConfigSpec().ruleId, false));

    // confCamp() hands out a reference to shared settings, so this empties them for the code under
    // test as well.
    CampMgr::confCamp() = nullptr;
    click(Hud::RuleBtnPath);
    EXPECT_EQ(rules->shownRules().size(), 1u);
    click(Hud::LeaveBtnPath);
    // The confirming answer is given regardless, so the check covers both the click and a possible
    // confirmation after it.
    Singleton<DialogBoxManager>::GetInstance()->TriggerFun(DialogBoxManager::Right);
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_TRUE(server.ReceivedWithId(pb::ID_SCENE_CHANGE_SCENE_REQUEST).empty());
}

TEST_F(CampBattleHudTest, TheAreaBannerTakesTheOwnersLayoutAndHidesAfterItsTime) {
    // Camp 1 uses the first layout and the other camps tried, 2 and 5, use the second; the other
    // layout's node must be off. An empty owner is replaced by the default text of the layout in
    // use, for example "unheld two" for camp 2.
    struct Case {
        int camp;
        const char* owner;
        const char* shownOwner;
        const char* ownerPath;
        const char* scenePath;
        const char* otherNode;
    } cases[] = {
        {1, "", "unheld one", UICampAreaTips::OwnerLabel1Path, UICampAreaTips::SceneLabel1Path, UICampAreaTips::Camp2NodePath},
        {1, "held by Lanterns", "held by Lanterns", UICampAreaTips::OwnerLabel1Path, UICampAreaTips::SceneLabel1Path,
         UICampAreaTips::Camp2NodePath},
        {2, "", "unheld two", UICampAreaTips::OwnerLabel2Path, UICampAreaTips::SceneLabel2Path, UICampAreaTips::Camp1NodePath},
        {5, "held by Ravens", "held by Ravens", UICampAreaTips::OwnerLabel2Path, UICampAreaTips::SceneLabel2Path,
         UICampAreaTips::Camp1NodePath},
    };
    for (const Case& c : cases) {
        engine::GameObject* banner = engine::GameObject::Create("CampAreaTips");
        for (const char* path : {UICampAreaTips::SceneLabel1Path, UICampAreaTips::OwnerLabel1Path,
                                 UICampAreaTips::SceneLabel2Path, UICampAreaTips::OwnerLabel2Path})
            Child(banner, path)->AddComponent<UILabel>();
        // The banner starts inactive and SetName is called in that state, so the active check
        // further down also proves that the call makes it show.
        banner->SetActive(false);
        auto* tips = banner->AddComponent<UICampAreaTips>();
        tips->SetName("Fort", c.owner, c.camp, 2.0f);
        EXPECT_EQ(Child(banner, c.ownerPath)->GetComponent<UILabel>()->text(), c.shownOwner) << c.camp << c.owner;
        EXPECT_EQ(Child(banner, c.scenePath)->GetComponent<UILabel>()->text(), "Fort") << c.camp;
        EXPECT_FALSE(Child(banner, c.otherNode)->activeSelf()) << c.camp;
        // The banner is given 2 s. It is read at 1.8 s and again at 2.3 s, which brackets the
        // moment it hides without depending on the exact frame.
        frames.Run(1.8f, 0.1f);
        EXPECT_TRUE(banner->activeSelf()) << c.camp;
        frames.Run(0.5f, 0.1f);
        EXPECT_FALSE(banner->activeSelf()) << c.camp;
        engine::Object::Destroy(banner);
    }
}

// The part tells the HUD of its stage as it is shown, which the HUD hears
// while it is still switching its parts: coming back to the stronghold's HUD
// type must survive that.
TEST(CampBattleHudSwitchTest, ReturningToTheStrongholdHudSurvivesThePartsOwnNotice) {
    // Order matters for these locals: they are destroyed in reverse, so the HUD built further down
    // goes away before the frame stepper and the data root it was built on.
    testing::TempDataRoot dataRoot;
    testing::FrameStepper frames;
    using P = UIHudPanel::Paths;
    SingleBase<HudTriggerManager>::GetInstance()->Init();
    testing::HudDataSet data;
    data.normal = {{P::Joystick}};
    // Type 13 lists the camp battle part, whereas type 1 has no entry here, so the part has to be
    // off whenever type 1 is entered.
    data.types[13] = {{P::CampBattle}};
    data.Write();
    testing::HudBuilder hud;
    hud.Activate();
    frames.Step();
    auto enter = [&](int type) {
        // Set before the event is pushed, because the part's own stage notice reports the current
        // HudType and must not carry the type being left.
        SingleBase<HudTriggerManager>::GetInstance()->HudType = type;
        ClientEventManager::GetInstance()->PushEvent(HudTriggerManager::EventHudType, true, 0.0f, type, true);
        frames.Step();
    };
    engine::GameObject* part = hud.root()->transform()->Find(P::CampBattle)->gameObject();
    // Type 13 is entered three times, so the part is first shown once and then returned to twice
    // after being switched off.
    for (int type : {13, 1, 13, 1, 13}) {
        enter(type);
        EXPECT_EQ(part->activeSelf(), type == 13) << type;
    }
}

}  // namespace
}  // namespace zt::pvptest
