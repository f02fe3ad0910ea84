/*
 * Drives the fight's skill bar from a touch or a handler call to the requests a loopback server
 * receives, and on to the damage, notices and cooldowns that come back. The fixture installs the
 * tables and HUD data, connects, adds a user, a monster and the user's skills, and builds the bar
 * last, because the bar draws on them. Some tests send a simulated finger through the event
 * camera, while others call the view's handlers directly. Where no cast may be sent, a marker
 * request is sent after it, so that a count of zero means refused and not merely late.
 */
#include <gtest/gtest.h>

#include "combat/fight/tests/FightFixture.h"
#include "combat/skills/SkillCdExt.h"
#include "combat/skills/SkillExt.h"
#include "combat/ui/SkillBarItem.h"
#include "combat/ui/UISkillbarView.h"
#include "features/items/CDManager.h"
#include "features/items/PackDataManager.h"
#include "features/social/MarryManager.h"
#include "features/tasks/ConfHudTriggerDataEx.h"
#include "features/tasks/HudTriggerManager.h"
#include "net/MsgCodeManager.h"
#include "net/tests/SettleSends.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/item.pb.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "shell/GameScripts.h"
#include "shell/MedicineSettingDataManager.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FightServerScript.h"
#include "testing/HudBuilder.h"
#include "testing/ItemFixture.h"
#include "testing/ObjectTree.h"
#include "testing/SkillBarPrefab.h"
#include "testing/UiInput.h"
#include "testing/UiPanelFixture.h"
#include "ui/framework/CodeReflection.h"
#include "platform/engine/Prefab.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "world/entities/PlayerInfoManager.h"

