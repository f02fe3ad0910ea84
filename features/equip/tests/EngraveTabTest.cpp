/*
 * Engraves a worn dress with a chosen number of matching places and checks what the resonance
 * window and the engrave tab show, play and send for it. SetUp installs the slot's configuration
 * and a level 30 player. A test then sends the storage through Engraved or Slot, which also points
 * the hub at slot 3, and shows the window afterwards so that it draws from that data. The tab's
 * tests keep one panel for their whole run and show it again after a data change, so what it
 * recorded earlier carries over. Requests are counted as a running total for the test.
 */
#include <gtest/gtest.h>

#include "features/equip/EquipPromotePredefine.h"
#include "features/equip/UIEngravePanel.h"
#include "features/equip/UIEquipPropertyGrid.h"
#include "features/equip/UIequip_engrave_resonate.h"
#include "features/equip/tests/EquipTestSupport.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "protocol/messages/equip_improve.pb.h"
#include "shell/GameScripts.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIParticleController.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/enums/item.pb.h"
#include "testing/EquipPromoteTabBuilder.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

// The engrave tab and the engrave resonance window over the worn dress,
// whose slot (opening at level 20, eight places) resonates with trigram 2 at
// 3, 5 and 7 matching places.
namespace zt {
namespace {

using namespace equiptest;
using testing::EngraveAttrSpec;
using testing::EquipConfigBuilder;

// Slot 3 resonates with Thunder, so a place engraved with Wind is one that does not match.
constexpr int Thunder = 2, Wind = 4;
// Local names for two property types; SetUp gives them the texts Atk and Def from which the
// expected lines are built.
constexpr int Attack = pb::PROPERTY_ENERGY_FIXED, Defence = pb::PROPERTY_VITALITY_PERCENTAGE;

class EngraveResonanceTest : public ConnectedEquip {
protected:
    void SetUp() override {
        // Both script sets are registered before a prefab is instantiated, because the tests look
        // up kit widgets and game scripts on the same object tree.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        EquipConfigBuilder config;
        // thresholdProps runs parallel to thresholds: three matches give Attack 10, five give
        // Attack 20 with Defence 5, seven give Defence 30. The texts under the panel's keys all
        // differ, so an expected string such as "power drops" also tells which key was looked up.
        config
            .Engrave({{.equipType = 3, .openLev = 20, .maxCount = 8, .consume = "4002,1", .resonateType = Thunder,
                       .thresholds = {3, 5, 7},
                       .thresholdProps = {{{Attack, 10}}, {{Attack, 20}, {Defence, 5}}, {{Defence, 30}}}}},
                     {{Thunder, "Thunder"}, {Wind, "Wind"}}, {{Thunder, "bg_thunder"}, {Wind, "bg_wind"}})
            .StaticStrings("EquipStar", {{UIEngraveResonateItem::TitleKey, "{0}{1} resonance"},
                                         {UIequip_engrave_resonate::DescKey, "at {0}, {1} or {2}; {0} first"},
                                         {UIEngravePanel::OpenLevelKey, "opens at {0}"},
                                         {UIEngravePanel::ResonateActiveKey, "active"},
                                         {UIEngravePanel::ResonateInactiveKey, "inactive"},
                                         {UIEngravePanel::FirstRollKey, "first"},
                                         {UIEngravePanel::RollAgainKey, "again"},
                                         {UIEngravePanel::StrongerLostKey, "stronger lost"},
                                         {UIEngravePanel::ResonateLostKey, "lose {0} matches"},
                                         {UIEngravePanel::PowerDropKey, "power drops"},
                                         {UIEngravePanel::ResonateDropKey, "resonance drops"}})
            .StaticStrings("EquipSlot", {{pb::EEquipType_Name(static_cast<pb::EEquipType>(3)), "Dress"}})
            .StaticStrings("Bag", {{UIEngravePanel::PosSuffixKey, " slot"}})
            .StaticStrings("Growth", {{pb::EPropertyType_Name(static_cast<pb::EPropertyType>(Attack)), "Atk"},
                                      {pb::EPropertyType_Name(static_cast<pb::EPropertyType>(Defence)), "Def"}});
        Install(config);
        // Ten levels above the slot's opening level, so a test finds the slot open unless it sets
        // a level of its own.
        Player(30);
    }
    // The dress slot engraved with `thunder` places of the slot's trigram.
    void Engraved(int thunder) {
        std::vector<EngraveAttrSpec> attrs;
        // The first places take Thunder and the rest Wind, so the argument is the number of
        // matches. Engraved(4) fills places 0 to 3 with Thunder, which passes the threshold of 3
        // and stays below 5.
        for (int i = 0; i < 8; ++i) attrs.push_back({.pos = i, .bgType = i < thunder ? Thunder : Wind, .value = i});
        SendBag(testing::MakeEquipStorage({{.slot = 3, .tpl = Dress, .engrave = true, .engraved = attrs}}));
        Hub()->OpenEngravePanel(3);
    }
};

TEST_F(EngraveResonanceTest, OneRowPerThresholdWithItsLinesAndTheReachedMark) {
    Engraved(4);
    engine::GameObject* root = engine::Instantiate(testing::EquipPromoteTabBuilder::EngraveResonatePanel()->Make());
    auto* window = root->GetComponent<UIequip_engrave_resonate>();
    frames.Step();  // Start: OnStart and OnShow
    frames.Step();
    EXPECT_EQ(ObjectCommon::GetChildComponent<UILabel>(root, "Desc")->text(), "at 3, 5 or 7; 3 first");

    // One row read back as plain values, so that a single comparison covers title, lines in order
    // and both marks, and a failure concerns the list as a whole.
    struct Row {
        std::string title;
        std::vector<std::string> lines;
        bool active, separator;
        bool operator==(const Row&) const = default;
    };
    // Reads the live objects on every call. A result taken before a refresh does not follow it, so
    // the lambda is called again after the window is redrawn. The value label is looked up below
    // the line's own label.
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
    // With four matches the first threshold is the one reached, so the first row is active. The
    // title colours climb with the thresholds, and the last row goes without a separator because
    // nothing follows it.
    EXPECT_EQ(rows(), (std::vector<Row>{{blue + "Thunder resonance", {"Atk +10"}, true, true},
                                        {purple + "Thunder resonance", {"Atk +20", "Def +5"}, false, true},
                                        {orange + "Thunder resonance", {"Def +30"}, false, false}}));

    // Six matches reach the second threshold; the lines are made afresh.
    Engraved(6);
    // The window has already started, so the refresh is requested by hand instead of waiting for
    // another start.
    window->OnShow();
    frames.Step();
    const auto again = rows();
    ASSERT_EQ(again.size(), 3u);
    // Six matches satisfy the threshold of 3 as well, yet its row loses the mark: the highest
    // threshold reached carries it alone.
    EXPECT_FALSE(again[0].active);
    EXPECT_TRUE(again[1].active);
    EXPECT_EQ(again[1].lines, (std::vector<std::string>{"Atk +20", "Def +5"}));
    for (auto* row : window->rowListView()->GetInstanceList<UIEngraveResonateItem>()) {
        int shown = 0;
        engine::Transform* lines = ObjectCommon::GetChild(row->gameObject(), "Lines")->transform();
        // Counts the active children and not all of them. An old line that is merely hidden does
        // no harm, while one still showing would push the count above the row's own lines.
        for (int i = 0; i < lines->childCount(); ++i) shown += lines->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, static_cast<int>(row->lines().size())) << "the earlier lines are gone";
    }
}


// The engrave tab over the same slot, with a bag of engrave stones.
class EngraveTabTest : public EngraveResonanceTest {
protected:
    // The dress slot: `now` current places of the slot's trigram out of 8 and,
    // when `later` is set, a pending set with that many; powers as given.
    void Slot(int now, std::optional<int> later, int power, int powerCache, int stones = 5) {
        const auto attrs = [](int thunder) {
            std::vector<EngraveAttrSpec> list;
            for (int i = 0; i < 8; ++i) list.push_back({.pos = i, .bgType = i < thunder ? Thunder : Wind, .value = i});
            return list;
        };
        std::vector<testing::GridSpec> bag;
        if (stones) bag.push_back({.pos = 1, .tpl = EngraveStone, .num = stones});
        // An empty pending list stands for no pending set. That differs from passing 0 for
        // `later`, which gives a pending set of eight Wind places without a match.
        SendBag(testing::MakeEquipStorage({{.slot = 3,
                                            .tpl = Dress,
                                            .engrave = true,
                                            .engraved = attrs(now),
                                            .pending = later ? attrs(*later) : std::vector<EngraveAttrSpec>{}}}),
                bag);
        // The powers are written straight into the hub's record, so this has to follow SendBag,
        // which brings the slot, and come before a panel reads them.
        pb::PBSlotEngrave* engrave = Hub()->GetSlotEngraveByEquipType(3);
        engrave->set_power(power);
        engrave->set_power_cache(powerCache);
        Hub()->OpenEngravePanel(3);
    }
    // The first call builds the tab, and later calls show the same panel again. Tests rely on
    // this: the level-up effect compares with a level the panel recorded earlier, and the effects'
    // call lists grow from case to case.
    UIEngravePanel* Open() {
        if (!root) {
            root = engine::Instantiate(testing::EquipPromoteTabBuilder::EngraveTab()->Make());
            panel = root->AddComponent<UIEngravePanel>();  // as the window does
        }
        panel->Show();
        return panel;
    }
    // This and the lookups below start at root, which is null until Open has run.
    engine::GameObject* Child(const std::string& path) const { return ObjectCommon::GetChild(root, path); }
    bool Active(const std::string& path) const { return Child(path)->activeSelf(); }
    std::string Text(const std::string& path) const { return ObjectCommon::GetChildComponent<UILabel>(root, path)->text(); }
    UIParticleController* Effect(const std::string& path) const {
        return ObjectCommon::GetChildComponent<UIParticleController>(root, path);
    }
    // The tap is given to the object's click listener, while gray is a state of its UIButton. The
    // saving test taps a gray button this way and expects that no request follows.
    void Tap(const std::string& path) { UIEventListener::Get(Child(path))->OnClick(); }
    DialogBoxManager* Dialogs() const { return DialogBoxManager::GetInstance(); }

