// The role selection panel against the loopback login server: slots, the
// preview, the deletion countdown, entering, deleting and restoring.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ClientCommon.h"
#include "login/role/CreatePlayerMgr.h"
#include "login/role/UISelectPlayer.h"
#include "login/role/tests/RoleScreenTest.h"
#include "net/tests/SettleSends.h"
#include "platform/engine/GameObject.h"
#include "platform/touch/EasyTouch.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/core.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ObjectTree.h"
#include "testing/RoleScreenFixture.h"
#include "ui/controls/UITab.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/avatar/ActorInstance.h"

namespace zt {
namespace {

using testing::EnsureChild;
using testing::ScreenRole;

// Drives the role selection panel on an object tree built by hand, with recording states in place
// of the shell's, so a change of state shows only as its number. A test signs in with a chosen
// role list, then Open builds the slots and runs the frame that starts the panel on those roles.
// Clicks and long frames change the selection, the countdowns or the state, and the results are
// read from texts, active flags, row offsets and the requests the server recorded. RowX is the
// rows' resting position, from which the selection's shift is measured.
constexpr float RowX = 10.0f;

class UISelectPlayerTest : public testing::RoleScreenTest {
protected:
    void SetUp() override {
        RoleScreenTest::SetUp();
        testing::RoleScreenFixture fixture;
        // One look for each occupation, and for sex 1 only, since ScreenRole gives its roles
        // gender 1. Occupation 3, for example, gets the pair {1, 13}.
        for (int occupation = 1; occupation <= 5; ++occupation) fixture.Template({occupation, {{1, 10 + occupation}}});
        fixture.Install();
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        // Fixed wording for the texts compared below: {0} takes the name and {1} the level, so Ash
        // at level 3 reads Ash Lv.3.
        strings->AddStaticString(0, UISelectPlayer::NameLevelKey, "{0} Lv.{1}");
        strings->AddStaticString(0, UISelectPlayer::DeleteSuffixKey, " to deletion");
        StartServices();
    }

    // The panel as its prefab brings it, started on the next frame.
    UISelectPlayer* Open() {
        // The recording states load no scene, so the anchor that the login scene would hold is
        // made here, before the panel starts.
        engine::GameObject::Create(UISelectPlayer::SceneAnchorName);
        root = engine::GameObject::Create("SelectRolePanel");
        std::vector<engine::Ref<engine::GameObject>> rows, empties, shows;
        for (int slot = 0; slot < UISelectPlayer::SlotCount; ++slot) {
            engine::GameObject* tab = EnsureChild(root, "Roles/Role" + std::to_string(slot));
            tab->AddComponent<UITab>();
            EnsureChild(tab, "Name")->AddComponent<UILabel>();
            EnsureChild(tab, "DeleteTime")->AddComponent<UILabel>();
            EnsureChild(tab, "Icon")->AddComponent<UISprite>();
            EnsureChild(tab, "Badge")->AddComponent<UISprite>();
            engine::GameObject* row = EnsureChild(root, "Rows/Row" + std::to_string(slot));
            // Rows rest away from x zero, so a selection that set x to the shift, instead of
            // adding the shift to the resting x, would show in RowOffset.
            row->transform()->SetLocalPosition({RowX, 100.0f * slot, 0.0f});
            rows.emplace_back(row);
            empties.emplace_back(EnsureChild(root, "Empty" + std::to_string(slot)));
        }
        // Six objects, 0 to 5, so that an occupation is its own index: occupation 5 turns on
        // Show5.
        for (int occupation = 0; occupation <= 5; ++occupation)
            shows.emplace_back(EnsureChild(root, "Show" + std::to_string(occupation)));
        // The lists are assigned between adding the component and the frame that starts it; after
        // that frame the panel would have started without them.
        auto* panel = root->AddComponent<UISelectPlayer>();
        panel->roleRows = rows;
        panel->emptySlots = empties;
        panel->occupationShows = shows;
        panel->cancelDeleteObj = EnsureChild(root, "CancelDelete");
        Frame();
        return panel;
    }
    engine::GameObject* Child(const std::string& path) const { return ObjectCommon::GetChild(root, path); }
    bool Active(const std::string& path) const { return Child(path)->activeSelf(); }
    std::string Text(const std::string& path) const { return ObjectCommon::GetChildUILabel(root, path)->text(); }
    // Zero for a row at rest and SelectedRowShift for the selected one.
    float RowOffset(int slot) const {
        return Child("Rows/Row" + std::to_string(slot))->transform()->localPosition().x - RowX;
    }
    static LoginManager* login() { return LoginManager::GetInstance(); }
    static CreatePlayerMgr* preview() { return MonoBehaviourSingle<CreatePlayerMgr>::GetInstance(); }

