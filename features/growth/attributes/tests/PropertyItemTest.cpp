/*
 * Checks how one altar row fills its labels from the slot config, the altar's level and the
 * player's contribution. No server is involved: the altar level and the contribution are handed
 * straight to the controller and the currency manager. Both have to be set before the row is
 * built, because Init reads them once and writes the labels at that moment. Each row starts with
 * placeholder texts, which shows whether Init wrote to it at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfGuildActivity.h"
#include "features/growth/attributes/PropertyItem.h"
#include "features/guild/GuildController.h"
#include "features/items/CurrencyDataMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "protocol/messages/guild_building.pb.h"
#include "protocol/records/player.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ItemFixture.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"

// One altar row: level against the altar's cap, value now and next, the
// cap mark, the last level's mark and the cost coloured by contribution.
namespace zt {
namespace {

constexpr int Slot = 31;

class PropertyItemTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // Slot 31: levels 1 and 2 at altar level 1, level 3 (the last) at altar level 2.
        auto slot = [](int level, int value, const char* consume, int need) {
            // Field 2 is the slot level, field 4 its value, field 5 the cost of the next step and
            // field 7 the altar level it needs.
            return testing::RowMessage()
                .Int32(1, Slot)
                .Int32(2, level)
                .Int32(3, 2)
                .Int32(4, value)
                .String(5, consume)
                .Int32(7, need)
                .String(8, "slot_icon");
        };
        testing::RowMessage slots;
        // The second number of the cost text is the amount, so "213,30" shows as 30. Level 3 has
        // an empty cost because no level follows it.
        slots.Message(1, slot(1, 10, "213,30", 1)).Message(1, slot(2, 25, "213,40", 1)).Message(1, slot(3, 40, "", 2));
        testing::ItemFixtureBuilder items;
        items.Object(GuildController::BuildingConfigName, "ConfGuildBuilding",
                     testing::RowMessage().Message(12, testing::RowMessage().Message(2, slots)).bytes());
        items.Install();
        Singleton<StaticStringMgr>::GetInstance()->AddStaticString(1, "PROPERTY_ENERGY_FIXED", "Energy");
        // Comes after Install because the rows looked up later by slot and level are those of the
        // config installed above.
        Singleton<GuildController>::GetInstance()->SetJiJianTaiSlotDetailDic();
    }

    // Passes a response to the controller as if the server had answered, with the altar as its
    // only building.
    static void Altar(int level) {
        auto answer = std::make_shared<pb::PBMsgS2CGuildBuildingShowHomeResponse>();
        pb::PBMsgGuildBuildingBrief* brief = answer->add_building_brief();
        brief->set_type(PropertyItem::AltarBuilding);
        brief->set_level(level);
        Singleton<GuildController>::GetInstance()->OnShowHomeResponse(answer);
    }
    static void Contribution(int amount) {
        pb::PBPlayerNumericalData data;
        data.set_bang_gong(amount);
        Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&data, true, 0);
    }
    // Every label starts as "old", so a label that Init skipped can be told from one it filled.
    // Init runs last because it writes to the children made above.
    PropertyItem* Row(int level) {
        engine::GameObject* row = engine::GameObject::Create("Row");
        for (const char* path : {PropertyItem::NamePath, PropertyItem::LevelPath, PropertyItem::ValuePath,
                                 PropertyItem::NextValuePath, PropertyItem::CapPath, PropertyItem::CostPath})
            testing::EnsureChild(row, path)->AddComponent<UILabel>()->set_text("old");
        testing::EnsureChild(row, PropertyItem::LastLevelPath)->AddComponent<UISprite>();
        // Hidden at first, so seeing it later means that Init switched it on.
        testing::EnsureChild(row, PropertyItem::LastLevelPath)->SetActive(false);
        testing::EnsureChild(row, PropertyItem::LearnPath)->AddComponent<UIButton>();
        testing::EnsureChild(row, PropertyItem::IconPath)->AddComponent<UITextureController>();
        auto* item = row->AddComponent<PropertyItem>();
        item->Init(Singleton<GuildController>::GetInstance()->GetConfJiJianTaiSlotDetail(Slot, level));
        return item;
    }
    static UILabel* Label(PropertyItem* item, const char* path) {
        return testing::EnsureChild(item->gameObject(), path)->GetComponent<UILabel>();
    }
    static bool Shown(PropertyItem* item, const char* path) {
        return testing::EnsureChild(item->gameObject(), path)->activeSelf();
    }
};

TEST_F(PropertyItemTest, ARowShowsLevelAgainstTheCapValuesAndTheCapMark) {
    Altar(1);
    struct Case {
        int level;
        std::string levelText, value, next;
        bool capMark;
    };
    // At altar level 1 the highest slot level allowed is 2, which gives "1/2" and "2/2". Level 2
    // has reached the cap and gets the mark, yet its next value 40 is still shown because level 3
    // exists.
    const std::vector<Case> cases = {{1, "1/2", "10", "25", false}, {2, "2/2", "25", "40", true}};
    for (const Case& c : cases) {
        PropertyItem* item = Row(c.level);
        EXPECT_EQ(Label(item, PropertyItem::NamePath)->text(), "Energy");
        EXPECT_EQ(Label(item, PropertyItem::LevelPath)->text(), c.levelText) << c.level;
        EXPECT_EQ(Label(item, PropertyItem::ValuePath)->text(), c.value) << c.level;
        EXPECT_EQ(Label(item, PropertyItem::NextValuePath)->text(), c.next) << c.level;
        EXPECT_EQ(Shown(item, PropertyItem::CapPath), c.capMark) << c.level;
        // Being at the cap does not hide the button; only the last level does.
        EXPECT_TRUE(Shown(item, PropertyItem::LearnPath));
        EXPECT_FALSE(Shown(item, PropertyItem::LastLevelPath));
        EXPECT_EQ(testing::EnsureChild(item->gameObject(), PropertyItem::IconPath)
                      ->GetComponent<UITextureController>()
                      ->textureName,
                  "slot_icon");
    }
}

TEST_F(PropertyItemTest, TheLastLevelHidesTheLearnButtonAndNextValue) {
    // Altar level 2 lifts the cap to 3, so the row is at its cap and at its last level at once.
    // The last-level mark wins and the cap mark stays off.
    Altar(2);
    PropertyItem* item = Row(3);
    EXPECT_EQ(Label(item, PropertyItem::LevelPath)->text(), "3/3");
    EXPECT_TRUE(Shown(item, PropertyItem::LastLevelPath));
    EXPECT_FALSE(Shown(item, PropertyItem::LearnPath));
    EXPECT_FALSE(Shown(item, PropertyItem::NextValuePath));
    EXPECT_FALSE(Shown(item, PropertyItem::CapPath));
}

TEST_F(PropertyItemTest, AnAltarLevelWithoutSlotsLeavesTheRowAsItWas) {
    // No slot row needs altar level 5, so no cap is found and the row is left unfilled, even
    // though level 1 itself has a config row.
    Altar(5);
    PropertyItem* item = Row(1);
    EXPECT_EQ(Label(item, PropertyItem::LevelPath)->text(), "old");
    EXPECT_EQ(Label(item, PropertyItem::ValuePath)->text(), "old");
    EXPECT_EQ(Label(item, PropertyItem::CostPath)->text(), "old");
    EXPECT_TRUE(Shown(item, PropertyItem::LearnPath));
}

TEST_F(PropertyItemTest, TheCostIsRedWhileTheContributionFallsShort) {
    Altar(1);
    // The two amounts sit on either side of the border: 29 is one short of the cost, and exactly
    // 30 is enough.
    for (auto [contribution, red] : {std::pair{29, true}, std::pair{30, false}}) {
        Contribution(contribution);
        // A new row is built for each amount, since the colour is chosen in Init.
        UILabel* cost = Label(Row(1), PropertyItem::CostPath);
        EXPECT_EQ(cost->text(), "30");
        // Red and white differ in the green part, 0 against 1, while the red part is 1 in both.
        EXPECT_EQ(cost->color().g, red ? 0.0f : 1.0f) << contribution;
        EXPECT_EQ(cost->color().r, 1.0f);
    }
}

}  // namespace
}  // namespace zt