    engine::GameObject* root = nullptr;
    UIEngravePanel* panel = nullptr;
};

TEST_F(EngraveTabTest, EngravingOpensAtTheSlotsOpeningLevel) {
    // The two levels lie on either side of the boundary, which is inclusive: 20 itself opens the
    // slot. The level text is expected in both cases, even while the locked part is hidden.
    for (const auto& [level, open] : {std::pair{19, false}, std::pair{20, true}}) {
        Player(level);
        Slot(4, {}, 10, 0);
        Open();
        EXPECT_EQ(Active("Open"), open) << level;
        EXPECT_EQ(Active("Locked"), !open) << level;
        EXPECT_EQ(Text("Locked/Level"), "opens at 20");
    }
    EXPECT_EQ(Text("PosLabel"), PackPredefine::GetClassColorCode(4) + "Dress slot");
    EXPECT_EQ(ObjectCommon::GetChildComponent<UIItemNormalScr>(root, "EquipSlot")->ID(), 3);
}

TEST_F(EngraveTabTest, TheResonanceLevelColoursTheResonanceAndMarksItsThreshold) {
    struct Case {
        int matches, level, mark;
        std::string colour, state;
    };
    // `level` is the threshold's value and `mark` its index from zero, -1 for none. Six matches
    // reach 5 but not 7, giving level 5 and mark 1, which is the child named "2" because the
    // children count from one.
    const Case cases[] = {
        {2, 0, -1, UIEngravePanel::DefaultColor, "inactive"},
        {4, 3, 0, PackPredefine::GetClassColorCode(2), "active"},
        {6, 5, 1, PackPredefine::GetClassColorCode(3), "active"},
    };
    for (const Case& c : cases) {
        Slot(c.matches, {}, 10, 0);
        Open();
        EXPECT_EQ(Text("Resonate/Name"), c.colour + "Thunder") << c.matches;
        // The same panel is redrawn for every case, so a colour code put before the label's
        // current text would pile up on the second pass.
        EXPECT_EQ(Text("Resonate/Color1"), c.colour + "resonance") << "each time from the prefab's text";
        EXPECT_EQ(Text("Resonate/State"), c.state);
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(Text("Resonate/" + std::to_string(j + 1) + "/Label"), std::to_string(3 + 2 * j));
            EXPECT_EQ(Active("Resonate/" + std::to_string(j + 1) + "/Active"), j == c.mark) << c.matches << "/" << j;
        }
        // Looks at the latest call, since the list still holds those of the earlier cases.
        EXPECT_EQ(Effect("Resonate/Effect")->calls.back(), c.level ? "Play" : "Stop");
    }
    // Each place's trigram background.
    EXPECT_EQ(ObjectCommon::GetChildComponent<UISprite>(root, "AttrBgs/0")->spriteName(), "bg_thunder");
    EXPECT_EQ(ObjectCommon::GetChildComponent<UISprite>(root, "AttrBgs/7")->spriteName(), "bg_wind");
}