namespace zt {
namespace {

using fighttest::FightFixture;
using testing::EnsureChild;
// Skill and Normal are the ids that the requests carry; Logic and NormalLogic are the rows that
// describe their casts. Only Skill's row lists CdId, so a cooldown on it holds back the skill
// buttons and not the normal attack.
constexpr int Mob = 50, Skill = 300, Logic = 8101, Normal = 302, NormalLogic = 8301, LockTrigger = 71, CdId = 77;
constexpr int Potion = 2001, PotionCd = 9;

// The bar as its prefab brings it: two skill buttons, the normal attack,
// auto fight with its marks, the priority marks, the potion parts, the
// cancel and stop-driving buttons. The user stands beside a monster on the
// loopback server, whose fight script answers each cast.
class SkillBarTest : public FightFixture {
protected:
    // What the bar reads has to exist before BuildBar: tables and HUD data first, then the
    // connection, the user and the skill list. The frame at the end lets the new bar start before
    // a test looks at it.
    void SetUp() override {
        testing::CombatConfigBuilder tables;
        // Both logic rows take the same four masks and the same range, so the skill and the normal
        // attack accept the same targets.
        const std::string masks[] = {"100", "10", "100", "10"};
        tables.Character({.id = 7000, .creatureType = 1})
            .SkillId({.groupId = 5300, .skillId = 1300, .minLvl = 0, .maxLvl = 9})
            .SkillId({.groupId = 5302, .skillId = 1302, .minLvl = 0, .maxLvl = 9})
            .Skill({.id = 5300, .serverSkillId = Skill, .stages = {Logic}})
            .Skill({.id = 5302, .serverSkillId = Normal, .stages = {NormalLogic}, .skillType = 1})
            .Logic({.id = Logic, .needCdList = {CdId}, .showCdList = {CdId}, .todoCdList = {{CdId, 2000}}, .skillId = Skill,
                    .skillShowId = 900, .maxRange = 10, .needTarget = true, .relationMask = masks[0],
                    .statusMask = masks[1], .entityTypeMask = masks[2], .creatureTypeMask = masks[3]})
            .Logic({.id = NormalLogic, .skillId = Normal, .skillType = 1, .skillShowId = 900, .maxRange = 10,
                    .needTarget = true, .relationMask = masks[0], .statusMask = masks[1],
                    .entityTypeMask = masks[2], .creatureTypeMask = masks[3]})
            .Express({.id = 900})
            .Buff({.id = 4001, .uiShow = 1})
            .Item({.id = Potion, .itemType = 301, .cdId = PotionCd, .cdValue = 1000, .icon = "potion_icon"})
            .NoticeCode(UISkillbarView::HpFullCode, "hp full -50505")
            .NoticeCode(UISkillbarView::PlayersFirstCode, "players first -50805")
            .NoticeCode(UISkillbarView::MonstersFirstCode, "monsters first -50806");
        tables.Install();
        // LockTrigger names the second button and keeps it locked until it fires. Trigger 72 names
        // an object below the bar, which is shown when it fires.
        testing::HudDataSet hud;
        hud.triggers = {{.id = LockTrigger, .ui = "SkillBar/Skill2", .type = 3, .value = "20"},
                        {.id = 72, .ui = "SkillBar/Extra/Badge"}};
        // The HUD's container replaces the objects file: the skill-id list goes with it.
        testing::RowMessage idList;
        // Writes the same rows as the SkillId calls above: group 5300 gives skill 1300 and group
        // 5302 gives 1302, both for levels 0 to 9.
        for (int group : {5300, 5302})
            idList.Message(11, testing::RowMessage().Int32(1, group).Int32(2, group - 4000).Int32(4, 0).Int32(5, 9));
        hud.objects.push_back({"ConfSkillIdList", "ConfSkillIdList", idList.bytes()});
        // The user's occupation (0) and its normal-attack icon.
        hud.objects.push_back({PlayerInfoManager::TempleteListName, "ConfPlayerTempleteList",
                               testing::RowMessage().Message(11, testing::RowMessage().Varint(1, 0).String(5, "attack_icon")).bytes()});
        hud.Write();
        // The script looks up the logic row by the skill id of a request, so both ids are entered
        // before it is installed on the server.
        fight.logicBySkill[Skill] = Logic;
        fight.logicBySkill[Normal] = NormalLogic;
        fight.Install(server);
        Connect();
        handler.RegisterMessageHandler();
        user = skilltest::AddUser();
        Monster(Mob, 3);
        pb::PBSkillInfoList list;
        // The normal attack takes slot 0, and skill 1300 takes slots 1 and 2. Both buttons
        // therefore cast the same skill, and slot 3 stays empty.
        skilltest::AddSkill(list, 1302, 0, 1);
        skilltest::AddSkill(list, 1300, 1, 1);
        skilltest::AddSkill(list, 1300, 2, 1);
        Singleton<SkillDataManager>::GetInstance()->InitConfig(&list);
        // Keeps the text of each notice in order of arrival. The configured texts end in their
        // code, so a test can search for the number.
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            MsgCodeManager::NoticeEvent,
            EventDelegate([this](const ClientEvent& e) { notices.push_back(e.GetParameter<std::string>(0)); }));
        BuildBar();
        Frame();
    }
    // The name matters beyond the lookup here: the HUD trigger finds its button by the path
    // "SkillBar/Skill2".
    SkillBarItem* Item(engine::GameObject* bar, const std::string& name) {
        engine::GameObject* go = EnsureChild(bar, name);
        auto* item = go->AddComponent<SkillBarItem>();
        item->buttonObject = EnsureChild(go, "Button");
        item->cdMask = EnsureChild(go, "CdMask")->AddComponent<UISprite>();
        item->cdLabel = EnsureChild(go, "CdLabel")->AddComponent<UILabel>();
        item->lockMark = EnsureChild(go, "Lock");
        item->lockLabel = EnsureChild(go, "LockLabel")->AddComponent<UILabel>();
        item->clickEffect = EnsureChild(go, "Click")->AddComponent<UIParticleController>();
        item->cdEndEffect = EnsureChild(go, "CdEnd")->AddComponent<UIParticleController>();
        item->monsterFirstWidget = EnsureChild(go, "MonsterFirst")->AddComponent<UISprite>();
        item->playerFirstWidget = EnsureChild(go, "PlayerFirst")->AddComponent<UISprite>();
        return item;
    }
    void BuildBar() {
        engine::GameObject* bar = engine::GameObject::Create("SkillBar");
        // The bar stays inactive while its fields are filled, so that the start-up set off by the
        // activation at the end finds its parts in place.
        bar->SetActive(false);
        view = bar->AddComponent<UISkillbarView>();
        view->skillItems = {Item(bar, "Skill1"), Item(bar, "Skill2")};
        view->extraSkillItem = Item(bar, "Extra");
        // Hidden from the start, so that a visible badge can only be the work of its trigger.
        EnsureChild(bar, "Extra/Badge")->SetActive(false);
        view->normalAttackButton = EnsureChild(bar, "NormalAttack/Button")->AddComponent<UIButton>();
        view->normalAttackEffect = EnsureChild(bar, "NormalAttack/Effect")->AddComponent<UIParticleController>();
        view->normalAttackIcon = EnsureChild(bar, "NormalAttack/Icon")->AddComponent<UISprite>();
        // EnsureChild returns the child made on the line before, so the sprite and the button
        // share one object.
        view->normalAttackIconButton = EnsureChild(bar, "NormalAttack/Icon")->AddComponent<UIButton>();
        view->autoFightButton = EnsureChild(bar, "AutoFight");
        view->autoFightOnMark = EnsureChild(bar, "AutoFight/On");
        view->autoFightOffMark = EnsureChild(bar, "AutoFight/Off");
        view->playerFirstMarkA = EnsureChild(bar, "Priority/A")->AddComponent<UISprite>();
        view->monsterFirstMark = EnsureChild(bar, "Priority/M")->AddComponent<UISprite>();
        view->medicineIcon = EnsureChild(bar, "Medicine/Icon")->AddComponent<UIRenderTextureAtlasIcon>();
        view->medicineCountLabel = EnsureChild(bar, "Medicine/Count")->AddComponent<UILabel>();
        view->medicineCdMask = EnsureChild(bar, "Medicine/Mask")->AddComponent<UISprite>();
        view->medicineCdLabel = EnsureChild(bar, "Medicine/Cd")->AddComponent<UILabel>();
        // These two buttons are assigned to no field. They are placed at the paths the view names,
        // and the view has to find them there itself.
        EnsureChild(bar, UISkillbarView::CancelTransformPath)->AddComponent<UIButton>();
        EnsureChild(bar, UISkillbarView::DriveStopPath)->AddComponent<UIButton>();
        bar->SetActive(true);
    }
    // Gives the object what a touch needs to reach it: a widget and its
    // collider under the event camera, at x on a 200 × 100 screen, and a
    // button with the click handlers the prefab gives it (the normal attack
    // needs none: its pressed state drives it).
    void Touchable(engine::GameObject* go, float x, std::vector<kit::EventDelegate> onClick = {}) {
        // The camera also marks that the scripts are registered, so a second touchable object
        // repeats neither step.
        if (!engine::GameObject::Find("UI Camera")) {
            // The kit's and the game's message handlers (OnPress, OnClick) as the scripts declare them.
            engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
            engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
            testing::UiInput::PixelEventCamera(200, 100);
        }
        go->transform()->SetPosition({x, 50.0f, 0.0f});
        go->AddComponent<UISprite>()->SetDimensions(40, 40);
        go->AddComponent<engine::BoxCollider>()->size = engine::Vector3(40, 40, 1);
        // The normal attack already has a button, and the view holds a reference to it. Adding
        // another would split the pressed state from the one the view watches.
        auto* button = go->GetComponent<UIButton>() ? go->GetComponent<UIButton>() : go->AddComponent<UIButton>();
        button->onClick = std::move(onClick);
    }
    // Counts only what has reached the server so far. That suits waiting for a cast to arrive; to
    // show that none was sent, use SettledCasts.
    std::size_t Casts() const { return server.ReceivedWithId(769).size(); }
    // The casts sent so far, counted once a marker behind them has reached the server.
    std::size_t SettledCasts() {
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
        return Casts();
    }
    // Counts over the whole life of the effect, as its call log is not cleared. A test therefore
    // compares the total or watches it grow.
    static int Plays(const engine::Ref<UIParticleController>& effect) {
        int n = 0;
        for (const auto& call : effect->calls) n += call == "Play";
        return n;
    }
    // These marks are hidden by shrinking their scale while the object stays active, so activeSelf
    // would not tell them apart.
    static bool Shown(const engine::Ref<UIWidget>& widget) { return widget->cachedTransform()->localScale().x > 0.5f; }

