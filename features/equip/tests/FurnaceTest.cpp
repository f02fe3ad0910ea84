/*
 * Tests the furnace logic behind Furnace() without opening its window: which bag pieces are
 * candidates, how the six slots fill, what a selection costs and yields, and when a melt is sent.
 * FillBag and UpdateBag change the bag, Select puts pieces into the slots, and SendEquipFurnace
 * checks the slots against the bag before a request leaves. Events are collected by listeners and
 * read after frames have passed. The last test runs the full round trip with a scripted bag
 * server, from request to rebuilt candidate list.
 */
#include <gtest/gtest.h>

#include <set>

#include "features/equip/tests/FurnaceTestSupport.h"
#include "features/items/CurrencyDataMgr.h"
#include "protocol/messages/player_data.pb.h"
#include "protocol/records/player.pb.h"
#include "testing/BagServerScript.h"

namespace zt {
namespace {

using namespace furnacetest;
// The event raised for a return code that has a text, such as the -999 used below.
constexpr int NoticeEvent = 107;

class FurnaceTest : public ConnectedEquip {
protected:
    // Follows the same steps as Install in the base class, but with the furnace item sheet and
    // without initialising EquipPromoteController. The player comes last and stands at level 30.
    void SetUp() override {
        ConnectedEquip::SetUp();
        FurnaceItems().Install();
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        Player(30);
    }
    static void SetSilver(std::int64_t amount) {
        pb::PBPlayerNumericalData data;
        data.set_silver(amount);
        Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&data, true, 0);
    }
    // Puts the bag pieces at the positions into the slots, in order.
    static void Select(const std::vector<int>& positions) {
        // Pieces go to the lowest free slot one after another, so on empty slots {4, 9, 2} fills
        // slots 0, 1 and 2. The returned slot is ignored: a piece refused by a full furnace goes
        // unnoticed here.
        for (int pos : positions) Furnace()->SelectedItemDictAdd(BagAt(pos));
    }
};

TEST_F(FurnaceTest, CandidatesAreTheRefinableBagPiecesLowestClassFirst) {
    FillBag({{.pos = 0, .tpl = Sword},
             {.pos = 1, .tpl = Blade50},
             {.pos = 2, .tpl = Helmet},
             {.pos = 3, .tpl = Blade49},
             {.pos = 4, .tpl = Dress},
             {.pos = 5, .tpl = Sword, .stage = 3}});
    const PackItemList& list = Furnace()->GetSortedEquipItems();
    // Level 50 lies outside the row's [20, 50); class 4 has no row; the
    // advance stage is not asked, so the stage-3 sword is a candidate too.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0]->get_Position(), 2) << "class 2 before class 3";
    const std::vector<int> rest = Positions(PackItemList(list.begin() + 1, list.end()));
    // Compared as a set because only the class order is fixed; the three class 3 pieces may come
    // in any order among themselves.
    EXPECT_EQ(std::set<int>(rest.begin(), rest.end()), (std::set<int>{0, 3, 5}));
    const auto purple = Furnace()->SomeClassEquip();
    ASSERT_TRUE(purple);
    EXPECT_EQ(Positions(*purple), rest) << "the batch takes class 3 in candidate order";

    // Stages 0 to 2 are inside the row, so stage 2 melts and stage 3 gives nothing.
    EXPECT_EQ(Furnace()->GetConsumeOutputStr(BagAt(0), false), "5001,5");
    EXPECT_EQ(Furnace()->GetConsumeOutputStr(BagAt(5), false), "");
    UpdateBag(pb::E_PACK_UPDATE, PieceGrid({.pos = 5, .tpl = Sword, .stage = 2}));
    EXPECT_EQ(Furnace()->GetConsumeOutputStr(BagAt(5), true), "9001,100;5001,1");
}

TEST_F(FurnaceTest, WithoutBagEquipmentNothingIsACandidate) {
    FillBag({});
    EXPECT_TRUE(Furnace()->GetSortedEquipItems().empty());
    // With no equipment the batch result is unset, which differs from a set but empty list, so a
    // caller has to test it before reading it.
    EXPECT_FALSE(Furnace()->SomeClassEquip());
    EXPECT_EQ(Furnace()->GetEquipItemByPos(0), nullptr);
}

TEST_F(FurnaceTest, SlotsFillTheLowestFreeOneAndAnswerSixWhenFull) {
    FillBag({{.pos = 0, .tpl = Sword}, {.pos = 1, .tpl = Sword}, {.pos = 2, .tpl = Sword},
             {.pos = 3, .tpl = Sword}, {.pos = 4, .tpl = Sword}, {.pos = 5, .tpl = Sword},
             {.pos = 6, .tpl = Sword}, {.pos = 7, .tpl = Sword}});
    // Touches the manager and lets a frame pass before the listener is registered, so that events
    // queued by the setup do not end up in the recorded list.
    Furnace();
    frames.Step();
    std::vector<int> changed;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        FurnaceMgr::SlotChangedEvent,
        EventDelegate([&](const ClientEvent& e) { changed.push_back(e.GetParameter<std::uint8_t>(0)); }));
    for (int pos = 0; pos < 6; ++pos) EXPECT_EQ(Furnace()->SelectedItemDictAdd(BagAt(pos)), pos);
    // AllSlots doubles as the answer for a refused call: a full furnace, a null piece and the
    // removal of a piece that is not selected all return it. A real slot index is 0 to 5, so the
    // two cannot be confused.
    EXPECT_EQ(Furnace()->SelectedItemDictAdd(BagAt(6)), FurnaceMgr::AllSlots) << "full";
    EXPECT_EQ(Furnace()->SelectedItemDictAdd(nullptr), FurnaceMgr::AllSlots);
    EXPECT_EQ(Furnace()->SelectedItemDictNullCount(), 0);