TEST_F(EngraveTabTest, TheLevelUpEffectPlaysWhenARollRaisedTheResonance) {
    // The pending set is better on both counts, with power 12 over 10 and six matches over four,
    // so saving it raises no question that would hold back the request.
    Slot(4, 6, 10, 12);
    Open();  // recorded on enable: level 3
    EXPECT_TRUE(Effect("Resonate/UpEffect")->calls.empty());
    Tap("Open/SaveGroup/SaveBtn");  // records level 3 again, saves at once
    ASSERT_EQ(Sent(pb::ID_ENGRAVE_REPLACE_REQUEST, 1).size(), 1u);
    // What was pending is now the current set. Six matches mean level 5 against the recorded 3,
    // and that rise is what plays the effect on the next show.
    Slot(6, {}, 12, 0);  // the answer's data
    Open();
    EXPECT_EQ(Effect("Resonate/UpEffect")->calls, (std::vector<std::string>{"Play"}));
}

TEST_F(EngraveTabTest, RollingAgainWarnsOfAStrongerPendingSetBeforeItsResonance) {
    struct Case {
        const char* name;
        int pendingMatches, powerCache;
        std::string question;  // empty: rolled at once
    };
    // The current set has four matches and power 10. Power 12 brings the power warning even though
    // six matches would be lost too. At power 8 the matches decide: six exceed four, and the text
    // names all six, not the difference of two. Two matches are fewer than four, so nothing is
    // asked.
    const Case cases[] = {
        {"stronger and more matches: the power warning", 6, 12, "stronger lost"},
        {"weaker with more matches: the resonance warning", 6, 8, "lose 6 matches"},
        {"weaker with fewer matches: no question", 2, 8, ""},
    };
    std::size_t sent = 0;
    for (const Case& c : cases) {
        Slot(4, c.pendingMatches, 10, c.powerCache);
        Open();
        // Puts away a dialog left by the case before, so that the question read below belongs to
        // this tap.
        Dialogs()->HidDialogBox();
        EXPECT_EQ(Text("Open/SaveGroup/ReEngraveBtn/Label"), "again");
        Tap("Open/SaveGroup/ReEngraveBtn");
        if (!c.question.empty()) {
            EXPECT_EQ(Dialogs()->strMessageInfo(), c.question) << c.name;
            // The total must stand still while the question is open; the right button then lets
            // the request go.
            EXPECT_EQ(Sent(pb::ID_EQUIP_ENGRAVE_REQUEST, sent).size(), sent) << c.name;
            Dialogs()->TriggerFun(DialogBoxManager::Right);
        }
        ++sent;
        ASSERT_EQ(Sent(pb::ID_EQUIP_ENGRAVE_REQUEST, sent).size(), sent) << c.name;
        EXPECT_EQ(Parse<pb::PBMsgC2SEquipEngraveRequest>(Sent(pb::ID_EQUIP_ENGRAVE_REQUEST, sent).back()).slot_id(), 3);
    }
    // The same matches and powers as the last case, which rolled without a question, so the
    // missing stones are the one difference.
    Slot(4, 2, 10, 8, 0);
    Open();
    Tap("Open/SaveGroup/ReEngraveBtn");
    EXPECT_EQ(Sent(pb::ID_EQUIP_ENGRAVE_REQUEST, sent).size(), sent) << "no stone: nothing is sent";
}

