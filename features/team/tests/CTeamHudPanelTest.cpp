/*
 * Checks which entries the HUD's team list builds, what they say, and how a refresh differs from a
 * rebuild. Rows turns the live entries into plain values that can be compared as a whole. Member
 * data comes from two places: the team's record, edited in place through Record, and the player's
 * entity once he is in view. The first fixture calls the list directly, while the derived one puts
 * it into its host and lets team changes, client events and frame steps drive it. A health refresh
 * moves bars, a head refresh also updates levels, and names wait for a rebuild.
 */
#include <gtest/gtest.h>

#include "features/social/PortraitToAdd.h"
#include "features/social/UIPlayerHead.h"
#include "features/tasks/CTaskTeamPanel.h"
#include "features/team/CTeamHudPanel.h"
#include "features/team/tests/TeamTestSupport.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "ui/controls/UITab.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/PlayerEntity.h"

namespace zt {
namespace {

using teamtest::OwnRole;

// What one shown entry says: a function entry's label, or a card's role id,
// name, captain and selection marks, health bar and (hidden) health text.
struct Shown {
    // Comes first so that {"Invite"} alone describes a function entry, with the card fields left
    // at their defaults.
    std::string label;
    int roleId = 0;
    bool captain = false, selected = false;
    float hp = 0.0f;
    std::string hpText;
    // Compares hp exactly, not approximately. The expected rows therefore use values a float holds
    // exactly, such as 300/1200 = 0.25.
    bool operator==(const Shown&) const = default;
};

class CTeamHudPanelTest : public teamtest::TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        // The name replaces {0}, so p10 reads "p10 (auto)" while the server plays for him.
        texts()->AddStaticString(11, UIHudTeamTemp1::AiNameKey, "{0} (auto)");
        texts()->AddStaticString(11, UIHudTeamTemp1::AfkNameKey, "{0} (away)");
        list = testing::TeamHudListTree();
    }
    static StaticStringMgr* texts() { return Singleton<StaticStringMgr>::GetInstance(); }
    // A card is also a plain entry, so the label is read from both kinds; the cast decides whether
    // the card fields are filled in. Empty entries are skipped.
    std::vector<Shown> Rows() const {
        std::vector<Shown> rows;
        for (const auto& entry : list->Entries()) {
            UIHudTeamTemp0* e = entry.get();
            if (!e) continue;
            Shown s{e->label->text()};
            if (auto* card = dynamic_cast<UIHudTeamTemp1*>(e)) {
                s.roleId = card->RoleId;
                s.captain = card->captainMark->activeSelf();
                s.selected = card->selectMark->activeSelf();
                s.hp = card->hpBar->value();
                s.hpText = card->hpLabel->text();
                EXPECT_FALSE(card->hpLabel->gameObject()->activeSelf()) << "the health text stays hidden";
            }
            rows.push_back(s);
        }
        return rows;
    }
    // Returns null when no card has the role. Since a rebuild replaces the entries, tests look a
    // card up again instead of keeping the pointer.
    UIHudTeamTemp1* Card(int roleId) const {
        for (const auto& entry : list->Entries())
            if (auto* card = dynamic_cast<UIHudTeamTemp1*>(entry.get()); card && card->RoleId == roleId) return card;
        return nullptr;
    }
    // The team's record of a member, changed in place as a dynamic broadcast would.
    pb::PBTeamPlayerData& Record(int roleId) { return *team()->GetTeamPlayerByRoleId(roleId); }

    CTeamHudPanel* list = nullptr;
};