    // The script dies before the server: its answers stop first.
    void TearDown() override {
        // The new answer captures nothing and returns no frames, so a cast still on its way can't
        // reach the script once that is gone.
        server.AnswerRequest(769, [](const testing::FakeGameServer::ReceivedFrame&) {
            return std::vector<testing::FakeGameServer::OutFrame>{};
        });
        FightFixture::TearDown();
    }

    testing::FightServerScript fight;
    BattleMsgHandler handler;
    UserEntity* user = nullptr;
    UISkillbarView* view = nullptr;
    std::vector<std::string> notices;
};

TEST_F(SkillBarTest, ATouchOnSlotOneComesBackAsNumbersAndTheHpSettles) {
    const std::size_t texts = Texts().size();
    // The conditions for a cast are asserted one by one, so that a failure names its cause:
    // attacking is allowed, the button is neither locked nor cooling, and slot 1 holds a skill.
    ASSERT_TRUE(view->CheckCanAttack());
    ASSERT_FALSE(view->skillItems[0]->IsLock());
    ASSERT_FALSE(view->skillItems[0]->IsCDing());
    ASSERT_NE(Singleton<SkillDataManager>::GetInstance()->GetSkillDataBySlotUser(1, 1), nullptr);
    engine::GameObject* slot1 = view->skillItems[0]->gameObject();
    // The tap has to go through the collider and the button to reach OnSkillAttack_1; the test
    // does not call the handler itself.
    Touchable(slot1, 50, {kit::EventDelegate(ZT_DELEGATE(view, &UISkillbarView::OnSkillAttack_1))});
    testing::UiInput finger;
    finger.frameSeconds = Tick;
    ASSERT_TRUE(finger.TapObject(slot1));
    ASSERT_TRUE(server.WaitUntil([&] { return Casts() == 1; }));
    pb::PBMsgUseSkillRequest request;
    request.ParseFromString(server.ReceivedWithId(769).front().body);
    EXPECT_EQ(request.skill_id(), Skill);
    EXPECT_EQ(request.target_id(), Mob);
    EXPECT_EQ(Plays(view->skillItems[0]->clickEffect), 1);
    // The answer comes over a real connection and then has to be replayed, so each pumped frame
    // also steps the replay. Two more texts are expected, one for each hit.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] {
        Replay()->DoUpdate(Tick);
        return Texts().size() >= texts + 2;
    }, testing::LoopbackWait, Tick));
    Frame();
    // The first check compares the client with the script's own tally, the second with the 1000 HP
    // at the start less both hits. A hit lost on both sides would pass the first and fail the
    // second.
    EXPECT_EQ(Hp(Mob), fight.Hp(Mob));
    EXPECT_EQ(Hp(Mob), 1000 - fight.firstHit - fight.secondHit);
}

