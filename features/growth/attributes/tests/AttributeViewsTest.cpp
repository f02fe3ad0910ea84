/*
 * Runs the attribute views against an installed configuration and compares the label texts, bar
 * values and tips they produce. SetUp writes the configuration and the texts; a test then normally
 * adds the player before it builds a view, since the views read their data when they start. Tab
 * and Compact build their objects by hand and step one frame to start them, while one test opens
 * the real bag window through the panel manager. A viewed player's data does not come from an
 * entity but from messages handed to PlayerInfoPanelManager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/records/item_digit.pb.h"
#include "features/growth/attributes/CAttributeGrid.h"
#include "features/growth/attributes/CAttributeGridList.h"
#include "features/growth/attributes/CAttributeInfo.h"
#include "features/growth/attributes/CAttributeTabPanel.h"
#include "features/growth/attributes/CFirstAttribute.h"
#include "features/growth/attributes/COtherPlayerFirstAttribute.h"
#include "features/growth/attributes/COtherPlayerSecondAttribute.h"
#include "features/growth/attributes/CSecondAttribute.h"
#include "features/growth/attributes/CSecondAttributeInfo.h"
#include "features/items/CPackagePanel.h"
#include "features/items/PackHandleManager.h"
#include "features/social/PlayerInfoPanelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/messages/player_view.pb.h"
#include "protocol/records/player.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/ItemWindowFixture.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/widgets/UITextureController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

// The attribute page of the bag window and the compact attribute views of
// the own and of a viewed player, over one installed configuration entity.
namespace zt {
namespace {

// Appends in the order given, which matters because the compact views match entries to labels by
// position. The tip is derived from the key, so a test can tell which entry a tip came from.
void Parts(google::protobuf::RepeatedPtrField<cfg::ConfPackPropInfo>* parts, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        cfg::ConfPackPropInfo* entry = parts->Add();
        entry->set_prop_id(key);
        entry->set__value(key + " tip");
    }
}

class AttributeViewsTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        cfg::ConfPackPropAttributes conf;
        // The single group behind the page's grid: cell 0 is the maximum health and cell 1 the
        // physical defence.
        Parts(conf.add_prop_attributes()->mutable_prop_parts(), {"PROPERTY_MAX_HP", "PROPERTY_PHYSICAL_DEFENCE"});
        // The two entries of the first-attribute views: a special key, then a property key.
        Parts(conf.mutable_base1_attributes()->mutable_base1_parts(),
              {"ePackAttributeType_Occupation", "PROPERTY_MAX_HP"});
        // The five entries of the second-attribute views. The unknown name and the bare number are
        // there to show how the own player's lookup differs from the viewed player's.
        Parts(conf.mutable_base_attributes()->mutable_base_parts(),
              {"PROPERTY_MAX_HP", "NOT_A_PROPERTY", "PROPERTY_PHYSICAL_DEFENCE", "8", "PROPERTY_MAGIC_DEFENCE"});
        // Maps an occupation name to a portrait texture; the page finds this row through the
        // player's occupation.
        cfg::ConfPlayerOccInfo* occ = conf.mutable_player_occ()->add_occ_part();
        occ->set_occ_type("OCCUPATION_WUSHENG");
        occ->set_value("portrait_warrior");
        testing::ItemFixtureBuilder items;
        // Two serialised pieces are simply joined: protobuf parses concatenated messages as one
        // merged message, so the name in field 1 and the attribute sections arrive as a single
        // record.
        items.Object(CAttributeTabPanel::ConfigName, "ConfPackPropAttributes",
                     testing::RowMessage().String(1, CAttributeTabPanel::ConfigName).bytes() + conf.SerializeAsString());
        items.Install();
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        strings->AddStaticString(1, "PROPERTY_MAX_HP", "HP");
        // The placeholder is replaced by the number, so a power of 1234 reads "Power 1234".
        strings->AddStaticString(2, "ePackStaticKey_FightAbility", "Power {value}");
        strings->AddStaticString(2, "ePackAttributeType_Occupation", "Class");
        strings->AddStaticString(9, "OCCUPATION_WUSHENG", "Warrior");
    }

    // Call this before building a view that should show the player. With 100 of 400 health the
    // text is "100/400" and the bar stands at 100 / 400 = 0.25.
    UserEntity* Player() {
        pb::PBEntity record;
        record.set_entity_id(1);
        // Makes the position present in the message although its fields keep their defaults.
        record.mutable_position();
        record.mutable_player_main_data()->set_occupation(pb::OCCUPATION_WUSHENG);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
        UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
        user->entityName = "Wanderer";
        Set(user, pb::PROPERTY_MAX_HP, 400);
        Set(user, pb::PROPERTY_PHYSICAL_DEFENCE, 40);
        Set(user, pb::PROPERTY_MAGIC_DEFENCE, 25);
        user->get_Attributes()->SetCurrentHp(100, true);
        user->get_Attributes()->get_PropertyMgr()->set_currentPower(1234);
        return user;
    }
    static void Set(UserEntity* user, pb::PBEntityProp type, int value) {
        pb::PBEntityPropInfo info;
        info.set_type(type);
        info.set_state(value);
        user->get_Attributes()->get_PropertyMgr()->UpdatePropertyValue(info, false);
    }

    // The page with its grid stack; started on the next frame.
    CAttributeTabPanel* Tab() {
        engine::GameObject* root = engine::GameObject::Create("AttributePage");
        // Stays inactive until the children and the page component are in place, so the page finds
        // its labels, bars and grid list when it starts.
        root->SetActive(false);
        for (const char* path : {CAttributeTabPanel::RoleNamePath, CAttributeTabPanel::PowerPath,
                                 CAttributeTabPanel::HpTextPath, CAttributeTabPanel::ExpTextPath})
            testing::EnsureChild(root, path)->AddComponent<UILabel>();
        // The bars begin at a value that no test expects, so 0.25 or 0 afterwards proves that the
        // page wrote them.
        for (const char* path : {CAttributeTabPanel::HpSliderPath, CAttributeTabPanel::ExpSliderPath})
            testing::EnsureChild(root, path)->AddComponent<UISlider>()->set_value(0.5f);
        engine::GameObject* portrait = testing::EnsureChild(root, CAttributeTabPanel::PortraitPath);
        portrait->AddComponent<UITexture>();
        portrait->AddComponent<UITextureController>();
        auto* list = testing::EnsureChild(root, CAttributeTabPanel::GridsPath)->AddComponent<CAttributeGridList>();
        engine::GameObject* cell = testing::EnsureChild(root, "Templates/Cell");
        testing::EnsureChild(cell, CAttributeInfo::NamePath)->AddComponent<UILabel>();
        testing::EnsureChild(cell, CAttributeInfo::ValuePath)->AddComponent<UILabel>();
        engine::GameObject* grid = testing::EnsureChild(root, "Templates/Grid");
        testing::EnsureChild(grid, CAttributeGrid::LeftPath);
        testing::EnsureChild(grid, CAttributeGrid::RightPath);
        // No tip is connected to this cell, so the tests built on Tab do not press it; pressing is
        // checked on the bag window, whose cells have one.
        grid->AddComponent<CAttributeGrid>()->infoPrefab = cell->AddComponent<CAttributeInfo>();
        testing::EnsureChild(root, "Templates")->SetActive(false);
        // The line template is left unset: lines go between groups, and this configuration has one
        // group.
        list->gridPrefab = grid->GetComponent<CAttributeGrid>();
        auto* tab = root->AddComponent<CAttributeTabPanel>();
        root->SetActive(true);
        frames.Step();
        return tab;
    }
    // Usable just for paths that carry a label, because the component is dereferenced without a
    // check.
    static std::string Text(CAttributeTabPanel* tab, const char* path) {
        return testing::EnsureChild(tab->gameObject(), path)->GetComponent<UILabel>()->text();
    }
    static float Slider(CAttributeTabPanel* tab, const char* path) {
        return testing::EnsureChild(tab->gameObject(), path)->GetComponent<UISlider>()->value();
    }

    // Builds any of the compact views over the given label paths. The labels start as "old", so
    // one that the view did not fill is recognisable, and they exist before the component is added
    // and activated.
    template <class Panel>
    Panel* Compact(const std::vector<std::string>& labels) {
        engine::GameObject* root = engine::GameObject::Create("Compact");
        root->SetActive(false);
        for (const std::string& path : labels) testing::EnsureChild(root, path)->AddComponent<UILabel>()->set_text("old");
        auto* panel = root->AddComponent<Panel>();
        root->SetActive(true);
        frames.Step();
        return panel;
    }
    // Returns the texts in the order of the paths, so a whole view can be compared with one
    // expected list.
    static std::vector<std::string> Texts(engine::GameObject* root, const std::vector<std::string>& paths) {
        std::vector<std::string> texts;
        for (const std::string& path : paths) texts.push_back(testing::EnsureChild(root, path)->GetComponent<UILabel>()->text());
        return texts;
    }

    testing::FrameStepper frames;
};

TEST_F(AttributeViewsTest, ThePageShowsNamePowerBarsPortraitAndGrids) {
    UserEntity* user = Player();
    // Set before the page is built, since the bars are filled at its start: 30 / 120 = 0.25.
    user->get_Attributes()->set_currentExp(30);
    user->get_Attributes()->set_maxExp(120);
    CAttributeTabPanel* tab = Tab();
    EXPECT_EQ(Text(tab, CAttributeTabPanel::RoleNamePath), "Wanderer");
    EXPECT_EQ(Text(tab, CAttributeTabPanel::PowerPath), "Power 1234");
    EXPECT_EQ(Text(tab, CAttributeTabPanel::HpTextPath), "100/400");
    EXPECT_FLOAT_EQ(Slider(tab, CAttributeTabPanel::HpSliderPath), 0.25f);
    EXPECT_EQ(Text(tab, CAttributeTabPanel::ExpTextPath), "30/120");
    EXPECT_FLOAT_EQ(Slider(tab, CAttributeTabPanel::ExpSliderPath), 0.25f);
    EXPECT_EQ(testing::EnsureChild(tab->gameObject(), CAttributeTabPanel::PortraitPath)
                  ->GetComponent<UITextureController>()
                  ->textureName,
              "portrait_warrior");
    ASSERT_EQ(tab->gridList()->AttributeGridList.size(), 1u);
    // Kept across the refresh below on purpose: the same cell must show the new value, which means
    // the refresh fills existing cells rather than building new ones.
    const CAttributeInfo* hp = tab->gridList()->AttributeGridList[0]->AttributeInfoList.at(0).get();
    EXPECT_EQ(hp->valueLabel->text(), "400");

    // The bag's refresh re-reads name, power and values, not the bars.
    user->entityName = "Renamed";
    user->get_Attributes()->get_PropertyMgr()->set_currentPower(2000);
    Set(user, pb::PROPERTY_MAX_HP, 900);
    // The maximum health is already 900 here, so the cell changes to 900 while the health text
    // keeps its 400.
    tab->FlushAttributeTabPanel();
    EXPECT_EQ(Text(tab, CAttributeTabPanel::RoleNamePath), "Renamed");
    EXPECT_EQ(Text(tab, CAttributeTabPanel::PowerPath), "Power 2000");
    EXPECT_EQ(hp->valueLabel->text(), "900");
    EXPECT_EQ(Text(tab, CAttributeTabPanel::HpTextPath), "100/400");
}

TEST_F(AttributeViewsTest, TheBagWindowsPrefabBuildsThePageWithItsSharedTip) {
    // Both script sets are registered before the manager starts and the window opens, because this
    // page comes from a prefab and not from components added by hand.
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
    engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
    testing::UiPanelFixture ui;
    testing::ItemWindowFixture::Install(ui);
    ui.InitManager();
    Player();
    auto* manager = SingleBase<ZtUIManager>::GetInstance();
    manager->ShowPanel(PackHandleManager::PackagePanelName, true, {}, runtime::MakeBoxArray(1));
    // Opening can take several frames, so the test steps until the window is visible; the extra
    // step after it lets the page start, as in Tab.
    ASSERT_TRUE(frames.StepUntil([&] { return manager->IsPanelVisible(PackHandleManager::PackagePanelName); }));
    frames.Step();
    auto* bag = dynamic_cast<CPackagePanel*>(manager->GetPanel(PackHandleManager::PackagePanelName));
    // The cast gives null for a different panel type, so the panel and its page are both checked
    // before use.
    ASSERT_TRUE(bag && bag->attributePage());
    CAttributeTabPanel* page = bag->attributePage();
    EXPECT_EQ(Text(page, CAttributeTabPanel::HpTextPath), "100/400");
    ASSERT_EQ(page->gridList()->AttributeGridList.size(), 1u);
    // Index 1 is the second key of the group, the physical defence, which the player has at 40.
    CAttributeInfo* cell = page->gridList()->AttributeGridList[0]->AttributeInfoList.at(1).get();
    EXPECT_EQ(cell->valueLabel->text(), "40");
    UIEventListener* listener = cell->pressTarget->GetComponent<UIEventListener>();
    ASSERT_TRUE(listener);
    listener->OnPress(true);
    ASSERT_TRUE(cell->tipsObject);
    EXPECT_TRUE(cell->tipsObject->activeSelf());
    EXPECT_EQ(cell->tipsLabel->text(), "PROPERTY_PHYSICAL_DEFENCE tip");
    EXPECT_EQ(cell->tipsObject->transform()->parent(), page->transform()) << "back under the page it was laid out in";
}

TEST_F(AttributeViewsTest, ThePowerLabelFollowsThePowerUntilThePageIsDestroyed) {
    UserEntity* user = Player();
    CAttributeTabPanel* tab = Tab();
    // The power arrives through the numerical data message, and the label has to follow without a
    // call to FlushAttributeTabPanel.
    pb::PBPlayerNumericalData data;
    data.set_power(4321);
    user->get_Attributes()->UpdatePlayerNumericalData(data);
    EXPECT_EQ(Text(tab, CAttributeTabPanel::PowerPath), "Power 4321");
    engine::Object::Destroy(tab->gameObject());
    // The page is really gone only after this step; the next update then shows whether a handler
    // was left behind.
    frames.Step();
    // The page gave up its handler: a later change reaches nothing destroyed.
    data.set_power(5000);
    user->get_Attributes()->UpdatePlayerNumericalData(data);
    // Confirms that the second change was applied, so the update did run its course after the page
    // was destroyed.
    EXPECT_EQ(user->get_Attributes()->get_power(), 5000);
}

// A plain division would be 0 / 0, which is NaN for floats, so the page needs its own case for a
// zero maximum.
TEST_F(AttributeViewsTest, AnExperienceMaximumOfZeroLeavesTheBarEmpty) {
    UserEntity* user = Player();
    user->get_Attributes()->set_currentExp(0);
    user->get_Attributes()->set_maxExp(0);
    CAttributeTabPanel* tab = Tab();
    const float value = Slider(tab, CAttributeTabPanel::ExpSliderPath);
    // Tested apart from the value so that a NaN is reported as such; the bar started at 0.5, so
    // the zero below was written by the page.
    EXPECT_FALSE(std::isnan(value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(Text(tab, CAttributeTabPanel::ExpTextPath), "0/0");
}

// Player is not called here, so the page starts with no own player to read from and has to get
// through its start without one.
TEST_F(AttributeViewsTest, WithoutThePlayerThePageBuildsNoGridAndNoPortrait) {
    CAttributeTabPanel* tab = Tab();
    EXPECT_TRUE(tab->gridList()->AttributeGridList.empty());
    EXPECT_EQ(testing::EnsureChild(tab->gameObject(), CAttributeTabPanel::PortraitPath)
                  ->GetComponent<UITextureController>()
                  ->textureName,
              "");
}

TEST_F(AttributeViewsTest, OwnFirstAndSecondAttributesShowTheConfiguredValues) {
    Player();
    const std::vector<std::string> two = {"Value0", "Value1"};
    const std::vector<std::string> five = {"Value0", "Value1", "Value2", "Value3", "Value4"};
    auto* first = Compact<CFirstAttribute>(two);
    // The special key is resolved to the occupation's display name and the property key to the
    // player's number, in configuration order.
    EXPECT_EQ(Texts(first->gameObject(), two), (std::vector<std::string>{"Warrior", "400"}));
    auto* second = Compact<CSecondAttribute>(five);
    // Key "8" is no member name: the own player's values are looked up by name.
    EXPECT_EQ(Texts(second->gameObject(), five), (std::vector<std::string>{"400", "0", "40", "0", "25"}));
    // Four labels of five: the list stays empty and nothing is filled.
    auto* partial = Compact<CSecondAttribute>({"Value0", "Value1", "Value2", "Value3"});
    EXPECT_TRUE(partial->labels().empty());
    // The text is still the "old" that Compact put there, so an incomplete set of labels leaves
    // even the ones found untouched.
    EXPECT_EQ(Texts(partial->gameObject(), {"Value0"}), (std::vector<std::string>{"old"}));
}

TEST_F(AttributeViewsTest, SecondAttributeTipFollowsTheEntryNameAndShowsWhilePressed) {
    engine::GameObject* window = engine::GameObject::Create("Window");
    engine::GameObject* tip = testing::EnsureChild(window, "Tip");
    tip->SetActive(false);
    engine::GameObject* tipLabel = testing::EnsureChild(tip, "Label");
    tipLabel->AddComponent<UILabel>();
    // The digits at the end of the name give the entry's index, counted from 0: 2 picks the third
    // of the five base entries, the physical defence.
    engine::GameObject* entry = testing::EnsureChild(window, "Panel/Row/Attribute2");
    entry->transform()->SetPosition(engine::Vector3(3, 4, 0));
    entry->AddComponent<UIButton>();
    // Inactive while the component is added, so that the tip references are set before it starts.
    entry->SetActive(false);
    auto* info = entry->AddComponent<CSecondAttributeInfo>();
    info->tipsObject = tip;
    info->tipsLabelObject = tipLabel;
    entry->SetActive(true);
    frames.Step();
    EXPECT_EQ(info->GetID(), 2);
    EXPECT_EQ(info->tipsText, "PROPERTY_PHYSICAL_DEFENCE tip");

    // The test adds no listener itself, so finding one here shows that it was attached along the
    // way.
    UIEventListener* listener = entry->GetComponent<UIEventListener>();
    ASSERT_TRUE(listener);
    listener->OnPress(true);
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_EQ(tipLabel->GetComponent<UILabel>()->text(), "PROPERTY_PHYSICAL_DEFENCE tip");
    // The tip belongs to the window, three levels above the entry, and is placed there by world
    // position.
    EXPECT_EQ(tip->transform()->parent(), window->transform());
    // The tip stands half a unit to the right of the entry, 3 + 0.5 = 3.5, at the same height.
    EXPECT_FLOAT_EQ(tip->transform()->position().x, 3.5f);
    EXPECT_FLOAT_EQ(tip->transform()->position().y, 4.0f);
    listener->OnDrag(engine::Vector2(1, 0));
    EXPECT_FALSE(tip->activeSelf());
}

TEST_F(AttributeViewsTest, AViewedPlayerShowsSpecialKeysItsPropertiesAndAFixedLevelWithoutMainData) {
    auto base = std::make_shared<pb::PBMsgPlayerInfoRoleBase>();
    base->mutable_main_data()->set_occupation(pb::OCCUPATION_WUSHENG);
    base->mutable_main_data()->set_role_level(42);
    auto props = std::make_shared<pb::PBMsgPlayerInfoRoleProp>();
    // Magic defence comes three times with different numbers, so the result shows which entry is
    // used; physical defence is left out.
    for (auto [type, state] : {std::pair{pb::PROPERTY_MAX_HP, 7000}, std::pair{pb::PROPERTY_MAGIC_DEFENCE, 70},
                               std::pair{pb::PROPERTY_MAGIC_DEFENCE, 71}, std::pair{pb::PROPERTY_MAGIC_DEFENCE, 72}}) {
        pb::PBEntityPropInfo* prop = props->add_prop_list();
        prop->set_type(type);
        prop->set_state(state);
    }
    auto* viewed = Singleton<PlayerInfoPanelManager>::GetInstance();
    viewed->SetViewedPlayer(base, {});
    viewed->SetViewedPlayerProps(props);

    // The first two labels follow the configured entries, while Hp is read from the property list
    // and Level from the main data.
    const std::vector<std::string> first = {"Value0", "Value1", "Hp", "Level"};
    auto* firstPanel = Compact<COtherPlayerFirstAttribute>(first);
    // A property key is no special key: empty for another player.
    EXPECT_EQ(Texts(firstPanel->gameObject(), first), (std::vector<std::string>{"Warrior", "", "7000", "42"}));
    const std::vector<std::string> five = {"Value0", "Value1", "Value2", "Value3", "Value4"};
    auto* second = Compact<COtherPlayerSecondAttribute>(five);
    // An unknown key shows 0; "8" is the magic defence by number; the first entry of a type wins.
    EXPECT_EQ(Texts(second->gameObject(), five), (std::vector<std::string>{"7000", "0", "0", "70", "70"}));

    // Now the base message has no main data and there is no property list at all, which a view
    // must be able to show.
    viewed->SetViewedPlayer(std::make_shared<pb::PBMsgPlayerInfoRoleBase>(), {});
    viewed->SetViewedPlayerProps(nullptr);
    // Switching the object off and on makes the existing panel read the data again, with no frame
    // step in between.
    firstPanel->gameObject()->SetActive(false);
    firstPanel->gameObject()->SetActive(true);
    // Without a property list the health falls back to 0, and without main data the level falls
    // back to a fixed text.
    EXPECT_EQ(Texts(firstPanel->gameObject(), {"Hp", "Level"}),
              (std::vector<std::string>{"0", COtherPlayerFirstAttribute::UnknownLevelText}));
}

}  // namespace
}  // namespace zt
