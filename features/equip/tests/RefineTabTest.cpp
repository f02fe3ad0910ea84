/*
 * Drives the refine panel over worn pieces and checks what it shows and which requests it sends. A
 * case sends a storage with Wear, overwrites one slot's rebuild data with Rebuild where it needs a
 * roll, and then calls Open or Show so that the panel reads it. Rebuild edits the piece that the
 * storage message created, so it comes after Wear and is repeated when Wear runs again. The tab
 * object is kept between Opens, so one piece is shown over what the previous one left. Requests
 * and notices add up over a whole test, and the counts expected later include the earlier ones.
 */
#include <gtest/gtest.h>

#include "features/equip/EquipPromotePredefine.h"
#include "features/equip/UIEquipPropertyGrid.h"
#include "features/equip/UIRefinePanel.h"
#include "features/equip/tests/EquipTestSupport.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "protocol/messages/equip_improve.pb.h"
#include "shell/GameScripts.h"
#include "testing/EquipPromoteTabBuilder.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

// The refine tab on its own object tree over worn pieces, with the
// requests on the wire and the manual clock.
namespace zt {
namespace {

using namespace equiptest;
using testing::EquipConfigBuilder;

// The event id the log listens for; the first argument of such an event is the text that Notices
// collects.
constexpr int Notice = 107;
// A stampable cloak whose level lies outside every stamp band.
constexpr int Cloak = 1010;

// Keeps one tab per test and reaches its widgets by object path from the root, so the cases depend
// on the names in the prefab that EquipPromoteTabBuilder makes.
class RefineTabTest : public ConnectedEquip {
protected:
    void SetUp() override {
        // Both script sets are registered before Open instantiates the first tab, which is built
        // from widget and game components.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        // Dress (level 40, class 4): four addition and two multi attributes
        // at most, a refine costs one stone. Sword (30, class 3): six and four.
        EquipConfigBuilder config;
        // The maxima set the divisor of the quality grade: 4 + 2 = 6 for the dress and 6 + 4 = 10
        // for the sword. The band from 1 to 45 takes in their levels 40 and 30 and leaves out the
        // cloak's 50.
        config
            .Promote({{.lvMin = 1, .lvMax = 45, .color = 4, .firstConsume = "4001,1", .consume = "4001,1",
                       .additionCounts = {4}, .multiCounts = {2}, .refines = {{3, "4001,1"}}},
                      {.lvMin = 1, .lvMax = 45, .color = 3, .firstConsume = "4001,1", .consume = "4001,1",
                       .additionCounts = {6}, .multiCounts = {4}, .refines = {{1, "4001,1"}}}},
                     3)
            .StaticStrings("EquipStar", {{UIRefinePanel::StampInfoKey, "stamp {0} {1}/{2} {3} {4}/{5}"},
                                         {UIRefinePanel::RefineCountKey, "refine {0} {1}/{2} {3} {4}/{5}"},
                                         {UIRefinePanel::ReRefineKey, "again"},
                                         {UIRefinePanel::FirstRefineKey, "first"},
                                         {EquipPromoteController::WeakerRefineKey, "weaker?"}});
        auto items = EquipItems();
        // The cloak has canStamp set but level 50 is above lvMax 45, so it passes the stampable
        // check and stops at the missing first stamp cost. That is how its notice differs from the
        // helmet's.
        items.Item({.id = Cloak, .family = 1, .type = 100, .itemClass = 4, .level = 50, .occupations = "10",
                    .equipType = 5, .equipSlot = 5, .canStamp = true})
            .MsgCode(UIRefinePanel::NoStampCostCode, "no stamp cost");
        Install(config, items);
        Player(30);
    }
    // Worn: sword, helmet, dress, a stone in slot 4 (no equipment row) and
    // the cloak; the bag holds `stones` refine stones.
    void Wear(int stones) {
        std::vector<testing::GridSpec> bag;
        // With zero stones the bag gets no entry at all, rather than an entry with a count of 0.
        if (stones) bag.push_back({.pos = 1, .tpl = Stone, .num = stones});
        SendBag(testing::MakeEquipStorage({{.slot = 1, .tpl = Sword},
                                           {.slot = 2, .tpl = Helmet},
                                           {.slot = 3, .tpl = Dress},
                                           {.slot = 4, .tpl = Stone},
                                           {.slot = 5, .tpl = Cloak}}),
                bag);
        // Puts the hub on the worn pieces, so a case that has switched it to the bag can call Wear
        // again to get back.
        Hub()->OpenRefinePanelFromEquipPos();
    }
    // Selects the slot first, because Show fills the tab from the hub's current selection. The tab
    // is built only while root is null, so a case that needs a fresh one sets root to null before
    // calling this.
    UIRefinePanel* Open(int slot) {
        Hub()->SelectEquipItem(1, slot, 0, 0);
        if (!root) {
            root = engine::Instantiate(testing::EquipPromoteTabBuilder::RefineTab()->Make());
            root->AddComponent<UIRefinePanel>();  // as the window does
        }
        // Fetched on each call so that panel follows root when the tab has been rebuilt.
        panel = root->GetComponent<UIRefinePanel>();
        panel->Show();
        return panel;
    }
    // Writes into the client's worn piece directly, without a server message. The cases call Show
    // or Open afterwards to have the tab read the new data.
    void Rebuild(int slot, const pb::PBEquipRebuildData& data) { Worn()->GetEquipItem(slot)->set_EquipRebuildData(data); }
    engine::GameObject* Child(const std::string& path) const { return ObjectCommon::GetChild(root, path); }
    // The result of Child is dereferenced without a check, so the path must name an object of the
    // tab.
    bool Active(const std::string& path) const { return Child(path)->activeSelf(); }
    std::string Text(const std::string& path) const {
        return ObjectCommon::GetChildComponent<UILabel>(root, path)->text();
    }
    std::string Sprite(const std::string& path) const {
        return ObjectCommon::GetChildComponent<UISprite>(root, path)->spriteName();
    }
    // Calls the listener's click handler directly instead of sending input through the screen.
    void Tap(const std::string& path) { UIEventListener::Get(Child(path))->OnClick(); }
    // Reads the whole log since the start of the test and leaves out events without arguments, so
    // the size only grows from one tap to the next.
    std::vector<std::string> Notices() const {
        std::vector<std::string> texts;
        for (const Raised& r : events.log)
            if (!r.args.empty()) texts.push_back(r.args[0]);
        return texts;
    }

