/*
 * Opens the HUD of a started melee and checks it by three routes: data handed to the manager,
 * clicks on its nodes, and the cast requests that reach the server. Data passes from the manager
 * to the HUD's labels and buttons, partly on events that the tests push themselves, while casts go
 * from a button to the server and have to be awaited. Gifts 3 and 4 from SetUp serve the button,
 * icon and row tests; 3 has a cooldown of 10 seconds and 4 has none. Steps of 0.0 run a frame
 * without moving the clock.
 */
#include <gtest/gtest.h>

#include "core/TimeManager.h"
#include "features/pvp/UITangledFightHudPanel.h"
#include "features/pvp/UItangledfight_gifttip_panel.h"
#include "features/pvp/tests/TangledFightTestSupport.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/task_activity.pb.h"
#include "testing/LogRecorder.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/widgets/UILabel.h"

// The tangled fight's HUD: stage text and countdown, own ranks, the two gift
// buttons with their casts and cooldowns, the gift icon and its tip.
namespace zt {
namespace {

using namespace tangledtest;
using pvptest::Child;
using pvptest::UI;
using Hud = UITangledFightHudPanel;
using Skill = UITangledFightSkill;
using Tip = UItangledfight_gifttip_panel;

constexpr const char* HudName = "UITangledFightHudPanel";

std::string TextOf(engine::GameObject* root, const std::string& path) {
    UILabel* label = Child(root, path)->GetComponent<UILabel>();
    return label ? label->text() : "<none>";
}

// The button's own component is added after its icon, mask and label, so that they exist whenever
// it looks them up.
void SkillButton(engine::GameObject* button) {
    Child(button, Skill::IconPath)->AddComponent<UISprite>();
    Child(button, Skill::MaskPath)->AddComponent<UISprite>();
    Child(button, Skill::CdLabelPath)->AddComponent<UILabel>();
    button->AddComponent<Skill>();
}

class TangledFightHudTest : public TangledFightTest {
protected:
    void SetUp() override {
        // Gift 4 is given no cooldown and no description. The cooldown test depends on the first,
        // since it checks how a button behaves when there is no time to count down.
        StartMelee({.skills = {{.id = 3, .name = "Thunder", .desc = "strikes", .icon = "ico_thunder", .cdTime = 10},
                               {.id = 4, .name = "Stone", .icon = "ico_stone"}},
                    .ruleId = 9},
                   [this] {
                       hud = AddPanel<Hud>(HudName, [](engine::GameObject* root) {
                           for (const char* path : {Hud::StageLabelPath, Hud::StageTimePath, Hud::PersonRankPath,
                                                    Hud::TeamRankPath, Hud::ResourcePath})
                               Child(root, path)->AddComponent<UILabel>();
                           Child(root, Hud::DetailPath);
                           Child(root, Hud::RulePath);
                           SkillButton(Child(root, Hud::FirstSkillPath));
                           SkillButton(Child(root, Hud::SecondSkillPath));
                           // This icon hangs below the HUD root, so it is shown together with the
                           // HUD. The tip test moves it and clicks it.
                           engine::GameObject* item = Child(root, "GiftIcon");
                           Child(item, UITangledFightSkillItem::IconPath)->AddComponent<UISprite>();
                           Child(item, UITangledFightSkillItem::CountPath)->AddComponent<UILabel>();
                           item->AddComponent<UITangledFightSkillItem>();
                       });
                       tip = AddPanel<Tip>(TangledFightManager::GiftTipPanelName, [](engine::GameObject* root) {
                           Child(root, Tip::IconPath)->AddComponent<UISprite>();
                           Child(root, Tip::NamePath)->AddComponent<UILabel>();
                           Child(root, Tip::DescPath)->AddComponent<UILabel>();
                           Child(root, Tip::ClosePath);
                       });
                       AddPanel<UIPanelBase>(TangledFightManager::DataPanelName);
                   });
        hero = pvptest::AddHero();
        StaticStringMgr::GetInstance()->AddStaticString(TangledFightManager::TextGroup, "EDALUANDOU_STAGE_2", "Second stage");
        Open(HudName);
    }
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves just this helper.
    // Called from SetUp, such a failure still keeps the test body from running, because GoogleTest
    // skips the body after a fatal failure there.
    void Open(const char* panel) {
        UI()->ShowPanel(panel, true);
        ASSERT_TRUE(Await([&] { return UI()->IsPanelShown(panel); }));
        frames.StepFrames(2, 0.0f);
    }
    Skill* Button(const char* path) { return Child(hud, path)->GetComponent<Skill>(); }
    UISprite* Sprite(engine::GameObject* root, const std::string& path) { return Child(root, path)->GetComponent<UISprite>(); }
    void ClickSkill(const char* path) { ZtUIEventListener::Get(Child(hud, path))->Click(); }
    std::vector<pb::PBMsgC2SCastDaluandouSkillRequest> Casts() {
        return Sent<pb::PBMsgC2SCastDaluandouSkillRequest>(pb::ID_C2S_DALUANDOU_CAST_SKILL_REQUEST);
    }
    // For waits: Casts settles on every read.
    size_t CastsArrived() const { return server.ReceivedWithId(pb::ID_C2S_DALUANDOU_CAST_SKILL_REQUEST).size(); }

