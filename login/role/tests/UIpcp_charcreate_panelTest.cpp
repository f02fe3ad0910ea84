// The role creation panel: occupation and sex tabs, description and
// difficulty, names (random, typed, too long), the star sign and the way back.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ClientEventManager.h"
#include "features/growth/starsign/XingzuoModel.h"
#include "login/role/CreatePlayerMgr.h"
#include "login/role/UIpcp_charcreate_panel.h"
#include "login/role/tests/RoleScreenTest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/core.pb.h"
#include "testing/ObjectTree.h"
#include "testing/RoleScreenFixture.h"
#include "ui/controls/UITab.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/avatar/ActorInstance.h"

namespace zt {
namespace {

using Panel = UIpcp_charcreate_panel;
using testing::EnsureChild;

// Tests the role creation panel on an object tree built by hand, with recording states in place of
// the shell's. SetUp installs two occupations, the parts of random names and twelve star signs
// before the services start; most tests then sign in, open the panel and work its tabs, name field
// and buttons. The choices land in LoginManager's create fields, which the tests compare with the
// templates, and pressing enter turns them into a request that is read back from the server's
// record.
class CharCreatePanelTest : public testing::RoleScreenTest {
protected:
    void SetUp() override {
        RoleScreenTest::SetUp();
        // A template lists an occupation's pairs of sex and face, so {1, 21} gives sex 1 the face
        // 21. The number at its end is the difficulty shown in stars.
        testing::RoleScreenFixture fixture;
        // Occupation 1 (the second tab) has only sex 2.
        fixture.Template({2, {{1, 21}, {2, 22}}, true, "Blade", "Close and quick", 3})
            .Template({1, {{2, 12}}, true, "Bow", "Far and patient", 6})
            .RandomNames(Panel::RandomNameConfig, firstNames, {"wood"});
        fixture.Install();
        auto& signs = XingzuoModel::get_listShuxing();
        // The list is reached through a static accessor and may already hold entries; clearing it
        // keeps Sign 1 in first place, so that sign numbers and entries agree.
        signs.clear();
        for (int i = 1; i <= 12; ++i)
            signs.push_back({"Sign " + std::to_string(i), "Period " + std::to_string(i), "sign_" + std::to_string(i)});
        StartServices();
    }
    Panel* Open() {
        root = engine::GameObject::Create("CreateRolePanel");
        for (const char* path : {Panel::TitlePath, Panel::ContentPath, Panel::StarSignNamePath, Panel::StarSignPeriodPath})
            EnsureChild(root, path)->AddComponent<UILabel>();
        for (int k = 1; k <= Panel::Stars; ++k) EnsureChild(root, "Desc/Star" + std::to_string(k))->AddComponent<UISprite>();
        for (int i = 0; i < Panel::SexTabs; ++i) EnsureChild(root, "Sex/Sex" + std::to_string(i))->AddComponent<UITab>();
        for (int i = 0; i < Panel::OccupationTabs; ++i)
            EnsureChild(root, "Occupation/Occ" + std::to_string(i))->AddComponent<UITab>();
        EnsureChild(root, Panel::ReturnPath);
        EnsureChild(root, Panel::EnterPath)->AddComponent<UIButton>();
        EnsureChild(root, Panel::StarSignIconPath)->AddComponent<UISprite>();
        EnsureChild(root, Panel::RandomPath);
        EnsureChild(root, Panel::NameInputPath)->AddComponent<UIInput>();
        for (const char* part : Panel::PartPaths) EnsureChild(root, part);
        // Added last, once the labels, tabs, buttons and parts exist, so the frame that starts the
        // panel finds its paths in place.
        auto* panel = root->AddComponent<Panel>();
        Frame();
        return panel;
    }
    template <class T>
    T* Get(const std::string& path) const {
        return ObjectCommon::GetChildComponent<T>(root, path);
    }
    UITab* OccupationTab(int i) const { return Get<UITab>("Occupation/Occ" + std::to_string(i)); }
    UITab* SexTab(int i) const { return Get<UITab>("Sex/Sex" + std::to_string(i)); }
    std::string Name() const { return Get<UIInput>(Panel::NameInputPath)->value(); }
    void Type(const std::string& name) const { Get<UIInput>(Panel::NameInputPath)->set_value(name); }
    // Fires the button's delegates as a click would, then runs five frames, so a request left to a
    // later update is out before the caller reads the record.
    void PressEnter() {
        kit::EventDelegate::Execute(Get<UIButton>(Panel::EnterPath)->onClick);
        for (int i = 0; i < 5; ++i) Frame();
    }
    std::vector<pb::PBMsgC2SCreateRoleRequest> Creates() {
        return Sent<pb::PBMsgC2SCreateRoleRequest>(pb::ID_CORE_CREATE_ROLE_REQUEST);
    }
    // For waits: Creates settles on every read.
    bool CreateArrived() { return !servers.login().ReceivedWithId(pb::ID_CORE_CREATE_ROLE_REQUEST).empty(); }
    static LoginManager* login() { return LoginManager::GetInstance(); }
    static ActorInstance* Preview() { return MonoBehaviourSingle<CreatePlayerMgr>::GetInstance()->preview(); }

