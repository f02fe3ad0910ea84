/*
 * Opens the team window through the UI manager and checks its parts together with the separate
 * applications panel. The team manager holds the state: tests change it with the Team helper,
 * direct calls or server messages, and the window shows the member cards or the team list
 * accordingly. Clicks on the window's objects are followed to the requests they send, and where it
 * matters the server's answer is delivered afterwards to see the redraw. Opening and list redraws
 * take frames, so most reads come after a frame step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/social/PortraitToAdd.h"
#include "features/social/UIPlayerHead.h"
#include "features/team/CTeamActivityListPanel.h"
#include "features/team/CTeamApplyPanel.h"
#include "features/team/CTeamBottomPanel.h"
#include "features/team/CTeamLevelSetPanel.h"
#include "features/team/CTeamListPanel.h"
#include "features/team/CTeamPanel.h"
#include "features/team/TeamQuickActionManager.h"
#include "features/team/tests/TeamTestSupport.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TeamPanelBuilder.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UICenterOnChild.h"
#include "ui/widgets/UILabel.h"
#include "world/scene/ZtSceneManager.h"

// The team window opened through the UI manager from its prefab: the side it
// shows, the member cards, the team list, the target list and the level
// wheels, and the applications panel.
namespace zt {
namespace {

using teamtest::OwnRole;

class CTeamPanelTest : public teamtest::TeamTest {
protected:
    // Serves as the scene's row key and as the scene id placed in the members' positions.
    static constexpr int Harbour = 100;
    // A scene row whose client record names it.
    void MoreConfig(testing::ItemFixtureBuilder& items) const override {
        // The row is keyed by the scene id, and its nested message carries the name, which the
        // location labels must find as "Harbour".
        items.SheetRow(Harbour, "ConfScene",
                       testing::RowMessage().Int32(1, Harbour).Message(11, testing::RowMessage().String(1, "Harbour")).bytes(),
                       ZtSceneManager::SceneSheetName);
    }
    void SetUp() override {
        TeamTest::SetUp();
        // Has to run before the first ShowPanel, which loads the window from the installed
        // prefabs.
        testing::TeamPanelBuilder::Install(panels);
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        // Gives the level range its ending, as in "30-60 lv"; text 24 is what the empty team list
        // says.
        texts->AddStaticString(11, UITeamListItem::LevelSuffixKey, " lv");
        texts->AddStaticString(11, ETeamStaticStringTypeName(static_cast<ETeamStaticStringType>(24)), "no teams");
        MakePlayer(OwnRole, true);
    }
    static ZtUIManager* ui() { return SingleBase<ZtUIManager>::GetInstance(); }
    // Also serves for reopening a hidden window. The result is null when the panel is missing or
    // of another type, so callers check it before the first use.
    template <class T = CTeamPanel>
    T* Open(const char* name = TeamManager::TeamPanelName) {
        ui()->ShowPanel(name, true);
        // Loaded, started and shown; then the cards made by the showing start.
        frames.StepFrames(3);
        return dynamic_cast<T*>(ui()->GetPanel(name));
    }
    // Runs the click handler directly, with the clicked object as its argument.
    static void Click(engine::GameObject* go) { UIEventListener::Get(go)->onClick(go); }
    // Requires that the member part has built its cards, as the optional is dereferenced without a
    // check. Slots run from 0 to 3.
    static CTeamPlayerItem* Card(CTeamPanel* panel, std::size_t slot) {
        return (*panel->playerPart->Cards())[slot].get();
    }
};

// Follows the list side from the empty state through the server's answer to a join request.
TEST_F(CTeamPanelTest, WithoutATeamOpeningAsksForTheListAndShowsItsSide) {
    CTeamPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Sent<pb::PBMsgC2STeamListRequest>(pb::ID_C2S_TEAM_LIST_REQUEST, 1).size(), 1u);
    EXPECT_TRUE(panel->teamList->gameObject()->activeSelf());
    EXPECT_FALSE(panel->playerPart->gameObject()->activeSelf());
    EXPECT_TRUE(panel->teamList->emptyLabel->gameObject()->activeSelf());
    EXPECT_EQ(panel->teamList->emptyLabel->text(), "no teams");

    pb::PBMsgS2CTeamListResponse list;
    pb::PBTeamBaseData* t = list.add_team_data_list();
    t->set_team_id(5);
    // Three of four members must give a bar of 0.75 and the text "3/4".
    t->set_num(3);
    t->set_lowest_level(30);
    t->set_max_level(60);
    t->mutable_team_aim()->set_aim_id(102);
    t->mutable_team_aim()->set_aim_type(pb::TEAM_AIM_ACTIVITY);
    *t->mutable_captain() = testing::Player(77, "boss", 50);
    Deliver(pb::ID_S2C_TEAM_LIST_RESPONSE, list);
    frames.Step();
    std::vector<UITeamListItem*> rows = panel->teamList->listView->GetInstanceList<UITeamListItem>();
    ASSERT_EQ(rows.size(), 1u);
    UITeamListItem* row = rows[0];
    EXPECT_EQ(row->captainName->text(), "boss");
    EXPECT_FLOAT_EQ(row->countBar->value(), 0.75f);
    EXPECT_EQ(row->countLabel->text(), "3/4");
    EXPECT_EQ(row->targetLabel->text(), "Towers");
    EXPECT_EQ(row->levelLabel->text(), "30-60 lv");
    EXPECT_FALSE(panel->teamList->emptyLabel->gameObject()->activeSelf());

    Click(row->gameObject());
    frames.Step();
    // Fetched again after the click, because the redraw may show index 0 with another row
    // instance.
    row = panel->teamList->listView->GetInstance<UITeamListItem>(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->selectedMark->activeSelf()) << "the selection redraws the list with its mark";
    // The button is found by its path below the row, so the request must carry that row's team id,
    // 5, and no other.
    Click(ObjectCommon::GetChild(row->gameObject(), UITeamListItem::ApplyBtnPath));
    auto join = Sent<pb::PBMsgC2SJoinTeamRequest>(pb::ID_C2S_TEAM_JOIN_REQUEST, 1);
    ASSERT_EQ(join.size(), 1u);
    EXPECT_EQ(join[0].team_id_size(), 1);
    EXPECT_EQ(join[0].team_id(0), 5);
}

// The two arguments are converted independently: "towers" becomes activity 0, while "9101" beside
// it still selects its dungeon.
TEST_F(CTeamPanelTest, OpenArgumentsSelectTheirActivityAndDungeonAndANonNumberCountsAsZero) {
    struct Case {
        const char* activity;
        const char* dungeon;
        int aim, selectedDungeon;
    };
    for (const Case& c : {Case{"102", "9102", 102, 9102}, Case{"towers", "9101", 0, 9101}}) {
        SCOPED_TRACE(c.activity);
        // The arguments travel as boxed strings, so the numbers in the expectations come from the
        // panel's own conversion.
        ui()->ShowPanel(TeamManager::TeamPanelName, true, {},
                        runtime::BoxArray{runtime::Box(std::string(c.activity)), runtime::Box(std::string(c.dungeon))});
        frames.StepFrames(3);
        EXPECT_EQ(team()->get_SelectTeamAim(), c.aim);
        EXPECT_EQ(team()->get_SelectDungeonId(), c.selectedDungeon);
        EXPECT_EQ(team()->get_TeamAim(), c.aim) << "without a team the selection is the team's target";
        // Hides the window so that the next case opens it anew with its own arguments.
        ui()->ShowPanel(TeamManager::TeamPanelName, false);
        frames.Step();
    }
}

TEST_F(CTeamPanelTest, ATeamOfTwoFillsTwoOfFourCardsAndEachFilledCardOpensTheMenuAtItsAnchor) {
    Team(OwnRole, {OwnRole, 10});
    CTeamPanel* panel = Open();
    ASSERT_TRUE(panel->playerPart->gameObject()->activeSelf());
    EXPECT_FALSE(panel->teamList->gameObject()->activeSelf());
    ASSERT_TRUE(panel->playerPart->Cards().has_value());
    ASSERT_EQ(panel->playerPart->Cards()->size(), 4u);
    EXPECT_EQ(panel->playerPart->capacityLabel->text(), "4");
    struct Slot {
        int roleId;
        bool empty, captain;
    };
    // The own player is captain and was passed first, yet sits in slot 1 behind role 10. Unused
    // slots keep role 0 and show the empty object.
    const Slot expected[] = {{10, false, false}, {OwnRole, false, true}, {0, true, false}, {0, true, false}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        CTeamPlayerItem* card = Card(panel, i);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->roleId, expected[i].roleId);
        EXPECT_EQ(card->emptyObject->activeSelf(), expected[i].empty);
        EXPECT_EQ(card->nameLabel->gameObject()->activeSelf(), !expected[i].empty);
        EXPECT_EQ(card->filledObject->activeSelf(), !expected[i].empty);
        EXPECT_EQ(card->captainMark->activeSelf(), expected[i].captain);
        EXPECT_FALSE(card->assistMark->activeSelf());
    }
    EXPECT_EQ(Card(panel, 0)->nameLabel->text(), "p10");
    EXPECT_EQ(Card(panel, 0)->levelLabel->text(), "30");

    auto* menu = Singleton<TeamQuickActionManager>::GetInstance();
    // The empty card is clicked first on purpose: the menu is a singleton, and after a filled card
    // it would hold that role instead of 0.
    Click(Card(panel, 2)->clickArea.get());
    EXPECT_EQ(menu->RoleId, 0) << "an empty card opens nothing";
    Click(Card(panel, 0)->clickArea.get());
    EXPECT_EQ(menu->RoleId, 10);
    // Belongs to the first card; the fourth one below gives (130, 40, 0), so the position has to
    // come from the clicked card.
    EXPECT_EQ(menu->ClickTrans, engine::Vector3(110.0f, 20.0f, 0.0f));
    EXPECT_TRUE(Sent<pb::PBMsgC2STeamInviteRequest>(pb::ID_C2S_TEAM_INVITE_REQUEST, 0).empty());

    // The team grows while the window is open, and a single frame step without reopening must fill
    // the last two cards.
    Team(OwnRole, {OwnRole, 10, 30, 40});
    frames.Step();
    Click(Card(panel, 3)->clickArea.get());
    EXPECT_EQ(menu->RoleId, 40);
    EXPECT_EQ(menu->ClickTrans, engine::Vector3(130.0f, 40.0f, 0.0f)) << "the fourth card's own anchor";

    // Reopening rebuilds the cards.
    CTeamPlayerItem* before = Card(panel, 0);
    ui()->ShowPanel(TeamManager::TeamPanelName, false);
    frames.Step();
    // Hiding ends the member part's shown state but leaves the window initialised, so reopening
    // goes through the showing start again.
    EXPECT_FALSE(panel->playerPart->IsShow());
    EXPECT_TRUE(panel->IsInit());
    panel = Open();
    EXPECT_NE(Card(panel, 0), before);
    EXPECT_EQ(Card(panel, 0)->roleId, 10);
}

TEST_F(CTeamPanelTest, TheInstanceMarkComparesWithTheCaptainAndTheAssistCardTakesThePlayersPosition) {
    Team(OwnRole, {30, OwnRole, 10});
    // The server lends the captain a helper.
    team()->MemberAssistJoinNotify(std::make_shared<pb::PBTeamPlayerData>(testing::TeamMember({-1234, "helper", 40})));
    // Edits the member's record in place and raises no event, so a change shows only after the
    // window opens or an event is pushed.
    auto place = [&](int roleId, int scene, int instance) {
        pb::PBPositionData* pos = team()->GetTeamPlayerByRoleId(roleId)->mutable_pos_data();
        pos->set_scene_id(scene);
        pos->set_instance_id(instance);
    };
    // The own player is captain in instance 7. Role 10 shares it and gets the same-instance mark,
    // while role 30 is in the same scene but in instance 8.
    place(OwnRole, Harbour, 7);
    place(10, Harbour, 7);
    place(30, Harbour, 8);
    CTeamPanel* panel = Open();
    ASSERT_TRUE(panel->playerPart->gameObject()->activeSelf());
    std::vector<int> roles;
    for (std::size_t i = 0; i < 4; ++i) roles.push_back(Card(panel, i)->roleId);
    // The helper has a negative role id and takes the slot after the real members.
    ASSERT_EQ(roles, (std::vector<int>{10, OwnRole, 30, -1234}));
    EXPECT_EQ(Card(panel, 0)->sameInstanceMark->spriteName(), CTeamPlayerItem::SameInstanceSprite);
    EXPECT_EQ(Card(panel, 2)->sameInstanceMark->spriteName(), CTeamPlayerItem::OtherInstanceSprite)
        << "the captain's scene, another instance of it";
    CTeamPlayerItem* helper = Card(panel, 3);
    EXPECT_TRUE(helper->assistMark->activeSelf());
    EXPECT_FALSE(Card(panel, 0)->assistMark->activeSelf());
    // The test never places the helper, so the 7 can only have been copied from the own player's
    // position.
    EXPECT_EQ(team()->GetTeamPlayerByRoleId(-1234)->pos_data().instance_id(), 7) << "the player's own position";
    EXPECT_EQ(Card(panel, 0)->locationLabel->text(), "Harbour");
    EXPECT_EQ(helper->locationLabel->text(), "Harbour");

    // A dynamic broadcast of positions redraws the places, the helper's from the player's again.
    place(30, Harbour, 7);
    place(OwnRole, Harbour, 9);
    // The marks are read without a frame step, so the redraw has to happen within the push.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(TeamManager::EventDynamic, true, 0.0f);
    EXPECT_EQ(Card(panel, 2)->sameInstanceMark->spriteName(), CTeamPlayerItem::OtherInstanceSprite);
    EXPECT_EQ(Card(panel, 0)->sameInstanceMark->spriteName(), CTeamPlayerItem::OtherInstanceSprite);
    EXPECT_EQ(team()->GetTeamPlayerByRoleId(-1234)->pos_data().instance_id(), 9);
    EXPECT_EQ(helper->sameInstanceMark->spriteName(), CTeamPlayerItem::SameInstanceSprite);
}

TEST_F(CTeamPanelTest, PickingAnotherTargetShowsItsTeamsAndTheTeamsTargetBringsTheMembersBack) {
    // Static because the activity holds a plain pointer to it and the activity manager is a
    // singleton, so the item has to outlive this test's locals.
    static const ConfDungeonItem single = [] {
        ConfDungeonItem item;
        item.set_dungeon_id(9201);
        item.set_dungeon_name("Shaft");
        return item;
    }();
    std::vector<ActivityInfoPtr> activities = testing::TwoTeamActivities();
    auto mines = std::make_shared<ActivityInfo>();
    mines->id = 103;
    mines->name = "Mines";
    mines->dungeonItemList.push_back(&single);
    activities.push_back(mines);
    // Set before the window opens, as the target rows are made from this list. Three activities
    // and the no-target entry give four rows.
    Singleton<ActivityManager>::GetInstance()->SetTeamActivitys(activities);
    Team(OwnRole, {OwnRole, 10}, 102, 0, 1);
    CTeamPanel* panel = Open();
    // The rows are kept across the clicks below, which works because a selection updates the marks
    // in place instead of rebuilding the list.
    const auto& rows = panel->activityList->Items();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->activityId, -1) << "the no-target entry first";
    EXPECT_EQ(rows[0]->aimType, 0);
    EXPECT_TRUE(rows[0]->childItems.empty());
    EXPECT_EQ(rows[1]->dungeonId, 0) << "an activity without dungeon items";
    EXPECT_EQ(rows[3]->dungeonId, 9201) << "a single dungeon is selected by its row";
    // The type goes with the pick: 0 for no target and 2 for this dungeon, while the team's own
    // target uses 1 with dungeon 0.
    EXPECT_EQ(rows[3]->aimType, 2);
    EXPECT_TRUE(rows[3]->childItems.empty());
    ASSERT_EQ(rows[2]->childItems.size(), 2u);
    EXPECT_EQ(rows[2]->dungeonId, 9101) << "several dungeons: the row selects the first";
    EXPECT_TRUE(rows[2]->gameObject()->GetComponent<TweenScale>()->enabled()) << "the team's target opens by itself";
    EXPECT_FALSE(rows[3]->gameObject()->GetComponent<TweenScale>()->enabled());
    EXPECT_TRUE(rows[2]->selectedMark->activeSelf());
    EXPECT_TRUE(rows[2]->teamMark->activeSelf());
    EXPECT_TRUE(panel->playerPart->gameObject()->activeSelf());

    // Picks an activity other than the team's, which swaps the member cards for the team list.
    Click(rows[1]->gameObject());
    frames.Step();
    EXPECT_FALSE(panel->playerPart->gameObject()->activeSelf());
    EXPECT_TRUE(panel->teamList->gameObject()->activeSelf());
    EXPECT_TRUE(rows[1]->selectedMark->activeSelf()) << "marks refresh in place";
    EXPECT_FALSE(rows[2]->selectedMark->activeSelf());

    // The activity is the team's own this time, but the dungeon is not: the target has dungeon 0,
    // so the cards stay hidden.
    Click(rows[2]->childItems[1]->gameObject());
    frames.Step();
    EXPECT_FALSE(panel->playerPart->gameObject()->activeSelf()) << "a dungeon the team did not pick";
    EXPECT_TRUE(rows[2]->childItems[1]->selectedMark->activeSelf());
    // Repeats the team's target 102, 0, 1 exactly, and this full match brings the cards back.
    team()->OnClickDungeon(102, 0, 1);
    frames.Step();
    EXPECT_TRUE(panel->playerPart->gameObject()->activeSelf()) << "the team's activity without a dungeon";
}

TEST_F(CTeamPanelTest, TheTargetListSpringsToTheSelectedEntry) {
    std::vector<ActivityInfoPtr> activities;
    // The activities have no dungeons, so no row opens a sub-list that could shift the ones below
    // it.
    for (int id = 301; id <= 306; ++id) {
        auto activity = std::make_shared<ActivityInfo>();
        activity->id = id;
        activities.push_back(activity);
    }
    Singleton<ActivityManager>::GetInstance()->SetTeamActivitys(activities);
    struct Case {
        int activity;
        float y;
    };
    // With the no-target entry as 0, activity 305 is entry 5 and needs a scroll to 288. Activity
    // 301 and the no-target entry lie at the top and leave the target at 0.
    for (const Case& c : {Case{305, 288.0f}, Case{301, 0.0f}, Case{-1, 0.0f}}) {
        SCOPED_TRACE(c.activity);
        // Selects the target and opens the window in one call; the panel is then looked up again
        // in each round.
        team()->OpenTeamPanelToDungeonId(c.activity, 0);
        frames.Step();
        frames.Step();
        auto* panel = dynamic_cast<CTeamPanel*>(ui()->GetPanel(TeamManager::TeamPanelName));
        ASSERT_NE(panel, nullptr);
        SpringPanel* spring = panel->activityList->scrollView->gameObject()->GetComponent<SpringPanel>();
        ASSERT_NE(spring, nullptr);
        EXPECT_EQ(spring->target.y, c.y);
        ui()->ShowPanel(TeamManager::TeamPanelName, false);
        frames.Step();
    }
}

TEST_F(CTeamPanelTest, TheCaptainsLevelWheelsSubmitTheCentredLevelsInOrder) {
    Team(OwnRole, {OwnRole, 10});
    // Sends the first settings request, so the one from the wheels is read at index 1.
    team()->OnSetLevel(20, 22);
    ASSERT_EQ(Sent<pb::PBMsgC2STeamSetRequest>(pb::ID_C2S_TEAM_SET_REQUEST, 1).size(), 1u);
    CTeamPanel* panel = Open();
    CTeamLevelSetPanel* picker = panel->playerPart->levelSet.get();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->gameObject()->activeSelf());
    EXPECT_EQ(panel->playerPart->levelRangeLabel->text(), "20-22");
    Click(ObjectCommon::GetChild(panel->playerPart->gameObject(), CTeamPlayerPanel::SetLevelBtnPath));
    ASSERT_TRUE(picker->gameObject()->activeSelf());
    // Read before the next frame step, so the centring has to be done when the picker opens; the
    // row instances are fetched only after the step.
    EXPECT_EQ(picker->chosenMin(), 20) << "each wheel starts centred on the team's level";
    EXPECT_EQ(picker->chosenMax(), 22);
    frames.Step();
    // Rows count from the lowest level, 10: index 15 is level 25 and index 13 on the other wheel
    // is level 23.
    auto* minRow = picker->wheels[0]->GetInstance<CTeamLevelSetItem>(15);
    auto* maxRow = picker->wheels[1]->GetInstance<CTeamLevelSetItem>(13);
    ASSERT_NE(minRow, nullptr);
    ASSERT_NE(maxRow, nullptr);
    EXPECT_EQ(minRow->label->text(), "25") << "the lowest admissible level is 10";
    // The second argument names the wheel, 0 for the minimum and 1 for the maximum. The picks end
    // up crossed, 25 as minimum and 23 as maximum, and the wheels accept that until submit.
    picker->center->CenterOn(minRow->transform(), 0);
    picker->center->CenterOn(maxRow->transform(), 1);
    EXPECT_EQ(picker->chosenMin(), 25);
    EXPECT_EQ(picker->chosenMax(), 23);
    Click(ObjectCommon::GetChild(picker->gameObject(), CTeamLevelSetPanel::SubmitBtnPath));
    auto set = Sent<pb::PBMsgC2STeamSetRequest>(pb::ID_C2S_TEAM_SET_REQUEST, 2);
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[1].lowest_level(), 23) << "the wheels swapped";
    EXPECT_EQ(set[1].max_level(), 25);
    // The picker closes on submit itself; no server answer has been delivered at this point.
    EXPECT_FALSE(picker->gameObject()->activeSelf());
}

// A reply or a clear removes nothing by itself: the list changes when the server's response
// arrives.
TEST_F(CTeamPanelTest, ApplicationsAreAnsweredThroughTheServerAndClearedEvenWhenEmpty) {
    Team(OwnRole, {OwnRole, 10});
    pb::PBMsgS2CTeamApplyNotify apply;
    *apply.add_team_apply() = testing::TeamMember({40, "p40", 30});
    *apply.add_team_apply() = testing::TeamMember({41, "p41", 31});
    Deliver(pb::ID_S2C_TEAM_APPLY_NOTIFY, apply);
    CTeamPanel* panel = Open();
    // The applications are a panel of their own, so after the click it needs frames to load and
    // start before it can be looked up.
    Click(ObjectCommon::GetChild(panel->playerPart->gameObject(), CTeamPlayerPanel::ApplyListBtnPath));
    frames.Step();
    frames.Step();
    auto* applications = dynamic_cast<CTeamApplyPanel*>(ui()->GetPanel(TeamManager::ApplyPanelName));
    ASSERT_NE(applications, nullptr);
    auto rows = applications->listView->GetInstanceList<CTeamApplyItem>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->nameLabel->text(), "p40");
    EXPECT_EQ(rows[1]->roleId, 41);
    // Opening the list counts as having seen the applications, though both are still waiting for
    // an answer.
    EXPECT_FALSE(team()->HaveNewApply());

    Click(ObjectCommon::GetChild(rows[0]->gameObject(), CTeamApplyItem::OkBtnPath));
    auto replies = Sent<pb::PBMsgC2SReplyTeamApplyRequest>(pb::ID_C2S_REPLY_TEAM_APPLY_REQUEST, 1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].role_id(), 40);
    EXPECT_TRUE(replies[0].agree());
    EXPECT_EQ(applications->listView->totalCount, 2) << "nothing changes before the answer";
    // The response names the applicant it settles. Role 40 leaves, and 41 moves up to index 0
    // after the redraw.
    pb::PBMsgS2CReplyTeamApplyResponse answered;
    answered.set_role_id(40);
    Deliver(pb::ID_S2C_REPLY_TEAM_APPLY_RESPONSE, answered);
    frames.Step();
    ASSERT_EQ(applications->listView->totalCount, 1);
    EXPECT_EQ(applications->listView->GetInstance<CTeamApplyItem>(0)->roleId, 41);

    // Empties the list at once, without a frame step, and sets up the click on the clear button
    // with nothing left to clear.
    pb::PBMsgS2CClearTeamApplyResponse cleared;
    Deliver(pb::ID_S2C_TEAM_CLEAR_APPLY_RESPONSE, cleared);
    EXPECT_EQ(applications->listView->totalCount, 0);
    Click(ObjectCommon::GetChild(applications->gameObject(), CTeamApplyPanel::ClearBtnPath));
    EXPECT_EQ(Sent<pb::PBMsgC2SClearTeamApplyRequest>(pb::ID_C2S_TEAM_CLEAR_APPLY_REQUEST, 1).size(), 1u)
        << "an empty list is still cleared on the server";
    Click(ObjectCommon::GetChild(applications->gameObject(), CTeamApplyPanel::CloseBtnPath));
    frames.Step();
    EXPECT_FALSE(ui()->IsPanelVisible(TeamManager::ApplyPanelName));
}

TEST_F(CTeamPanelTest, TheMemberPartsAutoJoinToggleAlwaysAnswersFalse) {
    Team(OwnRole, {OwnRole, 10});
    // Turns the manager's flag on first, so a getter that read the manager would answer true.
    team()->OnToggleChange(true);
    CTeamPanel* panel = Open();
    EXPECT_FALSE(panel->playerPart->GetAutoJoinTeamToggleVal());
}

}  // namespace
}  // namespace zt
