/*
 * Runs the colour window against the fashion manager and checks both what the slots show and what
 * the manager holds. The fixture installs prices, notice texts and prepared fashions, then
 * delivers them as a server message, so tests start from the state a login would leave. OpenOn
 * brings the window up for one fashion; the tests then call the click handlers directly and step
 * frames until the effect has arrived. Results are read from the widgets, from the manager's
 * selected solution and preview flag, and from the notices collected in events. The manager, the
 * UI manager, the item callback and the time scale are shared state, so the order of opening,
 * clearing and closing matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/fashion/UIFashionColourPanel.h"
#include "features/fashion/UIRandomColorPanel.h"
#include "features/fashion/UISelectColorPanel.h"
#include "features/fashion/tests/FashionWindowTestSupport.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TweenRotation.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UILabel.h"

// The colour window and its two pages opened through the UI manager from
// their prefab: solution and block slots, closing back to the solution in
// use, the wheel of a random colour, the preview switch and the picker.
namespace zt {
namespace {

using namespace fashiontest;
using Panel = UIFashionColourPanel;

class FashionColourWindowTest : public FashionWindowTest {
public:
    // Extends the common fashion configuration. Tests recognise a notice by its text, so every
    // code gets a different one; two codes sharing a text would hide the wrong notice being
    // raised.
    testing::CompanionConfigBuilder Config() override {
        testing::CompanionConfigBuilder config = FashionConfig();
        // The wheel's four colours lie a quarter turn apart in list order, so 7, at index 2,
        // stands at 180 degrees and 5 at 0. The roll test depends on this order.
        config.FashionSystem({.randomColorCost = "9001,1",
                              .randomColors = {5, 6, 7, 8},
                              .specialColors = {{3, "9001,2"}},
                              .slnCosts = {{2, "9001,1"}, {3, "9001,1"}},
                              .grades = {{2, "9002,10"}}})
            .NoticeCode(Panel::RolledCode, "rolled")
            .NoticeCode(UIRandomColorPanel::RollEndCode, "roll end")
            .NoticeCode(UIRandomColorPanel::NothingToPreviewCode, "nothing to preview")
            .NoticeCode(UISelectColorPanel::LockedCode, "locked")
            .NoticeCode(UISelectColorPanel::SameColourCode, "same colour");
        return config;
    }
    // Replaces two whole entries of the standard message by index. mutable_fashions does not grow
    // the list, so StandardInit must keep at least five fashions, and a reordering there would
    // overwrite different ones.
    void SetUp() override {
        FashionWindowTest::SetUp();
        StaticStringMgr::GetInstance()->AddStaticString(13, UISelectColorPanel::PickedKey, "picked {0}");
        // 3002: solutions 1 and 2 offered, 3 and 4 locked; 3006: all unlocked.
        pb::PBMsgS2CFashionInit init = StandardInit();
        *init.mutable_fashions(1) = Owned(3002, {Sln(pb::EFASHION_SLN_UNLOCKED, {1, 2}),
                                                 Sln(pb::EFASHION_SLN_USING, {3, 4}, {3, 4}),
                                                 Sln(pb::EFASHION_SLN_UNLOCKED, {5, 6}), Sln(pb::EFASHION_SLN_LOCKED, {}),
                                                 Sln(pb::EFASHION_SLN_LOCKED, {})});
        *init.mutable_fashions(4) = Owned(3006, {Sln(pb::EFASHION_SLN_UNLOCKED, {1}), Sln(pb::EFASHION_SLN_UNLOCKED, {2}),
                                                 Sln(pb::EFASHION_SLN_USING, {3})});
        // In fashion 3002 the list index is the solution number: index 1 is in use with colours 3
        // and 4, index 2 holds 5 and 6, and index 0 gets no slot. The second colour list of a
        // solution is its unsaved colours.
        Deliver(pb::ID_S2C_FASHION_INIT, init);
    }
    // Opens the colour window over the fashion window, passing the fashion id as a boxed argument.
    // The fashion window is shown first at position 3, which is the position the closing test
    // expects to find again. A timeout is recorded without ending the helper, and the cast gives
    // null if the panel is missing or of another type.
    Panel* OpenOn(int fashionId) {
        fashions()->ShowFashionPanel(3);
        runtime::BoxArray args;
        args.push_back(runtime::Box(fashionId));
        auto* ui = SingleBase<ZtUIManager>::GetInstance();
        ui->ShowPanel(FashionManager::ColourPanelName, true, FashionManager::FashionPanelName, args);
        EXPECT_TRUE(testing::PumpUntil(frames.frames, [&] { return ui->IsPanelVisible(FashionManager::ColourPanelName); }));
        frames.Step();
        frames.Step();
        return dynamic_cast<Panel*>(ui->GetPanel(FashionManager::ColourPanelName));
    }
    // Shown slots: the number, "+number" for the unlock slot, "*" when selected.
    static std::vector<std::string> Slots(const std::vector<UIFashionSlnItem*>& items) {
        std::vector<std::string> slots;
        for (const UIFashionSlnItem* item : items) {
            // Hidden items stay in the panel's list but are left out here, so positions in the
            // result match those in the list only while no hidden item comes earlier.
            if (!item->gameObject()->activeSelf()) continue;
            std::string text;
            // An unlock slot is read from its number field and an ordinary slot from its label, so
            // the ordinary ones also prove what the player sees. A lock showing for solution 3
            // gives "+3".
            if (item->lock->activeSelf())
                text.append("+").append(std::to_string(item->number));
            else
                text = item->numLabel->text();
            if (item->selected->activeSelf()) text += "*";
            slots.push_back(text);
        }
        return slots;
    }
};

TEST_F(FashionColourWindowTest, SolutionSlotsOfferTheUnlockedSolutionsAndOneUnlockSlot) {
    struct Case {
        const char* what;
        int fashion;
        std::vector<std::string> solutions, blocks;
    };
    const std::vector<Case> cases = {
        {"two offered, two locked", 3002, {"1*", "2", "+3"}, {"1*", "2"}},
        // Its only solution is number 1 of a list of one: reselecting by
        // that number must not read past the list.
        {"a single solution", 3005, {"1*"}, {"1*"}},
        {"all unlocked", 3006, {"1", "2*"}, {"1*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Panel* panel = OpenOn(c.fashion);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Slots(panel->get_SlnItems()), c.solutions);
        EXPECT_EQ(Slots(panel->get_BlockItems()), c.blocks);
        ASSERT_TRUE(fashions()->SelectColorSln);
        // One block per saved colour: the solution in use of 3002 saves colours 3 and 4 and shows
        // two blocks, that of 3006 saves colour 3 alone and shows one.
        EXPECT_EQ(fashions()->SelectColorSln->saved_color().colour_id_size(), static_cast<int>(c.blocks.size()));
        panel->OnClickCloseBtn();
        // Waits until the window is really gone. Otherwise the next OpenOn could find the old
        // window still visible and return before the new fashion is shown.
        ASSERT_TRUE(testing::PumpUntil(frames.frames, [] {
            return !SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(FashionManager::ColourPanelName);
        }));
    }
}

TEST_F(FashionColourWindowTest, SlotClicksSelectAndClosingReturnsToTheSolutionInUse) {
    Panel* panel = OpenOn(3002);
    // List indexes start at 0 while the slots are numbered from 1, so this clicks block 2.
    panel->get_BlockItems()[1]->OnSlnClick();
    EXPECT_EQ(Slots(panel->get_BlockItems()), (std::vector<std::string>{"1", "2*"}));
    // Block 2 is still selected when solution 2 is chosen. The blocks then read "1*" again, which
    // shows that a change of solution puts the block selection back to the first.
    panel->get_SlnItems()[1]->OnSlnClick();
    EXPECT_EQ(Slots(panel->get_SlnItems()), (std::vector<std::string>{"1", "2*", "+3"}));
    EXPECT_EQ(Slots(panel->get_BlockItems()), (std::vector<std::string>{"1*", "2"})) << "the blocks of solution 2";
    EXPECT_EQ(Ids(fashions()->SelectColorSln->saved_color().colour_id()), (std::vector<int>{5, 6}));
    EXPECT_FALSE(panel->get_SlnItems()[2]->solution) << "the unlock slot asks for solution 3";
    EXPECT_EQ(panel->get_SlnItems()[2]->number, 3);

    // Solution 2 is the selected one at this moment, while the server's state still has solution 1
    // in use, so the checks after closing can tell the two apart.
    panel->OnClickCloseBtn();
    ASSERT_TRUE(testing::PumpUntil(frames.frames, [] {
        return !SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(FashionManager::ColourPanelName);
    }));
    EXPECT_EQ(fashions()->get_FashionPos(), 3);
    EXPECT_EQ(fashions()->get_FashionId(), 3002);
    EXPECT_EQ(fashions()->SlnId, 1) << "the solution in use, not the one last chosen";
    EXPECT_EQ(Ids(fashions()->SelectColorSln->saved_color().colour_id()), (std::vector<int>{3, 4}));
}

TEST_F(FashionColourWindowTest, ARolledColourSpinsTheWheelFromRestAndPreviewsOnItsEnd) {
    Panel* panel = OpenOn(3002);
    UIRandomColorPanel* page = panel->randomPage;
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->wheelTween, nullptr);
    // Drops whatever opening the window raised, because the next check compares the whole list of
    // notices.
    events.Clear();
    page->OnClickPreviewBtn();
    EXPECT_EQ(events.texts, std::vector<std::string>{"nothing to preview"}) << "the unsaved colours equal the saved";
    EXPECT_FALSE(fashions()->PreViewState);

    // The second draw lands on angle 0, so the wheel must still make its two turns when the target
    // equals the rest position. It also repeats the roll on the same tween, which would expose a
    // finish handler added twice.
    for (int unsaved : {7, 5}) {
        SCOPED_TRACE(unsaved);
        events.Clear();
        pb::PBMsgS2CRandomFashionColorResponse drawn;
        *drawn.mutable_fashion() = Owned(3002, {Sln(pb::EFASHION_SLN_UNLOCKED, {1, 2}),
                                                Sln(pb::EFASHION_SLN_USING, {3, 4}, {unsaved, 4})});
        Deliver(pb::ID_S2C_COLOR_FASHION_RANDOM_RESPONSE, drawn, 0.0f);
        const float angle = unsaved == 7 ? 180.0f : 0.0f;
        // Colour 7 gives 180 + 720 = 900 and colour 5 gives 720. The target is held as Euler
        // angles because a quaternion cannot tell 900 degrees from 180 and would lose the turns.
        EXPECT_EQ(page->wheelTween->to, engine::Vector3(0, 0, angle + 720)) << "two full turns, kept unnormalised";
        EXPECT_EQ(page->wheelTween->onFinished.size(), 1u);
        EXPECT_EQ(events.texts, std::vector<std::string>{"rolled"});
        // The draw alone does not switch the preview on; that happens when the tween finishes, as
        // the stepping below shows.
        EXPECT_FALSE(fashions()->PreViewState);
    }
    // Turns the wheel away from rest first, since a wheel already at identity would pass the check
    // without being reset.
    page->wheel->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 33));
    page->StartRoll(180.0f);
    EXPECT_EQ(page->wheel->transform()->localRotation(), engine::Quaternion::identity()) << "a roll starts from rest";
    EXPECT_EQ(page->wheelTween->onFinished.size(), 1u) << "replaced, not added";
    events.Clear();
    // Runs the tween for up to 100 steps. The notices were cleared after the roll began, so the
    // single "roll end" proves that the finish handler ran once.
    ASSERT_TRUE(frames.frames.StepUntil([] { return Singleton<FashionManager>::GetInstance()->PreViewState; }, 100));
    EXPECT_EQ(events.texts, std::vector<std::string>{"roll end"});
    // The last draw left the unsaved colours at 5 and 4 against the saved 3 and 4, so this click
    // is accepted and turns the preview off instead of raising the notice.
    page->OnClickPreviewBtn();
    EXPECT_FALSE(fashions()->PreViewState) << "the colours differ: the preview switches";
}

TEST_F(FashionColourWindowTest, ThePlayAnimationWaitsThePrefabsGameTimeThenMarksThePagePlayedAtTheUnscaledTime) {
    Panel* panel = OpenOn(3002);
    UIRandomColorPanel* page = panel->randomPage;
    ASSERT_NE(page, nullptr);
    // The expected wait below is worked out from the builder's constant, so the page must have
    // taken exactly that time from the prefab.
    ASSERT_FLOAT_EQ(page->animTime, testing::FashionWindowBuilder::PlayAnimSeconds);
    // At double speed the wait takes half the unscaled time.
    engine::Time::SetTimeScale(2.0f);
    const float started = engine::Time::unscaledTime();
    page->StartCoroutine(page->StartPlayAnim());
    EXPECT_FALSE(page->isPlayed);
    ASSERT_TRUE(frames.frames.StepUntil([&] { return page->isPlayed; }, 100, 0.05f));
    EXPECT_FLOAT_EQ(page->playedTime, engine::Time::unscaledTime());
    // The wait counts scaled time: a prefab time of 1 second would end after 0.5 unscaled seconds.
    // The tolerance is one step of 0.05, because the end is noticed at a frame, plus a little for
    // rounding.
    EXPECT_NEAR(page->playedTime - started, testing::FashionWindowBuilder::PlayAnimSeconds / 2, 0.05f + 1e-4f);
    // The time scale is static and outlives the test, so it is put back to normal speed.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(FashionColourWindowTest, ThePickerShowsTheCostAndApplyOnlyForAPickedColour) {
    Panel* panel = OpenOn(3002);
    UISelectColorPanel* page = panel->selectPage;
    ASSERT_NE(page, nullptr);
    // Fills the list without a pick; the rows are fetched after the following frame.
    page->Fresh(false);
    frames.Step();
    // Order of the flags: cost slot, apply button, label of the picked colour, label for no
    // colour. The last one is the opposite of the other three in every state checked here.
    auto shown = [&] {
        return std::vector<bool>{page->costSlot->gameObject()->activeSelf(), page->applyBtn->activeSelf(),
                                 page->pickedLabel->gameObject()->activeSelf(),
                                 page->noColourLabel->gameObject()->activeSelf()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
    auto rows = page->list->GetInstanceList<UISelectColorItem>();
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(rows[0]->colourId, 3);
    fashions()->OnSelectBlockIndex(1);
    rows[0]->OnSelectColor();
    frames.Step();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false}));
    // A row click toggles: clicking the row already picked removes the pick and brings back the
    // starting state.
    rows[0]->OnSelectColor();
    frames.Step();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true})) << "the same colour again clears the pick";
}

TEST_F(FashionColourWindowTest, TheColourCallbackIsTheNewestPickersAndGoesWithIt) {
    auto picker = [] { return engine::GameObject::Create("Picker")->AddComponent<UISelectColorPanel>(); };
    // The callback is one static shared by all rows, and the picker created last owns it, so the
    // two must be created in this order.
    UISelectColorPanel* older = picker();
    UISelectColorPanel* newer = picker();
    // The frame after Destroy lets the picker's teardown run. A teardown that cleared the callback
    // without checking whose it is would fail the next check.
    engine::Object::Destroy(older->gameObject());
    frames.Step();
    EXPECT_TRUE(UISelectColorItem::callBack) << "the older picker's end left the newer one's callback";
    engine::Object::Destroy(newer->gameObject());
    frames.Step();
    EXPECT_FALSE(UISelectColorItem::callBack);
    // A colour picked from a row that outlives its picker reaches no freed picker.
    engine::GameObject::Create("Row")->AddComponent<UISelectColorItem>()->OnSelectColor();
}

TEST_F(FashionColourWindowTest, ALockedFashionAndTheBlocksOwnColourSendNothing) {
    Panel* panel = OpenOn(3003);
    events.Clear();
    // Both pages refuse with the same notice, so the list must hold it twice, once per click.
    panel->randomPage->OnClickColourBtn();
    panel->selectPage->OnClickColorBtn();
    EXPECT_EQ(events.texts, (std::vector<std::string>{"locked", "locked"}));

    panel->OnClickCloseBtn();
    panel = OpenOn(3002);
    panel->selectPage->Fresh(false);
    frames.Step();
    events.Clear();
    // Row 0 is colour 3, the colour already saved in the block selected on opening, so the apply
    // click ends in a notice.
    panel->selectPage->list->GetInstanceList<UISelectColorItem>()[0]->OnSelectColor();
    panel->selectPage->OnClickColorBtn();
    EXPECT_EQ(events.texts, std::vector<std::string>{"same colour"}) << "block 1 is saved in colour 3";
    EXPECT_TRUE(Sent<pb::PBMsgC2SRandomFashionColorRequest>(pb::ID_C2S_COLOR_FASHION_RANDOM_REQUEST, 0).empty());
}

}  // namespace
}  // namespace zt
