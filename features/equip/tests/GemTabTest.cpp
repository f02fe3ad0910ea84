/*
 * Runs the gem tab's script on an object tree built in the test and checks it from three sides:
 * widget state, notices caught by the event log, and requests received by the test server. Wear
 * sends the worn slots and bag, points the hub at slot 1 and shows the tab. The tests then tap
 * holes or buttons and read the results. The tree is built by the first Wear and kept for later
 * ones, so what the tab remembers carries over within a test. Wear has to come before any helper
 * that looks inside the tree.
 */
#include <gtest/gtest.h>

#include "features/equip/UIgem.h"
#include "config/ConfItemDigit.h"
#include "features/equip/tests/GemTestSupport.h"
#include "core/ClientEventManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/messages/item.pb.h"
#include "shell/GameScripts.h"
#include "testing/EquipPromoteTabBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

// The gem tab on its own object tree over the worn weapon (holes 1 and 2
// open, hole 3 opening at level 35) and helmet, with its requests on the
// wire.
namespace zt {
namespace {

using namespace gemtest;
using testing::EquipSlotSpec;
using testing::GridSpec;

// The one event id the log records. Notices reads the text from the event's first argument.
constexpr int Notice = 107;

class GemTabTest : public GemTest {
protected:
    // Replaces the base set-up instead of calling it, because the strings and message codes must
    // be in the builders before Install. It therefore has to install the configuration and set
    // `user` itself.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::EquipConfigBuilder config;
        // Each text is worded differently, so an expected string also shows which key was used.
        // The {0} is filled in by the code under test: a level-2 gem gives "Lv2".
        config.Gems(GemConfig())
            .StaticStrings("Common", {{UIgem::LockedLevelKey, "opens at {0}"},
                                      {UIgem::GemLevelKey, "Lv{0}"},
                                      {UIgem::EmptyListKey, "no {0} gems"}})
            .StaticStrings("EquipStar", {{UIgem::ResonateKey, "resonance {0}"}});
        auto items = GemItems();
        items.MsgCode(UIgem::LockedCode, "locked until {0}")
            .MsgCode(UIgem::MaxLevelCode, "top level")
            .MsgCode(UIgem::NotOpenCode, "level {0} opens at {1}")
            .MsgCode(UIgem::TransferCode, "no transfer");
        Install(config, items);
        // Level 30 sits between the limits the tests rely on: hole 3 opens at 35, level-3 gems
        // compound from 20 and level-4 gems from 50.
        user = Player(30);
        ui.Panel(UIgem::CompoundPanelName, 2);
    }
    // The weapon's holes (hole, gem or 0) and the bag; the tab shows slot 1.
    void Wear(std::vector<std::pair<int, int>> weaponGems, const std::vector<GridSpec>& bag) {
        SendBag(testing::MakeEquipStorage({{.slot = 1, .tpl = Sword, .gems = std::move(weaponGems)},
                                           {.slot = 2, .tpl = Helmet, .gems = {{1, 0}}}}),
                bag);
        // The order is storage first, then the hub's selection of slot 1, then Show, so the tab
        // draws the gems from this call and not those of an earlier one.
        Hub()->OpenGemPanel(1, std::string());
        Hub()->SelectEquipItem(1, 1, 0, 0);
        // Only the first call builds the tree. Later calls show the same tab again, which lets a
        // test check what it remembers, such as a resonance level it has already announced.
        if (!root) {
            root = engine::Instantiate(testing::EquipPromoteTabBuilder::GemTab()->Make());
            tab = root->AddComponent<UIgem>();  // as the window does
            frames.Step();  // Start: the tab's events
        }
        tab->Show();
        frames.Step();  // the list's rows
    }
    UIItemNormalScr* Hole(int hole) const {
        return ObjectCommon::GetChildComponent<UIItemNormalScr>(root, "Hole" + std::to_string(hole));
    }
    // Calls the slot's click handler directly, while Tap goes through the listener attached to the
    // object.
    void TapHole(int hole) { Hole(hole)->OnPackNormalBtnClick(); }
    void Tap(engine::GameObject* go) { ZtUIEventListener::Get(go)->Click(); }
    engine::GameObject* Child(const std::string& path) const { return ObjectCommon::GetChild(root, path); }
    // Empties the log as it reads, so each call returns just the notices raised since the previous
    // one. Events without arguments are dropped as well.
    std::vector<std::string> Notices() {
        std::vector<std::string> texts;
        for (const Raised& r : events.log)
            if (!r.args.empty()) texts.push_back(r.args[0]);
        events.log.clear();
        return texts;
    }
    // Looks the rows up again on each call, so a call made after another Wear gets the list's
    // current rows.
    std::vector<UIChooseGem*> Rows() const {
        return ObjectCommon::GetChildComponent<UIListView>(root, "GemList")->GetInstanceList<UIChooseGem>();
    }
    // Returns null both when the manager has no record of the panel and when the panel is hidden,
    // so null simply means "not open". Otherwise the pointer leads into the manager's own record,
    // not to a copy.
    const runtime::BoxArray* CompoundArgs() const {
        const auto* info = ZtUIManager::GetInstance()->GetPanelInfo(UIgem::CompoundPanelName);
        return info && info->isShow ? &info->args : nullptr;
    }