    engine::GameObject* root = nullptr;
};

TEST_F(UISelectPlayerTest, ThreeSlotsShowTheFirstThreeRolesAndTheFirstIsSelected) {
    // Four roles for three slots: the last one, Dune, gets no slot and must not disturb the other
    // three.
    SignIn({ScreenRole(1, "Ash", 1, 3), ScreenRole(2, "Birch", 2, 14), ScreenRole(3, "Cedar", 5),
            ScreenRole(4, "Dune", 3)},
           4);
    UISelectPlayer* panel = Open();
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_TRUE(Active("Roles/Role" + std::to_string(slot))) << slot;
        EXPECT_FALSE(Active("Empty" + std::to_string(slot))) << slot;
    }
    EXPECT_EQ(Text("Roles/Role0/Name"), "Ash Lv.3");
    EXPECT_EQ(Text("Roles/Role1/Name"), "Birch Lv.14");
    EXPECT_EQ(ObjectCommon::GetChildComponent<UISprite>(root, "Roles/Role1/Icon")->spriteName(),
              UISelectPlayer::getZhiyeSprite(2, true));
    // Backs the check above: if both variants had the same sprite name, the comparison could not
    // tell which one the slot used.
    EXPECT_NE(UISelectPlayer::getZhiyeSprite(2, true), UISelectPlayer::getZhiyeSprite(2, false));
    // Occupation 5 has no icons.
    EXPECT_EQ(ObjectCommon::GetChildComponent<UISprite>(root, "Roles/Role2/Icon")->spriteName(), "");
    EXPECT_EQ(ObjectCommon::GetChildComponent<UISprite>(root, "Roles/Role2/Badge")->spriteName(), "");

    EXPECT_EQ(panel->selectedIndex(), 0);
    EXPECT_TRUE(ObjectCommon::GetChildComponent<UITab>(root, "Roles/Role0")->selected());
    EXPECT_EQ(RowOffset(0), UISelectPlayer::SelectedRowShift);
    EXPECT_EQ(RowOffset(1), 0.0f);
    EXPECT_TRUE(Active("Show1"));
    EXPECT_FALSE(Active("Show2"));
    ASSERT_NE(preview()->preview(), nullptr);
    EXPECT_FALSE(Active("CancelDelete"));