    engine::GameObject* root = nullptr;
    // With the single last part wood, one first part makes the random name certain, and tests can
    // expect Ashwood.
    std::vector<std::string> firstNames = {"Ash"};
};

class CharCreatePanelTwoNamesTest : public CharCreatePanelTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which writes firstNames into the configuration; a
        // later change would not reach it.
        firstNames = {"Ash", "Oak"};
        CharCreatePanelTest::SetUp();
    }
};

TEST_F(CharCreatePanelTest, TheTabsMapToOccupationsAndSexes) {
    struct Case {
        int tab, occupation;
    } occupations[] = {{0, 2}, {1, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {-1, 0}};
    // Tabs do not follow the occupation numbers: tab 0 is occupation 2 and tab 1 is occupation 1.
    // An index outside the five tabs, here 5 and -1, gives 0.
    for (const Case& c : occupations) EXPECT_EQ(Panel::GetRoleOccupation(c.tab), c.occupation) << c.tab;
    EXPECT_EQ(Panel::GetRoleSex(0), 1);
    EXPECT_EQ(Panel::GetRoleSex(1), 2);
    EXPECT_EQ(Panel::GetRoleSex(2), 0);
    // With true as the second argument only zero or non-zero is checked: 2 gives a non-zero result
    // and 1 gives zero.
    EXPECT_TRUE(Panel::GetRoleSex(2, true));
    EXPECT_FALSE(Panel::GetRoleSex(1, true));
}

TEST_F(CharCreatePanelTest, OpeningShowsTheFirstTabsOccupationAndAMissingSexSwitchesToTheOther) {
    SignIn({}, 3);
    Open();
    // The first tab stands for occupation 2, and its pair {1, 21} gives sex 1 and face 21.
    EXPECT_EQ(login()->createOccup, 2);
    EXPECT_EQ(login()->createGender, 1);
    EXPECT_EQ(login()->createFace, 21);
    EXPECT_EQ(Get<UILabel>(Panel::TitlePath)->text(), "Blade");
    EXPECT_EQ(Get<UILabel>(Panel::ContentPath)->text(), "Close and quick");
    // Difficulty 3 is checked on both sides of its edge: star 3 is lit and star 4 is not.
    EXPECT_EQ(Get<UISprite>("Desc/Star3")->spriteName(), Panel::LitStar);
    EXPECT_EQ(Get<UISprite>("Desc/Star4")->spriteName(), Panel::UnlitStar);
    ASSERT_NE(Preview(), nullptr);
    EXPECT_TRUE(SexTab(0)->gameObject()->activeSelf());
    EXPECT_EQ(Name(), "Ashwood");

    // Typed over the offered name, so that finding Ashwood again after the tab change proves a new
    // name was filled in.
    Type("Mine");
    OccupationTab(1)->OnClick();
    // Occupation 1 has only the pair {2, 12}, so the sex 1 chosen before gives way to 2, and the
    // face becomes 12.
    EXPECT_EQ(login()->createOccup, 1);
    EXPECT_EQ(login()->createGender, 2) << "occupation 1 has only the other sex";
    EXPECT_EQ(login()->createFace, 12);
    EXPECT_FALSE(SexTab(0)->gameObject()->activeSelf()) << "the missing sex's tab is hidden";
    EXPECT_TRUE(SexTab(1)->selected());
    EXPECT_EQ(Get<UILabel>(Panel::TitlePath)->text(), "Bow");
    EXPECT_EQ(Name(), "Ashwood") << "a change of occupation replaces the typed name";
    // Star 4 was unlit for difficulty 3 and stays so, since 6 leaves the stars as the last
    // occupation set them.
    EXPECT_EQ(Get<UISprite>("Desc/Star4")->spriteName(), Panel::UnlitStar) << "difficulty 6 changes no star";
    ASSERT_NE(Preview(), nullptr);

    // Back on occupation 2 the kept sex 2 is shown; switching the sex replaces a typed name.
    OccupationTab(0)->OnClick();
    EXPECT_EQ(login()->createGender, 2);
    EXPECT_EQ(login()->createFace, 22);
    Type("Other");
    SexTab(0)->OnClick();
    EXPECT_EQ(login()->createGender, 1);
    EXPECT_EQ(Name(), "Ashwood");
}

TEST_F(CharCreatePanelTest, NamesOfSevenUnitsAreRefusedHereAndSixAreSent) {
    SignIn({}, 3);
    Open();
    // Counted in UTF-16 units: three astral characters are six units, CJK one each.
    for (const char* tooLong : {"\u540d\u5b57\u540d\u5b57\u540d\u5b57\u540d", "\U0001F600\U0001F600\U0001F600\U0001F600",
                                "abcdefg"}) {
        // The three names measure seven, eight and seven units: seven CJK characters, four astral
        // ones at two units each, and seven letters.
        Type(tooLong);
        PressEnter();
    }
    // Read once after all three attempts; the sends are settled first, so a request from any of
    // them would be in the list.
    EXPECT_TRUE(Creates().empty()) << "nothing is sent for a name that is too long";

    // Six UTF-16 units, but twelve bytes in UTF-8 and only three code points. A limit of six bytes
    // would refuse this name, and a limit of six code points would have let the four astral
    // characters above through.
    const std::string six = "\U0001F600\U0001F600\U0001F600";
    Type(six);
    PressEnter();
    ASSERT_TRUE(servers.login().WaitUntil([&] { return CreateArrived(); }));
    const pb::PBMsgC2SCreateRoleRequest sent = Creates().front();
    EXPECT_EQ(sent.role_name(), six);
    EXPECT_EQ(sent.occup(), 2);
    EXPECT_EQ(sent.gender(), 1);
    EXPECT_EQ(sent.face(), 21);
    EXPECT_EQ(sent.star_sign(), login()->xingzuo());
}

TEST_F(CharCreatePanelTwoNamesTest, RandomNamesJoinOneFirstAndOneLastPart) {
    SignIn({}, 3);
    Panel* panel = Open();
    // A fixed seed makes the draws the same in every run. It is set after Open, because opening
    // the panel already draws a name.
    engine::Random::InitState(3);
    std::set<std::string> seen;
    // Forty draws give both names ample chance to turn up, and the set would also show any name
    // beyond the two.
    for (int i = 0; i < 40; ++i) seen.insert(panel->GetRandomName());
    EXPECT_EQ(seen, (std::set<std::string>{"Ashwood", "Oakwood"}));
}

TEST_F(CharCreatePanelTest, WithoutRandomNamesTheDefaultNameIsOffered) {
    // Installs a configuration without name parts after the one from SetUp and before the panel
    // opens, so there is nothing to draw from.
    testing::RoleScreenFixture().Template({2, {{1, 21}}}).Install();
    SignIn({}, 3);
    Panel* panel = Open();
    EXPECT_EQ(panel->GetRandomName(), Panel::DefaultRandomName);
    EXPECT_EQ(Name(), Panel::DefaultRandomName);
    PressEnter();
    ASSERT_TRUE(servers.login().WaitUntil([&] { return CreateArrived(); })) << "the default name is one the panel sends";
    EXPECT_EQ(Creates().front().role_name(), Panel::DefaultRandomName);
}

TEST_F(CharCreatePanelTest, TheStarSignPanelHidesThePartsUntilItsCloseEvent) {
    // Set before the panel opens, as a choice already made. Signs count from 1, so 3 is the third
    // entry of the list.
    login()->set_xingzuo(3);
    SignIn({}, 3);
    Panel* panel = Open();
    EXPECT_EQ(Get<UILabel>(Panel::StarSignNamePath)->text(), "Sign 3");
    EXPECT_EQ(Get<UILabel>(Panel::StarSignPeriodPath)->text(), "Period 3");
    EXPECT_EQ(Get<UISprite>(Panel::StarSignIconPath)->spriteName(), "sign_3");
    panel->OnXingzuoClick();
    for (const char* part : Panel::PartPaths) EXPECT_FALSE(ObjectCommon::GetChild(root, part)->activeSelf()) << part;
    // Changed while the parts are hidden, so Sign 7 at the end shows that closing also refreshes
    // the labels, not just the visibility.
    login()->set_xingzuo(7);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(Panel::StarSignClosedEvent, true, 0.0f);
    // Gives the pushed event a frame to be delivered in before the parts are checked.
    Frame();
    for (const char* part : Panel::PartPaths) EXPECT_TRUE(ObjectCommon::GetChild(root, part)->activeSelf()) << part;
    EXPECT_EQ(Get<UILabel>(Panel::StarSignNamePath)->text(), "Sign 7");
}

TEST_F(CharCreatePanelTest, ReturningGoesToTheLoginWithoutRolesAndToTheSelectionWithThem) {
    SignIn({}, 3);
    Panel* panel = Open();
    // The account has no roles to select from, so the way back leads to state 2.
    panel->onReturnClick();
    EXPECT_EQ(State(), 2);

    SignIn({testing::ScreenRole(5, "Ash", 2)}, 4);
    // The sign-in has just ended in state 4, so state 3 is set again; otherwise the last check
    // would pass even if the return did nothing.
    SingleBase<GameStateManager>::GetInstance()->SetActiveState(3);
    panel->onReturnClick();
    EXPECT_EQ(State(), 4);
}

}  // namespace
}  // namespace zt