    testing::UiPanelFixture ui;
    // Null until the first Wear, as is the tab.
    engine::GameObject* root = nullptr;
    UIgem* tab = nullptr;
    EventLog events{{Notice}};
};

// Turns boxed panel arguments into a plain vector, so one comparison checks their values, order
// and count.
std::vector<int> Ints(const runtime::BoxArray& args) {
    std::vector<int> values;
    for (const runtime::Box& arg : args) values.push_back(arg.As<int>());
    return values;
}

TEST_F(GemTabTest, TheHolesShowTheirGemsLocksAndReminders) {
    Wear({{1, Attack2}, {2, 0}, {3, 0}}, {{.pos = 5, .tpl = Attack3, .num = 1}});
    EXPECT_EQ(Hole(1)->TplID(), Attack2);
    EXPECT_EQ(Hole(1)->MemberValue(3), "Lv2");
    // The bag's level-3 gem beats the level-2 gem in hole 1. Hole 2 is open but empty and shows a
    // different member, 16.
    EXPECT_TRUE(Hole(1)->MemberVisible(15)) << "a better bag gem";
    EXPECT_EQ(Hole(2)->TplID(), 0);
    EXPECT_TRUE(Hole(2)->MemberVisible(16));
    EXPECT_TRUE(Hole(3)->MemberVisible(4));
    EXPECT_EQ(Hole(3)->MemberValue(4), "opens at 35");
    EXPECT_EQ(Hole(4)->TplID(), 0) << "the weapon lists three holes";
    EXPECT_EQ(ObjectCommon::GetChildComponent<UILabel>(root, "HoleName")->text(), Gems()->GetGemHoleName());

    // The bag list: one row per level of the weapon's gem type, best first.
    ASSERT_EQ(Rows().size(), 1u);
    // The hint and the rows exclude each other: one listed gem is enough to hide it.
    EXPECT_FALSE(Child("EmptyHint")->activeSelf());
    EXPECT_EQ(Rows()[0]->gemInfo()->gem->id(), Attack3);
    EXPECT_TRUE(ObjectCommon::GetChild(Rows()[0]->gameObject(), "InlayBtn")->activeSelf()) << "better than level 2";

    // The resonance button asks for the shown slot's resonance; transfer is not offered.
    Tap(Child("ResonantBtn"));
    const auto asked = Sent(pb::ID_GEM_RESONANT_REQUEST, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(Parse<pb::PBMsgC2SGemResonantRequest>(asked[0]).slot_id(), 1);
    Tap(Child("TransBtn"));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"no transfer"}));
}

TEST_F(GemTabTest, AHoleTapShowsTheLockInlaysTheBestGemOrOffersItsTips) {
    // The better gem is neither first in the bag nor the most numerous: two level-1 gems lie at
    // position 5 and one level-3 gem at 6. An inlay naming 6 therefore shows that the level
    // decides.
    Wear({{1, Attack2}, {2, 0}, {3, 0}}, {{.pos = 5, .tpl = Attack1, .num = 2}, {.pos = 6, .tpl = Attack3, .num = 1}});
    TapHole(3);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"locked until 35"}));
    TapHole(2);
    const auto inlays = Sent(pb::ID_INLAY_GEM_REQUEST, 1);
    ASSERT_EQ(inlays.size(), 1u);
    const auto inlay = Parse<pb::PBMsgC2SInlayGemRequest>(inlays[0]);
    EXPECT_EQ((std::array<int, 3>{inlay.equip_slot_id(), inlay.gem_slot_id(), inlay.gem_id()}),
              (std::array<int, 3>{1, 2, 6}))
        << "the best bag gem, named by its bag position";
    TapHole(1);
    EXPECT_TRUE(Child("Hole1/OptionFrame")) << "the frame sits on the tapped hole";
    EXPECT_TRUE(Child("Hole1/OptionFrame")->activeSelf());
    EXPECT_EQ(tab->optionFrame()->holeId(), 1);

    // Sending the storage again leaves hole 2 empty, now with no gem in the bag to fill it. The
    // same tap must then open tips instead of sending a request.
    Wear({{1, Attack2}, {2, 0}, {3, 0}}, {});
    TapHole(2);
    EXPECT_EQ(ItemTipsManager::GetInstance()->shownItems(), (std::vector<int>{Attack1})) << "the level-1 gem's tips";
    // Still the single request from the first half, so the second tap on hole 2 sent nothing.
    EXPECT_EQ(Sent(pb::ID_INLAY_GEM_REQUEST, 1).size(), 1u);
    EXPECT_TRUE(Child("EmptyHint")->activeSelf());
    EXPECT_EQ(ObjectCommon::GetChildComponent<UILabel>(root, "EmptyHint")->text(),
              "no " + Gems()->GetGemTypeName() + " gems");
}

