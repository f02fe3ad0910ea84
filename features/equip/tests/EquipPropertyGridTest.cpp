/*
 * Feeds engraving, refine and advance data to one attribute grid and reads the texts, sprites and
 * visibility of its rows. The fixture prepares configuration, player, bag and selected slot before
 * it instantiates the grid, because engrave rows are judged against the resonance kind of that
 * slot. Each setter adjusts the number of rows to its data, and engrave entries are placed by
 * their position rather than by their order in the list.
 */
#include <gtest/gtest.h>

#include "config/ConfEquip.h"
#include "features/equip/UIEquipPropertyGrid.h"
#include "features/equip/tests/EquipTestSupport.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/records/bag.pb.h"
#include "shell/GameScripts.h"
#include "testing/EquipPromoteWindowBuilder.h"
#include "ui/widgets/UILabel.h"

// The attribute grid's engrave and advance forms on a grid made from its
// prefab, with the engrave configuration of the selected slot.
namespace zt {
namespace {

using namespace equiptest;
using Info = UIEquipPropertyInfo;

// Resonance is the kind configured for slot 1, so an entry with it matches the selected slot.
// Other has a display name but never matches there.
constexpr int Resonance = 4, Other = 16, Attack = pb::PROPERTY_ENERGY_FIXED;

class EquipPropertyGridTest : public ConnectedEquip {
protected:
    void SetUp() override {
        ConnectedEquip::SetUp();
        testing::EquipConfigBuilder config;
        config.Engrave({{.equipType = 1, .openLev = 1, .maxCount = 4, .resonateType = Resonance}},
                       {{Resonance, "Thunder"}, {Other, "Wind"}})
            .Promote({}, 3)
            .StaticStrings("EquipStar", {{Info::EmptyEngraveKey, "empty place"}, {Info::MultiTagKey, "triple"}});
        Install(config);
        Player(30);
        // Both script sets are registered before Instantiate, so that the prefab's components
        // exist when GetComponent looks for the grid below.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        std::vector<testing::EquipSlotSpec> slots;
        for (int slot = 1; slot <= 10; ++slot) slots.push_back({.slot = slot, .tpl = slot == 1 ? Sword : 0});
        // The bag arrives before the hub opens slot 1, so the selection made there already finds
        // the worn sword.
        SendBag(testing::MakeEquipStorage(slots));
        Hub()->OpenEngravePanel(1);
        // The grid under two offset parents, as the engrave tab holds it.
        testing::PrefabBuilder prefab("Tab");
        testing::PrefabNode& side = prefab.root().Child("Side").Position({1000.0f, 0.0f, 0.0f});
        testing::EquipPromoteWindowBuilder::PropertyGrid(side.Child("Grid").Position({0.0f, 200.0f, 0.0f}));
        engine::GameObject* tab = engine::Instantiate(prefab.Make());
        grid = tab->transform()->Find("Side")->Find("Grid")->gameObject()->GetComponent<UIEquipPropertyGrid>();
    }
    // The grid is handed the address of the record's attribute list, so the tests keep the
    // returned record in a local variable instead of passing a temporary.
    static pb::PBSlotEngrave Engraving(const std::vector<testing::EngraveAttrSpec>& attrs) {
        return testing::MakeSlotEngrave(attrs, {});
    }
    std::string Bg(std::size_t row) const {
        return grid->rows()[row]->background()->GetComponent<UISprite>()->spriteName();
    }

