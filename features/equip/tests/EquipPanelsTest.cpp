/*
 * Checks the strengthen tab, its resonance window and the stamp view by what their objects show
 * and by the requests they send. For the strengthen tab a test calls Configure for the tables and
 * the player, Slots for the server's slot data, OpenPanel for the tree and its event handlers, and
 * Answer for a server result. The steps build on one another, since the tab draws from the slot
 * that Slots has selected in the hub. Waits, locks and effects run on stepped time, so tests stop
 * just before and just after a limit. The stamp tests work in the same way on the dress worn in
 * slot 3.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "features/equip/EquipPromotePredefine.h"
#include "features/equip/UIEquipPropertyGrid.h"
#include "features/equip/UIResonantPanel.h"
#include "features/equip/UIStampPanel.h"
#include "features/equip/UIStrengthenLevel.h"
#include "features/equip/UIStrengthenPanel.h"
#include "features/equip/tests/EquipTestSupport.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "protocol/messages/equip_improve.pb.h"
#include "testing/EquipPanelBuilder.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIEffectTemplete.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/UILabel.h"

// The strengthen tab and the strengthen resonance window, standalone on
// their own object trees, on the manual clock.
namespace zt {
namespace {

using namespace equiptest;
using testing::EquipConfigBuilder;
using testing::EquipSlotSpec;

// `Result` is the event under which both the tab's finish handler and the fixture's own counter
// are registered, so one delivered answer reaches both.
constexpr int Result = 62, Click = UIStrengthenLevel::ClickEvent;

class EquipPanelsTest : public ConnectedEquip {
protected:
    void Configure(int cap) {
        std::vector<testing::StrengthenLevelSpec> levels;
        // Level n gets the bounds n x 10 and n x 20, and the upper one is the full roll: 40 is
        // full at level 2 and 60 at level 3, while 30 at level 2 is not.
        for (int level = 1; level <= 10; ++level) levels.push_back({level, "", {level * 10, level * 20}});
        EquipConfigBuilder config;
        // `cap` is the highest strengthen level for players of level 1 to 100, and so for the
        // level 30 player below. The level table goes on to 10 whatever the cap is.
        config.Strengthen({{1, 100, cap}}, levels)
            .Resonant({2, 3, 4}, {5, 12})
            .StaticStrings("EquipStar", {{UIStrengthenPanel::ResonantTipKey, "resonance at {0}"},
                                         {UIResonantInfo::LevelTitleKey, "Level {0}"},
                                         {UIResonantInfo::CurrentSuffixKey, " (now)"},
                                         {UIResonantInfo::ProgressKey, "{0}/{1}"}});
        Install(config);
        Player(30);
    }
    // Every slot but 3 at level `others`; slot 3 at the given ratios, at
    // their count's level unless the server says another.
    void Slots(std::vector<int> ratios, int others = 5, std::optional<int> level = std::nullopt) {
        std::vector<EquipSlotSpec> slots;
        for (int slot = 1; slot <= 10; ++slot) {
            // Only slot 3 holds a piece. The others have template 0 but still carry strengthen
            // levels, which the resonance counts.
            EquipSlotSpec spec{.slot = slot, .tpl = slot == 3 ? Dress : 0, .strengthLevel = others};
            // The other slots get the full roll of each of their levels.
            for (int l = 1; l <= others; ++l) spec.ratios.push_back(l * 20);
            if (slot == 3) {
                // An explicit level may contradict the number of ratios. The test of extreme
                // server levels uses this to send a level that the list does not back up.
                spec.strengthLevel = level.value_or(static_cast<int>(ratios.size()));
                spec.ratios = ratios;
            }
            slots.push_back(spec);
        }
        SendBag(testing::MakeEquipStorage(slots));
        // Done after the bag has arrived, so the hub selects slot 3 with the new data.
        Hub()->OpenStrengthenPanel(3);
    }
    UIStrengthenPanel* OpenPanel() {
        engine::GameObject* tab = testing::EquipPanelBuilder::StrengthenPanel();
        panel = tab->GetComponent<UIStrengthenPanel>();
        auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
        // The handlers are hooked up by hand because the tab stands alone here. Without them
        // neither a delivered result nor a tapped level would reach it.
        events->RegisterEvent(Result, ZT_DELEGATE(panel, &UIStrengthenPanel::OnStrengthenFinish));
        events->RegisterEvent(Click, ZT_DELEGATE(panel, &UIStrengthenPanel::OnLvClick));
        frames.Step();  // the grid's first layout
        return panel;
    }
    // Taps the level's own widget, which reaches the tab through the click event. A level that is
    // not in the list is passed over and leaves the centre as it was.
    void Centre(int level) {
        for (UIStrengthenLevel* w : panel->levelList())
            if (w->level == level) w->OnLvClick();
    }
    // 0 means that no level is centred; it cannot be mistaken for a level, since those start at 1.
    int Centred() const { return panel->CenteredLevel() ? panel->CenteredLevel()->level : 0; }
    UIButton* Button() const {
        return ObjectCommon::GetChildComponent<UIButton>(panel->gameObject(), "StrengthenBtn");
    }
    // Looks and behaviour are checked together: the state decides how the button is drawn, the
    // collider whether it can be hit. Both have to agree for the button to count as live.
    bool ButtonLive() const {
        return Button()->state() == UIButtonColor::Normal &&
               Button()->gameObject()->GetComponent<engine::Collider>()->enabled();
    }
    UISprite* Ring() const { return ObjectCommon::GetChildComponent<UISprite>(panel->gameObject(), "Ring"); }
    engine::GameObject* Tip() const { return ObjectCommon::GetChild(panel->gameObject(), "ResonantTip"); }
    // Answers a strengthen with a roll, as the server's 1103 (and 1091) would.
    void Answer(int id, int level, int ratio) {
        // The wait ends when the result event has been counted, not merely when the message has
        // been sent. The count then goes back to 0, so that the next call waits for its own event.
        ASSERT_TRUE(Deliver(id, testing::StrengthenAnswerBody(0, 3, level, ratio), [&] { return results > 0; }));
        results = 0;
    }

    UIStrengthenPanel* panel = nullptr;
    int results = 0;
    // The initializer registers the counter while the fixture is being constructed, ahead of any
    // panel. It stands after `results` because members are initialised in the order of their
    // declaration and the callback writes to that one. The value itself is not used.
    const bool counting_ = [this] {
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            Result, EventDelegate([this](const ClientEvent&) { ++results; }));
        return true;
    }();
};

// One run of the capped test: the highest level allowed and the level that must then be in the
// middle.
struct CapCase {
    int cap;
    int centred;
};
class EquipPanelsCapTest : public EquipPanelsTest, public ::testing::WithParamInterface<CapCase> {};

// Slot 3 has three levels. With a cap of 10 the next one, 4, is centred; with a cap of 3 there is
// no level 4, so the last one stays in the middle. The same cap later decides whether the
// resonance window has a next level to show.
TEST_P(EquipPanelsCapTest, LevelsUpToTheCapWithTheNextLevelCentred) {
    const CapCase c = GetParam();
    Configure(c.cap);
    Slots({20, 40, 60});
    OpenPanel();
    ASSERT_EQ(static_cast<int>(panel->levelList().size()), c.cap);
    for (int i = 0; i < c.cap; ++i) EXPECT_EQ(panel->levelList()[i]->gameObject()->name(), std::to_string(i + 1));
    EXPECT_EQ(Centred(), c.centred);
    // Index 1 is level 2, whose roll of 40 equals its maximum of 2 x 20, hence the full sprite.
    EXPECT_FLOAT_EQ(panel->levelList()[1]->curValue, 40.0f);
    EXPECT_FLOAT_EQ(panel->levelList()[1]->maxValue, 40.0f);
    EXPECT_EQ(panel->levelList()[1]->stateSprite()->spriteName(), UIStrengthenLevel::FullSprite);
    EXPECT_EQ(panel->levelList()[2]->stateSprite()->spriteName(), UIStrengthenLevel::FullSprite);
    // Level 4 exists only under the higher cap. It has not been rolled yet, so its value is 0 and
    // its sprite the one for a level that is not full.
    if (c.cap == 10) {
        EXPECT_FLOAT_EQ(panel->levelList()[3]->curValue, 0.0f);
        EXPECT_EQ(panel->levelList()[3]->stateSprite()->spriteName(), UIStrengthenLevel::NotFullSprite);
    }

    // The resonance window over the same slots (levels 3 and 4 elsewhere).
    Slots({20, 40, 60}, 4);
    engine::GameObject* root = testing::EquipPanelBuilder::ResonantPanel();
    auto* window = root->GetComponent<UIResonantPanel>();
    int full = 0;
    // The resonance level is that of the lowest slot: slot 3 stands at 3 and the other nine at 4,
    // which gives 3.
    const int level = Hub()->GetCurStrengthenResonantLev(full);
    ASSERT_EQ(level, 3);
    // The arguments have to be in place before the first frame, because that frame starts the
    // window and shows it.
    window->args = runtime::MakeBoxArray(level, full, Hub()->GetNextLevelProgress(level));
    frames.Step();  // Start: OnStart and OnShow
    UIResonantInfo* cur = window->curInfo();
    ASSERT_TRUE(cur && window->nextInfo());
    // With a cap of 3 the current level is the last one. The next side and the separator are then
    // hidden, and the current side moves to the position for standing alone.
    const bool next = c.cap > 3;
    EXPECT_EQ(cur->gameObject()->name(), UIResonantPanel::CurName);
    EXPECT_EQ(cur->title()->text(), "Level 3 (now)");
    EXPECT_TRUE(cur->reachedMark()->activeSelf());
    EXPECT_TRUE(cur->title()->applyGradient());
    EXPECT_EQ(cur->title()->gradientTop(), engine::Color::white());
    EXPECT_EQ(cur->title()->gradientBottom(), engine::Color(1.0f, 222 / 255.0f, 175 / 255.0f, 1.0f));
    // The current level has been reached, so it carries the mark in place of a progress count.
    EXPECT_FALSE(cur->progress()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(cur->transform()->localPosition().x, next ? UIResonantPanel::BothCurX : UIResonantPanel::AloneX);
    EXPECT_EQ(window->nextInfo()->gameObject()->activeSelf(), next);
    EXPECT_EQ(window->separator()->activeSelf(), next);
    EXPECT_TRUE(Hub()->resonantCurReached);
    if (next) {
        UIResonantInfo* other = window->nextInfo();
        EXPECT_EQ(other->gameObject()->name(), UIResonantPanel::NextName);
        EXPECT_FLOAT_EQ(other->transform()->localPosition().x, UIResonantPanel::BothNextX);
        EXPECT_EQ(other->title()->text(), "Level 4");
        // Nine slots are at level 4 already, and only slot 3 is short of it.
        EXPECT_EQ(other->progress()->text(), std::string(UIResonantInfo::ProgressPrefix) + "9/10");
        EXPECT_TRUE(other->goButton()->activeSelf()) << "the promotion window is not open";
    }
}
INSTANTIATE_TEST_SUITE_P(Caps, EquipPanelsCapTest, ::testing::Values(CapCase{10, 4}, CapCase{3, 3}));

TEST_F(EquipPanelsTest, TheButtonStrengthensTheNextLevelOrRollsTheCentredOneAgain) {
    Configure(10);
    Slots({20, 30, 60});
    OpenPanel();
    // Level 2 has a value already, so the button rolls it again and the request names both slot
    // and level.
    Centre(2);
    ASSERT_EQ(Centred(), 2);
    panel->OnStrengthenClick();
    const auto again = Sent(pb::ID_EQUIP_RE_STRENGTHEN_REQUEST, 1);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(Parse<pb::PBMsgC2SEquipReStrengthenRequest>(again[0]).slot(), 3);
    EXPECT_EQ(Parse<pb::PBMsgC2SEquipReStrengthenRequest>(again[0]).strength_level(), 2);
    EXPECT_FALSE(panel->newLevelRequest);

    // With three levels done, 4 is the only one that can be newly strengthened. Both clicks come
    // before the check, so a request sent for 5 would show up as a second one.
    Centre(5);
    panel->OnStrengthenClick();
    Centre(4);
    panel->OnStrengthenClick();
    const auto next = Sent(pb::ID_EQUIP_STRENGTHEN_REQUEST, 1);
    ASSERT_EQ(next.size(), 1u) << "level 5 lies two above the strengthened ones: nothing";
    EXPECT_EQ(Parse<pb::PBMsgC2SEquipStrengthenRequest>(next[0]).slot(), 3);
    EXPECT_TRUE(panel->newLevelRequest);
    // Still the one from the start of the test: neither later click was taken for another roll.
    EXPECT_EQ(Sent(pb::ID_EQUIP_RE_STRENGTHEN_REQUEST, 1).size(), 1u);
}

TEST_F(EquipPanelsTest, ExtremeServerLevelsCentreNoLevelPastTheCap) {
    // The table stays at ten levels, so any next level has to be held within 1 to 10, whatever the
    // server sends.
    Configure(10);
    // No level follows the lowest ones: the grid keeps its first level centred.
    const std::pair<int, int> cases[] = {{std::numeric_limits<std::int32_t>::min(), 1},
                                         {-1, 1},
                                         {9, 10},
                                         {100000, 10},
                                         {std::numeric_limits<std::int32_t>::max(), 10}};
    // From -1 the next level would be 0, which has no entry. 9 leads exactly to the cap, and
    // 100000 lies far beyond it. For the largest int the next number would not even fit the type.
    // The three ratios stay the same throughout, so only the level decides.
    for (const auto& [level, centred] : cases) {
        Slots({20, 30, 60}, 5, level);
        OpenPanel();
        EXPECT_EQ(Centred(), centred) << level;
    }
}

TEST_F(EquipPanelsTest, AFirstRollHoldsTheButtonForASecondAndAReRollWaitsHalfASecond) {
    Configure(10);
    Slots({20, 30, 60});
    OpenPanel();
    int finished = 0;
    // The callback is static and captures a local variable by reference, so it is cleared at the
    // end of the test, before that variable goes out of scope.
    UIStrengthenPanel::onStrengthenFinished = [&] { ++finished; };

    // The next level: the button is held until the first wait has passed.
    panel->OnStrengthenClick();
    ASSERT_EQ(Sent(pb::ID_EQUIP_STRENGTHEN_REQUEST, 1).size(), 1u);
    Answer(pb::ID_EQUIP_STRENGTHEN_RESPONSE, 4, 70);
    EXPECT_EQ(Button()->state(), UIButtonColor::Disabled);
    EXPECT_FALSE(Button()->gameObject()->GetComponent<engine::Collider>()->enabled());
    // Ratios arrive in hundredths of a percent: 70 is kept as 0.7, just as the 35 further down is
    // shown as "0.35%".
    EXPECT_FLOAT_EQ(panel->lastAddValue, 0.7f);
    EXPECT_FLOAT_EQ(panel->finishDelay, 1.0f);
    // 0.9 s is just short of the 1.0 s wait, and the 0.2 s after it carry the clock past the
    // limit. The button and the callback must both change in that second step and not earlier.
    frames.Run(0.9f);
    EXPECT_FALSE(ButtonLive());
    EXPECT_EQ(finished, 0);
    frames.Run(0.2f);
    EXPECT_TRUE(ButtonLive()) << "Show after 1.0 s";
    EXPECT_EQ(finished, 1);
    // The result played a copy of the effect sequence, which has run its
    // steps and final effect and stopped them all; the copy waits in the pool.
    ASSERT_EQ(panel->effectPool().size(), 1u);
    UIEffectTemplete* firstCopy = panel->effectPool()[0];
    // The pooled object must be a copy. The tree's own StrengthenEffect stays the template from
    // which later copies are made.
    ASSERT_NE(firstCopy->gameObject(), ObjectCommon::GetChild(panel->gameObject(), "StrengthenEffect"));
    EXPECT_EQ(ObjectCommon::GetChildComponent<UIParticleController>(firstCopy->gameObject(), "Step2/Effect1")->calls,
              (std::vector<std::string>{"Play", "Stop"}));
    EXPECT_EQ(ObjectCommon::GetChildComponent<UIParticleController>(firstCopy->gameObject(), "Final")->calls,
              (std::vector<std::string>{"Play", "Stop"}));

    // A level that has a value: 0.5 s, and the button stays live throughout.
    Centre(2);
    panel->OnStrengthenClick();
    ASSERT_EQ(Sent(pb::ID_EQUIP_RE_STRENGTHEN_REQUEST, 1).size(), 1u);
    Answer(pb::ID_EQUIP_RE_STRENGTHEN_RESPONSE, 2, 35);
    EXPECT_TRUE(ButtonLive());
    EXPECT_FLOAT_EQ(panel->finishDelay, 0.5f);
    // The same check around the shorter wait: 0.4 s lies before the limit of 0.5 s, 0.6 s after
    // it.
    frames.Run(0.4f);
    EXPECT_EQ(finished, 1);
    frames.Run(0.2f);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(ObjectCommon::GetChildComponent<UILabel>(panel->gameObject(), "Values/LevelValue")->text(), "0.35%");
    ASSERT_EQ(panel->effectPool().size(), 2u) << "a second copy while the pool held one";

    // From two copies on, the last pooled one is reused.
    UIEffectTemplete* secondCopy = panel->effectPool()[1];
    panel->OnStrengthenClick();
    // Requests add up over the test, so the roll sent for the first copy's successor is still
    // counted and this one makes two.
    ASSERT_EQ(Sent(pb::ID_EQUIP_RE_STRENGTHEN_REQUEST, 2).size(), 2u);
    Answer(pb::ID_EQUIP_RE_STRENGTHEN_RESPONSE, 2, 40);
    // Same objects in the same order: the third result added no copy, and the reused one kept its
    // place.
    EXPECT_EQ(panel->effectPool(), (std::vector<UIEffectTemplete*>{firstCopy, secondCopy}));
    UIStrengthenPanel::onStrengthenFinished = nullptr;
}

TEST_F(EquipPanelsTest, TheRingDropsAtOnceAndRisesByLerp) {
    Configure(10);
    Slots({10, 40, 30, 40, 50});  // level 1 at half its full roll (20), level 2 full (40)
    OpenPanel();
    Centre(2);
    // Long enough for the rising fill to settle at its target, which it approaches by steps and
    // never jumps to.
    frames.Run(3.0f);
    EXPECT_NEAR(Ring()->fillAmount(), 1.0f, 1e-3f);
    EXPECT_EQ(Ring()->spriteName(), UIStrengthenPanel::RingFullSprite);
    // Level 1 holds 10 of at most 20, so the target falls from 1.0 to 0.5.
    Centre(1);
    frames.Step(0.1f);
    EXPECT_FLOAT_EQ(Ring()->fillAmount(), 0.5f) << "a lower target is taken at once";
    EXPECT_EQ(Ring()->spriteName(), UIStrengthenPanel::RingSprite);
    Centre(2);  // the ring follows the centred level from the next frame, while the spring still runs
    frames.Step(0.1f);
    // With a frame of 0.1 s and a speed of 5, each step covers half of what is left: 0.5 rises to
    // 0.75 and then to 0.875.
    const float first = 0.5f + 0.5f * engine::Time::deltaTime() * UIStrengthenPanel::FillSpeed;
    EXPECT_NEAR(Ring()->fillAmount(), first, 1e-4f) << "Lerp(fill, target, dt x 5)";
    frames.Step(0.1f);
    EXPECT_NEAR(Ring()->fillAmount(), first + (1.0f - first) * 0.5f, 1e-4f);
}

TEST_F(EquipPanelsTest, ARisenResonanceShowsATipThatGlobalClicksCloseOnlyAfterTwoSeconds) {
    Configure(10);
    // Every other slot at 3; slot 3 at 2: the resonance level is 2.
    Slots({20, 40}, 3);
    OpenPanel();
    // The click stores the resonance level as it is before the roll. The result is later compared
    // with it, so a value taken after the storage update would already be 3 and no rise would be
    // seen.
    panel->OnStrengthenClick();
    ASSERT_EQ(Sent(pb::ID_EQUIP_STRENGTHEN_REQUEST, 1).size(), 1u);
    EXPECT_EQ(panel->savedResonantLevel, 2);
    // The server's storage update lifts slot 3 to 3 before its result.
    ASSERT_TRUE(Deliver(pb::ID_EQUIP_STORAGE_UPDATE,
                        testing::EquipStorageUpdateBody(testing::MakeEquipStorage(
                            {{.slot = 3, .tpl = Dress, .strengthLevel = 3, .ratios = {20, 40, 30}}})),
                        [&] { return Hub()->GetSlotStrengthenByEquipType(3)->strength_level() == 3; }));
    Answer(pb::ID_EQUIP_STRENGTHEN_RESPONSE, 3, 30);
    // Just past the 1.0 s wait of a first roll, after which the tip appears and its lock begins.
    frames.Run(1.05f);
    ASSERT_TRUE(Tip()->activeSelf()) << "3 has a reward within the cap";
    EXPECT_TRUE(panel->resonantTipLocked);
    EXPECT_EQ(ObjectCommon::GetChildComponent<UILabel>(panel->gameObject(), "ResonantTip/Label")->text(),
              "resonance at 3");
    // An object that has nothing to do with the tab, so the tip can only learn of this click by
    // listening to clicks everywhere.
    engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");
    UICamera::Notify(elsewhere, "OnClick");
    EXPECT_TRUE(Tip()->activeSelf()) << "locked for 2.0 s";
    // Passing the 2.0 s only lifts the lock. The tip stays until the next click.
    frames.Run(2.1f);
    EXPECT_FALSE(panel->resonantTipLocked);
    UICamera::Notify(elsewhere, "OnClick");
    EXPECT_FALSE(Tip()->activeSelf());
}

// The stamp view of the worn dress (level 40, quality 4: three addition and
// two multi attributes at most; multi value 3), on the manual clock.
class StampPanelTest : public ConnectedEquip {
protected:
    // The hub is pointed at the worn pieces first and at slot 3 second, and the view takes its
    // piece from that selection. Both calls therefore come after the bag has arrived and before
    // Open.
    void SetUp() override {
        EquipConfigBuilder config;
        config.Promote({{.lvMin = 1, .lvMax = 60, .color = 4, .firstConsume = "4001,1", .consume = "4001,1",
                         .additionCounts = {3}, .multiCounts = {2}}},
                       3)
            .StaticStrings("EquipStar", {{UIEquipPropertyInfo::MultiTagKey, "multi"}});
        Install(config);
        Player(30);
        SendBag(testing::MakeEquipStorage({{.slot = 3, .tpl = Dress}}), {{.pos = 1, .tpl = Stone, .num = 5}});
        Hub()->OpenRefinePanelFromEquipPos();
        Hub()->SelectEquipItem(1, 3, 0, 0);
    }
    // Builds the tree and hands out its view. Tests read the result at once, without stepping a
    // frame.
    UIStampPanel* Open() {
        root = testing::EquipPanelBuilder::StampPanel();
        return root->GetComponent<UIStampPanel>();
    }
    engine::GameObject* Child(const char* path) const { return ObjectCommon::GetChild(root, path); }
    // `side` is "Committed" or "Rolled", the names of the two halves in the tree. Both have the
    // same inner layout, so one path serves for either.
    UIEquipPropertyGrid* Grid(const char* side) const {
        return ObjectCommon::GetChildComponent<UIEquipPropertyGrid>(root, std::string("Content/") + side + "/Grid");
    }
    std::string Quality(const char* side) const {
        return ObjectCommon::GetChildComponent<UISprite>(root, std::string("Content/") + side + "/Quality")->spriteName();
    }
    engine::GameObject* root = nullptr;
};

TEST_F(StampPanelTest, ANeverStampedPieceOffersTheFirstStampAndAnEmptySelectionOnlyTheHint) {
    UIStampPanel* panel = Open();
    EXPECT_TRUE(Child("Content")->activeSelf());
    EXPECT_FALSE(Child("Empty")->activeSelf());
    EXPECT_TRUE(Child("Content/First")->activeSelf());
    EXPECT_FALSE(Child("Content/Again")->activeSelf());
    EXPECT_FALSE(Child("Content/CostSlot")->activeSelf());
    EXPECT_EQ(panel->currentItem(), Worn()->GetEquipItem(3));
    panel->OnFirstStamp();
    ASSERT_EQ(Sent(pb::ID_EQUIP_STAMP_REQUEST, 1).size(), 1u);
    // For a worn piece the position in the request is the number of its slot.
    EXPECT_EQ(Parse<pb::PBMsgC2SEquipStampRequest>(Sent(pb::ID_EQUIP_STAMP_REQUEST, 1)[0]).equip_pos(), 3);

    // Switching the hub to the bag leaves nothing selected, and Show then draws the view again
    // from that state.
    Hub()->OpenRefinePanelFromPack();  // the bag holds no equipment
    ASSERT_EQ(Hub()->GetSelectEquipItem(), nullptr);
    panel->Show();
    EXPECT_TRUE(Child("Empty")->activeSelf());
    EXPECT_FALSE(Child("Content")->activeSelf());
}

// What an attribute row shows: its value, tag, background and fill sprite.
struct Shown {
    std::string value;
    bool tag, bg;
    std::string fill;
    // Lets whole lists of rows be compared in one expectation, with all four parts of each row.
    bool operator==(const Shown&) const = default;
};
// GoogleTest prints rows that differ through this operator; tag and background are mentioned only
// when they are set.
std::ostream& operator<<(std::ostream& out, const Shown& r) {
    return out << r.value << (r.tag ? " tag" : "") << (r.bg ? " bg" : "") << " " << r.fill;
}

TEST_F(StampPanelTest, EachSideIsGradedAndDrawnWithItsOwnCountAndMask) {
    // Committed: two plain attributes. Rolled: two attributes, both multi.
    // Graded on the other side's mask the committed set would read 4 of 5
    // (grade 1), and on R + C the rolled one 6 of 5 (grade 2).
    Worn()->GetEquipItem(3)->set_EquipRebuildData(testing::MakeRebuildData(10, {7, 8}, 0b00, 12, {5, 6}, 0b11));
    Open();
    EXPECT_FALSE(Child("Content/First")->activeSelf());
    EXPECT_TRUE(Child("Content/Again")->activeSelf());
    EXPECT_TRUE(Child("Content/CostSlot")->activeSelf());
    // Each side counts its attributes plus its multi ones against 3 + 2 = 5. The committed side
    // has 2 + 0 = 2 and gets the first sprite, the rolled one 2 + 2 = 4 and gets the second.
    EXPECT_EQ(Quality("Committed"), EquipPromotePredefine::stampQualitySprites().at(0));
    EXPECT_EQ(Quality("Rolled"), EquipPromotePredefine::stampQualitySprites().at(1));
    EXPECT_TRUE(Child("Content/Committed/Content")->activeSelf());
    EXPECT_FALSE(Child("Content/Committed/Placeholder")->activeSelf());
    EXPECT_TRUE(Child("Content/Again/Mark1")->activeSelf());
    EXPECT_FALSE(Child("Content/Again/Mark2")->activeSelf());

    // Reads the rows back from the drawn labels and sprites and not from the data, so a row that
    // was reused but not refreshed would be noticed.
    const auto rows = [](UIEquipPropertyGrid* grid) {
        std::vector<Shown> shown;
        for (UIEquipPropertyInfo* row : grid->rows())
            shown.push_back({row->valueLabel()->text(), row->tagLabel()->gameObject()->activeSelf(),
                             row->background()->activeSelf(), row->fill()->spriteName()});
        return shown;
    };
    const std::string plain = UIEquipPropertyInfo::PlainFillSprite, multi = UIEquipPropertyInfo::MultiFillSprite;
    EXPECT_EQ(rows(Grid("Committed")), (std::vector<Shown>{{"7", false, false, plain}, {"8", false, false, plain}}));
    // Multi rows show the multiplied value: 5 x 3 = 15 and 6 x 3 = 18.
    EXPECT_EQ(rows(Grid("Rolled")), (std::vector<Shown>{{"15", true, true, multi}, {"18", true, true, multi}}));

    // A third rolled attribute, multi only at bit 2: the grid grows and
    // multiplies only that row.
    Worn()->GetEquipItem(3)->set_EquipRebuildData(testing::MakeRebuildData(10, {}, 0, 12, {5, 6, 9}, 0b100));
    // The data was replaced on the piece after the view had been drawn, so it is shown again. Only
    // 9 has its bit set and becomes 27.
    root->GetComponent<UIStampPanel>()->Show();
    EXPECT_EQ(rows(Grid("Rolled")),
              (std::vector<Shown>{{"5", false, false, plain}, {"6", false, false, plain}, {"27", true, true, multi}}));
    // Nothing is committed any more, so the placeholder takes the place of that half's content.
    EXPECT_FALSE(Child("Content/Committed/Content")->activeSelf());
    EXPECT_TRUE(Child("Content/Committed/Placeholder")->activeSelf());
}

TEST_F(StampPanelTest, WhileTheEffectPlaysOnlyTheSaveGoesThrough) {
    Worn()->GetEquipItem(3)->set_EquipRebuildData(testing::MakeRebuildData(10, {7}, 0, 12, {5}, 0));
    UIStampPanel* panel = Open();
    panel->PlayStampParticle();
    // Stop comes before Play, so an effect that is still running starts again from the beginning.
    // The piece has rebuild data, so the effect of the repeat button plays and that of the first
    // stamp stays untouched.
    EXPECT_EQ(ObjectCommon::GetChildComponent<UIParticleController>(root, "Content/Again/Effect")->calls,
              (std::vector<std::string>{"Stop", "Play"}));
    EXPECT_TRUE(ObjectCommon::GetChildComponent<UIParticleController>(root, "Content/First/Effect")->calls.empty());
    frames.Run(0.3f);
    panel->OnReStamp();
    panel->OnFirstStamp();
    // The save is called last. A stamp that was not ignored would have been sent ahead of it, so
    // it could not be missed by the check that follows the save's arrival.
    panel->OnSaveStamp();
    EXPECT_EQ(Sent(pb::ID_STAMP_REPLACE_REQUEST, 1).size(), 1u);
    EXPECT_TRUE(Sent(pb::ID_EQUIP_STAMP_REQUEST, 0).empty()) << "stamps are ignored while the effect plays";
    // That makes 0.5 s in all, when the effect is over, and the same call that was ignored at 0.3
    // s now sends its request.
    frames.Run(0.2f);
    EXPECT_FALSE(panel->isPlaying);
    panel->OnReStamp();
    EXPECT_EQ(Sent(pb::ID_EQUIP_STAMP_REQUEST, 1).size(), 1u);
}

}  // namespace
}  // namespace zt