    engine::GameObject *hud = nullptr, *tip = nullptr;
    UserEntity* hero = nullptr;
};

TEST_F(TangledFightHudTest, AStageNotifyShowsItsTextAndCountsDownToItsEnd) {
    auto status = std::make_shared<pb::PBMsgS2CDaluandouRoleStatus>();
    status->set_stage(pb::EDALUANDOU_STAGE_2);
    status->set_stage_end_time(static_cast<std::int32_t>(TimeManager::GetCurTime()) + 90);
    Melee()->OnStageDataUpdate(status);
    EXPECT_EQ(TextOf(hud, Hud::StageLabelPath), "Second stage");
    // The countdown label is refreshed by a frame, so one has to run before the text is read, and
    // a step of zero keeps the remaining time as it was.
    frames.Step(0.0f);
    // The expected text is computed, because it depends on the current time. The check after it
    // rules out that both sides agree merely because the time is already up.
    EXPECT_EQ(TextOf(hud, Hud::StageTimePath), TimeManager::GetResidueTime(status->stage_end_time()));
    EXPECT_NE(TextOf(hud, Hud::StageTimePath), TimeManager::ResidueTimeFinishedText);

    status->set_stage_end_time(static_cast<std::int32_t>(TimeManager::GetCurTime()) - 5);
    Melee()->OnStageDataUpdate(status);
    frames.Step(0.0f);
    EXPECT_EQ(TextOf(hud, Hud::StageTimePath), TimeManager::ResidueTimeFinishedText) << "a past end shows at once";

    Melee()->OnFightDataUpdate(std::make_shared<pb::PBMsgS2CDaluandouScoreNotify>());
    // Role 77 is the own fighter. It stands second in the list, has team rank 3 and holds 42
    // resources, which are the three values expected on the labels.
    auto score = std::make_shared<pb::PBMsgS2CDaluandouScoreNotify>();
    *score->add_role_data() = testing::TangledFighter(10, 1, 5);
    *score->add_role_data() = testing::TangledFighter(77, 3, 42);
    Melee()->OnFightDataUpdate(score);
    // Pushed with no delay, so the labels are up to date when they are read on the next lines
    // without a frame.
    pvptest::Events()->PushEvent(TangledFightManager::ScoreEvent, true, 0.0f);
    EXPECT_EQ(TextOf(hud, Hud::TeamRankPath), "3");
    EXPECT_EQ(TextOf(hud, Hud::PersonRankPath), "2");
    EXPECT_EQ(TextOf(hud, Hud::ResourcePath), "42");
}

TEST_F(TangledFightHudTest, GiftButtonsFollowTheSlotsAndCastTheirSlotNumber) {
    EXPECT_FALSE(Sprite(hud, std::string(Hud::FirstSkillPath) + "/" + Skill::IconPath)->gameObject()->activeSelf());
    ClickSkill(Hud::FirstSkillPath);
    ClickSkill(Hud::SecondSkillPath);
    // Gives a request sent by mistake the time to arrive before the list is found empty.
    Hold();
    EXPECT_TRUE(Casts().empty()) << "empty slots cast nothing";

    // The server answers with gift 4 for the first slot and 3 for the second. In this order the
    // second button's slot number, 2, differs from its gift, so the cast shows which of the two
    // was sent.
    melee.gainGifts = {4, 3};
    Melee()->SendTangledFightGainGiftRequest(900);
    ASSERT_TRUE(Await([&] { return Button(Hud::SecondSkillPath)->giftId == 3; }));
    EXPECT_EQ(Sprite(hud, std::string(Hud::SecondSkillPath) + "/" + Skill::IconPath)->spriteName(), "ico_thunder");
    EXPECT_EQ(Button(Hud::SecondSkillPath)->cooldown, 10);
    ClickSkill(Hud::SecondSkillPath);
    ASSERT_TRUE(Await([&] { return CastsArrived() == 1; }));
    EXPECT_EQ(Casts()[0].skill_id(), 2) << "the slot, not the gift";
    EXPECT_FALSE(Casts()[0].is_stage_gift());

    // The HUD's own toggle hides both buttons; another name leaves them.
    Hud* panel = hud->GetComponent<Hud>();
    panel->ChagneToggleValue("Other", false);
    EXPECT_TRUE(Child(hud, Hud::FirstSkillPath)->activeSelf());
    panel->ChagneToggleValue(hud->name(), false);
    EXPECT_FALSE(Child(hud, Hud::FirstSkillPath)->activeSelf());
    EXPECT_FALSE(Child(hud, Hud::SecondSkillPath)->activeSelf());

    // Set to true first, so that the change to false made by the click can be seen.
    Melee()->showFinal = true;
    ZtUIEventListener::Get(Child(hud, Hud::DetailPath))->Click();
    EXPECT_FALSE(Melee()->showFinal) << "the detail button opens the score table";
    EXPECT_TRUE(Await([] { return UI()->IsPanelShown(TangledFightManager::DataPanelName); }));
}

TEST_F(TangledFightHudTest, TheCooldownEmptiesOverItsSecondsAndBlocksCastsMeanwhile) {
    Melee()->OnSceneGiftUpdate([] {
        pb::PBMsgS2CDaluandouGainGiftResponse gifts;
        gifts.set_scene_gift(3);
        gifts.set_scene_gift2(4);
        return gifts;
    }());
    pvptest::Events()->PushEvent(TangledFightManager::GiftEvent, true, 0.0f);
    Skill* first = Button(Hud::FirstSkillPath);
    UISprite* mask = Sprite(hud, std::string(Hud::FirstSkillPath) + "/" + Skill::MaskPath);
    UILabel* label = Child(hud, std::string(Hud::FirstSkillPath) + "/" + Skill::CdLabelPath)->GetComponent<UILabel>();
    // Starts the cooldown without a cast, so the requests counted later come from the clicks
    // alone.
    first->SetSkillState(true);
    frames.Step(0.01f);
    EXPECT_NEAR(mask->fillAmount(), 1.0f, 0.01f);
    EXPECT_TRUE(mask->gameObject()->activeSelf());
    EXPECT_EQ(label->text(), "10");
    ClickSkill(Hud::FirstSkillPath);
    // After 0.01 + 8.5 seconds of 10, about 1.49 are left, so the mask is filled to 0.149 and the
    // label shows "1".
    frames.Run(8.5f, 0.1f);
    EXPECT_NEAR(mask->fillAmount(), 0.15f, 0.02f);
    EXPECT_EQ(label->text(), "1") << "above one second: whole seconds";
    // About 0.69 seconds are left now, so the text has to contain a decimal point.
    frames.Run(0.8f, 0.1f);
    EXPECT_EQ(label->text().find('.') != std::string::npos, true) << "below one second: tenths";
    frames.Run(1.0f, 0.1f);
    EXPECT_FALSE(first->cooling);
    EXPECT_FALSE(mask->gameObject()->activeSelf());
    EXPECT_FALSE(label->gameObject()->activeSelf());
    ClickSkill(Hud::FirstSkillPath);
    ASSERT_TRUE(Await([&] { return CastsArrived() == 1; })) << "one cast, after the cooldown";
    Hold();
    // The first button was clicked twice, once during the cooldown and once after it, and just the
    // second click became a cast.
    EXPECT_EQ(Casts().size(), 1u);

    // A gift without cooldown: the display stays and blocks until the next SetSkill.
    Skill* second = Button(Hud::SecondSkillPath);
    // With no cooldown time there is no end to reach, so running frames does not release the
    // button. SetSkill, given gift 4 and slot 2 again, is what clears it.
    second->SetSkillState(true);
    frames.Run(3.0f, 0.1f);
    EXPECT_TRUE(second->cooling);
    EXPECT_TRUE(Child(hud, std::string(Hud::SecondSkillPath) + "/" + Skill::MaskPath)->activeSelf());
    ClickSkill(Hud::SecondSkillPath);
    Hold();
    EXPECT_EQ(Casts().size(), 1u);
    second->SetSkill(4, 2);
    EXPECT_FALSE(second->cooling);
}

TEST_F(TangledFightHudTest, TheGiftIconOpensItsTipAtTheIcon) {
    engine::GameObject* item = Child(hud, "GiftIcon");
    item->transform()->SetPosition(engine::Vector3(3, 4, 0));
    auto* icon = item->GetComponent<UITangledFightSkillItem>();
    icon->SetSkillItem(3, 2);
    EXPECT_EQ(TextOf(item, UITangledFightSkillItem::CountPath), "x2");
    {
        // The recorder lives for this block alone, so the line it must contain comes from the
        // unknown gift 99 and not from the steps around it.
        testing::LogRecorder logs;
        icon->SetSkillItem(99, 5);
        EXPECT_EQ(icon->giftId, 3) << "an unknown gift leaves the icon";
        EXPECT_EQ(TextOf(item, UITangledFightSkillItem::CountPath), "x2");
        EXPECT_FALSE(logs.lines.empty());
    }
    ZtUIEventListener::Get(item)->Click();
    ASSERT_TRUE(Await([] { return UI()->IsPanelShown(TangledFightManager::GiftTipPanelName); }));
    frames.StepFrames(2, 0.0f);
    EXPECT_EQ(TextOf(tip, Tip::NamePath), "Thunder");
    EXPECT_EQ(TextOf(tip, Tip::DescPath), "strikes");
    EXPECT_EQ(Sprite(tip, Tip::IconPath)->spriteName(), "ico_thunder");
    EXPECT_EQ(Child(tip, Tip::WindowPath)->transform()->position(), engine::Vector3(3, 4, 0));
    ZtUIEventListener::Get(Child(tip, Tip::ClosePath))->Click();
    frames.StepFrames(2, 0.0f);
    EXPECT_FALSE(UI()->IsPanelShown(TangledFightManager::GiftTipPanelName));

    // Opened with a gift id and nothing else, the tip closes itself. Four frames leave room for it
    // to open and close again.
    UI()->ShowPanel(TangledFightManager::GiftTipPanelName, true, {}, {runtime::Box(3)});
    frames.StepFrames(4, 0.0f);
    EXPECT_FALSE(UI()->IsPanelShown(TangledFightManager::GiftTipPanelName)) << "one argument closes the tip";
}

TEST_F(TangledFightHudTest, ResourceRowsAndTheStageWidgetShowTheirGiftThroughAGiftIcon) {
    engine::GameObject* root = engine::GameObject::Create("GiftRows");
    auto* list = Child(root, "List")->AddComponent<UIListView>();
    engine::GameObject* row = Child(root, "List/Row");
    Child(row, UITangledFightSkillItem::IconPath)->AddComponent<UISprite>();
    Child(row, UITangledFightSkillItem::CountPath)->AddComponent<UILabel>();
    // Just the gift item is added to the row. The skill item read through it below is not put
    // there by the test, so the gift item has to provide it, unlike on the stage widget further
    // down.
    row->AddComponent<UITangledFightGiftItem>();
    row->SetActive(false);
    list->itemTemplate = row;
    pb::PBMsgDaluandouResource entry;
    entry.set_id(4);
    entry.set_count(7);
    list->AddDataItem<UITangledFightGiftItem>(runtime::Box(entry));
    frames.StepFrames(2, 0.0f);
    UITangledFightGiftItem* shown = list->GetInstance<UITangledFightGiftItem>(0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->skillItem->giftId, 4);
    EXPECT_EQ(TextOf(shown->gameObject(), UITangledFightSkillItem::CountPath), "x7");
    EXPECT_EQ(Sprite(shown->gameObject(), UITangledFightSkillItem::IconPath)->spriteName(), "ico_stone");

    engine::GameObject* stageObject = Child(root, "Stage");
    engine::GameObject* gift = Child(stageObject, UITangledFightStage::ItemPath);
    Child(gift, UITangledFightSkillItem::CountPath)->AddComponent<UILabel>();
    gift->AddComponent<UITangledFightSkillItem>();
    auto* stage = stageObject->AddComponent<UITangledFightStage>();
    // The second argument is not a count: the label shows "x0" although 1 is passed.
    stage->SetStage(3, 1);
    EXPECT_EQ(stage->skillItem->giftId, 3);
    EXPECT_EQ(TextOf(gift, UITangledFightSkillItem::CountPath), "x0");
    stage->SetActive(false);
    EXPECT_FALSE(stageObject->activeSelf());
}

}  // namespace
}  // namespace zt