    EXPECT_EQ(Furnace()->SelectedItemDictRemove(BagAt(2)), 2);
    EXPECT_FALSE(Furnace()->SelectedItemDictContains(BagAt(2)));
    EXPECT_EQ(Furnace()->SelectedItemDictRemove(BagAt(7)), FurnaceMgr::AllSlots) << "not selected";
    EXPECT_EQ(Furnace()->SelectedItemDictAdd(BagAt(7)), 2) << "the freed slot";
    EXPECT_EQ(SlotPositions(), (std::vector<int>{0, 1, 7, 3, 4, 5}));
    frames.Step();
    // Eight entries: six adds, then slot 2 once for the removal and once for the piece that
    // refills it. The three refused calls in between leave no trace.
    EXPECT_EQ(changed, (std::vector<int>{0, 1, 2, 3, 4, 5, 2, 2})) << "refused calls raise nothing";
    Furnace()->InitSelectedItemDict();
    frames.Step();
    // Clearing the selection is announced with AllSlots in place of a slot index, so a listener
    // must not use the value as an index unchecked.
    EXPECT_EQ(changed.back(), FurnaceMgr::AllSlots);
    EXPECT_EQ(Furnace()->SelectedItemDictNullCount(), 6);
}

// One selection with its expected result. The pieces are put into the slots in the order listed,
// and the gains are compared in order too, so the sequence in both lists is part of the case.
struct GainCase {
    const char* name;
    std::vector<Piece> pieces;
    std::vector<std::tuple<int, bool, std::int64_t>> gains;  // (template, bound, count)
    std::int64_t cost;
};

// A fixture of its own for the parameterised test, so that the tests on FurnaceTest can stay plain
// TEST_F.
class FurnaceGainTest : public FurnaceTest, public ::testing::WithParamInterface<GainCase> {};