// The bar as the HUD's prefab brings it, bound by the script binder: a
// finger on slot 1 under the event camera reaches its tap handler and casts.
TEST_F(SkillBarTest, ThePrefabsSlotOneUnderTheEventCameraCasts) {
    // Removes the fixture's bar, so that the prefab's bar is the one that answers the finger.
    engine::Object::Destroy(view->gameObject());
    // The prefab brings its own widgets, so Touchable is not used here, and the registration and
    // camera it would have provided are set up by hand.
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
    testing::UiInput::PixelEventCamera(1334, 750);
    testing::PrefabBuilder prefab("SkillBar");
    testing::SkillBarPrefab::Build(prefab.root());
    engine::GameObject* go = engine::Instantiate(prefab.Make());
    // The binder makes the view from the ReflectionScript on the root, so its fields come from the
    // prefab and not from this test. The cast gives null if the bound script is another class.
    auto* bar = dynamic_cast<UISkillbarView*>(
        CodeReflection::GetInstance()->AddComponentScript(go, go->GetComponent<ReflectionScript>()));
    ASSERT_NE(bar, nullptr);
    Frame();
    ASSERT_EQ(bar->skillItems.size(), static_cast<std::size_t>(testing::SkillBarPrefab::Slots));
    // Indexes start at 0 and slots at 1: index 0 is slot 1, and index 2 is slot 3, which got no
    // skill in SetUp.
    SkillBarItem* slot1 = bar->skillItems[0].get();
    ASSERT_TRUE(slot1->gameObject()->activeInHierarchy()) << "the slot holds the user's skill";
    EXPECT_FALSE(bar->skillItems[2]->gameObject()->activeSelf()) << "an empty slot hides itself";
    testing::UiInput finger;
    finger.frameSeconds = Tick;
    ASSERT_TRUE(finger.TapObject(slot1->gameObject()));
    ASSERT_TRUE(server.WaitUntil([&] { return Casts() == 1; }));
    pb::PBMsgUseSkillRequest request;
    request.ParseFromString(server.ReceivedWithId(769).front().body);
    EXPECT_EQ(request.skill_id(), Skill);
    EXPECT_EQ(Plays(slot1->clickEffect), 1);
}

TEST_F(SkillBarTest, TheNormalAttackWearsTheIconOfTheUsersOccupation) {
    view->Flush();
    EXPECT_EQ(view->normalAttackIcon->spriteName(), "attack_icon");
    // The button swaps its sprite with its state, so each state needs the icon; one left out would
    // change the picture on a touch.
    EXPECT_EQ(view->normalAttackIconButton->normalSprite(), "attack_icon");
    EXPECT_EQ(view->normalAttackIconButton->hoverSpriteName, "attack_icon");
    EXPECT_EQ(view->normalAttackIconButton->pressedSpriteName, "attack_icon");
    // The fixture doesn't set normalAttackRoot, so the view must have found it itself.
    EXPECT_TRUE(view->normalAttackRoot->activeSelf());
}

