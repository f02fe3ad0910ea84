/*
 * Runs the box-opening panel against a scripted bag and counts the item-use requests that reach
 * the server. Fill delivers a pack with one box stack and any key stacks, UseBox opens the panel
 * through the bag's own handler, and a press on the open part then sends a request, asks for
 * confirmation or turns to another part. The client's pack changes only when Fill delivers a new
 * one, so a test plays the server's answer itself. AwaitUses comes before each check of the
 * request count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/shop/UIshortcut_shopping_panel.h"
#include "net/NetHandlerRegister.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/item.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ActivityPanelFixture.h"
#include "testing/PrefabBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/ZtUIEventListener.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"

// The box-opening shortcut opened by the bag's use of a box that needs keys:
// what one press on "open" does for the keys and boxes owned.
namespace zt {
namespace {

using namespace bagtest;
using P = UIshortcut_shopping_panel;
// The id of Key is repeated as text in the box's useConsume value in SetUp ("3102,2": the key's
// id, then the number needed), so the two have to change together.
constexpr int Box = 3101, Key = 3102, BoxPos = 1;
constexpr const char* PanelName = PackHandleManager::ShortcutShopPanelName;

class ShortcutOpenPanelTest : public ConnectedBag {
protected:
    void SetUp() override {
        testing::RegisterWindowScripts();
        auto items = StandardItems();
        // Two keys open one box.
        items.Item({.id = Box, .family = 3, .type = 603, .name = "box", .useConsume = "3102,2"})
            .Item({.id = Key, .family = 3, .type = 605, .name = "key"});
        items.Install();
        StaticStringMgr* texts = Singleton<StaticStringMgr>::GetInstance();
        // The two confirmation texts differ, so a test can tell from the message alone which
        // mismatch of box and keys was found.
        texts->AddStaticString(P::ConfirmGroup, P::BoundBoxConfirmKey, "bound box, unbound keys?");
        texts->AddStaticString(P::ConfirmGroup, P::UnboundBoxConfirmKey, "unbound box, bound keys?");
        texts->AddStaticString(0, UIShortcutOpenPanel::TextKey, "open with keys");
        NetHandlerRegister::RegisterAllHandler();
        // The result is not used; the call makes sure that the manager exists before the
        // connection is made.
        Singleton<PackHandleManager>::GetInstance();

        testing::PrefabBuilder prefab(PanelName);
        prefab.root().Add("UIshortcut_shopping_panel");
        testing::PrefabNode& open = prefab.root().Child(P::OpenPartPath);
        open.Child(UIShortcutOpenPanel::TextPath).Add("UILabel");
        open.Child(UIShortcutOpenPanel::BoxIconPath).Add("UIItemNormalScr");
        open.Child(UIShortcutOpenPanel::KeyIconPath).Add("UIItemNormalScr");
        open.Child(UIShortcutOpenPanel::OpenButtonPath).Add("UIButton");
        prefab.root().Child(P::BuyPartPath).Child(UIShortcutBuyPanel::TextPath).Add("UILabel");
        prefab.root().Child(P::CloseAreaPath);
        panels.Panel(PanelName, 2);
        panels.Prefab(PanelName, prefab);
        // The confirmations need a dialog panel, which has to be known before InitManager.
        panels.DialogPanel();
        panels.InitManager();
        Connect();
    }

    struct Held {
        int count;
        bool bound;
    };
    // The main pack: the box stack at position 1, then the key stacks.
    void Fill(Held box, const std::vector<Held>& keys) {
        // The box takes position 1. Each key stack takes the number of entries so far plus one, so
        // the stacks land on 2, 3 and so on without gaps.
        std::vector<testing::GridSpec> grids{{.pos = BoxPos, .tpl = Box, .num = box.count, .bind = box.bound}};
        int keyCount = 0;
        for (const Held& key : keys) keyCount += key.count;
        for (const Held& key : keys)
            grids.push_back({.pos = static_cast<int>(grids.size()) + 1, .tpl = Key, .num = key.count, .bind = key.bound});
        // The wait compares box count, binding, key total and last stack, so the pack left by an
        // earlier case does not pass for the new one unless it matches in all of these. Without
        // keys the last position is 0 + 1, the box itself, so that check still holds.
        ASSERT_TRUE(Deliver(pb::ID_ITEM_PACK_INIT, testing::PackInitBody({testing::MakePack(1, 20, grids)}), [&] {
            const PackItemPtr held = Bag()->GetPackItem(1, BoxPos);
            return held && held->ItemNum() == box.count && held->Bind() == box.bound &&
                   Bag()->GetItemsCountByTplId(Key) == keyCount && Bag()->GetPackItem(1, static_cast<int>(keys.size()) + 1);
        }));
        Bag()->set_CurPackType(pb::E_PACK_MAIN);
    }
    // Uses the box from the bag, as its tips button does, and waits for the panel.
    void UseBox() {
        Singleton<PackHandleManager>::GetInstance()->Position = BoxPos;
        Singleton<PackHandleManager>::GetInstance()->BoxUse(1, BoxPos);
        // Being created is not enough: the tests read the open part at once, so the panel must
        // have started and be active too.
        ASSERT_TRUE(frames.StepUntil([&] { return Panel() && Panel()->isStarted() && Panel()->isActiveAndEnabled(); }, 10));
    }
    // Null while no panel of this name exists, which the wait in UseBox relies on.
    P* Panel() const { return dynamic_cast<P*>(SingleBase<ZtUIManager>::GetInstance()->GetPanel(PanelName)); }
    static PackDataManager* Bag() { return Singleton<PackDataManager>::GetInstance(); }
    size_t Uses() const { return server.ReceivedWithId(pb::ID_ITEM_USE_REQUEST).size(); }
    std::vector<int> UsedPositions() const {
        std::vector<int> positions;
        for (const auto& frame : server.ReceivedWithId(pb::ID_ITEM_USE_REQUEST)) {
            pb::PBMsgC2SItemUseRequest use;
            use.ParseFromString(frame.body);
            positions.push_back(use.pack_pos());
        }
        return positions;
    }
    // Waits for `count` use requests in all, then settles, so one more is in too.
    void AwaitUses(size_t count) {
        // When no request is expected, this condition holds at once and the settling below is what
        // gives an unwanted request time to arrive.
        testing::PumpUntil(frames, [&] { return Uses() >= count; });
        EXPECT_TRUE(testing::SettleSends(server)) << "the marker behind the requests never arrived";
    }

    testing::UiPanelFixture panels;
};

TEST_F(ShortcutOpenPanelTest, OnePressOpensABoxAsTheKeysAndBoxesOwnedAllow) {
    enum class Answer { None, Cancel, Ok };
    // One row of the table: what the player owns, how the dialog is answered and what must follow.
    // `used` means one more request, `closed` that the panel is gone, and `openPartShown` that the
    // open part is still active.
    struct Case {
        const char* name;
        Held box;
        std::vector<Held> keys;
        Answer answer;
        const char* dialog;  // null: no confirmation
        bool used, closed, openPartShown;
    };
    // Two keys are needed each time. A bound box with one unbound and one bound key opens without
    // a question: the total is enough and one key matches. If no key matches, a dialog comes
    // first; confirming it closes the panel even with a second box left, while cancelling changes
    // nothing. With fewer than two keys the panel stays but the open part is hidden.
    const std::vector<Case> cases = {
        {"matching keys, the last box", {1, false}, {{2, false}}, Answer::None, nullptr, true, true, true},
        {"matching keys, two boxes", {2, false}, {{2, false}}, Answer::None, nullptr, true, false, true},
        {"one matching stack among others", {3, true}, {{1, false}, {1, true}}, Answer::None, nullptr, true, false, true},
        {"only bound keys, confirmed", {2, false}, {{2, true}}, Answer::Ok, "unbound box, bound keys?", true, true, true},
        {"only unbound keys, cancelled", {2, true}, {{3, false}}, Answer::Cancel, "bound box, unbound keys?", false, false, true},
        {"too few keys", {1, false}, {{1, false}}, Answer::None, nullptr, false, false, false},
        {"no keys", {1, true}, {}, Answer::None, nullptr, false, false, false},
    };
    DialogBoxManager* dialogs = Singleton<DialogBoxManager>::GetInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.box, c.keys);
        UseBox();
        P* panel = Panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->keyTplId, Key);
        EXPECT_EQ(panel->keyCount, 2);
        EXPECT_TRUE(panel->openPart()->gameObject()->activeSelf());
        EXPECT_EQ(panel->openPart()->boxIcon()->TplID(), Box);
        EXPECT_EQ(panel->openPart()->keyIcon()->TplID(), Key);
        EXPECT_EQ(panel->openPart()->text()->text(), "open with keys");
        EXPECT_FALSE(panel->buyPart()->gameObject()->activeSelf()) << "the buy part stays hidden";
        // Clears the message of the previous case, which would otherwise be taken for a dialog of
        // this one. The request count is also taken per case, as requests add up over the loop.
        dialogs->Clear();
        const size_t before = Uses();

        panel->openPart()->OnButtonClick();
        EXPECT_EQ(dialogs->strMessageInfo(), c.dialog ? c.dialog : "");
        // Right confirms and Left cancels. Without a dialog neither is triggered.
        if (c.answer == Answer::Ok) dialogs->TriggerFun(DialogBoxManager::Right);
        if (c.answer == Answer::Cancel) dialogs->TriggerFun(DialogBoxManager::Left);
        AwaitUses(before + (c.used ? 1 : 0));
        ASSERT_EQ(Uses(), before + (c.used ? 1 : 0));
        if (c.used) {
            EXPECT_EQ(UsedPositions().back(), BoxPos);
        }
        EXPECT_EQ(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(PanelName), !c.closed);
        EXPECT_EQ(panel->openPart()->gameObject()->activeSelf(), c.openPartShown);
        // A panel that is still open is closed here, so that the next case starts from a newly
        // shown one.
        if (!c.closed) SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false);
        frames.Step();
    }
}

TEST_F(ShortcutOpenPanelTest, TwoBoxesTakeTwoPressesAndThePanelClosesAfterTheLast) {
    Fill({2, false}, {{4, false}});
    UseBox();
    // The first press goes through the button's listener and so also checks the wiring; the second
    // calls the handler directly.
    ZtUIEventListener::Get(ObjectCommon::GetChild(Panel()->openPart()->gameObject(), UIShortcutOpenPanel::OpenButtonPath))->Click();
    AwaitUses(1);
    ASSERT_EQ(Uses(), 1u);
    EXPECT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(PanelName)) << "a box is left";
    // The server's answer: one box and two keys used.
    Fill({1, false}, {{2, false}});
    Panel()->openPart()->OnButtonClick();
    AwaitUses(2);
    ASSERT_EQ(Uses(), 2u);
    EXPECT_EQ(UsedPositions(), (std::vector<int>{BoxPos, BoxPos}));
    EXPECT_FALSE(SingleBase<ZtUIManager>::GetInstance()->IsPanelShown(PanelName));
}

TEST_F(ShortcutOpenPanelTest, TheKeyIconShowsTheKeysTipsOnlyWhenNoKeyIsOwned) {
    auto* tips = Singleton<ItemTipsManager>::GetInstance();
    // One key is too few to open the box, yet it already suppresses the tips: what matters is
    // owning any key, not owning enough.
    Fill({1, false}, {{1, false}});
    UseBox();
    ZtUIEventListener* keyIcon = ZtUIEventListener::Get(Panel()->openPart()->keyIcon()->gameObject());
    keyIcon->Click();
    EXPECT_TRUE(tips->shownItems().empty());
    // The keys are gone while the panel stays open, so the click has to look at the current bag
    // and not at the state from the opening.
    Fill({1, false}, {});
    keyIcon->Click();
    EXPECT_EQ(tips->shownItems(), std::vector<int>{Key});
}

}  // namespace
}  // namespace zt