TEST_F(EngraveTabTest, SavingAsksAboutLostPowerOrLostResonanceAndNeedsAPendingSet) {
    Slot(4, {}, 10, 0);
    Open();
    EXPECT_FALSE(Active("Open/Pending"));
    EXPECT_EQ(Text("Open/SaveGroup/ReEngraveBtn/Label"), "first");
    EXPECT_TRUE(ObjectCommon::GetChildComponent<UIButton>(root, "Open/SaveGroup/SaveBtn")->gray());
    EXPECT_TRUE(Active("Open/SaveGroup"));
    EXPECT_FALSE(Active("Open/EngraveGroup"));
    Tap("Open/SaveGroup/SaveBtn");
    EXPECT_TRUE(Sent(pb::ID_ENGRAVE_REPLACE_REQUEST, 0).empty()) << "nothing pending";

    struct Case {
        const char* name;
        int pendingMatches, powerCache;
        std::string question;
        const char* arrow;  // null: hidden
    };
    // Against four matches and power 10, power 8 asks about power although the matches rise. Equal
    // power shows no arrow and leaves the question to the matches, which fall from four to two and
    // below the first threshold. Power 12 with six matches loses nothing and is saved at once.
    const Case cases[] = {
        {"weaker: the power question", 6, 8, "power drops", EquipPromotePredefine::PowerDownSprite},
        {"as strong with fewer matches: only the resonance question", 2, 10, "resonance drops", nullptr},
        {"stronger with more matches: saved at once", 6, 12, "", EquipPromotePredefine::PowerUpSprite},
    };
    std::size_t sent = 0;
    for (const Case& c : cases) {
        Slot(4, c.pendingMatches, 10, c.powerCache);
        Open();
        Dialogs()->HidDialogBox();
        EXPECT_TRUE(Active("Open/Pending"));
        EXPECT_EQ(Active("Open/Pending/Arrow"), c.arrow != nullptr) << c.name;
        // The sprite is compared just when an arrow is expected, as a hidden one may keep the
        // sprite of an earlier case.
        if (c.arrow) {
            EXPECT_EQ(ObjectCommon::GetChildComponent<UISprite>(root, "Open/Pending/Arrow")->spriteName(), c.arrow);
        }
        EXPECT_FALSE(ObjectCommon::GetChildComponent<UIButton>(root, "Open/SaveGroup/SaveBtn")->gray());
        Tap("Open/SaveGroup/SaveBtn");
        if (!c.question.empty()) {
            EXPECT_EQ(Dialogs()->strMessageInfo(), c.question) << c.name;
            EXPECT_EQ(Sent(pb::ID_ENGRAVE_REPLACE_REQUEST, sent).size(), sent) << c.name;
            Dialogs()->TriggerFun(DialogBoxManager::Right);
        }
        ++sent;
        ASSERT_EQ(Sent(pb::ID_ENGRAVE_REPLACE_REQUEST, sent).size(), sent) << c.name;
    }
}