    // Moving the selection must also undo the old one: row 0 slides back and Show1 goes off while
    // row 2 and Show5 take over.
    ObjectCommon::GetChildComponent<UITab>(root, "Roles/Role2")->OnClick();
    EXPECT_EQ(panel->selectedIndex(), 2);
    EXPECT_EQ(RowOffset(2), UISelectPlayer::SelectedRowShift);
    EXPECT_EQ(RowOffset(0), 0.0f);
    EXPECT_TRUE(Active("Show5"));
    EXPECT_FALSE(Active("Show1"));
}

TEST_F(UISelectPlayerTest, ASlotWithoutARoleShowsEmptyAndItsClickSelectsTheFirst) {
    SignIn({ScreenRole(1, "Ash", 1), ScreenRole(2, "Birch", 2)}, 4);
    UISelectPlayer* panel = Open();
    EXPECT_FALSE(Active("Roles/Role2"));
    EXPECT_TRUE(Active("Empty2"));
    EXPECT_FALSE(Active("Empty1"));
    // Moves the selection off the first slot, so that index 0 below is the work of the click on
    // the empty slot and not left over from opening.
    panel->selectRole(1);
    panel->OnEnterClick3();
    EXPECT_EQ(panel->selectedIndex(), 0);
    ASSERT_NE(panel->selectedRole(), nullptr);
    EXPECT_EQ(panel->selectedRole()->role_id(), 1);
}

TEST_F(UISelectPlayerTest, ACountdownShowsHoursMinutesSecondsAndAtZeroTheRoleGoes) {
    SignIn({ScreenRole(7, "Ash", 1, 12, 3661)}, 4);
    UISelectPlayer* panel = Open();
    EXPECT_TRUE(Active("Roles/Role0/DeleteTime"));
    // The expected text uses the client's own formatter, so what is fixed here is the number of
    // seconds and the suffix, not the layout of the digits. 3661 seconds are one hour, one minute
    // and one second.
    EXPECT_EQ(Text("Roles/Role0/DeleteTime"), ClientCommon::GetLeftTimeFormatHourMinuteSecond(3661) + " to deletion");
    EXPECT_TRUE(Active("CancelDelete")) << "the selected role waits for deletion";
    Frame(1.0f);
    EXPECT_EQ(Text("Roles/Role0/DeleteTime"), ClientCommon::GetLeftTimeFormatHourMinuteSecond(3660) + " to deletion");

    // Entering with it shows the code and joins nothing.
    panel->OnEnterClick();
    // The frames let a request that waits for an update go out, and the marker then shows that
    // what was sent has arrived. Without both, an empty record could mean only that a join was
    // still on its way.
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_TRUE(testing::SettleSends(servers.login()));
    EXPECT_TRUE(servers.login().ReceivedWithId(pb::ID_CORE_JOIN_GAME_REQUEST).empty());

    // At most 3660 seconds remain after the one-second frame above. The limit of 3700 steps covers
    // them and still ends the loop if the role is never removed.
    for (int i = 0; i < 3700 && login()->roleCount() > 0; ++i) Frame(1.0f);
    EXPECT_EQ(login()->roleCount(), 0) << "removed when the countdown ran out";
    EXPECT_FALSE(Active("Roles/Role0/DeleteTime"));
    EXPECT_EQ(State(), 3) << "no role left: the creation state";
}

TEST_F(UISelectPlayerTest, ADeletionWeeksAwayCountsDownInsteadOfRemovingTheRole) {
    // 2,592,000 seconds, which in milliseconds is 2,592,000,000 and more than the 2,147,483,647 a
    // signed 32-bit integer holds. A countdown kept that way could turn negative and remove the
    // role on the first frame.
    constexpr int ThirtyDays = 30 * 24 * 3600;
    SignIn({ScreenRole(7, "Ash", 1, 12, ThirtyDays), ScreenRole(8, "Birch", 2)}, 4);
    Open();
    Frame(1.0f);
    EXPECT_EQ(login()->roleCount(), 2);
    EXPECT_EQ(Text("Roles/Role0/DeleteTime"),
              ClientCommon::GetLeftTimeFormatHourMinuteSecond(ThirtyDays - 1) + " to deletion");
    // Birch has zero seconds left, which means that no deletion is pending, so there is neither a
    // countdown nor a removal.
    EXPECT_FALSE(Active("Roles/Role1/DeleteTime"));
}

TEST_F(UISelectPlayerTest, DeleteAndRestoreAreSentOnlyForTheRightRoles) {
    // The time the server's answer gives a role marked for deletion; it comes back below as Ash's
    // delete_left_time.
    servers.deleteLeftTime = 3600;
    SignIn({ScreenRole(7, "Ash", 1), ScreenRole(8, "Birch", 2, 12, 600)}, 4);
    UISelectPlayer* panel = Open();
    EXPECT_FALSE(Active("Roles/Role0/DeleteTime"));

    panel->cancelDelete();  // Ash is not waiting
    panel->OnDeleteOK();
    // The answer marks Ash and starts the panel again: Ash counts down too.
    ASSERT_TRUE(Run([&] { return Active("Roles/Role0/DeleteTime"); }));
    EXPECT_EQ(Sent<pb::PBMsgC2SDeleteRoleRequest>(pb::ID_CORE_DELETE_ROLE_REQUEST).at(0).role_id(), 7);
    EXPECT_EQ(login()->GetRoleInfo(0)->delete_left_time(), 3600);
    EXPECT_TRUE(Active("CancelDelete"));

    // Deleting and restoring act on the selected role, so Birch has to be selected before the next
    // two calls.
    ObjectCommon::GetChildComponent<UITab>(root, "Roles/Role1")->OnClick();
    panel->OnDeleteOK();  // Birch already waits
    panel->cancelDelete();
    ASSERT_TRUE(Run([&] { return !Active("Roles/Role1/DeleteTime"); }));
    Frame();  // one more: a request the answer's handling leaves to the next frame is in the counts
    EXPECT_EQ(Sent<pb::PBMsgC2SCancleDeleteRoleRequest>(pb::ID_CORE_CANCLE_DELETE_ROLE_REQUEST).at(0).role_id(), 8);
    EXPECT_EQ(login()->GetRoleInfo(1)->delete_left_time(), 0);
    // Each handler was called twice, and one call of each had to send nothing: the restore of Ash,
    // who was not waiting, and the deletion of Birch, who already was.
    EXPECT_EQ(Sent<pb::PBMsgC2SDeleteRoleRequest>(pb::ID_CORE_DELETE_ROLE_REQUEST).size(), 1u);
    EXPECT_EQ(Sent<pb::PBMsgC2SCancleDeleteRoleRequest>(pb::ID_CORE_CANCLE_DELETE_ROLE_REQUEST).size(), 1u);
}

TEST_F(UISelectPlayerTest, EnterJoinsWithTheSelectedRoleAndTheButtonsSwitchStates) {
    SignIn({ScreenRole(7, "Ash", 1), ScreenRole(8, "Birch", 2)}, 4);
    UISelectPlayer* panel = Open();
    // Selects the second slot, so the join must carry id 8; id 7 would mean that the role selected
    // on opening was sent.
    panel->OnEnterClick2();
    panel->OnEnterClick();
    ASSERT_TRUE(servers.login().WaitUntil(
        [&] { return !servers.login().ReceivedWithId(pb::ID_CORE_JOIN_GAME_REQUEST).empty(); }));
    EXPECT_EQ(Sent<pb::PBMsgC2SJoinGameRequest>(pb::ID_CORE_JOIN_GAME_REQUEST).at(0).role_id(), 8);

    // Entering a recording state does nothing to the panel, so its handlers can be called in turn,
    // first to state 3 and then to state 2.
    panel->createRole();
    EXPECT_EQ(State(), 3);
    panel->onBack();
    EXPECT_EQ(State(), 2);
}

TEST_F(UISelectPlayerTest, ASwipeTurnsThePreviewUnlessItIsOverAWidget) {
    SignIn({ScreenRole(7, "Ash", 1)}, 4);
    Open();
    ActorInstance* shown = preview()->preview();
    ASSERT_NE(shown, nullptr);
    const float before = shown->transform()->eulerAngles().y;
    Gesture swipe;
    swipe.deltaPosition = {10.0f, 3.0f};
    // The refused swipe comes first, so the angle in `before` is still the right start for the
    // second one.
    UICamera::SetOverUI(true);
    // Raised through EasyTouch and not on the panel, so the test also needs the open panel to be
    // listening for swipes.
    EasyTouch::RaiseSwipe(swipe);
    EXPECT_NEAR(shown->transform()->eulerAngles().y, before, 1e-3f);
    UICamera::SetOverUI(false);
    EasyTouch::RaiseSwipe(swipe);
    float turned = shown->transform()->eulerAngles().y - before;
    // Angles wrap at 360, so a turn from 0 to -6 may read as 354; that is over 180 and becomes -6
    // again.
    if (turned > 180.0f) turned -= 360.0f;
    EXPECT_NEAR(turned, -6.0f, 1e-3f);
}

}  // namespace
}  // namespace zt
