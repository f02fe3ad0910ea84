#include <gtest/gtest.h>

#include "features/equip/UIequip_engrave_resonate.h"
#include "features/equip/tests/EquipTestSupport.h"
#include "features/items/PackPredefine.h"
#include "protocol/enums/attribute.pb.h"
#include "testing/EquipPromoteTabBuilder.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

// The engrave resonance window over the worn dress, whose slot resonates
// with trigram 2 at 3, 5 and 7 matching places.
namespace zt {
namespace {

using namespace equiptest;
using testing::EngraveAttrSpec;
using testing::EquipConfigBuilder;

constexpr int Thunder = 2, Wind = 4;
constexpr int Attack = pb::PROPERTY_ENERGY_FIXED, Defence = pb::PROPERTY_VITALITY_PERCENTAGE;

class EngraveResonanceTest : public ConnectedEquip {
protected:
    void SetUp() override {
        EquipConfigBuilder config;
        config
            .Engrave({{.equipType = 3, .openLev = 20, .maxCount = 8, .consume = "4002,1", .resonateType = Thunder,
                       .thresholds = {3, 5, 7},
                       .thresholdProps = {{{Attack, 10}}, {{Attack, 20}, {Defence, 5}}, {{Defence, 30}}}}},
                     {{Thunder, "Thunder"}, {Wind, "Wind"}}, {{Thunder, "bg_thunder"}, {Wind, "bg_wind"}})
            .StaticStrings("EquipStar", {{UIEngraveResonateItem::TitleKey, "{0}{1} resonance"},
                                         {UIequip_engrave_resonate::DescKey, "at {0}, {1} or {2}; {0} first"}})
            .StaticStrings("Growth", {{pb::EPropertyType_Name(static_cast<pb::EPropertyType>(Attack)), "Atk"},
                                      {pb::EPropertyType_Name(static_cast<pb::EPropertyType>(Defence)), "Def"}});
        Install(config);
        Player(30);
    }
    // The dress slot engraved with `thunder` places of the slot's trigram.
    void Engraved(int thunder) {
        std::vector<EngraveAttrSpec> attrs;
        for (int i = 0; i < 8; ++i) attrs.push_back({.pos = i, .bgType = i < thunder ? Thunder : Wind, .value = i});
        SendBag(testing::MakeEquipStorage({{.slot = 3, .tpl = Dress, .engrave = true, .engraved = attrs}}));
        Hub()->OpenEngravePanel(3);
    }
};

TEST_F(EngraveResonanceTest, OneRowPerThresholdWithItsLinesAndTheReachedMark) {
    Engraved(4);
    engine::GameObject* root = testing::EquipPromoteTabBuilder::EngraveResonatePanel();
    auto* window = root->GetComponent<UIequip_engrave_resonate>();
    frames.Step();  // Start: OnStart and OnShow
    frames.Step();
    EXPECT_EQ(ObjectCommon::GetChildComponent<UILabel>(root, "Desc")->text(), "at 3, 5 or 7; 3 first");

    struct Row {
        std::string title;
        std::vector<std::string> lines;
        bool active, separator;
        bool operator==(const Row&) const = default;
    };
    const auto rows = [&] {
        std::vector<Row> shown;
        for (auto* row : window->rowListView()->GetInstanceList<UIEngraveResonateItem>()) {
            Row r{ObjectCommon::GetChildComponent<UILabel>(row->gameObject(), "Title")->text(), {},
                  ObjectCommon::GetChild(row->gameObject(), "Active")->activeSelf(),
                  ObjectCommon::GetChild(row->gameObject(), "Separator")->activeSelf()};
            for (UILabel* line : row->lines())
                r.lines.push_back(line->text() + " " +
                                  ObjectCommon::GetChildComponent<UILabel>(line->gameObject(), "Value")->text());
            shown.push_back(r);
        }
        return shown;
    };
    const std::string blue = PackPredefine::GetClassColorCode(2), purple = PackPredefine::GetClassColorCode(3),
                      orange = PackPredefine::GetClassColorCode(4);
    EXPECT_EQ(rows(), (std::vector<Row>{{blue + "Thunder resonance", {"Atk +10"}, true, true},
                                        {purple + "Thunder resonance", {"Atk +20", "Def +5"}, false, true},
                                        {orange + "Thunder resonance", {"Def +30"}, false, false}}));

    // Six matches reach the second threshold; the lines are made afresh.
    Engraved(6);
    window->OnShow();
    frames.Step();
    const auto again = rows();
    ASSERT_EQ(again.size(), 3u);
    EXPECT_FALSE(again[0].active);
    EXPECT_TRUE(again[1].active);
    EXPECT_EQ(again[1].lines, (std::vector<std::string>{"Atk +20", "Def +5"}));
}

}  // namespace
}  // namespace zt