TEST_F(EngraveTabTest, TheFlyEffectHoldsTheTabAndItsRollsForFourTenthsOfASecond) {
    Slot(4, 6, 10, 12);
    Open();
    panel->PlayParticle(2);
    EXPECT_TRUE(panel->isPlaying);
    // Stop comes before Play, so the effect starts from its beginning.
    EXPECT_EQ(Effect("Open/FlyEffect")->calls, (std::vector<std::string>{"Stop", "Play"}));
    engine::Vector3 from, to;
    // The end points are asked of the pending grid for the same place, so the check holds whatever
    // the prefab's layout is.
    ObjectCommon::GetChildComponent<UIEquipPropertyGrid>(root, "Open/Pending/Grid")
        ->GetEngraveParticleTweenPosition(2, from, to);
    auto* tween = Child("Open/FlyEffect")->GetComponent<TweenPosition>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->from, from);
    EXPECT_EQ(tween->to, to);

    // The data changes in mid-flight, and the show that follows must leave the old 12 on the
    // label.
    Hub()->GetSlotEngraveByEquipType(3)->set_power_cache(14);
    panel->Show();
    Tap("Open/SaveGroup/ReEngraveBtn");
    frames.Run(0.3f);
    EXPECT_EQ(Text("Open/Pending/Power"), "12") << "held while the effect flies";
    EXPECT_TRUE(Sent(pb::ID_EQUIP_ENGRAVE_REQUEST, 0).empty()) << "rolls wait too";
    // The two runs add up to half a second and so cross the four-tenths mark. The test does not
    // show the panel again, so the 14 proves that the panel redraws by itself when the flight
    // ends.
    frames.Run(0.2f);
    EXPECT_FALSE(panel->isPlaying);
    EXPECT_EQ(Text("Open/Pending/Power"), "14");
    EXPECT_EQ(Effect("Open/FlyEffect")->calls.back(), "Stop");
}

}  // namespace
}  // namespace zt