// Gains merge when both template and bind state match, and a merged line keeps the place where it
// first appeared. Helmet then sword: ore 3 + 5 = 8 in the first line, dust 1 in the second, cost
// 40 + 100 = 140. For the cost only the first entry of each piece's consume text counts, so a
// sword adds 100 although its text lists a second entry.
TEST_P(FurnaceGainTest, GainsMergePerTemplateAndBindAndTheCostSumsFirstEntries) {
    const GainCase& c = GetParam();
    FillBag(c.pieces);
    std::vector<int> positions;
    for (const Piece& p : c.pieces) positions.push_back(p.pos);
    Select(positions);
    std::vector<std::tuple<int, bool, std::int64_t>> gains;
    for (const GainItemPtr& g : Furnace()->get_GainItemList()) gains.emplace_back(g->templateId, g->bindFlag, g->count);
    EXPECT_EQ(gains, c.gains);
    EXPECT_EQ(Furnace()->GetCost(), c.cost);
    // Holds for every case, including the one with no gains and no cost.
    EXPECT_EQ(Furnace()->GetConsumeType(), FurnaceMgr::SilverType);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FurnaceGainTest,
    ::testing::Values(
        GainCase{"BoundAndUnboundStayApart",
                 {{.pos = 0, .tpl = Sword, .bind = true}, {.pos = 1, .tpl = Sword}},
                 {{Ore, true, 5}, {Ore, false, 5}},
                 200},
        GainCase{"TwoUnboundAddUp", {{.pos = 0, .tpl = Sword}, {.pos = 1, .tpl = Sword}}, {{Ore, false, 10}}, 200},
        GainCase{"EntriesKeepTheirFirstOrder",
                 {{.pos = 0, .tpl = Helmet}, {.pos = 1, .tpl = Sword}},
                 {{Ore, false, 8}, {Dust, false, 1}},
                 140},
        GainCase{"AStagePastEveryRowAddsNothing", {{.pos = 0, .tpl = Sword, .stage = 3}}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FurnaceTest, TheCostIsCheckedWholeInTheFirstPieceCurrencyThatCoversIt) {
    FillBag({{.pos = 0, .tpl = Sword}, {.pos = 1, .tpl = Sword}, {.pos = 2, .tpl = Sword, .stage = 3}});
    Select({0, 1});
    SetSilver(150);
    // Two swords cost 100 each. The sum is checked as a whole: 150 would pay for one sword but is
    // refused, and exactly 200 is enough.
    EXPECT_FALSE(Furnace()->IsCurrencyEnough(false, false)) << "200 are needed";
    SetSilver(200);
    EXPECT_TRUE(Furnace()->IsCurrencyEnough(false, false));

    // A selection of a stage-less piece alone has no cost entry to pay.
    Furnace()->InitSelectedItemDict();
    Select({2});
    EXPECT_EQ(Furnace()->GetCost(), 0);
    // A cost of 0 does not mean payable. With no cost entry to check the answer is false, even
    // though the silver set above is still there.
    EXPECT_FALSE(Furnace()->IsCurrencyEnough(false, false));
}

TEST_F(FurnaceTest, TheMeltSendsTheOccupiedSlotsInSlotOrder) {
    FillBag({{.pos = 4, .tpl = Sword}, {.pos = 9, .tpl = Sword}, {.pos = 2, .tpl = Helmet}});
    Select({4, 9, 2});
    // Leaves a gap in slot 1. The request must skip it without a placeholder and keep slot order
    // rather than bag order, hence 4 before 2.
    Furnace()->SelectedItemDictRemove(BagAt(9));
    ASSERT_TRUE(Furnace()->SendEquipFurnace());
    const auto sent = Sent(pb::ID_C2S_EQUIP_FUSE_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    const auto request = Parse<pb::PBMsgC2SEquipFuseRequest>(sent[0]);
    EXPECT_EQ(request.pack_type(), pb::E_PACK_MAIN);
    EXPECT_EQ(std::vector<int>(request.pos().begin(), request.pos().end()), (std::vector<int>{4, 2}));
    EXPECT_EQ(SlotPositions(), (std::vector<int>{4, -1, 2, -1, -1, -1})) << "the send keeps the selection";
}

TEST_F(FurnaceTest, ASlotWhosePieceLeftItsPlaceIsEmptiedAndNothingIsMelted) {
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // Three ways for the piece at position 3 to stop being the selected one. The second puts the
    // same template back in the same place, so position and template are not enough to recognise a
    // piece; only its serial differs.
    const std::vector<Change> changes = {
        {"sold", [] { UpdateBag(pb::E_PACK_DELETE, testing::EmptyGrid(3)); }},
        {"sold and replaced",
         [] {
             UpdateBag(pb::E_PACK_DELETE, testing::EmptyGrid(3));
             UpdateBag(pb::E_PACK_ADD, PieceGrid({.pos = 3, .tpl = Sword, .serial = 77}));
         }},
        {"another item written over it", [] { UpdateBag(pb::E_PACK_UPDATE, PieceGrid({.pos = 3, .tpl = Dress, .serial = 78})); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Each round reloads the bag and clears the slots, so a change from the round before does
        // not leak into the next.
        FillBag({{.pos = 1, .tpl = Sword}, {.pos = 3, .tpl = Sword}});
        Furnace()->InitSelectedItemDict();
        Select({1, 3});
        change.apply();
        // The call that finds the stale slot empties it and returns false instead of sending the
        // rest. Position 1 stays selected, so the cost falls from 200 to 100 and the player can
        // look again before a second try.
        EXPECT_FALSE(Furnace()->SendEquipFurnace());
        EXPECT_EQ(SlotPositions(), (std::vector<int>{1, -1, -1, -1, -1, -1}));
        EXPECT_EQ(Furnace()->GetCost(), 100) << "the gains and cost follow the emptied slot";
    }
    EXPECT_TRUE(Sent(pb::ID_C2S_EQUIP_FUSE_REQUEST, 0).empty());

    // A piece that only changed in place (its bind state) is still the same piece.
    UpdateBag(pb::E_PACK_UPDATE, PieceGrid({.pos = 1, .tpl = Sword, .bind = true}));
    // The last round left only position 1 in the slots. A changed bind state does not make it
    // another piece, so this call goes through.
    EXPECT_TRUE(Furnace()->SendEquipFurnace());
    EXPECT_EQ(Sent(pb::ID_C2S_EQUIP_FUSE_REQUEST, 1).size(), 1u);
}

TEST_F(FurnaceTest, OnlyAnAcceptedFuseAnswerAnnouncesTheMelt) {
    FillBag({{.pos = 0, .tpl = Sword}});
    Select({0});
    EventLog events({FurnaceMgr::MeltSucceededEvent, NoticeEvent});
    pb::PBMsgS2CEquipFuseResponse refused;
    refused.set_retcode(-999);
    ASSERT_TRUE(Deliver(pb::ID_S2C_EQUIP_FUSE_RESPONSE, refused.SerializeAsString(),
                        [&] { return !events.log.empty(); }));
    // Take also clears the log. Without that, the wait for the accepted answer would be satisfied
    // at once by the old notice.
    EXPECT_EQ(events.Take(), std::vector<int>{NoticeEvent}) << "the code's text only";
    EXPECT_EQ(SlotPositions()[0], 0) << "the selection stays";

    // The return code is left at its default, which counts as accepted. The extra frame afterwards
    // gives a stray notice time to show up before the ids are compared.
    pb::PBMsgS2CEquipFuseResponse accepted;
    ASSERT_TRUE(Deliver(pb::ID_S2C_EQUIP_FUSE_RESPONSE, accepted.SerializeAsString(),
                        [&] { return !events.log.empty(); }));
    frames.Step();
    EXPECT_EQ(events.Ids(), std::vector<int>{FurnaceMgr::MeltSucceededEvent});
}

// The answer has three values: 0 when the piece does not fit the player or is null, 1 when it is
// better, and -1 when it fits but has no more power than the worn one. Equal power is -1: 800
// against 800 is no gain.
TEST_F(FurnaceTest, ABagPieceIsBetterOnlyWhenItFitsAndOutpowersTheWornOne) {
    struct Case {
        const char* name;
        int tpl, power;
        std::int8_t better;
    };
    const std::vector<Case> cases = {
        {"another occupation's piece", OtherSword, 5000, 0},
        {"nothing worn in its slot", Helmet, 1, 1},
        {"more power than the worn one", Sword, 900, 1},
        {"equal power", Sword, 800, -1},
        {"less power", Sword, 700, -1},
    };
    std::vector<Piece> pieces;
    for (int i = 0; i < static_cast<int>(cases.size()); ++i)
        pieces.push_back({.pos = i, .tpl = cases[i].tpl, .power = cases[i].power});
    FillBag(pieces, {{.slot = 1, .tpl = Sword, .power = 800}});
    for (int i = 0; i < static_cast<int>(cases.size()); ++i)
        EXPECT_EQ(FurnaceMgr::IsBetterThanEquiped(BagAt(i)), cases[i].better) << cases[i].name;
    EXPECT_EQ(FurnaceMgr::IsBetterThanEquiped(nullptr), 0);

    // Both pieces answer -1, which is not zero, so HasBetter must look for 1 and not for any
    // non-zero answer. Adding the piece with power 900 beside them is enough to turn it true.
    Select({3, 4});
    EXPECT_FALSE(Furnace()->HasBetter());
    Select({2});
    EXPECT_TRUE(Furnace()->HasBetter());
}

TEST_F(FurnaceTest, ABagRefreshRebuildsTheCandidatesAndKeepsTheSlots) {
    FillBag({{.pos = 0, .tpl = Sword}});
    Select({0});
    ASSERT_EQ(Furnace()->get_EquipItemList().size(), 1u);
    EventLog events({FurnaceMgr::CandidatesRebuiltEvent});
    UpdateBag(pb::E_PACK_ADD, PieceGrid({.pos = 1, .tpl = Helmet}));
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(FurnaceMgr::BagRefreshEvent, true, 0.0f, true,
                                                                      false);
    frames.Step();
    // The new helmet is class 2 and goes ahead of the sword, so the candidate order changes while
    // slot 0 keeps its piece.
    EXPECT_EQ(Positions(Furnace()->get_EquipItemList()), (std::vector<int>{1, 0}));
    EXPECT_EQ(SlotPositions()[0], 0);
    EXPECT_TRUE(events.log.empty()) << "the furnace window is not open";
}

TEST_F(FurnaceTest, TheLoopbackServerMeltsTwoPiecesAndTheBagLosesThem) {
    testing::BagServerScript bag;
    bag.SetPacks({testing::MakePack(1, 40, {{.pos = 2, .tpl = Sword, .equip = true}, {.pos = 5, .tpl = Helmet, .equip = true},
                                             {.pos = 6, .tpl = Sword, .equip = true}})});
    bag.Install(server);
    // Waits for the last of the three pieces, so the whole pack is loaded before any is selected.
    ASSERT_TRUE(Deliver(pb::ID_ITEM_PACK_INIT, bag.InitBody(), [] { return BagAt(6) != nullptr; }));
    Furnace()->GetSortedEquipItems();
    Select({2, 5});
    EventLog events({FurnaceMgr::MeltSucceededEvent});
    ASSERT_TRUE(Furnace()->SendEquipFurnace());
    // The melt's success and the shorter candidate list are separate results, so the wait asks for
    // both before the bag is checked.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] {
        return !events.log.empty() && Furnace()->get_EquipItemList().size() == 1;
    }));
    EXPECT_EQ(BagAt(2), nullptr);
    EXPECT_EQ(BagAt(5), nullptr);
    EXPECT_EQ(Positions(Furnace()->get_EquipItemList()), std::vector<int>{6}) << "rebuilt on the bag refresh";
}

}  // namespace
}  // namespace zt
