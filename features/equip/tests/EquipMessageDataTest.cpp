/*
 * Builds an equipment message panel over hand-written sheet rows and short static strings, and
 * compares the texts it returns with exact expectations. SetUp writes the rows, registers the
 * strings and creates the panel; a test then sets the player, makes a piece with Piece and asks
 * for its data through Side, or calls the panel itself for another player's piece or a comparison
 * pair. The string table and the tips manager are singletons, so a test fills in what it needs
 * before it asks for data. The mask tests also check the furnace's occupation match, and one test
 * checks the attribute block of the tips against the same rows.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "config/XmlSheetConfigManager.h"
#include "features/equip/CEquipAttributePanel.h"
#include "features/equip/CEquipMessagePanel.h"
#include "features/equip/FurnaceMgr.h"
#include "features/equip/tests/EquipTestSupport.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackPredefine.h"
#include "features/social/PlayerInfoPanelManager.h"
#include "platform/engine/GameObject.h"
#include "protocol/records/bag.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ItemWindowFixture.h"
#include "testing/ObjectTree.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

using namespace equiptest;
using testing::RowMessage;

// A two-stage weapon whose stage 0 lists physical and magic attack ranges
// and vitality (refine library 77), a piece below the player's level, one
// without a level, and two gems that both add vitality.
constexpr int Blade = 1101, HighBlade = 1102, PlainBlade = 1103, RubyA = 4101, RubyB = 4102, Library = 77;
// Kept as a plain int so that it fits the int pairs of the stage lists, the gem rows and the
// engraved entries alike.
constexpr int Vitality = pb::PROPERTY_VITALITY_FIXED;
// Expected in front of every base line of Blade, whose row has quality 3, and in front of the
// number in its stage text.
constexpr const char* Purple = "[a020f0]";
// Pieces MaskItem + i carry occupation mask i: each has a "0" among its
// first ten characters, so the text names occupations rather than "all".
constexpr int MaskItem = 1201;
// The character at index k stands for occupation k, and index 0 names nobody. So "0110" names 1
// and 2, "1010" and "10100" name 2, "00010" names 3, and "10" names none.
const std::vector<std::string> Masks = {"10", "0110", "1010", "10100", "00010"};

// Writes one weapon row by raw field number, with a stage message for each entry of `stages`,
// numbered from 0. The highest stage number is stored as the count less one, so two entries give
// stages 0 and 1. `stages` must hold at least one entry, or that number would be -1.
std::string EquipRow(int id, int level, int quality, const std::vector<std::vector<std::pair<int, int>>>& stages) {
    RowMessage basics;
    basics.Int32(1, 1).Int32(2, 100).Int32(9, level).Int32(12, quality).String(21, "10");
    RowMessage equip;
    equip.Int32(2, 1).Int32(3, 1);
    RowMessage props;
    props.Int32(1, 0).Int32(2, static_cast<int>(stages.size()) - 1);
    for (std::size_t s = 0; s < stages.size(); ++s) {
        RowMessage stage;
        stage.Int32(1, static_cast<int>(s)).Varint(2, Library);
        // The pairs keep the caller's order, which lets a test hand over a deliberately unsorted
        // list.
        for (const auto& [type, value] : stages[s]) stage.Message(6, RowMessage().Int32(1, type).Int32(2, value));
        props.Message(3, stage);
    }
    return RowMessage()
        .Int32(1, id)
        .Message(11, basics)
        .Message(12, RowMessage().String(1, "blade" + std::to_string(id)))
        .Message(30, equip)
        .Message(33, props)
        .bytes();
}
// Writes a gem that adds a single vitality value. Two gems of the same property are what makes a
// sum visible: 10 and 20 have to end up in one line of 30.
std::string GemRow(int id, int value) {
    return RowMessage()
        .Int32(1, id)
        .Message(11, RowMessage().Int32(1, 4).Int32(2, 401).Int32(12, 2))
        .Message(12, RowMessage().String(1, "ruby" + std::to_string(id)))
        .Message(30, RowMessage().Int32(1, 1).Int32(2, 1).Message(3, RowMessage().Int32(1, Vitality).Int32(2, value)))
        .bytes();
}

class EquipMessageDataTest : public ConnectedEquip {
protected:
    // Every sheet row goes into `items` before Install receives it together with the equipment
    // config. The strings follow, and the panel component is added last, when its data is in
    // place.
    void SetUp() override {
        testing::ItemFixtureBuilder items = EquipItems();
        // Vitality sits between the two ends of the physical range, and physical comes before
        // magic. The expected order of magic, physical, vitality therefore cannot come from
        // copying the sheet order.
        const std::vector<std::pair<int, int>> stage0 = {{pb::PROPERTY_PHYSICAL_ATTACK_MIN_FIXED, 100},
                                                         {Vitality, 50},
                                                         {pb::PROPERTY_PHYSICAL_ATTACK_MAX_FIXED, 150},
                                                         {pb::PROPERTY_MAGIC_ATTACK_MIN_FIXED, 80},
                                                         {pb::PROPERTY_MAGIC_ATTACK_MAX_FIXED, 120}};
        // The level requirements 30, 70 and 0 lie below, above and outside the check for a player
        // of level 60. Blade's second stage has a single vitality value of 70, so a text taken
        // from the wrong stage is easy to tell from stage 0 with its 50.
        items.SheetRow(Blade, "ConfEquip", EquipRow(Blade, 30, 3, {stage0, {{Vitality, 70}}}))
            .SheetRow(HighBlade, "ConfEquip", EquipRow(HighBlade, 70, 3, {{{Vitality, 1}}}))
            .SheetRow(PlainBlade, "ConfEquip", EquipRow(PlainBlade, 0, 3, {{{Vitality, 1}}}))
            .SheetRow(RubyA, "ConfItemGem", GemRow(RubyA, 10))
            .SheetRow(RubyB, "ConfItemGem", GemRow(RubyB, 20))
            .SheetRow(Library, "ConfRuntime.PropertyLibrary",
                      RowMessage().Int32(1, Library).Message(11, RowMessage().Int32(1, Vitality).Int32(3, 20)).bytes());
        // Id and mask share the index, 1201 for the first mask up to 1205 for the fifth, so a test
        // can go from a mask to its piece without a lookup.
        for (std::size_t m = 0; m < Masks.size(); ++m)
            items.Item({.id = MaskItem + static_cast<int>(m), .family = 1, .type = 100, .occupations = Masks[m],
                        .equipType = 1, .equipSlot = 1});
        testing::ItemWindowFixture::ItemClasses(items);
        testing::EquipConfigBuilder config;
        // The 3 after the promotion rows is the factor for marked extra properties. The engrave
        // row gives this equipment type five places from level 40 on, which lies between the
        // levels 60 and 30 that the slot test uses. The last addition count, 4, is the total shown
        // in the tips block.
        config.Promote({{.lvMin = 1, .lvMax = 100, .color = 3, .additionCounts = {2, 4}}}, 3).Engrave({{.equipType = 1, .openLev = 40, .maxCount = 5}}, {});
        Install(config, items);
        auto* texts = StaticStringMgr::GetInstance();
        // These keys are enum values, and the table is addressed by a section number and a name,
        // so the lambda turns each key into its name and files it in section 2.
        const auto bag = [&](ePackStaticKey key, const char* text) { texts->AddStaticString(2, ePackStaticKeyName(key), text); };
        // The two formats use different separators, so a result shows which one was applied:
        // "Vit:50" came from the single value line and "Magic 80-120" from the range line.
        bag(ePackStaticKey::PropertyLine, "{0}:{1}");
        bag(ePackStaticKey::RangeLine, "{0} {1}-{2}");
        bag(ePackStaticKey::RangeFloorMark, "_MIN_");
        bag(ePackStaticKey::AllOccupations, "everyone");
        bag(ePackStaticKey::UseLevel, "level {0}");
        texts->AddStaticString(2, CEquipMessagePanel::NoLevelKey, "any level");
        texts->AddStaticString(0, CEquipMessagePanel::MultiMarkKey, "x");
        texts->AddStaticString(0, CEquipMessagePanel::EmptyEngraveKey, "empty");
        texts->AddStaticString(15, CEquipMessagePanel::StageFormatKey, "stage {0}");
        // The name keys contain neither MIN nor MAX, although the sheet lists
        // PROPERTY_PHYSICAL_ATTACK_MIN_FIXED and its MAX counterpart. One text thus serves both
        // ends of a range.
        texts->AddStaticString(1, "PROPERTY_PHYSICAL_ATTACK_FIXED", "Phys");
        texts->AddStaticString(1, "PROPERTY_MAGIC_ATTACK_FIXED", "Magic");
        texts->AddStaticString(1, "PROPERTY_VITALITY_FIXED", "Vit");
        // Ten names are registered while the longest expected text stops at O9, so a tenth
        // occupation named by mistake would appear as O10 instead of as a missing string.
        for (int k = 1; k <= 10; ++k)
            texts->AddStaticString(9, pb::PBOccupationType_Name(static_cast<pb::PBOccupationType>(k)),
                                   "O" + std::to_string(k));
        panelObject = engine::GameObject::Create("EquipMessage");
        panel = panelObject->AddComponent<CEquipMessagePanel>();
    }
    // The panel object is destroyed before the base fixture takes down the surroundings it was
    // created in.
    void TearDown() override {
        engine::Object::DestroyImmediate(panelObject);
        ConnectedEquip::TearDown();
    }

    // Makes a piece at position 3 of the main pack. The rebuild data is copied into the grid, so
    // the caller's message may go away afterwards; null leaves the piece without any. A piece made
    // here is not worn by itself: that is said by an argument of the data call.
    static PackItemPtr Piece(int tpl, int stage = 0, const pb::PBEquipRebuildData* rebuild = nullptr) {
        pb::PBPropsGrid grid = testing::MakeGrid({.pos = 3, .tpl = tpl, .equip = true, .stage = stage});
        if (rebuild) *grid.mutable_props()->mutable_item_extend()->mutable_equip()->mutable_rebuild_data() = *rebuild;
        return std::make_shared<PackItem>(std::make_shared<const pb::PBPropsGrid>(grid), pb::E_PACK_MAIN);
    }
    // The first false means that the piece belongs to the player. The test of another player's
    // piece passes true there and so calls the panel directly.
    std::unique_ptr<CEquipMessagePanelData> Side(const PackItemPtr& item, bool wornPlace = false) {
        return panel->GetEquipMessagePanelData(item, false, wornPlace, 0, "", true);
    }

    engine::GameObject* panelObject = nullptr;
    // A component of `panelObject`, valid only until TearDown destroys that object.
    CEquipMessagePanel* panel = nullptr;
};

// Five sheet entries become three lines: 80 and 120 join into the magic range, 100 and 150 into
// the physical one, and vitality stays a single value.
TEST_F(EquipMessageDataTest, AttackRangesLeadTheBaseBlockMagicFirst) {
    Player(60);
    const auto data = Side(Piece(Blade));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->baseProps, (std::vector<std::string>{std::string(Purple) + "Magic 80-120",
                                                         std::string(Purple) + "Phys 100-150",
                                                         std::string(Purple) + "Vit:50"}));
}

TEST_F(EquipMessageDataTest, MultipliedExtraPropertyShowsTheMarkAndTheProductWithoutColour) {
    Player(60);
    // Bit 0 of the mask marks the first property only. Its 20 is multiplied by 3 and shown as 60
    // behind the mark, while the second property stays at 20.
    const pb::PBEquipRebuildData rebuild = testing::MakeRebuildData(0, {20, 20}, 0b01);
    const auto data = Side(Piece(Blade, 0, &rebuild));
    ASSERT_TRUE(data);
    // The library row holds 20 for vitality, so the unmarked roll of 20 is a full one: 20 / 20 =
    // 1.0, the grade whose colour is expected.
    const std::string graded = EquipPromotePredefine::GetPropColorHex(1.0f);
    // With no colour text for this grade, the coloured and the uncoloured line could not be told
    // apart, and the comparison below would prove less than it seems to.
    ASSERT_FALSE(graded.empty());
    EXPECT_EQ(data->extraProps, (std::vector<std::string>{"xVit:60", graded + "Vit:20"}));
}

TEST_F(EquipMessageDataTest, OccupationTexts) {
    const struct {
        std::string mask, text;
    } cases[] = {
        {"11", "everyone"},                            // only occupation 1 named, yet every character is "1"
        {"0110", "O1,O2"},                             // the trailing "0" clears "all"
        {std::string(11, '1'), "O1,O2,O3,O4,O5,O6,O7,O8,O9"},  // index 10 is never named and clears "all"
        {"", "everyone"},
    };
    // Eleven ones fill indexes 0 to 10; of these, 1 to 9 supply the nine names. The mask is
    // printed on failure because all cases share this one line.
    for (const auto& c : cases) EXPECT_EQ(CEquipMessagePanel::GetOccupationText(c.mask), c.text) << c.mask;
}

// The panel's text and the furnace's match each read the mask, and a piece must not name an
// occupation that the furnace then refuses, or the reverse. Each mask is tried against four
// occupations on both sides.
TEST_F(EquipMessageDataTest, OccupationTextAndFurnaceMatchAgreeOnValidMasks) {
    for (std::size_t m = 0; m < Masks.size(); ++m) {
        std::set<std::string> named;
        std::stringstream text(CEquipMessagePanel::GetOccupationText(Masks[m]));
        // Splitting at the commas gives whole names to compare; searching the text for "O1" would
        // also hit "O10".
        for (std::string name; std::getline(text, name, ',');) named.insert(name);
        // Going up to 4 runs past the end of the shorter masks: "10" has no character at 2, 3 or
        // 4, and both readers have to treat that as not allowed.
        for (int occupation = 1; occupation <= 4; ++occupation) {
            pb::PBEntity record;
            record.set_entity_id(1);
            record.mutable_position();
            record.mutable_player_main_data()->set_occupation(static_cast<pb::PBOccupationType>(occupation));
            // The match takes no player argument, so the occupation under test is brought in by
            // adding the player's record again under entity id 1.
            Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
            EXPECT_EQ(named.count("O" + std::to_string(occupation)) == 1,
                      FurnaceMgr::EquipOccupationMatchPlayer(MaskItem + static_cast<int>(m)))
                << Masks[m] << " for occupation " << occupation;
        }
    }
}

// A piece can be unusable for two reasons, and the mark goes on the text of the reason: level 70
// against the player's 60 marks the level text, a foreign occupation marks the occupation text.
// Either one sets notUsable.
TEST_F(EquipMessageDataTest, RequiredLevelTextsAndTheRedMark) {
    Player(60);
    const auto plain = Side(Piece(PlainBlade));
    EXPECT_EQ(plain->levelText, "any level");
    EXPECT_FALSE(plain->notUsable);
    const auto high = Side(Piece(HighBlade));
    EXPECT_EQ(high->levelText, std::string(CEquipMessagePanel::RedMark) + "level 70");
    EXPECT_TRUE(high->notUsable);
    const auto other = Side(Piece(OtherSword));
    // rfind with position 0 can match only at the very start, so a result of 0 means that the text
    // begins with the mark.
    EXPECT_EQ(other->occupationText.rfind(CEquipMessagePanel::RedMark, 0), 0u) << other->occupationText;
    EXPECT_TRUE(other->notUsable);
}

TEST_F(EquipMessageDataTest, NextStagePreviewAtTheTopStage) {
    Player(60);
    // The preview is a state of the panel and not an argument of the call, so it has to be set
    // before the data is asked for.
    panel->isNextStagePreview = true;
    // Blade has stages 0 and 1, so a piece at 1 has no next stage. The base block must then be
    // empty and not fall back to the 70 of stage 1. The piece is passed as worn to show that the
    // preview overrides this.
    const auto data = Side(Piece(Blade, 1), true);
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->baseProps.empty()) << "no stage above the top";
    EXPECT_EQ(data->stageText, std::string("stage ") + Purple + "2");
    EXPECT_FALSE(data->isWorn) << "a preview is never the worn piece";
}

TEST_F(EquipMessageDataTest, PowerComparisonOfBothSides) {
    Player(60);
    ItemTipsManager* tips = Singleton<ItemTipsManager>::GetInstance();
    // Both sides use the same template, so the power set here is the only thing that can decide
    // the comparison.
    const auto powered = [](int power) {
        PackItemPtr item = Piece(Blade);
        item->SetSlotPower(power);
        return item;
    };
    tips->isShowAllProperty = true;
    // The first entry is the shown piece and the second the one it is compared with. The data of
    // the first is returned, that of the second comes back through the argument.
    tips->PackItems = {powered(900), powered(800)};
    std::unique_ptr<CEquipMessagePanelData> compare;
    auto main = panel->GetEquipMessageData(compare);
    ASSERT_TRUE(main && compare);
    // 1 marks the stronger side and 2 the weaker one, each seen from its own side, so 900 against
    // 800 gives 1 and 2; equal powers give 0 on both.
    EXPECT_EQ(main->compareResult, 1);
    EXPECT_EQ(main->powerText, std::string(CEquipMessagePanel::BetterColor) + "900");
    EXPECT_EQ(compare->compareResult, 2);
    EXPECT_EQ(compare->powerText, std::string(CEquipMessagePanel::WorseColor) + "800");
    EXPECT_TRUE(compare->isWorn);

    tips->PackItems = {powered(800), powered(800)};
    main = panel->GetEquipMessageData(compare);
    EXPECT_EQ(main->compareResult, 0);
    EXPECT_EQ(compare->compareResult, 0);
    EXPECT_EQ(main->powerText, std::string(CEquipMessagePanel::EqualColor) + "800");

    // `compare` still holds data from the call before, and a missing second piece has to clear it.
    // The result is 0 as with equal powers, but the power text now has no colour in front, since
    // nothing was compared.
    tips->PackItems = {powered(800), nullptr};
    main = panel->GetEquipMessageData(compare);
    EXPECT_FALSE(compare);
    EXPECT_EQ(main->compareResult, 0);
    EXPECT_EQ(main->powerText, "800");
}

TEST_F(EquipMessageDataTest, OwnSlotBonusesStrengthenEngravePlacesAndSummedGems) {
    UserEntity* user = Player(60);
    // A ratio of 150 is expected as "1.5%". Two of the five engrave places are filled, and the
    // third gem place has gem id 0, so only two gems may be returned.
    SendBag(testing::MakeEquipStorage({{.slot = 1,
                                        .tpl = Blade,
                                        .strengthLevel = 1,
                                        .ratios = {150},
                                        .engrave = true,
                                        .engraved = {{0, 0, Vitality, 5}, {1, 0, Vitality, 6}},
                                        .gems = {{0, RubyA}, {1, RubyB}, {2, 0}}}}));
    ItemTipsManager* tips = Singleton<ItemTipsManager>::GetInstance();
    tips->isShowAllProperty = true;
    const PackItemPtr worn = Worn()->GetEquipItem(1);
    ASSERT_TRUE(worn);
    auto data = Side(worn, true);
    ASSERT_TRUE(data);
    const std::string suffix = std::string(CEquipMessagePanel::StrengthenSeparator) + "1.5%";
    // The loop below would pass without checking anything if there were no lines.
    ASSERT_FALSE(data->baseProps.empty());
    for (const std::string& line : data->baseProps) EXPECT_TRUE(line.ends_with(suffix)) << line;
    EXPECT_EQ(data->engraveProps, (std::vector<std::string>{"Vit:5", "Vit:6", "empty", "empty", "empty"}));
    // The vitality of both gems is added up, 10 + 20 = 30, and shown once.
    EXPECT_EQ(data->gemResonateProps, std::vector<std::string>{"Vit:30"});
    ASSERT_EQ(data->gems.size(), 2u);
    EXPECT_EQ(data->gems[0]->id(), RubyA);

    // Level 30 is under the opening level of 40: the three empty places disappear, but the two
    // engraved ones remain visible.
    user->get_Attributes()->set_level(30);
    data = Side(worn, true);
    EXPECT_EQ(data->engraveProps, (std::vector<std::string>{"Vit:5", "Vit:6"})) << "below the opening level";
}

TEST_F(EquipMessageDataTest, TipsAttributeBlockListsTheStartStageWithRangesFirst) {
    StaticStringMgr::GetInstance()->AddStaticString(15, CEquipAttributePanel::CountFormatKey, "{0}/{1}");
    engine::GameObject* block = engine::GameObject::Create("Block");
    testing::EnsureChild(block, "Upper")->transform()->SetLocalPosition(engine::Vector3(0, 100, 0));
    testing::EnsureChild(block, "Grid");
    UILabel* line = testing::EnsureChild(block, "LineTemplate")->AddComponent<UILabel>();
    UILabel* count = testing::EnsureChild(block, "Addition/Count")->AddComponent<UILabel>();
    auto* attributes = block->AddComponent<CEquipAttributePanel>();
    attributes->SetData(XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(Blade, true));
    // Unlike in the message panel, the ranges have no colour here, and only the single value is
    // graded. Vitality shows 50, the value of stage 0, and not the 70 of stage 1.
    EXPECT_EQ(attributes->lines(), (std::vector<std::string>{"Magic 80-120", "Phys 100-150",
                                                             EquipPromotePredefine::GetPropColorHex(1.0f) + "Vit:50"}));
    ASSERT_EQ(attributes->labels().size(), 3u);
    EXPECT_EQ(count->text(), "0/4");
    // Three lines of the template's height plus 51 is the drop from the y of 100 given to Upper
    // down to Addition; the block's own height is 30 more than that.
    const float below = static_cast<float>(line->height()) * 3 + 51;
    EXPECT_EQ(testing::EnsureChild(block, "Addition")->transform()->localPosition().y, 100 - below);
    EXPECT_EQ(attributes->GetHeight(), below + 30);
    // TearDown destroys only the message panel's object, so this tree has to be removed here.
    engine::Object::DestroyImmediate(block);
}

TEST_F(EquipMessageDataTest, AnotherPlayersPieceReadsThatPlayersSlotsAndLevel) {
    Player(10);
    Singleton<ItemTipsManager>::GetInstance()->isShowAllProperty = true;
    // This has to run before SetViewedPlayer below, which fills a singleton. Without a viewed
    // player there are no engrave lines at all, not even empty ones.
    EXPECT_TRUE(panel->GetEquipMessagePanelData(Piece(Blade), true, false, 0, "", false)->engraveProps.empty())
        << "nothing known of the viewed player's slot";

    const pb::PBEquipSlot slot = testing::MakeEquipSlot(
        {.slot = 1, .tpl = Blade, .engrave = true, .engraved = {{0, 0, Vitality, 7}}, .gems = {{0, RubyA}}});
    auto base = std::make_shared<pb::PBMsgPlayerInfoRoleBase>();
    // Level 50 is above the opening level of 40 and the player's own 10 is below it, so the four
    // "empty" lines can appear only if the viewed player's level is the one being read.
    base->mutable_main_data()->set_role_level(50);
    Singleton<PlayerInfoPanelManager>::GetInstance()->SetViewedPlayer(base, {{1, slot.slot_data()}});
    const auto data = panel->GetEquipMessagePanelData(Piece(Blade), true, false, 0, "", false);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->engraveProps, (std::vector<std::string>{"Vit:7", "empty", "empty", "empty", "empty"}))
        << "the viewed player's level opens the places, not the player's own 10";
    EXPECT_EQ(data->gemResonateProps, std::vector<std::string>{"Vit:10"});
}

TEST_F(EquipMessageDataTest, StrengthenRatiosSummingToZeroLeaveTheLinesAlone) {
    std::vector<std::string> lines = {"a", "b"};
    pb::PBSlotStrengthen strength;
    // The record holds a ratio, but the sum is 0. The suffix is left out because of that sum, not
    // because there is no record.
    strength.add_addtion_ratio(0);
    CEquipMessagePanel::SetStrengthen(lines, &strength);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace zt