TEST_F(SkillBarTest, ALockedButtonShowsItsConditionAndRefusesUntilItsTriggerFires) {
    // Slot 2 holds a skill that can be cast, so the lock alone is what refuses the click below.
    SkillBarItem* locked = view->skillItems[1].get();
    EXPECT_TRUE(locked->lockMark->activeSelf());
    EXPECT_TRUE(locked->lockLabel->gameObject()->activeSelf());
    std::vector<std::string> prompts;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        SkillBarItem::LockedPromptEvent,
        EventDelegate([&](const ClientEvent& e) { prompts.push_back(e.GetParameter<std::string>(0)); }));
    view->OnSkillAttack_2();
    EXPECT_EQ(Plays(locked->clickEffect), 1) << "the click plays even when refused";
    EXPECT_EQ(prompts.size(), 1u);
    EXPECT_EQ(SettledCasts(), 0u);

    SingleBase<HudTriggerManager>::GetInstance()->SetTriggered(LockTrigger);
    // LockTrigger has fired, but 72 is the trigger handed in. The call makes the bar redraw, and
    // each part then goes by the state of its own trigger.
    view->HandleHudTrigger(ConfHudTriggerDataEx::GetTriggerInfo(72), false);
    EXPECT_FALSE(locked->lockMark->activeSelf()) << "the other buttons are redrawn on any trigger of the bar";
    EXPECT_FALSE(EnsureChild(view->gameObject(), "Extra/Badge")->activeSelf()) << "its trigger has not fired";
    SingleBase<HudTriggerManager>::GetInstance()->SetTriggered(72);
    view->HandleHudTrigger(ConfHudTriggerDataEx::GetTriggerInfo(72), false);
    EXPECT_TRUE(EnsureChild(view->gameObject(), "Extra/Badge")->activeSelf()) << "the path below the bar is shown";
    // The call that was refused above now casts, with nothing but the trigger changed.
    view->OnSkillAttack_2();
    EXPECT_TRUE(server.WaitUntil([&] { return Casts() == 1; }));
}

TEST_F(SkillBarTest, ACoolingButtonRefusesAndItsEndEffectPlaysOnce) {
    SkillBarItem* item = view->skillItems[0].get();
    // The logic row lists CdId both among the cooldowns a cast needs and among those the button
    // shows, so this one call blocks the cast and starts the display.
    user->get_SkillCd()->SetCD(CdId, 1000);
    view->OnSkillAttack_1();
    EXPECT_EQ(Plays(item->clickEffect), 1);
    EXPECT_EQ(SettledCasts(), 0u);
    // The display follows in the next frame, while the refusal above came at once from the
    // cooldown itself.
    Frame();
    EXPECT_TRUE(item->get_cdShowing());
    EXPECT_FALSE(item->cdLabel->text().empty());
    EXPECT_GT(item->cdMask->fillAmount(), 0.0f);
    // 1.25 s runs past the cooldown of 1000 ms. The half second after it would bring out an end
    // effect that repeats on an idle button.
    Run(1.25f);
    EXPECT_FALSE(item->get_cdShowing());
    EXPECT_TRUE(item->cdLabel->text().empty());
    Run(0.5f);
    EXPECT_EQ(Plays(item->cdEndEffect), 1) << "exactly once";
    // The second argument is the whole: 1 of 4 gives 0.25, and a whole of 0 gives 0 instead of a
    // division by zero.
    EXPECT_EQ(SkillBarItem::GetPercent(2, 0), 0.0f);
    EXPECT_EQ(SkillBarItem::GetPercent(0, 5), 0.0f);
    EXPECT_EQ(SkillBarItem::GetPercent(1, 4), 0.25f);
}

TEST_F(SkillBarTest, AFingerHoldingTheNormalAttackAttacksAtOnceAndThenAfterEachInterval) {
    Run(0.25f);
    engine::GameObject* button = view->normalAttackButton->gameObject();
    Touchable(button, 150);
    testing::UiInput finger;
    finger.frameSeconds = Tick;
    std::vector<float> attacks;
    int seen = 0;
    // Stamps each play not seen before with the current time. It has to be called after every
    // frame, or an attack would be noted later than it came.
    auto note = [&] {
        for (const int plays = Plays(view->normalAttackEffect); seen < plays; ++seen)
            attacks.push_back(engine::Time::time());
    };
    finger.Press(*testing::UiInput::ScreenPointOf(button));
    note();
    // The intervals are longer than 0.2 s because an attack waits for the first frame past that
    // time, which falls at 0.25 s. These 11 frames leave room for two attacks after the first and
    // end before a third.
    for (int frame = 0; frame < 11; ++frame) {
        finger.Hold(Tick);
        note();
    }
    ASSERT_EQ(view->normalAttackButton->state(), UIButtonColor::Pressed) << "the finger presses the button";
    ASSERT_EQ(attacks.size(), 3u) << "at once, then whenever more than 0.2 s has passed";
    EXPECT_FLOAT_EQ(attacks[1] - attacks[0], 0.25f);
    EXPECT_FLOAT_EQ(attacks[2] - attacks[1], 0.25f);
    finger.Release();
    note();
    const std::size_t held = attacks.size();
    // A full second would hold several intervals, so an attack that went on after the release
    // would be counted.
    finger.Hold(1.0f);
    note();
    EXPECT_EQ(attacks.size(), held) << "released: no more";
    EXPECT_NE(view->normalAttackButton->state(), UIButtonColor::Pressed);
}