    // Points into the instantiated tab and is not owned by the fixture.
    UIEquipPropertyGrid* grid = nullptr;
};

// Four places are asked for but only 0 and 2 have entries. The second entry must appear in row 2
// and not in row 1, which stays empty and shows the hint with the ordinary background.
TEST_F(EquipPropertyGridTest, CurrentPlacesShowTheirAttributeResonanceAndBackground) {
    const pb::PBSlotEngrave now = Engraving({{.pos = 0, .bgType = Resonance, .propertyType = Attack, .value = 10},
                                             {.pos = 2, .bgType = Other, .propertyType = Attack, .value = 7}});
    grid->SetEngraveData(&now.attr_list(), nullptr, 4, true);
    ASSERT_EQ(grid->rows().size(), 4u);
    EXPECT_EQ(Bg(0), Info::CurrentMatchingBg);
    EXPECT_EQ(grid->rows()[0]->tagLabel()->text(), "Thunder");
    EXPECT_EQ(grid->rows()[0]->valueLabel()->text(), "10");
    EXPECT_EQ(Bg(2), Info::CurrentBg);
    EXPECT_EQ(grid->rows()[2]->tagLabel()->text(), "Wind");
    EXPECT_EQ(Bg(1), Info::CurrentBg);
    EXPECT_TRUE(grid->rows()[1]->emptyGroup()->activeSelf());
    EXPECT_FALSE(grid->rows()[1]->valueGroup()->activeSelf());
    EXPECT_EQ(grid->rows()[1]->hintLabel()->text(), "empty place");
}

// Each candidate is compared with the current entry at the same position. A difference highlights
// it, as 11 against 10 does in row 2, and so does the resonance kind even without a difference, as
// in row 1. The fifth row has no candidate and keeps the plain background.
TEST_F(EquipPropertyGridTest, CandidatePlacesAreHighlightedWhenTheyDifferOrMatchTheResonance) {
    const pb::PBSlotEngrave now = Engraving({{.pos = 0, .bgType = Other, .propertyType = Attack, .value = 10},
                                             {.pos = 1, .bgType = Resonance, .propertyType = Attack, .value = 10},
                                             {.pos = 2, .bgType = Other, .propertyType = Attack, .value = 10}});
    const pb::PBSlotEngrave candidate = Engraving({{.pos = 0, .bgType = Other, .propertyType = Attack, .value = 10},
                                                   {.pos = 1, .bgType = Resonance, .propertyType = Attack, .value = 10},
                                                   {.pos = 2, .bgType = Other, .propertyType = Attack, .value = 11},
                                                   {.pos = 3, .bgType = Other, .propertyType = Attack, .value = 1}});
    grid->SetEngraveData(&candidate.attr_list(), &now.attr_list(), 5, false);
    ASSERT_EQ(grid->rows().size(), 5u);
    struct Row {
        const char* bg;
        const char* why;
    };
    const Row expected[] = {{Info::CandidateBg, "the same entry as now"},
                            {Info::HighlightBg, "the same entry, of the resonance kind"},
                            {Info::HighlightBg, "another value"},
                            {Info::HighlightBg, "a place empty now"},
                            {Info::CandidateBg, "no candidate at the place"}};
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(Bg(i), expected[i].bg) << expected[i].why;
    EXPECT_EQ(grid->rows()[4]->hintLabel()->text(), "empty place");

    // Nothing engraved now: every candidate is new.
    const pb::PBSlotEngrave nothing;
    // Row 0 had the plain candidate background above; with an empty current list the same entry
    // counts as new. The call also shrinks the grid from 5 rows to 2.
    grid->SetEngraveData(&candidate.attr_list(), &nothing.attr_list(), 2, false);
    ASSERT_EQ(grid->rows().size(), 2u);
    EXPECT_EQ(Bg(0), Info::HighlightBg);
}

// The path is centred at x 10 and 120 wide, so it runs from -50 to 70; the parent's 1000 turns
// that into 950 and 1070. The height is 200 - 40 = 160 at both ends.
TEST_F(EquipPropertyGridTest, TheEffectPathIsTheRowSpriteWidthInTheSpaceAboveItsGreatGrandparent) {
    const pb::PBSlotEngrave now = Engraving({{.pos = 0, .bgType = Other, .propertyType = Attack, .value = 1}});
    grid->SetEngraveData(&now.attr_list(), nullptr, 2, true);
    // Placing the row by hand keeps the expected height independent of the grid's own layout.
    grid->rows()[1]->transform()->SetLocalPosition({0.0f, -40.0f, 0.0f});
    engine::Vector3 from(7.0f, 7.0f, 7.0f), to = from;
    grid->GetEngraveParticleTweenPosition(1, from, to);
    // Path at x 10, 120 wide; the row at y -40, the grid at y 200, its parent at x 1000.
    EXPECT_EQ(from, engine::Vector3(950.0f, 160.0f, 0.0f));
    EXPECT_EQ(to, engine::Vector3(1070.0f, 160.0f, 0.0f));
    engine::Vector3 keptFrom(7.0f, 7.0f, 7.0f), keptTo = keptFrom;
    // With two rows, index 2 is out of range, and the output must keep the value it came in with.
    grid->GetEngraveParticleTweenPosition(2, keptFrom, keptTo);
    EXPECT_EQ(keptFrom, engine::Vector3(7.0f, 7.0f, 7.0f)) << "no such row";
}

// Mask 0b101 selects rows 0 and 2, whose values are multiplied by the configured 3: 10 becomes 30
// and 30 becomes 90. The progress uses the value before multiplying, 10 / 20 = 0.5 and 30 / 40 =
// 0.75; with 30 / 20 the first bar would overflow.
TEST_F(EquipPropertyGridTest, MaskedRefineRowsAreMultipliedAndShowTheirProgress) {
    std::vector<pb::PBRefineAttr> attrs(3);
    const int maxima[] = {20, 0, 40};
    for (int i = 0; i < 3; ++i) {
        attrs[i].mutable_attr()->set_property_type(pb::PROPERTY_ENERGY_FIXED);
        attrs[i].mutable_attr()->set_property_value(10 * (i + 1));
        attrs[i].set_attr_max(maxima[i]);
    }
    // The list holds pointers into attrs, so that vector must not grow or go away while the list
    // is in use.
    const std::vector<const pb::PBRefineAttr*> list{&attrs[0], &attrs[1], &attrs[2]};
    grid->SetStampRefineData(0b101, &list, 2, nullptr);
    ASSERT_EQ(grid->rows().size(), 3u);
    struct Row {
        const char* value;
        bool tag;
        const char* fill;
        float progress;
    };
    const Row expected[] = {{"30", true, Info::MultiFillSprite, 0.5f},
                            {"20", false, Info::PlainFillSprite, 1.0f},
                            {"90", true, Info::MultiFillSprite, 0.75f}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Info* row = grid->rows()[i];
        EXPECT_EQ(row->valueLabel()->text(), expected[i].value);
        EXPECT_EQ(row->tagLabel()->gameObject()->activeSelf(), expected[i].tag);
        EXPECT_EQ(row->fill()->spriteName(), expected[i].fill);
        EXPECT_FLOAT_EQ(row->progress()->value(), expected[i].progress) << "attr_max 0 shows a full bar";
    }
}

// Advance rows show only a value: background, tag and progress bar are switched off. The third
// property, 100 * 3, gives the text 300.
TEST_F(EquipPropertyGridTest, AdvanceListShowsPlainRowsAndDropsTheSurplus) {
    std::vector<ConfEquipBaseProperty> properties(3);
    for (int i = 0; i < 3; ++i) {
        properties[i].set_property_type(Attack);
        properties[i].set_property_value(100 * (i + 1));
    }
    grid->SetAdvancePropertyList(&properties);
    ASSERT_EQ(grid->rows().size(), 3u);
    const Info* row = grid->rows()[2];
    EXPECT_EQ(row->valueLabel()->text(), "300");
    EXPECT_FALSE(row->background()->activeSelf());
    EXPECT_FALSE(row->tagLabel()->gameObject()->activeSelf());
    EXPECT_FALSE(row->progress()->gameObject()->activeSelf());
    // The second call drops the last two rows, so the row pointer taken above must not be used
    // after it.
    properties.resize(1);
    grid->SetAdvancePropertyList(&properties);
    EXPECT_EQ(grid->rows().size(), 1u);
    // A row given no property hides itself but stays in the grid.
    grid->rows()[0]->SetAdvanceData(nullptr);
    EXPECT_FALSE(grid->rows()[0]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace zt