    // Null until the first Open; setting it back to null makes the next Open build a new tab.
    engine::GameObject* root = nullptr;
    UIRefinePanel* panel = nullptr;
    EventLog events{{Notice}};
};

TEST_F(RefineTabTest, TheEmptyLookTheStampHintAndAStampedPieceWithBothLists) {
    Wear(5);
    Hub()->OpenRefinePanelFromPack();  // the bag holds no equipment
    Open(0);
    EXPECT_TRUE(Active("Empty"));
    EXPECT_FALSE(Active("Item"));

    // The second Wear is needed because it ends by opening the panel from the worn side; without
    // it the hub would still be on the bag.
    Wear(5);
    Open(3);
    EXPECT_TRUE(Active("Item"));
    EXPECT_TRUE(Active("Item/StampHint")) << "never stamped";
    EXPECT_FALSE(Active("Item/Refine"));
    EXPECT_EQ(panel->equipSlot, 3);

    // Saved: 10 power, two attributes (one multi). Pending: 12 power.
    Rebuild(3, testing::MakeRebuildData(10, {7, 8}, 0b10, 12, {5, 6, 9}, 0b001));
    panel->Show();
    EXPECT_TRUE(Active("Item/Refine"));
    EXPECT_FALSE(Active("Item/StampHint"));
    // This text and the next count the saved list: two of at most four attributes and one of at
    // most two multi attributes. The pending list has three entries, so a count taken from it
    // would read 3/4.
    EXPECT_EQ(Text("Item/StampInfo"), "[ffffff]stamp [ffd800]4[-] 2/4 [ffd800]2[-] 1/2");
    EXPECT_EQ(Text("Item/Refine/RefineCount"), "[ffffff]refine [ffd800]4[-] 2/4 [ffd800]2[-] 1/2");
    EXPECT_FALSE(Active("Item/Refine/RefineGroup"));
    EXPECT_TRUE(Active("Item/Refine/ReRefineGroup"));
    EXPECT_EQ(Text("Item/Refine/ReRefineGroup/ReRefineBtn/Label"), "again");
    EXPECT_EQ(ObjectCommon::GetChildComponent<UIButton>(root, "Item/Refine/ReRefineGroup/SaveBtn")->gray(), false);
    EXPECT_EQ(Text("Item/Refine/Current/Power"), "10");
    EXPECT_EQ(Text("Item/Refine/Pending/Power"), "12");
    EXPECT_FALSE(Active("Item/Refine/Current/Arrow")) << "the saved side never shows an arrow";
    EXPECT_TRUE(Active("Item/Refine/Pending/Arrow"));
    // Pending power 12 against the saved 10 is a gain, hence the up sprite.
    EXPECT_EQ(Sprite("Item/Refine/Pending/Arrow"), EquipPromotePredefine::PowerUpSprite);
    const auto values = [&](const char* side) {
        std::vector<std::string> shown;
        for (UIEquipPropertyInfo* row :
             ObjectCommon::GetChildComponent<UIEquipPropertyGrid>(root, std::string("Item/Refine/") + side + "/Grid")
                 ->rows())
            shown.push_back(row->valueLabel()->text());
        return shown;
    };
    // Bit i of a mask marks entry i as a multi attribute, which is shown at three times its stored
    // value. Mask 0b10 turns 7, 8 into 7, 24, and mask 0b001 turns 5, 6, 9 into 15, 6, 9.
    EXPECT_EQ(values("Current"), (std::vector<std::string>{"7", "24"})) << "each side with its own mask";
    EXPECT_EQ(values("Pending"), (std::vector<std::string>{"15", "6", "9"}));
    EXPECT_FALSE(Active("Item/Refine/CompareBtn"));

    // Stamped with no pending roll at the same power: the empty pending side,
    // the first-refine caption, a grey save and no arrow.
    Rebuild(3, testing::MakeRebuildData(10, {7, 8}, 0, 10, {}, 0));
    panel->Show();
    EXPECT_TRUE(Active("Item/Refine/Pending/Empty"));
    EXPECT_FALSE(Active("Item/Refine/Pending/Content"));
    EXPECT_FALSE(Active("Item/Refine/Pending/Power"));
    EXPECT_FALSE(Active("Item/Refine/Pending/Arrow"));
    EXPECT_EQ(Text("Item/Refine/ReRefineGroup/ReRefineBtn/Label"), "first");
    EXPECT_TRUE(ObjectCommon::GetChildComponent<UIButton>(root, "Item/Refine/ReRefineGroup/SaveBtn")->gray());
}

// The score is the saved attributes plus the mask bits that fall on one of them, divided by the
// sum of both maxima. Three attributes with mask 0b101 on the dress give 5 / 6, grade 1, while two
// with mask 0b100 stay at 2 / 6, grade 0. Precision matters at 7 / 10: as a float widened to
// double it is slightly below 0.7 and would miss a threshold held in double.
TEST_F(RefineTabTest, TheSavedListIsGradedInSinglePrecisionWithItsOwnMask) {
    struct Case {
        const char* name;
        int slot;
        std::vector<int> saved;
        // grade is the expected index, used both for the quality sprite and for the quality name.
        int savedMask, pendingMask, grade;
    };
    const Case cases[] = {
        {"(3 + 2) / 6 is 0.83", 3, {1, 2, 3}, 0b101, 0, 1},
        {"8 / 6", 3, {1, 2, 3, 4}, 0b1111, 0, 2},
        {"7 / 10 is exactly the first threshold", 1, {1, 2, 3, 4, 5, 6, 7}, 0, 0, 1},
        {"multi bits beyond the count are not counted", 3, {1, 2}, 0b100, 0, 0},
        // Graded on the pending roll's mask this would read 6 / 6.
        {"the pending mask is not the saved one", 3, {1, 2, 3, 4}, 0, 0b11, 0},
    };
    Wear(5);
    for (const Case& c : cases) {
        // The powers and the pending list stay the same in each case, so the grade can differ only
        // through the slot, the saved list and the two masks.
        Rebuild(c.slot, testing::MakeRebuildData(10, c.saved, c.savedMask, 10, {1, 2}, c.pendingMask));
        Open(c.slot);
        EXPECT_EQ(Sprite("Item/Refine/Quality"), EquipPromotePredefine::stampQualitySprites().at(c.grade)) << c.name;
        EXPECT_EQ(panel->GetStampQuality(), UIRefinePanel::QualityName(c.grade)) << c.name;
    }
}

TEST_F(RefineTabTest, RefineAndSaveSendTheirRequestsWhenAffordable) {
    Wear(0);
    // Pending power 8 is below the saved 10, which is what makes the save ask first.
    Rebuild(3, testing::MakeRebuildData(10, {7, 8}, 0, 8, {5, 6}, 0));
    Open(3);
    Tap("Item/Refine/ReRefineGroup/ReRefineBtn");
    EXPECT_TRUE(Sent(pb::ID_EQUIP_REFINE_REQUEST, 0).empty()) << "no stone in the bag";

    // A weaker pending roll is saved only after the question.
    Tap("Item/Refine/ReRefineGroup/SaveBtn");
    EXPECT_TRUE(Sent(pb::ID_REFINE_REPLACE_REQUEST, 0).empty());
    EXPECT_EQ(DialogBoxManager::GetInstance()->strMessageInfo(), "weaker?");
    // The right button is the confirming one; the replace request goes out only after it.
    DialogBoxManager::GetInstance()->TriggerFun(DialogBoxManager::Right);
    ASSERT_EQ(Sent(pb::ID_REFINE_REPLACE_REQUEST, 1).size(), 1u);

    Wear(3);
    // The pending power is 12 but the pending list is empty. The save below sends nothing, so it
    // is the list and not the power that decides whether a roll is pending.
    Rebuild(3, testing::MakeRebuildData(10, {7, 8}, 0, 12, {}, 0));
    Open(3);
    Tap("Item/Refine/ReRefineGroup/SaveBtn");
    Tap("Item/Refine/ReRefineGroup/ReRefineBtn");
    const auto refines = Sent(pb::ID_EQUIP_REFINE_REQUEST, 1);
    ASSERT_EQ(refines.size(), 1u);
    EXPECT_EQ(Parse<pb::PBMsgC2SEquipRefineRequest>(refines[0]).equip_pos(), 3);
    // The one request counted here is the save confirmed earlier in this test.
    EXPECT_EQ(Sent(pb::ID_REFINE_REPLACE_REQUEST, 1).size(), 1u) << "nothing pending, nothing saved";

    // A worn piece without an equipment row: no cost, and its refine goes out
    // for the server to judge.
    Rebuild(4, testing::MakeRebuildData(10, {7}, 0, 12, {5}, 0));
    root = nullptr;  // a tab that has shown no cost yet
    Open(4);
    // The hub has slot 4 selected, yet the panel keeps no slot of its own for a piece without an
    // equipment row.
    EXPECT_EQ(panel->equipSlot, EquipItem::NoSlot);
    EXPECT_FALSE(ObjectCommon::GetChildComponent<UIItemNormalScr>(root, "Item/Refine/CostSlot")->TplID() == Stone);
    // The stones are taken away so that the refine below can go out only because there is no cost
    // to check; the dress was held back with the same empty bag.
    Wear(0);
    Rebuild(4, testing::MakeRebuildData(10, {7}, 0, 12, {5}, 0));
    Open(4);
    Tap("Item/Refine/ReRefineGroup/ReRefineBtn");
    EXPECT_EQ(Sent(pb::ID_EQUIP_REFINE_REQUEST, 2).size(), 2u);
}

// Slot 2 stops at the stampable check and slot 5 at the cost lookup, each with its own notice and
// no change of the promote type. The dress in slot 3 passes both and adds no notice.
TEST_F(RefineTabTest, GoingToStampingNeedsAStampablePieceWithAFirstStampCost) {
    Wear(5);
    Open(2);
    Tap("Item/StampHint/GoStampBtn");
    Open(5);
    Tap("Item/StampHint/GoStampBtn");
    EXPECT_EQ(Notices(), (std::vector<std::string>{"cannot stamp", "no stamp cost"}));
    EXPECT_EQ(Hub()->get_PromoteType(), PROMOTE_REFINE);
    Open(3);
    // The type was already PROMOTE_REFINE, so it is moved away first; otherwise the last check
    // would pass without any switch.
    Hub()->set_PromoteType(PROMOTE_ENGRAVE);
    Tap("Item/StampHint/GoStampBtn");
    EXPECT_EQ(Notices().size(), 2u);
    EXPECT_EQ(Hub()->get_PromoteType(), PROMOTE_REFINE) << "switched to stamping, which the refine view hosts";
}

TEST_F(RefineTabTest, TheRefineEffectHoldsTheTabForFourTenthsOfASecond) {
    Wear(5);
    Rebuild(3, testing::MakeRebuildData(10, {7}, 0, 12, {5}, 0));
    Open(3);
    panel->PlayParticle(0);
    EXPECT_EQ(ObjectCommon::GetChildComponent<UIParticleController>(root, "Item/Refine/Effect")->calls,
              (std::vector<std::string>{"Stop", "Play"}));
    Rebuild(3, testing::MakeRebuildData(10, {7}, 0, 14, {5}, 0));
    // Show during the effect leaves the old texts in place, so the new power 14 must not appear
    // yet.
    panel->Show();
    EXPECT_EQ(Text("Item/Refine/Pending/Power"), "12") << "held while the effect plays";
    frames.Run(0.3f);
    EXPECT_EQ(Text("Item/Refine/Pending/Power"), "12");
    // 0.3 + 0.2 seconds passes the 0.4 second wait. The test does not call Show again: the tab
    // refreshes itself when the wait ends.
    frames.Run(0.2f);
    EXPECT_FALSE(panel->isPlaying);
    EXPECT_EQ(Text("Item/Refine/Pending/Power"), "14") << "shown again when the wait ends";
}

}  // namespace
}  // namespace zt