TEST_F(SkillBarTest, AutoFightTogglesOnATapAndALongPressOpensItsSettingsOnly) {
    engine::GameObject* button = view->autoFightButton.get();
    // Press, one frame, release, then the click. The click has to come last, since that is the
    // call that toggles.
    auto tap = [&] {
        view->OnBtnAutoBattleClick(button, true);
        Frame();
        view->OnBtnAutoBattleClick(button, false);
        view->OnAutoBattleBtnClick();
    };
    tap();
    EXPECT_TRUE(user->get_IsAutoFight());
    EXPECT_TRUE(view->autoFightOnMark->activeSelf());
    EXPECT_FALSE(view->autoFightOffMark->activeSelf());

    // A long press with auto fight on: the settings, no toggle on release.
    view->OnBtnAutoBattleClick(button, true);
    Run(0.5625f);
    // The flag is set while the button is still held; the click after the release reads it.
    EXPECT_TRUE(view->autoFightLongPressed);
    view->OnBtnAutoBattleClick(button, false);
    view->OnAutoBattleBtnClick();
    EXPECT_TRUE(user->get_IsAutoFight());

    // A long press with it off toggles on release, and the next quick tap is a tap.
    tap();
    ASSERT_FALSE(user->get_IsAutoFight());
    view->OnBtnAutoBattleClick(button, true);
    Run(0.5625f);
    view->OnBtnAutoBattleClick(button, false);
    view->OnAutoBattleBtnClick();
    EXPECT_TRUE(user->get_IsAutoFight());
    EXPECT_FALSE(view->autoFightLongPressed) << "the press is over";
    // If the flag were still set, this tap would be taken for the end of a long press.
    tap();
    EXPECT_FALSE(user->get_IsAutoFight()) << "a tap right after a long press still toggles";
}

// A finger held past the long-press time that slides off before lifting
// gets no click; the tap after it must still toggle.
TEST_F(SkillBarTest, ALongPressReleasedOffTheButtonLeavesTheNextTapATap) {
    engine::GameObject* button = view->autoFightButton.get();
    Touchable(button, 100, {kit::EventDelegate(ZT_DELEGATE(view, &UISkillbarView::OnAutoBattleBtnClick))});
    testing::UiInput finger;
    finger.frameSeconds = Tick;
    // The first tap turns auto fight on, the state in which a long press must leave it alone.
    ASSERT_TRUE(finger.TapObject(button));
    ASSERT_TRUE(user->get_IsAutoFight());

    finger.Press(*testing::UiInput::ScreenPointOf(button));
    finger.Hold(0.75f);
    ASSERT_TRUE(view->autoFightLongPressed);
    // The collider is 40 wide around x 100 and so ends at 120, which puts 180 well off the button.
    finger.MoveTo({180.0f, 50.0f}, 4);
    finger.Release();
    ASSERT_TRUE(user->get_IsAutoFight()) << "lifted off the button: no click";

    // No click came to end the long press, so its flag has to be cleared without one, or this tap
    // would leave auto fight on.
    ASSERT_TRUE(finger.TapObject(button));
    EXPECT_FALSE(user->get_IsAutoFight()) << "the tap toggles";
}

// The tap hands the player to the automatic fight, which targets the
// monster beside it and casts at it without another input.
TEST_F(SkillBarTest, ATapOnAutoFightTargetsTheMonsterAndCastsAtIt) {
    engine::GameObject* button = view->autoFightButton.get();
    Touchable(button, 100, {kit::EventDelegate(ZT_DELEGATE(view, &UISkillbarView::OnAutoBattleBtnClick))});
    testing::UiInput finger;
    finger.frameSeconds = Tick;
    ASSERT_TRUE(finger.TapObject(button));
    ASSERT_TRUE(user->get_StatesCommand()->autoFighting);
    // Stops at the first request and gives up after 2 s of game time, so an automatic fight that
    // doesn't cast fails the checks below instead of hanging.
    for (float t = 0; t < 2.0f && server.ReceivedWithId(pb::ID_FIGHT_USESKILL_REQUEST).empty(); t += Tick) Frame();
    EXPECT_EQ(user->get_StatesCommand()->get_TargetId(), Mob);
    const auto requests = Requests();
    ASSERT_FALSE(requests.empty());
    // Without fight settings no skill is chosen for the fight: the normal attack strikes.
    EXPECT_EQ(requests.front().skill_id(), Normal);
    EXPECT_EQ(requests.front().target_id(), Mob);
}