TEST_F(CTeamHudPanelTest, EntriesFollowTheConfiguredChecksAndMembersBecomeCardsInSlotOrder) {
    MakePlayer(OwnRole, true);
    list->OnShow();
    EXPECT_EQ(Rows(), (std::vector<Shown>{{"Create team"}, {"Dead tap"}}))
        << "entries with an empty or unknown check, an unknown template or no entry component never show";

    // Dead tap is clicked before Create team: the request count must stay 0 after the first click
    // and reach 1 after the second.
    list->Entries()[1]->button->OnClick();
    EXPECT_TRUE(Sent<pb::PBMsgC2SCreateTeamRequest>(pb::ID_C2S_TEAM_CREATE_REQUEST, 0).empty())
        << "a click name the manager lacks does nothing";
    list->Entries()[0]->button->OnClick();
    EXPECT_EQ(Sent<pb::PBMsgC2SCreateTeamRequest>(pb::ID_C2S_TEAM_CREATE_REQUEST, 1).size(), 1u);

    // The members are passed as 30, 10, own, but the cards are expected as 10, own, 30, so the
    // list has to follow the slots and not this order.
    Team(30, {30, 10, OwnRole});
    Record(10).set_cur_hp(300);
    Record(10).set_max_hp(1200);
    Record(10).set_member_status(pb::EMember_Ai);
    Record(30).set_cur_hp(50);
    // With a maximum of 0 there is no fraction to compute: the bar stays at 1 while the text still
    // reads 50/0.
    Record(30).set_max_hp(0);
    Record(30).set_member_status(pb::EMember_Afk);
    // The own player is in view: his card reads his entity (full health here).
    auto* own = Singleton<EntityManager>::GetInstance()->GetPlayerEntityByRoleId(OwnRole);
    ASSERT_NE(own, nullptr);
    // The test never sets health in the own record, so the text 800/800 shows that the entity was
    // read.
    own->get_Attributes()->get_PropertyMgr()->set_maxHp(800);
    own->get_Attributes()->get_PropertyMgr()->set_currentHp(800);
    list->OnShow();
    EXPECT_EQ(Rows(), (std::vector<Shown>{{"p10 (auto)", 10, false, false, 0.25f, "300/1200"},
                                          {"p20", OwnRole, false, false, 1.0f, "800/800"},
                                          {"p30 (away)", 30, true, false, 1.0f, "50/0"},
                                          {"Invite"}}))
        << "cards in slot order with the captain marked; a record without a maximum keeps a full bar";
    ASSERT_NE(Card(10), nullptr);
    EXPECT_EQ(Card(10)->transform()->parent(), list->grid->transform());
    // The own card is the second entry, hence one grid step below the first.
    EXPECT_FLOAT_EQ(Card(OwnRole)->transform()->localPosition().y, -100.0f) << "the grid laid the entries out";
    EXPECT_EQ(list->HeadInfo()->mainData->role_id(), 30) << "the shared head info holds the last member";

    // The card passes on both its role id and its click position, which the quick-action menu
    // keeps for placing itself.
    Card(30)->OnPlayerClick();
    auto* menu = Singleton<TeamQuickActionManager>::GetInstance();
    EXPECT_EQ(menu->RoleId, 30);
    EXPECT_FLOAT_EQ(menu->ClickTrans.x, 5.0f);
    EXPECT_FLOAT_EQ(menu->ClickTrans.y, -6.0f);

    // A rebuild replaces the entries rather than adding to them.
    const std::vector<Shown> before = Rows();
    list->OnShow();
    EXPECT_EQ(Rows(), before);
    // The children are counted after a frame step, which gives the replaced entries time to leave
    // the grid.
    frames.Step();
    EXPECT_EQ(list->grid->transform()->children().size(), before.size());
}

// The first argument of OnFreshPlayerHp asks for the heads as well, and the second names one role
// or, as 0, the whole team.
TEST_F(CTeamHudPanelTest, HealthRefreshesTheCardsAskedForFromTheEntityWhileInViewAndTheHeadOnlyWhenAsked) {
    Team(OwnRole, {OwnRole, 30});
    list->OnShow();
    ASSERT_NE(Card(30), nullptr);
    // Looks the card up on each call, so it reads the label as it is at that moment.
    auto level = [&](int roleId) { return Card(roleId)->head->levelLabel->text(); };
    EXPECT_EQ(level(30), "30");

    // These edits raise no event. Each refresh below must pick up its own share: health for one
    // card, then health and level for both, and the name not at all.
    Record(OwnRole).set_cur_hp(40);
    Record(30).set_cur_hp(60);
    Record(30).mutable_player_data()->set_role_level(31);
    Record(30).mutable_player_data()->set_name("renamed");
    // 60 of 100 gives 0.6 for role 30, while the own card keeps 1.0 although its record already
    // says 40.
    list->OnFreshPlayerHp(false, 30);
    EXPECT_FLOAT_EQ(Card(30)->hpBar->value(), 0.6f);
    EXPECT_FLOAT_EQ(Card(OwnRole)->hpBar->value(), 1.0f) << "another member's card is left";
    EXPECT_EQ(level(30), "30") << "the head waits for a head refresh";
    list->OnFreshPlayerHp(true, 0);
    EXPECT_FLOAT_EQ(Card(OwnRole)->hpBar->value(), 0.4f);
    EXPECT_EQ(level(30), "31");
    EXPECT_EQ(Card(30)->label->text(), "p30") << "names change with the next rebuild only";

    // A member coming into view at 45 %: the bar follows his entity, not the record.
    MakePlayer(30);
    auto* mate = Singleton<EntityManager>::GetInstance()->GetPlayerEntityByRoleId(30);
    ASSERT_NE(mate, nullptr);
    // 450 of 1000 gives 0.45; the record, still at 60 of 100, would give 0.6, so the two sources
    // can be told apart.
    mate->get_Attributes()->get_PropertyMgr()->set_maxHp(1000);
    mate->get_Attributes()->get_PropertyMgr()->set_currentHp(450);
    list->OnFreshPlayerHp(false, 30);
    EXPECT_FLOAT_EQ(Card(30)->hpBar->value(), 0.45f);
    EXPECT_EQ(Card(30)->hpLabel->text(), "450/1000");
    list->OnFreshPlayerHp(false, 77);
    EXPECT_FLOAT_EQ(Card(30)->hpBar->value(), 0.45f) << "a role outside the team changes nothing";

    // The cards still exist after Clear, and the entity's 100 of 1000 would give 0.1; an unchanged
    // 0.45 shows that the refresh stopped for lack of a team.
    team()->Clear();
    mate->get_Attributes()->get_PropertyMgr()->set_currentHp(100);
    list->OnFreshPlayerHp(false, 0);
    EXPECT_FLOAT_EQ(Card(30)->hpBar->value(), 0.45f) << "nothing without a team";
}