TEST_F(GemTabTest, TheOptionFrameUpgradesThroughTheCompoundPanelOrRemoves) {
    struct Case {
        const char* name;
        int gem;
        std::vector<std::string> notices;
        std::vector<int> compound;  // empty: the panel is not opened
    };
    // At player level 30 the three gems take three branches. Attack4 ends the chain, Attack3 leads
    // to level 4, which needs 50, and Attack2 leads to level 3, which needs only 20. Only the last
    // opens the panel, with 3 as the level to make.
    const Case cases[] = {
        {"the top level", Attack4, {"top level"}, {}},
        {"level 4 opens at player level 50", Attack3, {"level 4 opens at 50"}, {}},
        {"level 3 is open", Attack2, {}, {3, AttackType, GemCompoundUpgrade, 1}},
    };
    for (const Case& c : cases) {
        // Closes the panel before each case, so that open arguments can only come from this case's
        // tap and the cases do not depend on their order.
        ZtUIManager::GetInstance()->ShowPanel(UIgem::CompoundPanelName, false);
        Wear({{1, c.gem}, {2, 0}, {3, 0}}, {});
        TapHole(1);
        frames.Step();  // the frame's start binds its buttons
        Tap(Child("Hole1/OptionFrame/UpBtn"));
        EXPECT_EQ(Notices(), c.notices) << c.name;
        // A refused upgrade leaves the frame open, while a successful hand-over to the compound
        // panel closes it.
        EXPECT_EQ(Child("Hole1/OptionFrame")->activeSelf(), c.compound.empty()) << c.name;
        if (c.compound.empty()) {
            EXPECT_EQ(CompoundArgs(), nullptr) << c.name;
        } else {
            ASSERT_NE(CompoundArgs(), nullptr) << c.name;
            EXPECT_EQ(Ints(*CompoundArgs()), c.compound) << c.name;
            EXPECT_EQ(ZtUIManager::GetInstance()->GetPanelInfo(UIgem::CompoundPanelName)->fromPanel,
                      EquipPromoteController::PromotePanelName);
        }
    }
    EXPECT_TRUE(Sent(pb::ID_UPGRADE_GEM_REQUEST, 0).empty()) << "the frame itself sends no upgrade";

    // The last case left Attack2 in hole 1 and closed the frame, so another tap is needed to reach
    // the remove button.
    TapHole(1);
    Tap(Child("Hole1/OptionFrame/DownBtn"));
    const auto unloads = Sent(pb::ID_UNLOAD_GEM_REQUEST, 1);
    ASSERT_EQ(unloads.size(), 1u);
    const auto unload = Parse<pb::PBMsgC2SUnloadGemRequest>(unloads[0]);
    EXPECT_EQ(unload.equip_slot_id(), 1);
    EXPECT_EQ(unload.gem_slot_id(), 1);
    EXPECT_FALSE(Child("Hole1/OptionFrame")->activeSelf());
}