TEST_F(SkillBarTest, ThePriorityButtonAlternatesItsCodesAndEveryMark) {
    view->OnBtnChangeTargetClick();
    EXPECT_TRUE(user->get_IsAttackPlayerFirst());
    EXPECT_TRUE(Shown(view->playerFirstMarkA));
    EXPECT_FALSE(Shown(view->monsterFirstMark));
    EXPECT_TRUE(Shown(view->skillItems[0]->playerFirstWidget));
    // The second tap turns the order round again. It is checked on the second button and the first
    // tap on the first, so both are seen to follow the user's setting.
    view->OnBtnChangeTargetClick();
    EXPECT_FALSE(Shown(view->skillItems[1]->playerFirstWidget));
    EXPECT_TRUE(Shown(view->skillItems[1]->monsterFirstWidget));
    // One notice for each tap, in order: the players' code first, then the monsters'.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_NE(notices[0].find("-50805"), std::string::npos);
    EXPECT_NE(notices[1].find("-50806"), std::string::npos);
}

TEST_F(SkillBarTest, ThePotionWaitsForItsCooldownThenGoesIdle) {
    std::vector<int> missing;
    // The item id is the second parameter of this event, at index 1.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        UISkillbarView::NoMedicineEvent,
        EventDelegate([&](const ClientEvent& e) { missing.push_back(e.GetParameter<int>(1)); }));
    // Chooses the potion by hand while the bag is empty, so the use ends in the event and not in a
    // request.
    view->medicineItemId = 2001;
    view->OnUseMedicine();
    EXPECT_EQ(missing, std::vector<int>{2001}) << "none in the bag";

    // A use reported by the bag: the grace, then idle without a cooldown.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(7004, true, 0.0f);
    EXPECT_FALSE(view->medicineCdIdle);
    // Two steps of 0.125 s bracket the end of the grace: it still holds after the first and is
    // over by 0.25 s.
    Run(0.125f);
    EXPECT_FALSE(view->medicineCdIdle) << "within the grace";
    Run(0.125f);
    EXPECT_TRUE(view->medicineCdIdle);

    view->medicineCdId = 9;
    view->medicineCdValue = 1000;
    // The use is reported first and the cooldown set after it, within the grace, so the wait turns
    // into a cooldown display. After 0.25 s of the 1000 ms, three quarters remain, hence the fill
    // of 0.75.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(7004, true, 0.0f);
    Singleton<CDManager>::GetInstance()->SetCD(9, 1000);
    Run(0.25f);
    EXPECT_FALSE(view->medicineCdIdle);
    EXPECT_NEAR(view->medicineCdMask->fillAmount(), 0.75f, 0.01f);
    EXPECT_FALSE(view->medicineCdLabel->text().empty());
    // Makes 1.25 s in all, past the end of the cooldown.
    Run(1.0f);
    EXPECT_TRUE(view->medicineCdIdle);
    EXPECT_TRUE(view->medicineCdLabel->text().empty());
}

