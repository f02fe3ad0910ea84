/*
 * Drives the fashion window as a player would and reads the result back from its widgets.
 * FashionManager holds the current position and piece; opening the panel, tab clicks, row clicks
 * and Select change that state, and the window redraws from it during later frames. That is why
 * the tests step frames between an action and its check. Bag contents arrive as a server message,
 * and the recorded events show what an action raised.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "features/fashion/UInew_fashion_panel.h"
#include "features/fashion/tests/FashionWindowTestSupport.h"
#include "features/items/PackDataManager.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "protocol/messages/item.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ItemFixture.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/hud/ZtUIAvatar.h"

// The fashion window opened through the UI manager from its prefab: tabs,
// the fashion list, the three state panels by the selected piece, swatches,
// the description's refresh on unscaled time and the colour button.
namespace zt {
namespace {

using namespace fashiontest;
using Window = UInew_fashion_panel;

class FashionWindowPanelTest : public FashionWindowTest {
public:
    // Beside the standard catalogue the belt 3007, neither dyeable nor a born default.
    testing::CompanionConfigBuilder Config() override {
        testing::CompanionConfigBuilder config = FashionConfig(false);
        // The belt shares position 4 with 3006. The order of the catalogue groups is also the
        // order of the tabs, so tab 0 is position 3 and tab 3 is position 4.
        config.Fashion({.id = 3007, .pos = 4, .name = "Belt", .consumeList = "9001,1"})
            .FashionCatalogue({{3, {3001, 3002, 3003}}, {2, {3004}}, {1, {3005}}, {4, {3006, 3007}}});
        return config;
    }
    void SetUp() override {
        FashionWindowTest::SetUp();
        // Known words stand in for the window's texts, so labels and the raised hint can be
        // compared exactly.
        StaticStringMgr* texts = StaticStringMgr::GetInstance();
        for (auto [key, text] : std::vector<std::pair<const char*, const char*>>{{Window::WearKey, "wear"},
                                                                                 {Window::TakeOffKey, "take off"},
                                                                                 {Window::NotDyeableKey, "no dye"}})
            texts->AddStaticString(13, key, text);
        Init();
    }
    // Opens the window through the manager and waits until it is visible; the two further frames
    // let it start and fill its lists. A timeout is reported but does not stop the helper, because
    // a fatal assertion needs a function returning void. The result is null if the panel is absent
    // or of another type, so callers check it before use.
    Window* OpenAt(int position) {
        fashions()->ShowFashionPanel(position);
        EXPECT_TRUE(testing::PumpUntil(frames.frames, [] {
            return SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(FashionManager::FashionPanelName);
        }));
        frames.Step();
        frames.Step();
        return dynamic_cast<Window*>(SingleBase<ZtUIManager>::GetInstance()->GetPanel(FashionManager::FashionPanelName));
    }
    // Selects a piece of the current position and lets the lists refill.
    void Select(int id) {
        fashions()->OnSelectOneFashion(id, true);
        frames.Step();
    }
    // Collects the ids in display order, skipping null entries and rows that are switched off, so
    // a row the list keeps hidden does not count as listed.
    static std::vector<int> RowIds(Window* window) {
        std::vector<int> ids;
        for (UIFahionListItem* row : window->fashionList->GetInstanceList<UIFahionListItem>())
            if (row && row->gameObject()->activeSelf()) ids.push_back(row->fashionId);
        return ids;
    }
    // A null pointer reads as hidden. For a GameObject this overload wins over the template below,
    // which goes through a widget's gameObject().
    static bool Shown(engine::GameObject* go) { return go && go->activeSelf(); }
    template <class W>
    static bool Shown(W* widget) {
        return widget && widget->gameObject()->activeSelf();
    }
};

TEST_F(FashionWindowPanelTest, StatePanelsFollowTheSelectedPiece) {
    struct Case {
        const char* what;
        int position, id;
        bool unselected, unlock, dress, colourArea, hint, notDefault, grey, switchShown;
        std::string switchText;
        // Fill amounts of each shown swatch's two halves.
        std::vector<std::pair<float, float>> swatches;
    };
    // The unselected panel appears for a born default or when no piece is found, the unlock panel
    // for a locked piece and the dress panel for one the player can use. Two can show together, as
    // with 3001. A worn born default such as 3004 has no switch button. Two colours fill a swatch
    // half and half, {0.5, 0.5}; a single colour fills the first half fully, {1, 0}.
    const std::vector<Case> cases = {
        {"worn, dyeable, two colours", 3, 3002, false, false, true, true, false, true, false, true, "take off",
         {{0.5f, 0.5f}, {0.5f, 0.5f}}},
        {"born default, another piece worn", 3, 3001, true, false, true, false, false, false, false, true, "wear", {}},
        {"locked and dyeable", 3, 3003, false, true, false, true, false, true, false, true, "wear",
         {{0.5f, 0.5f}}},
        {"worn born default, not dyeable", 2, 3004, true, false, true, false, false, false, true, false, "take off", {}},
        {"worn, one colour", 1, 3005, false, false, true, true, false, true, false, true, "take off", {{1.0f, 0.0f}}},
        {"locked, not dyeable", 4, 3007, false, true, false, false, true, true, true, true, "wear", {}},
        {"nothing found", 3, 4242, true, false, false, false, false, false, true, false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window* window = OpenAt(c.position);
        ASSERT_NE(window, nullptr);
        Select(c.id);
        EXPECT_EQ(Shown(window->unSelectPanel), c.unselected);
        EXPECT_EQ(Shown(window->unlockPanel), c.unlock);
        EXPECT_EQ(Shown(window->dressPanel), c.dress);
        EXPECT_EQ(Shown(window->colourArea), c.colourArea);
        EXPECT_EQ(Shown(window->dressHint), c.hint);
        if (c.hint) {
            EXPECT_EQ(window->dressHint->text(), "no dye");
        }
        EXPECT_EQ(Shown(window->notDefault), c.notDefault);
        EXPECT_EQ(window->colourBtn->GrayState(), c.grey);
        EXPECT_EQ(Shown(window->switchBtn), c.switchShown);
        if (c.switchShown) {
            EXPECT_EQ(window->switchLabel->text(), c.switchText);
        }
        if (c.id == 4242) {
            EXPECT_EQ(window->nameLabel->text(), "");
        }
        std::vector<std::pair<float, float>> fills;
        // Swatches are gathered just for cases that expect the colour area; the others compare an
        // empty list with an empty list.
        if (c.colourArea)
            for (UIColourItem* swatch : window->get_ColourItems())
                if (swatch->gameObject()->activeSelf())
                    // The sprite keeps a sliver of an empty fill: compare to two places.
                    fills.emplace_back(std::round(swatch->colour1->fillAmount() * 100) / 100,
                                       std::round(swatch->colour2->fillAmount() * 100) / 100);
        EXPECT_EQ(fills, c.swatches);
        // The window must be gone before the next case, or the visibility wait in OpenAt would be
        // met at once by the one still open.
        fashions()->OnCloseFashionUI();
        ASSERT_TRUE(testing::PumpUntil(frames.frames, [] {
            return !SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(FashionManager::FashionPanelName);
        }));
    }
}

TEST_F(FashionWindowPanelTest, OpeningBuildsTheTabsAndTheListOfThePositionAndATabClickMovesOn) {
    Window* window = OpenAt(2);
    ASSERT_NE(window, nullptr);
    auto tabs = window->tabList->GetInstanceList<UIFashionPosItem>();
    ASSERT_EQ(tabs.size(), 4u) << "positions 3, 2, 1, 4";
    // The trailing underscore keeps this local from hiding the fixture's frames, which is still
    // needed below.
    std::vector<bool> frames_;
    for (UIFashionPosItem* tab : tabs) frames_.push_back(tab->slot->MemberVisible(8));
    EXPECT_EQ(frames_, (std::vector<bool>{false, true, false, false})) << "the frame follows the opened position";
    // A tab shows the icon of the piece worn in its position, here 3002 for position 3, and falls
    // back to the position's own icon.
    EXPECT_EQ(tabs[0]->slot->MemberValue(1), fashions()->GetFashionInfoByFashionId(3002)->GetFashionIcon());
    EXPECT_EQ(tabs[3]->slot->MemberValue(1), FashionUIPredefine::GetFashionPosIcon(4)) << "nothing worn there";
    EXPECT_EQ(RowIds(window), std::vector<int>{3004}) << "the born default is listed too";
    EXPECT_EQ(window->levelLabel->text(), "Lv.1");
    EXPECT_FLOAT_EQ(window->progress->value(), 0.0f);

    tabs[0]->slot->OnPackNormalBtnClick();
    frames.Step();
    EXPECT_EQ(RowIds(window), (std::vector<int>{3001, 3002, 3003}));
    EXPECT_EQ(fashions()->get_FashionPos(), 3);
    // Index 2 is the third listed row, the locked piece 3003, so the click must also bring up the
    // unlock panel.
    window->fashionList->GetInstanceList<UIFahionListItem>()[2]->slot->OnPackNormalBtnClick();
    frames.Step();
    EXPECT_EQ(fashions()->get_FashionId(), 3003) << "a row click chooses its piece";
    EXPECT_TRUE(window->unlockPanel->activeSelf());
    events.Clear();
    // The argument is a tab index, not a position: 0 means position 3, which is already current.
    window->OnSelectFashionPos(0);
    frames.Step();
    EXPECT_TRUE(events.log.empty()) << "the current position again changes nothing";
}

TEST_F(FashionWindowPanelTest, TheTabCallbackIsTheNewestWindowsAndGoesWithIt) {
    // Instantiates the prefab directly instead of going through the UI manager, so that two
    // windows can exist at the same time.
    auto open = [&] {
        engine::GameObject* go = engine::Instantiate(testing::FashionWindowBuilder::FashionPanel()->Make());
        go->SetActive(true);
        frames.Step();
        frames.Step();
        return go->GetComponent<Window>();
    };
    Window* older = open();
    Window* newer = open();
    auto tabs = newer->tabList->GetInstanceList<UIFashionPosItem>();
    ASSERT_EQ(tabs.size(), 4u) << "positions 3, 2, 1, 4";
    // Destroy takes effect with the frame that follows, so the step is needed before the older
    // window has really ended.
    engine::Object::Destroy(older->gameObject());
    frames.Step();
    tabs[3]->slot->OnPackNormalBtnClick();
    EXPECT_EQ(fashions()->get_FashionPos(), 4) << "the older window's end left the newer one's callback";

    // The window goes, its tabs stay: a click reaches no freed window.
    engine::Object::DestroyImmediate(newer);
    // Destroying just the window component leaves its game object and tabs alive. The click on the
    // tab for position 3 must then do nothing, so the position stays 4.
    tabs[0]->slot->OnPackNormalBtnClick();
    EXPECT_EQ(fashions()->get_FashionPos(), 4);
}

TEST_F(FashionWindowPanelTest, ABagChangeRebindsTheRowsAndTheirRedPoints) {
    Window* window = OpenAt(3);
    auto rows = window->fashionList->GetInstanceList<UIFahionListItem>();
    ASSERT_GE(rows.size(), 3u);
    // The pointer is kept to prove below that the row is bound again rather than replaced.
    UIFahionListItem* locked = rows[2];
    ASSERT_EQ(locked->fashionId, 3003);
    EXPECT_FALSE(locked->slot->MemberVisible(15));
    EXPECT_TRUE(locked->slot->MemberVisible(10)) << "locked";
    // The message puts three of item 9001 into the bag. Until it arrives the row has no red point,
    // which is member 15 of the slot; member 10 marks the lock.
    Deliver(pb::ID_ITEM_PACK_INIT, [] {
        pb::PBMsgS2CItemPackInit init;
        init.ParseFromString(testing::PackInitBody({testing::MakePack(1, 20, {{.pos = 1, .tpl = 9001, .num = 3}})}));
        return init;
    }());
    // The rows are bound again some frames after the message, hence the wait instead of a direct
    // check.
    ASSERT_TRUE(testing::PumpUntil(frames.frames, [&] { return locked->slot->MemberVisible(15); }));
    EXPECT_EQ(window->fashionList->GetInstanceList<UIFahionListItem>()[2], locked) << "the same row, bound again";
    EXPECT_TRUE(window->tabList->GetInstanceList<UIFashionPosItem>()[0]->redPoint->gameObject()->activeSelf());
}

TEST_F(FashionWindowPanelTest, TheDescriptionRefreshesAfterMoreThanASecondOfUnscaledTime) {
    Window* window = OpenAt(3);
    // With scaled time standing still, a refresh can come from unscaled time alone.
    engine::Time::SetTimeScale(0.0f);
    frames.Step(1.5f);
    const std::string fresh = window->desLabel->text();
    window->desLabel->set_text("stale");
    // The 1.5 s step has already caused a refresh, and counting must restart from zero: 0.9 s is
    // too short, and 0.2 s more makes 1.1 s, past the limit. Had the spare 0.5 s been kept, 0.9 s
    // would have been enough.
    frames.Step(0.9f);
    EXPECT_EQ(window->desLabel->text(), "stale");
    frames.Step(0.2f);
    EXPECT_EQ(window->desLabel->text(), fresh);
    // The scale is global, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(FashionWindowPanelTest, TheColourButtonOpensTheColourWindowOnlyForADyeablePiece) {
    Window* window = OpenAt(2);
    events.Clear();
    // The click on a piece that cannot be dyed raises the hint text and opens nothing.
    Click(window->colourBtn->gameObject());
    EXPECT_EQ(events.texts, std::vector<std::string>{"no dye"}) << "the hat cannot be dyed";
    frames.Step();
    EXPECT_FALSE(SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(FashionManager::ColourPanelName));

    window->OnSelectFashionPos(0);
    Select(3002);
    // A nonzero value makes the reset on opening visible.
    fashions()->IsColorTab = 1;
    Click(window->colourBtn->gameObject());
    ASSERT_TRUE(testing::PumpUntil(frames.frames, [] {
        return SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(FashionManager::ColourPanelName);
    }));
    EXPECT_EQ(fashions()->IsColorTab, 0);
    UIPanelBase* colour = SingleBase<ZtUIManager>::GetInstance()->GetPanel(FashionManager::ColourPanelName);
    // The chosen piece travels as the first panel argument. Starting from 0 makes the comparison
    // fail if that argument does not hold an int.
    int opened = 0;
    ASSERT_FALSE(colour->args.empty());
    colour->args[0].TryGet(opened);
    EXPECT_EQ(opened, 3002);
}

}  // namespace
}  // namespace zt