// The list inside its host, the HUD's task and team box, with the member
// cards first in the configuration.
class CTeamHudPanelInHostTest : public CTeamHudPanelTest {
protected:
    // Puts the card row ahead of the function rows, so the cards must come first. A row gives the
    // template, the click name, the check and the label; the card row leaves click and label
    // empty.
    testing::ConfigObject HudList() const override {
        return testing::TeamHudFuncListObject(teamtest::HudListName,
                                              {{"MemberCard", "", "CheckInTeam", "", 4},
                                               {"FuncEntry", "OnAddTeamMember", "CheckAddPlayer", "Invite", 5},
                                               {"FuncEntry", "OnClickLeave", "CheckInTeam", "Leave", 2}});
    }
    void SetUp() override {
        CTeamHudPanelTest::SetUp();
        engine::GameObject* box = engine::GameObject::Create("TaskTeam");
        // The box stays inactive while the host gets its tab and list, so the host does not start
        // before both fields are set. Activating it, stepping a frame and clicking the tab then
        // brings up the team side.
        box->SetActive(false);
        host = box->AddComponent<CTaskTeamPanel>();
        host->teamTab = engine::GameObject::Create("TeamTab")->AddComponent<UITab>();
        host->teamList = list;
        box->SetActive(true);
        frames.Step();
        host->OnTabTeamClick();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : list->Entries()) names.push_back(entry->label->text());
        return names;
    }

    CTaskTeamPanel* host = nullptr;
};

// The list is never shown by hand here: building the team has to reach it through the host.
TEST_F(CTeamHudPanelInHostTest, AFullTeamGivesFourCardsFirstAndHealthEventsRefreshBarsButNotNames) {
    MakePlayer(OwnRole, true);
    Team(10, {10, OwnRole, 30, 40});
    const std::vector<std::string> names{"p10", "p20", "p30", "p40", "Leave"};
    EXPECT_EQ(Names(), names) << "one card per member in slot order, then the shown entries; a full team invites no one";

    for (int role : {10, 30, 40}) Record(role).mutable_player_data()->set_name("renamed");
    Record(30).set_cur_hp(25);
    // The bar is read without a frame step, so the event has to be handled within the push. 25 of
    // 100 gives 0.25.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(4017, true, 0.0f);
    EXPECT_FLOAT_EQ(Card(30)->hpBar->value(), 0.25f);
    EXPECT_EQ(Card(30)->head->levelLabel->text(), "30");
    Record(40).mutable_player_data()->set_role_level(44);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(4009, true, 0.0f);
    EXPECT_EQ(Card(40)->head->levelLabel->text(), "44") << "a level change redraws the heads";

    // A player outside the team coming into view refreshes nothing; the
    // captain coming into view at 45 % refreshes his card from his entity.
    Record(10).set_cur_hp(10);
    MakePlayer(77);
    frames.Step();
    EXPECT_FLOAT_EQ(Card(10)->hpBar->value(), 1.0f);
    MakePlayer(10);
    auto* captain = Singleton<EntityManager>::GetInstance()->GetPlayerEntityByRoleId(10);
    ASSERT_NE(captain, nullptr);
    // Set before the frame step, in which the refresh reads them: 900 of 2000 gives 0.45.
    captain->get_Attributes()->get_PropertyMgr()->set_maxHp(2000);
    captain->get_Attributes()->get_PropertyMgr()->set_currentHp(900);
    frames.Step();
    EXPECT_FLOAT_EQ(Card(10)->hpBar->value(), 0.45f);
    EXPECT_EQ(Names(), names) << "names change with the next rebuild only";
}

}  // namespace
}  // namespace zt