TEST_F(SkillBarTest, ThePotionShowsTheChosenOneAndIsUsedOnlyBelowFullHp) {
    // With no potion in the settings, the refresh sets the item id to 0 and hides both the icon
    // and the count.
    view->FreshMedicineCount();
    EXPECT_EQ(view->medicineItemId, 0);
    EXPECT_FALSE(view->medicineIcon->gameObject()->activeSelf()) << "no potion chosen";
    EXPECT_FALSE(view->medicineCountLabel->gameObject()->activeSelf());
    // A tap with none chosen opens the potion settings, and uses nothing.
    testing::UiPanelFixture panels;
    panels.Panel(UISkillbarView::MedicineSettingPanel, 2);
    engine::GameObject* settings = engine::GameObject::Create(UISkillbarView::MedicineSettingPanel);
    // The panel starts inactive, so that its being visible later is the work of the tap.
    settings->SetActive(false);
    settings->AddComponent<UIPanelBase>();
    panels.Object(UISkillbarView::MedicineSettingPanel, settings);
    auto* ui = SingleBase<ZtUIManager>::GetInstance();
    view->OnUseMedicine();
    Frame();
    EXPECT_TRUE(ui->IsPanelVisible(UISkillbarView::MedicineSettingPanel));
    // Opening the settings is not a use, so no wait for a cooldown begins.
    EXPECT_TRUE(view->medicineCdIdle);
    ui->ShowPanel(UISkillbarView::MedicineSettingPanel, false);
    Frame();

    MedicineSettingDataManager::EntryList chosen;
    chosen.Add()->set_itemid(Potion);
    Singleton<MedicineSettingDataManager>::GetInstance()->Init(&chosen, nullptr);
    auto packs = std::make_shared<pb::PBMsgS2CItemPackInit>();
    // One stack of two potions goes into the bag, and the count label has to read "2".
    ASSERT_TRUE(packs->ParseFromString(testing::PackInitBody({testing::MakePack(1, 20, {{.pos = 3, .tpl = Potion, .num = 2}})})));
    Singleton<PackDataManager>::GetInstance()->OnItemPackInit(packs);
    view->FreshMedicineCount();
    EXPECT_EQ(view->medicineItemId, Potion);
    EXPECT_TRUE(view->medicineIcon->gameObject()->activeSelf());
    EXPECT_EQ(view->medicineCountLabel->text(), "2");
    // Both values come from the potion's row in the item table, cdId 9 and cdValue 1000, and the
    // view needs them to follow the cooldown.
    EXPECT_EQ(view->medicineCdId, PotionCd);
    EXPECT_EQ(view->medicineCdValue, 1000);

    AttributeAbility* hp = user->get_Attributes();
    hp->set_maxHp(100);
    hp->SetCurrentHp(100, true);
    view->OnUseMedicine();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("-50505"), std::string::npos) << "full HP";
    EXPECT_TRUE(view->medicineCdIdle);

    // 40 of 100 is below full, so this use gets past the check that stopped the last one.
    hp->SetCurrentHp(40, true);
    view->OnUseMedicine();
    // This is checked before the request is awaited: the wait starts with the bag's own report and
    // not with an answer from the server.
    EXPECT_FALSE(view->medicineCdIdle) << "a use the bag reports waits for its cooldown";
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(pb::ID_ITEM_USE_REQUEST).size() == 1; }));
    Run(0.25f);
    EXPECT_TRUE(view->medicineCdIdle) << "no cooldown came within the grace";

    // The bag refuses while the potion cools down: the display stays idle.
    Singleton<CDManager>::GetInstance()->SetCD(PotionCd, 1000);
    view->OnUseMedicine();
    EXPECT_TRUE(view->medicineCdIdle);
    // A second request sent by mistake would arrive ahead of the marker, so a count that is still
    // 1 shows that the tap sent nothing.
    ASSERT_TRUE(testing::SettleSends(server));
    EXPECT_EQ(server.ReceivedWithId(pb::ID_ITEM_USE_REQUEST).size(), 1u);
}

TEST_F(SkillBarTest, HidingThroughTheHudScalesTheBarAndKeepsItActive) {
    view->ChagneToggleValue("SkillBar", false);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 0.01f);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_TRUE(view->IsInit()) << "hidden by scale, still ready";
    // The name decides whether a call concerns this bar. Without that check, the true passed here
    // would bring it back to full size.
    view->ChagneToggleValue("Other", true);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 0.01f) << "another panel's name";
    view->ChagneToggleValue("SkillBar", true);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1.0f);

    // During the wedding march the march panel shows its own buttons: showing
    // the bar deactivates it instead, and either way the march hears of it next frame.
    std::vector<bool> march;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        UISkillbarView::MarryMarchEvent, EventDelegate([&](const ClientEvent& e) { march.push_back(e.GetParameter<bool>(0)); }));
    pb::PBMsgS2CMarchDataNotify wedding;
    // These two values put the march under way, which is what changes how the bar is shown below.
    wedding.set_exist_time(1000000);
    wedding.set_march_status(1);
    MarryManager::GetInstance()->SetMarchDataNotify(&wedding);
    view->ChagneToggleValue("SkillBar", false);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 0.01f);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    view->ChagneToggleValue("SkillBar", true);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_FALSE(view->IsInit());
    EXPECT_TRUE(march.empty()) << "queued, not immediate";
    Frame();
    // One event for the hide and one for the show, in the order of the calls, each with the flag
    // its call was given.
    EXPECT_EQ(march, (std::vector<bool>{false, true}));
    // The manager is reached through GetInstance and outlives the view, so a march left on could
    // reach into later tests.
    MarryManager::GetInstance()->EndMarryMarch();
}

TEST_F(SkillBarTest, TheCancelButtonFollowsTheCancelableBuffAndSendsOncePerInterval) {
    user->get_BufferState()->SetCanCancelBuff(44);
    // Nothing tells the view about the buff directly; it picks the change up in its next frame,
    // and so it does when the status is cleared below.
    Frame();
    EXPECT_TRUE(view->cancelTransformButton->gameObject()->activeSelf());
    // Both clicks fall in the same frame and so within one interval, which lets just the first one
    // send its request.
    view->OnClickCancelTransform();
    view->OnClickCancelTransform();
    ASSERT_TRUE(server.WaitUntil([&] { return server.ReceivedWithId(790).size() == 1; }));
    user->get_BufferState()->ClearCanCancelStatus();
    Frame();
    EXPECT_FALSE(view->cancelTransformButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace zt