TEST_F(GemTabTest, BagRowsOfferInlayForABetterGemAndCompoundOtherwise) {
    // The open holes hold levels 3 and 3 (the locked third is not listed): a
    // level-4 bag gem is better (and the top level), a level-2 one is not.
    Wear({{1, Attack3}, {2, Attack3}}, {{.pos = 5, .tpl = Attack4, .num = 1}, {.pos = 6, .tpl = Attack2, .num = 3}});
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    const auto shown = [](UIChooseGem* row, const char* button) {
        return ObjectCommon::GetChild(row->gameObject(), button)->activeSelf();
    };
    EXPECT_EQ(rows[0]->gemInfo()->gem->id(), Attack4);
    EXPECT_TRUE(shown(rows[0], "InlayBtn"));
    EXPECT_FALSE(shown(rows[0], "CompoundBtn"));
    EXPECT_EQ(rows[1]->gemInfo()->gem->id(), Attack2);
    EXPECT_FALSE(shown(rows[1], "InlayBtn"));
    EXPECT_TRUE(shown(rows[1], "CompoundBtn"));
    EXPECT_EQ(ObjectCommon::GetChildComponent<UIItemNormalScr>(rows[1]->gameObject(), "Slot")->TplID(), Attack2);

    Tap(ObjectCommon::GetChild(rows[1]->gameObject(), "CompoundBtn"));
    ASSERT_NE(CompoundArgs(), nullptr);
    // The row's gem is level 2, so the panel is asked for level 3, as in the option frame's
    // upgrade. The mode is create here, and the last argument is 0 instead of 1.
    EXPECT_EQ(Ints(*CompoundArgs()), (std::vector<int>{3, AttackType, GemCompoundCreate, 0}));

    // Both holes hold level 3, so the level-4 gem would improve either one, and hole 1 wins by
    // order. The id sent is again the bag position, 5.
    Tap(ObjectCommon::GetChild(rows[0]->gameObject(), "InlayBtn"));
    const auto inlays = Sent(pb::ID_INLAY_GEM_REQUEST, 1);
    ASSERT_EQ(inlays.size(), 1u);
    const auto inlay = Parse<pb::PBMsgC2SInlayGemRequest>(inlays[0]);
    EXPECT_EQ(inlay.gem_slot_id(), 1) << "the first hole with a weaker gem";
    EXPECT_EQ(inlay.gem_id(), 5);
}

TEST_F(GemTabTest, AnInlayOrUpgradeEventRedrawsTheHolesAndLightsItsHoleWhileTheTabIsShown) {
    Wear({{1, 0}, {2, 0}}, {});
    auto* events = ClientEventManager::GetInstance();
    auto* effect = ObjectCommon::GetChildComponent<UIParticleController>(root, "Hole2Effect");
    // Changes the hub's record in place, without a server message, so only the event can cause the
    // redraw. Index 1 is hole 2, as the list counts from zero.
    Hub()->GetSlotGemByEquipType(1)->mutable_gem_list()->mutable_grid_list(1)->CopyFrom(
        testing::MakeGrid({.pos = 2, .tpl = Attack1}));
    // The final 2 matches the hole whose effect plays. No frame is stepped before the checks, so
    // the tab must react within the push itself.
    events->PushEvent(GemManager::GemChangedEvent, true, 0.0f, 2);
    EXPECT_EQ(effect->calls, (std::vector<std::string>{"Play"}));
    EXPECT_EQ(Hole(2)->TplID(), Attack1);

    // The tab is hidden only around the second push. One recorded "Play" afterwards therefore
    // belongs to the first push.
    root->SetActive(false);
    events->PushEvent(GemManager::GemChangedEvent, true, 0.0f, 2);
    root->SetActive(true);
    EXPECT_EQ(effect->calls.size(), 1u) << "a hidden tab does not listen";
}

TEST_F(GemTabTest, AResonanceLevelIsAnnouncedOnceAndTheNextClickHidesIt) {
    // Level 40 passes hole 3's limit of 35. It has to be set before Wear, which draws the holes.
    user->get_Attributes()->set_level(40);  // all three holes open
    Wear({{1, Attack2}, {2, Attack3}, {3, 0}}, {});
    auto* label = ObjectCommon::GetChildComponent<UILabel>(root, "ResonateLabel");
    EXPECT_FALSE(label->gameObject()->activeSelf()) << "an empty hole";

    // With every open hole filled, levels 2, 3 and 4 give resonance 2, the lowest of them.
    Wear({{1, Attack2}, {2, Attack3}, {3, Attack4}}, {});
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_EQ(label->text(), "resonance 2") << "the lowest inlaid level";
    EXPECT_EQ(ObjectCommon::GetChildComponent<UIParticleController>(root, "ResonateEffect")->calls,
              (std::vector<std::string>{"Play"}));
    // Fires the global click callback with no object, so hiding the label cannot depend on what
    // was hit.
    UICamera::onClick(nullptr);
    EXPECT_FALSE(label->gameObject()->activeSelf()) << "the next click anywhere";

    tab->Show();
    EXPECT_FALSE(label->gameObject()->activeSelf()) << "the same level is not announced again";

    // Emptied and filled again: announced anew.
    Wear({{1, Attack2}, {2, 0}, {3, Attack4}}, {});
    // These are the same gems as in the first announcement, so the label can return only if the
    // empty hole made the tab forget level 2.
    Wear({{1, Attack2}, {2, Attack3}, {3, Attack4}}, {});
    EXPECT_TRUE(label->gameObject()->activeSelf());
}

}  // namespace
}  // namespace zt
