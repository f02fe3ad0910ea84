/*
 * Loads one fixed set of worn pieces and bag items, calls the promotion hub's openers, tab
 * switches and row cache, and reads back the tab, rows, selection and opener name. Listings are
 * flattened into plain rows so that whole lists, order included, can be compared with expected
 * tables. The hub keeps its state between calls, so table-driven tests put it in a known state
 * before each case. Window openings are seen only through the log, where an attempt to open the
 * panel leaves an error line.
 */
#include <gtest/gtest.h>

#include "features/equip/tests/EquipTestSupport.h"
#include "testing/LogRecorder.h"

// The promotion hub's tabs, rows and selection as the openers leave them.
namespace zt {
namespace {

using namespace equiptest;
using testing::EquipConfigBuilder;

// A row as the tests compare it: (place, type, pack type, position, template).
struct Row {
    // The order of the fields matters, because the expected tables fill them by position. In tpl,
    // 0 stands for a row that carries no item.
    int place, type, pack, pos, tpl;
    bool operator==(const Row&) const = default;
};
// GoogleTest finds this through argument-dependent lookup when a comparison fails, so it has to
// stay in the same namespace as Row. Without it a mismatch would print raw bytes.
std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << "{" << r.place << "," << r.type << "," << r.pack << "," << r.pos << "," << r.tpl << "}";
}

class EquipPromoteHubTest : public ConnectedEquip {
protected:
    // SlotRows, WornRows and BagRows repeat these slots, positions and templates by hand, so a
    // change here has to be made there too.
    void SetUp() override {
        Install(EquipConfigBuilder());
        Player(30);
        // Worn: the sword in 1, an empty entry in 2, the dress in 3. Bag: a
        // sword for another occupation at 5, a helmet at 6, a sword at 7 (the
        // only piece with a next stage) and a stone.
        SendBag(testing::MakeEquipStorage({{.slot = 1, .tpl = Sword, .strengthLevel = 2},
                                           {.slot = 2},
                                           {.slot = 3, .tpl = Dress, .stage = 1}}),
                {{.pos = 5, .tpl = OtherSword, .equip = true},
                 {.pos = 6, .tpl = Helmet, .equip = true},
                 {.pos = 7, .tpl = Sword, .equip = true},
                 {.pos = 8, .tpl = Stone, .num = 3}});
    }
    // Both the pack item and the message inside it may be null, for instance in an empty slot, so
    // TplID is asked for only when both are present.
    static std::vector<Row> Rows() {
        std::vector<Row> rows;
        for (const EquipItemPtr& r : Hub()->get_EquipItemList())
            rows.push_back({r->get_EquipPlace(), r->get_EquipType(), r->get_PackType(), r->get_Position(),
                            r->get_PackItem() && r->get_PackItem()->get_PBItem() ? r->get_PackItem()->TplID() : 0});
        return rows;
    }
    // The strengthen, engrave and gem tabs list all ten slots, filled or not. Slot 3 gives
    // {1,3,0,0,Dress}, while slot 2 gives {1,2,0,0,0} because its entry holds no piece.
    static std::vector<Row> SlotRows() {
        std::vector<Row> rows;
        for (int slot = 1; slot <= 10; ++slot)
            rows.push_back({1, slot, 0, 0, slot == 1 ? Sword : slot == 3 ? Dress : 0});
        return rows;
    }
    // The count is a running total for the whole test, so callers compare it before and after an
    // action. The text must match the logged message exactly, or the count stays at 0.
    int WindowOpenings() const {
        const std::string text = std::string("panel ") + EquipPromoteController::PromotePanelName + " has no UI configuration";
        int count = 0;
        for (const auto& line : log.lines) count += line.text.find(text) != std::string::npos;
        return count;
    }
    // A member, so it is constructed before SetUp runs and belongs to one test alone.
    testing::LogRecorder log;
};

// Unlike SlotRows, this listing skips slots without a piece: slot 2 has an entry but gives no row.
const std::vector<Row> WornRows{{1, 1, 0, 0, Sword}, {1, 3, 0, 0, Dress}};
// Bag rows all have type 11 and are told apart by position. The order 7, 6, 5 is part of the
// expectation, and its first row is what a fresh selection falls on.
const std::vector<Row> BagRows{{0, 11, 1, 7, Sword}, {0, 11, 1, 6, Helmet}, {0, 11, 1, 5, OtherSword}};

TEST_F(EquipPromoteHubTest, OpenersSetTabSideRowsAndSelection) {
    using Open = std::function<void()>;
    // The two callbacks are kept apart so that windows opened while preparing a case are not
    // counted for the opener under test.
    struct Case {
        const char* name;
        Open before;  // the state the opener finds
        Open open;
        int tab;
        std::optional<bool> wornSide;  // StampEquipPlace after, when the opener sets it
        std::vector<Row> rows;
        SelectEquipPromoteData selection;
    };
    auto* hub = Hub();
    // A selection that is in the new listing survives, otherwise the first row is taken. With
    // (0,11,1,6) selected beforehand, the bag listing keeps the helmet; after the reset to zeros
    // the same listing yields position 7. An opener's own argument wins over both when it names a
    // listed slot, as 3 does and 42 does not.
    const Case cases[] = {
        {"strengthen on slot 3", [] {}, [&] { hub->OpenStrengthenPanel(3); }, 1, std::nullopt, SlotRows(),
         {1, 3, 0, 0}},
        {"strengthen on 11 takes the first slot", [] {}, [&] { hub->OpenStrengthenPanel(11); }, 1, std::nullopt,
         SlotRows(), {1, 1, 0, 0}},
        {"strengthen on a type not listed keeps what the listing chose",
         [&] { hub->SelectEquipItem(1, 4, 0, 0); }, [&] { hub->OpenStrengthenPanel(42); }, 1, std::nullopt,
         SlotRows(), {1, 4, 0, 0}},
        {"engrave on slot 2", [] {}, [&] { hub->OpenEngravePanel(2); }, 3, std::nullopt, SlotRows(), {1, 2, 0, 0}},
        {"a gem item picks the first slot when no hole takes it", [] {}, [&] { hub->OpenGemPanel(3); }, 4,
         std::nullopt, SlotRows(), {1, 1, 0, 0}},
        {"refine from the worn pieces", [] {}, [&] { hub->OpenRefinePanelFromEquipPos(); }, 2, true, WornRows,
         {1, 1, 0, 0}},
        {"refine from the bag keeps a listed bag selection", [&] { hub->SelectEquipItem(0, 11, 1, 6); },
         [&] { hub->OpenRefinePanelFromPack(); }, 2, false, BagRows, {0, 11, 1, 6}},
        {"advance from the bag lists only pieces with a next stage", [] {},
         [&] { hub->OpenAdvancePanelFromPack(); }, 5, false, {{0, 11, 1, 7, Sword}}, {0, 11, 1, 7}},
        {"tab 0 lands on refine over the current side", [&] { hub->set_StampEquipPlace(true); },
         [&] { hub->SwitchPromoteType(0); }, 2, true, WornRows, {1, 1, 0, 0}},
        {"the bag side of the place tabs", [] {}, [&] { hub->SwitchStampPlace(false); }, 0, false, BagRows,
         {0, 11, 1, 7}},
        {"re-stamp moves to refine over the worn pieces", [&] { hub->OpenRefinePanelFromPack(); },
         [&] { hub->OnReStampBtn(); }, 2, true, WornRows, {1, 1, 0, 0}},
        {"an unknown tab changes only the tab", [&] { hub->OpenStrengthenPanel(3); },
         [&] { hub->SwitchPromoteType(9); }, 9, std::nullopt, SlotRows(), {1, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one hub, so tab, side and selection left by the previous case are
        // cleared first. The row list is not cleared; each case relies on a listing made by its
        // own calls.
        hub->set_PromoteType(0);
        hub->set_StampEquipPlace(false);
        hub->SelectEquipItem(0, 0, 0, 0);
        c.before();
        const int opened = WindowOpenings();
        c.open();
        EXPECT_EQ(hub->get_PromoteType(), c.tab);
        // This asks whether the case states a side at all, not which one: an expected false is
        // still checked.
        if (c.wornSide) {
            EXPECT_EQ(hub->get_StampEquipPlace(), *c.wornSide);
        }
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(hub->get_selectData(), c.selection);
        // Tab 9 is left out of the window check because that case claims only that the tab number
        // changes while the rows and selection of slot 3 stay.
        if (c.tab != 9) {
            EXPECT_EQ(WindowOpenings(), opened + 1) << "the hidden window is opened";
        }
    }
}

TEST_F(EquipPromoteHubTest, TheAdvanceTabWithoutAdvanceablePiecesSelectsNothing) {
    const std::string body = testing::PackInitWithEquipBody(
        {testing::MakePack(1, 40, {{.pos = 6, .tpl = Helmet, .equip = true}})}, testing::MakeEquipStorage({}));
    // The new bag replaces the one from SetUp, and the wait ends once the sword at 7, the only
    // piece that could advance, is gone. Listing earlier would still find it.
    ASSERT_TRUE(Deliver(pb::ID_ITEM_PACK_INIT, body, [] { return !PackDataManager::GetInstance()->GetPackItem(1, 7); }));
    Hub()->OpenAdvancePanelFromPack();
    EXPECT_EQ(Rows(), std::vector<Row>{});
    EXPECT_EQ(Hub()->get_selectData(), SelectEquipPromoteData::Empty());
    EXPECT_EQ(Hub()->GetSelectEquipItem(), nullptr);
    EXPECT_FALSE(Hub()->CheckShowBetterEquip());
}

TEST_F(EquipPromoteHubTest, RowObjectsAreReusedAcrossListings) {
    auto* hub = Hub();
    // Lists the ten slots, giving ten row objects whose addresses are remembered. The raw pointers
    // stay valid because rows that leave the list are held in the pool.
    hub->GetEquipedPosInfo();
    std::vector<EquipItem*> first;
    for (const EquipItemPtr& r : hub->get_EquipItemList()) first.push_back(r.get());
    // Shrinking from 10 to 2 moves eight rows to the pool. They are taken from the front, so the
    // old ninth row, first[8], becomes the new first.
    hub->CacheEquipItem(2);
    EXPECT_EQ(hub->get_EquipItemList().size(), 2u);
    EXPECT_EQ(hub->pooledRowCount(), 8u);
    EXPECT_EQ(hub->get_EquipItemList()[0].get(), first[8]) << "rows leave from the front";
    hub->CacheEquipItem(10);
    std::vector<EquipItem*> again;
    for (const EquipItemPtr& r : hub->get_EquipItemList()) again.push_back(r.get());
    // Reused rows may come back in another order, so both address lists are sorted and compared as
    // sets.
    std::sort(first.begin(), first.end());
    std::sort(again.begin(), again.end());
    EXPECT_EQ(again, first) << "no new rows";
    // The pool is already empty at ten rows, so the last two have to be newly made.
    hub->CacheEquipItem(12);
    EXPECT_EQ(hub->get_EquipItemList().size(), 12u);
    EXPECT_EQ(hub->pooledRowCount(), 0u);
}

TEST_F(EquipPromoteHubTest, BetterPieceMarkComparesWithTheWornPieceOfItsSlot) {
    auto* hub = Hub();
    hub->OpenRefinePanelFromPack();
    struct Case {
        const char* name;
        int pos;
        bool better;
    };
    // The bag's sword against the worn sword (equal power: not better), the
    // helmet against the empty entry of slot 2 (better).
    for (const Case c : {Case{"same power", 7, false}, Case{"an empty entry", 6, true}}) {
        SCOPED_TRACE(c.name);
        hub->SelectEquipItem(0, 11, 1, c.pos);
        EXPECT_EQ(hub->CheckShowBetterEquip(), c.better);
    }
    // Handed straight to the handler, so there is no frame to wait for. After this answer slot 2
    // no longer counts as an empty entry to beat, and the same helmet loses its mark.
    Worn()->OnItemEquipDown(std::make_shared<pb::PBMsgS2CEquipDownResponse>([] {
        pb::PBMsgS2CEquipDownResponse down;
        down.set_slot_id(2);
        return down;
    }()));
    hub->SelectEquipItem(0, 11, 1, 6);
    EXPECT_FALSE(hub->CheckShowBetterEquip()) << "a slot never filled";

    hub->SelectEquipItem(0, 11, 1, 7);
    const EquipItemPtr compare = hub->GetCompareEquipItem(hub->GetSelectEquipItem().get());
    ASSERT_TRUE(compare);
    EXPECT_EQ(compare->get_PackItem(), Worn()->GetEquipItem(1));
    EXPECT_EQ(compare->get_EquipPlace(), 1);
    // The comparison row holds the worn sword and place 1 but keeps the bag row's type 11, where
    // the worn listing would have type 1.
    EXPECT_EQ(compare->get_EquipType(), 11);
}

TEST_F(EquipPromoteHubTest, ClosingFallsBackToStrengthenUnlessAFixedOpenerOpenedTheWindow) {
    auto* hub = Hub();
    struct Case {
        const char* name;
        int tab;
        std::string opener;
        int tabAfter;
        std::string openerAfter;
    };
    // Tabs 2, 0 and 5 return to tab 1 and keep the opener's name, while tab 4 stays as it is. With
    // one of the two fixed openers the tab also stays, and the name is cleared so that the next
    // opening starts without it.
    const Case cases[] = {
        {"refine falls back", 2, "", 1, ""},
        {"stamp falls back", 0, "UIAny", 1, "UIAny"},
        {"advance falls back", 5, "", 1, ""},
        {"gem closes", 4, "", 4, ""},
        {"the tips' opener closes from advance", 5, EquipPromoteController::EquipMessageOpener, 5, ""},
        {"the resonance row's opener closes", 2, EquipPromoteController::ResonantRowOpener, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is set directly instead of through an opener, so each close depends only on
        // the tab and the opener name.
        hub->set_PromoteType(c.tab);
        hub->openerPanel = c.opener;
        hub->CloseEquipPromotePanel();
        EXPECT_EQ(hub->get_PromoteType(), c.tabAfter);
        EXPECT_EQ(hub->openerPanel, c.openerAfter);
    }
}

}  // namespace
}  // namespace zt
