/*
 * Opens the player info window for made-up players and checks what its tabs, pages and side panels
 * then show. A test fills a Viewed with a pet, mounts, slots or properties, hands it to Open,
 * drives the window through its own click methods and reads the widgets back by path. Panels
 * appear and rows fill over frames, so many clicks are followed by frame steps before the check.
 * Fixtures that need other game data override Config or Layout.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackItem.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/Pet.h"
#include "features/pets/PetPropertyZizhiTemplate.h"
#include "features/social/UIPlayerMountInfoPanel.h"
#include "features/social/UIplayerinfo_pet.h"
#include "features/social/UIplayerinfo_property.h"
#include "features/social/tests/PlayerInfoTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"
#include "world/hud/ZtUIAvatar.h"

namespace zt::playerinfotest {
namespace {

// A missing label reads as "?", so a wrong path fails as a text mismatch instead of a crash, and
// stays distinct from a label that is there but empty.
std::string Text(engine::GameObject* root, const std::string& path) {
    auto* label = ObjectCommon::GetChildComponent<UILabel>(root, path);
    return label ? label->text() : "?";
}

// Looks at the object's own active flag and not at its parents'. A path that leads nowhere counts
// as hidden, so a false result alone does not prove that the object exists.
bool Shown(engine::GameObject* root, const char* path) {
    engine::GameObject* go = ObjectCommon::GetChild(root, path);
    return go && go->activeSelf();
}

// The object has to exist, since the result of the lookup is used without a check.
float TabY(engine::GameObject* root, const char* path) {
    return ObjectCommon::GetChild(root, path)->transform()->localPosition().y;
}

class PlayerInfoWindowTest : public PlayerInfoTest {
public:
    // Clicks the mount tab and steps frames until the panel is up. A function that returns a value
    // cannot use ASSERT, so a timeout is only noted here and the callers assert that the result is
    // not null; the cast also gives null for a panel of another type.
    UIPlayerMountInfoPanel* OpenMountPanel(UIplayerinfo_panel* window) {
        window->ClickMountTab();
        EXPECT_TRUE(frames.frames.StepUntil([] { return panels()->IsPanelVisible(UIPlayerMountInfoPanel::PanelName); }));
        frames.Step();
        frames.Step();  // list rows fill on their next frame
        return dynamic_cast<UIPlayerMountInfoPanel*>(panels()->GetPanel(UIPlayerMountInfoPanel::PanelName));
    }
};

// The tabs stand 100 apart. With the pet tab shown the mount tab sits at -200; with it hidden the
// mount tab moves up into the pet tab's place at -100. A pet record whose entity id is 0 has to
// count as no pet.
TEST_F(PlayerInfoWindowTest, ThePetTabShowsOnlyForARealPetAndTheMountTabClosesUp) {
    struct Case {
        const char* what;
        int petEntity;  // -1: no pet at all
        bool mounts;
        bool petTab, mountTab;
        float mountY;  // the mount tab's place when shown
    } cases[] = {
        {"a pet and mounts", 31, true, true, true, -200},
        {"a pet whose entity id is 0", 0, true, false, true, -100},
        {"no pet", -1, true, false, true, -100},
        {"a pet and no mounts", 31, false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Viewed player(9);
        // Zero still builds a pet record, which keeps "a pet with id 0" apart from "no pet at
        // all"; only -1 skips it.
        if (c.petEntity >= 0) player.Pet(c.petEntity);
        if (c.mounts) player.Mounts({101}, 101);
        UIplayerinfo_panel* window = Open(player);
        ASSERT_NE(window, nullptr);
        engine::GameObject* root = window->gameObject();
        EXPECT_EQ(Shown(root, "Tabs/Pet"), c.petTab);
        EXPECT_EQ(Shown(root, "Tabs/Mount"), c.mountTab);
        // The place is compared only for a shown tab, so the 0 in the last row of the table is
        // never used.
        if (c.mountTab) {
            EXPECT_EQ(TabY(root, "Tabs/Mount"), c.mountY);
        }
        EXPECT_TRUE(Shown(root, "PropertyPage")) << "every show starts on the property page";
        // The window is hidden after each case so that the next Open is a new show, which is what
        // the property page check relies on.
        panels()->ShowPanel(UIplayerinfo_panel::PanelName, false);
        frames.Step();
    }
}

// The mount panel is a panel of its own beside the window, so hiding a page does not by itself
// take it along. Both ways out are tried: switching to the pet tab and closing the whole window.
TEST_F(PlayerInfoWindowTest, TheMountPanelNeverOutlivesAPageSwitchOrTheWindow) {
    Viewed player(9);
    player.Pet(31);
    player.Mounts({101, 102}, 102);
    UIplayerinfo_panel* window = Open(player);
    ASSERT_NE(OpenMountPanel(window), nullptr);
    window->ClickPetTab();
    frames.Step();
    EXPECT_FALSE(panels()->IsPanelVisible(UIPlayerMountInfoPanel::PanelName));
    EXPECT_TRUE(Shown(window->gameObject(), "PetPage"));

    // The panel is brought up again first; otherwise the last check would pass merely because the
    // tab switch had already closed it.
    ASSERT_NE(OpenMountPanel(window), nullptr);
    window->ClickClose();
    frames.Step();
    EXPECT_FALSE(panels()->IsPanelVisible(UIplayerinfo_panel::PanelName));
    EXPECT_FALSE(panels()->IsPanelVisible(UIPlayerMountInfoPanel::PanelName));
}

// Mount 106 has no layer type.
class MountPanelTest : public PlayerInfoWindowTest {
public:
    // Starts from the shared mount data, so mounts 101 and 102 stay as the other tests know them,
    // and adds one mount together with its item, which carries property 3 with the value 2.
    testing::CompanionConfigBuilder Config() const override {
        testing::CompanionConfigBuilder config = mounttest::MountConfig();
        config.MountSheet({106, 0, "mount_ox", "Saddle", "Hips", 5, 0, 0, 0, {}, true, false, "Mule", "head_mule", 3.5f})
            .MountItem({106, 1, "", {{3, 2}}});
        return config;
    }
};

// Checks the texts for the whole stable first, then those of the selected mount, which change with
// each click on a row.
TEST_F(MountPanelTest, TheSelectedMountIsShownAndAClickMovesTheMark) {
    SelectionEvents events;
    Viewed player(9);
    // The 0 means that no mount is activated, and 345 is the power shown at the top. Slot 1 is
    // equipped at level 0 and still adds its properties to the sum.
    player.Mounts({101, 102, 106}, 0, 345).MountEquip(1, true, 0);
    UIPlayerMountInfoPanel* panel = OpenMountPanel(Open(player));
    ASSERT_NE(panel, nullptr);
    engine::GameObject* root = panel->gameObject();
    EXPECT_EQ(Text(root, "Power"), "power 345");
    // The total is asked of the manager, so more mounts in the shared data do not break this line.
    EXPECT_EQ(Text(root, "Count"), "3 of " + std::to_string(Singleton<MountManager>::GetInstance()->GetAllMountCount()));
    // 101 (1, 10) (2, 5); 102 (2, 7) (3, 1); 106 (3, 2); slot 1 at level 0: (1, 10) (2, 1).
    EXPECT_EQ(Text(root, "Property"), "vitality%+20;energy+13;energy%+3;");
    EXPECT_EQ(Text(root, "Name"), "Horse") << "no activated mount: the first listed";
    EXPECT_EQ(Text(root, "Layer"), "ground");

    // A reference to the panel's own row list; the size is asserted first because the two lambdas
    // below index it unchecked.
    const auto& rows = panel->mountList()->items();
    ASSERT_EQ(rows.size(), 3u);
    // Member 8 of a row's widget is the selection mark.
    auto mark = [&](std::size_t i) { return rows[i]->gameObject()->GetComponent<UIItemNormalScr>()->MemberVisible(8); };
    auto click = [&](std::size_t i) { static_cast<UIPlayerMountItem*>(rows[i])->OnSelectMount(); };
    EXPECT_TRUE(mark(0));
    EXPECT_FALSE(mark(1));
    click(1);
    EXPECT_EQ(Text(root, "Name"), "Crane");
    EXPECT_EQ(Text(root, "Speed"), "speed 8");
    EXPECT_EQ(Text(root, "Layer"), "sky");
    EXPECT_FALSE(mark(0));
    EXPECT_TRUE(mark(1));

    // The count is taken after the row was selected, so only what the repeated click raises can
    // make a difference.
    const int raised = events.raised;
    click(1);
    EXPECT_EQ(events.raised, raised) << "the selected row again raises nothing";
    click(2);
    EXPECT_EQ(Text(root, "Name"), "Mule");
    EXPECT_EQ(Text(root, "Layer"), "") << "layer type 0 has no text";
}

// There are eleven widgets, and a list of another length draws none of them. Even the matching
// list of eleven leaves the last widget empty.
TEST_F(PlayerInfoWindowTest, TheTenSlotsDrawOnlyWhenTheListMatchesTheWidgets) {
    // The short list first: a later build keeps what the widgets showed.
    for (int entries : {10, 11}) {
        SCOPED_TRACE(entries);
        Viewed player(9);
        for (int type = 1; type <= entries; ++type) player.Slot(type, 3, {}, 5000 + type);
        UIplayerinfo_panel* window = Open(player);
        const auto& slots = window->propertyPage()->slots();
        ASSERT_EQ(slots.size(), 11u);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // With eleven entries widget 0 gets id 1 and widget 9 gets id 10, while widget 10
            // keeps 0. With ten entries the lengths differ and every widget keeps 0.
            const bool drawn = entries == 11 && i < 10;
            EXPECT_EQ(slots[i]->ID(), drawn ? static_cast<int>(i) + 1 : 0) << "widget " << i;
        }
        panels()->ShowPanel(UIplayerinfo_panel::PanelName, false);
        frames.Step();
    }
}

// The item tip manager is shared, so the test reads there what a slot click left behind. The
// resonance numbers are read from the arguments that its panel was opened with.
TEST_F(PlayerInfoWindowTest, SlotClicksOpenTheComparingTipAndThePerfectButtonTheResonance) {
    Viewed player(9);
    // The numbers single out two slots: slot 2 has the lower level 12 and slot 4 holds no item.
    // The last argument is the slot's power, ten times its type, so slot 3 must report 30.
    for (int type = 1; type <= 11; ++type) player.Slot(type, type == 2 ? 12 : 15, {10, 10}, type == 4 ? 0 : 5000 + type, 10 * type);
    UIplayerinfo_panel* window = Open(player);
    UIplayerinfo_property* page = window->propertyPage();
    ItemTipsManager* tips = Singleton<ItemTipsManager>::GetInstance();

    // The empty slot is clicked first, while no item has been put into the tip yet; after the
    // click on slot 3 the null check would say nothing.
    page->OnClickSlot(4);
    EXPECT_EQ(tips->PackItems[0], nullptr) << "an empty slot opens no tip";
    page->OnClickSlot(3);
    ASSERT_NE(tips->PackItems[0], nullptr);
    EXPECT_EQ(tips->PackItems[0]->get_PBItem()->item_base().tpl_id(), 5003);
    EXPECT_EQ(tips->PackItems[0]->get_SlotPower(), 30);
    EXPECT_EQ(tips->PackItems[1], nullptr) << "the player wears nothing to compare with";
    EXPECT_TRUE(tips->isShowAllProperty);
    EXPECT_FALSE(tips->ShowFuncBtn);
    EXPECT_EQ(Singleton<PackHandleManager>::GetInstance()->ShowPlace, 1);

    page->ClickPerfectStrength();
    // The panel comes up only some frames after the click, and its arguments are read once it is
    // visible.
    ASSERT_TRUE(frames.frames.StepUntil([] { return panels()->IsPanelVisible(UIResonantPanel::PanelName); }));
    const runtime::BoxArray& args = panels()->GetPanel(UIResonantPanel::PanelName)->args;
    ASSERT_EQ(args.size(), 3u);
    // The lowest level 12 (slot 2); full rolls of 10 count at level 15 only: 2 × 9 slots;
    // 9 slots lie above 12.
    std::vector<int> values;
    // An argument that is not an int becomes -1, so a wrong type shows up in the comparison. Of
    // eleven slots, slot 2 is at 12 and slot 4 is empty, which leaves nine with two full rolls
    // each, 18, and the same nine above level 12.
    for (const runtime::Box& arg : args) values.push_back(arg.Is<int>() ? arg.As<int>() : -1);
    EXPECT_EQ(values, (std::vector<int>{12, 18, 9}));
}

// One layout and the places expected for it. The separators and groupsY are local y positions in
// the order of creation, and cursor is where a further group would begin.
struct LayoutCase {
    const char* what;
    int briefRows;
    std::vector<std::vector<RowMessage>> groups;
    std::vector<float> separators, groupsY;
    int cursor;
};

// Each case's layout is installed before the window first builds its list.
class PropertyListTest : public PlayerInfoWindowTest, public ::testing::WithParamInterface<LayoutCase> {
public:
    // The brief rows are all alike, since their number alone decides how much height they take.
    RowMessage Layout() const override {
        std::vector<RowMessage> brief(static_cast<std::size_t>(GetParam().briefRows),
                                      PropPart("ePackAttributeType_Guild", "tip"));
        return PropLayout(brief, GetParam().groups);
    }
};

// Finds the separators and groups among all the objects the page created and compares their places
// with the case's.
TEST_P(PropertyListTest, GroupsStackBySeparatorsAndGaps) {
    const LayoutCase& c = GetParam();
    UIplayerinfo_panel* window =
        Open(Viewed(9).Prop(pb::PROPERTY_PHYSICAL_ATTACK_MIN, 11).Prop(pb::PROPERTY_PHYSICAL_ATTACK_MAX, 19));
    const UIplayerinfo_property* page = window->propertyPage();
    std::vector<float> separators, groups;
    // Grids are the groups and are sorted out first. Of the rest, only objects at the separators'
    // x count, so the rows themselves fall through.
    for (engine::GameObject* go : page->createdObjects()) {
        if (go->GetComponent<UIGrid>())
            groups.push_back(go->transform()->localPosition().y);
        else if (go->transform()->localPosition().x == UIplayerinfo_property::SeparatorX)
            separators.push_back(go->transform()->localPosition().y);
    }
    EXPECT_EQ(separators, c.separators);
    EXPECT_EQ(groups, c.groupsY);
    EXPECT_EQ(page->cursor(), c.cursor);

    // The first click sets the number to compare with, and the second must end with the same
    // number, which fails if the old objects stay listed.
    window->ClickProperyTab();
    std::size_t objects = page->createdObjects().size();
    window->ClickProperyTab();
    EXPECT_EQ(page->createdObjects().size(), objects) << "a redraw replaces the list";
}

// Rows stand two to a line of 25, so five take 75 and put the separator at -75; after the gap the
// next group starts at -95. Drawn 160 lower it sits at -255, and its three rows put the next
// separator at -305. The cursor leaves the 160 out: -95 - 50 - 20 = -165. In the last case the
// filler counts: the attack row, the filler and the hp row make three rows and so two lines, where
// two rows would take one.
INSTANTIATE_TEST_SUITE_P(
    PlayerInfoWindow, PropertyListTest,
    ::testing::Values(
        // 5 rows take 3 lines (75), the gap 20; numeric groups sit 160 lower.
        LayoutCase{"five brief rows, one numeric group of three",
                   5,
                   {{PropPart("PROPERTY_MAX_HP"), PropPart("PROPERTY_MAX_MP"), PropPart("PROPERTY_STRENGTH")}},
                   {-75, -95 - 50 - 160},
                   {0, -95 - 160},
                   -95 - 50 - 20},
        LayoutCase{"four brief rows", 4, {}, {-50}, {0}, -70},
        // The '|' row brings an empty filler row; a '|' key without the attack marker brings nothing.
        LayoutCase{"an attack pair and a pair without the marker",
                   1,
                   {{PropPart("PROPERTY_PHYSICAL_ATTACK|PROPERTY_MAGIC_ATTACK", "atk tip", "_MIN", "_MAX"),
                     PropPart("PROPERTY_STRENGTH|PROPERTY_ENERGY"), PropPart("PROPERTY_MAX_HP")}},
                   {-25, -45 - 50 - 160},
                   {0, -45 - 160},
                   -45 - 50 - 20}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return "Case" + std::to_string(info.index); });

// With occupation pictures for occupations 1 and 2.
class PropertyRowTest : public PlayerInfoWindowTest {
public:
    RowMessage Layout() const override {
        RowMessage layout = PropLayout({PropPart("ePackAttributeType_Guild", "guild tip"), PropPart("")},
                                       {{PropPart("PROPERTY_PHYSICAL_ATTACK|PROPERTY_MAGIC_ATTACK", "atk tip", "_MIN", "_MAX"),
                                         PropPart("PROPERTY_MAX_HP")}});
        RowMessage occupations;
        // The first entry spells out the pair type and the second takes it over. Each pair becomes
        // one message under field 1.
        for (auto [name, picture] : {std::pair{"OCCUPATION_XIANYI", "occ_xianyi"}, {"OCCUPATION_WUSHENG", "occ_wusheng"}})
            occupations.Message(1, RowMessage().String(1, name).String(2, picture));
        return layout.Message(15, occupations);
    }
};

// Two players of different occupations are viewed in turn, so a picture kept from the first would
// fail in the second pass.
TEST_F(PropertyRowTest, TheOccupationPictureFollowsTheViewedPlayer) {
    for (auto [occupation, picture] : {std::pair{2, "occ_wusheng"}, {1, "occ_xianyi"}}) {
        Viewed player(9);
        player.answer.mutable_base_info()->mutable_main_data()->set_occupation(static_cast<pb::PBOccupationType>(occupation));
        UIplayerinfo_panel* window = Open(player);
        EXPECT_EQ(UIplayerinfo_property::GetOccIcon(), picture);
        auto* texture = ObjectCommon::GetChildComponent<UITextureController>(window->propertyPage()->gameObject(), "Occupation");
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->textureName, picture);
        EXPECT_EQ(texture->texturePath, UIplayerinfo_property::OccupationFolder);
        panels()->ShowPanel(UIplayerinfo_panel::PanelName, false);
        frames.Step();
    }
}

// Covers the text of the rows and the one tip object of the page, which the rows share.
TEST_F(PropertyRowTest, RowsShowCaptionsValuesAndTheirTipWhilePressed) {
    UIplayerinfo_panel* window = Open(Viewed(9, "Ann")
                                          .Prop(pb::PROPERTY_PHYSICAL_ATTACK_MIN, 11)
                                          .Prop(pb::PROPERTY_PHYSICAL_ATTACK_MAX, 19)
                                          .Prop(pb::PROPERTY_MAX_HP, 900));
    engine::GameObject* page = window->propertyPage()->gameObject();
    EXPECT_EQ(Text(page, "Name"), "Ann");
    EXPECT_EQ(Text(page, "Power"), "Power 4321");
    std::vector<std::string> lines;
    for (engine::GameObject* go : window->propertyPage()->createdObjects())
        if (auto* row = go->GetComponent<PlayerInfoPropItem>(); row && go->activeSelf())
            lines.push_back(Text(go, "Caption") + "=" + Text(go, "Value"));
    // The lone "=" is the filler row after the attack pair, which is active but has no texts. The
    // empty part in the brief group leaves no line at all.
    EXPECT_EQ(lines, (std::vector<std::string>{"guild=Guild of Ann", "attack=11-19", "=", "hp=900"}));

    engine::GameObject* tip = ObjectCommon::GetChild(page, UIplayerinfo_property::TipPath);
    PlayerInfoPropItem* guild = nullptr;
    // The row is found by its tip text, which only the guild part of this layout carries.
    for (engine::GameObject* go : window->propertyPage()->createdObjects())
        if (auto* row = go->GetComponent<PlayerInfoPropItem>(); row && row->tipText() == "guild tip") guild = row;
    ASSERT_NE(guild, nullptr);
    guild->Press(guild->gameObject(), true);
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_EQ(Text(tip, "Caption"), "guild tip");
    guild->Drag();
    EXPECT_FALSE(tip->activeSelf()) << "a drag hides the tip";
    // Pressed again because the drag has already hidden the tip; without this the release would
    // have nothing to hide.
    guild->Press(guild->gameObject(), true);
    guild->Press(guild->gameObject(), false);
    EXPECT_FALSE(tip->activeSelf());
    // The tip is hidden at this point, so a row without a text, such as the hp row, would be
    // caught showing it.
    for (engine::GameObject* go : window->propertyPage()->createdObjects())
        if (auto* row = go->GetComponent<PlayerInfoPropItem>(); row && row->tipText().empty()) {
            row->Press(go, true);
            EXPECT_FALSE(tip->activeSelf()) << "a row without a tip text shows none";
        }
}

// Growth 123456 is shown as 1.235, the stored number divided by 100000 and rounded to three
// places, and 123450, which is 1.2345, comes out as 1.234. Other aptitudes are divided by ten:
// 1234 gives 123.4.
TEST_F(PlayerInfoWindowTest, AptitudesShowInTenthsAndGrowthInTenThousandthsToThreePlaces) {
    struct Case {
        int type, stored;
        float shown;
    } cases[] = {{UIplayerinfo_petAttribute::GrowthAptitude, 123456, 1.235f},
                 {UIplayerinfo_petAttribute::GrowthAptitude, 123450, 1.234f},
                 {189, 1234, 123.4f},
                 {189, 0, 0.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(UIplayerinfo_petAttribute::AptitudeValue(c.type, c.stored), c.shown) << c.type << " " << c.stored;

    Viewed player(9);
    pb::PBMsgPetInfo& pet = player.Pet(31);
    // A needed experience of 0 would make the filled share a division by zero; the bar has to stay
    // empty although there are 50 points.
    pet.set_exp(50);
    pet.set_need_exp(0);
    for (auto [type, value] : {std::pair{188, 123456}, {189, 1234}}) {
        pb::PBBasicProperty* aptitude = pet.add_zi_zhi();
        aptitude->set_property_type(static_cast<pb::EPropertyType>(type));
        aptitude->set_property_value(value);
    }
    UIplayerinfo_panel* window = Open(player);
    window->ClickPetTab();
    UIplayerinfo_petAttribute* attribute = window->petPage()->attribute();
    auto* bar = ObjectCommon::GetChildComponent<UIProgressBar>(attribute->gameObject(), "AttrPage/ExpBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), 0.0f) << "no maximum experience: an empty bar";

    // The rows are looked up by type, so a duplicate would not change their number. The children
    // of the grid are counted as well, because there a leftover row would show.
    for (int open = 0; open < 2; ++open) {
        attribute->ClickTalentTab();
        frames.Step();
        EXPECT_EQ(attribute->aptitudeRows().size(), 2u);
        EXPECT_EQ(attribute->aptitudeGrid()->transform()->childCount(), 2) << "opening again rebuilds without duplicates";
    }
    // Takes the part before the slash, or the whole text if there is none. A type without a row
    // throws in at() and fails the test.
    auto value = [&](int type) {
        std::string text = Text(attribute->aptitudeRows().at(type)->gameObject(), "Value");
        return text.substr(0, text.find('/'));
    };
    EXPECT_EQ(value(188), "1.235");
    EXPECT_EQ(value(189), "123.4");
}

// Skins 301 and 302 make suit 40; the game has three skins; skill slot 1
// opens at rank 3.
class PetPageTest : public PlayerInfoWindowTest {
public:
    testing::CompanionConfigBuilder Config() const override {
        testing::CompanionConfigBuilder config = mounttest::MountConfig();
        config.PetSkin({301, "Ember", 2, "", {}, {}, 40})
            .PetSkin({302, "Frost", 2, "", {}, {}, 40})
            .PetSkin({303, "Plain", 2, "", {}, {}, 0})
            .PetSkinSuit({40, "Seasons", {301, 302}})
            .SkinGroup({301, 302, 303})
            .PetSkillSlots({{0, 1, 0}, {1, 2, 3}});
        return config;
    }
    // The pet wears skin 301 and has unlocked only that one. Slot 0 is open and slot 1 is locked,
    // and the two have different slot types so that their sprites differ.
    UIplayerinfo_pet* OpenPetPage() {
        Viewed player(9);
        pb::PBMsgPetInfo& pet = player.Pet(31);
        pet.set_skin_id(301);
        pet.add_unlock_skin_id(301);
        for (auto [slot, unlocked, type] : {std::tuple{0, true, 1}, {1, false, 2}}) {
            pb::PBMsgPetSkillSlot* entry = pet.add_skill_slot();
            entry->set_slot_id(slot);
            entry->set_is_unlock(unlocked);
            entry->set_slot_type(static_cast<pb::EPetSkillSlotType>(type));
        }
        player.answer.mutable_pet_info()->mutable_pet_attr()->set_combat_power(777);
        UIplayerinfo_panel* window = Open(player);
        window->ClickPetTab();
        return window->petPage();
    }
};

// The grid always has its full number of widgets, though the pet brings only two slots. In a
// widget, member 10 is the lock mark, member 7 the unlock text and member 22 the sprite for the
// slot's type.
TEST_F(PetPageTest, SkillSlotsShowTheirLockAndAnEmptyOpenSlotLeadsToTheSkillView) {
    UIplayerinfo_pet* page = OpenPetPage();
    EXPECT_EQ(Text(page->info()->gameObject(), "Power"), "power 777");
    UIGrid* grid = page->attribute()->skillGrid();
    ASSERT_EQ(grid->transform()->childCount(), UIplayerinfo_petAttribute::SkillSlotCount);
    auto slot = [&](int i) { return grid->transform()->GetChild(i)->gameObject()->GetComponent<UIItemNormalScr>(); };
    EXPECT_FALSE(slot(0)->MemberVisible(10));
    EXPECT_FALSE(slot(0)->MemberVisible(7));
    EXPECT_EQ(slot(0)->MemberValue(22), UIplayerinfo_petAttribute::OtherSlotSprite);
    EXPECT_TRUE(slot(1)->MemberVisible(10)) << "the lock mark";
    EXPECT_TRUE(slot(1)->MemberVisible(7));
    // Searching backwards from position 0 is a test for the beginning of the text; the rest is
    // left open.
    EXPECT_EQ(slot(1)->MemberValue(7).rfind("unlock at", 0), 0u);
    EXPECT_EQ(slot(1)->MemberValue(22), UIplayerinfo_petAttribute::PassiveSlotSprite);

    std::vector<int> chosen;
    ClientEventManager::GetInstance()->RegisterEvent(UIplayerinfo_petAttribute::EventSkillSlotClicked,
                                                     EventDelegate([&](const ClientEvent& e) { chosen.push_back(e.GetParameter<int>(0)); }));
    // The click only queues its event, so the handler has seen nothing right after it, and the id
    // arrives within the next ten frames.
    page->attribute()->OnClickSkillItem(slot(0)->gameObject());
    EXPECT_TRUE(chosen.empty()) << "raised queued";
    EXPECT_TRUE(frames.frames.StepUntil([&] { return !chosen.empty(); }, 10));
    EXPECT_EQ(chosen, std::vector<int>{slot(0)->ID()});
}

// Skin 302 is not unlocked and can still be looked at: the click changes the shown model and moves
// the mark, but writes nothing to the viewed pet.
TEST_F(PetPageTest, ASuitSkinClickChangesTheModelAndMarkOnly) {
    UIplayerinfo_pet* page = OpenPetPage();
    UIplayerinfo_petSkin* skins = page->skin();
    ASSERT_NE(skins->avatar(), nullptr);
    // One unlocked skin out of the three in the game, not out of the two in the suit.
    EXPECT_EQ(Text(skins->gameObject(), "Count"), "1/3");
    ASSERT_EQ(skins->grid()->transform()->childCount(), 3);
    auto widget = [&](int i) { return skins->grid()->transform()->GetChild(i)->gameObject()->GetComponent<UIItemNormalScr>(); };
    EXPECT_EQ(widget(0)->TplID(), 301);
    EXPECT_EQ(widget(1)->TplID(), 302);
    EXPECT_EQ(skins->avatar()->shownNpcId, 301);
    EXPECT_TRUE(widget(0)->MemberVisible(6));
    EXPECT_FALSE(widget(1)->MemberVisible(6));

    skins->OnSuitSkinItemClicked(widget(1)->gameObject());
    EXPECT_EQ(skins->avatar()->shownNpcId, 302);
    EXPECT_FALSE(widget(0)->MemberVisible(6));
    EXPECT_TRUE(widget(1)->MemberVisible(6));
    EXPECT_EQ(viewed()->get_PetInfo()->get_appearanceId(), 301) << "the pet keeps its own skin";
}

}  // namespace
}  // namespace zt::playerinfotest
